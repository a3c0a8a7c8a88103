#pragma once

// The size tables of the siphonic roof pipes: the inner diameter of each size label,
// the sizes a design gives by pipe state (the riser below a drain by its flow, the
// other pipes by the diameter that the design velocity asks for) and the sizes a
// typed nominal size stands for in a check. Each band takes what lies above the band
// before it up to its own limit, so no value falls between two bands.

#include <array>
#include <span>
#include <string_view>

namespace quorvel {

// The size series of the roof materials: stainless steel, HDPE, and cast iron for
// every other material.
enum class RoofSeries { Stainless, Hdpe, CastIron };
inline constexpr int kRoofSeriesCount = 3;

struct RoofBoreRow {
    const char *label;
    int tenths;  // inner diameter, tenths of a millimetre
};

// An HDPE "De n" is n mm across outside: De125 is the drainage series' 125 × 4.9 (outside
// diameter × wall), and De350 keeps the bore-to-outside ratio of De315 (350 · 296/315).
// clang-format off
inline constexpr RoofBoreRow kRoofBoreTable[] = {
    {"DN50",  520},  {"DN75",  670},  {"DN80",  795},  {"DN100", 1050}, {"DN125", 1300},
    {"DN150", 1550}, {"DN200", 1980}, {"DN250", 2520}, {"DN300", 3050}, {"DN350", 3500},
    {"De63",  580},  {"De75",  700},  {"De90",  840},  {"De110", 1030}, {"De125", 1152},
    {"De160", 1500}, {"De225", 2110}, {"De250", 2350}, {"De315", 2960}, {"De350", 3289},
};
// clang-format on

// The inner diameter of a label in mm; 0 for a text that is no label of the table.
constexpr double roofBoreMm(std::string_view label) {
    for (const RoofBoreRow &row : kRoofBoreTable)
        if (label == row.label) return row.tenths / 10.0;
    return 0;
}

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

// A band of d runs from the inner diameter of its own size to that of the next size,
// both read from kRoofBoreTable: the first band of a series from its smallest size's bore
// (inclusive), every band up to the next size's bore (inclusive), the last without a
// limit. States 1 and 2 take the row's label, state 3, the discharge pipe, the next
// larger size.
struct RoofDiameterRow {
    const char *label;
    const char *nextLabel;  // the next size of the series; where the band ends
};
// clang-format off
inline constexpr RoofDiameterRow kRoofStainlessBands[] = {
    {"DN50",  "DN80"},
    {"DN80",  "DN100"},
    {"DN100", "DN125"},
    {"DN125", "DN150"},
    {"DN150", "DN200"},
    {"DN200", "DN250"},
    {"DN250", "DN300"},
};
inline constexpr RoofDiameterRow kRoofHdpeBands[] = {
    {"De63",  "De75"},
    {"De75",  "De90"},
    {"De90",  "De110"},
    {"De110", "De125"},
    {"De125", "De160"},
    {"De160", "De225"},
    {"De225", "De250"},
    {"De250", "De315"},
    {"De315", "De350"},
};
inline constexpr RoofDiameterRow kRoofCastIronBands[] = {
    {"DN50",  "DN75"},
    {"DN75",  "DN100"},
    {"DN100", "DN125"},
    {"DN125", "DN150"},
    {"DN150", "DN200"},
    {"DN200", "DN250"},
    {"DN250", "DN300"},
    {"DN300", "DN350"},
};
// clang-format on

// Each band starts where the one before it ends, on a size with a bore, and the bores rise.
constexpr bool roofBandsChained(std::span<const RoofDiameterRow> bands) {
    for (std::size_t k = 0; k < bands.size(); ++k) {
        if (!(roofBoreMm(bands[k].label) > 0) || !(roofBoreMm(bands[k].nextLabel) > roofBoreMm(bands[k].label)))
            return false;
        if (k > 0 && std::string_view(bands[k].label) != bands[k - 1].nextLabel) return false;
    }
    return true;
}
static_assert(roofBandsChained(kRoofStainlessBands) && roofBandsChained(kRoofHdpeBands) &&
              roofBandsChained(kRoofCastIronBands));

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
