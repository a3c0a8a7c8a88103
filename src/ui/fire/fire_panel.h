#pragma once

// The panel shared by the sprinkler ("child41") and water-spray ("child42") modules:
// Frame14 with the water-spray sub-panel Frame1(2).

namespace quorvel {

class MainContext;

void buildFirePanel(MainContext &context);
// The fire part of frmMain.Combo3.Click: the presets of a hazard class or a purpose.
void hazardClassClick(MainContext &context);
void sprayPurposeClick(MainContext &context);
// Shows the sprinkler or the water-spray face of the panel.
void setFireLayout(MainContext &context, bool waterSpray);

}  // namespace quorvel
