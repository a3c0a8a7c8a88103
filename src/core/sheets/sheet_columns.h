#pragma once

// A sheet's columns, declared once: one table per sheet, keyed by that sheet's column
// enum, gives the headings and widths of the layout and tells which columns a
// calculation writes, which the clear-all keeps for undo and which it leaves alone.
// Everything else (the computed list, the clear range, the snapshot) is derived here.

#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

enum class Shade : std::uint8_t { None, Grey, Tint };

// What the program does with a column, besides showing it. Flags combine with |.
enum ColumnUse : std::uint8_t {
    Input = 0,
    Computed = 1 << 0,    // written by the module's calculation, emptied when a run stops
    Undo = 1 << 1,        // kept in the clear-all snapshot, so undo puts it back
    NotCleared = 1 << 2,  // outside the clear-all range
    Picked = 1 << 3,      // filled by the fixture pickers; typing there would break their bookkeeping
    ModeHidden = 1 << 4,  // out of sight while the module's panel is in the mode that does not use it
};
constexpr ColumnUse operator|(ColumnUse a, ColumnUse b) {
    return static_cast<ColumnUse>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

struct ColumnSpec {
    int id;               // the column's enum value, which is its index in the sheet
    const char *heading;  // UTF-8, exactly as the sheet shows it
    int width;            // twips
    Shade shade;          // background of the data rows
    bool hidden;          // the column's hidden flag
    ColumnUse use = Input;
    // The tool dialog (by form name) that a double-click on a data cell opens to fill it.
    const char *cellTool = nullptr;
    // A hint over the sheet while its current cell stands in this column (UTF-8).
    const char *hint = nullptr;
    // Coded items chosen from a list inside the cell ("#0;雨水斗立管|#1;悬吊管"), UTF-8.
    const char *choices = nullptr;
};

// On a sheet of pipe rows, where each row's start and end node stand.
inline constexpr int kStartNodeCol = 1;
inline constexpr int kEndNodeCol = 2;

// A sheet of a module: its number, its columns in order, the width of a column that the
// table does not size, and its data rows as set up.
struct SheetSpec {
    int index = -1;
    std::span<const ColumnSpec> columns;
    int defaultWidth = 990;
    int dataRows = 150;
    // Each row a pipe segment from its start node to its end node (the columns above).
    bool pipeRows = true;
};

// True when every row sits at the index its id names: the static_assert beside each
// table, so the enum and the table cannot drift apart.
template <std::size_t N>
constexpr bool inColumnOrder(const ColumnSpec (&table)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].id != static_cast<int>(i)) return false;
    return true;
}

// A cell of a column edited by an in-place check box, as a run reads it: true for the
// box's mark, false for an empty cell (or blanks alone), none for any other text, which
// the run names. Blanks around the mark aside, as a typed or pasted mark may carry them.
std::optional<bool> checkMarkCell(QStringView text, QStringView mark);

// The row of column `col`; nullptr outside the table.
const ColumnSpec *columnSpec(std::span<const ColumnSpec> table, int col);

// The columns with every flag of `use`, in column order.
std::vector<int> columnsWith(std::span<const ColumnSpec> table, ColumnUse use);

// The calculation's columns, in column order.
inline std::vector<int> computedColumns(std::span<const ColumnSpec> table) { return columnsWith(table, Computed); }
// The columns the clear-all snapshot keeps.
inline std::vector<int> undoColumns(std::span<const ColumnSpec> table) { return columnsWith(table, Undo); }

// The clear-all range: from the first to the last data column not marked NotCleared.
struct ColumnRange {
    int first = 1;
    int last = 0;
    friend constexpr bool operator==(ColumnRange, ColumnRange) = default;
};
ColumnRange clearRange(std::span<const ColumnSpec> table);

}  // namespace quorvel
