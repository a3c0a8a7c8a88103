#pragma once

// The horizontal-drain ladder: five diameters from 0.10 m to 0.30 m, each carrying its
// Manning flow at its filling limit (h/D 0.5 for 0.10 m, 0.6 above). A drain takes the
// smallest diameter that carries its design flow, labelled in its material's series.
// Also the falls of a drain segment.

#include "core/hydraulics/drain_materials.h"

#include <array>
#include <optional>

namespace quorvel {

struct HorizontalDrainRow {
    int code;             // diameter in cm
    double fillingLimit;  // h/D at which the row's capacity is taken
    // Size labels by material, in the order of DrainMaterials.
    std::array<const char *, 4> labels;

    double diameter() const { return code * 0.01; }
    // The nominal diameter in mm, by which a drain compares with a stack (drain_size_order).
    int nominal() const { return code * 10; }
};

// clang-format off
inline constexpr std::array<HorizontalDrainRow, 5> HorizontalDrainLadder{{
    {10, 0.5, {"DN100", "D100", "DN100", "d110"}},
    {15, 0.6, {"DN150", "D150", "DN150", "d160"}},
    {20, 0.6, {"DN200", "D200", "DN200", "d225"}},
    {25, 0.6, {"DN250", "D250", "DN250", "d250"}},
    {30, 0.6, {"DN300", "D300", "DN300", "d315"}},
}};
// clang-format on

// The slope a horizontal drain gets when its slope cell is empty.
inline constexpr const char *kDefaultDrainSlope = "0.026";
inline constexpr double kDefaultDrainSlopeValue = 0.026;

// L/s that the row carries at its filling limit for the n and slope. The angle, the
// slope, R and v are kept in single precision, the flow in double.
double horizontalDrainCapacity(const HorizontalDrainRow &row, double n, double slope);

// The first row whose capacity is at least qp (a flow equal to a capacity takes that
// row). Empty for a flow below 0 or above the 0.30 m row, or a negative slope.
std::optional<HorizontalDrainRow> chooseHorizontalDrain(double qp, double n, double slope);

// The row's label in the material's series ("d110", "DN100", "D100").
const char *horizontalDrainLabel(const HorizontalDrainRow &row, DrainMaterial material);

// A horizontal drain sized for its design flow: the row of the ladder that carries qp at
// the slope, or the first row of at least `leastNominal` mm where that one is smaller (a
// drain below a larger pipe of its path), with the filling and velocity at which it
// carries qp. Empty beyond the ladder (or when the solver finds no filling), so the
// caller names the row.
struct SizedHorizontalDrain {
    const char *label;
    int nominal;      // mm
    double filling;   // h/D
    double velocity;  // m/s
};
std::optional<SizedHorizontalDrain> sizeHorizontalDrain(double qp, DrainMaterial material, double slope,
                                                        int leastNominal = 0);

// The fall of a segment, L·I in m, and its running sum down the sheet.
inline double drainFall(double length, double slope) { return length * slope; }
inline double cumulativeDrainFall(double above, double fall) { return above + fall; }

}  // namespace quorvel
