#pragma once

// The pressure-tank dialog "qygjs": the regulating volume Vq1 = qb * a1 / 4 / nq and the
// total volume Vq = beta * Vq1 / (1 - a2) of the pressure tank of a booster set.

#include "core/sheets/calc_message.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <QStringView>
#include <array>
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

// The inputs by the order of PressureTankInput's numbers, and what each can mean: the
// three lists' factors (their items are such numbers, but a text from elsewhere may not
// be: a2 below 1 keeps 1 − a2 a divisor), and a flow above 0. From the smallest flow on
// both volumes show a figure whatever the lists hold (0.02/32 m3 is 0.001 shown).
struct PressureTankField {
    enum : int { SafetyFactor, PressureRatio, Flow, Starts, Count };
};
inline constexpr std::array<InputSpec, PressureTankField::Count> kPressureTankInputs{{
    {"气压罐安全系数 a1", aboveZero(10)},
    {"最小与最大压力比a2", {NumberRange::Bound::Above, 0, NumberRange::Bound::Below, 1, 1, 0}},
    {"最大小时用水量", aboveZero(1e9, 0.02)},
    {"1小时内启动次数", aboveZero(100)},
}};

// The texts of the inputs, each read by the input rule ("108(m3/h)" holds 108).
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
    // Inputs that give no tank: the box naming them, and both volumes empty.
    std::optional<CalcMessage> refused;
    friend bool operator==(const PressureTankVolumes &, const PressureTankVolumes &) = default;
};

// Both volumes rounded to 3 decimals and written as plain number text with "(m3)"; the
// total is computed from the unrounded regulating volume (1.6875 m3, shown 1.688). An input that cannot be taken
// is refused: a flow that holds no number above 0 in the dialog's own words ("最大小时
// 用水量应为大于0的数字！"), any other fault in the input rule's.
PressureTankVolumes computePressureTank(const PressureTankInput &in);

}  // namespace quorvel
