#pragma once

// Hot-water supply of dwellings by the probability method (module kHotProbabilityModule, sheet 5):
// the cold method's U0, αc and U from the cumulative persons and fixture units down the
// rows, a design flow held in single precision, the size on the hot-water ladder, the
// head losses, and in both modes the heat-loss passes after the rows.

#include "core/hotwater/heat_loss.h"
#include "core/sheets/run_result.h"

#include <QString>

namespace quorvel {

class CalcSheet;

// The panel Frame1(1) as its boxes, its material list and its mode option show them.
// The boxes are read here through the input rule (kHotProbabilityInputs), so the panel
// passes their texts.
struct HotProbabilityParams {
    QString quota = QStringLiteral("80");                   // textrs(0) 用水定额 q0, L/人*d
    QString peakFactor = QStringLiteral("4.0");             // textrs(1) 变化系数Kh
    QString hours = QStringLiteral("24");                   // textrs(2) 用水小时数T
    QString personsPerHousehold = QStringLiteral("3.5");    // textrs(3) 默认每户用水人数
    QString material = QStringLiteral("普通钢管、铸铁管");  // Combors1(1) 管材类型
    HeatLossParams heat;                                    // textrs(4) to textrs(8), gwrsjs
};

// "计算": reads every input of the run first and names those it cannot take in one box
// (a panel box: nothing computed, the computed columns emptied; a row: the row pass ends
// there); then empties the computed columns of every row, runs over the data rows of
// sheet 5, then the heat-loss passes. Returns the messages raised, in order; the panel
// shows each in an OK box with its title.
RunResult runHotProbabilityMethod(const HotProbabilityParams &params, CalcSheet &sheet);

}  // namespace quorvel
