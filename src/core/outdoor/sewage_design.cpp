#include "core/outdoor/sewage_design.h"

#include "core/outdoor/peak_factor.h"
#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

std::optional<int> sewageRoughnessThousandths(QStringView material) {
    for (const SewageRoughnessRow &row : kSewageRoughnessTable)
        if (material == QString::fromUtf8(row.material)) return row.thousandths;
    return std::nullopt;
}

double sewageAverageFlow(float quota, double population) {
    return roundHalfEven(static_cast<double>(quota) * population / 86400, 3);
}

double sewagePeakFactor(double averageFlow) { return roundHalfEven(peakFactorCurve(averageFlow), 3); }

float sewageLadderBound(double base, int thousandths) {
    return static_cast<float>(base * 0.013 / (thousandths * 0.001));
}

SewagePipe sewageLadderPipe(float q, int thousandths) {
    if (!(q >= 0)) return kSewageBeyondLadder;
    for (const SewageLadderRow &row : kSewageSizeLadder)
        if (sewageLadderBound(row.bound, thousandths) >= q) return row.pipe;
    return kSewageBeyondLadder;
}

double sewageStandardSlope(double diameter) {
    if (diameter == 200) return 0.004;
    if (diameter >= 201 && diameter <= 300) return 0.003;
    if (diameter >= 301 && diameter <= 500) return 0.002;
    if (diameter >= 600) return 0.0015;
    return 0.004;
}

QString sewageFillingText(double diameter) {
    if (diameter >= 200 && diameter <= 300) return QStringLiteral("0.60");
    if (diameter == 400) return QStringLiteral("0.70");
    if (diameter >= 500 && diameter <= 900) return QStringLiteral("0.75");
    if (diameter > 900) return QStringLiteral("0.80");
    return QStringLiteral("0.5");
}

std::optional<SewageCheck> sewageFlowCheck(double diameter, double filling, double slope, double n) {
    if (!(diameter >= 0) || !(slope >= 0) || !(n > 0) || !(filling > 0 && filling < 1)) return std::nullopt;
    const auto s = arcsin(std::sqrt(filling));
    if (!s) return std::nullopt;
    const auto theta = static_cast<float>(4 * *s);
    const double t = theta;
    const auto radius = static_cast<float>(diameter * (1 - std::sin(t) / t) / 4000);
    const auto velocity = static_cast<float>(
        roundHalfEven(std::pow(static_cast<double>(radius), 0.666666666666667) * std::sqrt(slope) / n, 3));
    const double d = diameter / 1000;
    const auto capacity =
        static_cast<float>(roundHalfEven(d * d * (1000 * static_cast<double>(velocity)) * (t - std::sin(t)) / 8, 3));
    if (!std::isfinite(velocity) || !std::isfinite(capacity)) return std::nullopt;
    return SewageCheck{velocity, capacity};
}

}  // namespace quorvel
