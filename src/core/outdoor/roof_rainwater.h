#pragma once

// The roof siphonic rainwater calculation on sheet 14 (kRoofModule): the drain flows
// summed down the rows, each segment's size (chosen in "系统计算", typed in
// "系统校核"), velocity, unit and cumulative head loss, and three summary rows under
// the last calculated row: the total loss of the suspended pipes, the velocity head at
// the outlet and the residual pressure.

#include "core/outdoor/storm_formula.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>

namespace quorvel {

// The roof face of Frameys(0) as it shows it; its numbers are read by the input rule,
// within the ranges of roof_inputs.h, the storm formula's within those of storm_inputs.h.
struct RoofParams {
    // The storm formula of the design intensity: A, C, P ys(24), t ys(25), b, n.
    StormFormulaTexts formula{QStringLiteral("1386"),   QStringLiteral("0.69"), QStringLiteral("5"),
                              QStringLiteral("5(min)"), QStringLiteral("1.4"),  QStringLiteral("0.64")};
    QString runoff = QStringLiteral("0.90");                    // ys(26) ψ
    QString hazenWilliams = QStringLiteral("140");              // ys(23) C
    QString drainFlow = QStringLiteral("12");                   // ys(27) flow of one roof drain, L/s
    QString material = QStringLiteral("高密度聚乙烯(HDPE)管");  // Comboys(3)
    bool check = false;                                         // yl(0) "系统校核" selected
};

// A summary value beyond its limit: a suspended-pipe loss above 80 kPa, a residual
// pressure below 10 kPa.
inline constexpr Rgb kRoofAlarmColor{255, 0, 0};

// "计算" of the roof module. A sheet holds one system: the rows with a length from the
// first of them down to the next row without one. The rows with a length below that row
// are another system's; they are named in one box and not calculated, since the summary
// of one system must not count the heights and losses of another. The rows with an end
// node and no length are named in one box. The system is one path from the farthest
// roof drain to the outfall, each suspended segment taking in one drain: where a row's
// start node and the end node of the row above are both given and differ (as
// node_text.h reads them), the rows are a tree, which this method does not compute. They
// are named in one box and none is calculated; the summary leaves out the totals they
// would count. An empty drain-flow cell of a riser or suspended pipe gets the panel's
// flow as the run's default, which follows the panel at every run; a typed flow stays.
// The computed columns (in "系统校核" the typed sizes stay) and the summary's colours
// are reset first. The system's inputs and the panel's are read first (roof_inputs.h),
// the storm formula's boxes and ψ too, whose design intensity the panel and the reports
// show beside the results: every one that cannot be taken is named in one box and
// nothing of the system is computed. The summary rows follow the last row with a length,
// never over a row's cells, their captions after the rows of the system ("第1至5行
// 悬吊管总水头损失："); when fewer than three rows are left below it, a box says so and
// none is written. A row without a size is named with the totals counting it that the
// sheet leaves empty.
RunResult runRoofRainwater(const RoofParams &params, CalcSheet &sheet);

}  // namespace quorvel
