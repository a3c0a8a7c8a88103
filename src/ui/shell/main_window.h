#pragma once

// frmMain: the module tree on the left; on the right the parameter panel of the
// selected module above its sheet; the menu bar and toolbar above, the status bar below.

#include "ui/base/main_context.h"
#include "ui/base/subsystem.h"

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"

#include "core/sheets/control_values.h"

#include <QHash>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace quorvel {

class CalcSheet;
class CommandBars;
class Exporter;
class PanelHost;
class SheetArea;
class SheetBehaviour;
class SheetView;
class UndoStore;

class MainWindow : public QMainWindow, public MainContext, private PanelSite {
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The load handler: association, placement, control defaults, tree, sheets, flag.
    // "新建(N)" runs it again on the live window.
    void setUp();
    // Builds the panels of every subsystem not built yet: a document is saved from and
    // opened into all of them. Panels are otherwise built when their module is first shown.
    void buildAllPanels();

    // MainContext
    QWidget *window() override { return this; }
    // A module sheet is set up when it is first used: its cells cost the start-up memory
    // that only the sheet on screen needs.
    CalcSheet &sheet(int index) override;
    SheetView *sheetView(int index) override;
    QString moduleKey() const override;
    QString shownModuleKey() const override { return m_shownModule; }
    ControlValues moduleValues(const QString &moduleKey) override;
    void statusNote(const QString &text) override;
    QString statusNoteText() const override { return statusPanelText(2); }
    bool restoring() const override { return m_restoring; }
    bool sheetDoubleClick(int sheet, int row, int col) override;
    UndoStore &undoStore() override { return *m_undo; }
    void relayoutSheets() override;
    void sheetClick() override;
    void commitCellEdits() override;
    void setDefaultButton(QPushButton *button) override;
    bool pressDefaultButton() override;
    void setSheetClickStep(const QString &moduleKey, std::function<RunResult()> step) override;
    void showToolDialog(const QString &form) override;
    bool toolDialogVisible(const QString &form) const override;
    void unloadToolDialog(const QString &form) override;
    void coverWorkingArea(QWidget *cover, const QString &state) override;

    CommandBars &commandBars() const { return *m_bars; }
    SheetBehaviour &sheetBehaviour() const { return *m_behaviour; }
    QTreeWidget *tree() const { return m_tree; }
    QSplitter *splitter() const { return m_splitter; }
    PanelHost *panelHost() const { return m_panelHost; }
    SheetArea *sheetArea() const { return m_sheetArea; }

    // The module switch, as a click on the tree's selected node runs it.
    void nodeClick();
    // Selects the node with this key, as a click would, and runs the switch.
    void selectModule(const QString &key);

    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }

    // File commands: "新建(N)", "打开(O)" (FileOpenProc), "保存(S)" (FileSave), "另存为(A)",
    // and the recent-file tools 1 to 4.
    void newDocument();
    void openDocument();
    void saveDocument();
    void saveDocumentAs();
    void openRecentFile(int number);
    // A document named when the program was started (the file manager's open command, or
    // a path relative to the folder it started from): opened after the set-up as "打开(O)"
    // opens a chosen file, under its absolute path.
    void openFromCommandLine(const QString &path);
    // Reads and writes a document; on failure the user is told why and nothing changes.
    bool openProject(const QString &path);
    bool saveProject(const QString &path);
    // The current document's path, empty while untitled; the caption shows it quoted.
    QString currentPath() const;
    // Names the current document (empty: untitled) in the caption and as the window's file path.
    void setDocumentPath(const QString &path);
    // 1 after the save prompt was cancelled, 0 after it was answered.
    int savePromptCancelled() const { return m_savePromptCancelled; }

    // The status bar's panels (1 to 3), for tests and the switch.
    QString statusPanelText(int panel) const;

    // Runs the command of a menu or toolbar tool, by its name.
    void dispatch(const QString &tool);
    // Whether a tool has a command behind it yet (the window's own, a subsystem's or an
    // exporter's); tools without one stay disabled.
    bool toolAvailable(const QString &tool) const;

    // The layout pass: the tree width from a requested splitter position (twips).
    void sizeControls(int splitterTwips);
    int splitterTwips() const { return m_splitterTwips; }
    // Whether the selected module allows the profile drawing ("todwg").
    bool profileModuleSelected() const { return m_profileModule; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildTree();
    void setUpSheets();
    SheetSetupInputs sheetSetupInputs();
    // The defaults of the controls under `roots` (the whole window, or the panels a
    // subsystem has just built); the whole window also takes the window's own steps.
    void applyControlDefaults(const QList<QWidget *> &roots);
    // Builds a subsystem on first need, with its defaults and its watch for changes.
    void build(std::size_t subsystem);
    void buildPanelsFor(const QString &moduleKey);
    // Once the first screen has settled, the panels not built yet are built one
    // subsystem at a time, so that neither a first visit nor a first save waits for them.
    void buildRestWhenIdle();
    // `call` for every subsystem whose panels are built: the others have nothing to say.
    template <typename Call>
    void forEachBuilt(Call call) {
        for (std::size_t i = 0; i < m_subsystems.size(); ++i)
            if (m_built[i]) call(*m_subsystems[i]);
    }
    // The start module's panel, or the switch's: built if need be, the only one shown; its
    // module is then the one on screen.
    void showPanelOf(const QString &moduleKey);
    // Every module keeps its own value of each parameter control it reads or states
    // (core/document/parameter_map.h, m_ownValues), so that modules sharing a panel each
    // show, compute with and save their own. What its panel shows becomes the module's own
    // when another module is shown or the document is saved;
    void keepOwnValues(const QString &moduleKey);
    // a module shown puts its own into its panel, in the order of putting back, the window
    // "restoring" meanwhile, so that handlers neither ask nor check; one it has none of yet
    // (never shown since the start, "新建(N)" or an opening) it takes as the panel shows it;
    void showOwnValues(const QString &moduleKey);
    // an opened document gives every module its own: those its sheet's member holds, and
    // what the parameter sheet put into the panel for the others (a document written
    // before modules kept their own gives its one set to each);
    void takeOwnValuesFromDocument();
    // a save writes of each module's own those that differ from the parameter sheet, with
    // its sheet (CalcSheet::panelValues);
    void putOwnValuesIntoSheets();
    // "新建(N)": no module keeps values or a press of the document before.
    void forgetOwnValues();
    // Adds to a module's own values what its panel shows of the controls they do not hold.
    void addPanelValuesNotHeld(ControlValues &own, const QString &moduleKey);
    void restorePlacement();
    void exitbox();
    // The save prompt's question; true when the close or command may go on.
    bool askToSave();
    QString getFileName(const QString &defaultName);
    void getRecentFiles();
    void updateFileMenu(const QString &path);
    void watchForChanges();
    // Every panel value under `roots` that the document keeps marks the document modified.
    void watchPanels(const QList<QWidget *> &roots);
    void markModified();
    void storePlacement();
    // A settings write that failed is told in the status bar once, until one succeeds.
    void settingsWritten(const QString &file, const QString &error);
    QTreeWidgetItem *itemByKey(const QString &key) const;
    void showModule(const QString &key);
    void setProfileTool(bool moduleAllows);
    // The row commands are offered while a module is selected.
    void enableRowCommands();
    // "撤消" is offered while it would change the sheet on screen, "重做" never.
    void enableUndo();
    void openHelp();
    void toggleToolBar();
    void toggleStatusBar();
    // The cover over the working area takes the client area above the status bar.
    void placeCover();

    // PanelSite: what the subsystems add while they build.
    void addPanel(QFrame *panel) override;
    void addPicker(int picker, QTreeWidget *list, QFrame *strip, QPushButton *showButton, int sheet) override;
    void setNodeCountSource(std::function<double()> nodeCount) override;

    // The window's own commands, by tool name.
    // `sheet` is the selected module's sheet, `shown` the sheet on screen.
    bool runOwnCommand(const QString &tool, std::optional<int> sheet, std::optional<int> shown);

    std::vector<std::unique_ptr<Subsystem>> m_subsystems;
    std::vector<bool> m_built;        // by subsystem: its panels are built
    QList<QWidget *> m_builtWidgets;  // what the subsystem being built has added
    std::vector<std::unique_ptr<Exporter>> m_exporters;
    CommandBars *m_bars = nullptr;
    SheetBehaviour *m_behaviour = nullptr;
    QTreeWidget *m_tree = nullptr;
    QTreeWidgetItem *m_switchedItem = nullptr;  // the node the last switch ran for: a module, or the root
    QString m_shownModule;                      // the module whose panel and sheets are on screen
    QSplitter *m_splitter = nullptr;
    PanelHost *m_panelHost = nullptr;
    SheetArea *m_sheetArea = nullptr;
    std::array<CalcSheet *, kSheetCount> m_sheets{};
    std::array<bool, kSheetCount> m_sheetSetUp{};  // set up for the present document
    std::array<SheetView *, kModuleSheetCount> m_views{};
    std::array<QLabel *, 3> m_statusPanels{};
    std::unique_ptr<UndoStore> m_undo;
    QHash<QString, ControlValues> m_ownValues;  // by module key
    bool m_modified = false;
    bool m_profileModule = false;
    bool m_settingUp = false;
    int m_savePromptCancelled = 0;
    int m_splitterTwips = 2175;
    bool m_restoring = false;
    // The note of the last settings write that failed: a command withdrawing its own note
    // leaves it standing while the status bar shows it.
    QString m_settingsNote;
    QWidget *m_cover = nullptr;     // what covers the working area (the print preview)
    bool m_toolBarWasShown = true;  // the toolbar's state before it was covered
};

}  // namespace quorvel
