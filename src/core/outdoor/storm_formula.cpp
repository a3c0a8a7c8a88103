#include "core/outdoor/storm_formula.h"

#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace quorvel {

std::optional<double> stormIntensity(const StormFormulaInputs &in) {
    const std::optional<double> lgP = decimalLog(in.p);
    const double base = in.t + in.b;
    if (!lgP || !(base > 0)) return std::nullopt;
    const double q = in.a * (1 + in.c * *lgP) / std::pow(base, in.n);
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

namespace {

// A box's number; none for a box that holds no number or more than one.
std::optional<double> boxNumber(const QString &text) {
    const ShapedNumber n = shapeOfNumber(text);
    if (n.shape != NumberShape::Number) return std::nullopt;
    return n.value;
}

// The formula's six boxes, each with where its number goes.
std::array<std::pair<const QString *, double *>, 6> formulaBoxes(const StormFormulaTexts &texts,
                                                                 StormFormulaInputs &in) {
    return {{{&texts.a, &in.a},
             {&texts.c, &in.c},
             {&texts.p, &in.p},
             {&texts.t, &in.t},
             {&texts.b, &in.b},
             {&texts.n, &in.n}}};
}

}  // namespace

StormFormulaInputs stormFormulaInputs(const StormFormulaTexts &texts) {
    StormFormulaInputs in;
    for (const auto &[text, into] : formulaBoxes(texts, in)) *into = boxNumber(*text).value_or(0.0);
    return in;
}

std::optional<QString> stormIntensityText(const StormFormulaInputs &in) {
    const std::optional<double> q = stormIntensity(in);
    if (!q) return std::nullopt;
    // zf keeps the leading zero of a fraction, so a tiny intensity reads "0.139", not ".139".
    return zf(roundHalfEven(*q, 3)) + QStringLiteral("(L/s/ha)");
}

QString roofDesignIntensityText(const StormFormulaTexts &texts) {
    // A place without known parameters leaves its boxes empty, and a box may hold a text
    // that is no number ("abc", "1,5"): reading such a box as its leading number would
    // show an intensity beside it that nobody asked for.
    StormFormulaInputs in;
    for (const auto &[text, into] : formulaBoxes(texts, in)) {
        const std::optional<double> v = boxNumber(*text);
        if (!v) return intensityNoValueText();
        *into = *v;
    }
    return stormIntensityText(in).value_or(intensityNoValueText());
}

QString intensityNoValueText() { return QStringLiteral("无法计算"); }

}  // namespace quorvel
