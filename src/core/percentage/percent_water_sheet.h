#pragma once

// Sheet 2, the percentage method of water supply (kPercentWaterModule): its columns, declared once.

#include "core/percentage/percent_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct PercentWaterCol {
    enum : int {
        RowNumber,
        Start,        // 前节点编号
        End,          // 后节点编号
        Name,         // 此段卫生器具名称; filled by picking only
        Percent,      // 百分比(%)
        Count,        // 数量; an empty cell skips the row
        RatedFlow,    // 额定流量(L/s)
        RowFlow,      // 累计: the row's own flow, in a column of width 0
        Flow,         // 设计秒流量qg(L/s), the running design flow
        Size,         // 管径DN(De)
        Velocity,     // 流速(m/s)
        UnitLoss,     // 每米管长沿程水头损失 (kPa/m)
        Length,       // 管段长度(m)
        SegmentLoss,  // 管段沿程水损iL(kpa)
        TotalLoss,    // 管段沿程水损累计(kpa)
    };
};

// clang-format off
inline constexpr int kPercentWaterSheet = 2;
inline constexpr ColumnSpec kPercentWaterColumns[] = {
    {PercentWaterCol::RowNumber, "    ", 500, Shade::None, false},
    {PercentWaterCol::Start, "前节点编号", 600, Shade::None, false, Undo | NotCleared},
    {PercentWaterCol::End, "后节点编号", 600, Shade::None, false, Undo | NotCleared},
    {PercentWaterCol::Name, "此段卫生器具名称", 1500, Shade::None, false, Undo | Picked},
    {PercentWaterCol::Percent, "百分比(%)", 700, Shade::None, false, Undo},
    {PercentWaterCol::Count, "数量", 700, Shade::None, false, Undo},
    {PercentWaterCol::RatedFlow, "额定流量(L/s)", 700, Shade::None, false, Undo},
    {PercentWaterCol::RowFlow, "累计", 0, Shade::Grey, false, Computed},
    {PercentWaterCol::Flow, "设计秒流量qg(L/s)", 800, Shade::Grey, false, Computed},
    {PercentWaterCol::Size, "管径DN(De)", 800, Shade::Grey, false, Computed},
    {PercentWaterCol::Velocity, "流速(m/s)", 800, Shade::Grey, false, Computed},
    {PercentWaterCol::UnitLoss, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 800, Shade::Grey, false, Computed},
    {PercentWaterCol::Length, "管段长度(m)", 800, Shade::None, false, Undo},
    {PercentWaterCol::SegmentLoss, "管段沿程水损iL(kpa)", 800, Shade::Grey, false, Computed},
    {PercentWaterCol::TotalLoss, "管段沿程水损累计(kpa)", 800, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kPercentWaterColumns));

// The inputs of a run and the values each can mean, by the columns' headings (a box
// names "第N行" before them); the panel has lists only.
namespace PercentWaterInput {
inline constexpr InputSpec Percent{kPercentWaterColumns[PercentWaterCol::Percent].heading, kPercentRange};
inline constexpr InputSpec Count{kPercentWaterColumns[PercentWaterCol::Count].heading, kPercentCountRange};
inline constexpr InputSpec RatedFlow{kPercentWaterColumns[PercentWaterCol::RatedFlow].heading, kPercentFlowRange};
// A length of 0 or an empty one loses no head; a building's pipes stay well within 10 km.
inline constexpr InputSpec Length{kPercentWaterColumns[PercentWaterCol::Length].heading, atLeastZero(1e4, 0.001)};
}  // namespace PercentWaterInput

}  // namespace quorvel
