#include "core/water/pressure_tank.h"

#include "core/sheets/number_text.h"
#include "core/water/water_messages.h"

#include <cmath>

namespace quorvel {

namespace {

// The horizontal make-up-air tank keeps more dead water than the vertical one: 1.25.
constexpr PressureTankType kTankTypes[] = {
    {"隔膜式气压水罐", 105},
    {"补气式卧式水罐", 125},
    {"补气式立式水罐", 110},
};
constexpr int kOtherTankBeta = 110;

constexpr const char *kSafetyFactors[] = {"1.0", "1.1", "1.2", "1.3"};
constexpr const char *kPressureRatios[] = {"0.65", "0.7", "0.8", "0.85"};
constexpr const char *kStarts[] = {"6", "7", "8"};

const QString kUnit = QStringLiteral("(m3)");

QString volumeText(double volume) {
    const double shown = roundHalfEven(volume, 3);
    if (!std::isfinite(shown)) return QStringLiteral("-");
    return numberText(shown) + kUnit;
}

}  // namespace

std::span<const PressureTankType> pressureTankTypes() { return kTankTypes; }

double pressureTankBeta(QStringView tankType) {
    for (const PressureTankType &t : kTankTypes)
        if (QString::fromUtf8(t.name) == tankType) return t.beta / 100.0;
    return kOtherTankBeta / 100.0;
}

std::span<const char *const> pressureTankSafetyFactors() { return kSafetyFactors; }
std::span<const char *const> pressureTankPressureRatios() { return kPressureRatios; }
std::span<const char *const> pressureTankStarts() { return kStarts; }

PressureTankVolumes computePressureTank(const PressureTankInput &in) {
    const double a1 = leadingNumber(in.safetyFactor);
    const double qb = leadingNumber(in.flow);
    const double nq = leadingNumber(in.starts);
    PressureTankVolumes out;
    if (!(qb > 0)) {
        out.refused = CalcMessage::of(WaterMessage::TankFlowNotPositive);
        return out;
    }
    out.regulating = volumeText(qb * a1 / 4 / nq);
    if (out.regulating == u"-") {
        out.total = out.regulating;
        return out;
    }
    const double beta = pressureTankBeta(in.tankType);
    const double a2 = leadingNumber(in.pressureRatio);
    out.total = volumeText(beta * leadingNumber(out.regulating) / (1 - a2));
    return out;
}

}  // namespace quorvel
