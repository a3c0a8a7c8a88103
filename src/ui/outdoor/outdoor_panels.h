#pragma once

// The outdoor bars: Frameys(0) (the manual and automatic storm sewers and roof
// rainwater), Frameys(1) (outdoor sewage) and Frameys(2) (the looped network, which no
// tree node shows).

#include "core/outdoor/storm_formula.h"
#include "core/sheets/run_result.h"
#include "ui/outdoor/outdoor_controls.h"

#include <QString>

namespace quorvel {

void buildOutdoorPanels(OutdoorContext &context);
// Shows the storm or the roof face of Frameys(0) for the module.
void setStormRoofLayout(OutdoorContext &context, const QString &moduleKey);

// The handlers of the outdoor lists and boxes (outdoor_handlers.cpp).
void connectOutdoorHandlers(OutdoorContext &context);
void comboys1Click(OutdoorContext &context, int index);
void comboys2Click(OutdoorContext &context, int index);
void comboysClick(OutdoorContext &context, int index);
void ysChange(OutdoorContext &context, int index);
// Leaving a box or pressing Enter in it.
void ysLeave(OutdoorContext &context, int index);
void ylClick(OutdoorContext &context);
// The texts of the storm formula of the roof's design intensity: A, C, b and n with the
// roof's own return period and duration.
StormFormulaTexts roofFormulaTexts(const OutdoorControls &c);
// The roof module's design intensity follows every box it is computed from, and shows
// nothing while one of them fails (roofDesignIntensityText).
void recomputeIntensity(OutdoorContext &context);

// The buttons Commandys(0..9) (outdoor_buttons.cpp): one handler runs the pressed
// button's branch, a calculation or a clear, and reports its failures once.
void connectOutdoorButtons(OutdoorContext &context);
void commandysClick(OutdoorContext &context, int index);
// The manual storm pass as the sheets' click step of kManualStormModule: a click in any sheet
// while that module is selected, and its "计算", run it; a click passes silently over the
// rows from the first without a ground level on, which "计算" names. It shows the head
// ground check and hands back the run for the click handler to report.
RunResult manualStormClick(OutdoorContext &context);

}  // namespace quorvel
