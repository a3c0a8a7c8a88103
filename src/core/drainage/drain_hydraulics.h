#pragma once

// The computation of the drain pipe-hydraulics dialog "pssljs": for one flow, one pipe
// length, one slope and one Manning roughness, every size row of the grid gets the
// part-full velocity and filling at which it carries the flow (the drainage
// calculation's own solver), the fall over the length, and its full-bore velocity and
// flow. Rows whose part-full velocity lies in the chosen band are highlighted.

#include "core/hydraulics/velocity_band.h"
#include "core/sheets/calc_sheet.h"

#include <QString>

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

// Paints columns 1 to 5 of rows 1 to 16: grey, rows whose part-full velocity v has
// min <= v <= max in the band colour, and everything white when `off`.
// Where the grid's velocities and results stand.
BandArea drainBandArea();

}  // namespace quorvel
