/*
 * Carries out the row commands on a CalcSheet. Counts arrive as doubles from the input rule and
 * are rounded half-even and clamped into the sheet's data rows before any int conversion. Commands
 * that write several cells do so inside a CalcSheet::Batch. Structural changes (append, insert,
 * remove) come first, and renumbering of column 0 follows every insert and delete.
 */
#include "core/sheets/row_commands.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_columns.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

constexpr int kFirstColouredCol = 3;  // columns 0 to 2 keep the default background

// A whole number of rows from a rounded value, kept within 0..limit (huge answers must
// not overflow the conversion).
int rowsFrom(double value, int limit) {
    // Example: 2.5 rounds to 2, and -0.4 gives 0. NaN fails the r > 0 test and also gives 0.
    // Anything at or above limit returns limit.
    const double r = roundHalfEven(value, 0);
    if (!(r > 0)) return 0;
    return r >= limit ? limit : static_cast<int>(r);
}

}  // namespace

void renumberRows(CalcSheet &sheet, int first) {
    CalcSheet::Batch batch(sheet);
    for (int r = std::max(first, 1); r <= sheet.lastRow(); ++r) sheet.setText(r, 0, QString::number(r));
}

void fillNodeNumbers(CalcSheet &sheet, double n) {
    const int dataRows = sheet.lastRow();
    if (!(n > 0) || dataRows < 1) return;
    // Below the data rows n - 1 fits an int; a small n may round to no row at all.
    const int m = n >= dataRows ? dataRows : static_cast<int>(roundHalfEven(n - 1, 0)) + 1;
    CalcSheet::Batch batch(sheet);
    for (int r = 1; r <= m; ++r) {
        sheet.setText(r, kStartNodeCol, QString::number(r));
        sheet.setText(r, kEndNodeCol, QString::number(r + 1));
    }
}

void showRows(CalcSheet &sheet, double n) {
    if (n == 0) return;
    const double m = std::fabs(n);
    const int last = sheet.lastRow();
    // With 20 data rows and n = -4.2: m = 4.2, rows from round(5.2) = 5 on are hidden and rows 1
    // to 4 are shown. With m of 20 or more, hideFrom is 21, which hides nothing.
    const int hideFrom = m >= last ? last + 1 : rowsFrom(m + 1, last + 1);
    const int showTo = rowsFrom(m, last);
    for (int r = std::max(hideFrom, 1); r <= last; ++r) sheet.setRowHidden(r, true);
    for (int r = 1; r <= showTo; ++r) sheet.setRowHidden(r, false);
}

void appendSheetRow(CalcSheet &sheet) {
    const int above = sheet.lastRow();
    sheet.appendRow();
    const int r = sheet.lastRow();
    CalcSheet::Batch batch(sheet);
    sheet.setText(r, 0, QString::number(r));
    // Colours come cell by cell from the row that was last before the append. Columns 0 to 2 keep
    // whatever the new row got.
    for (int c = kFirstColouredCol; c < sheet.cols(); ++c) sheet.setBackground(r, c, r, c, sheet.background(above, c));
}

void growSheetTo(CalcSheet &sheet, int row) {
    // Capped at kMaxDataRows, so a paste far below the sheet stops growing it there. Each
    // appendSheetRow adds one row.
    const int last = std::min(row, kMaxDataRows);
    while (sheet.lastRow() < last) appendSheetRow(sheet);
}

int insertSheetRow(CalcSheet &sheet, int row) {
    // An out-of-range row inserts at row 1 or before the last row. The inner max keeps the upper
    // bound at 1 on a sheet without data rows.
    row = std::clamp(row, 1, std::max(sheet.lastRow(), 1));
    sheet.insertRow(row);
    CalcSheet::Batch batch(sheet);
    renumberRows(sheet, row);
    const int last = sheet.lastRow();
    // After insertRow the last row is an existing row, and the new row takes its colours.
    for (int c = kFirstColouredCol; c < sheet.cols(); ++c)
        sheet.setBackground(row, c, row, c, sheet.background(last, c));
    // The row that was at `row` now sits one lower.
    return row + 1;
}

bool deleteSheetRow(CalcSheet &sheet, int row) {
    const bool removable = sheet.rows() >= 3 && row >= 1 && row <= sheet.lastRow();
    if (removable) sheet.removeRow(row);
    // Renumbering runs whether or not a row was removed. renumberRows starts no lower than row 1.
    renumberRows(sheet, row);
    return removable;
}

}  // namespace quorvel
