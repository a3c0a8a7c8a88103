#include "core/fire/sprinkler_calculation.h"

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/fire/sprinkler_lines.h"
#include "core/fire/sprinkler_network.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_columns.h"

#include <QStringList>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace quorvel {

namespace {

using Col = SprinklerCol;

constexpr std::size_t at(int row) { return static_cast<std::size_t>(row); }

// A cell that could not be computed and was left empty.
struct SprinklerFailure {
    int row = 0;
    int col = 0;
    const MessageSpec *reason = nullptr;
    QString detail;  // the column the reason names, if any
};

// The sheet's computed columns, emptied before the press.
const std::vector<int> &computedCells() {
    static const std::vector<int> cols = computedColumns(kSprinklerColumns);
    return cols;
}

QString heading(int col) { return QString::fromUtf8(kSprinklerColumns[col].heading); }

// One box for every cell left empty, one line per column and reason, in the order of
// their first rows: the line names its rows, so that however many rows fail the box
// stays a few lines.
CalcMessage cellsLeftEmpty(const std::vector<SprinklerFailure> &failures) {
    std::map<std::tuple<int, const MessageSpec *, QString>, std::size_t> lineOf;
    std::vector<std::pair<const SprinklerFailure *, std::vector<int>>> lines;
    for (const SprinklerFailure &f : failures) {
        const auto [it, added] = lineOf.try_emplace({f.col, f.reason, f.detail}, lines.size());
        if (added) lines.push_back({&f, {}});
        lines[it->second].second.push_back(f.row);
    }
    QStringList texts;
    for (const auto &[f, rows] : lines) {
        QString because = QString::fromUtf8(f->reason->text);
        if (because.contains(QLatin1String("%1"))) because = because.arg(f->detail);
        texts << CalcMessage::of(FireMessage::RowLine, rowListText(rows), heading(f->col), because).text;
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

// Whether a head stands at the start node: an empty outflow cell is a head, the check
// box's mark none; any other text ("有", "0", "否") is neither.
std::optional<bool> headAtStart(QStringView outflow) {
    static const QString noOutflow = QString::fromUtf8(kNoOutflowMark);
    const std::optional<bool> marked = checkMarkCell(outflow, noOutflow);
    if (!marked) return std::nullopt;
    return !*marked;
}

// A segment's cells as the sheet shows them; a cell the press could not compute stays
// empty (the press emptied it first).
void writeSegment(CalcSheet &sheet, int r, const SegmentCells &c) {
    auto put = [&](int col, double value, int decimals, NumberForm form) {
        if (c.known(col)) writeResult(sheet, r, col, value, decimals, form);
    };
    put(Col::Discharge, c.discharge, kUnrounded, NumberForm::Plain);
    if (c.joined) put(Col::Inflow, c.inflow, 3, NumberForm::Plain);
    // A flow of 0 leaves the cell empty.
    if (c.flow != 0) put(Col::Flow, c.flow, 3, NumberForm::Plain);
    if (c.known(Col::Size)) sheet.setText(r, Col::Size, QString::fromLatin1(c.size->label));
    put(Col::Velocity, c.velocity, kUnrounded, NumberForm::Plain);
    put(Col::UnitLoss, c.unitLoss, kUnrounded, NumberForm::LeadingZero);
    put(Col::EquivalentLength, c.fittings, kUnrounded, NumberForm::LeadingZero);
    put(Col::CalcLength, c.calcLength, 5, NumberForm::Plain);
    put(Col::Loss, c.loss, 5, NumberForm::LeadingZero);
    put(Col::TotalLoss, c.totalLoss, 5, NumberForm::LeadingZero);
    put(Col::EndPressure, c.endPressure, 5, NumberForm::LeadingZero);
}

class SprinklerPress {
public:
    SprinklerPress(const SprinklerParams &params, CalcSheet &sheet) : m_params(params), m_sheet(sheet) {}

    RunResult run();

private:
    void computeNetwork(RunResult &out);
    QString text(int r, int col) const { return m_sheet.text(r, col); }
    bool chainedStartOnly(int r) const;
    void checkRow(int r, bool writeDefaults);

    const SprinklerParams &m_params;
    CalcSheet &m_sheet;
    InputCheck m_input;
    std::vector<RowRole> m_roles;
    // Per row, its length, K, height and outflow as the input rule reads them.
    std::vector<SegmentInputs> m_inputs;
    RowFailures m_checks;
};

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
// one whose length, outflow, the K of its discharging head or its height the run cannot
// take (named in the box of inputs): it is left empty with what lies downstream of it. A
// segment without a start node is a head of its own. The panel's K and a level pipe are
// written where nothing was typed only from a panel the run takes.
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
    const std::optional<bool> discharges = headAtStart(text(r, Col::NoOutflow));
    if (!discharges) m_input.failRow(r, QString::fromUtf8(FireMessage::OutflowNotAMark.text));
    std::optional<double> k = 0;
    // A head without discharge has a K that nothing reads.
    if (discharges.value_or(false) && !m_sheet.isEmpty(r, Col::Coefficient))
        k = m_input.cell(m_sheet, r, Col::Coefficient, SprinklerInput::HeadCoefficient);
    const auto height = m_input.cell(m_sheet, r, Col::Height, SprinklerInput::Height, 0.0);
    if (!discharges || !k || !height || !writeDefaults) return;
    m_inputs[at(r)] = {*length, *k, *height, *discharges};
    m_roles[at(r)] = RowRole::Segment;
}

RunResult SprinklerPress::run() {
    RunResult out;
    SprayEstimate estimate;
    if (m_params.waterSpray) {
        estimate = sprayNozzleEstimate(m_params, m_input);
        out.panel.resultText = estimate.text;
    }
    computeNetwork(out);
    // The network reads none of the estimate's inputs but K: a count below a hundredth of
    // a nozzle is said after its boxes.
    if (estimate.belowHundredth) out.messages.push_back(CalcMessage::of(FireMessage::EstimateBelowHundredth));
    return out;
}

void SprinklerPress::computeNetwork(RunResult &out) {
    if (m_sheet.isEmpty(1, Col::Length)) {
        // Refused: no result of an earlier press stays beside what is typed now.
        CalcSheet::Batch batch(m_sheet);
        emptyComputedFrom(m_sheet, computedCells(), 1, 0);
        out.messages.push_back(CalcMessage::of(FireMessage::InputMissing));
        m_input.addMessageTo(out.messages);
        return;
    }
    // A node number that reads otherwise than it is drawn cannot place its segment.
    if (const std::optional<CalcMessage> direction = directionControlMessage(m_sheet, Col::Start, Col::End)) {
        CalcSheet::Batch batch(m_sheet);
        emptyComputedFrom(m_sheet, computedCells(), 1, 0);
        out.messages.push_back(*direction);
        m_input.addMessageTo(out.messages);
        return;
    }

    const double vmax = m_input.box(m_params.velocityLimit, SprinklerInput::VelocityLimit).value_or(0);
    const double p0 = m_input.box(m_params.endPressure, SprinklerInput::EndPressure).value_or(0);
    // The water-spray face read its K with the nozzle estimate above.
    if (!m_params.waterSpray) m_input.box(m_params.coefficient, SprinklerInput::Coefficient);
    // A box the run cannot take computes nothing; the rows are still checked, so that the
    // one box names every input at once.
    const bool panelTaken = !m_input.boxFailed();

    CalcSheet::Batch batch(m_sheet);
    const std::size_t rows = at(m_sheet.lastRow() + 1);
    m_roles.assign(rows, RowRole::None);
    m_inputs.assign(rows, SegmentInputs{});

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
    if (!panelTaken) return;

    const SprinklerNetwork network(m_sheet, m_roles);
    nameProblem(out.messages, network.fedByIncomplete(), FireMessage::FedByIncomplete);
    nameProblem(out.messages, network.splitNodes(), FireMessage::NodeLeftTwice);
    nameProblem(out.messages, network.rings(), FireMessage::NodesInRing);
    const std::vector<SegmentCells> cells = computeSprinklerLines(network, m_inputs, vmax, p0);

    std::vector<SprinklerFailure> failures;
    for (int r = 1; r < static_cast<int>(rows); ++r) {
        if (m_roles[at(r)] != RowRole::Segment) continue;
        const SegmentCells &c = cells[at(r)];
        writeSegment(m_sheet, r, c);
        if (c.failure.reason)
            failures.push_back({r, c.failure.col, c.failure.reason,
                                c.failure.namedCol >= 0 ? heading(c.failure.namedCol) : QString()});
    }
    if (!failures.empty()) out.messages.push_back(cellsLeftEmpty(failures));
    if (!network.outletRows().empty())
        out.messages.push_back(CalcMessage::of(FireMessage::SecondOutlet, rowListText(network.outletRows())));
}

}  // namespace

SprayEstimate sprayNozzleEstimate(const SprinklerParams &params, InputCheck &check) {
    const auto k = check.box(params.coefficient, SprinklerInput::Coefficient);
    const auto pressure = check.box(params.workingPressure, SprinklerInput::WorkingPressure);
    const auto area = check.box(params.protectedArea, SprinklerInput::ProtectedArea);
    const auto intensity = check.box(params.designIntensity, SprinklerInput::DesignIntensity);
    if (!k || !pressure || !area || !intensity) return {};
    const auto qn = sprayNozzleFlow(*k, *pressure);
    const auto n = qn ? sprayNozzleCount(*area, *intensity, *qn) : std::nullopt;
    // Within their ranges the inputs may still give a count that rounds to 0.
    if (!n || !(*n > 0)) return {QString(), true};
    return {numberText(*n) + QStringLiteral("(只)"), false};
}

QString sprayNozzleEstimate(const SprinklerParams &params) {
    InputCheck check;
    return sprayNozzleEstimate(params, check).text;
}

RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet) {
    return SprinklerPress(params, sheet).run();
}

}  // namespace quorvel
