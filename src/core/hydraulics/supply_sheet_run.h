#pragma once

// What the two water-supply sheets do alike: the row pass, and what they write for a
// sized pipe.

#include "core/hydraulics/supply_pipe.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"

#include <QString>
#include <functional>
#include <span>

namespace quorvel {

class CalcSheet;

// The row pass of a water sheet: a row without an end node, or an empty row, is skipped,
// its computed columns emptied first; a block of rows that is not one path is named and
// not computed; the first row of a path without fixture units is named
// (SheetMessage::UnitsMissing) and ends the run; after the pass the rows from 2 on without
// an end node or fixture units lose their chained start node and their results. The
// messages go after those in `messages`.
void runSupplyRows(CalcSheet &sheet, std::span<const int> computed, const PathColumns &path,
                   const std::function<RowResult(int row)> &row, CalcMessages &messages);

// The message for a flow beyond the pipe ladder: plastic pipe warns, the DN materials
// only remind; the dwellings' method names its range.
const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings);

// Raises the design flow written in `flowCol` of a row that continues the row above to
// that row's flow. A row continues the row above where its running sum of fixture units
// in `ngCol` took in the row above's, whatever its node numbers: the flow follows the
// same rule as Ng, so a row that counts more fixtures never sizes a smaller pipe
// (GB 50015-2003 3.6.5, note 1). A row above without a sum (one the pass skipped)
// restarts both. The raised cell is a copy of the row above's.
void keepContinuedFlow(CalcSheet &sheet, int row, int ngCol, int flowCol);

// A value beyond every double in a computed cell (an infinite or no number), named by
// `name`; the row is emptied from its column on.
RowFailure notComputable(int row, int col, const char *name);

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

// The columns of a sheet whose column enum names them so (Col::Size, ...).
template <typename Col>
constexpr SupplyPipeColumns supplyPipeColumns() {
    return {Col::Size, Col::Velocity, Col::UnitLoss, Col::Length, Col::SegmentLoss, Col::TotalLoss};
}

// The sized pipe of a row, as both water sheets write it: size, velocity (from the flow
// q that chose the size), unit loss (from `lossFlow`), then, for the row's length (its
// typed cell as read), the segment loss and the running loss. A loss too large for a
// double stops the row with its message.
RowResult writeSupplyPipe(CalcSheet &sheet, int row, const SupplyPipeColumns &cols, const SupplyPipeSize &size,
                          double q, double lossFlow, int hazenWilliamsC, double length);

}  // namespace quorvel
