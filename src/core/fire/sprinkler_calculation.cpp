#include "core/fire/sprinkler_calculation.h"

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <span>

namespace quorvel {

namespace {

using Col = SprinklerCol;
using Bits = std::uint32_t;

constexpr Bits bit(int col) { return Bits{1} << col; }
constexpr std::size_t at(int row) { return static_cast<std::size_t>(row); }

// A cell that could not be computed and was left empty. Row 0 with column 0 stands for
// the nozzle-count box of the water-spray face.
struct SprinklerFailure {
    int row = 0;
    int col = 0;
    const MessageSpec *reason = nullptr;
    QString detail;  // the text or row number the reason names, if any
};

// The flow a segment carries over the network, or why it is not known.
struct SegmentFlow {
    std::optional<double> value;
    const MessageSpec *reason = nullptr;  // none when the row's own discharge is unknown
    QString detail;
};

// The side branches' flow shown on a row whose end node the segment below leaves from.
struct ShownInflow {
    bool shown = false;
    std::optional<double> value;
    QString unknownRow;  // the first segment whose flow is not known
};

// The columns each pass writes, in the order it writes them: the fittings are looked up
// once the unit loss stands, so column 7 comes after column 13.
constexpr int kPass1Steps[] = {Col::Discharge,        Col::Flow,       Col::Size, Col::Velocity,  Col::UnitLoss,
                               Col::EquivalentLength, Col::CalcLength, Col::Loss, Col::TotalLoss, Col::EndPressure};
constexpr int kPass3Steps[] = {Col::Flow,       Col::Size, Col::Velocity,  Col::UnitLoss,   Col::EquivalentLength,
                               Col::CalcLength, Col::Loss, Col::TotalLoss, Col::EndPressure};
// The same, in column order, for the row runner.
constexpr int kPass2Columns[] = {Col::Inflow};
constexpr int kPass3Columns[] = {Col::EquivalentLength, Col::Flow, Col::Size,      Col::Velocity,   Col::UnitLoss,
                                 Col::CalcLength,       Col::Loss, Col::TotalLoss, Col::EndPressure};
// How the failures are listed within a row.
constexpr int kReportOrder[] = {Col::Discharge, Col::Flow,      Col::Inflow,           Col::Size,
                                Col::Velocity,  Col::UnitLoss,  Col::EquivalentLength, Col::CalcLength,
                                Col::Loss,      Col::TotalLoss, Col::EndPressure};

constexpr Bits bitsOf(std::span<const int> cols) {
    Bits b = 0;
    for (int c : cols) b |= bit(c);
    return b;
}
// The sheet's computed columns: what pass 1 empties first, every cell of a row named.
const std::vector<int> &computedCells() {
    static const std::vector<int> cols = computedColumns(kSprinklerColumns);
    return cols;
}

// The step at `col` and every step after it.
Bits stepsFrom(std::span<const int> steps, int col) {
    const auto at = std::find(steps.begin(), steps.end(), col);
    return bitsOf(std::span<const int>(at, steps.end()));
}

int reportRank(int col) {
    const auto at = std::find(std::begin(kReportOrder), std::end(kReportOrder), col);
    return static_cast<int>(at - std::begin(kReportOrder));
}

QString reasonText(const SprinklerFailure &f) {
    QString text = QString::fromUtf8(f.reason->text);
    return text.contains(QLatin1String("%1")) ? text.arg(f.detail) : text;
}

QString heading(int col) { return QString::fromUtf8(kSprinklerColumns[col].heading); }

CalcMessage lineOf(const SprinklerFailure &f, int lastRow) {
    if (f.row == 0) return CalcMessage::of(FireMessage::EstimateLine, reasonText(f));
    if (lastRow == f.row) return CalcMessage::of(FireMessage::RowLine, f.row, heading(f.col), reasonText(f));
    return CalcMessage::of(FireMessage::RowsLine, f.row, lastRow, heading(f.col), reasonText(f));
}

// By row, and within a row in the order of the steps.
bool reportedBefore(const SprinklerFailure &a, const SprinklerFailure &b) {
    if (a.row != b.row) return a.row < b.row;
    return reportRank(a.col) < reportRank(b.col);
}

// One box for every cell left empty, in the order reported; rows in a run that failed at
// the same cell for the same reason share a line.
CalcMessage cellsLeftEmpty(const std::vector<SprinklerFailure> &failures) {
    std::vector<bool> used(failures.size(), false);
    QStringList lines;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        if (used[i]) continue;
        const SprinklerFailure &f = failures[i];
        int last = f.row;
        for (std::size_t j = i + 1; j < failures.size() && f.row > 0; ++j) {
            const SprinklerFailure &g = failures[j];
            if (g.row > last + 1) break;
            if (used[j]) continue;
            if (g.row == last + 1 && g.col == f.col && g.reason == f.reason && g.detail == f.detail) {
                used[j] = true;
                last = g.row;
            }
        }
        lines << lineOf(f, last).text;
    }
    return CalcMessage::of(FireMessage::CellsLeftEmpty, lines.join(u'\n'));
}

class SprinklerPress {
public:
    SprinklerPress(const SprinklerParams &params, CalcSheet &sheet)
        : m_params(params),
          m_sheet(sheet),
          m_vmax(leadingNumber(params.velocityLimit)),
          m_p0(leadingNumber(params.endPressure)) {}

    RunResult run();

private:
    bool known(int r, int col) const { return (m_unknown[at(r)] & bit(col)) == 0; }
    Bits &unknown(int r) { return m_unknown[at(r)]; }
    double number(int r, int col) const { return m_sheet.number(r, col); }
    QString text(int r, int col) const { return m_sheet.text(r, col); }
    void write(int r, int col, const QString &t) { m_sheet.setText(r, col, t); }
    void writeNumber(int r, int col, double value, int decimals, NumberForm form) {
        writeResult(m_sheet, r, col, value, decimals, form);
    }

    RowResult fail(int r, int col, const MessageSpec &reason, std::span<const int> steps, QString detail = {});
    bool chainedStartOnly(int r) const;
    // A row the row check named: none of its cells has a value in this press.
    void name(int r) {
        m_named[at(r)] = true;
        unknown(r) = bitsOf(computedCells());
    }

    RowResult pass1Row(int r);
    // The flows of pass 3, found before it over the node numbers (see accumulateFlows).
    void accumulateFlows();
    void resolveFlow(int r);
    RowResult pass2Row(int r);
    RowResult pass3Row(int r);
    // Pipe sizing to end pressure, shared by passes 1 and 3.
    RowResult sizeRow(int r, std::span<const int> steps, bool secondPass);

    const SprinklerParams &m_params;
    CalcSheet &m_sheet;
    const double m_vmax;
    const double m_p0;

    // Per row, the computed cells this press could not give a value (bit per column).
    std::vector<Bits> m_unknown;
    // Rows the row check named: no segment, nothing computed in any pass.
    std::vector<bool> m_named;
    // Pass 2: the rows that carry a flow into their end node (segments, and the rows the
    // check named, whose flow nobody knows), their nodes, and what they feed.
    std::vector<bool> m_carrier;
    std::vector<QString> m_startKey;
    std::vector<QString> m_endKey;
    QHash<QString, std::vector<int>> m_endingAt;
    QHash<QString, int> m_leaving;
    std::vector<SegmentFlow> m_flow;
    std::vector<ShownInflow> m_inflow;
    int m_lastInputRow = 0;
    CalcMessages m_checks;
    std::vector<SprinklerFailure> m_failures;
    // The last fittings found: pass 1 keeps the table's text, pass 3 its number.
    QString m_lastLengthText;
    float m_lastLength = 0;
};

RowResult SprinklerPress::fail(int r, int col, const MessageSpec &reason, std::span<const int> steps, QString detail) {
    const SprinklerFailure f{r, col, &reason, std::move(detail)};
    m_failures.push_back(f);
    unknown(r) |= stepsFrom(steps, col);
    // Column 7 is written after column 13: what its failure leaves unwritten starts at 14.
    const int firstUnwritten = col == Col::EquivalentLength ? Col::CalcLength : col;
    return RowFailure{lineOf(f, r), firstUnwritten, false};
}

// The start node that the sheet chains into the row after the last segment as the user
// leaves it: the end node of the row above, alone in the last row that holds any input.
bool SprinklerPress::chainedStartOnly(int r) const {
    if (r < 2 || r != m_lastInputRow || text(r, Col::Start) != text(r - 1, Col::End)) return false;
    for (int c = Col::Length; c <= Col::Height; ++c)
        if (!m_sheet.isEmpty(r, c)) return false;
    return true;
}

RowResult SprinklerPress::pass1Row(int r) {
    const double length = number(r, Col::Length);
    const bool hasStart = !m_sheet.isEmpty(r, Col::Start);

    // The row check: a row that is no complete segment is skipped, and named unless it
    // is empty or holds only what the sheet wrote itself. Nothing typed is removed. A
    // segment that lacks its end node, start node or length has losses that nobody
    // knows; a lone start node is no segment and counts as an empty row.
    if (m_sheet.isEmpty(r, Col::End)) {
        if ((hasStart || length != 0) && !chainedStartOnly(r)) {
            m_checks.push_back(CalcMessage::of(FireMessage::EndMissing, r));
            if (length != 0) name(r);
        }
        return std::nullopt;
    }
    if (length == 0) {
        if (!hasStart) m_checks.push_back(CalcMessage::of(FireMessage::StartMissing, r));
        if (m_sheet.isEmpty(r, Col::Length)) m_checks.push_back(CalcMessage::of(FireMessage::LengthMissing, r));
        if (!hasStart || m_sheet.isEmpty(r, Col::Length)) name(r);
        return std::nullopt;
    }

    if (m_sheet.isEmpty(r, Col::Coefficient)) write(r, Col::Coefficient, m_params.coefficient);
    if (m_sheet.isEmpty(r, Col::Height)) write(r, Col::Height, QStringLiteral("0"));

    // The discharge of the head at the start node, at the pressure of the row above when
    // that row is a segment, else at the panel's end pressure.
    if (!m_sheet.isEmpty(r, Col::NoOutflow)) {
        writeNumber(r, Col::Discharge, 0, kUnrounded, NumberForm::Plain);
    } else {
        double pressure = m_p0;
        if (number(r - 1, Col::Length) != 0) {
            if (!known(r - 1, Col::EndPressure))
                return fail(r, Col::Discharge, FireMessage::PressureBeforeUnknown, kPass1Steps);
            pressure = number(r - 1, Col::EndPressure);
        }
        const auto q = nodeDischarge(number(r, Col::Coefficient), pressure);
        if (!q) return fail(r, Col::Discharge, FireMessage::PressureNegative, kPass1Steps);
        writeNumber(r, Col::Discharge, *q, kUnrounded, NumberForm::Plain);
    }

    // The flow along a branch: a row whose start node is the end node of the row above
    // carries that row's flow on.
    double flow = number(r, Col::Discharge);
    if (sameNode(text(r, Col::Start), text(r - 1, Col::End))) {
        if (!known(r - 1, Col::Flow)) return fail(r, Col::Flow, FireMessage::FlowBeforeUnknown, kPass1Steps);
        flow = number(r - 1, Col::Flow) + flow;
    }
    writeNumber(r, Col::Flow, flow, kUnrounded, NumberForm::Plain);
    return sizeRow(r, kPass1Steps, false);
}

RowResult SprinklerPress::sizeRow(int r, std::span<const int> steps, bool secondPass) {
    const double q = number(r, Col::Flow);
    const auto d = requiredDiameter(q, m_vmax);
    if (!d)
        return fail(r, Col::Size, m_vmax > 0 ? FireMessage::FlowNegative : FireMessage::VelocityLimitNotPositive,
                    steps);
    const SprinklerPipeSize &size = sprinklerPipeFor(*d);
    const QString label = QString::fromLatin1(size.label);
    write(r, Col::Size, label);
    writeNumber(r, Col::Velocity, sprinklerVelocity(q, size.bore), kUnrounded, NumberForm::Plain);
    // The loss follows the velocity as written.
    writeNumber(r, Col::UnitLoss, sprinklerUnitLoss(number(r, Col::Velocity), size.bore), kUnrounded,
                NumberForm::LeadingZero);

    if (!known(r - 1, Col::Size) && equivalentLengthDependsOnBefore(label))
        return fail(r, Col::EquivalentLength, FireMessage::SizeBeforeUnknown, steps);
    // A pair without an entry takes the fittings found last in this pass.
    const char *entry = equivalentLength(label, text(r - 1, Col::Size));
    if (secondPass) {
        if (entry) m_lastLength = static_cast<float>(leadingNumber(QString::fromLatin1(entry)));
        writeResult(m_sheet, r, Col::EquivalentLength, m_lastLength, kUnrounded);
    } else {
        if (entry) m_lastLengthText = QString::fromLatin1(entry);
        write(r, Col::EquivalentLength, m_lastLengthText);
    }

    writeNumber(r, Col::CalcLength, number(r, Col::EquivalentLength) + number(r, Col::Length), 5, NumberForm::Plain);
    writeNumber(r, Col::Loss, number(r, Col::CalcLength) * number(r, Col::UnitLoss), 5, NumberForm::LeadingZero);
    // The running sum goes down the rows, across branch starts.
    if (!known(r - 1, Col::TotalLoss)) return fail(r, Col::TotalLoss, FireMessage::LossBeforeUnknown, steps);
    writeNumber(r, Col::TotalLoss, number(r, Col::Loss) + number(r - 1, Col::TotalLoss), 5, NumberForm::LeadingZero);
    const QString heightText = text(r, Col::Height);
    const auto height = wholeNumber(heightText);
    if (!height) return fail(r, Col::EndPressure, FireMessage::HeightNotNumber, steps, heightText);
    writeNumber(r, Col::EndPressure, number(r, Col::TotalLoss) + m_p0 + *height / 100, 5, NumberForm::LeadingZero);
    return std::nullopt;
}

// Every segment carries its start node's discharge and the flow of every segment that
// ends at its start node, wherever those rows stand on the sheet: a side branch listed
// above its junction counts as one listed below it, and so does a side branch of a side
// branch. Where several segments leave one node, the first of them on the sheet takes
// the flows. The discharges are those of pass 1, found at its pressures. The flows are
// kept as their cells read, so that the sheet adds up as it shows.
void SprinklerPress::accumulateFlows() {
    const int last = m_sheet.lastRow();
    m_carrier.assign(at(last + 1), false);
    m_startKey.assign(at(last + 1), QString());
    m_endKey.assign(at(last + 1), QString());
    m_flow.assign(at(last + 1), SegmentFlow{});
    m_inflow.assign(at(last + 1), ShownInflow{});
    for (int r = 1; r <= last; ++r) {
        if (m_sheet.isEmpty(r, Col::End)) continue;
        const bool segment = !m_named[at(r)] && number(r, Col::Length) != 0;
        if (!segment && !m_named[at(r)]) continue;
        m_carrier[at(r)] = true;
        m_endKey[at(r)] = nodeKey(text(r, Col::End));
        m_endingAt[m_endKey[at(r)]].push_back(r);
        if (!segment) continue;
        m_startKey[at(r)] = nodeKey(text(r, Col::Start));
        if (!m_leaving.contains(m_startKey[at(r)])) m_leaving.insert(m_startKey[at(r)], r);
    }

    // Upstream first: a segment leaving a node waits for every segment ending there.
    std::vector<int> waiting(at(last + 1), 0);
    std::vector<int> ready;
    for (int r = last; r >= 1; --r) {
        if (!m_carrier[at(r)]) continue;
        if (!m_named[at(r)] && m_leaving.value(m_startKey[at(r)]) == r)
            waiting[at(r)] = static_cast<int>(m_endingAt.value(m_startKey[at(r)]).size());
        if (waiting[at(r)] == 0) ready.push_back(r);
    }
    std::vector<bool> resolved(at(last + 1), false);
    while (!ready.empty()) {
        const int r = ready.back();
        ready.pop_back();
        resolveFlow(r);
        resolved[at(r)] = true;
        const int fed = m_leaving.value(m_endKey[at(r)]);
        if (fed > 0 && --waiting[at(fed)] == 0) ready.push_back(fed);
    }
    // What is left feeds itself round a ring of node numbers.
    for (int r = 1; r <= last; ++r)
        if (m_carrier[at(r)] && !resolved[at(r)]) m_flow[at(r)] = {std::nullopt, &FireMessage::FlowInRing, {}};
}

// The flow of a row whose feeding segments are all resolved.
void SprinklerPress::resolveFlow(int r) {
    SegmentFlow &flow = m_flow[at(r)];
    // A named row's flow is unknown; a row without its discharge is emptied in pass 3.
    if (m_named[at(r)] || !known(r, Col::Discharge)) return;
    const double discharge = number(r, Col::Discharge);
    const QString &start = m_startKey[at(r)];
    if (m_leaving.value(start) != r) {
        flow.value = numberCell(discharge).readsAs;
        return;
    }

    // The row above, when it ends where this segment starts, is the branch this one
    // continues; the other segments ending there are its side branches.
    const int above = r - 1;
    const bool continues = m_carrier[at(above)] && m_endKey[at(above)] == start && !m_named[at(above)];
    double inflow = 0;
    QString unknownRow;
    for (int j : m_endingAt.value(start)) {
        if (continues && j == above) continue;
        const SegmentFlow &side = m_flow[at(j)];
        if (!side.value) {
            if (unknownRow.isEmpty()) unknownRow = QString::number(j);
            continue;
        }
        inflow += *side.value;
    }
    inflow = numberCell(inflow).readsAs;

    if (!continues) {
        // The row above ends here, but the check named it: its flow is not known.
        if (m_carrier[at(above)] && m_endKey[at(above)] == start) {
            flow = {std::nullopt, &FireMessage::FlowBeforeUnknown, {}};
            return;
        }
        if (!unknownRow.isEmpty()) {
            flow = {std::nullopt, &FireMessage::InflowUnknown, unknownRow};
            return;
        }
        flow.value = numberCell(inflow + discharge).readsAs;
        return;
    }
    m_inflow[at(above)] = {true, unknownRow.isEmpty() ? std::optional(inflow) : std::nullopt, unknownRow};
    if (!unknownRow.isEmpty()) {
        flow = {std::nullopt, &FireMessage::InflowBeforeUnknown, {}};
        return;
    }
    const SegmentFlow &before = m_flow[at(above)];
    if (!before.value) {
        flow = {std::nullopt, &FireMessage::FlowBeforeUnknown, {}};
        return;
    }
    flow.value = numberCell(inflow + *before.value + discharge).readsAs;
}

// Column 10: the side branches' flow, on the row that the segment leaving its end node
// continues.
RowResult SprinklerPress::pass2Row(int r) {
    write(r, Col::Inflow, QString());
    const ShownInflow &inflow = m_inflow[at(r)];
    if (!inflow.shown) return std::nullopt;
    if (!inflow.value) return fail(r, Col::Inflow, FireMessage::InflowUnknown, kPass2Columns, inflow.unknownRow);
    if (*inflow.value != 0) writeNumber(r, Col::Inflow, *inflow.value, kUnrounded, NumberForm::Plain);
    return std::nullopt;
}

RowResult SprinklerPress::pass3Row(int r) {
    if (number(r, Col::Length) == 0) return std::nullopt;
    if (!known(r, Col::Discharge)) {
        // Nothing of the row stands without its discharge; the row is named for that.
        for (int c : kPass3Columns) write(r, c, QString());
        unknown(r) |= bitsOf(kPass3Columns);
        return std::nullopt;
    }
    write(r, Col::EquivalentLength, QString());

    const SegmentFlow &segment = m_flow[at(r)];
    if (!segment.value) return fail(r, Col::Flow, *segment.reason, kPass3Steps, segment.detail);
    const double flow = *segment.value;
    // A flow of 0 leaves the cell empty.
    if (flow == 0)
        write(r, Col::Flow, QString());
    else
        writeNumber(r, Col::Flow, flow, kUnrounded, NumberForm::Plain);
    return sizeRow(r, kPass3Steps, true);
}

RunResult SprinklerPress::run() {
    RunResult out;
    if (m_params.waterSpray) {
        out.panel.resultText = sprayNozzleEstimate(m_params).value_or(QString());
        if (out.panel.resultText->isEmpty()) m_failures.push_back({0, 0, &FireMessage::NozzleFlowNotPositive, {}});
    }

    if (m_sheet.isEmpty(1, Col::Length)) {
        out.messages.push_back(CalcMessage::of(FireMessage::InputMissing));
    } else {
        const int last = m_sheet.lastRow();
        m_unknown.assign(static_cast<std::size_t>(last + 1), 0);
        m_named.assign(static_cast<std::size_t>(last + 1), false);
        for (int r = 1; r <= last; ++r) {
            for (int c = Col::Start; c <= Col::Height; ++c)
                if (!m_sheet.isEmpty(r, c)) m_lastInputRow = r;
        }

        RowPass pass1;
        pass1.computed = computedCells();
        pass1.endNodeCol = -1;  // the row check looks at every row
        pass1.clearComputedFirst = true;
        runRows(m_sheet, pass1, [this](int r) { return pass1Row(r); });

        accumulateFlows();
        RowPass pass2;
        pass2.computed = kPass2Columns;
        pass2.endNodeCol = Col::End;
        runRows(m_sheet, pass2, [this](int r) { return pass2Row(r); });

        // Pass 3 computes every segment again, all but its discharge, and names what fails
        // then; of the failures of pass 1 only those of the discharges stand.
        for (std::size_t r = 0; r < m_unknown.size(); ++r)
            if (!m_named[r]) m_unknown[r] &= bit(Col::Discharge) | bit(Col::Inflow);
        std::erase_if(m_failures, [](const SprinklerFailure &f) {
            return f.row > 0 && f.col != Col::Discharge && f.col != Col::Inflow;
        });

        RowPass pass3;
        pass3.computed = kPass3Columns;
        pass3.endNodeCol = Col::End;
        runRows(m_sheet, pass3, [this](int r) { return pass3Row(r); });
        out.messages = std::move(m_checks);
    }

    std::stable_sort(m_failures.begin(), m_failures.end(), reportedBefore);
    if (!m_failures.empty()) out.messages.push_back(cellsLeftEmpty(m_failures));
    return out;
}

}  // namespace

std::optional<QString> sprayNozzleEstimate(const SprinklerParams &params) {
    const auto qn = sprayNozzleFlow(leadingNumber(params.coefficient), leadingNumber(params.workingPressure));
    if (!qn) return std::nullopt;
    const auto n = sprayNozzleCount(leadingNumber(params.protectedArea), leadingNumber(params.designIntensity), *qn);
    if (!n) return std::nullopt;
    return numberText(*n) + QStringLiteral("(只)");
}

RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet) {
    return SprinklerPress(params, sheet).run();
}

}  // namespace quorvel
