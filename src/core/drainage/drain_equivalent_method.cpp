#include "core/drainage/drain_equivalent_method.h"
#include "core/hydraulics/sizing_messages.h"

#include "core/drainage/drain_messages.h"
#include "core/hydraulics/drain_design_flow.h"
#include "core/hydraulics/drain_materials.h"
#include "core/hydraulics/horizontal_drain_ladder.h"
#include "core/hydraulics/part_full_search.h"
#include "core/hydraulics/stack_capacity_table.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <cmath>
#include <optional>

namespace quorvel {

namespace {

using Col = DrainEquivalentCol;

// Past the last column: a failure that leaves every computed column as written.
constexpr int kNoColumn = Col::TotalFall + 1;

struct Inputs {
    float alpha;
    float defaultDischarge;
    QString material;
    std::optional<DrainMaterial> drainMaterial;
    std::optional<StackTableKey> stackKey;
};

class DrainRows {
public:
    DrainRows(CalcSheet &sheet, const Inputs &inputs, CalcMessages &raised) : s(sheet), in(inputs), messages(raised) {}

    RowResult row(int r) {
        if (s.isEmpty(r, Col::Start)) messages.push_back(CalcMessage::of(DrainMessage::StartNodeMissing, r));
        if (s.isEmpty(r, Col::LargestDischarge)) s.setText(r, Col::LargestDischarge, numberText(in.defaultDischarge));

        // A running sum down the rows; the row above counts with whatever it holds, so a
        // skipped row (emptied at the start of the run) restarts it.
        if (r == 1) {
            s.setText(r, Col::Ng, s.text(r, Col::Units));
        } else {
            const double sum = s.number(r, Col::Units) + s.number(r - 1, Col::Ng);
            if (!std::isfinite(sum)) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Ng);
            s.setText(r, Col::Ng, numberText(sum));
        }
        const double ng = s.number(r, Col::Ng);
        if (ng < 0) return fail(CalcMessage::of(DrainMessage::NgNegative, r), Col::Flow);

        const std::optional<float> qp = drainDesignFlow(ng, in.alpha, s.number(r, Col::LargestDischarge));
        if (!qp) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Flow);
        s.setText(r, Col::Flow, zf(roundHalfEven(*qp, 2)));

        if (s.isEmpty(r, Col::PipeState)) return stack(r);
        return horizontal(r);
    }

private:
    RowResult fail(CalcMessage message, int firstUnwritten, bool endsRun = true) {
        messages.push_back(message);
        return RowFailure{std::move(message), firstUnwritten, endsRun};
    }

    // Sized by the table of the panel's material, vent type and height, from the flow as
    // the row shows it.
    RowResult stack(int r) {
        // Concrete has no stack table: the row says so and the rows below are still sized.
        if (!in.stackKey) return fail(CalcMessage::of(SizingMessage::NoStackTable, r, in.material), Col::Size, false);
        const double qp = s.number(r, Col::Flow);
        const double ng = s.number(r, Col::Ng);
        if (const std::optional<const char *> label = stackSizeOf(*in.stackKey, qp, ng)) {
            s.setText(r, Col::Size, QString::fromUtf8(*label));
            return std::nullopt;
        }
        const StackOutOfRange out = stackOutOfRange(*in.stackKey);
        return fail(CalcMessage::of(*out.message), out.emptiesFlow ? Col::Flow : Col::Size, out.endsRun);
    }

    RowResult horizontal(int r) {
        if (s.isEmpty(r, Col::Slope)) s.setText(r, Col::Slope, QString::fromLatin1(kDefaultDrainSlope));
        const double slopeCell = s.number(r, Col::Slope);
        if (slopeCell < 0) return fail(CalcMessage::of(SizingMessage::SlopeNegative, r), Col::Size, false);
        if (!in.drainMaterial) return fail(CalcMessage::of(SizingMessage::NoDrainMaterial, r, in.material), Col::Size);

        // The falls need no size: a drain beyond the ladder still gets them, so the running
        // fall of the rows below goes on.
        s.setText(r, Col::Fall, zf(drainFall(s.number(r, Col::Length), slopeCell)));
        s.setText(r, Col::TotalFall, zf(cumulativeDrainFall(s.number(r - 1, Col::TotalFall), s.number(r, Col::Fall))));

        const float slope = static_cast<float>(slopeCell);
        const auto sized = sizeHorizontalDrain(s.number(r, Col::Flow), *in.drainMaterial, slope);
        // Size, filling and velocity stay as the start of the run left them: empty.
        if (!sized) return fail(CalcMessage::of(SizingMessage::BeyondHorizontalLadder, r), kNoColumn, false);
        s.setText(r, Col::Size, QString::fromUtf8(sized->label));
        s.setText(r, Col::Filling, zf(roundHalfEven(sized->filling, 3)));
        s.setText(r, Col::Velocity, zf(roundHalfEven(sized->velocity, 3)));
        return std::nullopt;
    }

    CalcSheet &s;
    const Inputs &in;
    CalcMessages &messages;
};

}  // namespace

CalcMessages runDrainEquivalentMethod(const DrainEquivalentParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::End)) return {CalcMessage::of(SheetMessage::FirstRowMissing)};

    const Inputs in{static_cast<float>(leadingNumber(params.alpha)),
                    static_cast<float>(leadingNumber(params.largestDischarge)), params.material,
                    drainMaterialFromText(params.material),
                    stackTableKey(params.material, params.ventType, params.stackHeight, params.enlargedOutlet)};

    static const std::vector<int> computed = computedColumns(kDrainEquivalentColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::End;
    pass.clearComputedFirst = true;

    // A row may raise a message and still be computed (a missing start node), so the
    // messages are gathered here in the order they arise, failures included.
    CalcMessages messages;
    DrainRows rows(sheet, in, messages);
    runRows(sheet, pass, [&](int r) { return rows.row(r); });
    return messages;
}

}  // namespace quorvel
