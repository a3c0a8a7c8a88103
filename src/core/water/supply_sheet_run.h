#pragma once

// What the two water-supply sheets do alike when a run stops at a row or ends.

#include "core/sheets/calc_message.h"

#include <span>

namespace quorvel {

class CalcSheet;

// A row that stopped the run: the message to show, and the first computed column that
// the run had not yet written into that row.
struct SupplyRowStop {
    CalcMessage message;
    int firstUnwritten;
};

// After a stop at `row`, no result of an earlier run may stand beside the new inputs:
// the row keeps what this run wrote before the failing step, its later computed columns
// and every computed column of the rows below are emptied.
void emptyAfterStop(CalcSheet &sheet, std::span<const int> computed, int row, int firstUnwritten);

// End of every run: rows 2 on whose end node and fixture units are both empty lose the
// start node that the sheet's chaining wrote and their computed columns; what the user
// typed into the other columns stays.
void clearUnusedRows(CalcSheet &sheet, std::span<const int> computed, int endNodeCol, int unitsCol);

// The range message's title: plastic pipe warns, the DN materials only remind.
QString supplyRangeTitle(bool plastic);

}  // namespace quorvel
