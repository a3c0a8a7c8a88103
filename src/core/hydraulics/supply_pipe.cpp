/*
 * Maps a panel's material text to a Hazen-Williams coefficient and a size ladder, and picks the
 * smallest ladder size for a flow. It computes velocity and unit head loss from flow and bore.
 * fiveCharCut gives the value that the first five characters of a number's text hold, for values
 * the sheets show that way.
 */
#include "core/hydraulics/supply_pipe.h"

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

int hazenWilliamsC(SupplyPipeMaterial material) { return spec(material).c; }

std::span<const SupplyPipeSize> supplyPipeTable(SupplyPipeMaterial material) {
    if (material == SupplyPipeMaterial::Plastic) return kDeLadder;
    return kDnLadder;
}

// The chosen ladder row is copied into the optional, so the result does not point into the table.
std::optional<SupplyPipeSize> selectSupplyPipe(double q, SupplyPipeMaterial material) {
    if (const SupplyPipeSize *size = selectFromLadder(q, supplyPipeTable(material))) return *size;
    return std::nullopt;
}

// Converts L/s to m³/s and mm to m. For example, q = 0.2 and dj = 20.25 give 800 / (π·410.06) ≈
// 0.62 m/s.
double supplyPipeVelocity(double q, double dj) { return 4000 * q / (kPi * (dj * dj)); }

double hazenWilliamsUnitLoss(int c, double dj, double q) {
    return 105 * std::pow(static_cast<double>(c), -1.85) * std::pow(0.001 * dj, -4.87) * std::pow(0.001 * q, 1.85);
}

float hazenWilliamsLoss(int c, float dj, double q) {
    return static_cast<float>(hazenWilliamsUnitLoss(c, static_cast<double>(dj), q));
}

double fiveCharCut(double x) {
    if (!std::isfinite(x)) return x;
    // Five characters hold the whole part only below 100000 (above -10000); beyond, the
    // cut would keep a different number ("1.58E+15" would read 1.581).
    if (x >= kFiveCharCutLimit || x <= -kFiveCharCutLimit / 10)
        return std::copysign(std::numeric_limits<double>::infinity(), x);
    // Example: 12.3456 has the text "12.3456", which cuts to "12.34" and reads 12.34. This is a
    // truncation, not a rounding.
    return leadingNumber(QStringView(numberText(x)).left(5));
}

}  // namespace quorvel
