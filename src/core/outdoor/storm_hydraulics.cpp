/*
 * Computes each storm segment's hydraulics and levels as plain functions. StormUpperManhole sets a
 * pipe's upper invert from the pipe above, or from the head's ground and cover, and lowers it
 * further where the crown needs its minimum cover at the lower end. Results that could be
 * non-finite come back empty.
 */
#include "core/outdoor/storm_hydraulics.h"

#include "core/outdoor/manhole_levels.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// 2/3 and π as the sheets have always written them; their digits show in the results.
constexpr double kTwoThirds = 0.666666666666667;
constexpr double kPi = 3.1415926;

std::optional<double> finite(double x) { return std::isfinite(x) ? std::optional<double>(x) : std::nullopt; }

}  // namespace

double runoffArea(double area, double runoff) { return area * runoff; }

double stormDesignFlow(double runoffAreas, double intensity) { return runoffAreas * intensity; }

std::optional<double> fullBoreVelocity(double diameterMm, double slope, double roughness) {
    if (diameterMm < 0 || slope < 0 || !(roughness > 0)) return std::nullopt;
    // D/4000 is the hydraulic radius in m: D = 400 mm, s = 0.004 and n = 0.013 give
    // 0.1^(2/3)·0.0632/0.013 ≈ 1.05 m/s.
    return finite(std::pow(diameterMm / 4000, kTwoThirds) * std::pow(slope, 0.5) / roughness);
}

// Dividing by 4000 combines π/4 with the change from mm²·m/s to L/s: 1000 mm at 1 m/s gives about
// 785.4.
double fullBoreCapacity(double diameterMm, double velocity) { return diameterMm * diameterMm * velocity * kPi / 4000; }

std::optional<double> pipeFlowTime(double length, double velocity) {
    if (!(velocity > 0)) return std::nullopt;
    // The time is in minutes: 120 m at 1 m/s takes 2.
    return finite(length / (velocity * 60));
}

double nextConcentrationTime(double concentration, double reduction, double pipeTime) {
    return concentration + reduction * pipeTime;
}

double headInvert(double ground, double diameterMm, double cover) { return ground - diameterMm * 0.001 - cover; }

double StormUpperManhole::leavingInvert(double diameterMm) const {
    if (!above) return headInvert(headGround, diameterMm, headCover);
    return quorvel::leavingInvert(above->lowerInvert, above->diameterMm, diameterMm);
}

double StormUpperManhole::upperInvert(double diameterMm, double fall, double groundBelow,
                                      std::optional<double> minCover) const {
    const double leaving = leavingInvert(diameterMm);
    if (!minCover) return leaving;
    // Taking the lower of the two keeps the pipe below the one above and keeps its cover at the
    // lower end.
    return std::min(leaving, coveredUpperInvert(groundBelow, *minCover, diameterMm, fall));
}

double minimumCover(double headCover) { return std::min(headCover, kRoadCover); }

double coveredUpperInvert(double groundBelow, double cover, double diameterMm, double fall) {
    // A millionth of a millimetre keeps a level that binary fractions put just below a
    // whole millimetre on it.
    return std::floor((groundBelow - cover - diameterMm * 0.001 + fall) * 1000 + 1e-6) / 1000;
}

double invertDepth(double ground, double invert) { return ground - invert; }

double crownCover(double depth, double diameterMm) { return depth - diameterMm * 0.001; }

}  // namespace quorvel
