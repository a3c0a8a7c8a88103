#pragma once

// The percentage-method panels with their fixture pickers: Framegygs with ListView1
// (water, "child13"), Frameps with ListViewps (drainage, "child22"), and the hot-water
// picker Frame7 with ListViewrs, which no module shows.

namespace quorvel {

class MainContext;

void buildPercentagePanels(MainContext &context);

void combogygs1Click(MainContext &context);
void combopsClick(MainContext &context, int index);
void combors31Click(MainContext &context);
// frmMain.gygszjsc1.Click: the buttons of the three picker strips.
void pickerButtonClick(MainContext &context, int index);

// Whether the category controls of a picker are locked after a pick.
void setWaterCategoryLock(MainContext &context, bool locked);
void setDrainageCategoryLock(MainContext &context, bool locked);

}  // namespace quorvel
