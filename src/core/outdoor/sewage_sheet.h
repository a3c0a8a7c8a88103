#pragma once

// Sheet 10, the outdoor sewage sewers (kSewageModule): one pipe segment per row in flow
// order. Size, slope and filling are chosen by the calculation in "坡度计算" and typed
// by the user in "流量计算", where the capacity column shows; the run takes size and
// slope out of its computed columns in that mode.

#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct SewageCol {
    enum : int {
        RowNumber,
        Start,            // 前端编号
        End,              // 后端编号; a row without it is no segment
        Length,           // 管长(m)
        Population,       // 本段人口数
        TotalPopulation,  // 累计人口数 N
        AverageFlow,      // 平均流量(L/s)
        PeakFactor,       // 总变化系数Kz
        DomesticFlow,     // 生活污水设计流量(L/s)
        Concentrated,     // 本段集中流量(L/s), typed or from the concentrated-flow dialog
        SegmentFlow,      // 本段设计流量(L/s)
        TotalFlow,        // 累计设计流量(L/s)
        Diameter,         // 管径(mm)
        Slope,            // 坡度i
        Filling,          // 充满度(h/D)
        Velocity,         // 流速(m/s)
        Capacity,         // 设计管道流量(L/s), "流量计算" only
        Fall,             // 设计坡降(m)
        Ground,           // 下端地面标高(m); an empty cell gets the head ground level
        UpperInvert,      // 上端标高(m)
        LowerInvert,      // 下端标高(m)
        UpperWater,       // 上端水面标高(m)
        LowerWater,       // 下端水面标高(m)
        Depth,            // 下端埋深(m)
        Cover,            // 下端覆土(m)
    };
};

// clang-format off
inline constexpr int kSewageSheet = 10;
inline constexpr ColumnSpec kSewageColumns[] = {
    {SewageCol::RowNumber, "    ", 500, Shade::None, false},
    {SewageCol::Start, "前端编号", 990, Shade::None, false, Undo},
    {SewageCol::End, "后端编号", 990, Shade::None, false, Undo},
    {SewageCol::Length, "管长(m)", 990, Shade::None, false, Undo},
    {SewageCol::Population, "本段人口数", 990, Shade::None, false, Undo},
    {SewageCol::TotalPopulation, "累计人口数", 990, Shade::Grey, false, Computed},
    {SewageCol::AverageFlow, "平均流量(L/s)", 990, Shade::Grey, false, Computed},
    {SewageCol::PeakFactor, "总变化系数Kz", 990, Shade::Grey, false, Computed},
    {SewageCol::DomesticFlow, "生活污水设计流量(L/s)", 990, Shade::Grey, false, Computed},
    {SewageCol::Concentrated, "本段集中流量(L/s)", 990, Shade::None, false, Undo, "jzll", "双击“集中流量列”可以调用集中流量计算工具！"},
    {SewageCol::SegmentFlow, "本段设计流量(L/s)", 990, Shade::Grey, false, Computed},
    {SewageCol::TotalFlow, "累计设计流量(L/s)", 990, Shade::Grey, false, Computed},
    {SewageCol::Diameter, "管径(mm)", 990, Shade::Tint, false, Undo | Computed},
    {SewageCol::Slope, "坡度i", 990, Shade::Tint, false, Undo | Computed},
    {SewageCol::Filling, "充满度(h/D)", 990, Shade::Tint, false, Computed},
    {SewageCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {SewageCol::Capacity, "设计管道流量(L/s)", 0, Shade::Grey, false, Computed},
    {SewageCol::Fall, "设计坡降(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::Ground, "下端地面标高(m)", 990, Shade::None, false, Undo},
    {SewageCol::UpperInvert, "上端标高(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::LowerInvert, "下端标高(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::UpperWater, "上端水面标高(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::LowerWater, "下端水面标高(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::Depth, "下端埋深(m)", 990, Shade::Grey, false, Computed},
    {SewageCol::Cover, "下端覆土(m)", 990, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kSewageColumns));

}  // namespace quorvel
