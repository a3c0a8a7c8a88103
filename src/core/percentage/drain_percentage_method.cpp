#include "core/percentage/drain_percentage_method.h"
#include "core/hydraulics/sizing_messages.h"

#include "core/hydraulics/drain_materials.h"
#include "core/hydraulics/horizontal_drain_ladder.h"
#include "core/hydraulics/part_full_search.h"
#include "core/hydraulics/stack_capacity_table.h"
#include "core/percentage/percent_flow.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <cmath>

namespace quorvel {

namespace {

using Col = PercentDrainCol;

// Past the last column: a failure that leaves every computed column as written.
constexpr int kNoColumn = Col::TotalFall + 1;

struct Inputs {
    QString material;
    std::optional<DrainMaterial> drainMaterial;
    std::optional<StackTableKey> stackKey;
};

class DrainRows {
public:
    DrainRows(CalcSheet &sheet, const Inputs &inputs) : s(sheet), in(inputs) {}

    RowResult row(int r) {
        const double discharge = s.number(r, Col::Discharge);
        const double own = percentFixtureFlow(s.number(r, Col::Percent), s.number(r, Col::Count), discharge);
        if (!std::isfinite(own)) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::RowFlow);
        s.setText(r, Col::RowFlow, zf(roundHalfEven(own, 3)));
        const double rowFlow = s.number(r, Col::RowFlow);

        const bool first = !m_anyRow;
        m_anyRow = true;
        const float qp = m_flow.add(rowFlow, discharge);
        if (!std::isfinite(qp)) return fail(CalcMessage::of(SizingMessage::FlowOutOfRange, r), Col::Flow);
        // The first row computed shows its own flow as written, unless the floor lifts it.
        s.setText(r, Col::Flow, first && !m_flow.lifted() ? s.text(r, Col::RowFlow) : zf(qp));

        if (s.isEmpty(r, Col::PipeState)) return stack(r, rowFlow);
        return horizontal(r);
    }

private:
    static RowResult fail(CalcMessage message, int firstUnwritten, bool endsRun = true) {
        return RowFailure{std::move(message), firstUnwritten, endsRun};
    }

    // Sized by the table of the panel's material, vent type and height. Below 5 L/s a
    // cast-iron or steel stack with a dedicated vent is a DN100 when the row's own flow
    // reaches 4.5 L/s.
    RowResult stack(int r, double rowFlow) {
        m_fallAbove.reset();  // a stack has no fall: the drains below start their own
        // Concrete has no stack table: the row says so and the rows below are still sized.
        if (!in.stackKey) return fail(CalcMessage::of(SizingMessage::NoStackTable, r, in.material), Col::Size, false);
        if (const std::optional<const char *> label = stackSizeOf(*in.stackKey, s.number(r, Col::Flow), rowFlow)) {
            s.setText(r, Col::Size, QString::fromUtf8(*label));
            return std::nullopt;
        }
        const StackOutOfRange out = stackOutOfRange(*in.stackKey);
        return fail(CalcMessage::of(*out.message), out.emptiesFlow ? Col::Flow : Col::Size, out.endsRun);
    }

    RowResult horizontal(int r) {
        if (s.isEmpty(r, Col::Slope)) s.setText(r, Col::Slope, QString::fromLatin1(kDefaultDrainSlope));
        const double slopeCell = s.number(r, Col::Slope);
        if (slopeCell < 0) {
            m_fallAbove.reset();
            return fail(CalcMessage::of(SizingMessage::SlopeNegative, r), Col::Size, false);
        }
        if (!in.drainMaterial) return fail(CalcMessage::of(SizingMessage::NoDrainMaterial, r, in.material), Col::Size);

        // The falls need no size: a drain beyond the ladder still gets them, so the
        // running fall of the drains below goes on.
        s.setText(r, Col::Fall, zf(s.number(r, Col::Length) * slopeCell));
        s.setText(r, Col::TotalFall, zf(m_fallAbove.value_or(0) + s.number(r, Col::Fall)));
        m_fallAbove = s.number(r, Col::TotalFall);

        const double slope = slopeInWholePerMille(slopeCell);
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
    // The running values of the rows computed so far; a row passed over leaves them.
    PercentDrainFlow m_flow;
    bool m_anyRow = false;
    std::optional<double> m_fallAbove;
};

}  // namespace

float PercentDrainFlow::add(double rowFlow, double discharge) {
    const float sum = static_cast<float>(m_sum.value_or(0) + rowFlow);
    // The sum goes on as its cell text would read, so it carries no digits a cell could
    // not show.
    m_sum = leadingNumber(zf(sum));
    m_waterCloset = m_waterCloset || (rowFlow > 0 && carriesWaterCloset(discharge));
    // A sum below 0 (a negative flow typed) is shown as it is, for the sizing to refuse.
    m_lifted = m_waterCloset && sum >= 0 && sum < static_cast<float>(kWaterClosetDischarge);
    return m_lifted ? static_cast<float>(kWaterClosetDischarge) : sum;
}

double slopeInWholePerMille(double slope) { return roundHalfEven(slope * 1000, 0) / 1000; }

CalcMessages runDrainPercentMethod(const DrainPercentParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::Name)) return {CalcMessage::of(SheetMessage::FirstRowMissing)};

    const Inputs in{params.material, drainMaterialFromText(params.material),
                    stackTableKey(params.material, params.ventType, params.stackHeight, params.enlargedOutlet)};
    static const std::vector<int> computed = computedColumns(kPercentDrainColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::Count;
    pass.clearComputedFirst = true;
    DrainRows rows(sheet, in);
    return runRows(sheet, pass, [&](int r) { return rows.row(r); });
}

}  // namespace quorvel
