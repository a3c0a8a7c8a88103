#pragma once

// Hot-water supply of public buildings by the equivalent method (module kHotEquivalentModule,
// sheet 6): the cumulative fixture units down the rows, the design flow with the
// building's α (never below the flow of the row above when the cumulative units carry
// that row's), the size on the hot-water ladder, the head losses, and in both modes the
// heat-loss passes after the rows.

#include "core/hotwater/heat_loss.h"
#include "core/sheets/run_result.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The panel Frame6 as its α box, its material list and its mode option show them; the
// texts are read here through the input rule (kHotEquivalentInputs). The velocity list
// is not read.
struct HotEquivalentParams {
    QString alpha = QStringLiteral("2.5");                  // rsaz(0) "α  值"
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combors2(2) 管材类型
    HeatLossParams heat;                                    // rsaz(1) to rsaz(5), rsrsjs2
};

// The design flow in L/s of a cumulative Ng > 0: up to 6.22 units the fixtures' own sum
// 0.2·Ng; above, 0.2·α·√Ng, but never more than 0.2·Ng. Single precision.
float hotEquivalentDesignFlow(double ng, double alpha);

// "计算": reads every input of the run first and names those it cannot take in one box
// (a panel box: nothing computed, the computed columns emptied; a row: the row pass ends
// there); then empties the computed columns of every row, runs over the data rows of
// sheet 6, then the heat-loss passes. Returns the messages raised, in order.
RunResult runHotEquivalentMethod(const HotEquivalentParams &params, CalcSheet &sheet);

}  // namespace quorvel
