#pragma once

// The outdoor sewage sewer on sheet 10 ("child61"): the cumulative population, average
// flow, total peak factor and design flows of every segment; in "坡度计算" the diameter
// and slope from the ladder and the filling and velocity at which the pipe carries the
// segment's flow; in "流量计算" the standard filling of the typed diameter and the
// velocity and capacity there; then the fall, the invert and water levels at both
// ends and the depth and cover at the downstream end.

#include "core/sheets/calc_message.h"

#include <QString>
#include <functional>

namespace quorvel {

class CalcSheet;

// The sewage panel Frameys(1) as it shows it; numbers are read by their leading number.
struct SewageParams {
    QString quota = QStringLiteral("130(L/人.d)");      // ys(11) daily quota per person
    QString headGround = QStringLiteral("0.00(m)");     // ys(13) ground level at the head, m
    QString headCover = QStringLiteral("1.0(m)");       // ys(14) cover over the crown at the head, m
    QString material = QStringLiteral("钢筋混凝土管");  // Comboys(1)
    QString mode = QStringLiteral("坡度计算");          // Comboys2(1); any other text checks
};

// Asks the user a question of the run with OK and Cancel; true for OK.
using SewageQuestion = std::function<bool(const CalcMessage &question)>;

struct SewageRunResult {
    // The calculation's own boxes, in the order they arose.
    CalcMessages messages;
    // Steps that could not be computed, one message per kind naming its rows.
    CalcMessages failures;
    // A row's ground level lies more than 10 m from the head's: the head ground box
    // deserves a look (its message is among the messages).
    bool headGroundFar = false;
    int rowsComputed = 0;
};

// "计算" of the sewage panel. Every row with an end node is calculated, from row 1 to
// the last; rows without one are skipped and lose their start node, and the row below
// one starts its flows and its inverts again as at the head of the line. The computed
// columns of every row are emptied first (in "流量计算" the typed diameters and slopes
// stay). The concentrated flows of segments that end at the same node are summed for
// the run only; column 9 keeps what the user typed. In "流量计算" a row without a
// slope asks whether to take the standard slope; Cancel ends the run there.
SewageRunResult runSewage(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask);

}  // namespace quorvel
