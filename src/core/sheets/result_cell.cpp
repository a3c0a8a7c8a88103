/*
 * Writes computed numbers into sheet cells through one template shared by the double and float
 * overloads. A non-finite value empties the cell and returns false, kUnrounded writes the value as
 * it stands, and any other decimals count rounds it half-even first. The running-sum helpers build
 * on writeResult and read the number the row above holds, so a pass must write rows from the top
 * down.
 */
#include "core/sheets/result_cell.h"

#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

namespace {

template <typename Value>
bool write(CalcSheet &sheet, int row, int col, Value value, int decimals, NumberForm form) {
    if (!std::isfinite(value)) {
        sheet.setText(row, col, QString());
        return false;
    }
    if (decimals == kUnrounded) {
        sheet.setNumber(row, col, form == NumberForm::LeadingZero ? zfCell(value) : numberCell(value));
        return true;
    }
    // A rounded value is written with every digit of its double.
    const double rounded = roundHalfEven(value, decimals);
    // The rounded result is checked again rather than assumed finite; a non-finite one empties the
    // cell just as a non-finite input does.
    if (!std::isfinite(rounded)) {
        sheet.setText(row, col, QString());
        return false;
    }
    sheet.setNumber(row, col, form == NumberForm::LeadingZero ? zfCell(rounded) : numberCell(rounded));
    return true;
}

}  // namespace

bool writeResult(CalcSheet &sheet, int row, int col, double value, int decimals, NumberForm form) {
    return write(sheet, row, col, value, decimals, form);
}

bool writeResult(CalcSheet &sheet, int row, int col, float value, int decimals, NumberForm form) {
    return write(sheet, row, col, value, decimals, form);
}

void copyResult(CalcSheet &sheet, int row, int col, int fromRow, int fromCol) {
    // Keeps the source text verbatim together with the number that cell reads as, so a later step
    // reading the copy gets the same number without parsing.
    sheet.setNumber(row, col, CellNumber{sheet.text(fromRow, fromCol), sheet.number(fromRow, fromCol)});
}

bool writeRunningSumOf(CalcSheet &sheet, int row, int col, double addend, int decimals, NumberForm form) {
    // Row 1 starts the sum with the number its cell was read as ("５．５" is 5.5), written as
    // every sum below it is.
    const double sum = row == 1 ? addend : sheet.number(row - 1, col) + addend;
    return writeResult(sheet, row, col, sum, decimals, form);
}

bool writeRunningSum(CalcSheet &sheet, int row, int col, int addendCol, int decimals, NumberForm form) {
    return writeRunningSumOf(sheet, row, col, sheet.number(row, addendCol), decimals, form);
}

}  // namespace quorvel
