#include "core/water/probability_method.h"

#include "core/hydraulics/probability_rows.h"
#include "core/hydraulics/supply_inputs.h"
#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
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
constexpr PathColumns kPath{Col::End, Col::Units, Col::Households, Col::Length};

struct Inputs {
    ProbabilityInputs rates;
    SupplyPipeMaterial material;
    int c;
};

// A row's inputs through the input rule: units, households and length.
SupplyRowInputs readRow(InputCheck &check, const CalcSheet &s, int r) {
    const ProbabilityInputTable &t = kProbabilityInputs;
    SupplyRowInputs in;
    in.units = readUnits(check, s, r, kPath, t.units);
    in.households = check.cell(s, r, Col::Households, t.households, 0).value_or(0);
    in.length = check.cell(s, r, Col::Length, t.length, 0).value_or(0);
    return in;
}

RowResult computeRow(CalcSheet &s, int r, const Inputs &in, const SupplyRowInputs &row) {
    const auto fail = [r](const MessageSpec &spec, int firstUnwritten) {
        return RowFailure{CalcMessage::of(spec, r), firstUnwritten};
    };

    if (RowResult missing = missingLoad(s, r, kPath, row, WaterMessage::HouseholdsMissing, Col::Persons))
        return missing;
    if (const std::optional<int> col = writeProbabilitySums(s, r, kSumColumns, in.rates.personsPerHousehold, row))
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
    return writeSupplyPipe(s, r, kPipeColumns, *size, q, qg5, in.c, row.length);
}

}  // namespace

RunResult runProbabilityMethod(const ProbabilityParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};
    static const std::vector<int> computed = computedColumns(kProbabilityColumns);

    // Every input of the run is read before anything is computed; what it cannot take is
    // named in one box. A panel box computes nothing; the run stops at a row's input.
    InputCheck check;
    const std::optional<ProbabilityInputs> rates = readProbabilityPanel(
        check, kProbabilityInputs.panel, params.quota, params.peakFactor, params.hours, params.personsPerHousehold);
    const SupplyRowReader read = [&sheet](InputCheck &c, int r) { return readRow(c, sheet, r); };
    const SupplyRows rows = checkRows(check, sheet, Col::End, read);
    RunResult result;
    check.addMessageTo(result.messages);
    if (!rates) {
        CalcSheet::Batch batch(sheet);
        emptyComputedFrom(sheet, computed, 1, 0);
        return result;
    }

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const Inputs in{*rates, material, hazenWilliamsC(material)};
    runSupplyRows(
        sheet, computed, kPath,
        [&](int r) -> RowResult {
            if (check.rowFailed(r)) return inputRefusal(Col::Persons, true);
            return computeRow(sheet, r, in, rows[static_cast<std::size_t>(r)]);
        },
        result.messages);
    return result;
}

}  // namespace quorvel
