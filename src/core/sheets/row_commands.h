#pragma once

// What the row commands and the cell-leaving rule do to a sheet's rows: node numbers
// filled down, rows shown, a row appended, inserted or deleted with the row numbers
// renewed, and the end node of a row carried into the next row's start node.

#include "core/sheets/number_input.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// Column 0 of every row from `first` to the last row gets its row number.
void renumberRows(CalcSheet &sheet, int first);

// The two answers as the input rule reads them: 0, a negative count and an empty answer as
// the commands take them; a text that holds no number, or a count of less than one row
// ("1e-300" would hide every row), is named and changes nothing.
inline constexpr InputSpec kFillRowCount{"要自动填充的行数", anyNumber(1e9, 1)};
inline constexpr InputSpec kShownRowCount{"表格要显示的行数", anyNumber(1e9, 1)};

// The answer n of "节点自动填充": rows 1..m get start node r and end node r + 1, where
// m is n - 1 rounded half to even plus 1 (so 2.5 fills three rows). An answer of at
// least the number of data rows fills every data row; n <= 0 fills nothing.
void fillNodeNumbers(CalcSheet &sheet, double n);

// The answer n of "表格设置": with m = |n|, rows from round(m + 1) on are hidden and rows
// 1..round(m) shown; an answer beyond the data rows shows all of them. 0 changes nothing.
void showRows(CalcSheet &sheet, double n);

// A blank row after the last one, numbered, with the colours of the row above it in
// columns 3 and beyond.
void appendSheetRow(CalcSheet &sheet);
// Appends rows as appendSheetRow does until `row` is a data row, as far as a sheet may
// grow (kMaxDataRows): what a paste needs below the last row.
void growSheetTo(CalcSheet &sheet, int row);
// A blank row at `row` (later rows move down), the numbers renewed from there, colours
// of columns 3 and beyond from the last row. Returns the row that should be current:
// the one that was at `row` before.
int insertSheetRow(CalcSheet &sheet, int row);
// Removes `row` and renews the numbers from there. A sheet with a single data row keeps
// it: returns false and only renews the numbers.
bool deleteSheetRow(CalcSheet &sheet, int row);

}  // namespace quorvel
