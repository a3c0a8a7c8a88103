#pragma once

// The cell behaviour of the tool dialogs' grids, as the sheets have it: entering a cell
// frames it and makes its headings bold, leaving undoes both, and the text of the cell
// under the pointer becomes the grid's tooltip whenever the pointer reaches another cell.

#include "ui/sheets/sheet_view.h"

#include <functional>

namespace quorvel {

class ToolGridEvents : public SheetEvents {
public:
    struct Options {
        // Bold the row heading (column 0) of the current cell too; false for grids
        // without row headings.
        bool boldRowHeading = true;
        // The grid is not editable while its current column is this one (-1: no rule).
        int readOnlyCol = -1;
        // Record the cell of a mouse press; a release on that cell turns the selection
        // highlight off, a release elsewhere turns it on.
        bool recordSelection = false;
    };

    explicit ToolGridEvents(Options options) : m_options(options) {}

    // Runs on every click on the grid.
    std::function<void()> onClick;

    void enterCell(SheetView &view, int row, int col) override;
    void leaveCell(SheetView &view, int row, int col) override;
    void mouseMove(SheetView &view, const QPoint &pos) override;
    void mouseDown(SheetView &view, Qt::MouseButton button, const QPoint &pos) override;
    void mouseUp(SheetView &view, Qt::MouseButton button, const QPoint &pos) override;
    void click(SheetView &view) override;

private:
    Options m_options;
    int m_hoverRow = 0;
    int m_hoverCol = 0;
    int m_downRow = 0;
    int m_downCol = 0;
};

}  // namespace quorvel
