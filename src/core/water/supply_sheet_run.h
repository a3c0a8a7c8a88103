#pragma once

// What the two water-supply sheets write alike for a sized pipe.

#include "core/sheets/calc_message.h"
#include "core/water/supply_pipe.h"

namespace quorvel {

class CalcSheet;

// The message for a flow beyond the pipe ladder: plastic pipe warns, the DN materials
// only remind; the dwellings' method names its range.
const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings);

// The sized pipe of a row, as both water sheets write it from their size column on:
// size, velocity (from the flow q that chose the size), unit loss (from `lossFlow`),
// then, after the typed length, the segment loss and the running loss.
void writeSupplyPipe(CalcSheet &sheet, int row, int sizeCol, const SupplyPipeSize &size, double q, double lossFlow,
                     int hazenWilliamsC);

}  // namespace quorvel
