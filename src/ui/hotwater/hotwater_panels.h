#pragma once

// The hot-water panels: Frame1(1) (probability method) and Frame6 (equivalent method).

#include "core/hydraulics/hot_supply_pipe_table.h"

#include <QString>

#include "ui/hotwater/hotwater_controls.h"

namespace quorvel {

inline const QString kHotWaterVelocityText = QString::fromUtf8(kHotVelocityItem);

void buildHotWaterPanels(HotWaterContext &context);

void combors2Click(HotWaterContext &context);
// The mode options: heat loss (true) or hydraulics (false) for each panel's sheet.
void setProbabilityHeatLossMode(HotWaterContext &context, bool heatLoss);
void setEquivalentHeatLossMode(HotWaterContext &context, bool heatLoss);

}  // namespace quorvel
