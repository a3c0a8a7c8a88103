#include "core/hydraulics/probability_rows.h"

#include "core/hydraulics/probability_flow.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/sheet_messages.h"

namespace quorvel {

std::optional<ProbabilityInputs> readProbabilityPanel(InputCheck &check, const ProbabilityPanelSpecs &specs,
                                                      QStringView quota, QStringView peakFactor, QStringView hours,
                                                      QStringView personsPerHousehold) {
    const std::optional<double> q0 = check.box(quota, specs.quota);
    const std::optional<double> kh = check.box(peakFactor, specs.peakFactor);
    const std::optional<double> t = check.box(hours, specs.hours);
    const std::optional<double> m = check.box(personsPerHousehold, specs.personsPerHousehold);
    if (!q0 || !kh || !t || !m) return std::nullopt;
    return ProbabilityInputs{*q0, *kh, *t, *m};
}

RowResult missingLoad(const CalcSheet &sheet, int row, const PathColumns &path, const SupplyRowInputs &in,
                      const MessageSpec &householdsMissing, int firstUnwritten) {
    if ((in.units != 0 && in.households != 0) || carriesRowAbove(sheet, row, path, in)) return std::nullopt;
    const MessageSpec &missing = in.units == 0 ? SheetMessage::UnitsMissing : householdsMissing;
    return RowFailure{CalcMessage::of(missing, row), firstUnwritten};
}

std::optional<int> writeProbabilitySums(CalcSheet &s, int r, const ProbabilityColumns &cols, double personsPerHousehold,
                                        const SupplyRowInputs &in) {
    const double above = r == 1 ? 0 : s.number(r - 1, cols.persons);
    const double persons = above + personsPerHousehold * in.households;
    if (!writeResult(s, r, cols.persons, persons, kUnrounded, NumberForm::Plain)) return cols.persons;
    if (!writeRunningSumOf(s, r, cols.ng, in.units, kUnrounded)) return cols.ng;
    return std::nullopt;
}

ProbabilityCoefficients writeProbabilityCoefficients(CalcSheet &s, int r, const ProbabilityColumns &cols,
                                                     const ProbabilityInputs &in) {
    const auto stop = [r](const MessageSpec &spec, int firstUnwritten) {
        return ProbabilityCoefficients{RowFailure{CalcMessage::of(spec, r), firstUnwritten}};
    };
    // U0 and αc have no meaning without hours of use or with no positive U0 (a quota,
    // peak factor or persons per household of 0 or below, negative households).
    if (in.hours == 0) return stop(SizingMessage::HoursZero, cols.u0);
    const double ng = s.number(r, cols.ng);
    const float u0 = probabilityU0(in.q0, s.number(r, cols.persons), in.kh, ng, in.hours);
    if (!(u0 > 0)) return stop(SizingMessage::U0NotPositive, cols.u0);
    // The fixtures would run longer than every fixture open (too many households on too
    // few units): no figure of the row means anything.
    if (u0 > 100) return stop(SizingMessage::U0Over100, cols.persons);
    writeResult(s, r, cols.u0, u0, 3);

    const float alphaC = probabilityAlphaC(u0);
    writeResult(s, r, cols.alphaC, alphaC, 3);
    const double u = probabilityDesignU(alphaC, u0, ng);
    writeResult(s, r, cols.u, 100 * u, 3);
    return {std::nullopt, u};
}

}  // namespace quorvel
