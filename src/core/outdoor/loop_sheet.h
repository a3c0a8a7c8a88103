#pragma once

// Sheets 11 and 12, the looped network ("child71"), which no tree node reaches: its nodes
// and its segments, one row each, as many as the panel's count boxes ask for.

#include "core/sheets/sheet_columns.h"

namespace quorvel {

// clang-format off
inline constexpr int kLoopNodeSheet = 11;
inline constexpr ColumnSpec kLoopNodeColumns[] = {
    {0, "节点编号", 500, Shade::None, false},
    {1, "地面标高", 817, Shade::None, false},
    {2, "已知水压(mH2O)", 817, Shade::None, false},
    {3, "已知流量(L/s)", 817, Shade::None, false},
    {4, "节点水压(mH2O)", 817, Shade::Grey, false},
    {5, "自由水头(mH2O)", 817, Shade::Grey, false},
    {6, "节点流量(L/s)", 817, Shade::Grey, false},
};
inline constexpr int kLoopPipeSheet = 12;
inline constexpr ColumnSpec kLoopPipeColumns[] = {
    {0, "编号", 500, Shade::None, false},
    {1, "起始节点", 817, Shade::None, false},
    {2, "终止节点", 817, Shade::None, false},
    {3, "管径(mm)", 817, Shade::None, false},
    {4, "长度(m)", 817, Shade::None, false},
    {5, "阻力系数", 817, Shade::Grey, false},
    {6, "流量(L/s)", 817, Shade::Grey, false},
    {7, "流速(v/s)", 817, Shade::Grey, false},
    {8, "水力坡度 (‰)", 817, Shade::Grey, false},
    {9, "水头损失(KPa)", 817, Shade::Grey, false},
};
// clang-format on
static_assert(inColumnOrder(kLoopNodeColumns) && inColumnOrder(kLoopPipeColumns));

// The node and segment counts of the panel at start.
inline constexpr int kLoopNodeRows = 10;
inline constexpr int kLoopPipeRows = 14;

}  // namespace quorvel
