#include "core/hydraulics/probability_flow.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

float probabilityU0(double q0, double persons, double kh, double ng, double hours) {
    return static_cast<float>(q0 * persons * kh / 720 / ng / hours * 100);
}

float probabilityAlphaC(float u0Percent) {
    const double u0 = u0Percent;
    return static_cast<float>((std::sqrt(20000 / u0) * (u0 / 100) - 1) / std::pow(20000 / u0 - 1, 0.49));
}

double probabilityU(float alphaC, double ng) {
    return (1 + static_cast<double>(alphaC) * std::pow(ng - 1, 0.49)) / std::sqrt(ng);
}

double probabilityDesignU(float alphaC, float u0Percent, double ng) {
    return std::min(std::max(probabilityU(alphaC, ng), static_cast<double>(u0Percent) / 100), 1.0);
}

double probabilityDesignFlow(double designU, double ng) { return 0.2 * designU * ng; }

}  // namespace quorvel
