#pragma once

// Storm sewers on sheets 8 and 9: the manual check of a line whose diameters and slopes
// the user gives (kManualStormModule), and the automatic design that chooses them (kAutomaticStormModule).
// Both walk the rows in flow order, the row above being the pipe upstream, and fill the
// areas, times, intensities and flows, full-bore velocities and capacities, falls,
// invert levels, depths and covers. A pipe leaves its manhole crown to crown with the
// pipe above, and never above that pipe's invert (manhole_levels.h).

#include "core/outdoor/storm_sheet.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The storm boxes of Frameys(0) as they show them; each is read by the input rule, within
// the range storm_inputs.h gives it.
struct StormParams {
    QString a = QStringLiteral("1386");            // ys(0) A
    QString c = QStringLiteral("0.69");            // ys(1) C
    QString p = QStringLiteral("1");               // ys(2) return period P, years
    QString b = QStringLiteral("1.4");             // ys(3) b, min
    QString t1 = QStringLiteral("10(min)");        // ys(4) surface concentration time, min
    QString m = QStringLiteral("2");               // ys(5) reduction factor of the pipe time
    QString roughness = QStringLiteral("0.013");   // ys(6) Manning's n
    QString cover = QStringLiteral("1.00");        // ys(8) cover at the head of the line, m
    QString n = QStringLiteral("0.64");            // ys(9) exponent n
    QString firstSlope = QStringLiteral("0.003");  // ys(10) slope of the first automatic segment
    QString runoff = QStringLiteral("0.85");       // ys(21) default runoff coefficient
    QString headGround = QStringLiteral("0.00m");  // ys(22) ground level at the head of the line, m
    // Comboys(0): the pipe material, whose greatest velocity the automatic design keeps.
    QString material = QStringLiteral("混凝土管、钢筋混凝土管");
};

// A storm run's result: the messages that stopped the run before its first row (the one
// box of the inputs it cannot take, a line that is not one) are its boxes; the steps that
// failed, one message per kind naming its rows, are its failures; the pipes that fail
// are named after the run in one box; the panel gets the head ground check of the last
// row computed (none when no row was).

// Both passes take the rows of the pass as one line, each row's pipe leaving the manhole
// where the row above ends. Before the run they name in one box every input they cannot
// take (storm_inputs.h: a box of the panel, or a row's cell, the ground levels from which
// the depths and covers hang among them), and in one message a line whose rows are not
// one line (a start node that differs from the end node above, both given:
// findPathBreaks), and then compute nothing. After the run they name in one message the
// rows below the end of the pass that hold data, which it left without results.

// What started the manual pass. A click in the sheet comes while the user types a row
// whose ground level is not there yet, or parameters of the storm formula: it computes
// the rows above the first row whose inputs fail, without the times, intensities and
// flows, the velocities or the levels while a box they hang from fails, and names
// nothing, where "计算" names what cannot be taken.
enum class StormStart { Calculate, Click };

// The manual pass ("计算" of kManualStormModule and every click in its sheet): rows from 1 down
// to the first whose end node reads no number. Every run starts by emptying the
// computed columns; the sheet never grows. A row without a diameter or a slope above 0
// is an input the run cannot take: "计算" names it with the others and computes nothing,
// a click computes the rows above it. "计算" names in one box, one line each kind, the
// rows whose full-bore capacity is below their flow and those whose crown stands above
// the ground (a cover below 0). Every flow is q·Σψ·F, each area with its own coefficient.
RunResult runManualStorm(const StormParams &params, CalcSheet &sheet, StormStart start = StormStart::Calculate);

// The automatic design ("计算" of kAutomaticStormModule): rows from 1 down to the first that
// has neither a length nor a catchment area; a segment without an area of its own carries
// the flow from upstream. Each row's slope and diameter are chosen (designStormPipe): the
// pipe runs full between 0.75 m/s and its material's greatest velocity and is at most two
// sizes below the pipe above; every pipe keeps at least the minimum cover (minimumCover)
// over its crown at both ends: where the ground falls faster than the steepest slope
// allowed, the pipe leaves its upper manhole lower. A diameter that does not carry the
// flow at the slope the ground gives is tried on steeper slopes up to its own limits; of
// those that carry it, the one whose lower invert lies highest is laid. A flow that none
// carries within them gets 3000. Every flow is q·Σψ·F, each area with its own
// coefficient. After the run one box "提示" names the rows where D3000 does not carry the
// flow either, and each drop higher than GB 50014 allows behind the pipe above
// (dropLimit), with its height; their figures stand.
RunResult runAutomaticStorm(const StormParams &params, CalcSheet &sheet);

}  // namespace quorvel
