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

struct SupplyPipeSize {
    const char *label;  // written into the size cell as it stands
    float dj;           // calculation bore in mm (exact in single precision)
    double vmax;        // velocity limit in m/s
    double bound;       // L/s: pi/4 * dj^2 * vmax / 1000 with pi = 3.1415926, as printed
};

// clang-format off
// There is no DN125 in the ladder.
inline constexpr std::array<SupplyPipeSize, 13> kDnLadder{{
    {"DN15", 14.75f, 1.0, 0.170873185},
    {"DN20", 20.25f, 1.0, 0.322062329},
    {"DN25", 26.0f, 1.2, 0.637114979},
    {"DN32", 34.75f, 1.2, 1.138100824},
    {"DN40", 40.0f, 1.2, 1.507964448},
    {"DN50", 52.0f, 1.5, 3.185574896},
    {"DN65", 67.0f, 1.5, 5.288478443},
    {"DN80", 79.5f, 1.8, 8.935042784},
    {"DN100", 105.0f, 1.8, 15.58622629},
    {"DN150", 155.0f, 1.8, 33.964543},
    {"DN200", 198.0f, 1.8, 55.42334833},
    {"DN250", 252.0f, 1.8, 89.77666341},
    {"DN300", 305.0f, 1.8, 131.5109932},
}};

inline constexpr std::array<SupplyPipeSize, 15> kDeLadder{{
    {"De20", 16.0f, 1.0, 0.201061926},
    {"De25", 22.0f, 1.0, 0.380132705},
    {"De32", 29.0f, 1.2, 0.792623813},
    {"De40", 36.0f, 1.2, 1.221451203},
    {"De50", 46.0f, 1.2, 1.994282982},
    {"De63", 58.0f, 1.5, 3.963119065},
    {"De75", 70.0f, 1.5, 5.772676403},
    {"De90", 84.0f, 1.8, 9.975184824},
    {"De110", 103.0f, 1.8, 14.99812015},
    {"De160", 150.0f, 1.8, 31.80862508},
    {"De225", 211.0f, 1.8, 62.94007987},
    {"De250", 235.0f, 1.8, 78.0725031},
    {"De315", 296.0f, 1.8, 123.8641998},
    {"De355", 334.0f, 1.8, 157.7085768},
    {"De400", 376.0f, 1.8, 199.8656079},
}};
// clang-format on

}  // namespace quorvel
