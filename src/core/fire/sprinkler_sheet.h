#pragma once

// Sheets 7 (sprinklers, kSprinklerModule) and 13 (water spray, kWaterSprayModule): the same columns,
// declared once; the water-spray sheet keeps its head-coefficient column out of sight.

#include "core/sheets/number_input.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct SprinklerCol {
    enum : int {
        RowNumber,
        Start,             // 前节点编号
        End,               // 后节点编号
        Length,            // 管道长度(m); 0 or empty: the row is no segment
        Coefficient,       // 喷头流量系数 K; filled from the panel when empty
        NoOutflow,         // 有无出流: kNoOutflowMark, no head at the start node; empty, a head
        Height,            // 高差(m); "0" when empty, read strictly
        EquivalentLength,  // 当量长度(m) of the fittings
        Discharge,         // 喷头出流量(L/s)
        Flow,              // 管段流量(L/s)
        Inflow,            // 支管流量q(L/s): side branches joining at the start node, balanced
        Size,              // 管径DN
        Velocity,          // 流速(m/s)
        UnitLoss,          // 单位水损失(MPa/m)
        CalcLength,        // 计算管长(m)
        Loss,              // 水损(MPa)
        TotalLoss,         // 累计水损(MPa)
        EndPressure,       // 后压(MPa)
    };
};

// The text of the outflow column's check box: the start node has no head.
inline constexpr char kNoOutflowMark[] = "无出流";

// clang-format off
inline constexpr int kSprinklerSheet = 7;
inline constexpr ColumnSpec kSprinklerColumns[] = {
    {SprinklerCol::RowNumber, "    ", 500, Shade::None, false},
    {SprinklerCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {SprinklerCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {SprinklerCol::Length, "管道长度(m)", 990, Shade::None, false, Undo},
    {SprinklerCol::Coefficient, "喷头流量系数", 990, Shade::Tint, false, Undo},
    {SprinklerCol::NoOutflow, "有无出流", 990, Shade::Tint, false, Undo},
    {SprinklerCol::Height, "高差(m)", 990, Shade::Tint, false, Undo},
    {SprinklerCol::EquivalentLength, "当量长度(m)", 990, Shade::Tint, false, Undo | Computed},
    {SprinklerCol::Discharge, "喷头出流量(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Flow, "管段流量(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Inflow, "支管流量q(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Size, "管径DN", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::UnitLoss, "单位水损失(MPa/m)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::CalcLength, "计算管长(m)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Loss, "水损(MPa)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::TotalLoss, "累计水损(MPa)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::EndPressure, "后压(MPa)", 990, Shade::Grey, false, Computed},
};
inline constexpr int kWaterSpraySheet = 13;
inline constexpr ColumnSpec kWaterSprayColumns[] = {
    {SprinklerCol::RowNumber, "    ", 500, Shade::None, false},
    {SprinklerCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {SprinklerCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {SprinklerCol::Length, "管道长度(m)", 990, Shade::None, false, Undo},
    {SprinklerCol::Coefficient, "喷头流量系数", 990, Shade::Tint, true, Undo},
    {SprinklerCol::NoOutflow, "有无出流", 990, Shade::Tint, false, Undo},
    {SprinklerCol::Height, "高差(m)", 990, Shade::Tint, false, Undo},
    {SprinklerCol::EquivalentLength, "当量长度(m)", 990, Shade::Tint, false, Undo | Computed},
    {SprinklerCol::Discharge, "喷头出流量(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Flow, "管段流量(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Inflow, "支管流量q(L/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Size, "管径DN", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::UnitLoss, "单位水损失(MPa/m)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::CalcLength, "计算管长(m)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::Loss, "水损(MPa)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::TotalLoss, "累计水损(MPa)", 990, Shade::Grey, false, Computed},
    {SprinklerCol::EndPressure, "后压(MPa)", 990, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kSprinklerColumns));
static_assert(inColumnOrder(kWaterSprayColumns));

// Every number the run reads, with the values it can mean and the magnitudes it is
// computed with: the panel's boxes and lists of either face, then the sheets' input
// columns (named after "第N行"). The bounds keep every cell a number a person reads: a
// pipe of 10 km at the steepest loss of the smallest size ends some 30,000 MPa up, not
// 1.8e9, and a K of up to 100,000 (a riser typed as one head of large K) gives a flow the
// pipe ladder names when no size carries it; a K below 1, an end pressure below 1 kPa, a
// pipe or a height below 1 mm would give discharges, flows and losses that round to 0.
namespace SprinklerInput {
// The panel (Frame14).
inline constexpr InputSpec VelocityLimit{"控制流速", aboveZero(50, 0.1)};       // m/s, Combo3(3)
inline constexpr InputSpec EndPressure{"末端压力", aboveZero(10, 0.001)};       // MPa, Textzp(0)/(2)
inline constexpr InputSpec Coefficient{"特性系数", aboveZero(100000, 1)};       // K, Textzp(1)/(3)
inline constexpr InputSpec ProtectedArea{"保护面积", aboveZero(1e6, 0.01)};     // m², Textzp(4)
inline constexpr InputSpec WorkingPressure{"工作压力", aboveZero(10, 0.001)};   // MPa, Textzp(5)
inline constexpr InputSpec DesignIntensity{"设计强度", aboveZero(1000, 0.01)};  // L/(min·m²), Combo3(9)
// The sheets' columns; the equivalent length (column 7) is the run's own, never read.
inline constexpr InputSpec Length{"管道长度", aboveZero(10000, 0.001)};            // m, column 3
inline constexpr InputSpec HeadCoefficient{"喷头流量系数", aboveZero(100000, 1)};  // K, column 4
inline constexpr InputSpec Height{
    "高差", {NumberRange::Bound::None, 0, NumberRange::Bound::None, 0, 1000, 0.001}};  // m, column 6
}  // namespace SprinklerInput

}  // namespace quorvel
