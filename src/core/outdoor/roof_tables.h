#pragma once

// The size tables of the siphonic roof pipes: the inner diameter of each size label,
// the sizes a design gives by pipe state (the riser below a drain by its flow, the
// other pipes by the diameter that the design velocity asks for) and the sizes a
// typed nominal size stands for in a check. Each band takes what lies above the band
// before it up to its own limit, so no value falls between two bands.

#include <array>

namespace quorvel {

// The size series of the roof materials: stainless steel, HDPE, and cast iron for
// every other material.
enum class RoofSeries { Stainless, Hdpe, CastIron };
inline constexpr int kRoofSeriesCount = 3;

struct RoofBoreRow {
    const char *label;
    int tenths;  // inner diameter, tenths of a millimetre
};

// clang-format off
inline constexpr RoofBoreRow kRoofBoreTable[] = {
    {"DN50",  520},  {"DN75",  670},  {"DN80",  795},  {"DN100", 1050}, {"DN125", 1300},
    {"DN150", 1550}, {"DN200", 1980}, {"DN250", 2520}, {"DN300", 3050}, {"DN350", 3500},
    {"De63",  580},  {"De75",  700},  {"De90",  840},  {"De110", 1030}, {"De125", 1310},
    {"De160", 1500}, {"De225", 2110}, {"De250", 2350}, {"De315", 2960}, {"De350", 3500},
};
// clang-format on

// State 0, the riser below a roof drain: by the flow Q (L/s), labels in the order of
// RoofSeries. From 0 up to the first limit the first row; above the last limit, and
// below 0, kRoofRiserBeyond.
struct RoofRiserRow {
    double upTo;  // L/s
    std::array<const char *, kRoofSeriesCount> labels;
};
// clang-format off
inline constexpr RoofRiserRow kRoofRiserBands[] = {
    {12, {"DN80",  "De90",  "DN75"}},
    {25, {"DN100", "De110", "DN100"}},
    {40, {"DN125", "De125", "DN125"}},
    {80, {"DN150", "De160", "DN150"}},
};
// clang-format on
inline constexpr std::array<const char *, kRoofSeriesCount> kRoofRiserBeyond{"DN200", "De225", "DN200"};

// States 1 to 3 are sized on the diameter d = 1000·√(0.004·Q/π/vd) (mm) that the design
// velocity vd (m/s) of the state and series asks for.
// clang-format off
inline constexpr std::array<std::array<double, kRoofSeriesCount>, 3> kRoofDesignVelocity{{
    {1.6, 1.6, 1.6},  // 1 悬吊管
    {4.0, 3.5, 4.0},  // 2 总立管
    {1.8, 1.8, 1.8},  // 3 排出管
}};
// clang-format on

// A band of d: from the first row's `from` (inclusive) or the limit of the row before
// (exclusive) up to `upTo` (inclusive; the last row has no limit). States 1 and 2 take
// the row's label, state 3, the discharge pipe, the next larger size.
struct RoofDiameterRow {
    double upTo;  // mm; 0 for the last row of a series
    const char *label;
    const char *nextLabel;
};
// clang-format off
inline constexpr RoofDiameterRow kRoofStainlessBands[] = {
    {79.5, "DN50",  "DN80"},
    {105,  "DN80",  "DN100"},
    {130,  "DN100", "DN125"},
    {155,  "DN125", "DN150"},
    {198,  "DN150", "DN200"},
    {252,  "DN200", "DN250"},
    {0,    "DN250", "DN300"},
};
inline constexpr RoofDiameterRow kRoofHdpeBands[] = {
    {70,  "De63",  "De75"},
    {84,  "De75",  "De90"},
    {103, "De90",  "De110"},
    {131, "De110", "De125"},
    {150, "De125", "De160"},
    {211, "De160", "De225"},
    {235, "De225", "De250"},
    {296, "De250", "De315"},
    {0,   "De315", "De350"},
};
inline constexpr RoofDiameterRow kRoofCastIronBands[] = {
    {67,  "DN50",  "DN75"},
    {105, "DN75",  "DN100"},
    {130, "DN100", "DN125"},
    {155, "DN125", "DN150"},
    {198, "DN150", "DN200"},
    {252, "DN200", "DN250"},
    {305, "DN250", "DN300"},
    {0,   "DN300", "DN350"},
};
// clang-format on
// The smallest d a series sizes, mm (the inner diameter of its smallest size).
inline constexpr std::array<double, kRoofSeriesCount> kRoofSmallestDiameter{52, 58, 52};

// Check: a nominal size typed as a number x is the label of its band, from 1
// (inclusive) or the limit of the band before (exclusive) up to `upTo` (inclusive; the
// last row has no limit).
struct RoofCheckRow {
    double upTo;  // mm; 0 for the last row of a series
    const char *label;
};
// clang-format off
inline constexpr RoofCheckRow kRoofStainlessCheck[] = {
    {80, "DN80"}, {100, "DN100"}, {125, "DN125"}, {150, "DN150"}, {200, "DN200"}, {250, "DN250"}, {0, "DN300"},
};
inline constexpr RoofCheckRow kRoofHdpeCheck[] = {
    {75, "De75"}, {90, "De90"}, {110, "De110"}, {125, "De125"}, {160, "De160"}, {225, "De225"}, {250, "De250"},
    {315, "De315"}, {0, "De350"},
};
inline constexpr RoofCheckRow kRoofCastIronCheck[] = {
    {75, "DN75"}, {100, "DN100"}, {125, "DN125"}, {150, "DN150"}, {200, "DN200"}, {250, "DN250"}, {300, "DN300"},
    {0, "DN350"},
};
// clang-format on
inline constexpr double kRoofSmallestCheckSize = 1;

}  // namespace quorvel
