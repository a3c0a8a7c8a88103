#pragma once

// The parameter panels of the water-supply modules: Frame1(0) (probability method) and
// Frame2 (equivalent method).

#include "core/hydraulics/supply_pipe_table.h"

#include <QString>

#include "ui/water/water_controls.h"

namespace quorvel {

inline const QString kWaterVelocityText = QString::fromUtf8(kSupplyVelocityItem);
inline const QString kCallWaterHydraulics = QString::fromUtf8(kSupplyHydraulicsToolItem);

void buildWaterPanels(WaterContext &context);

// frmMain.combo1.Click and the water part of frmMain.Combo3.Click, given the text of the
// list that was clicked: each handler tells its array's lists apart by their texts.
void combo1Click(WaterContext &context, const QString &text);
void combo3Click(WaterContext &context, const QString &text);

}  // namespace quorvel
