#pragma once

// Sheet 3, the equivalent method of drainage (kDrainEquivalentModule): its columns, declared once.

#include "core/hydraulics/drain_sizing.h"
#include "core/sheets/number_input.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

struct DrainEquivalentCol {
    enum : int {
        RowNumber,
        Start,             // 前节点编号
        End,               // 后节点编号; an empty cell skips the row
        Units,             // 本段当量数
        LargestDischarge,  // 最大器具排水流量L/s; the panel's value when empty
        PipeState,         // 管道状态: any text marks a horizontal drain, empty a stack
        Ng,                // 总当量Ng
        Flow,              // 设计秒流量qp(L/s)
        Size,              // 管径DN(De)
        Slope,             // 坡度I; 0.026 when empty on a horizontal drain
        Filling,           // 充满度(h/D)
        Velocity,          // 流速(m/s)
        Length,            // 管长(m)
        Fall,              // 坡降IL(m)
        TotalFall,         // 累计坡降IL(m)
    };
};

// clang-format off
inline constexpr int kDrainEquivalentSheet = 3;
inline constexpr ColumnSpec kDrainEquivalentColumns[] = {
    {DrainEquivalentCol::RowNumber, "    ", 500, Shade::None, false},
    {DrainEquivalentCol::Start, "前节点编号", 990, Shade::None, false, Undo},
    {DrainEquivalentCol::End, "后节点编号", 990, Shade::None, false, Undo},
    {DrainEquivalentCol::Units, "本段当量数", 990, Shade::None, false, Undo, "psdljs"},
    {DrainEquivalentCol::LargestDischarge, "最大器具排水流量L/s", 990, Shade::Tint, false, Undo},
    {DrainEquivalentCol::PipeState, "管道状态", 990, Shade::Tint, false, Undo},
    {DrainEquivalentCol::Ng, "总当量Ng", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::Flow, "设计秒流量qp(L/s)", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::Size, "管径DN(De)", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::Slope, "坡度I", 990, Shade::Tint, false, Undo},
    {DrainEquivalentCol::Filling, "充满度(h/D)", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::Velocity, "流速(m/s)", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::Length, "管长(m)", 990, Shade::None, false, Undo},
    {DrainEquivalentCol::Fall, "坡降IL(m)", 990, Shade::Grey, false, Computed},
    {DrainEquivalentCol::TotalFall, "累计坡降IL(m)", 990, Shade::Grey, false, Computed},
};
// clang-format on
static_assert(inColumnOrder(kDrainEquivalentColumns));

// The inputs of a run and the values each can mean: the panel's two boxes by their
// labels, the input columns by their headings (a box names "第N行" before them).
namespace DrainEquivalentInput {
// α: GB 50015 gives 1.5 to 2.5, the box takes three typed characters; it is held in
// single precision, which the smallest keeps above 0.
inline constexpr InputSpec Alpha{"α值", aboveZero(1000)};
// A fixture's discharge, L/s (GB 50015: 0.05 for a drinking fountain up to 3.0 for a
// trough closet). A larger value stands in for a flow: it is taken up to what no drain
// of the sheet carries.
inline constexpr NumberRange kDischargeRange = aboveZero(1e4, 0.001);
inline constexpr InputSpec DefaultDischarge{"最大一个卫生器具的排水流量", kDischargeRange};
// Fixture units: 0.15 for a drinking fountain and more for every other fixture.
inline constexpr InputSpec Units{kDrainEquivalentColumns[DrainEquivalentCol::Units].heading, atLeastZero(1e6, 0.01)};
inline constexpr InputSpec LargestDischarge{kDrainEquivalentColumns[DrainEquivalentCol::LargestDischarge].heading,
                                            kDischargeRange};
inline constexpr InputSpec Slope{kDrainEquivalentColumns[DrainEquivalentCol::Slope].heading, kDrainSlopeRange};
inline constexpr InputSpec Length{kDrainEquivalentColumns[DrainEquivalentCol::Length].heading, kDrainLengthRange};
inline constexpr const char *PipeState = kDrainEquivalentColumns[DrainEquivalentCol::PipeState].heading;
}  // namespace DrainEquivalentInput

}  // namespace quorvel
