#pragma once

// What the cold-water and hot-water sheets of the probability method compute alike in a
// row: the running persons and fixture units, then U0, αc and U. Each sheet writes the
// design flow in its own precision.

#include "core/hydraulics/supply_inputs.h"
#include "core/sheets/row_runner.h"

#include <QStringView>
#include <optional>

namespace quorvel {

class CalcSheet;

// Where a probability sheet keeps the sums and coefficients.
struct ProbabilityColumns {
    int units;       // typed: the segment's fixture units
    int households;  // typed
    int persons;
    int ng;
    int u0;
    int alphaC;
    int u;
};

// The columns of a sheet whose column enum names them so (Col::Units, ...).
template <typename Col>
constexpr ProbabilityColumns probabilityColumns() {
    return {Col::Units, Col::Households, Col::Persons, Col::Ng, Col::U0, Col::AlphaC, Col::U};
}

// The panel's boxes as numbers.
struct ProbabilityInputs {
    double q0;  // quota, L per person and day
    double kh;  // peak factor
    double hours;
    double personsPerHousehold;
};
// The panel's boxes read through the input rule, each against its range; none when a box
// failed, which `check` names.
std::optional<ProbabilityInputs> readProbabilityPanel(InputCheck &check, const ProbabilityPanelSpecs &specs,
                                                      QStringView quota, QStringView peakFactor, QStringView hours,
                                                      QStringView personsPerHousehold);

// A row that continues its path as a pipe may add nothing of its own: it carries the sums
// of the row above (the pass names a path's first row without units, and goes by an empty
// row). One without a length needs both. The failure of a row without units
// (SheetMessage::UnitsMissing) or households (the sheet's `householdsMissing`), named by
// the row, with the first column not written; none when the row may be summed.
RowResult missingLoad(const CalcSheet &sheet, int row, const PathColumns &path, const SupplyRowInputs &in,
                      const MessageSpec &householdsMissing, int firstUnwritten);

// The running persons (the row's households times the persons per household, added to
// the row above's) and then fixture units (see writeRunningSumOf), from the row's values;
// the row above counts with whatever it holds. The column whose sum no number holds, its
// cell emptied, or none.
std::optional<int> writeProbabilitySums(CalcSheet &sheet, int row, const ProbabilityColumns &cols,
                                        double personsPerHousehold, const SupplyRowInputs &in);

// U0 and αc of a row from its running sums, and the U the row's flow is designed with
// (never below U0), each written in per cent to 3 decimals; or the failure, named by the
// row, with the first column not written. U0 above 100 % leaves nothing of the row.
struct ProbabilityCoefficients {
    RowResult failure;
    double u = 0;  // probabilityDesignU, as a fraction
};
ProbabilityCoefficients writeProbabilityCoefficients(CalcSheet &sheet, int row, const ProbabilityColumns &cols,
                                                     const ProbabilityInputs &in);

}  // namespace quorvel
