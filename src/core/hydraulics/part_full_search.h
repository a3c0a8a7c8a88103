#pragma once

// The filling at which a given pipe carries a given flow. Q(θ) rises from 0 to its
// maximum near h/D 0.938 and falls slightly towards the full pipe, so the search keeps
// to the rising branch, where every flow up to the maximum has exactly one angle, and
// solves for it in a bracket (Newton steps, halving where one would leave it): no flow
// the pipe can carry goes without a filling.

#include "core/hydraulics/part_full_flow.h"

#include <optional>

namespace quorvel {

// The angles the search may answer with. A caller that keeps its pipes below a filling
// narrows the range; the top is never above the angle of the largest flow.
struct PartFullRange {
    double firstAngle = 0;
    double lastAngle = partFullMaxFlowAngle();
};

// The largest flow the pipe carries within the range's top angle, L/s.
double partFullCapacity(double diameter, double n, double slope, const PartFullRange &range = {});

// The section that carries `flow` (L/s) in a pipe of the diameter, n and slope. A flow
// of 0 gives the empty section (filling and velocity 0). Empty when the flow lies
// outside what the range carries (a flow above the capacity, or below the flow of the
// range's first angle), is negative, or the pipe's numbers are meaningless (D or n not
// above 0, a negative slope).
std::optional<PartFullSection> partFullSearch(double diameter, double n, double slope, double flow,
                                              const PartFullRange &range = {});

}  // namespace quorvel
