#include "core/fire/sprinkler_calculation.h"

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/fire/sprinkler_network.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>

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
    QString detail;    // the column the reason names, or the cell text it quotes
    int otherRow = 0;  // the row the reason names, if any
};

// The reason as a line names it for rows whose quoted texts differ, or null when the
// reason quotes no cell text.
const MessageSpec *severalTextsReason(const MessageSpec *reason) {
    return reason == &FireMessage::HeightNotNumber ? &FireMessage::HeightsNotNumbers : nullptr;
}

// The columns a segment's computation writes, in the order it writes them: the side
// branches' flow before the segment flow that adds it, the fittings once the unit loss
// stands.
constexpr int kSteps[] = {Col::Discharge,  Col::Inflow,           Col::Flow,       Col::Size, Col::Velocity,
                          Col::UnitLoss,   Col::EquivalentLength, Col::CalcLength, Col::Loss, Col::TotalLoss,
                          Col::EndPressure};

// The step at `col` and every step after it.
Bits stepsFrom(int col) {
    Bits b = 0;
    bool from = false;
    for (int c : kSteps) {
        from = from || c == col;
        if (from) b |= bit(c);
    }
    return b;
}

// The sheet's computed columns, emptied before the press.
const std::vector<int> &computedCells() {
    static const std::vector<int> cols = computedColumns(kSprinklerColumns);
    return cols;
}

QString heading(int col) { return QString::fromUtf8(kSprinklerColumns[col].heading); }

// One box for every cell left empty, one line per column and reason, in the order of
// their first rows: the line names its rows, the rows the reason names, and quotes the
// first row's text, so that however many rows fail the box stays a few lines.
CalcMessage cellsLeftEmpty(std::vector<SprinklerFailure> failures) {
    std::stable_sort(failures.begin(), failures.end(),
                     [](const SprinklerFailure &a, const SprinklerFailure &b) { return a.row < b.row; });
    struct Line {
        std::size_t first = 0;  // the failure of the line's first row
        std::vector<int> rows;
        std::vector<int> otherRows;
        bool textsDiffer = false;
    };
    std::map<std::tuple<int, const MessageSpec *, QString>, std::size_t> lineOf;
    std::vector<Line> lines;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        const SprinklerFailure &f = failures[i];
        const bool quotes = severalTextsReason(f.reason) != nullptr;
        const auto [it, added] = lineOf.try_emplace({f.col, f.reason, quotes ? QString() : f.detail}, lines.size());
        if (added) lines.push_back({i, {}, {}, false});
        Line &line = lines[it->second];
        line.rows.push_back(f.row);
        if (f.otherRow > 0) line.otherRows.push_back(f.otherRow);
        line.textsDiffer = line.textsDiffer || (quotes && f.detail != failures[line.first].detail);
    }
    QStringList texts;
    for (Line &line : lines) {
        const SprinklerFailure &f = failures[line.first];
        const MessageSpec *reason = line.textsDiffer ? severalTextsReason(f.reason) : f.reason;
        QString because = QString::fromUtf8(reason->text);
        if (!line.otherRows.empty()) {
            std::sort(line.otherRows.begin(), line.otherRows.end());
            line.otherRows.erase(std::unique(line.otherRows.begin(), line.otherRows.end()), line.otherRows.end());
            because = because.arg(rowListText(line.otherRows));
        } else if (because.contains(QLatin1String("%1"))) {
            because = because.arg(f.detail);
        }
        texts << (f.row == 0 ? CalcMessage::of(FireMessage::EstimateLine, because)
                             : CalcMessage::of(FireMessage::RowLine, rowListText(line.rows), heading(f.col), because))
                     .text;
    }
    return CalcMessage::of(FireMessage::CellsLeftEmpty, texts.join(u'\n'));
}

// Segments the network keeps from being computed, and the rows below them.
void nameProblem(CalcMessages &boxes, const NetworkProblem &problem, const MessageSpec &spec) {
    if (problem.rows.empty()) return;
    QString text = CalcMessage::of(spec, rowListText(problem.rows)).text;
    if (!problem.below.empty())
        text += u'\n' + CalcMessage::of(FireMessage::RowsBelow, rowListText(problem.below)).text;
    boxes.push_back(CalcMessage{text, QString::fromUtf8(spec.title), &spec});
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
    double number(int r, int col) const { return m_sheet.number(r, col); }
    QString text(int r, int col) const { return m_sheet.text(r, col); }
    void write(int r, int col, const QString &t) { m_sheet.setText(r, col, t); }
    void writeNumber(int r, int col, double value, int decimals, NumberForm form) {
        writeResult(m_sheet, r, col, value, decimals, form);
    }

    // Leaves the cell and every later step of the row empty, and names the cell.
    void fail(int r, int col, const MessageSpec &reason, QString detail = {}, int otherRow = 0);
    // Whether the cell of the upstream segment can be read; else step `col` of r fails.
    bool readable(int r, int col, int upstream, int upstreamCol);
    bool chainedStartOnly(int r) const;

    void checkRow(int r);
    void computeSegment(int r, std::span<const int> feeders);
    void sizeSegment(int r, int continued, std::optional<double> startPressure);

    const SprinklerParams &m_params;
    CalcSheet &m_sheet;
    const double m_vmax;
    const double m_p0;

    std::vector<RowRole> m_roles;
    // Per computed row, the heights (MPa) summed along the branch from its head.
    std::vector<double> m_heights;
    // Per row, the computed cells this press could not give a value (bit per column).
    std::vector<Bits> m_unknown;
    RowFailures m_checks;
    std::vector<SprinklerFailure> m_failures;
};

void SprinklerPress::fail(int r, int col, const MessageSpec &reason, QString detail, int otherRow) {
    m_failures.push_back({r, col, &reason, std::move(detail), otherRow});
    m_unknown[at(r)] |= stepsFrom(col);
}

bool SprinklerPress::readable(int r, int col, int upstream, int upstreamCol) {
    if (known(upstream, upstreamCol)) return true;
    fail(r, col, FireMessage::UpstreamUnknown, heading(upstreamCol));
    return false;
}

// The start node that the sheet chains into the row after a segment: the end node of
// the row above, alone in its row, wherever the row stands (a blank row between two
// blocks of segments holds one).
bool SprinklerPress::chainedStartOnly(int r) const {
    if (!isChainedStart(m_sheet, r, Col::End)) return false;
    for (int c = Col::Length; c <= Col::Height; ++c)
        if (!m_sheet.isEmpty(r, c)) return false;
    return true;
}

// A row that is no complete segment is skipped, and named unless it is empty or holds
// only what the sheet wrote itself. Nothing typed is removed. A node number that reads
// as no node (blanks, invisible characters) counts as empty. A segment that lacks its
// end node, or its start node and its length, has losses that nobody knows, and so has
// one whose length, or the K of its discharging head, is no number above 0: it is named
// and what lies downstream of it stays empty. A segment without a start node is a head
// of its own.
void SprinklerPress::checkRow(int r) {
    const bool hasStart = namesNode(text(r, Col::Start));
    const bool lengthTyped = !m_sheet.isEmpty(r, Col::Length);
    if (!namesNode(text(r, Col::End))) {
        if ((hasStart || lengthTyped) && !chainedStartOnly(r)) {
            m_checks.add(FireMessage::EndMissing, r);
            m_roles[at(r)] = RowRole::Incomplete;
        }
        return;
    }
    m_roles[at(r)] = RowRole::Incomplete;
    if (!(number(r, Col::Length) > 0)) {
        if (!hasStart) m_checks.add(FireMessage::StartMissing, r);
        m_checks.add(lengthTyped ? FireMessage::LengthNotPositive : FireMessage::LengthMissing, r);
        return;
    }
    // The panel's K and a level pipe stand where nothing was typed; they follow the panel
    // at every press, while a value the user typed stays.
    m_sheet.fillRunDefault(r, Col::Coefficient, m_params.coefficient);
    m_sheet.fillRunDefault(r, Col::Height, QStringLiteral("0"));
    if (m_sheet.isEmpty(r, Col::NoOutflow) && !(number(r, Col::Coefficient) > 0))
        return m_checks.add(FireMessage::CoefficientNotPositive, r);
    m_roles[at(r)] = RowRole::Segment;
}

// A segment after every segment that feeds it. At a head (no segment ends at its start
// node) it starts at the panel's end pressure. Else the feeder of the highest end
// pressure sets the pressure Ps at the node, and the segment continues that branch (among
// equal pressures the one of the larger flow, then the first on the sheet); the other
// feeders are side branches, whose flows are balanced up to Ps before they are added.
// A branch's friction and its heads' pressures grow with the square of its flow, its
// heights Zj do not: Qj·√((Ps − Zj)/(Pj − Zj)), which without heights is Qj·√(Ps/Pj).
// Every number is taken as its cell reads.
void SprinklerPress::computeSegment(int r, std::span<const int> feeders) {
    int continued = -1;
    std::optional<double> pressure = m_p0;
    if (!feeders.empty()) {
        pressure.reset();
        const bool allKnown =
            std::all_of(feeders.begin(), feeders.end(), [this](int j) { return known(j, Col::EndPressure); });
        if (allKnown) {
            auto ahead = [this](int a, int b) {
                return std::pair(number(a, Col::EndPressure), number(a, Col::Flow)) >
                       std::pair(number(b, Col::EndPressure), number(b, Col::Flow));
            };
            continued = feeders.front();
            for (int j : feeders)
                if (ahead(j, continued)) continued = j;
            pressure = number(continued, Col::EndPressure);
        } else if (feeders.size() == 1) {
            continued = feeders.front();
        }
    }

    if (!m_sheet.isEmpty(r, Col::NoOutflow)) {
        writeNumber(r, Col::Discharge, 0, kUnrounded, NumberForm::Plain);
    } else {
        if (!pressure) return fail(r, Col::Discharge, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
        const auto q = nodeDischarge(number(r, Col::Coefficient), *pressure);
        if (!q) return fail(r, Col::Discharge, FireMessage::PressureNegative);
        writeNumber(r, Col::Discharge, *q, kUnrounded, NumberForm::Plain);
    }

    if (feeders.size() > 1) {
        if (!pressure) return fail(r, Col::Inflow, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
        double inflow = 0;
        for (int j : feeders) {
            const double qj = number(j, Col::Flow);
            if (j == continued || qj == 0) continue;
            const double zj = m_heights[at(j)];
            const double pj = number(j, Col::EndPressure) - zj;
            const double ps = *pressure - zj;
            if (!(pj > 0 && ps > 0)) return fail(r, Col::Inflow, FireMessage::SideBranchPressureNotPositive, {}, j);
            inflow += qj * std::sqrt(ps / pj);
        }
        writeNumber(r, Col::Inflow, inflow, 3, NumberForm::Plain);
    }

    double flow = 0;
    if (continued >= 0) {
        if (!readable(r, Col::Flow, continued, Col::Flow)) return;
        flow = number(continued, Col::Flow);
    }
    flow = flow + number(r, Col::Inflow) + number(r, Col::Discharge);
    // A flow of 0 leaves the cell empty.
    if (flow == 0)
        write(r, Col::Flow, QString());
    else
        writeNumber(r, Col::Flow, flow, kUnrounded, NumberForm::Plain);
    sizeSegment(r, continued, pressure);
}

// Pipe sizing to end pressure; `continued` is the segment it continues, -1 at a head,
// and `startPressure` the pressure at its start node, if known.
void SprinklerPress::sizeSegment(int r, int continued, std::optional<double> startPressure) {
    const double q = number(r, Col::Flow);
    const auto d = requiredDiameter(q, m_vmax);
    if (!d) return fail(r, Col::Size, m_vmax > 0 ? FireMessage::FlowNegative : FireMessage::VelocityLimitNotPositive);
    const SprinklerPipeSize *size = sprinklerPipeFor(*d);
    if (!size) return fail(r, Col::Size, FireMessage::FlowBeyondLadder);
    const QString label = QString::fromLatin1(size->label);
    write(r, Col::Size, label);
    writeNumber(r, Col::Velocity, sprinklerVelocity(q, size->bore), kUnrounded, NumberForm::Plain);
    // The loss follows the velocity as written.
    writeNumber(r, Col::UnitLoss, sprinklerUnitLoss(number(r, Col::Velocity), size->bore), kUnrounded,
                NumberForm::LeadingZero);

    // The fittings by this size and the size of the branch it continues (the heading at a
    // head); a pair without an entry keeps that branch's fittings, 0 at a head.
    if (continued >= 0 && equivalentLengthDependsOnBefore(label) &&
        !readable(r, Col::EquivalentLength, continued, Col::Size))
        return;
    float fittings = 0;
    if (const char *entry = equivalentLength(label, continued >= 0 ? text(continued, Col::Size) : heading(Col::Size))) {
        fittings = static_cast<float>(leadingNumber(QString::fromLatin1(entry)));
    } else if (continued >= 0) {
        if (!readable(r, Col::EquivalentLength, continued, Col::EquivalentLength)) return;
        fittings = static_cast<float>(number(continued, Col::EquivalentLength));
    }
    writeResult(m_sheet, r, Col::EquivalentLength, fittings, kUnrounded);

    writeNumber(r, Col::CalcLength, number(r, Col::EquivalentLength) + number(r, Col::Length), 5, NumberForm::Plain);
    writeNumber(r, Col::Loss, number(r, Col::CalcLength) * number(r, Col::UnitLoss), 5, NumberForm::LeadingZero);
    double upstreamLoss = 0;
    if (continued >= 0) {
        if (!readable(r, Col::TotalLoss, continued, Col::TotalLoss)) return;
        upstreamLoss = number(continued, Col::TotalLoss);
    }
    writeNumber(r, Col::TotalLoss, upstreamLoss + number(r, Col::Loss), 5, NumberForm::LeadingZero);

    // The end pressure follows the path: the pressure at the start node, the row's loss
    // and its height difference (each metre 0.01 MPa), so the heights of every row
    // upstream count as well. The running loss of column 16 counts friction alone.
    const QString heightText = text(r, Col::Height);
    const auto height = wholeNumber(heightText);
    if (!height) return fail(r, Col::EndPressure, FireMessage::HeightNotNumber, quotedCellText(heightText));
    if (!startPressure) return fail(r, Col::EndPressure, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
    writeNumber(r, Col::EndPressure, *startPressure + number(r, Col::Loss) + *height / 100, 5, NumberForm::LeadingZero);
    // The heights along the branch, which a junction below keeps out of its balance; they
    // are column 17 less P0 and column 16, without the rounding of those cells.
    m_heights[at(r)] = (continued >= 0 ? m_heights[at(continued)] : 0) + *height / 100;
}

RunResult SprinklerPress::run() {
    RunResult out;
    if (m_params.waterSpray) {
        const SprayEstimate estimate = sprayNozzleEstimate(m_params);
        out.panel.resultText = estimate.text;
        for (const MessageSpec *problem : estimate.problems) m_failures.push_back({0, 0, problem, {}});
    }

    std::vector<int> outletRows;
    const MessageSpec *refusal = m_sheet.isEmpty(1, Col::Length) ? &FireMessage::InputMissing
                                 : !(m_p0 > 0)                   ? &FireMessage::EndPressureNotPositive
                                                                 : nullptr;
    const std::optional<CalcMessage> direction = directionControlMessage(m_sheet, Col::Start, Col::End);
    if (refusal || direction) {
        // Refused: no result of an earlier press stays beside what is typed now.
        CalcSheet::Batch batch(m_sheet);
        emptyComputedFrom(m_sheet, computedCells(), 1, 0);
        out.messages.push_back(refusal ? CalcMessage::of(*refusal) : *direction);
    } else {
        CalcSheet::Batch batch(m_sheet);
        const int last = m_sheet.lastRow();
        m_roles.assign(at(last + 1), RowRole::None);
        m_unknown.assign(at(last + 1), 0);
        m_heights.assign(at(last + 1), 0);

        RowPass check;
        check.computed = computedCells();
        check.endNodeCol = -1;  // the row check looks at every row
        check.clearComputedFirst = true;
        runRows(m_sheet, check, [this](int r) {
            checkRow(r);
            return RowResult{};
        });
        out.messages = m_checks.messages();

        const SprinklerNetwork network(m_sheet, m_roles);
        nameProblem(out.messages, network.fedByIncomplete(), FireMessage::FedByIncomplete);
        nameProblem(out.messages, network.splitNodes(), FireMessage::NodeLeftTwice);
        nameProblem(out.messages, network.rings(), FireMessage::NodesInRing);
        for (int r : network.order()) computeSegment(r, network.feeders(r));
        outletRows = network.outletRows();
    }

    if (!m_failures.empty()) out.messages.push_back(cellsLeftEmpty(std::move(m_failures)));
    if (!outletRows.empty())
        out.messages.push_back(CalcMessage::of(FireMessage::SecondOutlet, rowListText(outletRows)));
    return out;
}

}  // namespace

SprayEstimate sprayNozzleEstimate(const SprinklerParams &params) {
    SprayEstimate estimate;
    // A negative or missing area would give a negative count or none at all.
    const double area = leadingNumber(params.protectedArea);
    if (!(area > 0)) estimate.problems.push_back(&FireMessage::AreaNotPositive);
    const auto qn = sprayNozzleFlow(leadingNumber(params.coefficient), leadingNumber(params.workingPressure));
    if (!qn || !(*qn > 0)) estimate.problems.push_back(&FireMessage::NozzleFlowNotPositive);
    if (!estimate.problems.empty()) return estimate;
    if (const auto n = sprayNozzleCount(area, leadingNumber(params.designIntensity), *qn))
        estimate.text = numberText(*n) + QStringLiteral("(只)");
    else
        estimate.problems.push_back(&FireMessage::NozzleFlowNotPositive);
    return estimate;
}

RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet) {
    return SprinklerPress(params, sheet).run();
}

}  // namespace quorvel
