#include "ui/shell/main_window.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_catalog.h"
#include "core/sheets/undo_snapshot.h"
#include "platform/file_association.h"
#include "platform/settings_store.h"
#include "ui/drainage/drainage_panel.h"
#include "ui/fire/fire_panel.h"
#include "ui/hotwater/hotwater_panels.h"
#include "ui/outdoor/outdoor_panels.h"
#include "ui/percentage/percentage_panels.h"
#include "ui/sheets/sheet_behaviour.h"
#include "ui/sheets/sheet_view.h"
#include "ui/base/twips.h"
#include "ui/shell/command_bars.h"
#include "ui/shell/module_tree.h"
#include "ui/shell/panel_host.h"
#include "ui/shell/program_info.h"
#include "ui/shell/sheet_area.h"
#include "ui/shell/window_layout.h"
#include "ui/water/water_panels.h"
#include "ui/water/water_tool_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QHeaderView>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvel {

namespace {

constexpr int kKeyRole = Qt::UserRole;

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

}  // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_undo(std::make_unique<UndoStore>()) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(untitledCaption());

    m_bars = new CommandBars(*this);
    connect(m_bars, &CommandBars::toolClicked, this, &MainWindow::dispatch);
    for (const QString &tool : m_bars->toolNames())
        if (!toolAvailable(tool)) m_bars->setToolEnabled(tool, false);

    for (int i = 0; i < kSheetCount; ++i) m_sheets[static_cast<std::size_t>(i)] = new CalcSheet(i, this);
    m_sheets[kParameterSheet]->setData(SheetData::blank(15, 15));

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
    m_tree->setRootIsDecorated(true);
    m_tree->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this] { nodeClick(); });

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
    m_waterTools = new WaterToolDialogs(this);
    // The grid of sheet 0 shows at start; the others are built when first needed.
    sheetView(0)->show();

    // The panels of every module, each built by its subsystem.
    buildWaterPanels(*this);
    buildDrainagePanel(*this);
    buildPercentagePanels(*this);
    buildHotWaterPanels(*this);
    buildFirePanel(*this);
    buildOutdoorPanels(*this);
    PanelControls &c = m_controls;
    m_panelHost->addPanel(c.Frame1[0], PanelHost::Width::Host);
    for (QFrame *f : {c.Frame1[1], c.Frame2, c.Frame6, c.Framegygs, c.Frame7, c.Frameps1, c.Frameps, c.Frameys[0]})
        m_panelHost->addPanel(f, PanelHost::Width::Stretch);
    for (QFrame *f : {c.Frame14, c.Frameys[1], c.Frameys[2]}) m_panelHost->addPanel(f, PanelHost::Width::Fixed);
    for (QFrame *f : {c.Frame1[1], c.Frame2, c.Frame6, c.Framegygs, c.Frame7, c.Frameps1, c.Frameps, c.Frameys[0],
                      c.Frame14, c.Frameys[1], c.Frameys[2]})
        f->hide();
    m_sheetArea->setPicker(0, c.ListView1, c.Framegygszj, c.gygszjsc1[4], 2);
    m_sheetArea->setPicker(1, c.ListViewps, c.Framepszj, c.gygszjsc1[5], 4);
    m_sheetArea->setPicker(2, c.ListViewrs, c.Frame7zj, c.gygszjsc1[13], -1);
    for (QWidget *w : {static_cast<QWidget *>(c.ListView1), static_cast<QWidget *>(c.Framegygszj),
                       static_cast<QWidget *>(c.ListViewps), static_cast<QWidget *>(c.Framepszj),
                       static_cast<QWidget *>(c.ListViewrs), static_cast<QWidget *>(c.Frame7zj)})
        w->hide();
    m_sheetArea->setNodeCountSource([this] { return LeadingNumber(m_controls.ys[18]->text()); });

    // Calculations that this program does not carry yet: their buttons stay disabled
    // rather than doing nothing when pressed.
    for (QPushButton *pending : {c.Commandps[0], c.Command8, c.Commandgygs, c.Commandrs[0], c.Command4, c.Commandys[0],
                                 c.Commandys[2], c.Commandys[4], c.Commandys[9]})
        pending->setEnabled(false);

    c.Check4 = makePipeStateBox("Check4", "横管", m_sheetArea);
    c.Check10 = makePipeStateBox("Check10", "横管", m_sheetArea);
    c.Checkzp = makePipeStateBox("Checkzp", "无出流", m_sheetArea);

    watchForChanges();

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
}

MainWindow::~MainWindow() = default;

SheetView *MainWindow::sheetView(int index) {
    if (index < 0 || index >= 15) return nullptr;
    SheetView *&view = m_views[static_cast<std::size_t>(index)];
    if (!view) {
        view = new SheetView(*m_sheets[static_cast<std::size_t>(index)]);
        view->hide();
        m_behaviour->attach(*view);
        m_sheetArea->setSheet(index, view);
        // Every selection change in a sheet counts as a change, as the program always counted it.
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::markModified);
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::markModified);
        m_sheetArea->relayout();
    }
    return view;
}

QString MainWindow::moduleKey() const {
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

void MainWindow::statusNote(const QString &text) {
    // An empty note gives the panel its welcome text back.
    m_statusPanels[1]->setText(text.isEmpty() ? QStringLiteral("欢迎访问") + kSupportHost : text);
}

QString MainWindow::statusPanelText(int panel) const {
    return panel >= 1 && panel <= 3 ? m_statusPanels[static_cast<std::size_t>(panel - 1)]->text() : QString();
}

void MainWindow::showToolDialog(const QString &form) { m_waterTools->show(form); }

bool MainWindow::toolDialogVisible(const QString &form) const { return m_waterTools->isVisible(form); }

void MainWindow::unloadToolDialog(const QString &form) { m_waterTools->unload(form); }

bool MainWindow::sheetDoubleClick(int sheet, int row, int col) {
    return m_waterTools->sheetDoubleClick(moduleKey(), this->sheet(sheet), row, col);
}

void MainWindow::closeEvent(QCloseEvent *event) {
    // The save prompt: Cancel, or "是" followed by a cancelled or failed save, keeps the
    // window open with everything as it was.
    if (m_modified && !askToSave()) {
        event->ignore();
        return;
    }
    // Every tool dialog that is still loaded stores its settings as it unloads.
    m_waterTools->unloadAll();
    if (!isMinimized()) storePlacement();
    event->accept();
}

void MainWindow::storePlacement() {
    auto store = [](const char *key, double pixels, double dpi) {
        SettingsStore::setValue(kProgramTitle, QStringLiteral("frmMain"), QString::fromLatin1(key),
                                QString::number(std::lround(pixelsToTwips(pixels, dpi))));
    };
    store("Width", width(), logicalDpiX());
    store("Height", height(), logicalDpiY());
    store("Top", y(), logicalDpiY());
    store("Left", x(), logicalDpiX());
}

void MainWindow::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    sizeControls(m_splitterTwips);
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
    writeFileAssociation(QCoreApplication::applicationFilePath());
    restorePlacement();
    getRecentFiles();
    applyControlDefaults();
    buildTree();
    setUpSheets();
    m_undo->clear();  // clear-all snapshots belong to the document they were taken from
    m_settingUp = false;
    m_modified = false;
}

void MainWindow::restorePlacement() {
    auto read = [](const char *key, int fallback) {
        const QString text =
            SettingsStore::value(kProgramTitle, QStringLiteral("frmMain"), QString::fromLatin1(key), QString::number(fallback));
        bool ok = false;
        const int v = text.toInt(&ok);
        return ok ? v : fallback;  // a stored value that is not a number gives the default
    };
    const int width = std::max(twipsToPixelsX(this, read("Width", 7200)), 1);
    const int height = std::max(twipsToPixelsY(this, read("Height", 6300)), 1);
    int top = twipsToPixelsY(this, read("Top", 100));
    int left = twipsToPixelsX(this, read("Left", 100));
    // Keep the window on a screen: a placement stored on a monitor that is gone would
    // otherwise open the window out of reach.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        left = std::clamp(left, avail.left(), std::max(avail.left(), avail.right() - std::min(width, avail.width()) + 1));
        top = std::clamp(top, avail.top(), std::max(avail.top(), avail.bottom() - std::min(height, avail.height()) + 1));
    }
    resize(width, height);
    move(left, top);
}

void MainWindow::buildTree() {
    m_tree->clear();
    QHash<QString, QTreeWidgetItem *> items;
    for (const TreeNodeSpec &node : kModuleTree) {
        const QString key = QString::fromLatin1(node.key);
        QTreeWidgetItem *item = node.parent ? new QTreeWidgetItem(items.value(QString::fromLatin1(node.parent)))
                                            : new QTreeWidgetItem(m_tree);
        item->setText(0, QString::fromUtf8(node.text));
        item->setData(0, kKeyRole, key);
        items.insert(key, item);
    }
    m_tree->expandAll();
    // The first module is selected without running the switch.
    const QSignalBlocker block(m_tree);
    m_tree->setCurrentItem(items.value(QStringLiteral("child11")));
}

void MainWindow::setUpSheets() {
    SheetSetupInputs in;
    in.nodeCount = m_controls.ys[18]->text();
    in.segmentCount = m_controls.ys[19]->text();
    in.supplyHydraulicsMode = m_controls.gwsljs->isChecked();
    in.equivalentHydraulicsMode = m_controls.rssljs2->isChecked();
    for (int i : kSheetSetupOrder) {
        SetUpSheet(*m_sheets[static_cast<std::size_t>(i)], in);
        if (i != 0 && m_views[static_cast<std::size_t>(i)]) m_views[static_cast<std::size_t>(i)]->hide();
    }
}

QTreeWidgetItem *MainWindow::itemByKey(const QString &key) const {
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->data(0, kKeyRole).toString() == key) return *it;
    return nullptr;
}

void MainWindow::selectModule(const QString &key) {
    if (QTreeWidgetItem *item = itemByKey(key)) {
        m_tree->setCurrentItem(item);
        nodeClick();
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event) {
    // Moving through the tree with the keyboard switches modules as a click does.
    if (watched == m_tree && event->type() == QEvent::KeyRelease) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            nodeClick();
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::nodeClick() {
    // A group node stands for its first module.
    for (const char *group : kGroupKeys) {
        if (moduleKey() == QLatin1String(group)) {
            if (QTreeWidgetItem *item = m_tree->currentItem(); item && item->childCount() > 0) {
                const QSignalBlocker block(m_tree);
                m_tree->setCurrentItem(item->child(0));
            }
        }
    }
    if (QTreeWidgetItem *item = m_tree->currentItem())
        m_statusPanels[0]->setText(QStringLiteral("状态  ") + item->text(0));
    showModule(moduleKey());
}

void MainWindow::showModule(const QString &key) {
    static const QStringList modules{QStringLiteral("child11"), QStringLiteral("child12"), QStringLiteral("child13"),
                                     QStringLiteral("child21"), QStringLiteral("child22"), QStringLiteral("child31"),
                                     QStringLiteral("child32"), QStringLiteral("child41"), QStringLiteral("child42"),
                                     QStringLiteral("child51"), QStringLiteral("child52"), QStringLiteral("child61"),
                                     QStringLiteral("child81"), QStringLiteral("child71")};
    if (!modules.contains(key)) return;  // the root changes only the status text
    PanelControls &c = m_controls;

    const ModuleSpec *spec = moduleByKey(key);
    QFrame *panel = findChild<QFrame *>(QString::fromLatin1(spec->panel));
    for (QFrame *f : {c.Frame1[0], c.Frame2, c.Framegygs, c.Frameps1, c.Frameps, c.Frame1[1], c.Frame6, c.Frame7,
                      c.Frame14, c.Frameys[0], c.Frameys[1], c.Frameys[2]})
        setShown(f, f == panel);
    for (int i = 0; i < 15; ++i) {
        const bool shown = i == spec->sheet || i == spec->secondSheet;
        setShown(shown ? sheetView(i) : m_views[static_cast<std::size_t>(i)], shown);
    }

    const bool water = key == QLatin1String("child13");
    const bool drain = key == QLatin1String("child22");
    setShown(c.Framegygszj, water);
    setShown(c.ListView1, water && c.gygszjsc1[4]->isHidden());
    setShown(c.Framepszj, drain);
    setShown(c.ListViewps, drain);
    setShown(c.Frame7zj, false);
    setShown(c.ListViewrs, false);
    if (key != QLatin1String("child21")) setShown(c.Check4, false);
    if (key != QLatin1String("child22")) setShown(c.Check10, false);
    setShown(c.Checkzp, false);

    if (key == QLatin1String("child41") || key == QLatin1String("child42")) setFireLayout(*this, key == QLatin1String("child42"));
    if (key == QLatin1String("child51") || key == QLatin1String("child52") || key == QLatin1String("child81"))
        setStormRoofLayout(*this, key);
    if (key == QLatin1String("child71"))
        for (int i = 0; i <= 3; ++i) setShown(c.Commandys[static_cast<std::size_t>(i)], false);

    const bool profile = key == QLatin1String("child51") || key == QLatin1String("child52") ||
                         key == QLatin1String("child61");
    setProfileTool(profile);
    m_sheetArea->relayout();
}

}  // namespace quorvel
