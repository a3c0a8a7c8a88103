#pragma once

// Sheets 8 and 9, the manual (kManualStormModule) and automatic (kAutomaticStormModule) storm sewers: the
// same 21 columns, declared once. The automatic module also computes diameter and slope.

#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct StormCol {
    enum : int {
        RowNumber,
        Start,          // 前端编号
        End,            // 后端编号; the manual pass ends at the first that reads no number
        Length,         // 长度(m)
        Area,           // 本段汇水面积(ha); the automatic pass ends at the first that reads 0
        TotalArea,      // 累计面积(ha) F
        Runoff,         // 径流系数 ψ; an empty cell gets the default
        Concentration,  // 汇流时间(min) t at the upstream end
        PipeTime,       // 管内时间(min) t2
        Intensity,      // 强度(l/s/ha) q
        Flow,           // 汇水流量(L/s) Q = ψ·q·F
        Diameter,       // 管径(mm)
        Slope,          // 坡度i
        Velocity,       // 设计流速(m/s), full bore
        Capacity,       // 设计流量(L/s), full bore
        Fall,           // 设计坡降(m)
        UpperInvert,    // 前段高程(m)
        LowerInvert,    // 后段高程(m)
        Ground,         // 地面标高(m) at the downstream end
        Depth,          // 后点埋深(m)
        Cover,          // 后点覆土(m)
    };
};

// clang-format off
inline constexpr int kManualStormSheet = 8;
inline constexpr ColumnSpec kManualStormColumns[] = {
    {StormCol::RowNumber, "    ", 500, Shade::None, false},
    {StormCol::Start, "前端编号", 850, Shade::None, false, Undo},
    {StormCol::End, "后端编号", 850, Shade::None, false, Undo},
    {StormCol::Length, "长度(m)", 850, Shade::None, false, Undo},
    {StormCol::Area, "本段汇水面积(ha)", 850, Shade::None, false, Undo},
    {StormCol::TotalArea, "累计面积(ha)", 850, Shade::Grey, false, Computed},
    {StormCol::Runoff, "径流系数", 850, Shade::Tint, false, Undo},
    {StormCol::Concentration, "汇流时间(min)", 850, Shade::Grey, false, Computed},
    {StormCol::PipeTime, "管内时间(min)", 850, Shade::Grey, false, Computed},
    {StormCol::Intensity, "强度(l/s/ha)", 850, Shade::Grey, false, Computed},
    {StormCol::Flow, "汇水流量(L/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Diameter, "管径(mm)", 850, Shade::None, false, Undo},
    {StormCol::Slope, "坡度i", 850, Shade::None, false, Undo},
    {StormCol::Velocity, "设计流速(m/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Capacity, "设计流量(L/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Fall, "设计坡降(m)", 850, Shade::Grey, false, Computed},
    {StormCol::UpperInvert, "前段高程(m)", 850, Shade::Grey, false, Computed},
    {StormCol::LowerInvert, "后段高程(m)", 850, Shade::Grey, false, Computed},
    {StormCol::Ground, "地面标高(m)", 850, Shade::None, false, Undo},
    {StormCol::Depth, "后点埋深(m)", 850, Shade::Grey, false, Computed},
    {StormCol::Cover, "后点覆土(m)", 850, Shade::Grey, false, Computed},
};
inline constexpr int kAutomaticStormSheet = 9;
inline constexpr ColumnSpec kAutomaticStormColumns[] = {
    {StormCol::RowNumber, "    ", 500, Shade::None, false},
    {StormCol::Start, "前端编号", 850, Shade::None, false, Undo},
    {StormCol::End, "后端编号", 850, Shade::None, false, Undo},
    {StormCol::Length, "长度(m)", 850, Shade::None, false, Undo},
    {StormCol::Area, "本段汇水面积(ha)", 850, Shade::None, false, Undo},
    {StormCol::TotalArea, "累计面积(ha)", 850, Shade::Grey, false, Computed},
    {StormCol::Runoff, "径流系数", 850, Shade::Tint, false, Undo},
    {StormCol::Concentration, "汇流时间(min)", 850, Shade::Grey, false, Computed},
    {StormCol::PipeTime, "管内时间(min)", 850, Shade::Grey, false, Computed},
    {StormCol::Intensity, "强度(l/s/ha)", 850, Shade::Grey, false, Computed},
    {StormCol::Flow, "汇水流量(L/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Diameter, "管径(mm)", 850, Shade::Grey, false, Computed},
    {StormCol::Slope, "坡度i", 850, Shade::Grey, false, Computed},
    {StormCol::Velocity, "设计流速(m/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Capacity, "设计流量(L/s)", 850, Shade::Grey, false, Computed},
    {StormCol::Fall, "设计坡降(m)", 850, Shade::Grey, false, Computed},
    {StormCol::UpperInvert, "前段高程(m)", 850, Shade::Grey, false, Computed},
    {StormCol::LowerInvert, "后段高程(m)", 850, Shade::Grey, false, Computed},
    {StormCol::Ground, "地面标高(m)", 850, Shade::None, false, Undo},
    {StormCol::Depth, "后点埋深(m)", 850, Shade::Grey, false, Computed},
    {StormCol::Cover, "后点覆土(m)", 850, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kManualStormColumns));
static_assert(inColumnOrder(kAutomaticStormColumns));

}  // namespace quorvel
