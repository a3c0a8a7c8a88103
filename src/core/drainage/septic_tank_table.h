#pragma once

// The thirteen standard septic tanks of 2 to 100 m3 (drawing sets 02S701, brick, and
// 03S702, reinforced concrete): the smallest that holds the computed volume is chosen.

#include <span>

namespace quorvel {

// Outer dimensions in m, as the drawings give them ("7.12", "2.9"): L and B of the base
// slab, L3 and B3 of the tank body.
struct TankDimensions {
    const char *l = nullptr;
    const char *b = nullptr;
    const char *l3 = nullptr;
    const char *b3 = nullptr;
};

struct SepticTank {
    int number;
    int volume;                  // effective volume, m3
    TankDimensions brickWet;     // brick, with groundwater; brick at any groundwater when there is no dry set
    TankDimensions concreteWet;  // concrete, with groundwater; likewise
    TankDimensions dry;          // either structure without groundwater; l == nullptr: none
};

std::span<const SepticTank> septicTankTable();

// The smallest tank whose effective volume holds `volume` m3 (tank 1 for 2 m3 or less);
// nullptr above 100 m3, which no standard tank holds.
const SepticTank *septicTankFor(double volume);

}  // namespace quorvel
