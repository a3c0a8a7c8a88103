#include "core/outdoor/storm_design_rules.h"

#include "core/outdoor/pipe_candidates.h"
#include "core/outdoor/storm_hydraulics.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

double slopeOf(int k) { return k / 10000.0; }

}  // namespace

SlopeLimits stormSlopeLimits(double diameterAboveMm, double flow) {
    for (const StormSlopeRow &row : kStormSlopeTable) {
        if (diameterAboveMm < row.fromMm || diameterAboveMm > row.toMm) continue;
        for (const SlopeStep &step : row.steps)
            if (flow <= step.upToFlow) return {slopeOf(step.k), slopeOf(row.kMax)};
    }
    return {slopeOf(kOtherDiameterSlope.k), slopeOf(kOtherDiameterKMax)};
}

double chooseStormSlope(const SlopeLimits &limits, double groundSlope) {
    // The ground slope is rounded to four decimals, as the limits are: one that reads
    // as the smallest slope takes the smallest slope, whatever binary noise separates them.
    if (groundSlope < limits.min + 0.000001) return limits.min;
    if (groundSlope <= limits.max) return groundSlope;
    return limits.max;
}

std::optional<double> ladderCapacity(int diameterMm, double slope, double roughness) {
    if (slope < 0 || !(roughness > 0)) return std::nullopt;
    const double d = diameterMm;
    double c = std::sqrt(slope) * std::pow(d / 4000, 0.666666666666667);
    c *= 3.1415926;
    c *= d * d;
    c /= roughness;
    c /= 4000;
    if (!std::isfinite(c)) return std::nullopt;
    return numberCellReads(c);
}

std::optional<SlopeLimits> velocitySlopeLimits(int diameterMm, double roughness, double maxVelocity) {
    if (!(roughness > 0)) return std::nullopt;
    // Counted in ten-thousandths; the velocity is the sheet's own, from that slope.
    const auto velocityAt = [&](double k) { return fullBoreVelocity(diameterMm, k / 10000, roughness).value_or(0); };
    // s = (v·n / R^(2/3))², R = D/4 in metres.
    const double radiusTerm = std::pow(diameterMm / 4000.0, 2.0 / 3);
    const auto kFor = [&](double v) {
        const double root = v * roughness / radiusTerm;
        return root * root * 10000;
    };
    if (!std::isfinite(kFor(maxVelocity))) return std::nullopt;
    double kMin = std::ceil(kFor(kStormMinVelocity));
    while (velocityAt(kMin) < kStormMinVelocity) ++kMin;
    while (kMin > 0 && velocityAt(kMin - 1) >= kStormMinVelocity) --kMin;
    double kMax = std::floor(kFor(maxVelocity));
    while (kMax > 0 && velocityAt(kMax) > maxVelocity) --kMax;
    while (velocityAt(kMax + 1) <= maxVelocity) ++kMax;
    return SlopeLimits{kMin / 10000, kMax / 10000};
}

namespace {

// The slope of one candidate diameter.
double slopeFor(const StormSegment &seg, int diameterMm, const SlopeLimits &velocity) {
    if (seg.firstSlope) {
        // The panel's first slope, as the sheet will show it, within the velocities alone.
        const double shown = roundHalfEven(static_cast<double>(*seg.firstSlope), 4);
        if (shown < velocity.min) return velocity.min;
        if (shown > velocity.max) return velocity.max;
        return *seg.firstSlope;
    }
    // The least slope comes of the pipe above and the flow, the steepest of the pipe laid.
    const double least = std::max(stormSlopeLimits(seg.diameterAbove, seg.flow).min, velocity.min);
    const double steepest = std::min(stormSlopeLimits(diameterMm, seg.flow).max, velocity.max);
    return chooseStormSlope({std::min(least, steepest), steepest}, seg.groundSlope);
}

// The least slope, within the diameter's steepest (its own row of the table and its
// greatest velocity), on which it carries the flow: from the slope it would take by the
// ground up, in ten-thousandths. None where even the steepest is too flat.
std::optional<float> steepenedSlope(const StormSegment &seg, int diameterMm, const SlopeLimits &velocity,
                                    double groundChoice) {
    const auto carries = [&](double k) {
        const std::optional<double> capacity = ladderCapacity(diameterMm, static_cast<float>(k / 10000), seg.roughness);
        return capacity && *capacity >= seg.flow;
    };
    const double steepest = std::min(stormSlopeLimits(diameterMm, seg.flow).max, velocity.max);
    const double kMost = std::floor(steepest * 10000 + 1e-6);
    const double kLeast = std::ceil(groundChoice * 10000 - 1e-6);
    if (kMost < kLeast || !carries(kMost)) return std::nullopt;
    // Capacity grows with √s: start where that puts the flow, then step to the least
    // slope that carries it as the check computes it.
    double k = kLeast;
    const std::optional<double> atLeast = ladderCapacity(diameterMm, static_cast<float>(kLeast / 10000), seg.roughness);
    if (atLeast && *atLeast > 0) {
        const double share = seg.flow / *atLeast;
        k = std::clamp(std::ceil(kLeast * share * share - 1e-6), kLeast, kMost);
    }
    while (k > kLeast && carries(k - 1)) --k;
    while (k < kMost && !carries(k)) ++k;
    return static_cast<float>(k / 10000);
}

// The candidate of one diameter: on the slope it takes by the ground (or the panel), or
// the least steeper one that carries the flow; none where even its steepest does not.
// Its levels are those the sheet will write: the slope to four decimals, the fall and
// the inverts to the millimetre.
std::optional<PipeCandidate> candidateOf(const StormSegment &seg, int diameterMm, const SlopeLimits &velocity) {
    const auto groundChoice = static_cast<float>(slopeFor(seg, diameterMm, velocity));
    std::optional<float> slope;
    if (ladderCapacity(diameterMm, groundChoice, seg.roughness) >= seg.flow)
        slope = groundChoice;
    else
        slope = steepenedSlope(seg, diameterMm, velocity, groundChoice);
    if (!slope) return std::nullopt;
    const double fall = roundHalfEven(roundHalfEven(static_cast<double>(*slope), 4) * seg.length, 3);
    const double upper = roundHalfEven(seg.manhole.upperInvert(diameterMm, fall, seg.groundBelow, seg.minCover), 3);
    return PipeCandidate{diameterMm, static_cast<double>(*slope), upper, roundHalfEven(upper - fall, 3)};
}

}  // namespace

std::optional<StormPipe> designStormPipe(const StormSegment &seg) {
    if (seg.firstSlope && *seg.firstSlope < 0) return std::nullopt;
    int first = kStormLadderFirst;
    if (!seg.firstSlope)
        while (first < kStormLadderLast && first < seg.diameterAbove - kStormMaxSizesDown * kStormLadderStep)
            first += kStormLadderStep;
    if (seg.flow >= 0) {
        ShallowestCandidate shallowest;
        for (int d = first; d <= kStormLadderLast; d += kStormLadderStep) {
            if (!shallowest.mayEndHigher(seg.manhole.leavingInvert(d))) break;
            const std::optional<SlopeLimits> velocity = velocitySlopeLimits(d, seg.roughness, seg.maxVelocity);
            if (!velocity) return std::nullopt;
            if (const std::optional<PipeCandidate> candidate = candidateOf(seg, d, *velocity))
                shallowest.offer(*candidate);
        }
        if (const std::optional<PipeCandidate> &best = shallowest.best())
            return StormPipe{best->diameterMm, static_cast<float>(best->slope)};
    }
    // None carries the flow within its limits.
    const std::optional<SlopeLimits> velocity =
        velocitySlopeLimits(kStormFallbackDiameter, seg.roughness, seg.maxVelocity);
    if (!velocity) return std::nullopt;
    return StormPipe{kStormFallbackDiameter, static_cast<float>(slopeFor(seg, kStormFallbackDiameter, *velocity))};
}

}  // namespace quorvel
