#pragma once

// The pressure-tank dialog "qygjs": the regulating volume Vq1 = qb * a1 / 4 / nq and the
// total volume Vq = beta * Vq1 / (1 - a2) of the pressure tank of a booster set.

#include "core/sheets/calc_message.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// Tank types in list order with the volume factor beta in hundredths.
struct PressureTankType {
    const char *name;
    int beta;
};
std::span<const PressureTankType> pressureTankTypes();
// Beta of a list text; a text that is no tank type counts as the vertical make-up-air tank.
double pressureTankBeta(QStringView tankType);

// The lists and the design texts of the dialog.
std::span<const char *const> pressureTankSafetyFactors();   // a1
std::span<const char *const> pressureTankPressureRatios();  // a2
std::span<const char *const> pressureTankStarts();          // nq per hour
inline constexpr const char *kDefaultTankType = "隔膜式气压水罐";
inline constexpr const char *kDefaultSafetyFactor = "1.3";
inline constexpr const char *kDefaultPressureRatio = "0.7";
inline constexpr const char *kDefaultTankFlow = "108(m3/h)";
inline constexpr const char *kDefaultStarts = "6";

// The texts of the inputs, each read by its leading number.
struct PressureTankInput {
    QString tankType;
    QString safetyFactor;   // a1
    QString pressureRatio;  // a2
    QString flow;           // qb, m3/h
    QString starts;         // nq
};

struct PressureTankVolumes {
    QString regulating;  // Vq1, "5.85(m3)"
    QString total;       // Vq
    // A flow that is not above 0 gives no tank: the message, and both volumes empty.
    std::optional<CalcMessage> refused;
    friend bool operator==(const PressureTankVolumes &, const PressureTankVolumes &) = default;
};

// Both volumes rounded to 3 decimals and written as plain number text with "(m3)"; the
// total is computed from the regulating volume as shown. A volume that is not a finite
// number is "-". A flow that does not read above 0 is refused.
PressureTankVolumes computePressureTank(const PressureTankInput &in);

}  // namespace quorvel
