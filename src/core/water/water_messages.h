#pragma once

// The messages of the water-supply calculations: one row each, text and title.
// "%1" is the row number.

#include "core/sheets/calc_message.h"

namespace quorvel::WaterMessage {

inline constexpr MessageSpec UnitsMissing{"请输入%1行的当量数！"};
inline constexpr MessageSpec HouseholdsMissing{"请输入%1行的用水户数！"};
inline constexpr MessageSpec NgBelowOne{"第%1行当量总数不应小于1！"};
inline constexpr MessageSpec NgNegative{"第%1行累计当量总数不应小于0！"};
inline constexpr MessageSpec HoursZero{"第%1行U0无法计算，用水小时数T不应为0！"};
inline constexpr MessageSpec U0NotPositive{
    "第%1行U0不大于0，请检查用水定额、变化系数、用水小时数、每户用水人数和用水户数！"};
inline constexpr MessageSpec U0Over10000{"U0大于10000，请检查用水户数！"};

}  // namespace quorvel::WaterMessage
