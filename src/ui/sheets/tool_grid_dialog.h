#pragma once

// A tool dialog with a grid "fa" over a sheet of its own. The dialog owns the sheet, the
// view and the view's cell behaviour, and takes the view down before the sheet it
// watches.

#include "core/sheets/calc_sheet.h"
#include "ui/base/tool_dialog.h"
#include "ui/sheets/tool_grid.h"

namespace quorvel {

class SheetView;

class ToolGridDialog : public ToolDialog {
    Q_OBJECT

public:
    ~ToolGridDialog() override;

    CalcSheet &grid() { return m_grid; }
    const CalcSheet &grid() const { return m_grid; }

protected:
    ToolGridDialog(QWidget *owner, const QString &form, const QString &caption);

    // Takes the grid's view and its cell behaviour, built over grid().
    void setGridView(ToolGrid view);
    SheetView *fa() const { return m_fa; }

private:
    CalcSheet m_grid;
    std::unique_ptr<ToolGridEvents> m_gridEvents;
    SheetView *m_fa = nullptr;
};

}  // namespace quorvel
