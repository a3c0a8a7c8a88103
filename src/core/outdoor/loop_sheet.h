#pragma once

// Sheets 11 and 12, the looped network (kLoopModule), which no tree node reaches: its nodes
// and its segments, one row each, as many as the panel's count boxes ask for.

#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct LoopNodeCol {
    enum : int { Number, Ground, KnownPressure, KnownFlow, Pressure, FreeHead, Flow };
};

struct LoopPipeCol {
    enum : int { Number, StartNode, EndNode, Diameter, Length, Resistance, Flow, Velocity, Gradient, HeadLoss };
};

// clang-format off
inline constexpr int kLoopNodeSheet = 11;
inline constexpr ColumnSpec kLoopNodeColumns[] = {
    {LoopNodeCol::Number, "节点编号", 500, Shade::None, false},
    {LoopNodeCol::Ground, "地面标高", 817, Shade::None, false},
    {LoopNodeCol::KnownPressure, "已知水压(mH2O)", 817, Shade::None, false},
    {LoopNodeCol::KnownFlow, "已知流量(L/s)", 817, Shade::None, false},
    {LoopNodeCol::Pressure, "节点水压(mH2O)", 817, Shade::Grey, false},
    {LoopNodeCol::FreeHead, "自由水头(mH2O)", 817, Shade::Grey, false},
    {LoopNodeCol::Flow, "节点流量(L/s)", 817, Shade::Grey, false},
};
inline constexpr int kLoopPipeSheet = 12;
inline constexpr ColumnSpec kLoopPipeColumns[] = {
    {LoopPipeCol::Number, "编号", 500, Shade::None, false},
    {LoopPipeCol::StartNode, "起始节点", 817, Shade::None, false},
    {LoopPipeCol::EndNode, "终止节点", 817, Shade::None, false},
    {LoopPipeCol::Diameter, "管径(mm)", 817, Shade::None, false},
    {LoopPipeCol::Length, "长度(m)", 817, Shade::None, false},
    {LoopPipeCol::Resistance, "阻力系数", 817, Shade::Grey, false},
    {LoopPipeCol::Flow, "流量(L/s)", 817, Shade::Grey, false},
    {LoopPipeCol::Velocity, "流速(v/s)", 817, Shade::Grey, false},
    {LoopPipeCol::Gradient, "水力坡度 (‰)", 817, Shade::Grey, false},
    {LoopPipeCol::HeadLoss, "水头损失(KPa)", 817, Shade::Grey, false},
};
// clang-format on
static_assert(inColumnOrder(kLoopNodeColumns) && inColumnOrder(kLoopPipeColumns));

// The node and segment counts of the panel at start.
inline constexpr int kLoopNodeRows = 10;
inline constexpr int kLoopPipeRows = 14;

}  // namespace quorvel
