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

// What a hot-water row sizes its pipe with: the panel's material and heat-loss boxes (as
// they stand and as read), the material's Hazen-Williams C, and the message for a flow
// beyond the ladder.
struct HotPipeInputs {
    SupplyPipeMaterial material;
    int c;
    const HeatLossParams &heat;
    HeatLossValues heatValues;
    const MessageSpec &beyondLadder;
};

// The inputs of a sheet; `dwellings`: the probability method's range message. The
// heat-loss mode's panel boxes are read into the run's `check` (checkHeatLossBoxes).
HotPipeInputs hotPipeInputs(InputCheck &check, const QString &material, const HeatLossParams &heat,
                            const HotSheetColumns &cols, bool dwellings);

// A row's inputs through the input rule (cols.inputs): units, households where the sheet
// has them, the length and, in the heat-loss mode, the row's typed coefficient and ambient
// temperature. What cannot be taken goes into `check`.
SupplyRowInputs readHotRow(InputCheck &check, const CalcSheet &sheet, int row, const HotSheetColumns &cols,
                           const HotPipeInputs &in);
// Before anything is computed, after the panel (hotPipeInputs): every row the run takes
// (readHotRow), into the run's `check`; the rows' values as read, by row number.
SupplyRows checkHotInputs(InputCheck &check, const CalcSheet &sheet, const HotSheetColumns &cols,
                          const HotPipeInputs &in);

// Runs a hot-water sheet: the box of the inputs `check` could not take first; a panel
// box among them computes nothing (the computed columns emptied); otherwise its computed
// columns emptied, `row` down the segments (a row without an end node skipped, a block of
// rows that is not one path named and not computed, the pass ending at a row whose input
// was named), then the heat-loss passes with the rows as read (`rows`); the messages of all.
// In the heat-loss mode a refused input anywhere, or a row pass that ends at a row,
// computes nothing: every computed column is left empty.
CalcMessages runHotSheet(CalcSheet &sheet, const HotSheetColumns &cols, const HotPipeInputs &in,
                         const InputCheck &check, const SupplyRows &rows, const std::function<RowResult(int row)> &row);

// A result that no number can hold, named by its row and its column's heading.
CalcMessage hotNotFinite(const HotSheetColumns &cols, int row, int col);

// With the computed columns emptied before the pass, a failing row has nothing left to
// empty: what it wrote before the failure stays, whatever its column.
int nothingToEmpty(const HotSheetColumns &cols);

// The rest of a row whose flow cell is written: the temperature defaults, the size that
// the flow cell as written chooses and its velocity, the insulated circumference and (in
// the heat-loss mode) surface, then the unit loss from `lossFlow`, the segment loss for
// the row's length (its cell as read) and the running loss down the rows (row 1 takes
// its own segment loss). The unit loss is the Hazen-Williams loss (kPa/m) cut to the first six
// characters of its plain text (.599901268829539 -> .59990). A failure when no size
// carries the flow, or a value is beyond any number.
RowResult sizeHotRow(CalcSheet &sheet, int row, const HotSheetColumns &cols, const HotPipeInputs &in, double lossFlow,
                     double length);

}  // namespace quorvel
