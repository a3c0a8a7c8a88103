#include "core/water/equivalent_method.h"

#include "core/hydraulics/supply_inputs.h"
#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_messages.h"

#include <cmath>
#include <optional>

namespace quorvel {

namespace {

using Col = EquivalentCol;
constexpr SupplyPipeColumns kPipeColumns = supplyPipeColumns<Col>();

// A row's inputs through the input rule: units and length.
SupplyRowInputs readRow(InputCheck &check, const CalcSheet &s, int r) {
    SupplyRowInputs in;
    in.units = readUnits(check, s, r, Col::Units, Col::End, kEquivalentInputs.units);
    in.length = check.cell(s, r, Col::Length, kEquivalentInputs.length, 0).value_or(0);
    return in;
}

RowResult computeRow(CalcSheet &s, int r, double alpha, SupplyPipeMaterial material, int c,
                     const SupplyRowInputs &row) {
    const auto fail = [r](const MessageSpec &spec, int firstUnwritten) {
        return RowFailure{CalcMessage::of(spec, r), firstUnwritten};
    };

    // A row that continues its path as a pipe may add nothing of its own: it carries the
    // sum of the row above. The first row of a path has nothing above it to carry.
    if (row.units == 0 && !carriesRowAbove(s, r, Col::End, row)) return fail(SheetMessage::UnitsMissing, Col::Ng);

    // A running sum down the rows; the row above counts with whatever it holds.
    if (!writeRunningSumOf(s, r, Col::Ng, row.units, kUnrounded))
        return notComputable(r, Col::Ng, "累计当量总数");
    const double ng = s.number(r, Col::Ng);

    const std::optional<double> qg = equivalentDesignFlow(ng, alpha);
    if (!qg) return fail(WaterMessage::NgNegative, Col::Flow);
    // A flow that the five-character cut cannot hold is beyond every pipe.
    if (!std::isfinite(*qg)) return fail(supplyRangeMessage(material, false), Col::Flow);
    writeResult(s, r, Col::Flow, *qg, kUnrounded);
    keepContinuedFlow(s, r, Col::Ng, Col::Flow);

    const double q = s.number(r, Col::Flow);
    const std::optional<SupplyPipeSize> size = selectSupplyPipe(q, material);
    if (!size) return fail(supplyRangeMessage(material, false), Col::Size);
    return writeSupplyPipe(s, r, kPipeColumns, *size, q, q, c, row.length);
}

}  // namespace

std::optional<double> equivalentDesignFlow(double ng, double alpha) {
    if (ng < 0) return std::nullopt;
    // A small segment takes its fixtures' own flows, whatever alpha is: one flush valve
    // (6 units) is sized for its 1.2 L/s.
    const double fixtures = 0.2 * ng;
    if (ng <= kEquivalentSmallFlowNg) return fixtures;
    const double formula = 0.2 * alpha * std::sqrt(ng);
    if (fixtures <= formula) return fixtures;
    return fiveCharCut(formula);
}

RunResult runEquivalentMethod(const EquivalentParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    static const std::vector<int> computed = computedColumns(kEquivalentColumns);

    // Every input of the run is read before anything is computed; what it cannot take is
    // named in one box. The α box computes nothing; the run stops at a row's input.
    InputCheck check;
    const std::optional<double> alpha = check.box(params.alpha, kEquivalentInputs.alpha);
    const SupplyRowReader read = [&sheet](InputCheck &c, int r) { return readRow(c, sheet, r); };
    const SupplyRows rows = checkRows(check, sheet, Col::End, read);
    RunResult result;
    check.addMessageTo(result.messages);
    if (!alpha) {
        CalcSheet::Batch batch(sheet);
        emptyComputedFrom(sheet, computed, 1, 0);
        return result;
    }

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const int c = hazenWilliamsC(material);
    runSupplyRows(
        sheet, computed, Col::End, Col::Units,
        [&](int r) -> RowResult {
            if (check.rowFailed(r)) return inputRefusal(Col::Ng, true);
            return computeRow(sheet, r, *alpha, material, c, rows[static_cast<std::size_t>(r)]);
        },
        result.messages);
    return result;
}

}  // namespace quorvel
