#include "core/water/equivalent_method.h"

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

RowResult computeRow(CalcSheet &s, int r, double alpha, SupplyPipeMaterial material, int c) {
    const auto fail = [r](const MessageSpec &spec, int firstUnwritten) {
        return RowFailure{CalcMessage::of(spec, r), firstUnwritten};
    };

    if (s.number(r, Col::Units) == 0) return fail(WaterMessage::UnitsMissing, Col::Ng);

    // A running sum down the rows; the row above counts with whatever it holds.
    if (!writeRunningSum(s, r, Col::Ng, Col::Units, kUnrounded, NumberForm::Plain))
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
    return writeSupplyPipe(s, r, kPipeColumns, *size, q, q, c);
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

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const double alpha = leadingNumber(params.alpha);
    const int c = hazenWilliamsC(material);

    static const std::vector<int> computed = computedColumns(kEquivalentColumns);
    return runSupplyRows(sheet, computed, Col::End, Col::Units,
                         [&](int r) { return computeRow(sheet, r, alpha, material, c); });
}

}  // namespace quorvel
