#pragma once

// The steps that the manual and the automatic storm passes share, over one sheet and
// one run. Every step reads its inputs from the cells, so a later column uses the
// rounded text an earlier one received. A computed cell that is empty was not computed
// in this run (every run starts by emptying them), so a step that needs it is left
// empty too; a step whose formula has no value is left empty and its row is named.

#include "core/outdoor/storm_hydraulics.h"
#include "core/outdoor/storm_inputs.h"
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

class StormPass {
public:
    StormPass(CalcSheet &sheet, std::span<const int> computed, const StormReading &in);

    CalcSheet &sheet() { return m_sheet; }
    const StormPassInputs &inputs() const { return m_in; }

    // A computed cell's number, none where this run has not written it; an input's as
    // the run checked it (the runoff coefficient: the row's own or the default written
    // into its cell, none where the default box failed).
    std::optional<double> value(int row, int col) const;
    // The panel's default coefficient into the row's cell, where the row takes it and
    // the box holds one; `text` is what the cell shows.
    void fillDefaultRunoff(int row, const QString &text);
    // Writes a value rounded to `decimals` (half to even; kUnrounded as it stands) as zf
    // writes it; a value that is not a finite number leaves the cell empty and names the
    // row. False when nothing was written.
    bool write(int row, int col, std::optional<double> v, int decimals);
    // Names the row under the message of a step that failed.
    void fail(const MessageSpec &spec, int row);
    // Names the row, after "计算", in the box of pipes that fail (their cells stand);
    // `detail` fills "%2".
    void note(const MessageSpec &spec, int row, const QString &detail = {});
    // Where the row's pipe leaves its upper manhole: the head of the line, or the pipe
    // above by its lower invert and diameter. False where those levels are not known.
    bool manholeOf(int row, StormUpperManhole &manhole) const;

    void cumulativeArea(int row);
    // t = t(row above) + m·t2(row above), for rows after the first.
    void concentrationTime(int row, double reduction);
    // q at the duration t, with the coefficient A given (the automatic pass holds it in
    // single precision).
    void intensity(int row, std::optional<double> t, double a);
    // Q = q·Σψ·F, the runoff areas of the row and every row above, each area with its
    // own coefficient; never less than the flow of the row above.
    void designFlow(int row);
    void velocity(int row, double roughness);
    void capacityAndFall(int row);
    // t2 = L / (60·v). Every pipe of a pass runs (the manual check takes only pipes of a
    // diameter and slope above 0, the design keeps its least velocity).
    void pipeTime(int row);
    // The inverts, the depth and the cover, of a row whose diameter and slope are above 0.
    // With `minCover` (the automatic design) the pipe keeps at least that cover over its
    // crown at its lower end: where the ground falls faster than its slope, it leaves its
    // upper manhole lower, a drop, and a drop higher than GB 50014 allows behind the pipe
    // above (dropLimit) is noted.
    void invertsAndCover(int row, std::optional<double> minCover = std::nullopt);

    // The failed steps, one message per kind naming their rows, and the notes.
    const RowFailures &failures() const { return m_failures; }
    const RowFailures &notes() const { return m_notes; }
    std::optional<HeadGroundCheck> headGround() const { return m_headGround; }

private:
    CalcSheet &m_sheet;
    // A click while a box of the panel holds no value it can take computes the rest of
    // each row: the times, intensities and flows, the velocities or the levels that hang
    // from that box stay empty (inputs() says which), and no row is named.
    StormPassInputs m_in;
    std::vector<StormRowInputs> m_rows;
    std::vector<bool> m_computed;  // by column
    // By row: Σψ·F down to the row, none where a coefficient above is not known. Kept
    // unrounded, as the cumulative area is.
    std::vector<std::optional<double>> m_runoffAreas;
    RowFailures m_failures;
    RowFailures m_notes;
    std::optional<HeadGroundCheck> m_headGround;
};

// Which rows a pass computes: those from row 1 down to the first that `inPass` refuses.
// After "计算" the rows below that hold data (a length, an area, a pipe or a ground level;
// node numbers alone are not data) are named in one message under `leftBelow`, with the
// row where the pass ended. The automatic design chooses the pipes: its sheet's diameters
// and slopes are no inputs, and its first slope is.
struct StormPassRows {
    bool (*inPass)(const CalcSheet &sheet, int row);
    const MessageSpec &leftBelow;
    bool automatic = false;
};

// Runs a pass: when row 1 holds a segment, the panel's boxes and the rows' inputs are
// read (readStormInputs), and whether the rows of the pass are one line (a row's start
// node, where given, the end node of the row above, where given); after "计算" the one box
// of the inputs it cannot take and the message of a line that is not one stop the run
// before its first row. A click names none of them, nor the failed steps: it computes
// the rows above the first whose inputs fail or that leaves the line, and without the
// boxes they hang from leaves the intensities and flows, the velocities or the levels
// empty. The computed columns of every data row are emptied, and `row` computes the rows
// of the pass. The sheet never grows. After "计算" the rows the steps noted are named in
// one box, one line per kind. The head ground check of the last row computed goes to the
// panel.
using StormRowStep = std::function<void(StormPass &pass, int row)>;
RunResult runStormPass(CalcSheet &sheet, std::span<const ColumnSpec> table, const StormPassRows &rows,
                       const StormParams &params, const StormRowStep &row, StormStart start = StormStart::Calculate);

}  // namespace quorvel
