#include "core/hydraulics/part_full_search.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

bool meaningfulPipe(double diameter, double n, double slope) {
    return diameter > 0 && n > 0 && slope >= 0 && std::isfinite(diameter) && std::isfinite(n) && std::isfinite(slope);
}

double topAngle(const PartFullRange &range) { return std::min(range.lastAngle, partFullMaxFlowAngle()); }

// dQ/dθ of the section: Q·[(1 − cos θ) + 2/3·(sin θ − θ·cos θ)/θ]/(θ − sin θ), from the
// wetted area and R^(2/3); not a finite number where the section is empty.
double partFullFlowSlope(const PartFullSection &s) {
    const double t = s.theta;
    const double sine = std::sin(t);
    const double cosine = std::cos(t);
    return s.flow * ((1 - cosine) + 2.0 / 3 * (sine - t * cosine) / t) / (t - sine);
}

}  // namespace

double partFullCapacity(double diameter, double n, double slope, const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope)) return 0;
    return partFullFlow(diameter, n, slope, topAngle(range)).flow;
}

std::optional<PartFullSection> partFullSearch(double diameter, double n, double slope, double flow,
                                              const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope) || !(flow >= 0) || !std::isfinite(flow)) return std::nullopt;
    double lo = std::max(range.firstAngle, 0.0);
    double hi = topAngle(range);
    if (lo > hi) return std::nullopt;
    if (flow == 0 && lo == 0) return PartFullSection{};

    const PartFullSection bottom = partFullFlow(diameter, n, slope, lo);
    const PartFullSection top = partFullFlow(diameter, n, slope, hi);
    if (flow < bottom.flow || flow > top.flow) return std::nullopt;
    if (flow == top.flow) return top;

    // Q rises on [lo, hi]: narrow the bracket until it is as narrow as a double allows,
    // keeping the flow below at lo and at or above at hi. Newton's steps find the angle
    // in a few evaluations where halving took some fifty; a step that would leave the
    // bracket halves it instead, and every step moves at least to the neighbouring
    // double, so the bracket closes, as halving did, on two neighbouring doubles.
    double x = lo + (hi - lo) / 2;
    for (int i = 0; i < 200; ++i) {
        const PartFullSection at = partFullFlow(diameter, n, slope, x);
        const bool below = at.flow < flow;
        (below ? lo : hi) = x;
        const double between = lo + (hi - lo) / 2;
        if (between <= lo || between >= hi) break;
        double next = x - (at.flow - flow) / partFullFlowSlope(at);
        next = below ? std::max(next, std::nextafter(x, hi)) : std::min(next, std::nextafter(x, lo));
        x = next > lo && next < hi ? next : between;
    }
    return partFullFlow(diameter, n, slope, hi);
}

}  // namespace quorvel
