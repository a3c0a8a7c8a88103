#include "core/hotwater/hot_equivalent_method.h"

#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_sheet_run.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

using Col = HotEquivalentCol;
constexpr const HotSheetColumns &kCols = kHotEquivalentLayout;

// Up to this many units a segment takes its fixtures' own flow.
constexpr double kFixtureSumLimit = 6.22;

struct Inputs {
    double alpha;
    HotPipeInputs pipe;
};

RowResult computeRow(CalcSheet &s, int r, const Inputs &in, const SupplyRowInputs &row) {
    const auto fail = [](CalcMessage message) { return RowFailure{std::move(message), nothingToEmpty(kCols)}; };

    // The first row of a path has nothing above it to carry.
    if (row.units == 0 && startsPath(s, r, Col::End)) return fail(CalcMessage::of(SheetMessage::UnitsMissing, r));
    // A running sum down the rows; the row above counts with whatever it holds, and an
    // empty fixture-unit cell adds nothing.
    if (!writeRunningSumOf(s, r, Col::Ng, row.units, kUnrounded))
        return fail(hotNotFinite(kCols, r, Col::Ng));
    const double ng = s.number(r, Col::Ng);
    // No load, or a negative one that has no square root: nothing to size.
    if (!(ng > 0)) return fail(CalcMessage::of(HotWaterMessage::NgNotPositive, r));

    const float qg = hotEquivalentDesignFlow(ng, in.alpha);
    if (!writeResult(s, r, Col::Flow, qg, 3)) return fail(CalcMessage::of(in.pipe.beyondLadder));
    keepContinuedFlow(s, r, Col::Ng, Col::Flow);

    // The flow cell as written gives the loss too.
    return sizeHotRow(s, r, kCols, in.pipe, s.number(r, Col::Flow), row.length);
}

}  // namespace

float hotEquivalentDesignFlow(double ng, double alpha) {
    const double fixtures = 0.2 * ng;
    if (ng <= kFixtureSumLimit) return static_cast<float>(fixtures);
    const float formula = static_cast<float>(0.2 * alpha * std::sqrt(ng));
    return static_cast<float>(std::min(static_cast<double>(formula), fixtures));
}

RunResult runHotEquivalentMethod(const HotEquivalentParams &params, CalcSheet &sheet) {
    if (!namesNode(sheet.text(1, Col::End))) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    // Every input of the run is read before anything is computed; what it cannot take is
    // named in one box. A panel box computes nothing; the row pass ends at a row's input.
    InputCheck check;
    const std::optional<double> alpha = check.box(params.alpha, kHotEquivalentInputs.alpha);
    const Inputs in{alpha.value_or(0), hotPipeInputs(check, params.material, params.heat, kCols, false)};
    const SupplyRows rows = checkHotInputs(check, sheet, kCols, in.pipe);

    return runHotSheet(sheet, kCols, in.pipe, check, rows,
                       [&](int r) { return computeRow(sheet, r, in, rows[static_cast<std::size_t>(r)]); });
}

}  // namespace quorvel
