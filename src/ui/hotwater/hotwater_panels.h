#pragma once

// The hot-water panels: Frame1(1) (probability method, "child31") and Frame6
// (equivalent method, "child32").

#include <QString>

namespace quorvel {

class MainContext;

inline const QString kHotWaterVelocityText = QStringLiteral("DN15-DN20≤0.80m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s");

void buildHotWaterPanels(MainContext &context);

void combors2Click(MainContext &context);
void textrsChange(MainContext &context, int index);
// The mode options: heat loss (true) or hydraulics (false) for sheet 5 and sheet 6.
void setProbabilityHeatLossMode(MainContext &context, bool heatLoss);
void setEquivalentHeatLossMode(MainContext &context, bool heatLoss);

}  // namespace quorvel
