#pragma once

// The parameter panel of the drainage equivalent method: Frameps1.

#include "ui/drainage/drainage_controls.h"

namespace quorvel {

void buildDrainagePanel(DrainageContext &context);
// frmMain.Combops1.Click
void combops1Click(DrainageContext &context, int index);

}  // namespace quorvel
