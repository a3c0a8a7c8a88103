// The automatic storm-sewer design on sheet 9: the first slope is the panel's, every
// later one follows the ground within the limits that the pipe above, the flow and the
// pipe laid set, steepened where the pipe does not carry the flow on it. Of the ladder
// diameters, no more than two sizes below the pipe above, that carry the flow so, the one
// whose lower invert lies highest is laid (storm_design_rules.h, pipe_candidates.h), so
// that the line below starts as shallow as it can; every pipe runs full between
// GB 50014's least velocity and its material's greatest. Every pipe keeps the minimum
// cover at both ends: where the ground falls faster than the steepest slope allowed, the
// pipe leaves its upper manhole lower. A segment without a catchment area of its own
// carries what comes from upstream.

#include "core/outdoor/pipe_material_table.h"
#include "core/outdoor/storm_design_rules.h"
#include "core/outdoor/storm_hydraulics.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_pass.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"

#include <cmath>

namespace quorvel {

namespace {

using Col = StormCol;

// What the design of a row knows; none when it cannot be designed.
std::optional<StormSegment> segmentOf(StormPass &pass, int r, float roughness, double maxVelocity) {
    const auto flow = pass.value(r, Col::Flow);
    if (!flow) return std::nullopt;
    StormSegment seg;
    seg.flow = *flow;
    seg.roughness = roughness;
    seg.maxVelocity = maxVelocity;
    seg.length = pass.value(r, Col::Length).value_or(0);
    seg.groundBelow = pass.value(r, Col::Ground).value_or(0);
    if (pass.manholeOf(r, seg.manhole))
        seg.minCover = minimumCover(pass.inputs().cover);
    else if (r > 1)
        // No level of the pipe above: the candidates compare by where they leave it and
        // by their falls alone.
        seg.manhole.above = StormUpperManhole::PipeAbove{0, pass.value(r - 1, Col::Diameter).value_or(0)};
    if (r == 1) {
        seg.firstSlope = static_cast<float>(pass.inputs().firstSlope);
        return seg;
    }
    const auto diameterAbove = pass.value(r - 1, Col::Diameter);
    if (!diameterAbove) return std::nullopt;
    seg.diameterAbove = *diameterAbove;
    // The ground column holds each segment's downstream ground: positive where the ground falls.
    seg.groundSlope = roundHalfEven((pass.value(r - 1, Col::Ground).value_or(0) - seg.groundBelow) / seg.length, 4);
    if (!std::isfinite(seg.groundSlope)) {
        pass.fail(StormMessage::OutOfRange, r);
        return std::nullopt;
    }
    return seg;
}

void designRow(StormPass &pass, int r, float roughness, double maxVelocity) {
    const std::optional<StormSegment> seg = segmentOf(pass, r, roughness, maxVelocity);
    if (!seg) return;
    const std::optional<StormPipe> pipe = designStormPipe(*seg);
    if (!pipe) {
        pass.fail(StormMessage::DiameterNoCapacity, r);
        return;
    }
    writeResult(pass.sheet(), r, Col::Diameter, static_cast<double>(pipe->diameterMm), kUnrounded, NumberForm::Plain);
    pass.write(r, Col::Slope, static_cast<double>(pipe->slope), 4);
}

// The largest pipe stands in for one that the ladder does not have; where it does not
// carry the flow either, the row keeps its figures, which show by how much, and is named.
void nameFlowBeyondPipe(StormPass &pass, int r) {
    const auto d = pass.value(r, Col::Diameter);
    const auto capacity = pass.value(r, Col::Capacity);
    const auto flow = pass.value(r, Col::Flow);
    if (d == kStormFallbackDiameter && capacity && flow && *capacity < *flow)
        pass.note(StormMessage::FlowBeyondPipe, r);
}

// A row is a segment while it holds a length or a catchment area: one without an area of
// its own carries the flow from upstream, and one that holds either but no number there
// is named with the pass's inputs.
bool inAutomaticPass(const CalcSheet &sheet, int row) {
    return !sheet.isBlank(row, Col::Length) || !sheet.isBlank(row, Col::Area);
}

}  // namespace

RunResult runAutomaticStorm(const StormParams &params, CalcSheet &sheet) {
    const double maxVelocity = stormMaxVelocity(params.material);
    const auto row = [&](StormPass &pass, int r) {
        const StormPassInputs &in = pass.inputs();
        // Held in single precision for the whole pass, as the design always held them.
        const auto a = static_cast<float>(in.a);
        const auto m = static_cast<float>(in.reduction);
        const auto t1 = static_cast<float>(in.t1);
        const auto roughness = static_cast<float>(in.roughness);
        CalcSheet &s = pass.sheet();
        pass.cumulativeArea(r);
        // The default follows the panel at every run; a coefficient the user typed stays.
        pass.fillDefaultRunoff(r, zf(static_cast<float>(in.runoff)));
        if (r == 1)
            writeResult(s, r, Col::Concentration, t1, kUnrounded);
        else
            pass.concentrationTime(r, m);
        pass.intensity(r, pass.value(r, Col::Concentration), a);
        pass.designFlow(r);
        designRow(pass, r, roughness, maxVelocity);
        pass.velocity(r, roughness);
        pass.capacityAndFall(r);
        nameFlowBeyondPipe(pass, r);
        pass.pipeTime(r);
        pass.invertsAndCover(r, minimumCover(in.cover));
    };
    return runStormPass(sheet, kAutomaticStormColumns, {inAutomaticPass, StormMessage::BelowAutomaticPass, true},
                        params, row);
}

}  // namespace quorvel
