#pragma once

// What each input of the roof siphonic rainwater run may hold: the roof boxes of the
// panel Frameys(0) and the columns the user types on sheet 14, each by the name its box
// or heading shows. A value outside its range, or one so large or so small that a
// computed cell would no longer show a number, is named before the run, and nothing of
// the system is computed from it.

#include "core/sheets/number_input.h"

namespace quorvel::RoofInput {

// x ≥ lower, magnitudes up to `largest`.
constexpr NumberRange atLeast(double lower, double largest) {
    return {NumberRange::Bound::AtLeast, lower, NumberRange::Bound::None, 0, largest, 0};
}

// The panel. The Hazen-Williams C is taken as a whole number (100 to 150 for the roof's
// pipes), so one below 1 would be 0.
inline constexpr InputSpec HazenWilliams{"海曾系数", atLeast(1, 1e4)};
// The runoff coefficient of the design intensity, as the storm sheets' (0 < ψ ≤ 1).
inline constexpr InputSpec Runoff{"径流系数ψ", aboveZeroAtMost(1, 0.001)};
// The flow of one roof drain, asked only where a row takes it.
inline constexpr InputSpec DrainFlow{"雨水斗流量(L/s)", aboveZero(1000, 0.01)};

// The columns. A row with a length is a pipe; one without is not calculated.
inline constexpr InputSpec Length{"管道长度(m)", aboveZero(1e4, 0.01)};
// The code the cell's list writes, 0 to 3; an empty cell is a riser (0).
inline constexpr InputSpec State{"管道状态", between(0, 3)};
// A drain flow typed into a riser or suspended pipe; 0 where the segment takes in none.
inline constexpr InputSpec RowDrainFlow{"雨水斗流量(L/s)", atLeastZero(1000, 0.001)};
// "系统校核": a label of the bore table, or a nominal size in millimetres.
inline constexpr InputSpec Size{"管径DN(De)", atLeast(1, 1e4)};

}  // namespace quorvel::RoofInput
