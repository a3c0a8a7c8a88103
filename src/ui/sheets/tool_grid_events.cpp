#include "ui/sheets/tool_grid_events.h"

#include "core/sheets/calc_sheet.h"

namespace quorvel {

void ToolGridEvents::enterCell(SheetView &view, int row, int col) {
    if (m_options.readOnlyCol >= 0) view.setEditable(col != m_options.readOnlyCol);
    view.setCurrentCellFrame(true);
    CalcSheet &sheet = view.sheet();
    if (m_options.boldRowHeading) sheet.setBold(row, 0, row, 0, true);
    sheet.setBold(0, col, 0, col, true);
}

void ToolGridEvents::leaveCell(SheetView &view, int row, int col) {
    view.setCurrentCellFrame(false);
    CalcSheet &sheet = view.sheet();
    if (m_options.boldRowHeading) sheet.setBold(row, 0, row, 0, false);
    sheet.setBold(0, col, 0, col, false);
}

void ToolGridEvents::mouseMove(SheetView &view, const QPoint &pos) {
    const int row = view.rowAt(pos);
    const int col = view.colAt(pos);
    if (row == m_hoverRow && col == m_hoverCol) return;
    m_hoverRow = row;
    m_hoverCol = col;
    if (row < 0 || col < 0) return;  // outside the cells the tooltip stays
    view.setGridToolTip(view.sheet().text(row, col));
}

void ToolGridEvents::mouseDown(SheetView &view, Qt::MouseButton, const QPoint &) {
    if (!m_options.recordSelection) return;
    m_downRow = view.row();
    m_downCol = view.col();
}

void ToolGridEvents::mouseUp(SheetView &view, Qt::MouseButton, const QPoint &pos) {
    if (!m_options.recordSelection) return;
    view.setHighlight(view.rowAt(pos) != m_downRow || view.colAt(pos) != m_downCol);
}

void ToolGridEvents::click(SheetView &) {
    if (onClick) onClick();
}

}  // namespace quorvel
