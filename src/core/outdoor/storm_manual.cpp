// The manual storm-sewer pass on sheet 8: diameters and slopes are the user's; the pass
// checks them and fills the rest of each row. A row whose pipe is not given yet has no
// pipe time; it is named once a row below needs that time.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_pass.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/result_cell.h"

namespace quorvel {

namespace {

// The manual pass goes down to the first end node that reads no number.
bool inManualPass(const CalcSheet &sheet, int row) { return sheet.number(row, StormCol::End) != 0; }

}  // namespace

RunResult runManualStorm(const StormParams &params, CalcSheet &sheet, StormStart start) {
    using Col = StormCol;
    const auto row = [&params](StormPass &pass, int r) {
        const StormPassInputs &in = pass.inputs();
        CalcSheet &s = pass.sheet();
        pass.cumulativeArea(r);
        // The default coefficient goes in as the box shows it, and follows the box at every
        // run; a coefficient the user typed stays.
        s.fillRunDefault(r, Col::Runoff, params.runoff);
        if (r == 1) {
            writeResult(s, r, Col::Concentration, in.t1, kUnrounded, NumberForm::Plain);
            pass.intensity(r, in.t1, in.a);
        } else {
            // A pipe the user has not given yet carries no water: the rows below have no
            // time of concentration, and that pipe's row is named.
            if (pass.value(r - 1, Col::Velocity) == 0.0) pass.fail(StormMessage::ZeroVelocity, r - 1);
            pass.concentrationTime(r, in.reduction);
            pass.intensity(r, pass.value(r, Col::Concentration), in.a);
        }
        pass.designFlow(r);
        pass.velocity(r, in.roughness);
        pass.capacityAndFall(r);
        pass.pipeTime(r, false);
        pass.invertsAndCover(r);
    };
    return runStormPass(sheet, kManualStormColumns, {inManualPass, StormMessage::BelowManualPass}, params, row, start);
}

}  // namespace quorvel
