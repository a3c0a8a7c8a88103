#pragma once

// Messages that every module's calculation may raise.

#include "core/sheets/calc_message.h"

namespace quorvel::SheetMessage {

inline constexpr MessageSpec FirstRowMissing{"请输入第一行数据！"};
// The first row of a path (startsPath) without fixture units of its own: it has nothing
// above it to carry. "%1": the row.
inline constexpr MessageSpec UnitsMissing{"请输入第%1行的当量数！"};
// One box for the blocks of rows typed as a tree on a sheet whose sums run down its rows
// ("%1": where the path breaks, "%2": the rows of those blocks, none of which is computed).
inline constexpr MessageSpec NotOnePath{
    "第%1行的前节点编号不是上一行的后节点编号，管段不在一条管路上。"
    "本表按行逐段累计：连续的各行是一条管路，从最远端起逐段输入，每行的前节点编号是上一行的后节点编号；"
    "支管所带的当量或卫生器具计入它接入处的那一行，另一条管路前空一行。第%2行未计算。"};

}  // namespace quorvel::SheetMessage
