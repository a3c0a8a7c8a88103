#pragma once

// The messages of the drainage calculations and tool dialogs: one row each, text and
// title. "%1" is the row number, "%2" a panel text.

#include "core/sheets/calc_message.h"

namespace quorvel::DrainMessage {

inline constexpr MessageSpec StartNodeMissing{"请输入第%1行前节点编号！"};

// A stack's design flow outside its capacity table, one text per vent type.
inline constexpr MessageSpec StackVentOutOfRange{
    "数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！"};
inline constexpr MessageSpec DedicatedVentOutOfRange{"数据输入超出了排水范围，请检查输入的当量数值！"};
inline constexpr MessageSpec NoVentOutOfRange{"数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"};

// Inputs that leave a row without a size.
inline constexpr MessageSpec NgNegative{"第%1行累计当量总数不应小于0！"};
inline constexpr MessageSpec FlowOutOfRange{"第%1行的设计秒流量超出了计算范围，请检查输入的当量数值！"};
inline constexpr MessageSpec SlopeNegative{"第%1行坡度不应小于0！"};
inline constexpr MessageSpec BeyondHorizontalLadder{
    "第%1行的设计秒流量超出了横管的排水能力，请检查输入的当量数值或坡度！"};
inline constexpr MessageSpec NoStackTable{"第%1行为立管，%2没有立管的排水能力表，请选用其他管材！"};
inline constexpr MessageSpec NoDrainMaterial{"第%1行为横管，%2没有横管的水力计算参数，请选用其他管材！"};

// The concentrated-flow dialog: a divisor that is not above 0 is put back to its default.
inline constexpr MessageSpec ShiftHoursNotPositive{"工作时数不应为0！", "错误"};
inline constexpr MessageSpec ShowerHoursNotPositive{"淋浴时数不应为0！", "错误"};
inline constexpr MessageSpec ProductionHoursNotPositive{"生产时数不应为0！", "错误"};

// The septic-tank dialog.
inline constexpr MessageSpec SewageQuotaMissing{"请输入“污水定额”"};
inline constexpr MessageSpec PersonsNotReal{"请输入真实的设计总人数"};

}  // namespace quorvel::DrainMessage
