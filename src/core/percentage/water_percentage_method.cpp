#include "core/percentage/water_percentage_method.h"

#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/percentage/percent_fixture_table.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

using Col = PercentWaterCol;

class WaterRows {
public:
    WaterRows(CalcSheet &sheet, SupplyPipeMaterial material) : s(sheet), m_material(material) {}

    RowResult row(int r) {
        // The row flow is kept in single precision, as the program has always written it.
        const float f = static_cast<float>(
            percentFixtureFlow(s.number(r, Col::Percent), s.number(r, Col::Count), s.number(r, Col::RatedFlow)));
        if (!std::isfinite(f)) return outOfRange(Col::RowFlow);
        writeResult(s, r, Col::RowFlow, f, 3);

        const bool flushValve = percentWaterSummedApart(s.text(r, Col::Name));
        const double qg = m_flow.add(s.number(r, Col::RowFlow), s.number(r, Col::RatedFlow), flushValve);
        if (!std::isfinite(qg)) return outOfRange(Col::Flow);
        writeResult(s, r, Col::Flow, qg, kUnrounded);
        const double q = s.number(r, Col::Flow);

        const std::optional<SupplyPipeSize> size = selectSupplyPipe(q, m_material);
        if (!size) return outOfRange(Col::Size);
        s.setText(r, Col::Size, QString::fromUtf8(size->label));
        // The velocity as the first five characters of its text hold it.
        writeResult(s, r, Col::Velocity, fiveCharCut(supplyPipeVelocity(q, static_cast<double>(size->dj))), 2);
        const float i = hazenWilliamsLoss(hazenWilliamsC(m_material), size->dj, q);
        writeResult(s, r, Col::UnitLoss, i, 3);
        writeResult(s, r, Col::SegmentLoss, static_cast<double>(i) * s.number(r, Col::Length), 3);
        if (m_totalAbove)
            writeResult(s, r, Col::TotalLoss, *m_totalAbove + s.number(r, Col::SegmentLoss), 3);
        else
            copyResult(s, r, Col::TotalLoss, r, Col::SegmentLoss);
        m_totalAbove = s.number(r, Col::TotalLoss);
        return std::nullopt;
    }

private:
    RowResult outOfRange(int firstUnwritten) const {
        return RowFailure{CalcMessage::of(supplyRangeMessage(m_material, false)), firstUnwritten};
    }

    CalcSheet &s;
    SupplyPipeMaterial m_material;
    // The running values of the rows computed so far; a row passed over leaves them.
    PercentWaterFlow m_flow;
    std::optional<double> m_totalAbove;
};

}  // namespace

double PercentWaterFlow::add(double rowFlow, double ratedFlow, bool flushValve) {
    // A sum goes on as its cell text would read, so it carries no digits a cell could not
    // show.
    if (flushValve) {
        m_valveSum = zfCell(m_valveSum + rowFlow).readsAs;
        m_valveCounted = m_valveCounted || rowFlow > 0;
    } else {
        m_sum = zfCell(m_sum + rowFlow).readsAs;
        if (rowFlow > 0 && ratedFlow > m_floor) m_floor = ratedFlow;
    }
    // A sum below 0 (a negative flow typed) is shown as it is, for the ladder to refuse.
    const double others = m_sum < 0 ? m_sum : std::max(m_sum, m_floor);
    const double valves = m_valveCounted ? std::max(m_valveSum, kFlushValveColumnFloor) : m_valveSum;
    return others + valves;
}

RunResult runWaterPercentMethod(const WaterPercentParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::Count)) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    static const std::vector<int> computed = computedColumns(kPercentWaterColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::Count;
    // A row with a length is a pipe: without fixtures of its own ("<-删除" keeps the
    // length) it carries what the rows above carry and counts in every running sum.
    pass.alsoComputedCol = Col::Length;
    pass.clearComputedFirst = true;
    // The node numbers are not read for the sums, but rows typed as a tree are named.
    pass.pathEndCol = Col::End;
    WaterRows rows(sheet, supplyPipeMaterialFromText(params.material));
    RunResult result;
    result.messages = runRows(sheet, pass, [&](int r) {
        RowResult failure = rows.row(r);
        if (!failure) ++result.rowsComputed;
        return failure;
    });
    return result;
}

}  // namespace quorvel
