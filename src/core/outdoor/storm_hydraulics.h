#pragma once

// The formulas of a storm sewer segment (GB50014), in the units of the storm sheets:
// areas in ha, intensities in L/(s·ha), flows in L/s, diameters in mm, lengths and
// levels in m, times in min. None where a formula has no value, so that no "inf" or
// "nan" ever reaches a cell.

#include <optional>

namespace quorvel {

// Design flow Q = ψ·q·F.
double stormDesignFlow(double area, double runoff, double intensity);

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
