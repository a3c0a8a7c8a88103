#pragma once

// What the four supply sheets (cold and hot water, probability and equivalent method)
// read of their panels and rows: every number through the one input rule
// (core/sheets/number_input.h), every input a run cannot take named in the run's one box
// before anything is computed, and the values of each row kept for the run, so that no
// step reads an input cell by its leading number.

#include "core/sheets/number_input.h"
#include "core/sheets/path_blocks.h"

#include <QStringView>
#include <functional>
#include <vector>

namespace quorvel {

class CalcSheet;

// An input whose least sensible value lies above 0 (a quota of at least 1 L per person and
// day): a value below it, 0, a negative one or "1e-300" alike, is named by that bound
// ("用水定额应为不小于1的数字").
constexpr NumberRange notBelow(double lower, double largest) {
    return {NumberRange::Bound::AtLeast, lower, NumberRange::Bound::None, 0, largest, 0};
}
// An input of any sign (a later row's fixture units, which a negative value corrects),
// within `largest`, and 0 or at least `smallest` in magnitude.
constexpr NumberRange anySign(double largest, double smallest) {
    return {NumberRange::Bound::None, 0, NumberRange::Bound::None, 0, largest, smallest};
}

// The panel boxes of a probability sheet.
struct ProbabilityPanelSpecs {
    InputSpec quota;                // 用水定额, L per person and day
    InputSpec peakFactor;           // 变化系数Kh
    InputSpec hours;                // 用水小时数T
    InputSpec personsPerHousehold;  // 默认每户用水人数
};

// The values a row computes with, read through the rule. An empty units, households or
// length cell reads 0.
struct SupplyRowInputs {
    double units = 0;
    double households = 0;
    double length = 0;
};

// A sheet's reading of one row through `check`: every input the row holds.
using SupplyRowReader = std::function<SupplyRowInputs(InputCheck &check, int row)>;

// The values of the rows as the run's check read them, by row number; a row it did not
// read (no end node) holds zeros.
using SupplyRows = std::vector<SupplyRowInputs>;

// Before anything is computed: every row with an end node in `endCol` read into the run's
// `check` (a row of a block that is not one path too, which the run names anyway). The run
// computes a row that passed with the values read here.
SupplyRows checkRows(InputCheck &check, const CalcSheet &sheet, int endCol, const SupplyRowReader &read);

// A row's own fixture units (in `path.load`) through `check`, 0 where empty. A negative
// value corrects the sum above it where the sheet's range allows one; the first row of a
// path (startsPath) has no sum to correct, so there it is named as a value that should be
// above 0.
double readUnits(InputCheck &check, const CalcSheet &sheet, int row, const PathColumns &path, const InputSpec &spec);

// Whether a row carries the sums of the row above without units or households of its
// own: it continues its path (not startsPath) and is a pipe, with a length above 0 — the
// riser's base to the water meter, which carries everything above it and adds nothing.
bool carriesRowAbove(const CalcSheet &sheet, int row, const PathColumns &path, const SupplyRowInputs &in);

}  // namespace quorvel
