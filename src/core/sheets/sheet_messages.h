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
// One line for the rows whose node numbers hold a control that sets the direction of
// text ("%1"): shown in another order than they read, they are no node numbers, on every
// sheet that matches node numbers (path_blocks.h).
inline constexpr MessageSpec NodeDirection{
    "第%1行的节点编号含有改变文字方向的控制字符（常随网页或文档中的文字复制进来），"
    "显示出来的编号与实际的编号不同，不能作为节点编号，请删除后重新输入。"};
// One line for the rows whose node numbers hold a line or paragraph separator ("%1"): the
// cell draws the text on either side as one word, so what shows is not the node number.
inline constexpr MessageSpec NodeSeparator{
    "第%1行的节点编号含有分行符或分段符（常随网页或文档中的文字复制进来），"
    "显示出来的编号与实际的编号不同，不能作为节点编号，请删除后重新输入。"};
// The rows of the blocks such node numbers lie in, which were not computed.
inline constexpr MessageSpec RowsNotComputed{"第%1行未计算。"};

}  // namespace quorvel::SheetMessage
