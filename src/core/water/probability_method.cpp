#include "core/water/probability_method.h"

#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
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
constexpr SupplyPipeColumns kPipeColumns{.size = Col::Size,
                                         .velocity = Col::Velocity,
                                         .unitLoss = Col::UnitLoss,
                                         .length = Col::Length,
                                         .segmentLoss = Col::SegmentLoss,
                                         .totalLoss = Col::TotalLoss};

struct Inputs {
    double q0;
    double kh;
    double hours;
    double persons;
    SupplyPipeMaterial material;
    int c;
};

RowResult computeRow(CalcSheet &s, int r, const Inputs &in) {
    const auto fail = [r](const MessageSpec &spec, int firstUnwritten) {
        return RowFailure{CalcMessage::of(spec, r), firstUnwritten};
    };

    const double units = s.number(r, Col::Units);
    if (units == 0) return fail(WaterMessage::UnitsMissing, Col::Persons);
    const double households = s.number(r, Col::Households);
    if (households == 0) return fail(WaterMessage::HouseholdsMissing, Col::Persons);

    // Running sums down the rows; the row above counts with whatever it holds.
    const double persons = r == 1 ? households * in.persons : s.number(r - 1, Col::Persons) + in.persons * households;
    if (RowResult f = writeFinite(s, r, Col::Persons, persons, "累计人数", kUnrounded, NumberForm::Plain)) return f;
    if (r == 1)
        s.setText(r, Col::Ng, s.text(r, Col::Units));
    else if (RowResult f = writeFinite(s, r, Col::Ng, s.number(r - 1, Col::Ng) + units, "累计当量总数", kUnrounded,
                                       NumberForm::Plain))
        return f;
    const double m = s.number(r, Col::Persons);
    const double ng = s.number(r, Col::Ng);
    if (ng < 1) return fail(WaterMessage::NgBelowOne, Col::U0);

    // U0 and alpha-c have no meaning without hours of use or with no positive U0 (a
    // quota, peak factor or persons per household of 0 or below, negative households).
    if (in.hours == 0) return fail(WaterMessage::HoursZero, Col::U0);
    const float u0 = probabilityU0(in.q0, m, in.kh, ng, in.hours);
    if (!(u0 > 0)) return fail(WaterMessage::U0NotPositive, Col::U0);
    const bool u0Written = writeResult(s, r, Col::U0, u0, 3);
    if (u0 > 10000) return fail(WaterMessage::U0Over10000, u0Written ? Col::AlphaC : Col::U0);

    const float alphaC = probabilityAlphaC(u0);
    writeResult(s, r, Col::AlphaC, alphaC, 3);

    const double u = probabilityU(alphaC, ng);
    writeResult(s, r, Col::U, 100 * u, 3);

    // A flow that the five-character cut cannot hold is beyond every pipe.
    const double qg5 = fiveCharCut(probabilityDesignFlow(u, u0, ng));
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
    if (sheet.isEmpty(1, Col::End)) return CalcMessages{CalcMessage::of(SheetMessage::FirstRowMissing)};

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const Inputs in{leadingNumber(params.quota),
                    leadingNumber(params.peakFactor),
                    leadingNumber(params.hours),
                    leadingNumber(params.personsPerHousehold),
                    material,
                    hazenWilliamsC(material)};

    static const std::vector<int> computed = computedColumns(kProbabilityColumns);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = Col::End;
    pass.unusedRowKeyCol = Col::Units;
    pass.clearSkippedRowsFirst = true;
    return runRows(sheet, pass, [&](int r) { return computeRow(sheet, r, in); });
}

}  // namespace quorvel
