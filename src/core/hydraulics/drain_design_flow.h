#pragma once

// The design flow of a drainage pipe segment from the fixture units it carries
// (GB50015): qp = 0.12·α·√Ng + qmax, but never more than the fixtures' own
// discharges added up, 0.33333 L/s per unit.

#include <optional>

namespace quorvel {

// The fixtures' discharges added up: 0.33333·Ng (the decimal, not one third).
double drainFixtureSum(double ng);
// The code's formula: 0.12·α·√Ng + qmax.
double drainFormulaFlow(double ng, float alpha, double qmax);

// qp in L/s, single precision: the smaller of the two. Empty for a negative or
// non-finite Ng, which has no square root, and for a flow beyond single precision.
std::optional<float> drainDesignFlow(double ng, float alpha, double qmax);

}  // namespace quorvel
