#pragma once

// The cold-water pipe-size ladder: the DN series for steel, cast iron, copper and
// stainless steel, and the De series for plastic pipe, each with the calculation bore,
// the velocity limit and the flow that fills the bore at that limit.

#include <array>

namespace quorvel {

enum class SupplyPipeMaterial { Steel, Copper, Plastic };

struct SupplyPipeMaterialSpec {
    SupplyPipeMaterial material;
    const char *text;  // UTF-8 item of the panels' "管材类型" list
    int c;             // Hazen-Williams coefficient
};

// In the order the material lists offer them; the panels start on the steel item.
// clang-format off
inline constexpr std::array<SupplyPipeMaterialSpec, 3> kSupplyPipeMaterials{{
    {SupplyPipeMaterial::Plastic, "各种塑料管、内衬(涂)塑管", 140},
    {SupplyPipeMaterial::Copper, "铜管、不锈钢管", 130},
    {SupplyPipeMaterial::Steel, "普通钢管、铸铁管", 100},
}};
// clang-format on

// The velocity list of the water panels. The limits themselves live in the ladder;
// the calculations never read this text.
inline constexpr const char *kSupplyVelocityItem = "DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s";
inline constexpr const char *kSupplyHydraulicsToolItem = "调用给水水力计算工具";

// The largest flow of a size, L/s: the flow that fills its bore dj (mm) at its velocity
// limit (m/s), with pi = 3.1415926. Every ladder derives it from the bore, so the two
// cannot disagree.
constexpr double ladderBound(float dj, double vmax) {
    const double d = static_cast<double>(dj);
    return 3.1415926 / 4 * d * d * vmax / 1000;
}

struct SupplyPipeSize {
    const char *label;  // written into the size cell as it stands
    float dj;           // calculation bore in mm (exact in single precision)
    double vmax;        // velocity limit in m/s

    constexpr double bound() const { return ladderBound(dj, vmax); }
};

// clang-format off
// There is no DN125 in the ladder.
inline constexpr std::array<SupplyPipeSize, 13> kDnLadder{{
    {"DN15", 14.75f, 1.0},
    {"DN20", 20.25f, 1.0},
    {"DN25", 26.0f, 1.2},
    {"DN32", 34.75f, 1.2},
    {"DN40", 40.0f, 1.2},
    {"DN50", 52.0f, 1.5},
    {"DN65", 67.0f, 1.5},
    {"DN80", 79.5f, 1.8},
    {"DN100", 105.0f, 1.8},
    {"DN150", 155.0f, 1.8},
    {"DN200", 198.0f, 1.8},
    {"DN250", 252.0f, 1.8},
    {"DN300", 305.0f, 1.8},
}};

inline constexpr std::array<SupplyPipeSize, 15> kDeLadder{{
    {"De20", 16.0f, 1.0},
    {"De25", 22.0f, 1.0},
    {"De32", 29.0f, 1.2},
    {"De40", 36.0f, 1.2},
    {"De50", 46.0f, 1.2},
    {"De63", 58.0f, 1.5},
    {"De75", 70.0f, 1.5},
    {"De90", 84.0f, 1.8},
    {"De110", 103.0f, 1.8},
    {"De160", 150.0f, 1.8},
    {"De225", 211.0f, 1.8},
    {"De250", 235.0f, 1.8},
    {"De315", 296.0f, 1.8},
    {"De355", 334.0f, 1.8},
    {"De400", 376.0f, 1.8},
}};
// clang-format on

}  // namespace quorvel
