#pragma once

// The hot-water pipe-size ladder: smaller velocity limits than the cold ladder (0.8, 1.0
// and 1.2 m/s), a DN125 step, a bore for the head loss that differs from the sizing bore
// in DN15 and DN20, and the diameters that the heat loss of a segment needs. Every bore
// lies inside its pipe: a plastic "De n" is n mm across outside.
//
// The probability sheet and the equivalent sheet each carry their own plastic ladder:
// the equivalent sheet's ends at De315 and takes the sizing bore as the circumference
// diameter. Steel and copper share one ladder.

#include "core/hydraulics/supply_pipe_table.h"

#include <array>

namespace quorvel {

struct HotPipeSize {
    const char *label;  // written into the size cell as it stands, and looked up by it
    float dj;           // sizing bore in mm, for the capacity and the velocity
    double vmax;        // velocity limit in m/s
    double lossBore;    // mm, for the Hazen-Williams unit loss
    float od;           // outer diameter in mm, for the heat loss through the insulation
    double dc;          // m, the diameter under the insulation that the circumference takes

    constexpr double bound() const { return ladderBound(dj, vmax); }  // L/s, from the bore
};

// clang-format off
// DN15 and DN250 carry the steel series' real outer diameters (21.25 mm; 273 mm, where
// a value below the bore had stood), so that every size has its own surface.
inline constexpr std::array<HotPipeSize, 14> kHotDnLadder{{
    {"DN15", 12.25f, 0.8, 13.25, 21.25f, 0.01225},
    {"DN20", 15.25f, 0.8, 17.75, 26.75f, 0.01525},
    {"DN25", 23.5f, 1.0, 23.5, 33.5f, 0.0235},
    {"DN32", 32.25f, 1.0, 32.25, 42.25f, 0.03225},
    {"DN40", 37.5f, 1.0, 37.5, 48.0f, 0.0375},
    {"DN50", 49.0f, 1.2, 49, 60.0f, 0.049},
    {"DN65", 64.0f, 1.2, 64, 75.5f, 0.064},
    {"DN80", 76.5f, 1.2, 76.5, 88.5f, 0.0765},
    {"DN100", 102.0f, 1.2, 102, 114.0f, 0.102},
    {"DN125", 126.0f, 1.2, 126, 140.0f, 0.126},
    {"DN150", 151.0f, 1.2, 151, 160.0f, 0.151},
    {"DN200", 194.0f, 1.2, 194, 225.0f, 0.194},
    {"DN250", 252.0f, 1.2, 252, 273.0f, 0.252},
    {"DN300", 305.0f, 1.2, 305, 315.0f, 0.305},
}};

// The probability sheet's plastic ladder. A plastic pipe "De n" is n mm across outside,
// and this sheet takes that diameter for the circumference under the insulation too.
// De125 has no series of its own here: its bore keeps the bore-to-outside ratio of De110
// (125 · 100/110). De400 loses head in its own bore, not across its outside diameter.
inline constexpr std::array<HotPipeSize, 16> kHotDeLadder{{
    {"De20", 13.5f, 0.8, 13.5, 20.0f, 0.02},
    {"De25", 19.5f, 0.8, 19.5, 25.0f, 0.025},
    {"De32", 26.5f, 1.0, 26.5, 32.0f, 0.032},
    {"De40", 33.5f, 1.0, 33.5, 40.0f, 0.04},
    {"De50", 43.5f, 1.0, 43.5, 50.0f, 0.05},
    {"De63", 55.0f, 1.2, 55, 63.0f, 0.063},
    {"De75", 67.0f, 1.2, 67, 75.0f, 0.075},
    {"De90", 81.0f, 1.2, 81, 90.0f, 0.09},
    {"De110", 100.0f, 1.2, 100, 110.0f, 0.11},
    {"De125", 113.6f, 1.2, 113.6, 125.0f, 0.125},
    {"De160", 146.0f, 1.2, 146, 160.0f, 0.16},
    {"De225", 207.0f, 1.2, 207, 225.0f, 0.225},
    {"De250", 235.0f, 1.2, 235, 250.0f, 0.25},
    {"De315", 296.0f, 1.2, 296, 315.0f, 0.315},
    {"De355", 334.0f, 1.2, 334, 355.0f, 0.355},
    {"De400", 376.0f, 1.2, 376, 400.0f, 0.4},
}};

// The equivalent sheet's plastic ladder: the same bores and outer diameters; its
// circumference takes the sizing bore.
inline constexpr std::array<HotPipeSize, 14> kHotDeLadderEquivalent{{
    {"De20", 13.5f, 0.8, 13.5, 20.0f, 0.0135},
    {"De25", 19.5f, 0.8, 19.5, 25.0f, 0.0195},
    {"De32", 26.5f, 1.0, 26.5, 32.0f, 0.0265},
    {"De40", 33.5f, 1.0, 33.5, 40.0f, 0.0335},
    {"De50", 43.5f, 1.0, 43.5, 50.0f, 0.0435},
    {"De63", 55.0f, 1.2, 55, 63.0f, 0.055},
    {"De75", 67.0f, 1.2, 67, 75.0f, 0.067},
    {"De90", 81.0f, 1.2, 81, 90.0f, 0.081},
    {"De110", 100.0f, 1.2, 100, 110.0f, 0.1},
    {"De125", 113.6f, 1.2, 113.6, 125.0f, 0.1136},
    {"De160", 146.0f, 1.2, 146, 160.0f, 0.146},
    {"De225", 207.0f, 1.2, 207, 225.0f, 0.207},
    {"De250", 235.0f, 1.2, 235, 250.0f, 0.235},
    {"De315", 296.0f, 1.2, 296, 315.0f, 0.296},
}};
// clang-format on

// The velocity list of the hot-water panels: the limits above as the user reads them.
// The calculations never read this text.
inline constexpr const char *kHotVelocityItem = "DN15-DN20≤0.80m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s";

}  // namespace quorvel
