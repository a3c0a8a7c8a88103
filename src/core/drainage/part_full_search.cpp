#include "core/drainage/part_full_search.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

bool meaningfulPipe(double diameter, double n, double slope) {
    return diameter > 0 && n > 0 && slope >= 0 && std::isfinite(diameter) && std::isfinite(n) && std::isfinite(slope);
}

double topAngle(const PartFullRange &range) { return std::min(range.lastAngle, partFullMaxFlowAngle()); }

}  // namespace

double partFullCapacity(double diameter, double n, double slope, const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope)) return 0;
    return PartFullFlow(diameter, n, slope, topAngle(range)).flow;
}

std::optional<PartFullSection> PartFullSearch(double diameter, double n, double slope, double flow,
                                              const PartFullRange &range) {
    if (!meaningfulPipe(diameter, n, slope) || !(flow >= 0) || !std::isfinite(flow)) return std::nullopt;
    double lo = std::max(range.firstAngle, 0.0);
    double hi = topAngle(range);
    if (lo > hi) return std::nullopt;
    if (flow == 0 && lo == 0) return PartFullSection{};

    const PartFullSection bottom = PartFullFlow(diameter, n, slope, lo);
    const PartFullSection top = PartFullFlow(diameter, n, slope, hi);
    if (flow < bottom.flow || flow > top.flow) return std::nullopt;
    if (flow == top.flow) return top;

    // Q rises on [lo, hi]: halve the bracket until it is as narrow as a double allows.
    for (int i = 0; i < 200 && lo < hi; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        if (PartFullFlow(diameter, n, slope, mid).flow < flow)
            lo = mid;
        else
            hi = mid;
    }
    return PartFullFlow(diameter, n, slope, hi);
}

}  // namespace quorvel
