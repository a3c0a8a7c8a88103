#pragma once

// The parameter panels of the water-supply modules: Frame1(0) (probability method,
// "child11") and Frame2 (equivalent method, "child12").

#include "core/water/supply_pipe_table.h"

#include <QString>

namespace quorvel {

class MainContext;

inline const QString kWaterVelocityText = QString::fromUtf8(kSupplyVelocityItem);
inline const QString kCallWaterHydraulics = QString::fromUtf8(kSupplyHydraulicsToolItem);

void buildWaterPanels(MainContext &context);

// frmMain.combo1.Click and the water part of frmMain.Combo3.Click.
void combo1Click(MainContext &context, int index);
void combo3Click(MainContext &context, int index);

}  // namespace quorvel
