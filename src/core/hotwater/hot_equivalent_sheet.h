#pragma once

// Sheet 6, the equivalent method of hot water (kHotEquivalentModule): its columns, declared once.
// The module has no clear-all, so no column is kept for undo. The heat-loss block
// stays out of sight in the hydraulic mode.

#include "core/hotwater/hot_inputs.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct HotEquivalentCol {
    enum : int {
        RowNumber,
        Start,            // 前节点编号
        End,              // 后节点编号; an empty cell skips the row
        Units,            // 此段管道当量数(Ng)
        Ng,               // 累计当量总数(Ng)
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
inline constexpr int kHotEquivalentSheet = 6;
inline constexpr ColumnSpec kHotEquivalentColumns[] = {
    {HotEquivalentCol::RowNumber, "    ", 500, Shade::None, false},
    {HotEquivalentCol::Start, "前节点编号", 990, Shade::None, false},
    {HotEquivalentCol::End, "后节点编号", 990, Shade::None, false},
    {HotEquivalentCol::Units, "此段管道当量数(Ng)", 990, Shade::None, false, Input, "rsdljs"},
    {HotEquivalentCol::Ng, "累计当量总数(Ng)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::Flow, "设计秒流量qg(L/s)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::Size, "管径DN(De)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::UnitLoss, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::Length, "管段长度(m)", 990, Shade::None, false},
    {HotEquivalentCol::SegmentLoss, "管段沿程水损iL", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::TotalLoss, "管段沿程水损累计(kpa)", 990, Shade::Grey, false, Computed},
    {HotEquivalentCol::Insulation, "保温系数η", 990, Shade::Grey, false, ModeHidden},
    {HotEquivalentCol::StartTemp, "起点水温tc(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::EndTemp, "终点水温tz(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::MeanTemp, "平均水温tm(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::AmbientTemp, "环境温度tj(℃)", 990, Shade::Grey, false, ModeHidden},
    {HotEquivalentCol::TempDiff, "温     差Δt1(℃)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::HeatLoss, "热损失qs(kj/h)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::CirculationFlow, "循环流量qx(L/s)", 990, Shade::Grey, false, Computed | ModeHidden},
    {HotEquivalentCol::Circumference, "vvvv", 990, Shade::None, true, Computed | ModeHidden},
    {HotEquivalentCol::Surface, "f", 990, Shade::None, true, Computed | ModeHidden},
};
// clang-format on
static_assert(inColumnOrder(kHotEquivalentColumns));

// The module's inputs by the names its panel and headings give them, with the values each
// can mean and the magnitudes a run carries to a cell a person can read.
struct HotEquivalentInputTable {
    InputSpec alpha;  // the α box, which the building type fills (a document may hold another)
    HotRowSpecs rows;
};
inline constexpr HotEquivalentInputTable kHotEquivalentInputs{
    // GB 50015-2003 3.6.5: α 1.2 to 3.0 by building type.
    {"α值", notBelow(0.1, 100)},
    {{"此段管道当量数(Ng)", atLeastZero(1e6, 0.01)},
     {nullptr, {}},
     {"管段长度(m)", atLeastZero(1e5, 0.001)},
     {{"最高水温", kWaterTemperature},
      {"最低水温", kWaterTemperature},
      {"环境温度", kAmbientTemperature},
      {"保温系数", kInsulationCoefficient},
      {"保温厚度", kInsulationThickness},
      {"管段长度(m)", notBelow(0.001, 1e5)},
      {"保温系数η", kInsulationCoefficient},
      {"环境温度tj(℃)", kAmbientTemperature}}},
};

}  // namespace quorvel
