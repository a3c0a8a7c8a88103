#include "core/water/probability_method.h"

#include "core/hydraulics/probability_rows.h"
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

using Col = ProbabilityCol;
constexpr SupplyPipeColumns kPipeColumns = supplyPipeColumns<Col>();

constexpr ProbabilityColumns kSumColumns = probabilityColumns<Col>();

struct Inputs {
    ProbabilityInputs rates;
    SupplyPipeMaterial material;
    int c;
};

RowResult computeRow(CalcSheet &s, int r, const Inputs &in) {
    const auto fail = [r](const MessageSpec &spec, int firstUnwritten) {
        return RowFailure{CalcMessage::of(spec, r), firstUnwritten};
    };

    if (s.number(r, Col::Units) == 0) return fail(WaterMessage::UnitsMissing, Col::Persons);
    if (s.number(r, Col::Households) == 0) return fail(WaterMessage::HouseholdsMissing, Col::Persons);
    if (const std::optional<int> col = writeProbabilitySums(s, r, kSumColumns, in.rates.personsPerHousehold))
        return notComputable(r, *col, *col == Col::Persons ? "累计人数" : "累计当量总数");
    const double ng = s.number(r, Col::Ng);
    if (ng < 1) return fail(WaterMessage::NgBelowOne, Col::U0);

    const ProbabilityCoefficients k = writeProbabilityCoefficients(s, r, kSumColumns, in.rates);
    if (k.failure) return k.failure;

    // A flow that the five-character cut cannot hold is beyond every pipe.
    const double qg5 = fiveCharCut(probabilityDesignFlow(k.u, ng));
    if (!std::isfinite(qg5)) return fail(supplyRangeMessage(in.material, true), Col::Flow);
    writeResult(s, r, Col::Flow, qg5, 3);

    // The flow cell as written sizes the pipe and gives the velocity; the loss takes
    // the cut flow, which may differ in its fourth decimal.
    const double q = s.number(r, Col::Flow);
    const std::optional<SupplyPipeSize> size = selectSupplyPipe(q, in.material);
    if (!size) return fail(supplyRangeMessage(in.material, true), Col::Size);
    return writeSupplyPipe(s, r, kPipeColumns, *size, q, qg5, in.c);
}

}  // namespace

RunResult runProbabilityMethod(const ProbabilityParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const Inputs in{probabilityInputs(params.quota, params.peakFactor, params.hours, params.personsPerHousehold),
                    material, hazenWilliamsC(material)};

    static const std::vector<int> computed = computedColumns(kProbabilityColumns);
    return runSupplyRows(sheet, computed, Col::End, Col::Units, [&](int r) { return computeRow(sheet, r, in); });
}

}  // namespace quorvel
