#pragma once

// The check of a line's head ground level against a row's, shared by the storm and the
// sewage runs: a head more than 10 m from the ground is most likely still the box's
// default and is pointed out.

#include "core/sheets/run_result.h"

#include <cmath>

namespace quorvel {

inline constexpr double kHeadGroundTolerance = 10;  // m

inline HeadGroundCheck headGroundCheck(double headGround, double ground, int row) {
    return HeadGroundCheck{std::fabs(headGround - ground) > kHeadGroundTolerance, row};
}

}  // namespace quorvel
