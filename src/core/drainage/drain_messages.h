#pragma once

// The messages of the drainage calculations and tool dialogs: one row each, text and
// title. "%1" is the row number, "%2" a panel text.

#include "core/sheets/calc_message.h"

namespace quorvel::DrainMessage {

inline constexpr MessageSpec StartNodeMissing{"请输入第%1行前节点编号！"};

// The concentrated-flow dialog: a divisor that is not above 0 is put back to its default.
inline constexpr MessageSpec ShiftHoursNotPositive{"工作时数不应为0！", "错误"};
inline constexpr MessageSpec ShowerHoursNotPositive{"淋浴时数不应为0！", "错误"};
inline constexpr MessageSpec ProductionHoursNotPositive{"生产时数不应为0！", "错误"};
// An input that gives no flow, "%1" the box's label: a count, quota or output that holds
// no number or one below 0, a variation coefficient not above 0.
inline constexpr MessageSpec FlowInputNotNumber{"%1应为数字！"};
inline constexpr MessageSpec FlowInputNegative{"%1不应小于0！"};
inline constexpr MessageSpec FlowFactorNotPositive{"%1应为大于0的数字！"};

// The septic-tank dialog.
inline constexpr MessageSpec SewageQuotaMissing{"请输入“污水定额”"};
inline constexpr MessageSpec PersonsNotReal{"请输入真实的设计总人数"};
inline constexpr MessageSpec UsersNotReal{"请输入真实的实际使用人数"};

}  // namespace quorvel::DrainMessage
