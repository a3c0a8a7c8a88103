#pragma once

// Water supply by the percentage method (module kPercentWaterModule, sheet 2): each row names one
// kind of fixture with its simultaneous-use percentage, count and rated flow; the rows'
// flows add up down the sheet into the design flow, which sizes the pipe on the
// cold-water ladder with its velocity and Hazen-Williams head losses.

#include "core/percentage/percent_flow.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The panel Framegygs as the calculation reads it: only the material list.
struct WaterPercentParams {
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combogygs3 管材类型
};

// The flush valves of water closets are counted in a column of their own, at least this
// flow once one of them is counted (GB 50015-2003 3.6.6, note 2).
inline constexpr double kFlushValveColumnFloor = 1.2;

// The design flow down the sheet: the rows' own flows (b·n·q0) summed in two columns, the
// flush valves apart from the other fixtures, and the two added. The other fixtures'
// sum is never below the largest rated flow among them counted so far; the valves' sum
// never below kFlushValveColumnFloor once one is counted. A row whose own flow is 0
// counts no fixture and sets no floor. The floors only lift what a row shows; the sums
// carried down are the rows' own flows alone. A sum below 0 shows as it is.
class PercentWaterFlow {
public:
    // The design flow of the next row computed, from its own flow and rated flow.
    double add(double rowFlow, double ratedFlow, bool flushValve = false);

private:
    double m_sum = 0;
    double m_floor = 0;
    double m_valveSum = 0;
    bool m_valveCounted = false;
};

// "计算": reads every row's percentage, count, rated flow and length by the input rule
// (PercentWaterInput) and names those it cannot take in one box; then empties the
// computed columns of every row and runs down the data rows of sheet 2, stopping at a row
// whose inputs were refused; a row with neither a count nor a length is passed over and
// adds nothing, so the running design flow and head loss go on from the last row
// computed; a row with a length but no count is a pipe carrying the flow of the rows
// above. Returns the messages raised, in order (the inputs' box, then at most one that
// stops the run), and the rows computed.
RunResult runWaterPercentMethod(const WaterPercentParams &params, CalcSheet &sheet);

}  // namespace quorvel
