#pragma once

// Drainage by the equivalent method (module kDrainEquivalentModule, sheet 3): the cumulative fixture
// units and design flow of every segment, then a stack sized from the stack capacity
// tables, or a horizontal drain from the part-full ladder with its filling, velocity
// and falls.

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The panel Frameps1 as its boxes, lists and check box show it. The boxes are read by
// the input rule here (DrainEquivalentInput), so the panel passes their texts unchanged;
// the building type only sets alpha and is not read.
struct DrainEquivalentParams {
    QString alpha = QStringLiteral("1.50");               // Textps(0) α    值
    QString largestDischarge = QStringLiteral("2.0");     // Textps(1) 最大一个卫生器具的排水流量
    QString ventType = QStringLiteral("仅设伸顶通气管");  // Combops1(1) 通气类型
    QString material = QStringLiteral("排水塑料管");      // Combops1(2) 管材类型
    QString stackHeight = QStringLiteral("≤2米");         // Combops1(3) 立管工作高度
    bool enlargedOutlet = true;                           // Checkps 排出管放大一号
};

// "计算": reads every input the run takes, α, the panel's largest discharge and each
// row's units, largest discharge, pipe state, slope and length, and names those it
// cannot take in one box. A refused box computes nothing (the computed columns are
// emptied); otherwise the computed columns of every row are emptied and the data rows of
// sheet 3 written, down to a row whose inputs were refused, where the run stops. On a
// path (the rows between two rows the run skips) a row's design flow takes the largest
// discharge of its own and every row above it, and no row is sized smaller than a row
// above it. Returns the messages raised, in order (the panel shows each in an OK box with
// its title), and the rows computed.
RunResult runDrainEquivalentMethod(const DrainEquivalentParams &params, CalcSheet &sheet);

}  // namespace quorvel
