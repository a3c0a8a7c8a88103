// The automatic storm-sewer design on sheet 9: the first slope is the panel's, every
// later one follows the ground within the limits that the pipe above and the segment's
// flow set, and each diameter is the smallest of the ladder that carries the flow. Every
// pipe keeps the minimum cover at both ends: where the ground falls faster than the
// steepest slope allowed, the pipe leaves its upper manhole lower. A segment without a
// catchment area of its own carries what comes from upstream.

#include "core/outdoor/storm_design_rules.h"
#include "core/outdoor/storm_hydraulics.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_pass.h"
#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"

#include <cmath>

namespace quorvel {

namespace {

using Col = StormCol;

// The slope of a row; none when it cannot be chosen.
std::optional<float> chooseSlope(StormPass &pass, int r, const StormParams &params) {
    if (r == 1) return static_cast<float>(leadingNumber(params.firstSlope));
    const CalcSheet &s = pass.sheet();
    const auto diameterAbove = pass.value(r - 1, Col::Diameter);
    const auto flow = pass.value(r, Col::Flow);
    if (!diameterAbove || !flow) return std::nullopt;
    const double length = s.number(r, Col::Length);
    if (length == 0) {
        pass.fail(StormMessage::ZeroLength, r);
        return std::nullopt;
    }
    // The ground column holds each segment's downstream ground: positive where the ground falls.
    const double groundSlope = roundHalfEven((s.number(r - 1, Col::Ground) - s.number(r, Col::Ground)) / length, 4);
    if (!std::isfinite(groundSlope)) {
        pass.fail(StormMessage::OutOfRange, r);
        return std::nullopt;
    }
    return static_cast<float>(chooseStormSlope(stormSlopeLimits(*diameterAbove, *flow), groundSlope));
}

void chooseDiameter(StormPass &pass, int r, float slope, float roughness) {
    const auto flow = pass.value(r, Col::Flow);
    if (!flow) return;
    const std::optional<int> d = chooseStormDiameter(*flow, slope, roughness);
    if (!d) {
        pass.fail(StormMessage::DiameterNoCapacity, r);
        return;
    }
    // The largest pipe stands in for one that the ladder does not have; the row keeps its
    // figures and is named.
    if (*d == kStormFallbackDiameter && *flow >= 0) pass.fail(StormMessage::FlowBeyondPipe, r);
    writeResult(pass.sheet(), r, Col::Diameter, static_cast<double>(*d), kUnrounded, NumberForm::Plain);
}

// A row is a segment while it has a length or a catchment area: one without an area of
// its own carries the flow from upstream.
bool inAutomaticPass(const CalcSheet &sheet, int row) {
    return sheet.number(row, Col::Length) != 0 || sheet.number(row, Col::Area) != 0;
}

}  // namespace

RunResult runAutomaticStorm(const StormParams &params, CalcSheet &sheet) {
    // Held in single precision for the whole pass, as the design always held them.
    const auto a = static_cast<float>(leadingNumber(params.a));
    const auto runoff = static_cast<float>(leadingNumber(params.runoff));
    const auto m = static_cast<float>(leadingNumber(params.m));
    const auto t1 = static_cast<float>(leadingNumber(params.t1));
    const auto roughness = static_cast<float>(leadingNumber(params.roughness));
    const double cover = minimumCover(leadingNumber(params.cover));
    const auto row = [&](StormPass &pass, int r) {
        CalcSheet &s = pass.sheet();
        pass.cumulativeArea(r);
        if (s.isEmpty(r, Col::Runoff)) writeResult(s, r, Col::Runoff, runoff, kUnrounded);
        if (r == 1)
            writeResult(s, r, Col::Concentration, t1, kUnrounded);
        else
            pass.concentrationTime(r, m);
        pass.intensity(r, pass.value(r, Col::Concentration), a);
        pass.designFlow(r);
        if (const std::optional<float> slope = chooseSlope(pass, r, params)) {
            chooseDiameter(pass, r, *slope, roughness);
            pass.write(r, Col::Slope, static_cast<double>(*slope), 4);
        }
        pass.velocity(r, roughness);
        pass.capacityAndFall(r);
        pass.pipeTime(r, true);
        pass.invertsAndCover(r, cover);
    };
    return runStormPass(sheet, kAutomaticStormColumns, {inAutomaticPass, StormMessage::BelowAutomaticPass}, params,
                        row);
}

}  // namespace quorvel
