#pragma once

// The messages of the storm-sewer calculations: one row each, text and title.
// Input messages stop a run before its first row. Failures name the rows where a step
// could not be computed ("%1": "3" or "2、5至7"); the cells of such a step stay empty.

#include "core/sheets/calc_message.h"

namespace quorvel::StormMessage {

// Before the run: the storm formula has no value for these parameters.
inline constexpr MessageSpec FormulaParametersMissing{"暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！"};
inline constexpr MessageSpec ReturnPeriodNotPositive{"重现期P应大于0，暴雨强度无法计算！"};
inline constexpr MessageSpec DurationNotPositive{"集流时间t1与参数b之和应大于0，暴雨强度无法计算！"};
inline constexpr MessageSpec FormulaNoValue{"暴雨强度无法计算，请检查暴雨强度公式的参数！"};
// The levels hang from the cover at the head of the line.
inline constexpr MessageSpec HeadCoverNotPositive{"管道起点覆土(m)应为大于0的数字，请输入后再计算！"};
// Before either pass: the rows typed as two lines joining at a manhole rather than one
// ("%1": where the line breaks, "%2": the rows of the line, none of which is calculated).
inline constexpr MessageSpec NotOneLine{
    "第%1行的前端编号不是上一行的后端编号，管段不在一条管线上。"
    "雨水管线按水流方向逐段输入为一条管线，每行从上一行的后端编号开始；"
    "支线的汇水面积计入从汇合检查井流出的一行的本段汇水面积。第%2行未计算。"};
// Before either pass: the depths hang from the ground, and the automatic slopes follow it.
inline constexpr MessageSpec GroundMissing{"第%1行没有地面标高(m)，请输入后再计算！"};
// After "计算": the rows holding data below the row where the pass ended ("%2"), which it
// left without results.
inline constexpr MessageSpec BelowManualPass{"第%1行未计算：第%2行的后端编号为空或不以数字开头，计算在该行之前结束。"};
inline constexpr MessageSpec BelowAutomaticPass{"第%1行未计算：第%2行的长度和本段汇水面积均为空，计算在该行之前结束。"};

// Steps of a row that could not be computed.
inline constexpr MessageSpec IntensityNoValue{"第%1行暴雨强度无法计算：汇流时间与参数b之和应大于0。", "错误"};
inline constexpr MessageSpec VelocityNoValue{"第%1行设计流速无法计算：管径和坡度不应为负，粗糙系数应大于0。", "错误"};
inline constexpr MessageSpec ZeroVelocity{
    "第%1行管径或坡度为空或为0，设计流速为0，管内时间无法计算，以下各行的汇流时间、强度和流量随之空缺。", "错误"};
inline constexpr MessageSpec ZeroLength{"第%1行长度为0，无法由地面坡度选择坡度，以下各行随之空缺。", "错误"};
inline constexpr MessageSpec DiameterNoCapacity{"第%1行管径无法选择：坡度不应为负，粗糙系数应大于0。", "错误"};
inline constexpr MessageSpec OutOfRange{"第%1行有数值超出计算范围，无法计算。", "错误"};
// The automatic design's largest pipe does not carry the row's flow; the row keeps its
// figures, which show by how much. Its first words are the sewage run's for such a flow.
inline constexpr MessageSpec FlowBeyondPipe{
    "第%1行设计流量超出了所选管道的过流范围，管径取3000，其设计流量(L/s)小于汇水流量(L/s)。", "错误"};

// The status bar's note when the head ground level is far from the sheet's levels.
inline constexpr MessageSpec HeadGroundFar{"始端地面标高与第%1行地面标高相差超过10m，请检查始端地面标高(m)。"};

}  // namespace quorvel::StormMessage
