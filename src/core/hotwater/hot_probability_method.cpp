#include "core/hotwater/hot_probability_method.h"

#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_sheet_run.h"
#include "core/hydraulics/probability_flow.h"
#include "core/hydraulics/probability_rows.h"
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

using Col = HotProbabilityCol;
constexpr const HotSheetColumns &kCols = kHotProbabilityLayout;

constexpr ProbabilityColumns kSumColumns = probabilityColumns<Col>();

struct Inputs {
    ProbabilityInputs rates;
    HotPipeInputs pipe;
};

RowResult computeRow(CalcSheet &s, int r, const Inputs &in, const SupplyRowInputs &row) {
    const auto fail = [](CalcMessage message) { return RowFailure{std::move(message), nothingToEmpty(kCols)}; };

    if (RowResult missing =
            missingLoad(s, r, kCols.path(), row, HotWaterMessage::HouseholdsMissing, nothingToEmpty(kCols)))
        return missing;
    if (const std::optional<int> col = writeProbabilitySums(s, r, kSumColumns, in.rates.personsPerHousehold, row))
        return fail(hotNotFinite(kCols, r, *col));
    const double ng = s.number(r, Col::Ng);
    if (ng < 1) return fail(CalcMessage::of(HotWaterMessage::NgBelowOne));

    ProbabilityCoefficients k = writeProbabilityCoefficients(s, r, kSumColumns, in.rates);
    if (k.failure) return k.failure;

    // The loss takes the unrounded flow.
    const float qg = static_cast<float>(probabilityDesignFlow(k.u, ng));
    if (!writeResult(s, r, Col::Flow, qg, 3)) return fail(CalcMessage::of(in.pipe.beyondLadder));
    return sizeHotRow(s, r, kCols, in.pipe, static_cast<double>(qg), row.length);
}

}  // namespace

RunResult runHotProbabilityMethod(const HotProbabilityParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    // Every input of the run is read before anything is computed; what it cannot take is
    // named in one box. A panel box computes nothing; the row pass ends at a row's input.
    InputCheck check;
    const std::optional<ProbabilityInputs> rates = readProbabilityPanel(
        check, kHotProbabilityInputs.panel, params.quota, params.peakFactor, params.hours, params.personsPerHousehold);
    const Inputs in{rates.value_or(ProbabilityInputs{}),
                    hotPipeInputs(check, params.material, params.heat, kCols, true)};
    const SupplyRows rows = checkHotInputs(check, sheet, kCols, in.pipe);

    return runHotSheet(sheet, kCols, in.pipe, check, rows,
                       [&](int r) { return computeRow(sheet, r, in, rows[static_cast<std::size_t>(r)]); });
}

}  // namespace quorvel
