#pragma once

// Sheet 1, the equivalent method of water supply (kEquivalentModule): its columns, declared once.

#include "core/hydraulics/supply_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct EquivalentCol {
    enum : int {
        RowNumber,
        Start,        // 前节点编号
        End,          // 后节点编号; an empty cell skips the row
        Units,        // 此段管道当量数(Ng)
        Ng,           // 累计当量总数(Ng)
        Flow,         // 设计秒流量qg(L/s)
        Size,         // 管径DN (De)
        Velocity,     // 流速(m/s)
        UnitLoss,     // 每米管长沿程水头损失 (kPa/m)
        Length,       // 管段长度 (m)
        SegmentLoss,  // 管段沿程水损iL
        TotalLoss,    // 管段沿程水损累计(kpa)
    };
};

// clang-format off
inline constexpr int kEquivalentSheet = 1;
inline constexpr ColumnSpec kEquivalentColumns[] = {
    {EquivalentCol::RowNumber, "    ", 500, Shade::None, false},
    {EquivalentCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {EquivalentCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {EquivalentCol::Units, "此段管道当量数(Ng)", 990, Shade::None, false, Undo, "setname"},
    {EquivalentCol::Ng, "累计当量总数(Ng)", 990, Shade::Grey, false, Computed},
    {EquivalentCol::Flow, "设计秒流量qg(L/s)", 990, Shade::Grey, false, Computed},
    {EquivalentCol::Size, "管径DN (De)", 990, Shade::Grey, false, Computed},
    {EquivalentCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {EquivalentCol::UnitLoss, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false, Computed},
    {EquivalentCol::Length, "管段长度 (m)", 990, Shade::None, false, Undo},
    {EquivalentCol::SegmentLoss, "管段沿程水损iL", 990, Shade::Grey, false, Computed},
    {EquivalentCol::TotalLoss, "管段沿程水损累计(kpa)", 990, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kEquivalentColumns));

// The module's inputs by the names its panel and headings give them, with the values each
// can mean and the magnitudes a run carries to a cell a person can read.
struct EquivalentInputTable {
    InputSpec alpha;  // the α box, which the building type fills (a document may hold another)
    InputSpec units;
    InputSpec length;  // empty: 0 m
};
inline constexpr EquivalentInputTable kEquivalentInputs{
    // GB 50015-2003 3.6.5: α 1.2 to 3.0 by building type.
    {"α值", notBelow(0.1, 100)},
    {"此段管道当量数(Ng)", atLeastZero(1e6, 0.01)},
    {"管段长度 (m)", atLeastZero(1e5, 0.001)},
};

}  // namespace quorvel
