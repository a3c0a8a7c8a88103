#pragma once

// How the main window's sheets behave under the user's hands: the framed current cell
// and bold headings, tooltips, the recorded mouse selection, node numbers chained down
// the rows, the in-place pipe-state editors, the right-button Edit pop-up, and the
// editing commands (clipboard, row commands, undo of a clear-all) that the menus and
// the toolbar dispatch here with the sheet they act on.

#include "ui/sheets/sheet_view.h"

#include <QObject>
#include <optional>

namespace quorvel {

class MainContext;

// The corners of the last mouse selection, shared by all sheets.
struct SelectionBounds {
    std::int16_t startRow = 0;
    std::int16_t startCol = 0;
    std::int16_t endRow = 0;
    std::int16_t endCol = 0;
};

class SheetBehaviour : public QObject, public SheetEvents {
    Q_OBJECT

public:
    explicit SheetBehaviour(MainContext &context, QObject *parent = nullptr);

    // Serves the events of one of the main window's sheets.
    void attach(SheetView &view);

    const SelectionBounds &selectionBounds() const { return m_bounds; }

    // Editing commands on a sheet of the main window (none: nothing happens).
    void cut(std::optional<int> sheet);
    void copy(std::optional<int> sheet);
    void paste(std::optional<int> sheet);
    void selectAll(std::optional<int> sheet);
    void deleteSelection(std::optional<int> sheet);
    // Row commands: fill node numbers (mode 0) and rows shown (mode 1), append, insert,
    // delete the current row.
    void setSheetRows(std::optional<int> sheet, int mode);
    void appendRow(std::optional<int> sheet);
    void insertRow(std::optional<int> sheet);
    void deleteRow(std::optional<int> sheet);
    // Writes the module's clear-all snapshot back into its sheet.
    void undo(const QString &moduleKey);

    // The calculate buttons commit a shown pipe-state box before they read the sheet.
    void commitPipeStateBox();

    // SheetEvents
    void leaveCell(SheetView &view, int row, int col) override;
    void enterCell(SheetView &view, int row, int col) override;

private:
    MainContext &m_context;
    SelectionBounds m_bounds;
};

}  // namespace quorvel
