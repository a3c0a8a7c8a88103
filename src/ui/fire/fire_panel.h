#pragma once

// The panel shared by the sprinkler and water-spray modules:
// Frame14 with the water-spray sub-panel Frame1(2).

#include "ui/fire/fire_controls.h"

namespace quorvel {

void buildFirePanel(FireContext &context);
// The fire part of frmMain.Combo3.Click: the presets of a hazard class or a purpose.
void hazardClassClick(FireContext &context);
void sprayPurposeClick(FireContext &context);
// A document was opened: the nozzle-count box shows the estimate that its boxes give, or
// nothing where they give none, never the estimate of the document before.
void showOpenedEstimate(FireContext &context);
// Shows the sprinkler or the water-spray face of the panel.
void setFireLayout(FireContext &context, bool waterSpray);

}  // namespace quorvel
