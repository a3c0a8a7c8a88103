#pragma once

// What the two water-supply sheets write alike for a sized pipe.

#include "core/hydraulics/supply_pipe.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_runner.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The message for a flow beyond the pipe ladder: plastic pipe warns, the DN materials
// only remind; the dwellings' method names its range.
const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings);

// Writes `value` into a computed cell through `text`, or, for a value beyond every
// double (an infinite or no number), writes nothing and returns the failure that names
// the column by `name`.
RowResult writeFinite(CalcSheet &sheet, int row, int col, double value, const char *name, CellNumber (*text)(double));

// The sized pipe of a row, as both water sheets write it from their size column on:
// size, velocity (from the flow q that chose the size), unit loss (from `lossFlow`),
// then, after the typed length, the segment loss and the running loss. A loss too large
// for a double stops the row with its message.
RowResult writeSupplyPipe(CalcSheet &sheet, int row, int sizeCol, const SupplyPipeSize &size, double q, double lossFlow,
                          int hazenWilliamsC);

}  // namespace quorvel
