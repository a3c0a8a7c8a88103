#pragma once

// The messages of the roof siphonic rainwater calculation: one row each, text and
// title. "%1" names rows ("3" or "2、5至7"); in the failures, the rows where a step
// could not be computed, whose cells stay empty. A value beyond any number raises
// the storm sewers' message (StormMessage::OutOfRange).

#include "core/sheets/calc_message.h"

namespace quorvel::RoofMessage {

// One box for every row with an end node and no length.
inline constexpr MessageSpec LengthMissing{"请输入第%1行的管道长度!"};
// One box for the rows typed as a tree rather than one path ("%1": where the path breaks,
// "%2": the rows of those blocks, none of which is calculated).
inline constexpr MessageSpec NotOnePath{
    "第%1行的前节点编号不是上一行的后节点编号，管段不在一条管路上。"
    "屋面虹吸雨水按从最远的雨水斗到排出管的一条管路逐段计算，第%2行未计算。"};
// One box for the rows with a length below the system ("%1"), which ends above the row
// without a length "%2".
inline constexpr MessageSpec BelowSystem{
    "第%1行未计算：第%2行的管道长度为空，计算在该行之前结束；一张计算表只计算一个屋面虹吸雨水系统。"};
// Lines of the run's one box of inputs it cannot take, after "第N行".
inline constexpr MessageSpec StateNotACode{"管道状态应为雨水斗立管、悬吊管、总立管或排出管（代码0至3）"};
inline constexpr MessageSpec SizeNotASize{"管径DN(De)应为不小于1的管径毫米数，或管径表中的管径（如DN100、De110）"};
inline constexpr MessageSpec SummaryNoRoom{
    "最后一个计算行以下不足三行，悬吊管总水头损失、出口流速水头和余压无法写入，请添加行后再计算！"};

// Steps of a row that could not be computed.
inline constexpr MessageSpec NoSize{"第%1行没有可用的管径，流速和水损未计算，请检查管径DN(De)或管道状态。"};
inline constexpr MessageSpec FlowNegative{"第%1行累计流量小于0，流速和水损未计算，请检查雨水斗流量。"};

// After the rows above ("%1"), the totals that would count them and stand empty on the
// sheet ("%2": "累计水损和H-Hz-Hv余压"), since any figure there would be too small.
inline constexpr MessageSpec TotalsLeftEmpty{"计入第%1行的%2不全，因此留空。"};

}  // namespace quorvel::RoofMessage
