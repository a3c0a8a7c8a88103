#pragma once

// Where a pipe leaves a manhole that another pipe arrives at, shared by the storm and the
// sewage levels (GB 50014): crown level with the arriving pipe's crown, and never above
// the arriving pipe's invert, so that a smaller pipe leaves invert to invert; and how far
// below that a design may let it leave in one drop.

#include "core/sheets/calc_message.h"

#include <algorithm>
#include <optional>

namespace quorvel {

// The invert level, m, at the upstream end of a pipe of `diameterMm` leaving a manhole
// that a pipe of `arrivingDiameterMm` reaches at `arrivingInvert`.
inline double leavingInvert(double arrivingInvert, double arrivingDiameterMm, double diameterMm) {
    return std::min(arrivingInvert - (diameterMm - arrivingDiameterMm) / 1000, arrivingInvert);
}

// After a design's run, in its box "提示": a pipe that leaves its upper manhole lower
// than the pipe arriving there by more than dropLimit ("%2": the drop, "6.495"); its
// levels stand as laid.
namespace ManholeMessage {
inline constexpr MessageSpec DropTooHigh{
    "第%1行管道起点跌水%2m，超过一次跌水高度的限值（进水管管径不大于200mm时为6m，300～600mm时为4m），"
    "请增设跌水井。"};
}  // namespace ManholeMessage

// The highest single drop, m, that GB 50014 allows in a drop manhole behind an inflow
// pipe of `diameterMm`: 6 m up to 200 mm, 4 m up to 600 mm (a size between 200 and 300,
// which no ladder has, takes the stricter); none for a larger inflow pipe, whose drop is
// worked out hydraulically.
inline std::optional<double> dropLimit(double diameterMm) {
    if (diameterMm <= 200) return 6.0;
    if (diameterMm <= 600) return 4.0;
    return std::nullopt;
}

}  // namespace quorvel
