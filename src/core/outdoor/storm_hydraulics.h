#pragma once

// The formulas of a storm sewer segment (GB50014), in the units of the storm sheets:
// areas in ha, intensities in L/(s·ha), flows in L/s, diameters in mm, lengths and
// levels in m, times in min. None where a formula has no value, so that no "inf" or
// "nan" ever reaches a cell.

#include <optional>

namespace quorvel {

// The runoff area ψ·F of one surface, ha: the share of its rain that reaches the sewer.
double runoffArea(double area, double runoff);

// Design flow Q = q·Σψ·F over the surfaces the segment drains, each with its own
// coefficient (GB 50014: the catchment's coefficient is the area-weighted mean of its
// surfaces').
double stormDesignFlow(double runoffAreas, double intensity);

// Full-bore velocity by Manning: v = R^(2/3)·√s / n with the hydraulic radius R = D/4
// (D/4000 in m). None for a negative diameter or slope, or a roughness n <= 0.
std::optional<double> fullBoreVelocity(double diameterMm, double slope, double roughness);

// Full-bore capacity v·πD²/4 in L/s: D²·v·3.1415926/4000.
double fullBoreCapacity(double diameterMm, double velocity);

// Time of flow through the pipe t2 = L / (60·v); none when the water does not move.
std::optional<double> pipeFlowTime(double length, double velocity);

// Time of concentration at the next segment's head: t + m·t2.
double nextConcentrationTime(double concentration, double reduction, double pipeTime);

// Invert level at the head of the line: the ground less the cover and the pipe.
double headInvert(double ground, double diameterMm, double cover);

// Where a segment's pipe leaves its upper manhole: below the pipe above (its lower invert,
// m, and diameter, mm), crown to crown with it and never above its invert
// (leavingInvert); at the head of the line (none above), `headCover` under the head's
// ground (headInvert).
struct StormUpperManhole {
    struct PipeAbove {
        double lowerInvert = 0;
        double diameterMm = 0;
    };
    std::optional<PipeAbove> above;
    double headGround = 0;
    double headCover = 0;
    double leavingInvert(double diameterMm) const;
    // The same for a pipe falling `fall` m with `minCover` kept over its crown at its lower
    // end, whose ground is `groundBelow`: no higher than coveredUpperInvert, a drop where
    // the ground falls faster than the pipe. Without `minCover`, where it leaves.
    double upperInvert(double diameterMm, double fall, double groundBelow, std::optional<double> minCover) const;
};

// The cover an automatic design keeps over every pipe's crown, m: the line's start
// cover, but no more than the 0.7 m that GB 50014 asks under a road.
inline constexpr double kRoadCover = 0.7;
double minimumCover(double headCover);

// The highest upper invert, m, at which a pipe of `diameterMm` falling `fall` m keeps
// `cover` over its crown at its lower end, whose ground is `groundBelow`; rounded down to
// the millimetre, as the level cells are kept, so that they show at least that cover.
double coveredUpperInvert(double groundBelow, double cover, double diameterMm, double fall);

// The depth of the invert below ground and the cover over the crown, m.
double invertDepth(double ground, double invert);
double crownCover(double depth, double diameterMm);

}  // namespace quorvel
