#include "core/outdoor/storm_formula.h"

#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

std::optional<double> stormIntensity(const StormFormulaInputs &in) {
    const std::optional<double> lgP = decimalLog(in.p);
    const double base = in.t + in.b;
    if (!lgP || !(base > 0)) return std::nullopt;
    const double q = in.a * (1 + in.c * *lgP) / std::pow(base, in.n);
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

StormFormulaInputs stormFormulaInputs(const StormFormulaTexts &texts) {
    const auto number = [](const QString &text) {
        const ShapedNumber n = shapeOfNumber(text);
        return n.shape == NumberShape::Number ? n.value : 0.0;
    };
    StormFormulaInputs in;
    in.a = number(texts.a);
    in.c = number(texts.c);
    in.p = number(texts.p);
    in.t = number(texts.t);
    in.b = number(texts.b);
    in.n = number(texts.n);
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
    const std::pair<const QString *, double *> boxes[] = {{&texts.a, &in.a}, {&texts.c, &in.c}, {&texts.p, &in.p},
                                                          {&texts.t, &in.t}, {&texts.b, &in.b}, {&texts.n, &in.n}};
    for (const auto &[text, into] : boxes) {
        const ShapedNumber n = shapeOfNumber(*text);
        if (n.shape != NumberShape::Number) return intensityNoValueText();
        *into = n.value;
    }
    return stormIntensityText(in).value_or(intensityNoValueText());
}

QString intensityNoValueText() { return QStringLiteral("无法计算"); }

}  // namespace quorvel
