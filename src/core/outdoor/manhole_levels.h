#pragma once

// Where a pipe leaves a manhole that another pipe arrives at, shared by the storm and the
// sewage levels (GB 50014): crown level with the arriving pipe's crown, and never above
// the arriving pipe's invert, so that a smaller pipe leaves invert to invert.

#include <algorithm>

namespace quorvel {

// The invert level, m, at the upstream end of a pipe of `diameterMm` leaving a manhole
// that a pipe of `arrivingDiameterMm` reaches at `arrivingInvert`.
inline double leavingInvert(double arrivingInvert, double arrivingDiameterMm, double diameterMm) {
    return std::min(arrivingInvert - (diameterMm - arrivingDiameterMm) / 1000, arrivingInvert);
}

}  // namespace quorvel
