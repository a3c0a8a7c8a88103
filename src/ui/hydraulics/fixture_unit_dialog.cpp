#include "ui/hydraulics/fixture_unit_dialog.h"

#include "ui/base/list_columns.h"
#include "ui/base/list_control.h"
#include "ui/base/twips.h"
#include "ui/sheets/sheet_view.h"
#include "ui/sheets/tool_grid_events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace quorvel {

namespace {

constexpr int kListHeightTwips = 6750;
constexpr int kListWidthTwips = 7200;
// Widths of the list's columns: name, flow, units, pipe size, pressure.
constexpr int kListColTwips[] = {3500, 1500, 1300, 1900, 1900};
constexpr int kTitleTwips = 420;
constexpr int kText2MaxLength = 8;
constexpr int kText3MaxLength = 5;
constexpr int kEntryRole = Qt::UserRole;

QLabel *makeLabel(QWidget *parent, const char *name, const char *text) {
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *name, const char *text) {
    auto *button = new QPushButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

QLineEdit *makeBox(QWidget *parent, const char *name, int maxLength = 0) {
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromUtf8(name));
    if (maxLength > 0) box->setMaxLength(maxLength);
    box->setFixedWidth(twipsToPixelsX(box, 900));
    return box;
}

// The user may type at most `userMax` characters; a longer text set by the program is
// kept whole, as a result box must show what was computed.
void setBoxText(QLineEdit *box, int userMax, const QString &text) {
    if (userMax > 0) box->setMaxLength(std::max<int>(userMax, static_cast<int>(text.size())));
    box->setText(text);
}

}  // namespace

FixtureUnitDialog::FixtureUnitDialog(const FixtureUnitCatalog &catalog, QWidget *owner)
    : ToolGridDialog(owner, QString::fromUtf8(catalog.objectName), QString::fromUtf8(catalog.caption)),
      m_catalog(catalog) {
    buildControls();

    loadGrid();
    setListText(m_combo2, QString::fromUtf8(catalog.noPreset));
    m_list->setToolTip(QString::fromUtf8(catalog.listToolTip));
    fa()->setGridToolTip(QString::fromUtf8(catalog.gridToolTip));
    m_text2->clear();
    m_text4->clear();
    fillList();
    // Wider than designed where the fittings' names, values and headings need it, so a
    // heading takes at most two lines beside names read whole.
    m_list->setFixedWidth(std::max(m_list->width(), comfortableListWidth(m_list)));
    calculate(InputBox::Run::Followed);
    syncTicks();

    // The form ends the variant's margin below the list (less the title bar it includes).
    resize(sizeHint());
    layout()->activate();
    const int height = m_list->geometry().bottom() + twipsToPixelsY(this, catalog.heightMarginTwips - kTitleTwips);
    setFixedSize(sizeHint().width(), std::max(sizeHint().height(), height));
}

void FixtureUnitDialog::buildControls() {
    m_combo1 = makeList(this, QStringLiteral("Combo1"), {QString::fromUtf8(m_catalog.standard)});
    m_combo1->setCurrentIndex(0);
    QStringList presets{QString::fromUtf8(m_catalog.noPreset)};
    for (const FixturePreset &p : m_catalog.presets) presets << QString::fromUtf8(p.name);
    m_combo2 = makeList(this, QStringLiteral("Combo2"), presets);
    onListClick(m_combo2, [this] { onPreset(); });

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListView1"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (const char *h : m_catalog.listHeadings) headings << QString::fromUtf8(h);
    m_list->setHeaderLabels(headings);
    m_list->header()->setStretchLastSection(false);
    for (int c = 0; c < headings.size() && c < static_cast<int>(std::size(kListColTwips)); ++c)
        m_list->setColumnWidth(c, twipsToPixelsX(m_list, kListColTwips[c]));
    m_list->setFixedSize(twipsToPixelsX(m_list, kListWidthTwips), twipsToPixelsY(m_list, kListHeightTwips));
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { onListDoubleClick(item); });

    m_sc1 = makeButton(this, "sc1", "<-删除");
    m_sc2 = makeButton(this, "sc2", "<-清空");
    connect(m_sc1, &QPushButton::clicked, this, [this] { onDeleteRow(); });
    connect(m_sc2, &QPushButton::clicked, this, [this] { onClear(); });

    setUpFixtureGrid(grid(), m_catalog);
    auto *view = new SheetView(grid(), this);
    view->setObjectName(QStringLiteral("fa"));
    ToolGridEvents::Options cosmetics;
    cosmetics.boldRowHeading = false;  // the grid has no row headings
    cosmetics.readOnlyCol = kFixtureName;
    auto events = std::make_unique<ToolGridEvents>(cosmetics);
    view->setEventHandler(events.get());
    setGridView({view, std::move(events)});
    const int gridTwips =
        std::accumulate(kFixtureColWidths.begin(), kFixtureColWidths.end(), 0) + kFixtureGridExtraWidth;
    view->setFixedSize(twipsToPixelsX(view, gridTwips), twipsToPixelsY(view, kListHeightTwips));

    m_command1 = makeButton(this, "Command1", "计算");
    m_cancel = makeButton(this, "CancelButton", "取消");
    m_okButton1 = makeButton(this, "OKButton1", "结果返回");
    m_command2 = makeButton(this, "Command2", "总当量返回");
    m_text2 = makeBox(this, "Text2", kText2MaxLength);
    m_text3 = makeBox(this, "Text3", kText3MaxLength);
    m_text3->setText(QStringLiteral("3"));
    m_text4 = makeBox(this, "Text4");
    m_check1 = new QCheckBox(QStringLiteral("同时返回用水户数(当量倍数)"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_ljll = makeLabel(this, "ljll", "");
    m_ljll->setMinimumWidth(twipsToPixelsX(m_ljll, 1500));

    if (m_catalog.totalReturnByDesign) {
        m_check1->setChecked(true);
    } else {
        m_command2->setEnabled(false);
        m_text4->setEnabled(false);
        m_check1->setTristate(true);
        m_check1->setCheckState(Qt::PartiallyChecked);
    }
    if (m_catalog.defaultButtonFromStart) m_command1->setDefault(true);

    connect(m_command1, &QPushButton::clicked, this, [this] { calculate(InputBox::Run::Asked); });
    connect(m_okButton1, &QPushButton::clicked, this, [this] { finish(ToolDialogResult::Result); });
    connect(m_command2, &QPushButton::clicked, this, [this] { finish(ToolDialogResult::Total); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { finish(ToolDialogResult::Cancel); });
    // The ticks and the result boxes follow the grid, whoever changed it, so that the
    // return buttons can hand back the boxes as they stand, a typed text included.
    connect(&grid(), &CalcSheet::cellsChanged, this, [this] { gridChanged(); });
    connect(&grid(), &CalcSheet::reset, this, [this] { gridChanged(); });
    // The total is the units box times the multiplier, whichever of the two changed.
    connect(m_text2, &QLineEdit::textChanged, this, [this] { updateTotal(); });
    connect(m_text3, &QLineEdit::textChanged, this, [this] { updateTotal(); });

    // Standard and presets across the top, the list at the left with the grid buttons
    // beside it, the grid at the right, the results and buttons below.
    auto *top = new QGridLayout;
    auto *standardRow = new QHBoxLayout;
    standardRow->addWidget(makeLabel(this, "Label4", "选用规范"));
    standardRow->addWidget(m_combo1, 1);
    top->addLayout(standardRow, 0, 0);
    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(makeLabel(this, "Label5", m_catalog.presetLabel));
    presetRow->addWidget(m_combo2, 1);
    top->addLayout(presetRow, 0, 2);
    top->addWidget(m_list, 1, 0);
    auto *gridButtons = new QVBoxLayout;
    gridButtons->addStretch(1);
    gridButtons->addWidget(m_sc1);
    gridButtons->addWidget(m_sc2);
    gridButtons->addStretch(1);
    top->addLayout(gridButtons, 1, 1);
    top->addWidget(fa(), 1, 2);

    auto *flowRow = new QHBoxLayout;
    flowRow->addWidget(makeLabel(this, "Label6", "配件累计流量"));
    flowRow->addWidget(m_ljll);
    flowRow->addStretch(1);
    top->addLayout(flowRow, 2, 0, Qt::AlignTop);

    auto *results = new QVBoxLayout;
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(makeLabel(this, "Label1", "计算当量"));
    boxes->addWidget(m_text2);
    boxes->addStretch(1);
    boxes->addWidget(makeLabel(this, "Label2", "当量倍数"));
    boxes->addWidget(m_text3);
    boxes->addStretch(1);
    boxes->addWidget(makeLabel(this, "Label3", "总当量数"));
    boxes->addWidget(m_text4);
    results->addLayout(boxes);
    results->addWidget(m_check1, 0, Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_command1, m_okButton1, m_command2, m_cancel}) buttons->addWidget(b);
    results->addLayout(buttons);
    top->addLayout(results, 2, 2);

    setLayout(top);
}

void FixtureUnitDialog::loadGrid() {
    const QString section = QString::fromUtf8(m_catalog.settingsSection);
    CalcSheet::Batch batch(grid());
    for (int r = 1; r <= kFixturePickRows; ++r)
        for (int c = kFixtureName; c <= kFixtureFlow; ++c)
            grid().setText(r, c, ToolSettings::value(section, fixtureGridKey(r, c - kFixtureName)));
}

void FixtureUnitDialog::fillList() {
    m_list->clear();
    int index = 0;
    for (const FixtureEntry &e : m_catalog.entries) {
        QStringList cells{QString::fromUtf8(e.name), QString::fromUtf8(e.flow), QString::fromUtf8(e.units),
                          QString::fromUtf8(e.pipeSize)};
        if (e.pressure) cells << QString::fromUtf8(e.pressure);
        auto *item = new QTreeWidgetItem(m_list, cells);
        // A tick shows that the fitting stands in the grid; only the grid changes it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(0, Qt::Unchecked);
        item->setData(0, kEntryRole, index++);
    }
    fitListColumns(m_list);
}

void FixtureUnitDialog::syncTicks() {
    if (!m_list) return;
    const QStringList names = fixtureGridNames(grid());
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = m_list->topLevelItem(i);
        const Qt::CheckState state = names.contains(item->text(0)) ? Qt::Checked : Qt::Unchecked;
        if (item->checkState(0) != state) item->setCheckState(0, state);
    }
}

const FixtureEntry *FixtureUnitDialog::entryOf(QTreeWidgetItem *item) const {
    if (!item) return nullptr;
    const int i = item->data(0, kEntryRole).toInt();
    if (i < 0 || i >= static_cast<int>(m_catalog.entries.size())) return nullptr;
    return &m_catalog.entries[static_cast<std::size_t>(i)];
}

void FixtureUnitDialog::onListDoubleClick(QTreeWidgetItem *item) {
    const FixtureEntry *entry = entryOf(item);
    if (!entry) return;
    if (!m_catalog.defaultButtonFromStart) m_command1->setDefault(true);
    // A ticked fitting stands in the grid: drop its first row; otherwise pick it.
    if (item->checkState(0) == Qt::Checked)
        dropFixture(grid(), QString::fromUtf8(entry->name));
    else
        pickFixture(grid(), *entry);
}

void FixtureUnitDialog::onPreset() {
    const int i = m_combo2->currentIndex() - 1;  // item 0 is "无"
    if (i < 0 || i >= static_cast<int>(m_catalog.presets.size())) return;
    applyFixturePreset(grid(), m_catalog, m_catalog.presets[static_cast<std::size_t>(i)]);
}

void FixtureUnitDialog::onDeleteRow() { deleteFixtureRow(grid(), fa()->row(), fa()->col()); }

void FixtureUnitDialog::onClear() { setUpFixtureGrid(grid(), m_catalog); }

void FixtureUnitDialog::calculate(InputBox::Run how) {
    const FixtureUnitTotals totals = computeFixtureUnits(grid(), m_text3->text());
    setBoxText(m_text2, kText2MaxLength, totals.units);
    m_text4->setText(totals.total);
    m_ljll->setText(totals.flow);
    // Which inputs fail is read only when something was refused.
    m_inputBox.show(this, totals.refused, how, totals.refused ? failingInputs() : QString());
}

QString FixtureUnitDialog::failingInputs() const {
    QString failing;
    const NumberRange ranges[] = {kFixtureUnitsRange, kFixtureCountRange, kFixtureFlowRange};
    for (int r = 1; r <= kFixtureSumRows; ++r)
        for (int c = kFixtureUnits; c <= kFixtureFlow; ++c) {
            const QString text = grid().text(r, c);
            if (!readInput(text, ranges[c - kFixtureUnits], 0).ok())
                failing += QStringLiteral("%1,%2:%3\n").arg(r).arg(c).arg(text);
        }
    if (!readInput(m_text3->text(), kFixtureMultiplierInput.range, 0).ok()) failing += m_text3->text();
    return failing;
}

void FixtureUnitDialog::gridChanged() {
    syncTicks();
    // While the dialog is built its boxes do not stand yet; the load calculates itself.
    if (m_text4) calculate(InputBox::Run::Followed);
}

void FixtureUnitDialog::updateTotal() { m_text4->setText(fixtureUnitTotal(m_text2->text(), m_text3->text())); }

void FixtureUnitDialog::finish(ToolDialogResult result) {
    // The boxes go back as they stand: they follow the grid, and what the user typed
    // into them is what the user wants in the cell. A box that cells or a multiplier that
    // cannot be taken left empty would only erase the cell: the dialog stays and names
    // them.
    if (result == ToolDialogResult::Result || result == ToolDialogResult::Total) {
        const std::optional<CalcMessage> refused =
            fixtureReturnRefusal(grid(), m_text2->text(), m_text3->text(), result == ToolDialogResult::Total);
        if (m_inputBox.show(this, refused, InputBox::Run::Asked, refused ? failingInputs() : QString())) return;
    }
    m_result = result;
    hide();
}

ToolDialogResult FixtureUnitDialog::showModal() {
    m_result = ToolDialogResult::None;
    return showUntilHidden() ? m_result : ToolDialogResult::None;
}

FixtureUnitReturn FixtureUnitDialog::showForReturn() {
    FixtureUnitReturn ret;
    ret.result = showModal();
    if (ret.result != ToolDialogResult::None) {
        ret.units = text2();
        ret.multiplier = text3();
        ret.total = text4();
        ret.returnMultiplier = check1Ticked();
    }
    return ret;
}

QString FixtureUnitDialog::text2() const { return m_text2->text(); }
QString FixtureUnitDialog::text3() const { return m_text3->text(); }
QString FixtureUnitDialog::text4() const { return m_text4->text(); }
bool FixtureUnitDialog::check1Ticked() const { return m_check1->checkState() == Qt::Checked; }

void FixtureUnitDialog::setTotalReturnEnabled(bool on) {
    for (QWidget *w : std::initializer_list<QWidget *>{m_text3, m_text4, m_check1, m_command2}) w->setEnabled(on);
}

void FixtureUnitDialog::storeSettings(ToolSettings &settings) {
    // Every cell of the rows kept, an empty one too, so a cleared grid stays cleared.
    const QString section = QString::fromUtf8(m_catalog.settingsSection);
    for (int r = 1; r <= kFixturePickRows; ++r)
        for (int c = kFixtureName; c <= kFixtureFlow; ++c)
            settings.put(section, fixtureGridKey(r, c - kFixtureName), grid().text(r, c));
}

void FixtureUnitDialog::reject() { finish(ToolDialogResult::Cancel); }

bool writeFixtureUnitReturn(CalcSheet &sheet, int row, FixtureUnitCells cells, const FixtureUnitReturn &ret) {
    switch (ret.result) {
        case ToolDialogResult::Result:
            sheet.setText(row, cells.units, ret.units);
            return true;
        case ToolDialogResult::Total: {
            CalcSheet::Batch batch(sheet);
            sheet.setText(row, cells.units, ret.total);
            if (ret.returnMultiplier) sheet.setText(row, cells.households, ret.multiplier);
            return true;
        }
        case ToolDialogResult::None:
        case ToolDialogResult::Cancel:
            break;
    }
    return false;
}

}  // namespace quorvel
