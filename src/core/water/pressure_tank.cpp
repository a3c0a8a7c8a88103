#include "core/water/pressure_tank.h"

#include "core/sheets/number_text.h"
#include "core/water/water_messages.h"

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

QString volumeText(double volume) { return numberText(roundHalfEven(volume, 3)) + kUnit; }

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
    using Field = PressureTankField;
    InputCheck check;
    const auto read = [&check](const QString &text, int field) {
        const InputSpec &spec = kPressureTankInputs[static_cast<std::size_t>(field)];
        // No number above 0 in the flow keeps the words the dialog has always had for it.
        if (field == Field::Flow) return check.box(text, spec, CalcMessage::of(WaterMessage::TankFlowNotPositive).text);
        return check.box(text, spec);
    };
    const std::optional<double> a1 = read(in.safetyFactor, Field::SafetyFactor);
    const std::optional<double> a2 = read(in.pressureRatio, Field::PressureRatio);
    const std::optional<double> qb = read(in.flow, Field::Flow);
    const std::optional<double> nq = read(in.starts, Field::Starts);
    PressureTankVolumes out;
    if (check.failed()) {
        out.refused = check.message();
        return out;
    }
    // Each volume from the unrounded figures before it; only what is shown is rounded.
    const double regulating = *qb * *a1 / 4 / *nq;
    out.regulating = volumeText(regulating);
    out.total = volumeText(pressureTankBeta(in.tankType) * regulating / (1 - *a2));
    return out;
}

}  // namespace quorvel
