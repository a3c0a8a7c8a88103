#include "core/water/supply_pipe.h"

#include "core/sheets/number_text.h"

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// The program's value of pi, which the printed bounds were computed with.
constexpr double kPi = 3.1415926;

const SupplyPipeMaterialSpec &spec(SupplyPipeMaterial material) {
    for (const SupplyPipeMaterialSpec &s : kSupplyPipeMaterials)
        if (s.material == material) return s;
    return kSupplyPipeMaterials.back();
}

bool isItem(QStringView text, SupplyPipeMaterial material) { return text == QString::fromUtf8(spec(material).text); }

}  // namespace

SupplyPipeMaterial supplyPipeMaterialFromText(QStringView text) {
    if (isItem(text, SupplyPipeMaterial::Steel)) return SupplyPipeMaterial::Steel;
    if (isItem(text, SupplyPipeMaterial::Plastic)) return SupplyPipeMaterial::Plastic;
    return SupplyPipeMaterial::Copper;
}

int HazenWilliamsC(SupplyPipeMaterial material) { return spec(material).c; }

std::span<const SupplyPipeSize> SupplyPipeTable(SupplyPipeMaterial material) {
    if (material == SupplyPipeMaterial::Plastic) return kDeLadder;
    return kDnLadder;
}

std::optional<SupplyPipeSize> SelectSupplyPipe(double q, SupplyPipeMaterial material) {
    if (const SupplyPipeSize *size = SelectFromLadder(q, SupplyPipeTable(material))) return *size;
    return std::nullopt;
}

double SupplyPipeVelocity(double q, double dj) { return 4000 * q / (kPi * (dj * dj)); }

double HazenWilliamsUnitLoss(int c, double dj, double q) {
    return 105 * std::pow(static_cast<double>(c), -1.85) * std::pow(0.001 * dj, -4.87) * std::pow(0.001 * q, 1.85);
}

float HazenWilliamsLoss(int c, float dj, double q) {
    return static_cast<float>(HazenWilliamsUnitLoss(c, static_cast<double>(dj), q));
}

double FiveCharCut(double x) {
    if (!std::isfinite(x)) return x;
    // Five characters hold the whole part only below 100000 (above -10000); beyond, the
    // cut would keep a different number ("1.58E+15" would read 1.581).
    if (x >= kFiveCharCutLimit || x <= -kFiveCharCutLimit / 10)
        return std::copysign(std::numeric_limits<double>::infinity(), x);
    return LeadingNumber(QStringView(NumberText(x)).left(5));
}

double RoundHalfEven(float value, int decimals) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    return RoundHalfEven(LeadingNumber(NumberText(value)), decimals);
}

QString supplyVelocityText(double velocity) { return zf(RoundHalfEven(FiveCharCut(velocity), 2)); }

QString supplyUnitLossText(float loss) { return zf(RoundHalfEven(loss, 3)); }

}  // namespace quorvel
