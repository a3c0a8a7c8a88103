#pragma once

// Sheet 4, the percentage method of drainage (kPercentDrainModule): its columns, declared once.

#include "core/hydraulics/drain_sizing.h"
#include "core/percentage/percent_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct PercentDrainCol {
    enum : int {
        RowNumber,
        Start,      // 前节点编号
        End,        // 后节点编号
        Name,       // 卫生器具名称; filled by picking only
        Percent,    // 同时排水百分数(%)
        Count,      // 数量; an empty cell skips the row
        Discharge,  // 排水流量(L/s) of one fixture
        PipeState,  // 管道状态: any text marks a horizontal drain, empty a stack
        RowFlow,    // 本段流量(L/s)
        Flow,       // 设计秒流量qp(L/s), the running design flow
        Size,       // 管径DN(d)
        Slope,      // 坡度I; 0.026 when empty on a horizontal drain
        Filling,    // 充满度(h/D)
        Velocity,   // 流速(m/s)
        Length,     // 管长(m)
        Fall,       // 坡降IL(m)
        TotalFall,  // 累计坡降IL(m)
    };
};

// clang-format off
inline constexpr int kPercentDrainSheet = 4;
inline constexpr ColumnSpec kPercentDrainColumns[] = {
    {PercentDrainCol::RowNumber, "    ", 500, Shade::None, false},
    {PercentDrainCol::Start, "前节点编号", 800, Shade::None, false, Undo | NotCleared},
    {PercentDrainCol::End, "后节点编号", 800, Shade::None, false, Undo | NotCleared},
    {PercentDrainCol::Name, "卫生器具名称", 1500, Shade::None, false, Undo | Picked},
    {PercentDrainCol::Percent, "同时排水百分数(%)", 800, Shade::None, false, Undo},
    {PercentDrainCol::Count, "数量", 800, Shade::None, false, Undo},
    {PercentDrainCol::Discharge, "排水流量(L/s)", 800, Shade::None, false, Undo},
    {PercentDrainCol::PipeState, "管道状态", 800, Shade::Tint, false, Undo},
    {PercentDrainCol::RowFlow, "本段流量(L/s)", 800, Shade::Grey, false, Computed},
    {PercentDrainCol::Flow, "设计秒流量qp(L/s)", 800, Shade::Grey, false, Computed},
    {PercentDrainCol::Size, "管径DN(d)", 800, Shade::Grey, false, Computed},
    {PercentDrainCol::Slope, "坡度I", 800, Shade::Tint, false, Undo},
    {PercentDrainCol::Filling, "充满度(h/D)", 800, Shade::Grey, false, Computed},
    {PercentDrainCol::Velocity, "流速(m/s)", 800, Shade::Grey, false, Computed},
    {PercentDrainCol::Length, "管长(m)", 800, Shade::None, false, Undo},
    {PercentDrainCol::Fall, "坡降IL(m)", 800, Shade::Grey, false, Computed | NotCleared},
    {PercentDrainCol::TotalFall, "累计坡降IL(m)", 800, Shade::Grey, false, Computed | NotCleared},
};
// clang-format on
static_assert(inColumnOrder(kPercentDrainColumns));

// The inputs of a run and the values each can mean, by the columns' headings (a box
// names "第N行" before them); the panel has lists only.
namespace PercentDrainInput {
inline constexpr InputSpec Percent{kPercentDrainColumns[PercentDrainCol::Percent].heading, kPercentRange};
inline constexpr InputSpec Count{kPercentDrainColumns[PercentDrainCol::Count].heading, kPercentCountRange};
inline constexpr InputSpec Discharge{kPercentDrainColumns[PercentDrainCol::Discharge].heading, kPercentFlowRange};
inline constexpr InputSpec Slope{kPercentDrainColumns[PercentDrainCol::Slope].heading, kDrainSlopeRange};
inline constexpr InputSpec Length{kPercentDrainColumns[PercentDrainCol::Length].heading, kDrainLengthRange};
inline constexpr const char *PipeState = kPercentDrainColumns[PercentDrainCol::PipeState].heading;
}  // namespace PercentDrainInput

}  // namespace quorvel
