// The manual storm-sewer pass on sheet 8: diameters and slopes are the user's; the pass
// checks them and fills the rest of each row. A row whose pipe is not given is named
// with the run's inputs. After "计算" the pipes that do not carry their flow, and those
// whose crown stands above the ground, are named.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_pass.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/result_cell.h"

namespace quorvel {

namespace {

// The manual pass goes down to the first end node that reads no number: node numbers
// are names, and the pass ends at the first that is none of the line's.
bool inManualPass(const CalcSheet &sheet, int row) { return sheet.number(row, StormCol::End) != 0; }

// A pipe the user gave that does not carry the row's flow, or whose crown stands above
// the ground at its lower end, is named.
void noteFailingPipe(StormPass &pass, int r) {
    using Col = StormCol;
    const auto capacity = pass.value(r, Col::Capacity);
    const auto flow = pass.value(r, Col::Flow);
    if (capacity && flow && *capacity < *flow) pass.note(StormMessage::CapacityBelowFlow, r);
    if (const auto cover = pass.value(r, Col::Cover); cover && *cover < 0) pass.note(StormMessage::CoverBelowZero, r);
}

}  // namespace

RunResult runManualStorm(const StormParams &params, CalcSheet &sheet, StormStart start) {
    using Col = StormCol;
    const auto row = [&params](StormPass &pass, int r) {
        const StormPassInputs &in = pass.inputs();
        CalcSheet &s = pass.sheet();
        pass.cumulativeArea(r);
        // The default coefficient goes in as the box shows it, and follows the box at every
        // run; a coefficient the user typed stays.
        pass.fillDefaultRunoff(r, params.runoff);
        if (r == 1) {
            if (in.intensities) writeResult(s, r, Col::Concentration, in.t1, kUnrounded, NumberForm::Plain);
            pass.intensity(r, in.t1, in.a);
        } else {
            pass.concentrationTime(r, in.reduction);
            pass.intensity(r, pass.value(r, Col::Concentration), in.a);
        }
        pass.designFlow(r);
        pass.velocity(r, in.roughness);
        pass.capacityAndFall(r);
        pass.pipeTime(r);
        pass.invertsAndCover(r);
        noteFailingPipe(pass, r);
    };
    return runStormPass(sheet, kManualStormColumns, {inManualPass, StormMessage::BelowManualPass, false}, params, row,
                        start);
}

}  // namespace quorvel
