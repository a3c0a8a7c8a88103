#pragma once

// What each input of the outdoor sewage run may hold: the boxes of its panel Frameys(1)
// and the columns the user types on sheet 10, each by the name its box or heading shows.
// A value outside its range, or one so large or so small that a computed cell would no
// longer show a number (a segment of 10^11 m, a population of 10^300), is named before
// the run and nothing is computed from it.

#include "core/sheets/number_input.h"

namespace quorvel::SewageInput {

// The panel. The quota is per person and day: every average flow comes of it, and below
// 1 L a day no flow shows at the sheet's three decimals.
inline constexpr InputSpec Quota{"平均流量", aboveZero(1e4, 1)};
// Levels may lie below the sea.
inline constexpr InputSpec HeadGround{"起点地面标高", anyNumber(1e4)};
// The cover over the crown at the head, and the least cover of every pipe the design lays.
inline constexpr InputSpec HeadCover{"起点管顶覆土", aboveZero(100)};

// The columns. Every segment is a pipe, so its length is above 0.
inline constexpr InputSpec Length{"管长(m)", aboveZero(1e4, 0.01)};
// An empty count is 0: a segment that only carries what comes from upstream. Less than
// one person gives no flow the sheet shows.
inline constexpr InputSpec Population{"本段人口数", atLeastZero(1e8, 1)};
inline constexpr InputSpec Concentrated{"本段集中流量(L/s)", atLeastZero(1e5, 0.001)};
// "流量计算": the user's pipe. An empty diameter is asked for, an empty slope answered by
// the standard slope after the question, as they always were.
inline constexpr InputSpec Diameter{"管径(mm)", aboveZero(1e4, 1)};
inline constexpr InputSpec Slope{"坡度i", aboveZero(1, 1e-5)};
// An empty ground level takes the head's as the run's default.
inline constexpr InputSpec Ground{"下端地面标高(m)", anyNumber(1e4)};

}  // namespace quorvel::SewageInput
