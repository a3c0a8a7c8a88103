#include "core/hydraulics/part_full_flow.h"

#include <cmath>

namespace quorvel {

double partFullFilling(double theta) {
    const double s = std::sin(theta / 4);
    return s * s;
}

std::optional<double> fillingAngle(double filling) {
    if (!(filling >= 0 && filling <= 1)) return std::nullopt;
    return 4 * std::asin(std::sqrt(filling));
}

double partFullRadius(double diameter, double theta) {
    if (theta == 0) return 0;
    return diameter / 4 * (1 - std::sin(theta) / theta);
}

double manningVelocity(double radius, double n, double slope) {
    return std::pow(radius, 0.666666666666667) * std::sqrt(slope) / n;
}

double partFullDischarge(double diameter, double theta, double velocity) {
    return diameter * diameter * (theta - std::sin(theta)) * velocity * 1000 / 8;
}

PartFullSection partFullFlow(double diameter, double n, double slope, double theta) {
    PartFullSection s;
    s.theta = theta;
    s.filling = partFullFilling(theta);
    s.radius = partFullRadius(diameter, theta);
    s.velocity = manningVelocity(s.radius, n, slope);
    s.flow = partFullDischarge(diameter, theta, s.velocity);
    return s;
}

double partFullMaxFlowAngle() {
    // Q grows as (θ − sin θ)^(5/3) / θ^(2/3); its slope changes sign where
    // 5·θ·(1 − cos θ) = 2·(θ − sin θ), once between 4 and 6 rad.
    static const double angle = [] {
        double lo = 4, hi = 6;
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            if (5 * mid * (1 - std::cos(mid)) > 2 * (mid - std::sin(mid)))
                lo = mid;
            else
                hi = mid;
        }
        return lo;
    }();
    return angle;
}

}  // namespace quorvel
