#pragma once

// The formulas of a siphonic roof pipe: the size series of a material, the inner
// diameter of a size label, the size a design gives a segment and the size a typed
// number stands for in a check, the velocity and the Hazen-Williams unit head loss.

#include "core/outdoor/roof_tables.h"

#include <QStringView>
#include <optional>

namespace quorvel {

// "不锈钢(SS)管" stainless, "高密度聚乙烯(HDPE)管" HDPE, any other text cast iron.
RoofSeries roofSeries(QStringView material);

// The inner diameter of a label (exact text), tenths of a millimetre.
std::optional<int> roofBore(QStringView label);

// The diameter d = 1000·√(0.004·Q/π/vd) that carries Q (L/s) at the velocity vd, mm to
// 2 decimals; none for a negative flow or a velocity not above 0.
std::optional<double> roofRequiredDiameter(double flow, double velocity);

// The label of a required diameter d (mm) for the pipe states 1 to 3: the band's own
// size for states 1 and 2, the next larger for the discharge pipe (3). None below the
// smallest diameter of the series.
std::optional<const char *> roofDiameterLabel(double diameter, double state, RoofSeries series);

// The label a design gives a segment of the pipe state (0 to 3) with the flow Q; none
// for another state or a diameter below the smallest of the series (the cell keeps its
// text then).
std::optional<const char *> roofDesignLabel(double state, double flow, RoofSeries series);

// The label of a nominal size typed as a number; none below 1, so that a label typed
// as such ("DN100" reads 0) stays as typed.
std::optional<const char *> roofCheckLabel(double size, RoofSeries series);

// Velocity v = 0.004·Q/π/(0.0001·dj)², m/s, with dj in tenths of a millimetre.
double roofVelocity(double flow, int boreTenths);
// Unit head loss i = 105·C^-1.85·(0.0001·dj)^-4.87·(0.001·Q)^1.85, kPa/m; none for a
// negative flow or C not above 0.
std::optional<double> roofUnitLoss(double flow, int boreTenths, double hazenWilliams);

}  // namespace quorvel
