#pragma once

// What the two water-supply sheets do alike when a run stops at a row or ends.

#include "core/sheets/calc_message.h"
#include "core/water/supply_pipe.h"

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

// The sized pipe of a row, as both water sheets write it from their size column on:
// size, velocity (from the flow q that chose the size), unit loss (from `lossFlow`),
// then, after the typed length, the segment loss and the running loss.
void writeSupplyPipe(CalcSheet &sheet, int row, int sizeCol, const SupplyPipeSize &size, double q, double lossFlow,
                     int hazenWilliamsC);

}  // namespace quorvel
