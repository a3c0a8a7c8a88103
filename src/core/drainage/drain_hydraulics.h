#pragma once

// The computation of the drain pipe-hydraulics dialog "pssljs": for one flow, one pipe
// length, one slope and one Manning roughness, every size row of the grid gets the
// part-full velocity and filling at which it carries the flow (the drainage
// calculation's own solver), the fall over the length, and its full-bore velocity and
// flow. Rows whose part-full velocity lies in the chosen band are highlighted.

#include "core/hydraulics/velocity_band.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <array>
#include <optional>

namespace quorvel {

struct DrainHydraulicsInput {
    double flow = 0;                  // Q, in the unit of the list
    bool cubicMetresPerHour = false;  // the unit list reads "m3/h" (else L/s)
    double length = 0;                // L in m
    double slope = 0;                 // i
    double roughness = 0;             // Manning's n
};

// The flow in L/s.
double drainHydraulicsFlow(const DrainHydraulicsInput &in);

// The five result cells of one size row. A value that cannot be computed (a flow beyond
// what the pipe carries or below zero, a roughness not above zero, a negative slope) is
// "-"; a value that is zero is "0".
struct DrainHydraulicsCells {
    QString velocity;      // m/s, 3 decimals
    QString filling;       // h/D, 3 decimals
    QString fall;          // m, i times L, not rounded
    QString fullVelocity;  // m/s, 3 decimals
    QString fullFlow;      // L/s, 3 decimals, from the full-bore velocity as shown
    friend bool operator==(const DrainHydraulicsCells &, const DrainHydraulicsCells &) = default;
};

// One row of a pipe of `diameterMm`.
DrainHydraulicsCells computeDrainHydraulicsRow(const DrainHydraulicsInput &in, double diameterMm);

// Columns 1 to 5 of size rows 1 to 16, shown or hidden, from the labels in column 0.
void recomputeDrainHydraulics(CalcSheet &grid, const DrainHydraulicsInput &in);

// Where the grid's velocities and results stand.
BandArea drainBandArea();

// Empties columns 1 to 5 of size rows 1 to 16, none of them in the band: what a refused
// run leaves, and what a changed flow, length, slope or roughness leaves until the next run.
void emptyDrainHydraulics(CalcSheet &grid, bool bandOff);

// The boxes of the dialog by their number ("Tx_0" to "Tx_5").
struct DrainHydraulicsBox {
    enum : int { Flow, Length, BandMin, BandMax, Slope, Roughness, Count };
};

// What each box can mean: a flow and a length above 0, a slope above 0 up to 1 (a drain
// without a fall carries nothing; the slope is a fraction, 0.005), a Manning n above 0 up
// to 0.1 (beyond any pipe's), and the velocity band. The smallest slope is the millionth
// the table's falls are written to; up to the largest values every cell stays a figure
// without an exponent.
inline constexpr std::array<InputSpec, DrainHydraulicsBox::Count> kDrainHydraulicsInputs{{
    {"流量(Q)", aboveZero(1e5, 0.01)},
    {"管长(L)", aboveZero(1e5, 0.001)},
    kBandMinInput,
    kBandMaxInput,
    {"管道坡度(i)", aboveZeroAtMost(1, 1e-6)},
    {"粗糙系数(n)", aboveZeroAtMost(0.1, 0.001)},
}};

// One run of the dialog: its boxes as typed with the lists as they stand.
struct DrainHydraulicsRun {
    std::array<QString, DrainHydraulicsBox::Count> boxes;
    bool cubicMetresPerHour = false;
    bool bandOff = false;  // the class "无": no band, its boxes are not read
};

// The table's input as the boxes hold it by the input rule; none when a box cannot be
// taken, each such box named in `check`.
std::optional<DrainHydraulicsInput> readDrainHydraulics(const DrainHydraulicsRun &run, InputCheck &check);
// The run: the table and its band from the boxes. Boxes that cannot be taken leave every
// result cell empty and no row in the band, and give the one box that names them.
std::optional<CalcMessage> runDrainHydraulics(CalcSheet &grid, const DrainHydraulicsRun &run);
// Leaving a box: the band alone is painted again, by the velocities that stand. A band
// that cannot be taken leaves the table empty as a run does.
std::optional<CalcMessage> paintDrainHydraulicsBand(CalcSheet &grid, const DrainHydraulicsRun &run);

}  // namespace quorvel
