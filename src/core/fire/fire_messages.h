#pragma once

// The messages of the fire-protection calculations: one row each, text and title.

#include "core/sheets/calc_message.h"

namespace quorvel::FireMessage {

// "计算" with no length in the first row: nothing is computed.
inline constexpr MessageSpec InputMissing{"请输入数据再计算!"};

// The row check of the sprinkler sheets: one box per kind, "%1" naming its rows. The
// numbers the run reads (the panel's boxes, a row's length, K and height) are named in
// the one box of inputs it cannot take (InputCheck, SprinklerInput).
inline constexpr MessageSpec StartMissing{"请输入第%1行前节点编号!"};
inline constexpr MessageSpec LengthMissing{"请输入第%1行管道长度!"};
inline constexpr MessageSpec EndMissing{"请输入第%1行后节点编号!"};
// The words after "第N行" in that box for an outflow cell that is neither empty (a head
// at the start node) nor the mark of its check box.
inline constexpr MessageSpec OutflowNotAMark{"有无出流应为“无出流”或空白（有出流）"};
// The water-spray estimate's inputs, each within its range, that give less than a
// hundredth of a nozzle, which the count box would show as "0(只)": a box of its own,
// since the network reads none of them but K and is computed.
inline constexpr MessageSpec EstimateBelowHundredth{
    "喷头计算数量(N)不足0.01只，请检查保护面积、设计强度、特性系数和工作压力"};

// Segments that the network of node numbers keeps from being computed: one box per
// kind naming their rows, with a second line for the rows downstream of them, which
// stay empty as well.
inline constexpr MessageSpec FedByIncomplete{"第%1行接在未输入完整的管段之后，未计算。"};
inline constexpr MessageSpec NodeLeftTwice{
    "第%1行的前节点流出的管段不止一根，未计算：本计算只适用于枝状管网，每个节点只能流出一根管段，请检查节点编号。"};
inline constexpr MessageSpec NodesInRing{"第%1行的节点编号首尾相接成环，无法分清上下游，未计算，请检查节点编号。"};
inline constexpr MessageSpec RowsBelow{"其下游的第%1行随之未计算。"};
// A warning only: it keeps nothing from being computed.
inline constexpr MessageSpec SecondOutlet{
    "第%1行的后节点都没有管段流出，管网有不止一个出口：只有立管的末端应是管网的出口，请检查节点编号。"};

// After a press, one box names every cell that could not be computed and stays empty:
// one line per column and reason, naming its rows and quoting at most one text.
inline constexpr MessageSpec CellsLeftEmpty{"以下数据未能算出，已留空：\n%1", "Quorvel"};
inline constexpr MessageSpec RowLine{"第%1行“%2”：%3"};

// Why a cell could not be computed ("%1": the text, row or column the reason names).
inline constexpr MessageSpec PressureNegative{"节点压力为负数，无法计算喷头出流量"};
inline constexpr MessageSpec UpstreamUnknown{"上游管段的%1未算出"};
inline constexpr MessageSpec FlowNegative{"管段流量为负数，无法选择管径"};
inline constexpr MessageSpec FlowBeyondLadder{"管段流量在控制流速下所需管径超过DN400，无法选择管径"};

// The extinguisher dialog's area box.
inline constexpr MessageSpec AreaInvalid{"建筑面积应为大于0的数字!"};

}  // namespace quorvel::FireMessage
