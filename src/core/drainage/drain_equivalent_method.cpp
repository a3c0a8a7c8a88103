#include "core/drainage/drain_equivalent_method.h"

#include "core/drainage/drain_messages.h"
#include "core/hydraulics/drain_design_flow.h"
#include "core/hydraulics/drain_sizing.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <optional>

namespace quorvel {

namespace {

using Col = DrainEquivalentCol;

constexpr DrainSizingColumns kSizingColumns{Col::PipeState, Col::Flow,     Col::Ng,     Col::Size, Col::Slope,
                                            Col::Filling,   Col::Velocity, Col::Length, Col::Fall, Col::TotalFall};
// The falls run on from the row above on the sheet, and the slope sizes in single
// precision.
constexpr DrainSizingRules kSizingRules{DrainSizingRules::Slope::Single, DrainSizingRules::FallCarry::RowAbove};

struct Inputs {
    float alpha;
    QString defaultDischarge;  // its plain text: "2.0" is written 2
    DrainSizingPanel panel;
};

class DrainRows {
public:
    DrainRows(CalcSheet &sheet, const Inputs &inputs, RowFailures &gathered)
        : s(sheet), in(inputs), failures(gathered), sizer(sheet, kSizingColumns, inputs.panel, kSizingRules) {}

    RowResult row(int r) {
        // Named with the other rows without one; the row is computed all the same.
        if (!namesNode(s.text(r, Col::Start))) failures.add(DrainMessage::StartNodeMissing, r);
        // The first row of a path has nothing above it to carry; a later one without units
        // of its own carries the sum of the row above.
        if (startsPath(s, r, Col::End) && s.number(r, Col::Units) == 0)
            return fail(CalcMessage::of(SheetMessage::UnitsMissing, r), Col::Ng);
        // The panel's largest discharge where the row has none of its own: written as the
        // run's, so the next run writes the panel's value of then; a typed one stays.
        s.fillRunDefault(r, Col::LargestDischarge, in.defaultDischarge);

        // A running sum down the rows; the row above counts with whatever it holds, so a
        // skipped row (emptied at the start of the run) restarts it.
        if (!writeRunningSum(s, r, Col::Ng, Col::Units, kUnrounded, NumberForm::Plain))
            return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Ng);
        const double ng = s.number(r, Col::Ng);
        if (ng < 0) return fail(CalcMessage::of(DrainMessage::NgNegative, r), Col::Flow);

        const std::optional<float> qp = drainDesignFlow(ng, in.alpha, s.number(r, Col::LargestDischarge));
        if (!qp) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Flow);
        writeResult(s, r, Col::Flow, *qp, 2);

        return sizer.size(r, s.number(r, Col::LargestDischarge) >= kWaterClosetLeastDischarge);
    }

private:
    static RowResult fail(CalcMessage message, int firstUnwritten) {
        return RowFailure{std::move(message), firstUnwritten};
    }

    CalcSheet &s;
    const Inputs &in;
    RowFailures &failures;
    DrainRowSizer sizer;
};

}  // namespace

RunResult runDrainEquivalentMethod(const DrainEquivalentParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const Inputs in{static_cast<float>(leadingNumber(params.alpha)),
                    numberText(static_cast<float>(leadingNumber(params.largestDischarge))),
                    drainSizingPanel(params.material, params.ventType, params.stackHeight, params.enlargedOutlet)};

    static const std::vector<int> computed = computedColumns(kDrainEquivalentColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::End;
    pass.clearComputedFirst = true;
    pass.pathEndCol = Col::End;

    // A row may be named and still be computed (a missing start node): it goes into the
    // run's gathered failures, one line per kind.
    RunResult result;
    DrainRows rows(sheet, in, result.failures);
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
