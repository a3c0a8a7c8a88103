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

// Every row of the pass needs its ground level: the depths and covers are taken from
// it, and the automatic design's slopes follow it. A row without one would be computed on
// a ground of 0 m.
std::vector<int> rowsWithoutGround(const CalcSheet &sheet, int rows) {
    std::vector<int> missing;
    for (int r = 1; r <= rows; ++r)
        if (!hasLeadingNumber(sheet.text(r, Col::Ground))) missing.push_back(r);
    return missing;
}

// A row below the pass that the user has typed something into, other than node
// numbers, which the sheet chains down the rows ahead of the data.
bool holdsData(const CalcSheet &sheet, int row) {
    for (int c : {Col::Length, Col::Area, Col::Diameter, Col::Slope, Col::Ground})
        if (!sheet.text(row, c).trimmed().isEmpty()) return true;
    return false;
}

}  // namespace

StormPassInputs stormPassInputs(const StormParams &params) {
    StormPassInputs in;
    in.a = leadingNumber(params.a);
    in.b = leadingNumber(params.b);
    in.c = leadingNumber(params.c);
    in.n = leadingNumber(params.n);
    in.p = leadingNumber(params.p);
    in.t1 = leadingNumber(params.t1);
    in.reduction = leadingNumber(params.m);
    in.roughness = leadingNumber(params.roughness);
    in.cover = leadingNumber(params.cover);
    in.headGround = leadingNumber(params.headGround);
    return in;
}

StormPass::StormPass(CalcSheet &sheet, std::span<const int> computed, const StormPassInputs &in)
    : m_sheet(sheet), m_in(in), m_computed(static_cast<std::size_t>(std::max(sheet.cols(), 1)), false) {
    for (int c : computed)
        if (c >= 0 && c < sheet.cols()) m_computed[static_cast<std::size_t>(c)] = true;
}

std::optional<double> StormPass::value(int row, int col) const {
    const bool computed =
        col >= 0 && col < static_cast<int>(m_computed.size()) && m_computed[static_cast<std::size_t>(col)];
    if (computed && m_sheet.isEmpty(row, col)) return std::nullopt;
    return m_sheet.number(row, col);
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

void StormPass::cumulativeArea(int row) {
    const double own = m_sheet.number(row, Col::Area);
    if (row == 1) {
        write(row, Col::TotalArea, own, kUnrounded);
        return;
    }
    if (const auto above = value(row - 1, Col::TotalArea)) write(row, Col::TotalArea, own + *above, kUnrounded);
}

void StormPass::concentrationTime(int row, double reduction) {
    const auto t = value(row - 1, Col::Concentration);
    const auto t2 = value(row - 1, Col::PipeTime);
    if (t && t2) write(row, Col::Concentration, nextConcentrationTime(*t, reduction, *t2), 2);
}

void StormPass::intensity(int row, std::optional<double> t, double a) {
    if (!t || !m_formulaUsable) return;
    const std::optional<double> q = stormIntensity({a, m_in.b, m_in.c, m_in.n, m_in.p, *t});
    if (!q) {
        fail(StormMessage::IntensityNoValue, row);
        return;
    }
    write(row, Col::Intensity, q, 3);
}

void StormPass::designFlow(int row) {
    const auto area = value(row, Col::TotalArea);
    const auto q = value(row, Col::Intensity);
    if (!area || !q) return;
    const double own = stormDesignFlow(*area, m_sheet.number(row, Col::Runoff), *q);
    if (row == 1) {
        write(row, Col::Flow, own, 3);
        return;
    }
    // A segment carries at least what arrives from the one above: where the longer time
    // of concentration lowers ψ·q·F, the flow above stays the design flow.
    if (const auto above = value(row - 1, Col::Flow)) write(row, Col::Flow, std::max(own, *above), 3);
}

void StormPass::velocity(int row, double roughness) {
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
    if (const auto s = value(row, Col::Slope)) write(row, Col::Fall, *s * m_sheet.number(row, Col::Length), 3);
}

void StormPass::pipeTime(int row, bool nameStillWater) {
    const auto v = value(row, Col::Velocity);
    if (!v) return;
    const std::optional<double> t2 = pipeFlowTime(m_sheet.number(row, Col::Length), *v);
    if (!t2) {
        if (nameStillWater) fail(StormMessage::ZeroVelocity, row);
        return;
    }
    write(row, Col::PipeTime, t2, 2);
}

void StormPass::invertsAndCover(int row, std::optional<double> minCover) {
    const auto d = value(row, Col::Diameter);
    const double ground = m_sheet.number(row, Col::Ground);
    // A row without a pipe (a diameter and a slope above 0) has no levels, nor have the
    // rows below it, whose pipes leave the manhole it would reach.
    const bool pipe = d > 0.0 && value(row, Col::Slope) > 0.0;
    if (pipe) {
        std::optional<double> upper;
        if (row == 1) {
            if (m_coverUsable) upper = headInvert(m_in.headGround, *d, m_in.cover);
        } else {
            const auto below = value(row - 1, Col::LowerInvert);
            const auto dAbove = value(row - 1, Col::Diameter);
            if (below && dAbove) upper = leavingInvert(*below, *dAbove, *d);
        }
        const auto fall = value(row, Col::Fall);
        if (upper && minCover && fall) upper = std::min(*upper, coveredUpperInvert(ground, *minCover, *d, *fall));
        if (upper) write(row, Col::UpperInvert, *upper, 3);
    }
    m_headGround = headGroundCheck(m_in.headGround, ground, row);

    const auto upper = value(row, Col::UpperInvert);
    const auto fall = value(row, Col::Fall);
    if (upper && fall) write(row, Col::LowerInvert, *upper - *fall, 3);
    if (const auto lower = value(row, Col::LowerInvert)) write(row, Col::Depth, invertDepth(ground, *lower), 3);
    const auto depth = value(row, Col::Depth);
    if (depth && d) write(row, Col::Cover, crownCover(*depth, *d), 3);
}

std::optional<CalcMessage> checkStormFormula(const StormParams &params) {
    for (const QString *box : {&params.a, &params.c, &params.b, &params.n})
        if (box->trimmed().isEmpty()) return CalcMessage::of(StormMessage::FormulaParametersMissing);
    const StormPassInputs in = stormPassInputs(params);
    if (!(in.p > 0)) return CalcMessage::of(StormMessage::ReturnPeriodNotPositive);
    if (!(in.t1 + in.b > 0)) return CalcMessage::of(StormMessage::DurationNotPositive);
    if (!stormIntensity({in.a, in.b, in.c, in.n, in.p, in.t1})) return CalcMessage::of(StormMessage::FormulaNoValue);
    return std::nullopt;
}

RunResult runStormPass(CalcSheet &sheet, std::span<const ColumnSpec> table, const StormPassRows &rows,
                       const StormParams &params, const StormRowStep &row, StormStart start) {
    RunResult result;
    const std::vector<int> computed = computedColumns(table);
    const bool named = start == StormStart::Calculate;
    CalcSheet::Batch batch(sheet);
    int passRows = 0;
    while (passRows < sheet.lastRow() && rows.inPass(sheet, passRows + 1)) ++passRows;
    // The rows computed: down to the row before the first that leaves the line or has no
    // ground level, when those are not named.
    int lastRow = passRows;
    bool formulaUsable = true;
    bool coverUsable = true;
    // A sheet without a first segment runs nothing, so it asks nothing of the boxes.
    if (passRows > 0) {
        std::optional<CalcMessage> input = checkStormFormula(params);
        if (input && !named) {
            formulaUsable = false;
            input.reset();
        }
        if (!input && !(leadingNumber(params.cover) > 0)) {
            if (named)
                input = CalcMessage::of(StormMessage::HeadCoverNotPositive);
            else
                coverUsable = false;
        }
        if (!input) {
            const PathBreaks breaks = findPathBreaks(
                sheet, [passRows](int r) { return r <= passRows; }, Col::Start, Col::End);
            if (!breaks.empty() && named)
                input = pathBreaksMessage(breaks, StormMessage::NotOneLine);
            else if (!breaks.empty())
                lastRow = breaks.firstStop() - 1;
        }
        if (!input) {
            const std::vector<int> withoutGround = rowsWithoutGround(sheet, passRows);
            if (!withoutGround.empty() && named)
                input = CalcMessage::of(StormMessage::GroundMissing, rowListText(withoutGround));
            else if (!withoutGround.empty())
                lastRow = std::min(lastRow, withoutGround.front() - 1);
        }
        if (input) {
            // Results of other parameters must not stand beside these.
            emptyComputedFrom(sheet, computed, 1, 0);
            result.messages.push_back(std::move(*input));
            return result;
        }
    }

    StormPass pass(sheet, computed, stormPassInputs(params));
    if (!formulaUsable) pass.leaveIntensitiesEmpty();
    if (!coverUsable) pass.leaveLevelsEmpty();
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
    }
    // A click comes while the user types: what it could not compute stays empty, and
    // "计算" names it.
    if (named) result.failures = pass.failures();
    result.panel.headGround = pass.headGround();
    return result;
}

}  // namespace quorvel
