#pragma once

// The messages of the fire-protection calculations: one row each, text and title.

#include "core/sheets/calc_message.h"

namespace quorvel::FireMessage {

// "计算" with no length in the first row: nothing is computed.
inline constexpr MessageSpec InputMissing{"请输入数据再计算!"};

// The row check of the sprinkler sheets; "%1" is the row number.
inline constexpr MessageSpec StartMissing{"请输入%1前节点编号!"};
inline constexpr MessageSpec LengthMissing{"请输入%1节点管道长度!"};
inline constexpr MessageSpec EndMissing{"请输入%1后节点编号!"};

// After a press, one box names every cell that could not be computed and stays empty:
// one line per cell, or per run of rows failing alike.
inline constexpr MessageSpec CellsLeftEmpty{"以下数据未能算出，已留空：\n%1", "Quorvel"};
inline constexpr MessageSpec RowLine{"第%1行“%2”：%3"};
inline constexpr MessageSpec RowsLine{"第%1~%2行“%3”：%4"};
inline constexpr MessageSpec EstimateLine{"喷头计算数量(N)：%1"};

// Why a cell could not be computed ("%1": the text or row the reason names).
inline constexpr MessageSpec PressureNegative{"节点压力为负数，无法计算喷头出流量"};
inline constexpr MessageSpec PressureBeforeUnknown{"上一行的后压未算出"};
inline constexpr MessageSpec FlowBeforeUnknown{"上一行的管段流量未算出"};
inline constexpr MessageSpec InflowBeforeUnknown{"上一行的支管流量未算出"};
inline constexpr MessageSpec FlowNegative{"管段流量为负数，无法选择管径"};
inline constexpr MessageSpec VelocityLimitNotPositive{"控制流速不大于0，无法选择管径"};
inline constexpr MessageSpec SizeBeforeUnknown{"上一行的管径未算出，无法查当量长度"};
inline constexpr MessageSpec LossBeforeUnknown{"上一行的累计水损未算出"};
inline constexpr MessageSpec HeightNotNumber{"高差“%1”不是数字"};
inline constexpr MessageSpec InflowUnknown{"第%1行的管段流量未算出"};
inline constexpr MessageSpec FlowInRing{"节点编号首尾相接成环，无法累计管段流量"};
inline constexpr MessageSpec NozzleFlowNotPositive{"喷头流量不大于0，请检查特性系数和工作压力"};

// The extinguisher dialog's area box.
inline constexpr MessageSpec AreaInvalid{"建筑面积应为大于0的数字!"};

}  // namespace quorvel::FireMessage
