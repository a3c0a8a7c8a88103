#include "core/percentage/water_percentage_method.h"

#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/percentage/percent_fixture_table.h"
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

using Col = PercentWaterCol;
namespace In = PercentWaterInput;

constexpr PercentRowColumns kOwnColumns{Col::Percent, Col::Count, Col::RatedFlow,
                                        In::Percent,  In::Count,  In::RatedFlow};
// The node numbers part no path: the running flow goes on past every row passed over.
constexpr PathColumns kPath{-1, Col::Count, -1, Col::Length};

// The inputs of one row as the check took them.
struct RowInputs {
    PercentRowInputs own;
    double length;
};

std::optional<RowInputs> readRow(InputCheck &check, const CalcSheet &s, int r) {
    const std::optional<PercentRowInputs> own = readPercentRow(check, s, r, kOwnColumns);
    const std::optional<double> length = check.cell(s, r, Col::Length, In::Length, 0.0);
    if (!own || !length) return std::nullopt;
    return RowInputs{*own, *length};
}

class WaterRows {
public:
    WaterRows(CalcSheet &sheet, SupplyPipeMaterial material, const std::vector<std::optional<RowInputs>> &inputs)
        : s(sheet), m_material(material), m_inputs(inputs) {}

    RowResult row(int r) {
        // Named in the run's box of inputs it cannot take; the rows below carry its flow.
        if (!m_inputs[static_cast<std::size_t>(r)]) return inputRefusal(Col::RowFlow, true);
        const RowInputs &in = *m_inputs[static_cast<std::size_t>(r)];
        // The row flow is kept in single precision, as the program has always written it.
        const float f = static_cast<float>(percentFixtureFlow(in.own.percent, in.own.count, in.own.flow));
        if (!std::isfinite(f)) return outOfRange(Col::RowFlow);
        writeResult(s, r, Col::RowFlow, f, 3);

        const bool flushValve = percentWaterSummedApart(s.text(r, Col::Name));
        const double qg = m_flow.add(s.number(r, Col::RowFlow), in.own.flow, flushValve);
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
        writeResult(s, r, Col::SegmentLoss, static_cast<double>(i) * in.length, 3);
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
    const std::vector<std::optional<RowInputs>> &m_inputs;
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
    // The first row has nothing above it to carry: it needs its count.
    if (!holdsLoad(sheet, 1, kPath)) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    static const std::vector<int> computed = computedColumns(kPercentWaterColumns);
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

    WaterRows rows(sheet, supplyPipeMaterialFromText(params.material), inputs);
    runRows(
        sheet, pass,
        [&](int r) {
            RowResult failure = rows.row(r);
            if (!failure) ++result.rowsComputed;
            return failure;
        },
        result.messages);
    return result;
}

}  // namespace quorvel
