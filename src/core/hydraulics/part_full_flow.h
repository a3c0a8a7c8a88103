#pragma once

// Manning flow of a circular pipe running part full, from the central angle θ that the
// wetted section subtends: h/D = sin²(θ/4), R = D/4·(1 − sin θ/θ),
// v = R^(2/3)·I^0.5/n and Q = 1000·D²·(θ − sin θ)·v/8. Diameters and R in m, v in m/s,
// Q in L/s, angles in radians.

#include <optional>

namespace quorvel {

struct PartFullSection {
    double theta = 0;     // central angle of the wetted section, rad
    double filling = 0;   // h/D
    double radius = 0;    // hydraulic radius R, m
    double velocity = 0;  // m/s
    double flow = 0;      // L/s
};

// h/D of the angle.
double partFullFilling(double theta);
// The angle of a filling ratio: 4·arcsin(√f); empty outside 0 <= f <= 1.
std::optional<double> fillingAngle(double filling);
// R of the wetted section; 0 at θ = 0.
double partFullRadius(double diameter, double theta);
// Manning: R^0.666666666666667 · I^0.5 / n.
double manningVelocity(double radius, double n, double slope);
// L/s through the wetted section of the angle at the velocity.
double partFullDischarge(double diameter, double theta, double velocity);

// All of the above for one angle. The slope must not be negative.
PartFullSection partFullFlow(double diameter, double n, double slope, double theta);

// The section of partFullFlow, to the last bit, but for its filling, with its rate of
// change dQ/dθ, for a search that steps along θ: one sine and cosine and one power an
// angle.
struct PartFullStep {
    double radius = 0;    // m
    double velocity = 0;  // m/s
    double flow = 0;      // L/s
    double slope = 0;     // dQ/dθ, L/s per rad; not a finite number at θ = 0
};
PartFullStep partFullStep(double diameter, double n, double slope, double theta);

// partFullFlow at partFullMaxFlowAngle(), the pipe's capacity, with the angle's sine and
// filling taken once for every pipe.
PartFullSection partFullMaxFlow(double diameter, double n, double slope);

// The angle at which a part-full pipe carries most, near h/D 0.938: beyond it the
// flow falls slightly towards the full pipe.
double partFullMaxFlowAngle();

}  // namespace quorvel
