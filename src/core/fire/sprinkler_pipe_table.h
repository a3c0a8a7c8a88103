#pragma once

// The size ladder of sprinkler steel pipe: a flow takes the smallest size whose
// calculation bore, the bore its velocity and head loss are computed with, is at least
// the diameter the velocity limit requires, so the velocity never exceeds the limit.
// There is no DN125.

namespace quorvel {

struct SprinklerPipeSize {
    const char *label;  // as it goes into the sheet
    double bore;        // calculation bore dj, mm
};

// clang-format off
inline constexpr SprinklerPipeSize kSprinklerPipeTable[] = {
    {"DN25", 26.00},
    {"DN32", 34.75},
    {"DN40", 40.00},
    {"DN50", 52.00},
    {"DN65", 67.00},
    {"DN80", 79.50},
    {"DN100", 100.00},
    {"DN150", 155.00},
    {"DN200", 198.00},
    {"DN250", 252.00},
    {"DN300", 305.00},
    {"DN400", 400.00},
};
// clang-format on

}  // namespace quorvel
