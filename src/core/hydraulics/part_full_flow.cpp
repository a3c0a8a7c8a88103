#include "core/hydraulics/part_full_flow.h"

#include <cmath>

namespace quorvel {

namespace {

// The section's pieces with sin θ at hand, so that no evaluation takes it twice.
double radiusOf(double diameter, double theta, double sine) {
    if (theta == 0) return 0;
    return diameter / 4 * (1 - sine / theta);
}

double dischargeOf(double diameter, double theta, double sine, double velocity) {
    return diameter * diameter * (theta - sine) * velocity * 1000 / 8;
}

PartFullSection sectionOf(double diameter, double n, double slope, double theta, double sine, double filling) {
    PartFullSection s;
    s.theta = theta;
    s.filling = filling;
    s.radius = radiusOf(diameter, theta, sine);
    s.velocity = manningVelocity(s.radius, n, slope);
    s.flow = dischargeOf(diameter, theta, sine, s.velocity);
    return s;
}

}  // namespace

double partFullFilling(double theta) {
    const double s = std::sin(theta / 4);
    return s * s;
}

std::optional<double> fillingAngle(double filling) {
    if (!(filling >= 0 && filling <= 1)) return std::nullopt;
    return 4 * std::asin(std::sqrt(filling));
}

double partFullRadius(double diameter, double theta) { return radiusOf(diameter, theta, std::sin(theta)); }

double manningVelocity(double radius, double n, double slope) {
    return std::pow(radius, 0.666666666666667) * std::sqrt(slope) / n;
}

double partFullDischarge(double diameter, double theta, double velocity) {
    return dischargeOf(diameter, theta, std::sin(theta), velocity);
}

PartFullSection partFullFlow(double diameter, double n, double slope, double theta) {
    return sectionOf(diameter, n, slope, theta, std::sin(theta), partFullFilling(theta));
}

PartFullStep partFullStep(double diameter, double n, double slope, double theta) {
    const double sine = std::sin(theta);
    const double cosine = std::cos(theta);
    const PartFullSection s = sectionOf(diameter, n, slope, theta, sine, 0);
    // Q·[(1 − cos θ) + 2/3·(sin θ − θ·cos θ)/θ]/(θ − sin θ), from the wetted area and R^(2/3).
    const double change = s.flow * ((1 - cosine) + 2.0 / 3 * (sine - theta * cosine) / theta) / (theta - sine);
    return {s.radius, s.velocity, s.flow, change};
}

PartFullSection partFullMaxFlow(double diameter, double n, double slope) {
    static const double angle = partFullMaxFlowAngle();
    static const double sine = std::sin(angle);
    static const double filling = partFullFilling(angle);
    return sectionOf(diameter, n, slope, angle, sine, filling);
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
