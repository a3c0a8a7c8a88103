#include "core/percentage/drain_percentage_method.h"

#include "core/hydraulics/sizing_messages.h"
#include "core/percentage/percent_flow.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

using Col = PercentDrainCol;
namespace In = PercentDrainInput;

// Below 5 L/s a cast-iron or steel stack with a dedicated vent is a DN100 when the row's
// own flow reaches 4.5 L/s.
constexpr DrainSizingColumns kSizingColumns{Col::PipeState, Col::Flow,     Col::RowFlow, Col::Size, Col::Slope,
                                            Col::Filling,   Col::Velocity, Col::Length,  Col::Fall, Col::TotalFall};
// The falls run on from the last drain, past the rows passed over, and the slope sizes in
// whole per mille.
constexpr DrainSizingRules kSizingRules{DrainSizingRules::Slope::WholePerMille, DrainSizingRules::FallCarry::LastDrain};
constexpr DrainRowSpecs kDrainRowSpecs{In::Slope, In::Length, In::PipeState};
constexpr PercentRowColumns kOwnColumns{Col::Percent, Col::Count, Col::Discharge,
                                        In::Percent,  In::Count,  In::Discharge};
// The node numbers part no path: the running flow goes on past every row passed over.
constexpr PathColumns kPath{-1, Col::Count, -1, Col::Length};

// The inputs of one row as the check took them.
struct RowInputs {
    PercentRowInputs own;
    DrainRowInputs drain;
};

std::optional<RowInputs> readRow(InputCheck &check, const CalcSheet &s, int r) {
    const std::optional<PercentRowInputs> own = readPercentRow(check, s, r, kOwnColumns);
    const std::optional<DrainRowInputs> drain = readDrainRowInputs(check, s, r, kSizingColumns, kDrainRowSpecs);
    if (!own || !drain) return std::nullopt;
    return RowInputs{*own, *drain};
}

class DrainRows {
public:
    DrainRows(CalcSheet &sheet, const DrainSizingPanel &panel, const std::vector<std::optional<RowInputs>> &inputs)
        : s(sheet), m_inputs(inputs), sizer(sheet, kSizingColumns, panel, kSizingRules) {}

    RowResult row(int r) {
        // Named in the run's box of inputs it cannot take; the rows below carry its flow.
        if (!m_inputs[static_cast<std::size_t>(r)]) return inputRefusal(Col::RowFlow, true);
        const RowInputs &in = *m_inputs[static_cast<std::size_t>(r)];
        const double discharge = in.own.flow;
        const double own = percentFixtureFlow(in.own.percent, in.own.count, discharge);
        if (!std::isfinite(own)) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::RowFlow);
        writeResult(s, r, Col::RowFlow, own, 3);
        const double rowFlow = s.number(r, Col::RowFlow);

        const bool first = !m_anyRow;
        m_anyRow = true;
        const float qp = m_flow.add(rowFlow, discharge);
        if (!std::isfinite(qp)) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Flow);
        // The first row computed shows its own flow as written, unless the floor lifts it.
        if (first && !m_flow.lifted())
            copyResult(s, r, Col::Flow, r, Col::RowFlow);
        else
            writeResult(s, r, Col::Flow, qp, kUnrounded);

        // From the first water closet on, every row drains one. The flow runs on past the
        // rows passed over, and so does the path whose sizes bind the rows below.
        return sizer.size(r, in.drain, m_flow.waterClosetCounted());
    }

private:
    static RowResult fail(CalcMessage message, int firstUnwritten) {
        return RowFailure{std::move(message), firstUnwritten};
    }

    CalcSheet &s;
    const std::vector<std::optional<RowInputs>> &m_inputs;
    DrainRowSizer sizer;
    // The running design flow of the rows computed so far; a row passed over leaves it.
    PercentDrainFlow m_flow;
    bool m_anyRow = false;
};

}  // namespace

float PercentDrainFlow::add(double rowFlow, double discharge) {
    const float sum = static_cast<float>(m_sum.value_or(0) + rowFlow);
    // The sum goes on as its cell text would read, so it carries no digits a cell could
    // not show.
    m_sum = leadingNumber(zf(sum));
    if (rowFlow > 0 && discharge >= kWaterClosetLeastDischarge) m_closetFloor = std::max(m_closetFloor, discharge);
    // A sum below 0 (a negative flow typed) is shown as it is, for the sizing to refuse.
    const auto closet = static_cast<float>(m_closetFloor);
    m_lifted = sum >= 0 && sum < closet;
    return m_lifted ? closet : sum;
}

RunResult runDrainPercentMethod(const DrainPercentParams &params, CalcSheet &sheet) {
    // The first row has nothing above it to carry: it needs a fixture and its count.
    if (sheet.isEmpty(1, Col::Name) || !holdsLoad(sheet, 1, kPath))
        return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const DrainSizingPanel panel =
        drainSizingPanel(params.material, params.ventType, params.stackHeight, params.enlargedOutlet);
    static const std::vector<int> computed = computedColumns(kPercentDrainColumns);
    RowPass pass;
    pass.computed = computed;
    // Every row is a segment but an empty one (neither a count nor a length), which is
    // passed over; a row with a length is a pipe: without fixtures of its own ("<-删除"
    // keeps the length) it carries what the rows above carry and counts in every running
    // sum.
    pass.endNodeCol = -1;
    pass.path = kPath;
    pass.clearComputedFirst = true;
    // The node numbers are not read for the sums, but rows typed as a tree are named.
    pass.pathEndCol = Col::End;
    // Every input the run takes, in one box before anything is computed.
    InputCheck check;
    std::vector<std::optional<RowInputs>> inputs(static_cast<std::size_t>(sheet.lastRow()) + 1);
    for (int r : passRows(sheet, pass)) inputs[static_cast<std::size_t>(r)] = readRow(check, sheet, r);
    RunResult result;
    check.addMessageTo(result.messages);

    DrainRows rows(sheet, panel, inputs);
    runRows(
        sheet, pass,
        [&](int r) {
            RowResult failure = rows.row(r);
            if (!failure || !failure->endsRun) ++result.rowsComputed;
            return failure;
        },
        result.messages, &result.failures);
    return result;
}

}  // namespace quorvel
