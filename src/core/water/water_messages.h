#pragma once

// The messages of the water-supply calculations: one row each, text and title.
// "%1" is the row number. U0 and a flow beyond the pipe ladder raise the sizing's
// messages (SizingMessage).

#include "core/sheets/calc_message.h"

namespace quorvel::WaterMessage {

// The first row of a path without fixture units raises SheetMessage::UnitsMissing.
inline constexpr MessageSpec HouseholdsMissing{"请输入第%1行的用水户数！"};
inline constexpr MessageSpec NgBelowOne{"第%1行当量总数不应小于1！"};
inline constexpr MessageSpec NgNegative{"第%1行累计当量总数不应小于0！"};
// The pressure-tank dialog: a tank for no flow has no volume.
inline constexpr MessageSpec TankFlowNotPositive{"最大小时用水量应为大于0的数字！"};

}  // namespace quorvel::WaterMessage
