#include "core/drainage/drain_equivalent_method.h"

#include "core/drainage/drain_messages.h"
#include "core/hydraulics/drain_design_flow.h"
#include "core/hydraulics/drain_sizing.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

using Col = DrainEquivalentCol;
namespace In = DrainEquivalentInput;

constexpr DrainSizingColumns kSizingColumns{Col::PipeState, Col::Flow,     Col::Ng,     Col::Size, Col::Slope,
                                            Col::Filling,   Col::Velocity, Col::Length, Col::Fall, Col::TotalFall};
// The falls run on from the row above on the sheet, and the slope sizes in single
// precision.
constexpr DrainSizingRules kSizingRules{DrainSizingRules::Slope::Single, DrainSizingRules::FallCarry::RowAbove};
constexpr DrainRowSpecs kDrainRowSpecs{In::Slope, In::Length, In::PipeState};

// The panel's boxes as the run takes them, each in single precision as the sheet has
// always held them.
struct Panel {
    float alpha;
    float defaultDischarge;
    QString defaultDischargeText;  // its plain text: "2.0" is written 2
    DrainSizingPanel sizing;
};

// The inputs of one row as the check took them.
struct RowInputs {
    double units;
    // The row's own largest discharge: typed, or the panel's default that the run writes.
    double discharge;
    DrainRowInputs drain;
};

// ---- Reading the inputs: every one the run takes, before anything is computed.

std::optional<Panel> readPanel(InputCheck &check, const DrainEquivalentParams &params) {
    const std::optional<double> alpha = check.box(params.alpha, In::Alpha);
    const std::optional<double> discharge = check.box(params.largestDischarge, In::DefaultDischarge);
    if (!alpha || !discharge) return std::nullopt;
    const auto q = static_cast<float>(*discharge);
    return Panel{static_cast<float>(*alpha), q, numberText(q),
                 drainSizingPanel(params.material, params.ventType, params.stackHeight, params.enlargedOutlet)};
}

// The row's own fixture units; an empty cell is a segment with none of its own.
std::optional<double> readUnits(InputCheck &check, const CalcSheet &s, int r) {
    return check.cell(s, r, Col::Units, In::Units, 0.0);
}

// The row's own largest discharge. An empty cell, or one holding the default an earlier
// run wrote, takes the panel's (none while the panel's box is refused, which the box
// names).
std::optional<double> readDischarge(InputCheck &check, const CalcSheet &s, int r, const std::optional<Panel> &panel) {
    if (s.isEmpty(r, Col::LargestDischarge) || s.holdsRunDefault(r, Col::LargestDischarge)) {
        if (!panel) return std::nullopt;
        return static_cast<double>(panel->defaultDischarge);
    }
    return check.cell(s, r, Col::LargestDischarge, In::LargestDischarge);
}

std::optional<RowInputs> readRow(InputCheck &check, const CalcSheet &s, int r, const std::optional<Panel> &panel) {
    const std::optional<double> units = readUnits(check, s, r);
    const std::optional<double> discharge = readDischarge(check, s, r, panel);
    const std::optional<DrainRowInputs> drain = readDrainRowInputs(check, s, r, kSizingColumns, kDrainRowSpecs);
    if (!units || !discharge || !drain) return std::nullopt;
    return RowInputs{*units, *discharge, *drain};
}

// ---- Computing the rows.

class DrainRows {
public:
    DrainRows(CalcSheet &sheet, const Panel &panel, const std::vector<std::optional<RowInputs>> &inputs,
              RowFailures &gathered)
        : s(sheet),
          m_panel(panel),
          m_inputs(inputs),
          failures(gathered),
          sizer(sheet, kSizingColumns, panel.sizing, kSizingRules) {}

    RowResult row(int r) {
        // Named in the run's box of inputs it cannot take; the rows below carry its sums.
        if (!m_inputs[static_cast<std::size_t>(r)]) return inputRefusal(Col::Ng, true);
        const RowInputs &in = *m_inputs[static_cast<std::size_t>(r)];
        const bool newPath = startsPath(s, r, Col::End);
        if (newPath) startPath();

        // Named with the other rows without one; the row is computed all the same.
        if (!namesNode(s.text(r, Col::Start))) failures.add(DrainMessage::StartNodeMissing, r);
        // The first row of a path has nothing above it to carry; a later one without units
        // of its own carries the sum of the row above.
        if (newPath && in.units == 0) return fail(CalcMessage::of(SheetMessage::UnitsMissing, r), Col::Ng);
        // The panel's largest discharge where the row has none of its own: written as the
        // run's, so the next run writes the panel's value of then; a typed one stays.
        s.fillRunDefault(r, Col::LargestDischarge, m_panel.defaultDischargeText);

        // The running units: a later row adds its own to the sum of the row above, whatever
        // that cell holds, so a row left empty above starts the sum again.
        if (!writeRunningSumOf(s, r, Col::Ng, in.units, kUnrounded))
            return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Ng);
        const double ng = s.number(r, Col::Ng);

        const double qmax = pathLargestDischarge(in.discharge);
        const std::optional<float> qp = drainDesignFlow(ng, m_panel.alpha, qmax);
        if (!qp) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Flow);
        writeResult(s, r, Col::Flow, *qp, 2);

        return sizer.size(r, in.drain, qmax >= kWaterClosetLeastDischarge);
    }

private:
    static RowResult fail(CalcMessage message, int firstUnwritten) {
        return RowFailure{std::move(message), firstUnwritten};
    }

    // A path starts at the first row and below a row without an end node (startsPath), as
    // the running units start again there. A block that is not one path is passed over
    // whole and ends above a row without an end node, so every other row the run hands
    // over continues the row above it.
    void startPath() {
        m_largestDischarge = 0;
        sizer.startPath();
    }

    // The largest fixture a segment carries is the largest on it or on any segment above
    // it on its path (GB 50015 4.4.5): the row's own value joins those above.
    double pathLargestDischarge(double own) {
        m_largestDischarge = std::max(m_largestDischarge, own);
        return m_largestDischarge;
    }

    CalcSheet &s;
    const Panel &m_panel;
    const std::vector<std::optional<RowInputs>> &m_inputs;
    RowFailures &failures;
    DrainRowSizer sizer;
    double m_largestDischarge = 0;
};

RowPass drainPass() {
    static const std::vector<int> computed = computedColumns(kDrainEquivalentColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::End;
    pass.clearComputedFirst = true;
    pass.pathEndCol = Col::End;
    return pass;
}

}  // namespace

RunResult runDrainEquivalentMethod(const DrainEquivalentParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const RowPass pass = drainPass();
    // Every input the run takes, in one box before anything is computed.
    InputCheck check;
    const std::optional<Panel> panel = readPanel(check, params);
    std::vector<std::optional<RowInputs>> inputs(static_cast<std::size_t>(sheet.lastRow()) + 1);
    for (int r : passRows(sheet, pass)) inputs[static_cast<std::size_t>(r)] = readRow(check, sheet, r, panel);
    RunResult result;
    check.addMessageTo(result.messages);
    // A refused box computes nothing, and leaves no earlier result beside it.
    if (!panel) {
        CalcSheet::Batch batch(sheet);
        emptyComputedFrom(sheet, pass.computed, 1, 0);
        return result;
    }

    // A row may be named and still be computed (a missing start node): it goes into the
    // run's gathered failures, one line per kind.
    DrainRows rows(sheet, *panel, inputs, result.failures);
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
