#pragma once

// The outdoor sewage sewer on sheet 10 (kSewageModule): the cumulative population, average
// flow, total peak factor and design flows of every segment; in "坡度计算" the pipe laid
// under the ground (SewageDesign: diameter and slope); in "流量计算" the user's pipe
// and its capacity at the standard filling of its diameter; in both the filling and
// velocity at which the pipe carries the segment's flow; then the fall, the invert and
// water levels at both ends and the depth and cover at the downstream end.

#include "core/sheets/calc_message.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <functional>

namespace quorvel {

class CalcSheet;

// The sewage panel Frameys(1) as it shows it; its numbers are read by the input rule,
// within the ranges of sewage_inputs.h.
struct SewageParams {
    QString quota = QStringLiteral("130(L/人.d)");      // ys(11) daily quota per person
    QString headGround = QStringLiteral("0.00(m)");     // ys(13) ground level at the head, m
    QString headCover = QStringLiteral("1.0(m)");       // ys(14) cover over the crown at the head, m
    QString material = QStringLiteral("钢筋混凝土管");  // Comboys(1)
    QString mode = QStringLiteral("坡度计算");          // Comboys2(1); any other text checks
};

// Asks the user a question of the run with OK and Cancel; true for OK.
using SewageQuestion = std::function<bool(const CalcMessage &question)>;

// "计算" of the sewage panel. Every row with an end node is calculated, from row 1 to
// the last; rows without one are skipped and lose their start node. The panel's boxes and
// the segments' cells are read first (sewage_inputs.h), and every one that cannot be
// taken is named in one box: a box of the panel leaves every row uncomputed, a row's cell
// its row and every segment downstream of it, whose sums would count it (the box names
// those too). A segment carries the people and the concentrated flows of every segment
// upstream of it by the node numbers (sewage_network.h), wherever those stand on the
// sheet; the concentrated-flow column keeps what the user typed, and the pipe is sized on
// the cumulative design flow. A segment's domestic design flow is never below the
// largest arriving at its start node (the peak factor steps down as the people grow), so
// no design flow falls along a line. Node numbers that run in a circle, and rows between
// the same two nodes as another, are named and nothing is computed. Levels follow the
// pipes, upstream first: a head starts at the head's ground and cover; any other segment
// leaves its start node crown to crown with the lowest pipe arriving there, never above
// the invert of one of them; so the same network in any row order gets the same levels.
// In "坡度计算" each pipe is laid there under the ground: at least the head's cover over
// its crown at both ends, on the slope that follows the ground within the least slope of
// its diameter and the steepest its material's greatest velocity allows, steeper where
// that carries the flow or runs it at the self-cleansing velocity, the candidate that
// ends highest, dropping at its upper manhole where the ground falls faster
// (SewageDesign); after the run one box names the rows whose flow not even D2500
// carries and each drop higher than the arriving pipes allow (dropLimit), with its
// height. The computed columns of every row are emptied first (in "流量计算" the typed
// diameters and slopes stay). In "流量计算" the rows without a diameter are named in one
// box and have no levels, nor have the segments downstream of them, which the box names
// too; the rows without a slope are asked about once, whether to take the standard slope,
// and Cancel ends the run at the first of them; a pipe whose flow exceeds its capacity
// at the standard filling shows that capacity marked "不够" and no filling or velocity;
// after the run one box names, one line each kind, those pipes and the pipes whose crown
// stands above the ground. A value beyond what a double holds leaves its row without its
// later values; it is named among the failures, with the rows whose levels would come
// from it, and the run goes on. The panel's head ground check compares the head's ground
// with the first row's: more than 10 m apart, its message is among the boxes.
RunResult runSewage(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask);

}  // namespace quorvel
