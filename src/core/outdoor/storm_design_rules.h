#pragma once

// How the automatic storm-sewer design chooses a segment's slope and diameter: the
// smallest slope by the diameter of the pipe above and the segment's own flow, the
// steepest by the pipe chosen, the slope that follows the ground within them and within
// GB 50014's full-bore velocities, and of the ladder diameters, no more than two sizes
// below the pipe above, whose full-bore capacity carries the flow at such a slope, the
// one that ends highest (pipe_candidates.h).

#include "core/outdoor/storm_hydraulics.h"

#include <limits>
#include <optional>
#include <span>

namespace quorvel {

// A flow step of the smallest slope: up to and including `upToFlow` L/s, k ten-thousandths.
struct SlopeStep {
    double upToFlow;
    int k;
};
inline constexpr double kAnyFlow = std::numeric_limits<double>::infinity();

// One row of the slope limits, for upstream diameters fromMm..toMm (both included).
// The flow thresholds are the full-bore capacities (n 0.013) of D300 at 0.003, D400 at
// 0.002, D500 at 0.0015, D600 at 0.0012, D700 at 0.0008 and D800 at 0.0006, tested from
// the smallest up; they do not follow the panel's roughness.
struct StormSlopeRow {
    int fromMm;
    int toMm;
    SlopeStep steps[4];
    int kMax;
};

// clang-format off
inline constexpr StormSlopeRow kStormSlopeTable[] = {
    {300, 300, {{52.944, 30}, {93.117, 20}, {146.28, 15}, {kAnyFlow, 22}}, 500},
    {400, 400, {{93.117, 20}, {146.28, 15}, {212.623, 12}, {kAnyFlow, 15}}, 500},
    {500, 500, {{146.25, 15}, {212.623, 12}, {262.08, 8}, {kAnyFlow, 12}}, 300},
    {600, 600, {{212.623, 12}, {262.08, 8}, {323.71, 6}, {kAnyFlow, 10}}, 250},
    {700, 700, {{262.08, 8}, {323.71, 6}, {kAnyFlow, 8}}, 250},
    {800, 900, {{kAnyFlow, 6}}, 250},
    {1000, 1000, {{kAnyFlow, 5}}, 200},
    {1100, 1200, {{kAnyFlow, 5}}, 180},
    {1300, 1400, {{kAnyFlow, 5}}, 150},
    {1500, 1600, {{kAnyFlow, 5}}, 120},
    {1700, 1800, {{kAnyFlow, 5}}, 110},
    {1900, 2000, {{kAnyFlow, 5}}, 95},
    {2100, 2200, {{kAnyFlow, 5}}, 85},
    {2300, 2400, {{kAnyFlow, 5}}, 75},
    {2500, 2600, {{kAnyFlow, 5}}, 65},
};
// clang-format on
// Any other upstream diameter (none, 2700 to 3000, one between the rows).
inline constexpr SlopeStep kOtherDiameterSlope{kAnyFlow, 5};
inline constexpr int kOtherDiameterKMax = 30;

struct SlopeLimits {
    double min;
    double max;
};
// The limits for a segment below a pipe of diameterAboveMm carrying `flow` L/s.
SlopeLimits stormSlopeLimits(double diameterAboveMm, double flow);

// The slope the ground allows within the limits: the smallest where the ground falls
// less (or rises), the ground slope itself, the largest where it falls more.
double chooseStormSlope(const SlopeLimits &limits, double groundSlope);

// The diameter ladder 300 to 2900 mm in steps of 100; a flow that none carries gets 3000.
inline constexpr int kStormLadderFirst = 300;
inline constexpr int kStormLadderLast = 2900;
inline constexpr int kStormLadderStep = 100;
inline constexpr int kStormFallbackDiameter = 3000;

// Full-bore capacity (L/s) of the ladder check: 3.1415926·D²·(D/4000)^(2/3)·√s / n / 4000,
// evaluated from the unrounded slope and kept to 15 significant digits. None for a
// negative slope or a roughness n <= 0.
std::optional<double> ladderCapacity(int diameterMm, double slope, double roughness);

// GB 50014: a storm sewer running full flows at no less than 0.75 m/s, or it silts up.
inline constexpr double kStormMinVelocity = 0.75;
// A pipe is at most this many sizes of the ladder smaller than the pipe above it.
inline constexpr int kStormMaxSizesDown = 2;

// The slopes, to the four decimals the sheet keeps, at which a pipe of `diameterMm` runs
// full no slower than kStormMinVelocity (the least) and no faster than `maxVelocity` (the
// greatest), velocities as the sheet computes them from that slope. None for a roughness
// n <= 0.
std::optional<SlopeLimits> velocitySlopeLimits(int diameterMm, double roughness, double maxVelocity);

// One segment of the automatic design.
struct StormSegment {
    double flow = 0;         // Q, L/s, as its cell reads
    float roughness = 0;     // nr, held in single precision
    double maxVelocity = 0;  // of the material, m/s
    // The first segment takes the panel's slope; the others follow the ground from the
    // pipe above.
    std::optional<float> firstSlope;
    double diameterAbove = 0;  // mm
    double groundSlope = 0;    // positive where the ground falls, four decimals
    // Where the pipe is laid, so that the candidates compare by the levels the sheet will
    // write: where it leaves its upper manhole, its length, the ground at its lower
    // manhole and the cover kept there (none: levels are not computed, and the pipes
    // compare by where they leave and fall alone).
    StormUpperManhole manhole;
    double length = 0;  // m
    double groundBelow = 0;
    std::optional<double> minCover;
};

struct StormPipe {
    int diameterMm;
    float slope;  // held in single precision, as the capacity check sees it
};

// A diameter's slope is the first segment's or the ground's, within the smallest slope
// below the pipe above, the steepest of the diameter itself (kStormSlopeTable) and its
// velocity limits; where it does not carry the flow there, the least steeper slope
// (ten-thousandths) within those steepest on which it does. Of the ladder diameters,
// from two sizes below the pipe above, that carry the flow so, the one whose lower invert
// lies highest (ShallowestCandidate); 3000 on its own slope where none does (also for a
// negative flow). None when no capacity can be computed (a negative first slope, a
// roughness n <= 0).
std::optional<StormPipe> designStormPipe(const StormSegment &segment);

}  // namespace quorvel
