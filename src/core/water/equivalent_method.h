#pragma once

// Cold-water supply of public buildings by the equivalent method (module kEquivalentModule,
// sheet 1): qg = 0.2·Ng up to Ng 6.22, above it 0.2·α·√Ng but never more than 0.2·Ng,
// and never below the flow of the row above when its cumulative Ng carries that row's;
// then size, velocity and losses.

#include "core/sheets/run_result.h"
#include "core/water/equivalent_sheet.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The panel Frame2 as its alpha box and material list show them; the alpha box is read
// here through the input rule (kEquivalentInputs), so the panel passes the texts
// unchanged. The velocity list is not read.
struct EquivalentParams {
    QString alpha = QStringLiteral("2.5");                  // az "α  值"
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combo3(2) 管材类型
};

// Up to this cumulative Ng a segment takes 0.2·Ng, for every alpha.
inline constexpr double kEquivalentSmallFlowNg = 6.22;

// The design flow of a cumulative Ng: 0.2·Ng up to Ng 6.22; above it 0.2·α·√Ng cut to
// five characters, but never more than the fixtures' own sum 0.2·Ng, which is written
// uncut. Empty for a negative Ng, which has no square root. A flow too large for the
// five-character cut is infinite (see fiveCharCut): the caller's range check takes it.
// The hot-water equivalent method takes the same rule.
std::optional<double> equivalentDesignFlow(double ng, double alpha);

// "计算": reads every input of the run first and names those it cannot take in one box
// (the α box: nothing computed, the computed columns emptied; a row: the run stops
// there), then runs over the data rows of sheet 1 and writes the computed columns.
// Returns the messages raised, in order; the panel shows each in an OK box with its title.
RunResult runEquivalentMethod(const EquivalentParams &params, CalcSheet &sheet);

}  // namespace quorvel
