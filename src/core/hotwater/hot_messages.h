#pragma once

// The messages of the hot-water calculations and panels: one row each, text and title.
// "%1" is the row number where a message has one. U0 and a flow beyond the pipe ladder
// raise the cold-water sheets' messages (SizingMessage).

#include "core/sheets/calc_message.h"

namespace quorvel::HotWaterMessage {

// Probability method.
// The first row of a path without fixture units raises SheetMessage::UnitsMissing.
inline constexpr MessageSpec HouseholdsMissing{"请输入第%1行的用水户数！"};
inline constexpr MessageSpec NgBelowOne{"当量总数不应小于1！"};

// Equivalent method.
inline constexpr MessageSpec NgNotPositive{"第%1行累计当量总数应大于0，请检查输入的当量数值！"};

// Heat loss and circulation flow, both sheets.
// A row without a size ends the temperatures: the rows below it that have one get none.
inline constexpr MessageSpec TemperaturesEndAtRow{"第%1行没有管径，从此行起以下各行的水温、热损失和循环流量均未计算！"};
inline constexpr MessageSpec EqualTemperatures{"最高水温与最低水温相同，无法计算循环流量！"};
// A result beyond what a number can hold (an absurd length or count): "%2" names it.
inline constexpr MessageSpec NotFinite{"第%1行的%2超出了可计算的范围，请检查输入的数据！"};

}  // namespace quorvel::HotWaterMessage
