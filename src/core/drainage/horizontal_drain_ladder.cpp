#include "core/drainage/horizontal_drain_ladder.h"

#include "core/drainage/part_full_flow.h"

#include <cmath>

namespace quorvel {

double horizontalDrainCapacity(const HorizontalDrainRow &row, double n, double slope) {
    if (!(slope >= 0) || !(n > 0)) return 0;
    const double d = row.diameter();
    const float theta = static_cast<float>(*fillingAngle(row.fillingLimit));
    const float i = static_cast<float>(slope);
    const float r = static_cast<float>(partFullRadius(d, theta));
    const float v = static_cast<float>(manningVelocity(r, n, i));
    return partFullDischarge(d, theta, v);
}

std::optional<HorizontalDrainRow> chooseHorizontalDrain(double qp, double n, double slope) {
    if (!(qp >= 0) || !(slope >= 0) || !(n > 0)) return std::nullopt;
    for (const HorizontalDrainRow &row : HorizontalDrainLadder)
        if (qp <= horizontalDrainCapacity(row, n, slope)) return row;
    return std::nullopt;
}

const char *horizontalDrainLabel(const HorizontalDrainRow &row, DrainMaterial material) {
    for (std::size_t k = 0; k < DrainMaterials.size(); ++k)
        if (DrainMaterials[k].material == material) return row.labels[k];
    return row.labels.back();
}

}  // namespace quorvel
