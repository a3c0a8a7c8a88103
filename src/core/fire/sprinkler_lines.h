#pragma once

// The hydraulics of a sprinkler or water-spray network as lines of heads. A line runs from
// a segment that no segment feeds (its first head) on along the branch that each junction
// continues. Every line starts at 末端压力 at its first head, or higher where a head further
// down it stands higher and would work below 末端压力: it starts at the least pressure, on
// steps of 0.00001 MPa, at which every head of it works at 末端压力 or more with the sizes
// that pressure gives. At a junction the branch of the highest pressure continues, and
// each other branch joining there (a side line) is walked again from the least higher
// start at which its pressure at the junction reaches the continued branch's, so that
// every head and row of it shows the pressure and flow it really has, each row sized on
// that flow. A side line's own side lines are walked again with it.

#include "core/fire/sprinkler_segment.h"

#include <span>
#include <vector>

namespace quorvel {

class SprinklerNetwork;

// The cells of every segment the network can compute, by row (row 0 and the rows it does
// not compute hold nothing); `inputs` has one entry per row of the sheet.
std::vector<SegmentCells> computeSprinklerLines(const SprinklerNetwork &network, std::span<const SegmentInputs> inputs,
                                                double velocityLimit, double endPressure);

}  // namespace quorvel
