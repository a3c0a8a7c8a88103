#pragma once

// The outdoor bars: Frameys(0) (storm sewers "child51", "child52" and roof rainwater
// "child81"), Frameys(1) (outdoor sewage "child61") and Frameys(2) (the looped network,
// which no tree node shows).

#include <QString>

namespace quorvel {

class MainContext;

void buildOutdoorPanels(MainContext &context);
// Shows the storm or the roof face of Frameys(0) for the module.
void setStormRoofLayout(MainContext &context, const QString &moduleKey);

// The handlers of the outdoor lists and boxes (outdoor_handlers.cpp).
void connectOutdoorHandlers(MainContext &context);
void comboys1Click(MainContext &context, int index);
void comboys2Click(MainContext &context, int index);
void comboysClick(MainContext &context, int index);
void ysChange(MainContext &context, int index);
// Leaving a box or pressing Enter in it.
void ysLeave(MainContext &context, int index);
void ylClick(MainContext &context);

}  // namespace quorvel
