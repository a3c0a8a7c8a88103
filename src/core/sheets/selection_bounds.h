#pragma once

// The corners of the last mouse selection in the main window's sheets, and the cells
// that cut and Delete empty from them.

#include <cstdint>
#include <optional>

namespace quorvel {

// Start: the current cell when a mouse button went down; end: the cell under the pointer
// when it came up (-1 where it was over no row or column). Shared by all sheets.
struct SelectionBounds {
    std::int16_t startRow = 0;
    std::int16_t startCol = 0;
    std::int16_t endRow = 0;
    std::int16_t endCol = 0;
    friend bool operator==(const SelectionBounds &, const SelectionBounds &) = default;
};

// An inclusive rectangle of cells, top <= bottom and left <= right.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    friend bool operator==(const CellRange &, const CellRange &) = default;
};

// The rectangle between the corners with bounds of 0 moved to 1, so headings and row
// numbers are never emptied; none when a corner lies outside a sheet of rows x cols.
std::optional<CellRange> clearedRange(const SelectionBounds &bounds, int rows, int cols);

}  // namespace quorvel
