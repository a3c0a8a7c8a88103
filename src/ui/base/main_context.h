#pragma once

// What the panels, their handlers and the sheets' behaviour need of the main window: the
// sheets, the selected module, the status bar and the window itself. Panels live in
// their subsystems' folders and see the main window only through this interface.

#include "core/modules/module_catalog.h"
#include "core/sheets/control_values.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <functional>
#include <optional>

class QPushButton;
class QWidget;

namespace quorvel {

class CalcSheet;
class SheetView;
class UndoStore;

class MainContext {
public:
    virtual ~MainContext() = default;

    virtual QWidget *window() = 0;
    virtual CalcSheet &sheet(int index) = 0;
    // The grid of a sheet on screen; nullptr for the hidden parameter sheet.
    virtual SheetView *sheetView(int index) = 0;
    // Key of the selected tree node ("child11", "a", ...).
    virtual QString moduleKey() const = 0;
    // Key of the module whose panel and sheets are on screen: the selected module, or,
    // while the tree's root is selected, the module shown before. The panels' buttons
    // and the Edit commands act on its sheet.
    virtual QString shownModuleKey() const = 0;
    // A module's own values of its parameter controls (ui/base/module_values.h): what its
    // panel shows while it is on screen, else those it keeps while another module's show.
    virtual ControlValues moduleValues(const QString &moduleKey) = 0;
    // The sheet the row commands act on: the selected module's. With the root selected
    // there is none, and they are not offered.
    std::optional<int> rowCommandSheet() const { return currentSheet(moduleKey()); }
    // A note in the status bar's second panel.
    virtual void statusNote(const QString &text) = 0;
    // What that panel shows now: the last note, or the welcome text.
    virtual QString statusNoteText() const = 0;
    // True while a document is being put back or the window is being set up: handlers
    // then neither ask questions nor show validation messages.
    virtual bool restoring() const = 0;
    virtual UndoStore &undoStore() = 0;
    // Places the sheets and the picker lists again, after a list was shown or collapsed.
    virtual void relayoutSheets() = 0;

    // The tool dialogs by form name ("gssljs", "setname", ...): shown modally, owned by
    // the main window; whether one is loaded and visible; unloading one (its settings
    // are stored then).
    virtual void showToolDialog(const QString &form) = 0;
    virtual bool toolDialogVisible(const QString &form) const = 0;
    virtual void unloadToolDialog(const QString &form) = 0;
    // A double-click on a cell of a sheet: the dialogs that fill a cell open from here.
    // True when a dialog handled it, so that no cell editor opens.
    virtual bool sheetDoubleClick(int sheet, int row, int col) = 0;
    // A click in the sheet on screen, as the sheets' click handler runs it: its steps,
    // each through runCalculation, its failures in one "错误" box.
    virtual void sheetClick() = 0;
    // A command or a calculation is about to read the sheets: the cell editor still open
    // and an in-place box still floating over a pipe-state cell are written into their
    // cells first, so what is saved, printed or computed is what the user sees.
    virtual void commitCellEdits() = 0;
    // Makes a button the window's default, as the sheets' click makes the module's "计算":
    // Return in a sheet presses it.
    virtual void setDefaultButton(QPushButton *button) = 0;
    // Presses the default button when it is enabled and on screen; false when it pressed none.
    virtual bool pressDefaultButton() = 0;
    // A module's own step of that handler (the manual storm check recomputes on a click),
    // a calculation whose result the handler reports.
    virtual void setSheetClickStep(const QString &moduleKey, std::function<RunResult()> step) = 0;
    // Shows a widget in place of the whole working area (menu bar, toolbar, tree, panels
    // and sheets), as the print preview does; only the status bar stays, its first panel
    // saying `state`. nullptr gives the working area back.
    virtual void coverWorkingArea(QWidget *cover, const QString &state) = 0;
};

}  // namespace quorvel
