#pragma once

// The percentage-method panels with their fixture pickers: Framegygs with ListView1
// (water, "child13"), Frameps with ListViewps (drainage, "child22"), and the hot-water
// picker Frame7 with ListViewrs, which no module shows.

#include "ui/percentage/percentage_controls.h"

namespace quorvel {



void buildPercentagePanels(PercentageContext &context);

void combogygs1Click(PercentageContext &context);
void combopsClick(PercentageContext &context, int index);
void combors31Click(PercentageContext &context);
// frmMain.gygszjsc1.Click: the buttons of the three picker strips.
void pickerButtonClick(PercentageContext &context, int index);

// Whether the category controls of a picker are locked after a pick.
void setWaterCategoryLock(PercentageContext &context, bool locked);
void setDrainageCategoryLock(PercentageContext &context, bool locked);

}  // namespace quorvel
