#pragma once

// The in-place check boxes over the pipe-state cells ("横管", "无出流"): floated over the
// current cell when the user clicks it, written back into the cell when the user moves
// on, when a sheet gets the focus, or before a calculation reads the sheet.

#include <QString>

class QCheckBox;

namespace quorvel {

class MainContext;
class SheetView;
struct PipeStateSpec;

class PipeStateEditor {
public:
    explicit PipeStateEditor(MainContext &context) : m_context(context) {}

    // The sheets' click: when the module's sheet stands on its pipe-state column, its box
    // is laid over the current cell, shown and given the focus. The box shows the cell's
    // flag, so placing it and moving on leaves the cell as it was.
    void place(const QString &moduleKey);

    // Leaving cell (row, col) of `view`: a shown box is written into the cell left.
    void commitOnLeave(SheetView &view, int row, int col);
    // A sheet got the focus, or a calculation is about to read the module's sheet: a shown
    // box is written into the module sheet's current cell.
    void commit();

private:
    QCheckBox *box(const PipeStateSpec &spec) const;
    void write(const PipeStateSpec &spec, int row, int col, QCheckBox &box);

    MainContext &m_context;
    // Where the box was placed and the tick it showed then.
    int m_sheet = -1;
    int m_row = 0;
    int m_col = 0;
    bool m_tick = false;
};

}  // namespace quorvel
