#pragma once

// The one way a calculation writes a number into a cell: rounded half-even to the
// column's decimals where it has any, as zf writes it ("0.5") or as its plain text
// (".5"), and kept beside its text, so that a later step reads the cell without parsing
// it. A value beyond what a double holds has no text: the cell is emptied instead.

#include "core/sheets/calc_sheet.h"

namespace quorvel {

enum class NumberForm {
    LeadingZero,  // zf: "0.5", "-0.25"
    Plain,        // the number's own text: ".5", "-.25"
};

// Decimals of a value written as it stands, unrounded.
inline constexpr int kUnrounded = -1;

// Writes `value` into the cell; false, with the cell emptied, for a value that is not
// finite. A single-precision value is written with its own seven digits.
bool writeResult(CalcSheet &sheet, int row, int col, double value, int decimals,
                 NumberForm form = NumberForm::LeadingZero);
bool writeResult(CalcSheet &sheet, int row, int col, float value, int decimals,
                 NumberForm form = NumberForm::LeadingZero);

// Copies a cell's text into a computed cell with the number it reads as, so the copy too
// is read without parsing it.
void copyResult(CalcSheet &sheet, int row, int col, int fromRow, int fromCol);

// A running sum down the rows of a value read from `addendCol` (an input read through
// the input rule): row 1 writes `addend`, the number its input cell was read as
// ("５．５" and "5.50" are 5.5, "3m" is 3); a later row writes the row above's sum,
// whatever that cell holds, plus `addend` (see writeResult).
bool writeRunningSumOf(CalcSheet &sheet, int row, int col, double addend, int decimals,
                       NumberForm form = NumberForm::LeadingZero);
// The same with the number `addendCol` holds.
bool writeRunningSum(CalcSheet &sheet, int row, int col, int addendCol, int decimals,
                     NumberForm form = NumberForm::LeadingZero);

}  // namespace quorvel
