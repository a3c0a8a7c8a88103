#include "core/hydraulics/drain_materials.h"

#include <QString>

namespace quorvel {

std::optional<DrainMaterial> drainMaterialFromText(QStringView text) {
    for (const DrainMaterialSpec &m : DrainMaterials)
        if (text == QString::fromUtf8(m.text)) return m.material;
    return std::nullopt;
}

const DrainMaterialSpec &drainMaterialSpec(DrainMaterial material) {
    for (const DrainMaterialSpec &m : DrainMaterials)
        if (m.material == material) return m;
    return DrainMaterials.back();
}

double manningN(DrainMaterial material) { return drainMaterialSpec(material).nCode * 0.001; }

}  // namespace quorvel
