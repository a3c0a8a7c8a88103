#pragma once

// The shape of the hot-water sheets' input tables: what each sheet's table (beside its
// column table) names, with the values each input can mean. The panel boxes of the
// heat-loss mode and the cells that mode reads are alike on both sheets but for a label.

#include "core/hydraulics/supply_inputs.h"

namespace quorvel {

struct HeatLossSpecs {
    // The panel's boxes, read in the heat-loss mode (the hydraulic mode keeps them disabled).
    InputSpec maxTemp;      // 最高水温
    InputSpec minTemp;      // 最低水温
    InputSpec ambientTemp;  // 环境温度, the default of a row's tj
    InputSpec insulation;   // 保温系数, the default of a row's η
    InputSpec thickness;    // 保温层厚度 / 保温厚度, m
    // A row's cells in the heat-loss mode: its length, which the insulated surface needs
    // (an empty one keeps its own message), and a typed coefficient and ambient temperature.
    InputSpec length;
    InputSpec rowInsulation;
    InputSpec rowAmbient;
};

// From `lower` to `upper`, and 0 or at least 0.001 in magnitude: a sheet shows these to
// three decimals at most, and a default written from "1e-300" would be 300 digits long.
constexpr NumberRange fromTo(double lower, NumberRange::Bound upperKind, double upper) {
    return {NumberRange::Bound::AtLeast, lower, upperKind, upper, upper > -lower ? upper : -lower, 0.001};
}
// Water between freezing and boiling; a room or duct from -50 to 100 ℃.
inline constexpr NumberRange kWaterTemperature = fromTo(0, NumberRange::Bound::AtMost, 100);
inline constexpr NumberRange kAmbientTemperature = fromTo(-50, NumberRange::Bound::AtMost, 100);
// η from a bare pipe (0) to a perfect insulation (1).
inline constexpr NumberRange kInsulationCoefficient = fromTo(0, NumberRange::Bound::AtMost, 1);
// An insulation thickness in m, 1 m and more being a thickness typed in mm.
inline constexpr NumberRange kInsulationThickness = fromTo(0, NumberRange::Bound::Below, 1);

// The inputs of a row of either hot-water sheet.
struct HotRowSpecs {
    InputSpec units;
    InputSpec households;  // the probability sheet's; the equivalent sheet has none
    InputSpec length;      // the hydraulic mode's: empty is 0 m
    HeatLossSpecs heat;
};

}  // namespace quorvel
