/*
 * Computes the sewage total peak factor Kz from an average flow. It also checks the panel's flow
 * box, replacing a flow that reads zero or less with a reset text.
 */
#include "core/outdoor/peak_factor.h"

#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

double peakFactorCurve(double averageFlow) {
    if (averageFlow <= 5) return 2.3;
    if (averageFlow >= 1000) return 1.3;
    // Example: Q = 100 gives 100^0.11 ≈ 1.66, so Kz ≈ 1.627, which rounds to 1.63.
    return 2.7 / std::pow(averageFlow, 0.11);
}

std::optional<double> totalPeakFactor(double averageFlow) {
    // Written as !(x > 0), so a NaN flow is refused as well.
    if (!(averageFlow > 0)) return std::nullopt;
    return roundHalfEven(peakFactorCurve(averageFlow), 2);
}

std::optional<QString> totalPeakFactorText(QStringView averageFlow) {
    const std::optional<double> kz = totalPeakFactor(leadingNumber(averageFlow));
    if (!kz) return std::nullopt;
    return numberText(*kz);
}

CalcMessage averageFlowRefusal() { return {QStringLiteral("平均日流量不可为0！"), QStringLiteral("错误")}; }

QString averageFlowResetText() { return QStringLiteral("200(L/s)"); }

AverageFlowCheck checkAverageFlow(QStringView averageFlow) {
    AverageFlowCheck check;
    if (std::optional<QString> kz = totalPeakFactorText(averageFlow)) {
        check.peakFactor = *kz;
        return check;
    }
    check.message = averageFlowRefusal();
    check.averageFlow = averageFlowResetText();
    // Not checked, since the reset text leads with 200, a positive flow.
    check.peakFactor = *totalPeakFactorText(*check.averageFlow);
    return check;
}

}  // namespace quorvel
