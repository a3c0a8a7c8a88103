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

// The depth of the invert below ground and the cover over the crown, m.
double invertDepth(double ground, double invert);
double crownCover(double depth, double diameterMm);

}  // namespace quorvel
