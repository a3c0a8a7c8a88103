#pragma once

// The computation of the water pipe-hydraulics dialog "gssljs": for one flow and one pipe
// length, every size row of the grid gets its velocity, unit head loss (Shevelev or
// Hazen-Williams, in MPa/m), head loss over the length and largest water hammer; rows
// whose velocity lies in the chosen band are highlighted.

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

// Colours of the result cells: grey, rows in the velocity band, and white when the band
// is switched off.
inline constexpr Rgb ToolGridGrey{0xDF, 0xDF, 0xDF};
inline constexpr Rgb InBandColor{0xFF, 0xE0, 0xE0};

// The pipe classes of the band list, in list order. A class with a band writes it into
// the band boxes; "无" switches the highlight off; "其他" keeps the band as typed.
struct VelocityClass {
    const char *name;
    const char *min;  // nullptr: the band boxes stay as they are
    const char *max;
};
std::span<const VelocityClass> velocityClasses();
// The class of that list text, or nullptr.
const VelocityClass *velocityClassOf(QStringView name);
// The list text that switches the highlight off.
inline constexpr const char *kNoVelocityClass = "无";

// Paints columns 1 to 7 of rows 1 to 24: grey, rows whose velocity v has
// min <= v <= max in the band colour, and everything white when `off`.
void paintVelocityBand(CalcSheet &grid, bool off, double min, double max);

}  // namespace quorvel
