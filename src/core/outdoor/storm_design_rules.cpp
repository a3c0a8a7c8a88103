#include "core/outdoor/storm_design_rules.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvel {

namespace {

double slopeOf(int k) { return k / 10000.0; }

// The value written with 15 significant digits and read back, as the comparison sees it.
double fifteenDigits(double x) {
    std::array<char, 64> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific, 14);
    (void)ec;
    double out = x;
    std::from_chars(buf.data(), end, out);
    return out;
}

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
    return fifteenDigits(c);
}

std::optional<int> chooseStormDiameter(double flow, float slope, float roughness) {
    for (int d = kStormLadderFirst; d <= kStormLadderLast; d += kStormLadderStep) {
        const std::optional<double> capacity = ladderCapacity(d, slope, roughness);
        if (!capacity) return std::nullopt;
        if (flow >= 0 && *capacity >= flow) return d;
    }
    return kStormFallbackDiameter;
}

}  // namespace quorvel
