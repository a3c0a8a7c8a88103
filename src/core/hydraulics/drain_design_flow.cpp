#include "core/hydraulics/drain_design_flow.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

double drainFixtureSum(double ng) { return 0.33333 * ng; }

double drainFormulaFlow(double ng, float alpha, double qmax) {
    return 0.12 * static_cast<double>(alpha) * std::sqrt(ng) + qmax;
}

std::optional<float> drainDesignFlow(double ng, float alpha, double qmax) {
    if (!(ng >= 0) || !std::isfinite(ng)) return std::nullopt;
    // One rule for every Ng: the formula wherever it stays below the sum, so the flow
    // neither drops nor exceeds what the fixtures can discharge together.
    const float qp = static_cast<float>(std::min(drainFormulaFlow(ng, alpha, qmax), drainFixtureSum(ng)));
    if (!std::isfinite(qp)) return std::nullopt;
    return qp;
}

}  // namespace quorvel
