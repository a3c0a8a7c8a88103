#pragma once

// The total peak factor Kz of the sewage panel, shown in ys(12) for the average flow
// in ys(11): 2.3 up to 5, 1.3 from 1000, 2.7/Q^0.11 in between, to two decimals.

#include "core/sheets/calc_message.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace quorvel {

// Kz of an average flow, unrounded: 2.3 up to 5 L/s (a negative flow too), 1.3 from
// 1000 L/s, 2.7/Q^0.11 in between. The panel and the sewage sheet round it each their way.
double peakFactorCurve(double averageFlow);
// Kz of an average flow; none for Q <= 0, which the panel refuses.
std::optional<double> totalPeakFactor(double averageFlow);
// The text ys(12) shows for the text of ys(11) (its leading number, whatever the unit):
// "2.3", "1.3", or the shortest text of the rounded factor ("1.58", "1.5").
// None when the flow reads 0 or less.
std::optional<QString> totalPeakFactorText(QStringView averageFlow);

// The refusal of a flow that reads 0 or less, and the text ys(11) gets after it.
CalcMessage averageFlowRefusal();
QString averageFlowResetText();

// What checking ys(11) does, in order: show `message` (when set), put `averageFlow`
// into ys(11) (when set), then put `peakFactor` into ys(12).
struct AverageFlowCheck {
    std::optional<CalcMessage> message;
    std::optional<QString> averageFlow;
    QString peakFactor;
};
AverageFlowCheck checkAverageFlow(QStringView averageFlow);

}  // namespace quorvel
