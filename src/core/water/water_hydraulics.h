#pragma once

// The computation of the water pipe-hydraulics dialog "gssljs": for one flow and one pipe
// length, every size row of the grid gets its velocity, unit head loss (Shevelev or
// Hazen-Williams, in MPa/m), head loss over the length and largest water hammer; rows
// whose velocity lies in the chosen band are highlighted.

#include "core/hydraulics/velocity_band.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <QStringView>
#include <array>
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

// Empties the result columns of size rows 1 to 24, none of them in the band: what a
// refused run leaves, and what a changed flow or length leaves until the next run.
void emptyWaterHydraulics(CalcSheet &grid, bool bandOff);

// The boxes of the dialog by their number ("Tx_0" to "Tx_3").
struct WaterHydraulicsBox {
    enum : int { Flow, Length, BandMin, BandMax, Count };
};

// What each box can mean: a flow and a length above 0 (a table for no flow or no pipe
// says nothing), and the velocity band. From the smallest flow on the smallest bore of
// every table shows a velocity (cast iron's DN50 at 0.01 m3/h 0.001 m/s); up to the
// largest flow and length every cell of every size stays a figure without an exponent
// (DN10 of the thickened table at 10^5 L/s over 10^5 m loses some 5·10^14 MPa).
inline constexpr std::array<InputSpec, WaterHydraulicsBox::Count> kWaterHydraulicsInputs{{
    {"流量(Q)", aboveZero(1e5, 0.01)},
    {"管长(L)", aboveZero(1e5, 0.001)},
    kBandMinInput,
    kBandMaxInput,
}};

// One run of the dialog: its boxes as typed with the lists and options as they stand.
struct WaterHydraulicsRun {
    std::array<QString, WaterHydraulicsBox::Count> boxes;
    bool cubicMetresPerHour = false;
    LossFormula formula = LossFormula::Shevelev;
    std::int16_t waveFactor = 1;
    std::int16_t hazenC = 100;
    bool bandOff = false;  // the class "无": no band, its boxes are not read
};

// The table's input as the boxes hold it by the input rule; none when a box cannot be
// taken, each such box named in `check`.
std::optional<HydraulicsInput> readWaterHydraulics(const WaterHydraulicsRun &run, InputCheck &check);
// The table and its band from the boxes. Boxes that cannot be taken leave every result
// cell empty and no row in the band, and give the one box that names them.
std::optional<CalcMessage> runWaterHydraulics(CalcSheet &grid, const WaterHydraulicsRun &run);

// The pipe classes of the band list, in list order.
std::span<const VelocityClass> waterVelocityClasses();
// Where the grid's velocities and results stand.
BandArea waterBandArea();

}  // namespace quorvel
