#pragma once

// One subsystem of the program as the main window sees it: a ui folder (water, drainage,
// ...) provides one object that builds its panels and owns their controls, answers the
// switch to its modules, runs its tools and tool dialogs, takes the double-clicks on its
// sheets' cells and stores what it must on closing. The main window iterates the
// registered subsystems (ui/subsystems.h) and names none of them.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QFrame;
class QPushButton;
class QTreeWidget;

namespace quorvel {

class CalcSheet;
class ToolDialogs;
struct SheetSetupInputs;
struct UndoSnapshot;

// What the shell offers a subsystem while it builds its panels.
class PanelSite {
public:
    virtual ~PanelSite() = default;

    // A parameter panel in the strip above the sheets, as wide as the strip; hidden until
    // its module is shown.
    virtual void addPanel(QFrame *panel) = 0;
    // A fixture list beside a sheet with its strip of move buttons; `showButton` ("<-显示")
    // is visible while the list is collapsed. Sheet -1: a picker that no module shows.
    virtual void addPicker(int picker, QTreeWidget *list, QFrame *strip, QPushButton *showButton, int sheet) = 0;
    // The looped network's node count, which decides how its two sheets share the width.
    virtual void setNodeCountSource(std::function<double()> nodeCount) = 0;
};

class Subsystem {
public:
    virtual ~Subsystem() = default;

    // The modules whose panels build() makes: the catalogue's rows that name this
    // subsystem.
    const QStringList &modules() const { return m_modules; }

    // Builds the panels and their controls, each under its program name. The shell
    // calls it once, when one of the modules is first shown or when a document is saved
    // or opened; until then the panels hold their defaults without existing, and only
    // modules(), tools(), the tool dialogs, the double-clicks and closing() are asked.
    virtual void build(PanelSite &site) = 0;

    // The module switch, told to every built subsystem: `key` is the module now on screen. The
    // shell shows that module's panel and sheets; a subsystem arranges what else is its
    // own (a shared panel's face, picker lists) and hides it for other modules.
    virtual void moduleShown(const QString & /*key*/) {}

    // The tools of the menus and the toolbar that this subsystem runs, and the runs: each
    // shows one of its tool dialogs. A tool nobody runs stays disabled.
    QStringList tools() const;
    void runTool(const QString &tool);

    // Tool dialogs by form name ("gssljs", ...): shown modally; whether one is loaded and
    // visible (empty when the form is not this subsystem's); unloading one stores its settings.
    bool showToolDialog(const QString &form);
    std::optional<bool> toolDialogVisible(const QString &form) const;
    bool unloadToolDialog(const QString &form);

    // Fills a cell of a sheet through the tool dialog `form`, which the column's table
    // names for a double-click there. True when the dialog is this subsystem's (and took
    // the double-click, so that no cell editor opens).
    bool fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col);

    // Undo put a module's clear-all snapshot back into its sheet (the module's own
    // subsystem is built).
    virtual void undoRestored(const QString & /*moduleKey*/, const UndoSnapshot & /*snapshot*/) {}

    // A document was opened and its parameters stand in the panels (all built): what a
    // panel decides of its own follows them again, a result it shows (an estimate) and
    // what a control the document does not keep decides of a sheet's look (the columns of
    // a mode, over the document's widths).
    virtual void documentOpened() {}

    // What the sheets' set-up reads of this subsystem's panels, once they are built.
    virtual void readSheetSetup(SheetSetupInputs & /*inputs*/) const {}

    // The main window closes: every loaded tool dialog unloads and stores its settings.
    void closing();

protected:
    // `name`: the subsystem's folder ("water"), by which the catalogue's rows name the
    // subsystem that serves them.
    explicit Subsystem(const char *name);

    // The owner of the subsystem's tool dialogs; none where it has no tools.
    virtual ToolDialogs *toolDialogOwner() const { return nullptr; }

private:
    QStringList m_modules;
};

}  // namespace quorvel
