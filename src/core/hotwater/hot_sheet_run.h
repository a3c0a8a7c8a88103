#pragma once

// What the two hot-water sheets do alike: the row pass and the heat-loss passes after it,
// and for a sized pipe the size and velocity, then the Hazen-Williams losses, and the
// messages that name a row.

#include "core/hotwater/heat_loss.h"
#include "core/hotwater/hot_sheet_columns.h"
#include "core/sheets/row_runner.h"

#include <functional>

namespace quorvel {

class CalcSheet;

// Runs a hot-water sheet: its computed columns emptied, `row` down the segments to the
// first row without an end node, then the heat-loss passes; the messages of both.
CalcMessages runHotSheet(CalcSheet &sheet, const HotSheetColumns &cols, const HeatLossParams &heat,
                         SupplyPipeMaterial material, const std::function<RowResult(int row)> &row);

// A result that no number can hold, named by its row and its column's heading.
CalcMessage hotNotFinite(const HotSheetColumns &cols, int row, int col);

// With the computed columns emptied before the pass, a failing row has nothing left to
// empty: what it wrote before the failure stays, whatever its column.
int nothingToEmpty(const HotSheetColumns &cols);

// The unit loss that both sheets carry on with: the Hazen-Williams loss (kPa/m) cut to
// the first six characters of its plain text (.599901268829539 -> .59990).
double hotUnitLoss(int hazenWilliamsC, double lossBore, double q);

// The size label and the velocity from the flow q that chose the size.
void writeHotPipeSize(CalcSheet &sheet, int row, const HotSheetColumns &cols, const HotPipeSize &size, double q);

// The unit loss, the segment loss for the typed length and the running loss down the rows
// (row 1 takes its own segment loss); a failure when a loss is beyond any number.
RowResult writeHotPipeLosses(CalcSheet &sheet, int row, const HotSheetColumns &cols, double unitLoss);

}  // namespace quorvel
