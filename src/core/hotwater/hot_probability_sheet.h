#pragma once

// Sheet 5, the probability method of hot water (kHotProbabilityModule): its columns, declared once.
// The heat-loss block (insulation coefficient to circulation flow, and the two hidden
// working columns) stays out of sight in the hydraulic mode.

#include "core/hotwater/hot_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct HotProbabilityCol {
    enum : int {
        RowNumber,
        Start,            // 前节点编号
        End,              // 后节点编号; an empty cell skips the row
        Units,            // 总当量数(Ng)
        Households,       // 此段管道用水户数
        Persons,          // 累计人数
        Ng,               // 累计当量总数(Ng)
        U0,               // U0(%)
        AlphaC,           // αc
        U,                // U(%)
        Flow,             // 设计秒流量qg(L/s)
        Size,             // 管径DN(De)
        Velocity,         // 流速(m/s)
        UnitLoss,         // 每米管长沿程水头损失 (kPa/m)
        Length,           // 管段长度(m)
        SegmentLoss,      // 管段沿程水损iL
        TotalLoss,        // 管段沿程水损累计(kpa)
        Insulation,       // 保温系数η; the panel's coefficient when empty
        StartTemp,        // 起点水温tc(℃)
        EndTemp,          // 终点水温tz(℃)
        MeanTemp,         // 平均水温tm(℃)
        AmbientTemp,      // 环境温度tj(℃); the panel's ambient temperature when empty
        TempDiff,         // 温差Δt1(℃)
        HeatLoss,         // 热损失qs(kj/h)
        CirculationFlow,  // 循环流量qx(L/s)
        Circumference,    // vvvv: the insulated circumference per metre, hidden
        Surface,          // f: the insulated surface of the segment, hidden
    };
};

// clang-format off
inline constexpr int kHotProbabilitySheet = 5;
inline constexpr ColumnSpec kHotProbabilityColumns[] = {
    {HotProbabilityCol::RowNumber, "    ", 500, Shade::None, false},
    {HotProbabilityCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {HotProbabilityCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {HotProbabilityCol::Units, "总当量数(Ng)", 990, Shade::None, false, Undo, "rsdljs"},
    {HotProbabilityCol::Households, "此段管道用水户数", 990, Shade::None, false, Undo},
    {HotProbabilityCol::Persons, "累计人数", 500, Shade::Grey, false, Computed},
    {HotProbabilityCol::Ng, "累计当量总数(Ng)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::U0, "U0(%)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::AlphaC, "αc", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::U, "U(%)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::Flow, "设计秒流量qg(L/s)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::Size, "管径DN(De)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::UnitLoss, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::Length, "管段长度(m)", 990, Shade::None, false, Undo},
    {HotProbabilityCol::SegmentLoss, "管段沿程水损iL", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::TotalLoss, "管段沿程水损累计(kpa)", 990, Shade::Grey, false, Computed},
    {HotProbabilityCol::Insulation, "保温系数η", 990, Shade::Grey, false, Undo | ModeHidden},
    {HotProbabilityCol::StartTemp, "起点水温tc(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::EndTemp, "终点水温tz(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::MeanTemp, "平均水温tm(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::AmbientTemp, "环境温度tj(℃)", 990, Shade::Grey, false, Undo | ModeHidden},
    {HotProbabilityCol::TempDiff, "温     差Δt1(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::HeatLoss, "热损失qs(kj/h)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::CirculationFlow, "循环流量qx(L/s)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotProbabilityCol::Circumference, "vvvv", 990, Shade::None, true, Computed},
    {HotProbabilityCol::Surface, "f", 990, Shade::None, true, Computed},
};
// clang-format on
static_assert(inColumnOrder(kHotProbabilityColumns));

// The module's inputs by the names its panel and headings give them, with the values each
// can mean and the magnitudes a run carries to a cell a person can read.
struct HotProbabilityInputTable {
    ProbabilityPanelSpecs panel;
    HotRowSpecs rows;
};
inline constexpr HotProbabilityInputTable kHotProbabilityInputs{
    // GB 50015-2003 5.1.1 and 5.3.1: 60 to 160 L of 60 ℃ water per person and day, Kh
    // 2.75 to 5.12; Kh, the peak hour over the average hour, lies from 1 to the 24 hours
    // a day has, and so do the hours of use.
    {{"用水定额", notBelow(1, 1e4)},
     {"变化系数Kh", between(1, 24)},
     {"用水小时数T", between(1, 24)},
     {"默认每户用水人数", notBelow(0.01, 1000)}},
    {{"总当量数(Ng)", anySign(1e6, 0.01)},  // a later row's negative units correct the sum
     {"此段管道用水户数", atLeastZero(1e5, 0.01)},
     {"管段长度(m)", atLeastZero(1e5, 0.001)},
     {{"最高水温", kWaterTemperature},
      {"最低水温", kWaterTemperature},
      {"环境温度", kAmbientTemperature},
      {"保温系数", kInsulationCoefficient},
      {"保温层厚度", kInsulationThickness},
      {"管段长度(m)", notBelow(0.001, 1e5)},
      {"保温系数η", kInsulationCoefficient},
      {"环境温度tj(℃)", kAmbientTemperature}}},
};

}  // namespace quorvel
