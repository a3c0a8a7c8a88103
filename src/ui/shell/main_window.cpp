#include "ui/shell/main_window.h"

#include "core/document/parameter_map.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/undo_snapshot.h"
#include "platform/file_association.h"
#include "platform/settings_store.h"
#include "ui/base/exporter.h"
#include "ui/base/module_values.h"
#include "ui/base/program_info.h"
#include "ui/base/twips.h"
#include "ui/sheets/parameter_sheet_io.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/sheets/sheet_view.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/desktop_integration.h"
#include "ui/shell/panel_host.h"
#include "ui/shell/sheet_area.h"
#include "ui/shell/window_layout.h"
#include "ui/subsystems.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

constexpr int kKeyRole = Qt::UserRole;
// What the first screen does not show waits until the window has been up this long.
constexpr int kSettleMs = 500;

QCheckBox *makePipeStateBox(const char *name, const char *caption, QWidget *parent) {
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    // The box wears the tint of the choice cells it floats over. A button fills its
    // background from the Button role, so the tint goes into the Window role it is told to use.
    box->setAutoFillBackground(true);
    box->setBackgroundRole(QPalette::Window);
    QPalette p = box->palette();
    p.setColor(QPalette::Window, QColor(224, 224, 239));
    box->setPalette(p);
    box->hide();
    return box;
}

void setShown(QWidget *w, bool shown) {
    if (w) w->setVisible(shown);
}

// The sheet of the module shown at start.
int startSheet() { return moduleCatalog().front().sheet.index; }

}  // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_undo(std::make_unique<UndoStore>()) {
    setObjectName(QStringLiteral("frmMain"));
    setDocumentPath(QString());

    m_subsystems = makeSubsystems(*this);
    m_built.assign(m_subsystems.size(), false);
    m_exporters = makeExporters(*this);
    m_bars = new CommandBars(*this);
    connect(m_bars, &CommandBars::toolClicked, this, &MainWindow::dispatch);
    for (const QString &tool : m_bars->toolNames())
        if (!toolAvailable(tool)) m_bars->setToolEnabled(tool, false);

    for (int i = 0; i < kSheetCount; ++i) m_sheets[static_cast<std::size_t>(i)] = new CalcSheet(i, this);
    m_sheets[kParameterSheet]->setData(SheetData::blank(kParameterSheetSize, kParameterSheetSize));
    m_sheetSetUp[kParameterSheet] = true;

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("imgSplitter"));
    m_splitter->setChildrenCollapsible(false);
    // The bar is dragged as an outline and the layout follows on release, clamped.
    m_splitter->setOpaqueResize(false);
    connect(m_splitter, &QSplitter::splitterMoved, this,
            [this](int pos) { sizeControls(static_cast<int>(std::lround(pixelsToTwips(pos, logicalDpiX())))); });
    m_tree = new QTreeWidget(m_splitter);
    m_tree->setObjectName(QStringLiteral("tvTreeView"));
    m_tree->setHeaderHidden(true);
    // The root stays open, so it needs no branch mark; a narrow indent leaves the longest
    // module names room to be read whole in the tree's first width.
    m_tree->setRootIsDecorated(false);
    m_tree->setIndentation(m_tree->fontMetrics().averageCharWidth() * 2);
    // Every change of the current node (a click, the keyboard, type-ahead, a right-click,
    // a press dragged off a node) runs the switch, so the module key, the panel and the
    // sheet on screen always agree; a click on the node already shown runs it again.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { nodeClick(); });
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (item != m_switchedItem) nodeClick();
    });

    auto *right = new QWidget(m_splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(twipsToPixelsX(this, 30), 0, 0, 0);
    rightLayout->setSpacing(0);
    m_panelHost = new PanelHost(right);
    m_sheetArea = new SheetArea(right);
    rightLayout->addWidget(m_panelHost);
    rightLayout->addWidget(m_sheetArea, 1);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    setCentralWidget(m_splitter);
    // A drag may take the bar to 500 twips from either edge; the pass clamps it then.
    m_tree->setMinimumWidth(twipsToPixelsX(this, kDragMargin));
    right->setMinimumWidth(twipsToPixelsX(this, kDragMargin));
    setMinimumWidth(twipsToPixelsX(this, kMinWindowWidth));

    m_behaviour = new SheetBehaviour(*this, this);
    connect(m_undo.get(), &UndoStore::changed, this, &MainWindow::enableUndo);
    // The start module's grid shows at once; the others are built when first needed.
    sheetView(startSheet())->show();

    // One in-place box per pipe-state column; sheets that share a box name it once.
    for (const PipeStateSpec &cell : pipeStateCells())
        if (!m_sheetArea->findChild<QCheckBox *>(QString::fromLatin1(cell.box)))
            makePipeStateBox(cell.box, cell.caption, m_sheetArea);

    watchForChanges();  // the sheets; each subsystem's panels when they are built

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbStatusBar"));
    setStatusBar(status);
    const QStringList texts{QStringLiteral("状态"), QStringLiteral("欢迎访问") + kSupportHost,
                            QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(texts[i], status);
        label->setObjectName(QStringLiteral("sbStatusBar_panel%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        m_statusPanels[static_cast<std::size_t>(i)] = label;
        status->addWidget(label, i == 1 ? 1 : 0);
    }
    connect(&SettingsStore::writes(), &SettingsWrites::written, this, &MainWindow::settingsWritten);
}

MainWindow::~MainWindow() {
    // A control that still has the focus loses it as it is destroyed, after the members:
    // its subsystem, which handles that, would be gone by then. It loses it here instead,
    // while everything it may touch is still there (a closed window has no focus left).
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus)) focus->clearFocus();
}

CalcSheet &MainWindow::sheet(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (!m_sheetSetUp.at(i)) {
        m_sheetSetUp[i] = true;
        // As the set-up would have done it, with what the panels hold now; no change of
        // the document.
        const QScopedValueRollback<bool> settingUp(m_settingUp, true);
        setUpSheet(*m_sheets[i], sheetSetupInputs());
    }
    return *m_sheets[i];
}

SheetView *MainWindow::sheetView(int index) {
    if (index < 0 || index >= kModuleSheetCount) return nullptr;
    SheetView *&view = m_views[static_cast<std::size_t>(index)];
    if (!view) {
        view = new SheetView(sheet(index));
        view->hide();
        // A calculation's results are never cut short on screen.
        view->setWholeTextColumns(computedColumns(sheetColumns(index)));
        m_behaviour->attach(*view);
        m_sheetArea->setSheet(index, view);
        // Every selection change in a sheet counts as a change, as the program always counted it.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::markModified);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::markModified);
        connect(view, &SheetView::typedTextChanged, this, &MainWindow::enableUndo);
        m_sheetArea->relayout();
    }
    return view;
}

QString MainWindow::moduleKey() const {
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

void MainWindow::statusNote(const QString &text) {
    // An empty note withdraws its writer's note and gives the panel its welcome text back;
    // it never withdraws the word that settings were lost, which is no writer's to take.
    if (text.isEmpty() && !m_settingsNote.isEmpty() && m_statusPanels[1]->text() == m_settingsNote) return;
    m_statusPanels[1]->setText(text.isEmpty() ? QStringLiteral("欢迎访问") + kSupportHost : text);
}

QString MainWindow::statusPanelText(int panel) const {
    return panel >= 1 && panel <= 3 ? m_statusPanels[static_cast<std::size_t>(panel - 1)]->text() : QString();
}

void MainWindow::showToolDialog(const QString &form) {
    for (const auto &subsystem : m_subsystems)
        if (subsystem->showToolDialog(form)) return;
}

bool MainWindow::toolDialogVisible(const QString &form) const {
    for (const auto &subsystem : m_subsystems)
        if (const std::optional<bool> visible = subsystem->toolDialogVisible(form)) return *visible;
    return false;
}

void MainWindow::unloadToolDialog(const QString &form) {
    for (const auto &subsystem : m_subsystems)
        if (subsystem->unloadToolDialog(form)) return;
}

bool MainWindow::sheetDoubleClick(int sheet, int row, int col) {
    // The column's table names the dialog that fills its cells.
    const ColumnSpec *spec = columnSpec(sheetColumns(sheet), col);
    if (row < 1 || !spec || !spec->cellTool) return false;
    const QString form = QString::fromLatin1(spec->cellTool);
    for (const auto &subsystem : m_subsystems)
        if (subsystem->fillCellFromTool(form, this->sheet(sheet), row, col)) return true;
    return false;
}

void MainWindow::relayoutSheets() { m_sheetArea->relayout(); }

void MainWindow::sheetClick() { m_behaviour->sheetClick(); }

void MainWindow::commitCellEdits() { m_behaviour->commitEdits(); }

void MainWindow::setDefaultButton(QPushButton *button) { m_behaviour->setDefaultButton(button); }

bool MainWindow::pressDefaultButton() { return m_behaviour->pressDefaultButton(); }

void MainWindow::setSheetClickStep(const QString &moduleKey, std::function<RunResult()> step) {
    m_behaviour->setClickStep(moduleKey, std::move(step));
}

void MainWindow::build(std::size_t subsystem) {
    if (m_built[subsystem]) return;
    m_built[subsystem] = true;
    // The controls take their defaults as they did at start: nothing of that is a change.
    const QScopedValueRollback<bool> settingUp(m_settingUp, true);
    m_builtWidgets.clear();
    m_subsystems[subsystem]->build(*this);
    const QList<QWidget *> built = std::exchange(m_builtWidgets, {});
    applyControlDefaults(built);
    watchPanels(built);
}

void MainWindow::buildPanelsFor(const QString &moduleKey) {
    for (std::size_t i = 0; i < m_subsystems.size(); ++i)
        if (m_subsystems[i]->modules().contains(moduleKey)) build(i);
}

void MainWindow::buildRestWhenIdle() {
    QTimer::singleShot(kSettleMs, this, [this] {
        const auto next = std::find(m_built.begin(), m_built.end(), false);
        if (next == m_built.end()) return;
        build(static_cast<std::size_t>(next - m_built.begin()));
        buildRestWhenIdle();
    });
}

void MainWindow::showPanelOf(const QString &moduleKey) {
    if (!moduleByKey(moduleKey)) return;
    m_shownModule = moduleKey;
    enableUndo();
    buildPanelsFor(moduleKey);
    m_panelHost->showOnly(modulePanel(*this, moduleKey));
}

void MainWindow::buildAllPanels() {
    for (std::size_t i = 0; i < m_subsystems.size(); ++i) build(i);
}

void MainWindow::addPanel(QFrame *panel) {
    m_builtWidgets << panel;
    m_panelHost->addPanel(panel);
    panel->hide();  // the module switch, or the set-up for the start module, shows it
}

void MainWindow::addPicker(int picker, QTreeWidget *list, QFrame *strip, QPushButton *showButton, int sheet) {
    m_builtWidgets << list << strip;
    m_sheetArea->setPicker(picker, list, strip, showButton, sheet);
}

void MainWindow::setNodeCountSource(std::function<double()> nodeCount) {
    m_sheetArea->setNodeCountSource(std::move(nodeCount));
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // What is still being typed into a cell counts, in the question and in what is saved.
    commitCellEdits();
    // The save prompt: Cancel, or "是" followed by a cancelled or failed save, keeps the
    // window open with everything as it was.
    if (m_modified && !askToSave()) {
        event->ignore();
        return;
    }
    // Every tool dialog that is still loaded stores its settings as it unloads.
    for (const auto &subsystem : m_subsystems) subsystem->closing();
    if (!isMinimized()) storePlacement();
    event->accept();
}

void MainWindow::storePlacement() {
    const auto twips = [](double pixels, double dpi) {
        return QString::number(std::lround(pixelsToTwips(pixels, dpi)));
    };
    const QString section = QStringLiteral("frmMain");
    SettingsStore::setValues(kProgramTitle, {{section, QStringLiteral("Width"), twips(width(), logicalDpiX())},
                                             {section, QStringLiteral("Height"), twips(height(), logicalDpiY())},
                                             {section, QStringLiteral("Top"), twips(y(), logicalDpiY())},
                                             {section, QStringLiteral("Left"), twips(x(), logicalDpiX())}});
}

void MainWindow::settingsWritten(const QString &file, const QString &error) {
    // Else the list of recent documents or a tool's inputs would be lost without a word:
    // every failing write is said, once, whatever the window did before it.
    if (error.isEmpty()) return;
    m_settingsNote = QStringLiteral("无法保存设置文件“%1”：%2").arg(QFileInfo(file).fileName(), error);
    m_statusPanels[1]->setText(m_settingsNote);
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    sizeControls(m_splitterTwips);
    placeCover();
}

void MainWindow::coverWorkingArea(QWidget *cover, const QString &state) {
    m_statusPanels[0]->setText(state);
    if (cover == m_cover) {
        placeCover();
        return;
    }
    if (m_cover) m_cover->hide();
    if (cover && !m_cover) {
        // The toolbar comes back as the user left it.
        m_toolBarWasShown = !m_bars->toolBar()->isHidden();
        m_bars->menuBar()->hide();
        m_bars->toolBar()->hide();
        m_splitter->hide();
    } else if (!cover) {
        m_bars->menuBar()->show();
        m_bars->toolBar()->setVisible(m_toolBarWasShown);
        m_splitter->show();
    }
    m_cover = cover;
    if (m_cover) {
        if (m_cover->parentWidget() != this) m_cover->setParent(this);
        placeCover();
        m_cover->show();
        m_cover->raise();
    }
}

void MainWindow::placeCover() {
    if (!m_cover) return;
    // The layout gives the status bar the height it asks for.
    const int bottom = height() - (statusBar()->isHidden() ? 0 : statusBar()->sizeHint().height());
    m_cover->setGeometry(0, 0, width(), std::max(bottom, 0));
}

void MainWindow::sizeControls(int splitterTwips) {
    const int outer = static_cast<int>(std::lround(pixelsToTwips(width(), logicalDpiX())));
    m_splitterTwips = clampSplitter(splitterTwips, outer);
    const int tree = std::max(twipsToPixelsX(this, m_splitterTwips), 0);
    const QSignalBlocker block(m_splitter);
    m_splitter->setSizes({tree, std::max(m_splitter->width() - tree - m_splitter->handleWidth(), 0)});
    m_sheetArea->relayout();
}

void MainWindow::setProfileTool(bool moduleAllows) {
    m_profileModule = moduleAllows;
    m_bars->setToolEnabled(QStringLiteral("barStandard"), QStringLiteral("todwg"),
                           moduleAllows && toolAvailable(QStringLiteral("todwg")));
}

void MainWindow::setUp() {
    m_settingUp = true;
    forgetOwnValues();
    // The desktop learns of the program's documents once the window is up: nothing on the
    // first screen needs it.
    QTimer::singleShot(kSettleMs, this,
                       [] { writeFileAssociation(QCoreApplication::applicationFilePath(), associationIcons()); });
    restorePlacement();
    getRecentFiles();
    applyControlDefaults({this});
    buildTree();
    // The tree's first width reads every module name whole, in whatever font the desktop
    // draws the Chinese with (wider ones than the 2175 twips were laid out for cut the
    // longest names short), also beside its scroll bar in a short window.
    const QAbstractItemView &tree = *m_tree;  // where the measure is public
    const int wholeNames = tree.sizeHintForColumn(0) + 2 * m_tree->frameWidth() +
                           m_tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_tree);
    m_splitterTwips = std::max(m_splitterTwips, static_cast<int>(std::ceil(pixelsToTwips(wholeNames, logicalDpiX()))));
    // The start module is on screen without a switch: its panel and sheet 0.
    showPanelOf(moduleKey());
    enableRowCommands();
    setUpSheets();
    m_undo->clear();  // clear-all snapshots belong to the document they were taken from
    m_settingUp = false;
    m_modified = false;
    buildRestWhenIdle();
}

void MainWindow::restorePlacement() {
    auto read = [](const char *key, int fallback) {
        const QString text = SettingsStore::value(kProgramTitle, QStringLiteral("frmMain"), QString::fromLatin1(key),
                                                  QString::number(fallback));
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? v : fallback;  // a stored value that is not a number gives the default
    };
    int width = std::max(twipsToPixelsX(this, read("Width", 7200)), 1);
    int height = std::max(twipsToPixelsY(this, read("Height", 6300)), 1);
    int top = twipsToPixelsY(this, read("Top", 100));
    int left = twipsToPixelsX(this, read("Left", 100));
    // Keep the window on a screen: a placement stored on a monitor that is gone would
    // otherwise open the window out of reach, and a damaged size would make a window of
    // gigabytes, stored again larger at every close.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        width = std::min(width, avail.width());
        height = std::min(height, avail.height());
        left = std::clamp(left, avail.left(), avail.right() - width + 1);
        top = std::clamp(top, avail.top(), avail.bottom() - height + 1);
    }
    resize(width, height);
    move(left, top);
}

void MainWindow::buildTree() {
    // The tree is built, and the first module selected, without running the switch.
    const QSignalBlocker block(m_tree);
    m_tree->clear();
    m_switchedItem = nullptr;
    QHash<QString, QTreeWidgetItem *> items;
    const auto add = [&items](QTreeWidgetItem *item, const char *key, const char *text) {
        item->setText(0, QString::fromUtf8(text));
        item->setToolTip(0, item->text(0));  // the whole name where the tree cuts it
        item->setData(0, kKeyRole, QString::fromLatin1(key));
        items.insert(QString::fromLatin1(key), item);
        return item;
    };
    QTreeWidgetItem *root = add(new QTreeWidgetItem(m_tree), kTreeRoot.key, kTreeRoot.text);
    for (const TreeGroupSpec &group : treeGroups()) {
        QTreeWidgetItem *node = add(new QTreeWidgetItem(root), group.key, group.text);
        for (const ModuleSpec &m : moduleCatalog())
            if (m.group && QLatin1String(m.group) == QLatin1String(group.key))
                add(new QTreeWidgetItem(node), m.key, m.treeText);
    }
    m_tree->expandAll();
    // The catalogue's first module is the one shown at start.
    m_tree->setCurrentItem(items.value(QString::fromLatin1(moduleCatalog().front().key)));
}

SheetSetupInputs MainWindow::sheetSetupInputs() {
    SheetSetupInputs in;  // the defaults, where a panel is not built yet
    forEachBuilt([&in](Subsystem &s) { s.readSheetSetup(in); });
    return in;
}

void MainWindow::setUpSheets() {
    // The sheets on screen or with a grid now, the others when they are first used.
    m_sheetSetUp.fill(false);
    m_sheetSetUp[kParameterSheet] = true;
    for (int i : sheetSetupOrder()) {
        const bool hasGrid = m_views[static_cast<std::size_t>(i)] != nullptr;
        if (i == startSheet() || hasGrid) sheet(i);
        if (i != startSheet() && hasGrid) m_views[static_cast<std::size_t>(i)]->hide();
    }
}

QTreeWidgetItem *MainWindow::itemByKey(const QString &key) const {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

void MainWindow::selectModule(const QString &key) {
    QTreeWidgetItem *item = itemByKey(key);
    if (!item) return;
    if (m_tree->currentItem() == item)
        nodeClick();
    else
        m_tree->setCurrentItem(item);  // the change runs the switch
}

void MainWindow::nodeClick() {
    // A group node stands for its first module.
    for (const TreeGroupSpec &group : treeGroups()) {
        if (moduleKey() == QLatin1String(group.key)) {
            if (QTreeWidgetItem *item = m_tree->currentItem(); item && item->childCount() > 0) {
                const QSignalBlocker block(m_tree);
                m_tree->setCurrentItem(item->child(0));
            }
        }
    }
    m_switchedItem = m_tree->currentItem();
    if (m_switchedItem) m_statusPanels[0]->setText(QStringLiteral("状态  ") + m_switchedItem->text(0));
    showModule(moduleKey());
    enableRowCommands();
}

void MainWindow::enableRowCommands() {
    const bool module = rowCommandSheet().has_value();
    for (const char *tool : {"miZdtc", "miSz", "miGr", "miCr", "miSr"}) {
        const QString name = QString::fromLatin1(tool);
        m_bars->setToolEnabled(name, module && toolAvailable(name));
    }
}

void MainWindow::showModule(const QString &key) {
    const ModuleSpec *spec = moduleByKey(key);
    if (!spec) return;  // the root and the groups change only the status text

    // The panel goes from the values of the module it showed to those of this one.
    keepOwnValues(m_shownModule);
    showPanelOf(key);
    showOwnValues(key);
    for (int i = 0; i < kModuleSheetCount; ++i) {
        const bool shown = i == spec->sheet.index || i == spec->second.index;
        setShown(shown ? sheetView(i) : m_views[static_cast<std::size_t>(i)], shown);
    }
    // An in-place box stays only over its own module's sheet; one that goes keeps its tick
    // in its cell.
    m_behaviour->moduleShown(key);

    forEachBuilt([&key](Subsystem &s) { s.moduleShown(key); });
    setProfileTool(spec->profileDrawing());
    m_sheetArea->relayout();
}

ControlValues MainWindow::moduleValues(const QString &moduleKey) {
    if (moduleKey == m_shownModule || !m_ownValues.contains(moduleKey)) return readModuleValues(*this, moduleKey);
    return m_ownValues.value(moduleKey);
}

void MainWindow::keepOwnValues(const QString &moduleKey) {
    if (!modulePanel(*this, moduleKey)) return;
    ControlValues &own = m_ownValues[moduleKey];
    for (ControlValue &v : readModuleValues(*this, moduleKey)) setValueOf(own, v.control, v.text);
}

void MainWindow::showOwnValues(const QString &moduleKey) {
    if (!modulePanel(*this, moduleKey)) return;
    ControlValues &own = m_ownValues[moduleKey];
    addPanelValuesNotHeld(own, moduleKey);
    const QScopedValueRollback<bool> restoring(m_restoring, true);
    putBackModuleValues(*this, moduleKey, own);
}

void MainWindow::addPanelValuesNotHeld(ControlValues &own, const QString &moduleKey) {
    for (const ControlValue &v : readModuleValues(*this, moduleKey))
        if (!valueOf(own, v.control)) own.push_back(v);
}

void MainWindow::takeOwnValuesFromDocument() {
    m_ownValues.clear();
    for (const ModuleSpec &m : moduleCatalog()) {
        const QString key = QString::fromLatin1(m.key);
        if (!modulePanel(*this, key)) continue;
        ControlValues own = m_sheets[static_cast<std::size_t>(m.sheet.index)]->panelValues();
        addPanelValuesNotHeld(own, key);
        m_ownValues.insert(key, std::move(own));
    }
}

void MainWindow::putOwnValuesIntoSheets() {
    const SheetData &parameters = m_sheets[kParameterSheet]->data();
    for (const ModuleSpec &m : moduleCatalog()) {
        const auto own = m_ownValues.constFind(QString::fromLatin1(m.key));
        m_sheets[static_cast<std::size_t>(m.sheet.index)]->setPanelValues(
            own == m_ownValues.cend() ? ControlValues() : valuesBesideParameterSheet(*own, parameters));
    }
}

void MainWindow::forgetOwnValues() {
    m_ownValues.clear();
    for (CalcSheet *s : m_sheets) {
        s->setPanelValues({});
        s->setPressed({});
    }
}

}  // namespace quorvel
