#pragma once

// The messages of the outdoor sewage calculation: one row each, text and title.
// "%1" and "%2" name rows ("3" or "2、5至7"); in the failures, the rows where a step could not
// be computed, whose cells stay empty.

#include "core/sheets/calc_message.h"

namespace quorvel::SewageMessage {

inline constexpr MessageSpec FirstRowMissing{"请输入数据再计算!"};
inline constexpr MessageSpec StartNodeMissing{"请输入第%1行前节点编号!"};
// One box for every row without a diameter.
inline constexpr MessageSpec DiameterMissing{"请输入第%1行管径大小!"};
// A line of the box above: the rows downstream of those rows, whose levels would come from them.
inline constexpr MessageSpec LevelsAwaitRow{"第%1行的标高取决于第%2行，未计算。"};
inline constexpr MessageSpec UnknownMaterial{"请选择管材类型！"};
// Before the run: node numbers that run in a circle leave no way down the line.
inline constexpr MessageSpec NodesInCircle{"第%1行的前端编号和后端编号首尾相接成环，无法分清上下游，请检查节点编号！"};
// Before the run: two rows between the same two nodes would each carry everything upstream.
inline constexpr MessageSpec SegmentRepeated{
    "第%1行中有前端编号和后端编号都相同的管段，同一管段只能填一行，否则上游的人口和流量会重复计入，请检查节点编号！"};
// Asked once with OK and Cancel in "流量计算", for every row with a diameter and no slope.
inline constexpr MessageSpec StandardSlopeQuestion{"第%1行是否按标准坡度设计(200i0.004,300i0.003,>400i0.002)?"};
// A line of the inputs' box: segments whose own inputs are sound, downstream of one whose
// inputs are not, whose people and flows would count it.
inline constexpr MessageSpec AwaitsFailedInputs{"的上游管段输入数据有误，未计算"};
// After the run, one line each kind in one box: in "流量计算" the user's pipes that fail;
// in "坡度计算" the rows whose flow not even D2500 carries (and the drops higher than
// GB 50014 allows, ManholeMessage::DropTooHigh).
inline constexpr MessageSpec CapacityBelowFlow{
    "第%1行管道的设计管道流量小于累计设计流量（标为“不够”），请加大管径或坡度。"};
inline constexpr MessageSpec CoverBelowZero{
    "第%1行管道埋深小于0：下端覆土为负，管顶高出地面，请加大埋深或检查地面标高。"};
inline constexpr MessageSpec FlowBeyondPipe{"第%1行设计流量超出了所选管道的过流范围，充满度和流速无法求得。"};
// When the first row's ground level lies more than 10 m from the head's.
inline constexpr MessageSpec CheckHeadGround{"请检查起点标高输入是否正确！"};

// Steps of a row that could not be computed.
inline constexpr MessageSpec AverageFlowNegative{"第%1行平均流量小于0，总变化系数按2.3计，请检查人口数！", "错误"};
inline constexpr MessageSpec OutOfRange{"第%1行有数值超出计算范围，无法计算。", "错误"};
// The rows downstream of those, whose levels would come from them.
inline constexpr MessageSpec LevelsAwaitOutOfRange{"第%1行的标高取决于超出计算范围的行，未计算。", "错误"};

}  // namespace quorvel::SewageMessage
