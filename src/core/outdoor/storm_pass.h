#pragma once

// The steps that the manual and the automatic storm passes share, over one sheet and
// one run. Every step reads its inputs from the cells, so a later column uses the
// rounded text an earlier one received. A computed cell that is empty was not computed
// in this run (every run starts by emptying them), so a step that needs it is left
// empty too; a step whose formula has no value is left empty and its row is named.

#include "core/outdoor/storm_sewer.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/row_failures.h"

#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace quorvel {

class CalcSheet;

// The panel values of one run, as numbers.
struct StormPassInputs {
    double a = 0;
    double b = 0;
    double c = 0;
    double n = 0;
    double p = 0;
    double t1 = 0;
    double reduction = 0;   // m
    double roughness = 0;   // nr
    double cover = 0;       // h0
    double headGround = 0;  // G0
};
StormPassInputs stormPassInputs(const StormParams &params);

class StormPass {
public:
    StormPass(CalcSheet &sheet, std::span<const int> computed, const StormPassInputs &in);

    CalcSheet &sheet() { return m_sheet; }
    const StormPassInputs &inputs() const { return m_in; }

    // A cell's number; none for a computed cell that this run has not written.
    std::optional<double> value(int row, int col) const;
    // Writes a value rounded to `decimals` (half to even; kUnrounded as it stands) as zf
    // writes it; a value that is not a finite number leaves the cell empty and names the
    // row. False when nothing was written.
    bool write(int row, int col, std::optional<double> v, int decimals);
    // Names the row under the message of a step that failed.
    void fail(const MessageSpec &spec, int row);

    void cumulativeArea(int row);
    // t = t(row above) + m·t2(row above), for rows after the first.
    void concentrationTime(int row, double reduction);
    // q at the duration t, with the coefficient A given (the automatic pass holds it in
    // single precision).
    void intensity(int row, std::optional<double> t, double a);
    // Q = ψ·q·F, and never less than the flow of the row above.
    void designFlow(int row);
    void velocity(int row, double roughness);
    void capacityAndFall(int row);
    // t2 = L / (60·v). A velocity of 0 leaves it empty; the automatic design, which
    // chose that pipe itself, names the row, while the manual check meets it on every
    // row whose diameter or slope the user has not given yet.
    void pipeTime(int row, bool nameStillWater);
    // The inverts, the depth and the cover, of a row whose diameter and slope are above 0.
    // With `minCover` (the automatic design) the pipe keeps at least that cover over its
    // crown at its lower end: where the ground falls faster than its slope, it leaves its
    // upper manhole lower, a drop.
    void invertsAndCover(int row, std::optional<double> minCover = std::nullopt);

    // A click while the storm formula has no value computes the rest of each row and
    // leaves the intensities and flows empty, without naming a row.
    void leaveIntensitiesEmpty() { m_formulaUsable = false; }
    // ... and while the head cover is no number above 0, the levels, which hang from it.
    void leaveLevelsEmpty() { m_coverUsable = false; }

    // The failed steps, one message per kind naming their rows.
    const RowFailures &failures() const { return m_failures; }
    std::optional<HeadGroundCheck> headGround() const { return m_headGround; }

private:
    CalcSheet &m_sheet;
    StormPassInputs m_in;
    std::vector<bool> m_computed;  // by column
    RowFailures m_failures;
    std::optional<HeadGroundCheck> m_headGround;
    bool m_formulaUsable = true;
    bool m_coverUsable = true;
};

// Which rows a pass computes: those from row 1 down to the first that `inPass` refuses.
// After "计算" the rows below that hold data (a length, an area, a pipe or a ground level;
// node numbers alone are not data) are named in one message under `leftBelow`, with the
// row where the pass ended.
struct StormPassRows {
    bool (*inPass)(const CalcSheet &sheet, int row);
    const MessageSpec &leftBelow;
};

// Runs a pass: when row 1 holds a segment, the storm formula and the head cover are
// asked, then whether the rows of the pass are one line (a row's start node, where given,
// the end node of the row above, where given), then their ground levels; after "计算" a
// message of any of these stops the run before its first row and is the run's one box.
// A click names none of them, nor the failed steps: it computes the rows above the first
// that leaves the line or has no ground level, and without a usable formula or cover
// leaves the intensities and flows or the levels empty. The computed columns of every
// data row are emptied, and `row` computes the rows of the pass. The sheet never grows.
// The head ground check of the last row computed goes to the panel.
using StormRowStep = std::function<void(StormPass &pass, int row)>;
RunResult runStormPass(CalcSheet &sheet, std::span<const ColumnSpec> table, const StormPassRows &rows,
                       const StormParams &params, const StormRowStep &row, StormStart start = StormStart::Calculate);

}  // namespace quorvel
