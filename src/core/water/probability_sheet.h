#pragma once

// Sheet 0, the probability method of water supply (kProbabilityModule): its columns, declared once.

#include "core/hydraulics/supply_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct ProbabilityCol {
    enum : int {
        RowNumber,
        Start,        // 前节点编号
        End,          // 后节点编号; an empty cell skips the row
        Units,        // 此管段当量数(Ng)
        Households,   // 此段管道用水户数
        Persons,      // 累计人数
        Ng,           // 累计当量总数(Ng)
        U0,           // U0(%)
        AlphaC,       // αc
        U,            // U(%)
        Flow,         // 设计秒流量qg(L/s)
        Size,         // 管径DN(De)
        Velocity,     // 流速(m/s)
        UnitLoss,     // 每米管长沿程水头损失 (kPa/m)
        Length,       // 管段长度(m)
        SegmentLoss,  // 管段沿程水损iL
        TotalLoss,    // 管段沿程水损累计(kpa)
    };
};

// clang-format off
inline constexpr int kProbabilitySheet = 0;
inline constexpr ColumnSpec kProbabilityColumns[] = {
    {ProbabilityCol::RowNumber, "    ", 500, Shade::None, false},
    {ProbabilityCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {ProbabilityCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {ProbabilityCol::Units, "此管段当量数(Ng)", 990, Shade::None, false, Undo, "setname"},
    {ProbabilityCol::Households, "此段管道用水户数", 990, Shade::None, false, Undo},
    {ProbabilityCol::Persons, "累计人数", 500, Shade::Grey, false, Computed},
    {ProbabilityCol::Ng, "累计当量总数(Ng)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::U0, "U0(%)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::AlphaC, "αc", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::U, "U(%)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::Flow, "设计秒流量qg(L/s)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::Size, "管径DN(De)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::UnitLoss, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::Length, "管段长度(m)", 990, Shade::None, false, Undo},
    {ProbabilityCol::SegmentLoss, "管段沿程水损iL", 990, Shade::Grey, false, Computed},
    {ProbabilityCol::TotalLoss, "管段沿程水损累计(kpa)", 990, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kProbabilityColumns));

// The module's inputs by the names its panel and headings give them, with the values each
// can mean and the magnitudes a run carries to a cell a person can read.
struct ProbabilityInputTable {
    ProbabilityPanelSpecs panel;
    InputSpec units;       // a later row's negative units correct the sum (it stays at least 1)
    InputSpec households;
    InputSpec length;      // empty: 0 m
};
inline constexpr ProbabilityInputTable kProbabilityInputs{
    // GB 50015-2003 3.1.9: 85 to 350 L per person and day, Kh 2.3 to 2.8 over 24 hours.
    // Kh, the peak hour over the average hour, is at least 1, and no more than the 24
    // hours a day has; the hours of use are 1 to 24.
    {{"用水定额", notBelow(1, 1e4)},
     {"变化系数Kh", between(1, 24)},
     {"用水小时数T", between(1, 24)},
     {"默认每户用水人数", notBelow(0.01, 1000)}},
    {"此管段当量数(Ng)", anySign(1e6, 0.01)},
    {"此段管道用水户数", atLeastZero(1e5, 0.01)},
    {"管段长度(m)", atLeastZero(1e5, 0.001)},
};

}  // namespace quorvel
