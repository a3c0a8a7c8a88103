#pragma once

// The storm-intensity formula q = A(1 + C·lgP)/(t + b)^n, in L/s/ha with t and b in
// minutes, and the text of its value. What its boxes may hold, and the roof's design
// intensity written only from boxes that pass, are storm_inputs.h's.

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

// The texts of the boxes the intensity is read from: the storm sheets' return period and
// surface concentration time, or the roof's.
struct StormFormulaTexts {
    QString a;  // ys(0)
    QString c;  // ys(1)
    QString p;  // ys(2); the roof's ys(24)
    QString t;  // ys(4); the roof's ys(25)
    QString b;  // ys(3)
    QString n;  // ys(9)
};

// q rounded to three decimals (half to even) followed by its unit: "626.24(L/s/ha)".
// None where the formula has no value.
std::optional<QString> stormIntensityText(const StormFormulaInputs &in);

}  // namespace quorvel
