#include "core/outdoor/storm_pass.h"

#include "core/outdoor/head_ground.h"
#include "core/outdoor/manhole_levels.h"
#include "core/outdoor/storm_formula.h"
#include "core/outdoor/storm_hydraulics.h"
#include "core/outdoor/storm_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

using Col = StormCol;

// A row below the pass that the user has typed something into, other than node
// numbers, which the sheet chains down the rows ahead of the data.
bool holdsData(const CalcSheet &sheet, int row) {
    for (int c : {Col::Length, Col::Area, Col::Diameter, Col::Slope, Col::Ground})
        if (!sheet.text(row, c).trimmed().isEmpty()) return true;
    return false;
}

}  // namespace

StormPass::StormPass(CalcSheet &sheet, std::span<const int> computed, const StormReading &in)
    : m_sheet(sheet),
      m_in(in.panel),
      m_rows(in.rows),
      m_computed(static_cast<std::size_t>(std::max(sheet.cols(), 1)), false),
      m_runoffAreas(static_cast<std::size_t>(sheet.lastRow() + 1)) {
    for (int c : computed)
        if (c >= 0 && c < sheet.cols()) m_computed[static_cast<std::size_t>(c)] = true;
}

std::optional<double> StormPass::value(int row, int col) const {
    const bool computed =
        col >= 0 && col < static_cast<int>(m_computed.size()) && m_computed[static_cast<std::size_t>(col)];
    if (computed) {
        if (m_sheet.isEmpty(row, col)) return std::nullopt;
        return m_sheet.number(row, col);
    }
    if (row < 1 || row >= static_cast<int>(m_rows.size())) return std::nullopt;
    const StormRowInputs &in = m_rows[static_cast<std::size_t>(row)];
    switch (col) {
        case Col::Length:
            return in.length;
        case Col::Area:
            return in.area;
        case Col::Runoff:
            if (in.runoff) return in.runoff;
            // The default the run wrote into the cell, as the cell shows it.
            if (m_in.defaultRunoff) return m_sheet.number(row, col);
            return std::nullopt;
        case Col::Diameter:
            return in.diameter;
        case Col::Slope:
            return in.slope;
        case Col::Ground:
            return in.ground;
        default:
            return std::nullopt;
    }
}

void StormPass::fillDefaultRunoff(int row, const QString &text) {
    if (row < 1 || row >= static_cast<int>(m_rows.size()) || m_rows[static_cast<std::size_t>(row)].runoff) return;
    if (m_in.defaultRunoff) m_sheet.fillTakenRunDefault(row, Col::Runoff, text);
}

bool StormPass::write(int row, int col, std::optional<double> v, int decimals) {
    if (!v) return false;
    if (!std::isfinite(*v)) {
        fail(StormMessage::OutOfRange, row);
        return false;
    }
    return writeResult(m_sheet, row, col, *v, decimals);
}

void StormPass::fail(const MessageSpec &spec, int row) { m_failures.add(spec, row); }

void StormPass::note(const MessageSpec &spec, int row, const QString &detail) { m_notes.add(spec, row, detail); }

bool StormPass::manholeOf(int row, StormUpperManhole &manhole) const {
    if (row == 1) {
        if (!m_in.levels) return false;
        manhole = StormUpperManhole{std::nullopt, m_in.headGround, m_in.cover};
        return true;
    }
    const auto lower = value(row - 1, Col::LowerInvert);
    const auto diameter = value(row - 1, Col::Diameter);
    if (!lower || !diameter) return false;
    manhole.above = StormUpperManhole::PipeAbove{*lower, *diameter};
    return true;
}

void StormPass::cumulativeArea(int row) {
    const double own = value(row, Col::Area).value_or(0);
    if (row == 1) {
        write(row, Col::TotalArea, own, kUnrounded);
        return;
    }
    if (const auto above = value(row - 1, Col::TotalArea)) write(row, Col::TotalArea, own + *above, kUnrounded);
}

void StormPass::concentrationTime(int row, double reduction) {
    if (!m_in.intensities) return;
    const auto t = value(row - 1, Col::Concentration);
    const auto t2 = value(row - 1, Col::PipeTime);
    if (t && t2) write(row, Col::Concentration, nextConcentrationTime(*t, reduction, *t2), 2);
}

void StormPass::intensity(int row, std::optional<double> t, double a) {
    if (!t || !m_in.intensities) return;
    const std::optional<double> q = stormIntensity({a, m_in.b, m_in.c, m_in.n, m_in.p, *t});
    if (!q) {
        fail(StormMessage::IntensityNoValue, row);
        return;
    }
    write(row, Col::Intensity, q, 3);
}

void StormPass::designFlow(int row) {
    // A coefficient belongs to its own area: a lawn below a paved yard lowers the mean
    // coefficient of the catchment, not the yard's runoff.
    const auto area = value(row, Col::Area);
    const auto runoff = value(row, Col::Runoff);
    std::optional<double> &areas = m_runoffAreas[static_cast<std::size_t>(row)];
    if (area && runoff) {
        if (row == 1)
            areas = runoffArea(*area, *runoff);
        else if (const auto above = m_runoffAreas[static_cast<std::size_t>(row - 1)])
            areas = *above + runoffArea(*area, *runoff);
    }
    const auto q = value(row, Col::Intensity);
    if (!areas || !q) return;
    const double own = stormDesignFlow(*areas, *q);
    if (row == 1) {
        write(row, Col::Flow, own, 3);
        return;
    }
    // A segment carries at least what arrives from the one above: where the longer time
    // of concentration lowers ψ·q·F, the flow above stays the design flow.
    if (const auto above = value(row - 1, Col::Flow)) write(row, Col::Flow, std::max(own, *above), 3);
}

void StormPass::velocity(int row, double roughness) {
    if (!m_in.velocities) return;
    const auto d = value(row, Col::Diameter);
    const auto s = value(row, Col::Slope);
    if (!d || !s) return;
    const std::optional<double> v = fullBoreVelocity(*d, *s, roughness);
    if (!v) {
        fail(StormMessage::VelocityNoValue, row);
        return;
    }
    write(row, Col::Velocity, v, 3);
}

void StormPass::capacityAndFall(int row) {
    const auto d = value(row, Col::Diameter);
    const auto v = value(row, Col::Velocity);
    if (d && v) write(row, Col::Capacity, fullBoreCapacity(*d, *v), 3);
    const auto s = value(row, Col::Slope);
    const auto length = value(row, Col::Length);
    if (s && length) write(row, Col::Fall, *s * *length, 3);
}

void StormPass::pipeTime(int row) {
    const auto v = value(row, Col::Velocity);
    if (!v) return;
    const std::optional<double> t2 = pipeFlowTime(value(row, Col::Length).value_or(0), *v);
    if (!t2) {
        fail(StormMessage::OutOfRange, row);
        return;
    }
    write(row, Col::PipeTime, t2, 2);
}

void StormPass::invertsAndCover(int row, std::optional<double> minCover) {
    const auto d = value(row, Col::Diameter);
    const double ground = value(row, Col::Ground).value_or(0);
    // A row without a pipe (a diameter and a slope above 0) has no levels, nor have the
    // rows below it, whose pipes leave the manhole it would reach.
    const bool pipe = d > 0.0 && value(row, Col::Slope) > 0.0;
    StormUpperManhole manhole;
    if (pipe && manholeOf(row, manhole)) {
        const auto fall = value(row, Col::Fall);
        const double upper = fall ? manhole.upperInvert(*d, *fall, ground, minCover) : manhole.leavingInvert(*d);
        if (write(row, Col::UpperInvert, upper, 3) && manhole.above) {
            const double drop = roundHalfEven(manhole.leavingInvert(*d) - *value(row, Col::UpperInvert), 3);
            if (const std::optional<double> limit = dropLimit(manhole.above->diameterMm); limit && drop > *limit)
                note(ManholeMessage::DropTooHigh, row, numberText(drop));
        }
    }
    if (m_in.levels) m_headGround = headGroundCheck(m_in.headGround, ground, row);

    const auto upper = value(row, Col::UpperInvert);
    const auto fall = value(row, Col::Fall);
    if (upper && fall) write(row, Col::LowerInvert, *upper - *fall, 3);
    if (const auto lower = value(row, Col::LowerInvert)) write(row, Col::Depth, invertDepth(ground, *lower), 3);
    const auto depth = value(row, Col::Depth);
    if (depth && d) write(row, Col::Cover, crownCover(*depth, *d), 3);
}

RunResult runStormPass(CalcSheet &sheet, std::span<const ColumnSpec> table, const StormPassRows &rows,
                       const StormParams &params, const StormRowStep &row, StormStart start) {
    RunResult result;
    const std::vector<int> computed = computedColumns(table);
    const bool named = start == StormStart::Calculate;
    CalcSheet::Batch batch(sheet);
    int passRows = 0;
    while (passRows < sheet.lastRow() && rows.inPass(sheet, passRows + 1)) ++passRows;
    // The rows computed: down to the row before the first whose inputs fail or that
    // leaves the line, when those are not named.
    int lastRow = passRows;
    InputCheck check;
    // A sheet without a first segment runs nothing, so it asks nothing of the boxes.
    StormReading reading;
    if (passRows > 0) {
        reading = readStormInputs(params, sheet, passRows, rows.automatic, check);
        const PathBreaks breaks = findPathBreaks(
            sheet, [passRows](int r) { return r <= passRows; }, Col::Start, Col::End);
        if (named) {
            CalcMessages refusals;
            check.addMessageTo(refusals);
            if (std::optional<CalcMessage> box = pathBreaksMessage(breaks, StormMessage::NotOneLine))
                refusals.push_back(std::move(*box));
            if (!refusals.empty()) {
                // Results of other inputs must not stand beside these.
                emptyComputedFrom(sheet, computed, 1, 0);
                result.messages = std::move(refusals);
                return result;
            }
        } else {
            if (reading.firstFailedRow) lastRow = reading.firstFailedRow - 1;
            if (!breaks.empty()) lastRow = std::min(lastRow, breaks.firstStop() - 1);
        }
    }

    StormPass pass(sheet, computed, reading);
    RowPass runner;
    runner.computed = computed;
    runner.endNodeCol = -1;
    runner.clearComputedFirst = true;
    runRows(sheet, runner, [&](int r) -> RowResult {
        if (r > lastRow) return RowFailure{CalcMessage{}, 0, true};
        row(pass, r);
        ++result.rowsComputed;
        return std::nullopt;
    });
    if (named) {
        std::vector<int> leftBelow;
        for (int r = passRows + 1; r <= sheet.lastRow(); ++r)
            if (holdsData(sheet, r)) leftBelow.push_back(r);
        if (!leftBelow.empty())
            result.messages.push_back(CalcMessage::of(rows.leftBelow, rowListText(leftBelow), passRows + 1));
        // The pipes that fail, one line each kind, in one box.
        const CalcMessages notes = pass.notes().messages();
        if (!notes.empty()) result.messages.push_back(joinedBox(notes));
    }
    // A click comes while the user types: what it could not compute stays empty, and
    // "计算" names it.
    if (named) result.failures = pass.failures();
    result.panel.headGround = pass.headGround();
    return result;
}

}  // namespace quorvel
