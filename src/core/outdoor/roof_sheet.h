#pragma once

// Sheet 14, the roof siphonic rainwater (kRoofModule): one pipe segment per row, with its
// length and pipe state. The size column is chosen by the calculation in "系统计算"
// and typed by the user in "系统校核", where the run takes it out of its computed
// columns. Under the last calculated row stand three summary rows in the unit-loss and
// total-loss columns.

#include "core/sheets/sheet_columns.h"

#include <array>

namespace quorvel {

struct RoofCol {
    enum : int {
        RowNumber,
        Start,      // 前节点编号; not read
        End,        // 后节点编号; a row with it and without a length is pointed out
        Length,     // 管道长度(m); a row without it is not calculated
        State,      // 管道状态: the code 0 to 3 of the pipe state
        DrainFlow,  // 雨水斗流量(L/s) entering at this segment
        TotalFlow,  // 累计流量(L/s) Q
        Size,       // 管径DN(De)
        Velocity,   // 流速(m/s)
        UnitLoss,   // 单位水损失(KPa/m); the captions of the summary rows
        TotalLoss,  // 累计水损(KPa); the values of the summary rows
    };
};

// The captions of the three summary rows under the pipes, in the unit-loss column: the
// total loss of the suspended pipes, the outlet velocity head, the residual pressure.
inline constexpr std::array<const char *, 3> kRoofSummaryCaptions{"悬吊管总水头损失：", "出口流速水头：",
                                                                  "H-Hz-Hv余压："};

// clang-format off
// The pipe states of the state column, chosen from a list inside the cell; the cell keeps the
// code, which the calculation reads as a whole number 0 to 3 (roof_inputs.h).
inline constexpr const char *kRoofStateChoices = "#0;雨水斗立管|#1;悬吊管|#2;总立管|#3;排出管";

inline constexpr int kRoofSheet = 14;
inline constexpr ColumnSpec kRoofColumns[] = {
    {RoofCol::RowNumber, "    ", 500, Shade::None, false},
    {RoofCol::Start, "前节点编号", 1200, Shade::None, false, Undo},
    {RoofCol::End, "后节点编号", 1200, Shade::None, false, Undo},
    {RoofCol::Length, "管道长度(m)", 1200, Shade::None, false, Undo},
    {RoofCol::State, "管道状态", 1200, Shade::None, false, Undo, nullptr, nullptr, kRoofStateChoices},
    {RoofCol::DrainFlow, "雨水斗流量(L/s)", 1200, Shade::Tint, false, Undo},
    {RoofCol::TotalFlow, "累计流量(L/s)", 1200, Shade::Grey, false, Computed},
    {RoofCol::Size, "管径DN(De)", 1200, Shade::Grey, false, Undo | Computed},
    {RoofCol::Velocity, "流速(m/s)", 1200, Shade::Grey, false, Computed},
    {RoofCol::UnitLoss, "单位水损失(KPa/m)", 1200, Shade::Grey, false, Computed},
    {RoofCol::TotalLoss, "累计水损(KPa)", 1200, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kRoofColumns));

}  // namespace quorvel
