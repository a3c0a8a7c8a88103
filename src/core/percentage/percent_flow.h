#pragma once

// The flow of one row of a percentage sheet: the fixtures of one kind that run together.

namespace quorvel {

// L/s: b·n·q/100, with b the simultaneous-use percentage, n the count and q the flow of
// one fixture.
inline double percentFixtureFlow(double percent, double count, double flow) { return percent * count * flow * 0.01; }

}  // namespace quorvel
