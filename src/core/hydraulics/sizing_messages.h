#pragma once

// The messages of the sizing shared by the water, drainage, hot-water and percentage
// calculations: the pipe ladders and the drain and stack tables. "%1" is the row number,
// "%2" a panel text or a column's name.

#include "core/sheets/calc_message.h"

namespace quorvel::SizingMessage {

// Water pipe ladders.
// A result beyond every number a double holds; "%2" names it by its column.
inline constexpr MessageSpec NotComputable{"第%1行的%2超出了可计算的数值范围，请检查输入的数据！"};
// The probability method's U0, cold and hot water alike.
inline constexpr MessageSpec HoursZero{"第%1行U0无法计算，用水小时数T不应为0！"};
inline constexpr MessageSpec U0NotPositive{
    "第%1行U0不大于0，请检查用水定额、变化系数、用水小时数、每户用水人数和用水户数！"};
// An average outflow probability above 100 %: more than every fixture open.
inline constexpr MessageSpec U0Over100{"第%1行U0大于100%，请检查用水户数等数据！"};
// Beyond the pipe ladder: plastic pipe warns, the DN materials only remind.
inline constexpr MessageSpec OutOfRange{"数据输入超出了用水范围，请检查输入的当量数值！", "提示"};
inline constexpr MessageSpec OutOfRangePlastic{"数据输入超出了用水范围，请检查输入的当量数值！", "警告"};
inline constexpr MessageSpec DwellingOutOfRange{"数据输入超出了住宅的用水范围，请检查输入的当量数值！", "提示"};
inline constexpr MessageSpec DwellingOutOfRangePlastic{"数据输入超出了住宅的用水范围，请检查输入的当量数值！", "警告"};

// Drains and stacks.
// A stack's design flow outside its capacity table, one text per vent type.
inline constexpr MessageSpec StackVentOutOfRange{
    "数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！"};
inline constexpr MessageSpec DedicatedVentOutOfRange{"数据输入超出了排水范围，请检查输入的当量数值！"};
inline constexpr MessageSpec NoVentOutOfRange{"数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"};
// Plastic without a vent at the lowest height: the run goes on, and the rows are named
// together in one box.
inline constexpr MessageSpec NoVentRowsOutOfRange{
    "第%1行数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"};
inline constexpr MessageSpec FlowOutOfRange{"第%1行的设计秒流量超出了计算范围，请检查输入的当量数值！"};
inline constexpr MessageSpec BeyondHorizontalLadder{
    "第%1行的设计秒流量超出了横管的排水能力，请检查输入的当量数值或坡度！"};
inline constexpr MessageSpec NoStackTable{"第%1行为立管，%2没有立管的排水能力表，请选用其他管材！"};
inline constexpr MessageSpec NoDrainMaterial{"第%1行为横管，%2没有横管的水力计算参数，请选用其他管材！"};

}  // namespace quorvel::SizingMessage
