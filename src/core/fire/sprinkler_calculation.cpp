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
#include <limits>
#include <map>
#include <optional>
#include <tuple>

namespace quorvel {

namespace {

using Col = SprinklerCol;
using Bits = std::uint32_t;

constexpr Bits bit(int col) { return Bits{1} << col; }
constexpr std::size_t at(int row) { return static_cast<std::size_t>(row); }

// A cell that could not be computed and was left empty.
struct SprinklerFailure {
    int row = 0;
    int col = 0;
    const MessageSpec *reason = nullptr;
    QString detail;    // the column the reason names, if any
    int otherRow = 0;  // the row the reason names, if any
};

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
// their first rows: the line names its rows and the rows the reason names, so that
// however many rows fail the box stays a few lines.
CalcMessage cellsLeftEmpty(std::vector<SprinklerFailure> failures) {
    std::stable_sort(failures.begin(), failures.end(),
                     [](const SprinklerFailure &a, const SprinklerFailure &b) { return a.row < b.row; });
    struct Line {
        std::size_t first = 0;  // the failure of the line's first row
        std::vector<int> rows;
        std::vector<int> otherRows;
    };
    std::map<std::tuple<int, const MessageSpec *, QString>, std::size_t> lineOf;
    std::vector<Line> lines;
    for (std::size_t i = 0; i < failures.size(); ++i) {
        const SprinklerFailure &f = failures[i];
        const auto [it, added] = lineOf.try_emplace({f.col, f.reason, f.detail}, lines.size());
        if (added) lines.push_back({i, {}, {}});
        Line &line = lines[it->second];
        line.rows.push_back(f.row);
        if (f.otherRow > 0) line.otherRows.push_back(f.otherRow);
    }
    QStringList texts;
    for (Line &line : lines) {
        const SprinklerFailure &f = failures[line.first];
        QString because = QString::fromUtf8(f.reason->text);
        if (!line.otherRows.empty()) {
            std::sort(line.otherRows.begin(), line.otherRows.end());
            line.otherRows.erase(std::unique(line.otherRows.begin(), line.otherRows.end()), line.otherRows.end());
            because = because.arg(rowListText(line.otherRows));
        } else if (because.contains(QLatin1String("%1"))) {
            because = because.arg(f.detail);
        }
        texts << CalcMessage::of(FireMessage::RowLine, rowListText(line.rows), heading(f.col), because).text;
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

// A line's starting pressure is raised in steps of the last digit a pressure cell shows;
// a head works at 末端压力 when its pressure shows it (a cell rounds to that digit).
constexpr double kPressureStep = 0.00001;
constexpr double kPressureSlack = kPressureStep / 2;

class SprinklerPress {
public:
    SprinklerPress(const SprinklerParams &params, CalcSheet &sheet) : m_params(params), m_sheet(sheet) {}

    RunResult run();

private:
    // A line of heads: the segments from a segment that no segment feeds (its first head,
    // at the line's starting pressure) on along the branch that each junction continues.
    // Its starting pressure is 末端压力 plus `raise` steps.
    struct Line {
        std::vector<int> rows;  // upstream first, each continuing the one before
        std::int64_t raise = 0;
        // A head of the line works below 末端压力: the line is raised before anything
        // compares it or leans on its pressure.
        bool belowEndPressure = false;
    };

    bool known(int r, int col) const { return (m_unknown[at(r)] & bit(col)) == 0; }
    double number(int r, int col) const { return m_sheet.number(r, col); }
    QString text(int r, int col) const { return m_sheet.text(r, col); }
    void write(int r, int col, const QString &t) { m_sheet.setText(r, col, t); }
    void writeNumber(int r, int col, double value, int decimals, NumberForm form) {
        writeResult(m_sheet, r, col, value, decimals, form);
    }
    bool discharges(int r) const { return m_sheet.isEmpty(r, Col::NoOutflow); }

    // Leaves the cell and every later step of the row empty, and names the cell.
    void fail(int r, int col, const MessageSpec &reason, QString detail = {}, int otherRow = 0);
    // Whether the cell of the upstream segment can be read; else step `col` of r fails.
    bool readable(int r, int col, int upstream, int upstreamCol);
    bool chainedStartOnly(int r) const;

    void checkRow(int r, bool writeDefaults);
    void computeSegment(int r, std::span<const int> feeders);
    void computeRow(int r, int continued, std::optional<double> startPressure, std::span<const int> feeders);
    void sizeSegment(int r, int continued, std::optional<double> startPressure);

    double startingPressure(const Line &line) const { return m_p0 + static_cast<double>(line.raise) * kPressureStep; }
    // The least pressure of the line's heads, less what counts as 末端压力; +inf when no
    // head's pressure is known.
    double slack(const Line &line) const;
    // The line computed again from a starting pressure `raise` steps above 末端压力.
    double computeLine(Line &line, std::int64_t raise);
    void raiseLine(int line);

    const SprinklerParams &m_params;
    CalcSheet &m_sheet;
    InputCheck m_input;
    double m_vmax = 0;
    double m_p0 = 0;
    const SprinklerNetwork *m_network = nullptr;

    std::vector<RowRole> m_roles;
    // Per row, the length and height (m) and the K as the input rule reads them.
    std::vector<double> m_length;
    std::vector<double> m_height;
    std::vector<double> m_coefficient;
    // Per computed row, the heights (MPa) summed along the branch from its head.
    std::vector<double> m_heights;
    // Per row, the computed cells this press could not give a value (bit per column).
    std::vector<Bits> m_unknown;
    // Per computed row, its line.
    std::vector<int> m_lineOf;
    std::vector<Line> m_lines;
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
// one whose length, the K of its discharging head or its height the run cannot take
// (named in the box of inputs): it is left empty with what lies downstream of it. A
// segment without a start node is a head of its own. The panel's K and a level pipe
// are written where nothing was typed only from a panel the run takes.
void SprinklerPress::checkRow(int r, bool writeDefaults) {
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
    if (shapeOfNumber(text(r, Col::Length)).shape == NumberShape::Empty) {
        if (!hasStart) m_checks.add(FireMessage::StartMissing, r);
        return m_checks.add(FireMessage::LengthMissing, r);
    }
    const auto length = m_input.cell(m_sheet, r, Col::Length, SprinklerInput::Length);
    if (!length) {
        if (!hasStart) m_checks.add(FireMessage::StartMissing, r);
        return;
    }
    // The panel's K and a level pipe stand where nothing was typed; they follow the panel
    // at every press, while a value the user typed stays.
    if (writeDefaults) {
        m_sheet.fillRunDefault(r, Col::Coefficient, m_params.coefficient);
        m_sheet.fillRunDefault(r, Col::Height, QStringLiteral("0"));
    }
    std::optional<double> k = 0;
    // A head without discharge has a K that nothing reads.
    if (discharges(r) && !m_sheet.isEmpty(r, Col::Coefficient))
        k = m_input.cell(m_sheet, r, Col::Coefficient, SprinklerInput::HeadCoefficient);
    const auto height = m_input.cell(m_sheet, r, Col::Height, SprinklerInput::Height, 0.0);
    if (!k || !height || !writeDefaults) return;
    m_length[at(r)] = *length;
    m_coefficient[at(r)] = *k;
    m_height[at(r)] = *height;
    m_roles[at(r)] = RowRole::Segment;
}

// A segment after every segment that feeds it. At a head (no segment ends at its start
// node) it starts a line at the line's starting pressure, 末端压力 until the line is
// raised. Else the feeder of the highest end pressure sets the pressure Ps at the node,
// and the segment continues that branch and its line (among equal pressures the one of
// the larger flow, then the first on the sheet); the other feeders are side branches,
// whose flows are balanced up to Ps before they are added. Where two or more lines meet,
// each is first raised as its heads need, so that the comparison and the balance take
// the pressures the lines will have.
void SprinklerPress::computeSegment(int r, std::span<const int> feeders) {
    if (feeders.size() > 1)
        for (int j : feeders)
            if (m_lineOf[at(j)] >= 0) raiseLine(m_lineOf[at(j)]);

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
    computeRow(r, continued, pressure, feeders);

    int line = continued >= 0 ? m_lineOf[at(continued)] : -1;
    if (line < 0) {
        line = static_cast<int>(m_lines.size());
        m_lines.emplace_back();
    }
    m_lines[at(line)].rows.push_back(r);
    m_lineOf[at(r)] = line;
    // Its raise waits until the line meets another or ends, so that a line of many heads
    // is computed again a few times, not once per head.
    if (discharges(r) && pressure && *pressure < m_p0 - kPressureSlack) m_lines[at(line)].belowEndPressure = true;
}

// A segment's cells; `continued` is the segment it continues, -1 at a head, and
// `startPressure` the pressure at its start node, if known. Every number is taken as its
// cell reads.
void SprinklerPress::computeRow(int r, int continued, std::optional<double> startPressure,
                                std::span<const int> feeders) {
    if (!discharges(r)) {
        writeNumber(r, Col::Discharge, 0, kUnrounded, NumberForm::Plain);
    } else {
        if (!startPressure) return fail(r, Col::Discharge, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
        const auto q = nodeDischarge(m_coefficient[at(r)], *startPressure);
        if (!q) return fail(r, Col::Discharge, FireMessage::PressureNegative);
        writeNumber(r, Col::Discharge, *q, kUnrounded, NumberForm::Plain);
    }

    // A branch's friction and its heads' pressures grow with the square of its flow, its
    // heights Zj do not: Qj·√((Ps − Zj)/(Pj − Zj)), which without heights is Qj·√(Ps/Pj).
    if (feeders.size() > 1) {
        if (!startPressure) return fail(r, Col::Inflow, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
        double inflow = 0;
        for (int j : feeders) {
            const double qj = number(j, Col::Flow);
            if (j == continued || qj == 0) continue;
            const double zj = m_heights[at(j)];
            const double pj = number(j, Col::EndPressure) - zj;
            const double ps = *startPressure - zj;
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
    sizeSegment(r, continued, startPressure);
}

// Pipe sizing to end pressure.
void SprinklerPress::sizeSegment(int r, int continued, std::optional<double> startPressure) {
    const double q = number(r, Col::Flow);
    const auto d = requiredDiameter(q, m_vmax);
    if (!d) return fail(r, Col::Size, FireMessage::FlowNegative);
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

    writeNumber(r, Col::CalcLength, number(r, Col::EquivalentLength) + m_length[at(r)], 5, NumberForm::Plain);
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
    const double height = m_height[at(r)];
    if (!startPressure) return fail(r, Col::EndPressure, FireMessage::UpstreamUnknown, heading(Col::EndPressure));
    writeNumber(r, Col::EndPressure, *startPressure + number(r, Col::Loss) + height / 100, 5, NumberForm::LeadingZero);
    // The heights along the branch, which a junction below keeps out of its balance; they
    // are column 17 less the starting pressure and column 16, without the rounding of
    // those cells.
    m_heights[at(r)] = (continued >= 0 ? m_heights[at(continued)] : 0) + height / 100;
}

double SprinklerPress::slack(const Line &line) const {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < line.rows.size(); ++k) {
        const int r = line.rows[k];
        if (!discharges(r)) continue;
        if (k == 0) {
            least = std::min(least, startingPressure(line));
            continue;
        }
        const int before = line.rows[k - 1];
        if (known(before, Col::EndPressure)) least = std::min(least, number(before, Col::EndPressure));
    }
    return least - (m_p0 - kPressureSlack);
}

double SprinklerPress::computeLine(Line &line, std::int64_t raise) {
    line.raise = raise;
    std::vector<bool> ofLine(m_unknown.size(), false);
    for (int r : line.rows) ofLine[at(r)] = true;
    std::erase_if(m_failures, [&ofLine](const SprinklerFailure &f) { return ofLine[at(f.row)]; });
    for (int r : line.rows) {
        m_unknown[at(r)] = 0;
        for (int c : computedCells()) write(r, c, QString());
    }
    for (std::size_t k = 0; k < line.rows.size(); ++k) {
        const int r = line.rows[k];
        const int continued = k == 0 ? -1 : line.rows[k - 1];
        std::optional<double> pressure;
        if (k == 0)
            pressure = startingPressure(line);
        else if (known(continued, Col::EndPressure))
            pressure = number(continued, Col::EndPressure);
        computeRow(r, continued, pressure, m_network->feeders(r));
    }
    return slack(line);
}

// The least starting pressure, on the steps of kPressureStep, at which every head of the
// line works at 末端压力 or more. A head's pressure grows at least as fast as the
// starting pressure while the sizes stay, so raising by the shortfall nearly always
// suffices; a larger size on the larger flow loses less, so the raise doubles until it
// does, and the steps between are searched (secant and halving in turn).
void SprinklerPress::raiseLine(int index) {
    Line &line = m_lines[at(index)];
    if (!line.belowEndPressure) return;
    line.belowEndPressure = false;
    std::int64_t lo = line.raise;
    double slackLo = slack(line);
    if (!(slackLo < 0)) return;
    std::int64_t hi = lo;
    double slackHi = slackLo;
    std::int64_t step = 0;
    for (int i = 0; i < 40 && slackHi < 0; ++i) {
        step = std::max({static_cast<std::int64_t>(std::ceil(-slackHi / kPressureStep)), 2 * step, std::int64_t{1}});
        lo = hi;
        slackLo = slackHi;
        hi = lo + step;
        slackHi = computeLine(line, hi);
    }
    if (slackHi < 0) return;
    std::int64_t computedAt = hi;
    bool secant = true;
    while (hi - lo > 1) {
        std::int64_t m = lo + (hi - lo) / 2;
        if (secant && slackHi > slackLo)
            m = lo +
                static_cast<std::int64_t>(std::ceil(static_cast<double>(hi - lo) * -slackLo / (slackHi - slackLo)));
        m = std::clamp(m, lo + 1, hi - 1);
        const double s = computeLine(line, m);
        computedAt = m;
        if (s >= 0) {
            hi = m;
            slackHi = s;
        } else {
            lo = m;
            slackLo = s;
        }
        secant = !secant;
    }
    if (computedAt != hi) computeLine(line, hi);
}

RunResult SprinklerPress::run() {
    RunResult out;
    if (m_params.waterSpray) out.panel.resultText = sprayNozzleEstimate(m_params, m_input);

    if (m_sheet.isEmpty(1, Col::Length)) {
        // Refused: no result of an earlier press stays beside what is typed now.
        CalcSheet::Batch batch(m_sheet);
        emptyComputedFrom(m_sheet, computedCells(), 1, 0);
        out.messages.push_back(CalcMessage::of(FireMessage::InputMissing));
        m_input.addMessageTo(out.messages);
        return out;
    }
    // A node number that reads otherwise than it is drawn cannot place its segment.
    if (const std::optional<CalcMessage> direction = directionControlMessage(m_sheet, Col::Start, Col::End)) {
        CalcSheet::Batch batch(m_sheet);
        emptyComputedFrom(m_sheet, computedCells(), 1, 0);
        out.messages.push_back(*direction);
        m_input.addMessageTo(out.messages);
        return out;
    }

    m_vmax = m_input.box(m_params.velocityLimit, SprinklerInput::VelocityLimit).value_or(0);
    m_p0 = m_input.box(m_params.endPressure, SprinklerInput::EndPressure).value_or(0);
    // The water-spray face read its K with the nozzle estimate above.
    if (!m_params.waterSpray) m_input.box(m_params.coefficient, SprinklerInput::Coefficient);
    // A box the run cannot take computes nothing; the rows are still checked, so that the
    // one box names every input at once.
    const bool panelTaken = !m_input.boxFailed();

    CalcSheet::Batch batch(m_sheet);
    const int last = m_sheet.lastRow();
    const std::size_t rows = at(last + 1);
    m_roles.assign(rows, RowRole::None);
    m_unknown.assign(rows, 0);
    m_heights.assign(rows, 0);
    m_length.assign(rows, 0);
    m_height.assign(rows, 0);
    m_coefficient.assign(rows, 0);
    m_lineOf.assign(rows, -1);

    RowPass check;
    check.computed = computedCells();
    check.endNodeCol = -1;  // the row check looks at every row
    check.clearComputedFirst = true;
    runRows(m_sheet, check, [this, panelTaken](int r) {
        checkRow(r, panelTaken);
        return RowResult{};
    });
    out.messages = m_checks.messages();
    m_input.addMessageTo(out.messages);
    if (!panelTaken) return out;

    const SprinklerNetwork network(m_sheet, m_roles);
    m_network = &network;
    nameProblem(out.messages, network.fedByIncomplete(), FireMessage::FedByIncomplete);
    nameProblem(out.messages, network.splitNodes(), FireMessage::NodeLeftTwice);
    nameProblem(out.messages, network.rings(), FireMessage::NodesInRing);
    for (int r : network.order()) computeSegment(r, network.feeders(r));
    // The lines that end at an outlet, which nothing downstream compares.
    for (std::size_t i = 0; i < m_lines.size(); ++i) raiseLine(static_cast<int>(i));
    m_network = nullptr;

    if (!m_failures.empty()) out.messages.push_back(cellsLeftEmpty(std::move(m_failures)));
    if (!network.outletRows().empty())
        out.messages.push_back(CalcMessage::of(FireMessage::SecondOutlet, rowListText(network.outletRows())));
    return out;
}

}  // namespace

QString sprayNozzleEstimate(const SprinklerParams &params, InputCheck &check) {
    const auto k = check.box(params.coefficient, SprinklerInput::Coefficient);
    const auto pressure = check.box(params.workingPressure, SprinklerInput::WorkingPressure);
    const auto area = check.box(params.protectedArea, SprinklerInput::ProtectedArea);
    const auto intensity = check.box(params.designIntensity, SprinklerInput::DesignIntensity);
    if (!k || !pressure || !area || !intensity) return {};
    const auto qn = sprayNozzleFlow(*k, *pressure);
    const auto n = qn ? sprayNozzleCount(*area, *intensity, *qn) : std::nullopt;
    // Within their ranges the inputs may still give a count that rounds to 0.
    if (!n || !(*n > 0)) {
        check.failBox(QString::fromUtf8(FireMessage::EstimateBelowHundredth.text));
        return {};
    }
    return numberText(*n) + QStringLiteral("(只)");
}

QString sprayNozzleEstimate(const SprinklerParams &params) {
    InputCheck check;
    return sprayNozzleEstimate(params, check);
}

RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet) {
    return SprinklerPress(params, sheet).run();
}

}  // namespace quorvel
