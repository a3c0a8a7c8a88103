#pragma once

// The storm-intensity formula q = A(1 + C·lgP)/(t + b)^n, in L/s/ha with t and b in
// minutes, and the text of the roof module's design intensity.

#include <QString>
#include <QStringView>
#include <optional>

namespace quorvel {

struct StormFormulaInputs {
    double a = 0;  // A
    double b = 0;  // b, min
    double c = 0;  // C
    double n = 0;  // n
    double p = 0;  // return period P, years
    double t = 0;  // duration t, min
};

// q in L/s/ha. No value for P <= 0, t + b <= 0, or a result that is not a finite
// number, so that no "inf" or "nan" ever reaches a box or a cell.
std::optional<double> stormIntensity(const StormFormulaInputs &in);

// The texts of the boxes the intensity is read from.
struct StormFormulaTexts {
    QString a;  // ys(0)
    QString c;  // ys(1)
    QString p;  // ys(24)
    QString t;  // ys(25)
    QString b;  // ys(3)
    QString n;  // ys(9)
};
// The numbers the boxes hold by the input rule, 0 for a box that holds none.
StormFormulaInputs stormFormulaInputs(const StormFormulaTexts &texts);

// q rounded to three decimals (half to even) followed by its unit: "626.24(L/s/ha)".
// None where the formula has no value.
std::optional<QString> stormIntensityText(const StormFormulaInputs &in);

// What the design-intensity box ys(28) and its tooltip show: the intensity text, or
// intensityNoValueText() where the formula has no value or a box holds no number by the
// input rule (number_input.h: empty, no leading number, digits running on after a
// separator, beyond every double).
QString roofDesignIntensityText(const StormFormulaTexts &texts);
QString intensityNoValueText();

}  // namespace quorvel
