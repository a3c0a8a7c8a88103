#pragma once

// The size ladder of sprinkler steel pipe: a size takes every required diameter d above
// the bound of the size before it, up to its own bound; each size has the bore that the
// velocity and the head loss are computed with. There is no DN125.

#include <limits>

namespace quorvel {

struct SprinklerPipeSize {
    const char *label;  // as it goes into the sheet
    double upperBound;  // largest required diameter d of this size, mm
    double bore;        // calculation bore dj, mm
};

inline constexpr double kNoUpperBound = std::numeric_limits<double>::infinity();

// clang-format off
inline constexpr SprinklerPipeSize kSprinklerPipeTable[] = {
    {"DN25", 26, 26.00},
    {"DN32", 34.75, 34.75},
    {"DN40", 40, 40.00},
    {"DN50", 52, 52.00},
    {"DN65", 67, 67.00},
    {"DN80", 79.5, 79.50},
    {"DN100", 105, 100.00},  // sized up to 105 mm, computed with 100 mm
    {"DN150", 155, 155.00},
    {"DN200", 198, 198.00},
    {"DN250", 252, 252.00},
    {"DN300", 305, 305.00},
    {"DN400", kNoUpperBound, 400.00},
};
// clang-format on

}  // namespace quorvel
