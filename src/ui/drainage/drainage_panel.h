#pragma once

// The parameter panel of the drainage equivalent method: Frameps1 ("child21").

namespace quorvel {

class MainContext;

void buildDrainagePanel(MainContext &context);
// frmMain.Combops1.Click
void combops1Click(MainContext &context, int index);

}  // namespace quorvel
