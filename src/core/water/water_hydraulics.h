#pragma once

// The computation of the water pipe-hydraulics dialog "gssljs": for one flow and one pipe
// length, every size row of the grid gets its velocity, unit head loss (Shevelev or
// Hazen-Williams, in MPa/m), head loss over the length and largest water hammer; rows
// whose velocity lies in the chosen band are highlighted.

#include "core/hydraulics/velocity_band.h"
#include "core/sheets/calc_sheet.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

enum class LossFormula { Shevelev, HazenWilliams };

struct HydraulicsInput {
    double flow = 0;                  // Q, in the unit of the list
    bool cubicMetresPerHour = false;  // the unit list reads "m3/h" (else L/s)
    double length = 0;                // L in m
    LossFormula formula = LossFormula::Shevelev;
    std::int16_t waveFactor = 1;  // k of the material, in hundredths
    std::int16_t hazenC = 100;    // C of the material
};

// The flow in m3/s.
double hydraulicsFlow(const HydraulicsInput &in);

// The four result cells of one size row. A value that does not exist (no bore, no pipe
// wall, a flow outside the formula's domain) is "-"; a value that is zero is "0".
struct HydraulicsCells {
    QString velocity;  // m/s, 3 decimals
    QString unitLoss;  // MPa/m, 8 decimals
    QString headLoss;  // MPa, unit loss as shown times L
    QString hammer;    // MPa, 3 decimals
    friend bool operator==(const HydraulicsCells &, const HydraulicsCells &) = default;
};

// One row from its calculation inner diameter and outer diameter texts (mm).
HydraulicsCells computeHydraulicsRow(const HydraulicsInput &in, QStringView calcInner, QStringView outer);

// Columns 1, 2, 3 and 7 of size rows 1 to 24, shown or hidden.
void recomputeHydraulics(CalcSheet &grid, const HydraulicsInput &in);

// The pipe classes of the band list, in list order.
std::span<const VelocityClass> waterVelocityClasses();
// Where the grid's velocities and results stand.
BandArea waterBandArea();

}  // namespace quorvel
