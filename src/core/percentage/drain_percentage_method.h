#pragma once

// Drainage by the percentage method (module kPercentDrainModule, sheet 4): each row names one kind
// of fixture with its simultaneous discharge percentage, count and discharge; the rows'
// flows add up down the sheet into the design flow qp, which sizes a stack from the
// stack capacity tables or a horizontal drain by Manning part-full flow, with its
// filling, velocity and falls.

#include "core/hydraulics/drain_sizing.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The panel Frameps as the calculation reads it; the building category and options
// serve the picking only.
struct DrainPercentParams {
    QString ventType = QStringLiteral("仅设伸顶通气管");  // Combops(1) 通气类型
    QString material = QStringLiteral("排水塑料管");      // Combops(2) 管材类型
    QString stackHeight = QStringLiteral("≤2米");         // Combops(3) 立管工作高度
    bool enlargedOutlet = true;                           // Check1 排出管放大一号
};

// qp down the sheet: the sum of the rows' own flows, in single precision. A row whose
// fixture discharges at least 1.2 L/s (kWaterClosetLeastDischarge, as on the equivalent
// sheet) drains a water closet once its own flow is above 0: from it on qp is never below
// the largest such discharge counted (GB 50015-2003 4.4.6's note: one closet's own
// discharge; 1.5 L/s for the catalogue's). The floor only lifts what a row shows; the sum
// carried down is the rows' own flows. A sum below 0 shows as it is.
class PercentDrainFlow {
public:
    // qp of the next row computed, from its own flow and its fixture's discharge.
    float add(double rowFlow, double discharge);
    // Whether the last row added shows the floor rather than the sum.
    bool lifted() const { return m_lifted; }
    // Whether a row added so far counted a water closet: the rows from it on drain one.
    bool waterClosetCounted() const { return m_closetFloor > 0; }

private:
    std::optional<double> m_sum;
    // The largest water-closet discharge counted so far, L/s; 0: none.
    double m_closetFloor = 0;
    bool m_lifted = false;
};

// "计算": reads every row's percentage, count, discharge, pipe state, slope and length by
// the input rule (PercentDrainInput) and names those it cannot take in one box; then
// empties the computed columns of every row and runs down the data rows of sheet 4,
// stopping at a row whose inputs were refused; a row with neither a count nor a length is
// passed over and adds nothing, so the running design flow goes on from the last row
// computed (a row with a length but no count is a pipe carrying the flow of the rows
// above), and the running fall from the last horizontal drain (a stack starts it again).
// Stacks and drains are sized as on the equivalent sheet, with the slope in whole per
// mille (slopeInWholePerMille), and no row smaller than a row computed above it. Returns
// the messages raised, in order, and the rows computed.
RunResult runDrainPercentMethod(const DrainPercentParams &params, CalcSheet &sheet);

}  // namespace quorvel
