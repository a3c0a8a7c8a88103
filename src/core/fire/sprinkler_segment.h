#pragma once

// One segment of a sprinkler or water-spray sheet computed as numbers, each the number
// its cell reads once written: the discharge of the head at its start node, the side
// branches' flow, the segment flow, size, velocity, losses and end pressure. A line of
// heads is walked many times while its starting pressure is searched, so a walk works on
// these numbers and the sheet is written once, at the end of the press.

#include "core/fire/sprinkler_pipe_table.h"
#include "core/sheets/calc_message.h"

#include <cstdint>
#include <optional>

namespace quorvel {

// A segment's inputs as the row check read them.
struct SegmentInputs {
    double length = 0;        // m
    double coefficient = 0;   // K of the head at the start node
    double height = 0;        // m; each metre adds 0.01 MPa toward the end node
    bool discharges = false;  // a head stands at the start node
};

// Why a cell could not be computed: its column (SprinklerCol), the reason, and the
// column the reason names, if any.
struct SegmentFailure {
    int col = -1;
    const MessageSpec *reason = nullptr;
    int namedCol = -1;
};

struct SegmentCells {
    // A bit per column (SprinklerCol) that could not be computed: the failed step and
    // every step after it, which stay empty. A segment never computed knows nothing.
    std::uint32_t unknown = ~std::uint32_t{0};
    SegmentFailure failure;

    double discharge = 0;  // L/s, 3 decimals
    bool joined = false;   // side branches join at the start node: the inflow is shown
    double inflow = 0;     // L/s, 3 decimals
    double flow = 0;       // L/s; 0 shows an empty cell
    const SprinklerPipeSize *size = nullptr;
    bool otherSize = false;  // a size was given, and the flow takes another
    double velocity = 0;     // m/s, 3 decimals
    double unitLoss = 0;     // MPa/m, 6 decimals
    double fittings = 0;     // m, the equivalent length
    double calcLength = 0;   // m, 5 decimals
    double loss = 0;         // MPa, 5 decimals
    double totalLoss = 0;    // MPa, 5 decimals, friction down the branch
    double endPressure = 0;  // MPa, 5 decimals

    bool known(int col) const { return (unknown & (std::uint32_t{1} << col)) == 0; }
};

// Where a segment starts.
struct SegmentStart {
    const SegmentCells *continued = nullptr;  // the segment whose branch it continues; none at a head
    std::optional<double> pressure;           // at the start node, when known
    bool joined = false;                      // side branches join at the start node
    std::optional<double> sideFlow;           // their flow (L/s), when known
    // The size to take whatever the flow needs: a search weighing how the line would do
    // with the sizes it has at another start.
    const SprinklerPipeSize *size = nullptr;
};

// The segment's cells: the head discharges K·√(10P)/60 at the start node's pressure, the
// flow adds the continued branch's flow and the side branches', the size is the smallest
// whose bore keeps the velocity within `velocityLimit`, the fittings follow the size of
// the continued branch, and the end pressure is the start node's plus the loss and the
// height. A step that cannot be computed leaves it and every later step unknown.
SegmentCells computeSegment(const SegmentInputs &in, const SegmentStart &start, double velocityLimit);

}  // namespace quorvel
