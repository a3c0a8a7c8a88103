#pragma once

// Cold-water supply of dwellings by the probability method (module kProbabilityModule, sheet 0):
// from the cumulative persons and fixture units down the rows, U0, alpha-c, U and the
// design flow, then size, velocity and head losses of each segment.

#include "core/hydraulics/probability_flow.h"
#include "core/sheets/run_result.h"
#include "core/water/probability_sheet.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The panel Frame1(0) as its boxes and its material list show it. The boxes are read
// here through the input rule (kProbabilityInputs), so the panel passes their texts
// unchanged.
struct ProbabilityParams {
    QString quota = QStringLiteral("250");                  // de(0) 用水定额 q0, L/人*d
    QString peakFactor = QStringLiteral("2.8");             // de(1) 变化系数Kh
    QString hours = QStringLiteral("24");                   // de(2) 用水小时数T
    QString personsPerHousehold = QStringLiteral("3.5");    // de(3) 默认每户用水人数
    QString material = QStringLiteral("普通钢管、铸铁管");  // combo1(0) 管材类型
};

// "计算": reads every input of the run first and names those it cannot take in one box
// (a panel box: nothing computed, the computed columns emptied; a row: the run stops
// there), then runs over the data rows of sheet 0 and writes the computed columns.
// Returns the messages raised, in order; the panel shows each in an OK box with its title.
RunResult runProbabilityMethod(const ProbabilityParams &params, CalcSheet &sheet);

}  // namespace quorvel
