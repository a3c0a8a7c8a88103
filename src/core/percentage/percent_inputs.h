#pragma once

// The own inputs of a row of the percentage sheets, water and drainage alike: the
// simultaneous-use percentage, the count and one fixture's flow, read by the input rule
// with the values each can mean.

#include "core/sheets/number_input.h"

#include <optional>

namespace quorvel {

class CalcSheet;

// A percentage from 0 to 100 (GB 50015's tables go up to 100 %); a count of 0 or more;
// a fixture's flow of 0 or more, L/s (the catalogues' go up to 1.5; a larger value stands
// in for a flow and is taken up to what no pipe of the sheets carries). Below the
// smallest magnitudes the row's flow would show as 0.
inline constexpr NumberRange kPercentRange{NumberRange::Bound::AtLeast, 0, NumberRange::Bound::AtMost, 100, 100, 0.01};
inline constexpr NumberRange kPercentCountRange = atLeastZero(1e5, 0.01);
inline constexpr NumberRange kPercentFlowRange = atLeastZero(1e4, 0.001);

struct PercentRowInputs {
    double percent = 0;
    double count = 0;
    double flow = 0;
};

// The columns of those inputs on a sheet, and their specs by its headings.
struct PercentRowColumns {
    int percent;
    int count;
    int flow;
    const InputSpec &percentSpec;
    const InputSpec &countSpec;
    const InputSpec &flowSpec;
};

// The row's own inputs, read through `check`; empty when one cannot be taken, which
// `check` names. A row without a count (a pipe that carries the rows above) has none of
// its own, and its percentage and flow are not read; with one, an empty percentage or
// flow reads 0. The catalogues' "-" (no percentage for the building type) and their
// ranges ("60~100": the code leaves the value to the designer) are named as such: the
// user gives the percentage.
std::optional<PercentRowInputs> readPercentRow(InputCheck &check, const CalcSheet &sheet, int row,
                                               const PercentRowColumns &columns);

}  // namespace quorvel
