#include "core/hydraulics/horizontal_drain_ladder.h"

#include "core/hydraulics/part_full_flow.h"
#include "core/hydraulics/part_full_search.h"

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

std::optional<SizedHorizontalDrain> sizeHorizontalDrain(double qp, DrainMaterial material, double slope,
                                                        int leastNominal) {
    const double n = manningN(material);
    std::optional<HorizontalDrainRow> size = chooseHorizontalDrain(qp, n, slope);
    if (!size) return std::nullopt;
    if (size->nominal() < leastNominal)
        for (const HorizontalDrainRow &row : HorizontalDrainLadder)
            if (row.nominal() >= leastNominal) {
                size = row;
                break;
            }
    // The chosen diameter carries qp below its filling limit, and a larger one carries it
    // lower still, so the solver finds it.
    const std::optional<PartFullSection> section = partFullSearch(size->diameter(), n, slope, qp);
    if (!section) return std::nullopt;
    return SizedHorizontalDrain{horizontalDrainLabel(*size, material), size->nominal(), section->filling,
                                section->velocity};
}

}  // namespace quorvel
