#pragma once

// The four drain pipe materials of the drainage panels, with Manning's roughness and
// the series their size labels are written in. The roughness is the national code's
// (cast iron 0.013, steel 0.012), which the drain pipe-hydraulics dialog reads too.

#include <QStringView>
#include <array>
#include <optional>

namespace quorvel {

enum class DrainMaterial { CastIron, Concrete, Steel, Plastic };

struct DrainMaterialSpec {
    DrainMaterial material;
    const char *text;  // UTF-8 item of the "管材类型" lists
    int nCode;         // Manning's n times 1000
};

// In the order the material lists offer them.
// clang-format off
inline constexpr std::array<DrainMaterialSpec, 4> DrainMaterials{{
    {DrainMaterial::CastIron, "排水铸铁管", 13},
    {DrainMaterial::Concrete, "排水混凝土管、钢筋混凝土管", 14},
    {DrainMaterial::Steel, "排水钢管", 12},
    {DrainMaterial::Plastic, "排水塑料管", 9},
}};
// clang-format on

// The items of the "管材类型" lists.
inline constexpr std::array<const char *, 4> kDrainMaterialItems{DrainMaterials[0].text, DrainMaterials[1].text,
                                                                 DrainMaterials[2].text, DrainMaterials[3].text};

// Manning's n times 1000 of a material, for tables built at compile time.
constexpr int manningCode(DrainMaterial material) {
    for (const DrainMaterialSpec &m : DrainMaterials)
        if (m.material == material) return m.nCode;
    return DrainMaterials.back().nCode;
}

// The material of a list item; empty for any other text.
std::optional<DrainMaterial> drainMaterialFromText(QStringView text);
const DrainMaterialSpec &drainMaterialSpec(DrainMaterial material);
// Manning's n: the code times 0.001.
double manningN(DrainMaterial material);

}  // namespace quorvel
