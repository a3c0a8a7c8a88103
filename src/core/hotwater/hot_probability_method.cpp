#include "core/hotwater/hot_probability_method.h"

#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_sheet_run.h"
#include "core/hydraulics/probability_flow.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <cmath>

namespace quorvel {

namespace {

using Col = HotProbabilityCol;
constexpr const HotSheetColumns &kCols = kHotProbabilityLayout;

struct Inputs {
    double q0;
    double kh;
    double hours;
    double persons;
    SupplyPipeMaterial material;
    int c;
    const HeatLossParams &heat;
};

RowResult computeRow(CalcSheet &s, int r, const Inputs &in) {
    const auto fail = [](CalcMessage message) { return RowFailure{std::move(message), nothingToEmpty(kCols)}; };
    const auto notFinite = [r](int col) { return RowFailure{hotNotFinite(kCols, r, col), nothingToEmpty(kCols)}; };

    const double households = s.number(r, Col::Households);
    if (households == 0) return fail(CalcMessage::of(HotWaterMessage::HouseholdsMissing));

    // Running sums down the rows; the row above counts with whatever it holds, and an
    // empty fixture-unit cell adds nothing.
    const double persons = (r == 1 ? 0 : s.number(r - 1, Col::Persons)) + in.persons * households;
    if (!writeResult(s, r, Col::Persons, persons, kUnrounded, NumberForm::Plain)) return notFinite(Col::Persons);
    if (r == 1) {
        s.setText(r, Col::Ng, s.text(r, Col::Units));
    } else {
        const double ng = s.number(r - 1, Col::Ng) + s.number(r, Col::Units);
        if (!writeResult(s, r, Col::Ng, ng, kUnrounded, NumberForm::Plain)) return notFinite(Col::Ng);
    }
    const double m = s.number(r, Col::Persons);
    const double ng = s.number(r, Col::Ng);
    if (ng < 1) return fail(CalcMessage::of(HotWaterMessage::NgBelowOne));

    // U0 and αc have no meaning without hours of use or with no positive U0 (a quota,
    // peak factor or persons per household of 0 or below, negative households).
    if (in.hours == 0) return fail(CalcMessage::of(HotWaterMessage::HoursZero, r));
    const float u0 = probabilityU0(in.q0, m, in.kh, ng, in.hours);
    if (!(u0 > 0)) return fail(CalcMessage::of(HotWaterMessage::U0NotPositive, r));
    writeResult(s, r, Col::U0, u0, 3);
    if (u0 > 10000) return fail(CalcMessage::of(HotWaterMessage::U0Over10000));

    const float alphaC = probabilityAlphaC(u0);
    writeResult(s, r, Col::AlphaC, alphaC, 3);

    // U in percent with one decimal, written as it stands.
    const double u = probabilityU(alphaC, ng);
    writeResult(s, r, Col::U, static_cast<float>(roundHalfEven(u, 3) * 100), kUnrounded, NumberForm::Plain);

    const float qg = static_cast<float>(probabilityDesignFlow(u, u0, ng));
    if (!writeResult(s, r, Col::Flow, qg, 3)) return fail(CalcMessage::of(supplyRangeMessage(in.material, true)));

    writeTemperatureDefaults(s, r, kCols, in.heat);

    // The flow cell as written sizes the pipe and gives the velocity; the loss takes the
    // unrounded flow.
    const double q = s.number(r, Col::Flow);
    const HotPipeSize *size = selectHotSupplyPipe(q, in.material, kCols.ladder);
    if (!size) return fail(CalcMessage::of(supplyRangeMessage(in.material, true)));
    writeHotPipeSize(s, r, kCols, *size, q);
    writeCircumference(s, r, kCols, in.heat, *size);
    if (RowResult failure = writeSurface(s, r, kCols, in.heat)) return failure;

    return writeHotPipeLosses(s, r, kCols, hotUnitLoss(in.c, size->lossBore, static_cast<double>(qg)));
}

}  // namespace

RunResult runHotProbabilityMethod(const HotProbabilityParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::End)) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const Inputs in{leadingNumber(params.quota),
                    leadingNumber(params.peakFactor),
                    leadingNumber(params.hours),
                    leadingNumber(params.personsPerHousehold),
                    material,
                    hazenWilliamsC(material),
                    params.heat};

    return runHotSheet(sheet, kCols, params.heat, material, [&](int r) { return computeRow(sheet, r, in); });
}

}  // namespace quorvel
