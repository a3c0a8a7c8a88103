#pragma once

// The hot-water panels: Frame1(1) (probability method, "child31") and Frame6
// (equivalent method, "child32").

#include "core/hotwater/hot_supply_pipe_table.h"

#include <QString>

namespace quorvel {

class MainContext;

inline const QString kHotWaterVelocityText = QString::fromUtf8(kHotVelocityItem);

void buildHotWaterPanels(MainContext &context);

void combors2Click(MainContext &context);
// The insulation checks of textrs(7) and textrs(8); the other boxes have none.
void textrsChange(MainContext &context, int index);
// The mode options: heat loss (true) or hydraulics (false) for sheet 5 and sheet 6.
void setProbabilityHeatLossMode(MainContext &context, bool heatLoss);
void setEquivalentHeatLossMode(MainContext &context, bool heatLoss);

}  // namespace quorvel
