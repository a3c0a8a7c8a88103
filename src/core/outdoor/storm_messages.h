#pragma once

// The messages of the storm-sewer calculations: one row each, text and title.
// Input messages stop a run before its first row. Failures name the rows where a step
// could not be computed ("%1": "3" or "2、5至7"); the cells of such a step stay empty.
// Notes name, after the run, the rows whose pipes fail; their cells keep their figures.

#include "core/sheets/calc_message.h"

namespace quorvel::StormMessage {

// Lines of the run's one box of inputs it cannot take (InputCheck): the storm formula's
// boxes emptied by a city without published parameters, and boxes that each hold a
// number but together give the formula no value.
inline constexpr MessageSpec FormulaParametersMissing{"暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！"};
inline constexpr MessageSpec ReturnPeriodTooShort{"重现期P过小：1+C·lgP不大于0，暴雨强度无法计算！"};
inline constexpr MessageSpec FormulaNoValue{"暴雨强度无法计算，请检查暴雨强度公式的参数！"};
// Before either pass: the rows typed as two lines joining at a manhole rather than one
// ("%1": where the line breaks, "%2": the rows of the line, none of which is calculated).
inline constexpr MessageSpec NotOneLine{
    "第%1行的前端编号不是上一行的后端编号，管段不在一条管线上。"
    "雨水管线按水流方向逐段输入为一条管线，每行从上一行的后端编号开始；"
    "支线的汇水面积计入从汇合检查井流出的一行的本段汇水面积。第%2行未计算。"};
// After "计算": the rows holding data below the row where the pass ended ("%2"), which it
// left without results.
inline constexpr MessageSpec BelowManualPass{"第%1行未计算：第%2行的后端编号为空或不以数字开头，计算在该行之前结束。"};
inline constexpr MessageSpec BelowAutomaticPass{"第%1行未计算：第%2行的长度和本段汇水面积均为空，计算在该行之前结束。"};

// Steps of a row that could not be computed.
inline constexpr MessageSpec IntensityNoValue{"第%1行暴雨强度无法计算：汇流时间与参数b之和应大于0。", "错误"};
inline constexpr MessageSpec VelocityNoValue{"第%1行设计流速无法计算：管径和坡度不应为负，粗糙系数应大于0。", "错误"};
inline constexpr MessageSpec DiameterNoCapacity{"第%1行管径无法选择：坡度不应为负，粗糙系数应大于0。", "错误"};
inline constexpr MessageSpec OutOfRange{"第%1行有数值超出计算范围，无法计算。", "错误"};

// After "计算", in one box titled "提示": the automatic design's largest pipe does not
// carry the row's flow within its limits (the row keeps its figures, which show by how
// much; the first words are the sewage run's for such a flow), and the manual check's
// pipes that do not carry their flow or stand above the ground, one line each kind.
inline constexpr MessageSpec FlowBeyondPipe{
    "第%1行设计流量超出了所选管道的过流范围：在坡度和流速的限值内没有管径能排除该流量，管径取3000，"
    "其设计流量(L/s)小于汇水流量(L/s)。"};
inline constexpr MessageSpec CapacityBelowFlow{
    "第%1行管道的设计流量小于汇水流量，管道排不尽设计雨水量，请加大管径或坡度。"};
inline constexpr MessageSpec CoverBelowZero{
    "第%1行管道埋深小于0：后点覆土为负，管顶高出地面，请检查管径、坡度和地面标高。"};

// The status bar's note when the head ground level is far from the sheet's levels.
inline constexpr MessageSpec HeadGroundFar{"始端地面标高与第%1行地面标高相差超过10m，请检查始端地面标高(m)。"};

}  // namespace quorvel::StormMessage
