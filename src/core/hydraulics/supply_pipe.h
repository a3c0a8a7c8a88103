#pragma once

// Sizing a cold-water pipe segment from its design flow, its velocity and its
// Hazen-Williams unit head loss, and the cell texts in which every water-supply
// calculation writes them, so that all of them write alike.

#include "core/hydraulics/supply_pipe_table.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// The material of a "管材类型" item: the steel text, then the plastic text; any other
// text, the copper item included, sizes as copper.
SupplyPipeMaterial supplyPipeMaterialFromText(QStringView text);
int hazenWilliamsC(SupplyPipeMaterial material);

// The ladder of a material: De for plastic, DN otherwise.
std::span<const SupplyPipeSize> supplyPipeTable(SupplyPipeMaterial material);

// The smallest size of a ladder whose bound covers q (a flow equal to a bound takes that
// size); none for a negative flow, for no number at all, or for one above the largest
// bound. Any ladder whose rows give a `bound()` in L/s: the cold ladders here, the
// hot-water ladders beside them.
template <typename Size>
const Size *selectFromLadder(double q, std::span<const Size> ladder) {
    if (!(q >= 0)) return nullptr;
    for (const Size &size : ladder)
        if (q <= size.bound()) return &size;
    return nullptr;
}

// The smallest size whose bound covers q (a flow equal to a bound takes that size);
// empty for a negative flow or one above the largest bound.
std::optional<SupplyPipeSize> selectSupplyPipe(double q, SupplyPipeMaterial material);

// m/s from L/s and a bore in mm.
double supplyPipeVelocity(double q, double dj);

// kPa/m from the coefficient, the bore in mm and the flow in L/s: 105·C^-1.85·dj^-4.87·q^1.85
// with dj in m and q in m³/s, in double precision.
double hazenWilliamsUnitLoss(int c, double dj, double q);
// The same kept in single precision, as the cold-water loss columns and their sums expect.
float hazenWilliamsLoss(int c, float dj, double q);

// What the first five characters of the number's plain text hold: for 0 <= x < 100000
// a truncation to 4 decimals below 1, 3 below 10, 2 below 100, 1 below 1000, and to
// the whole number from 1000 on. A value whose whole part five characters cannot hold
// (100000 and above, -10000 and below) has no cut: the result is infinite with the
// value's sign, which the pipe ladder takes as out of range.
inline constexpr double kFiveCharCutLimit = 100000;
double fiveCharCut(double x);

}  // namespace quorvel
