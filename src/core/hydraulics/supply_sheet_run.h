#pragma once

// What the two water-supply sheets write alike for a sized pipe.

#include "core/hydraulics/supply_pipe.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The message for a flow beyond the pipe ladder: plastic pipe warns, the DN materials
// only remind; the dwellings' method names its range.
const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings);

// Writes `value` into a computed cell (see writeResult), or, for a value beyond every
// double (an infinite or no number), empties the cell and returns the failure that
// names the column by `name`.
RowResult writeFinite(CalcSheet &sheet, int row, int col, double value, const char *name, int decimals,
                      NumberForm form = NumberForm::LeadingZero);

// The velocity and unit-loss cells of a sized segment, as every water-supply sheet
// writes them: the velocity (m/s) cut to five characters and to 2 decimals ("1.05"),
// the unit loss (kPa/m) to 3 decimals ("0.083").
void writeSupplyVelocity(CalcSheet &sheet, int row, int col, double velocity);
void writeSupplyUnitLoss(CalcSheet &sheet, int row, int col, float loss);

// Where a water sheet keeps its sized pipe.
struct SupplyPipeColumns {
    int size;
    int velocity;
    int unitLoss;
    int length;  // typed
    int segmentLoss;
    int totalLoss;
};

// The sized pipe of a row, as both water sheets write it: size, velocity (from the flow
// q that chose the size), unit loss (from `lossFlow`), then, for the typed length, the
// segment loss and the running loss. A loss too large for a double stops the row with
// its message.
RowResult writeSupplyPipe(CalcSheet &sheet, int row, const SupplyPipeColumns &cols, const SupplyPipeSize &size,
                          double q, double lossFlow, int hazenWilliamsC);

}  // namespace quorvel
