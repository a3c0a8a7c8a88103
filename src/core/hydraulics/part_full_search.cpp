#include "core/hydraulics/part_full_search.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvel {

namespace {

bool meaningfulPipe(double diameter, double n, double slope) {
    return diameter > 0 && n > 0 && slope >= 0 && std::isfinite(diameter) && std::isfinite(n) && std::isfinite(slope);
}

double topAngle(const PartFullRange &range) { return std::min(range.lastAngle, partFullMaxFlowAngle()); }

// The section at the range's top angle.
PartFullSection topSection(double diameter, double n, double slope, double angle) {
    return angle == partFullMaxFlowAngle() ? partFullMaxFlow(diameter, n, slope)
                                           : partFullFlow(diameter, n, slope, angle);
}

// Where the search starts: the angle at which a pipe carries the share q of its largest
// flow, read off a table. Q/Qmax depends on θ alone (D, n and I only scale it), and grows
// as θ^(13/3) from the empty pipe, so against u = (Q/Qmax)^(1/4) the angle is nearly a
// straight line and the table's guess lies within some 1E-4 of the answer: Newton's steps
// then need two or three evaluations where they needed eight from the middle.
double startAngle(double share) {
    constexpr int kSteps = 128;
    static const std::array<double, kSteps + 1> angles = [] {
        // The share of the largest flow along a fine grid of angles, then each u of the
        // table between the two grid angles around it.
        constexpr int kGrid = 2048;
        const double top = partFullMaxFlowAngle();
        const auto shape = [](double t) { return (t - std::sin(t)) * std::pow(1 - std::sin(t) / t, 2.0 / 3); };
        const double most = shape(top);
        std::array<double, kSteps + 1> table{};
        table[kSteps] = top;
        double before = 0;
        double uBefore = 0;
        int k = 1;
        for (int i = 1; i <= kGrid && k < kSteps; ++i) {
            const double t = top * i / kGrid;
            const double u = std::sqrt(std::sqrt(shape(t) / most));
            for (; k < kSteps && static_cast<double>(k) / kSteps <= u; ++k)
                table[static_cast<std::size_t>(k)] =
                    before + (t - before) * (static_cast<double>(k) / kSteps - uBefore) / (u - uBefore);
            before = t;
            uBefore = u;
        }
        return table;
    }();
    const double u = std::sqrt(std::sqrt(share)) * kSteps;
    const int k = std::clamp(static_cast<int>(u), 0, kSteps - 1);
    const auto at = static_cast<std::size_t>(k);
    return angles[at] + (angles[at + 1] - angles[at]) * (u - k);
}

}  // namespace

double partFullCapacity(double diameter, double n, double slope, const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope)) return 0;
    return topSection(diameter, n, slope, topAngle(range)).flow;
}

std::optional<PartFullSection> partFullSearch(double diameter, double n, double slope, double flow,
                                              const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope) || !(flow >= 0) || !std::isfinite(flow)) return std::nullopt;
    double lo = std::max(range.firstAngle, 0.0);
    double hi = topAngle(range);
    if (lo > hi) return std::nullopt;
    if (flow == 0 && lo == 0) return PartFullSection{};

    // The empty pipe carries nothing, which no flow lies below.
    if (lo > 0 && flow < partFullFlow(diameter, n, slope, lo).flow) return std::nullopt;
    const PartFullSection top = topSection(diameter, n, slope, hi);
    if (flow > top.flow) return std::nullopt;
    if (flow == top.flow) return top;

    // Q rises on [lo, hi]: narrow the bracket until it is as narrow as a double allows,
    // keeping the flow below at lo and at or above at hi. Newton's steps find the angle
    // in a few evaluations where halving took some fifty; a step that would leave the
    // bracket halves it instead, and every step moves at least to the neighbouring
    // double, so the bracket closes, as halving did, on two neighbouring doubles.
    double x = hi == partFullMaxFlowAngle() ? startAngle(flow / top.flow) : lo + (hi - lo) / 2;
    if (!(x > lo && x < hi)) x = lo + (hi - lo) / 2;
    // The section at hi once a step has been there; the top's until then.
    PartFullSection atHi = top;
    for (int i = 0; i < 200; ++i) {
        const PartFullStep at = partFullStep(diameter, n, slope, x);
        const bool below = at.flow < flow;
        (below ? lo : hi) = x;
        if (!below) atHi = PartFullSection{x, 0, at.radius, at.velocity, at.flow};
        const double between = lo + (hi - lo) / 2;
        if (between <= lo || between >= hi) break;
        double next = x - (at.flow - flow) / at.slope;
        next = below ? std::max(next, std::nextafter(x, hi)) : std::min(next, std::nextafter(x, lo));
        x = next > lo && next < hi ? next : between;
    }
    atHi.filling = partFullFilling(hi);
    return atHi;
}

}  // namespace quorvel
