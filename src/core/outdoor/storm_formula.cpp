#include "core/outdoor/storm_formula.h"

#include "core/sheets/number_text.h"

#include <cmath>
#include <optional>

namespace quorvel {

std::optional<double> stormIntensity(const StormFormulaInputs &in) {
    const std::optional<double> lgP = decimalLog(in.p);
    const double base = in.t + in.b;
    if (!lgP || !(base > 0)) return std::nullopt;
    const double q = in.a * (1 + in.c * *lgP) / std::pow(base, in.n);
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

std::optional<QString> stormIntensityText(const StormFormulaInputs &in) {
    const std::optional<double> q = stormIntensity(in);
    if (!q) return std::nullopt;
    // zf keeps the leading zero of a fraction, so a tiny intensity reads "0.139", not ".139".
    return zf(roundHalfEven(*q, 3)) + QStringLiteral("(L/s/ha)");
}

}  // namespace quorvel
