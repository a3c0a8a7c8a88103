#pragma once

// What the two hot-water sheets do alike: the row pass and the heat-loss passes after it,
// the rest of a row once its design flow is written (the size, the heat-loss steps of
// the row and the losses), and the messages that name a row.

#include "core/hotwater/heat_loss.h"
#include "core/hotwater/hot_sheet_columns.h"
#include "core/sheets/row_runner.h"

#include <functional>

namespace quorvel {

class CalcSheet;

// What a hot-water row sizes its pipe with: the panel's material and heat-loss boxes, the
// material's Hazen-Williams C, and the message for a flow beyond the ladder.
struct HotPipeInputs {
    SupplyPipeMaterial material;
    int c;
    const HeatLossParams &heat;
    const MessageSpec &beyondLadder;
};

// The inputs of a sheet; `dwellings`: the probability method's range message.
HotPipeInputs hotPipeInputs(const QString &material, const HeatLossParams &heat, bool dwellings);

// Runs a hot-water sheet: its computed columns emptied, `row` down the segments (a row
// without an end node skipped, a block of rows that is not one path named and not
// computed), then the heat-loss passes; the messages of both.
CalcMessages runHotSheet(CalcSheet &sheet, const HotSheetColumns &cols, const HotPipeInputs &in,
                         const std::function<RowResult(int row)> &row);

// A result that no number can hold, named by its row and its column's heading.
CalcMessage hotNotFinite(const HotSheetColumns &cols, int row, int col);

// With the computed columns emptied before the pass, a failing row has nothing left to
// empty: what it wrote before the failure stays, whatever its column.
int nothingToEmpty(const HotSheetColumns &cols);

// The rest of a row whose flow cell is written: the temperature defaults, the size that
// the flow cell as written chooses and its velocity, the insulated circumference and (in
// the heat-loss mode) surface, then the unit loss from `lossFlow`, the segment loss for
// the typed length and the running loss down the rows (row 1 takes its own segment
// loss). The unit loss is the Hazen-Williams loss (kPa/m) cut to the first six
// characters of its plain text (.599901268829539 -> .59990). A failure when no size
// carries the flow, or a value is beyond any number.
RowResult sizeHotRow(CalcSheet &sheet, int row, const HotSheetColumns &cols, const HotPipeInputs &in, double lossFlow);

}  // namespace quorvel
