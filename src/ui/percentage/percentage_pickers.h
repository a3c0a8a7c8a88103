#pragma once

// The two fixture pickers of the percentage method: the list of the building category's
// fixtures beside sheet 2 (water) or sheet 4 (drainage), and the
// strip of buttons between list and sheet: "选定->" (or a double-click) picks the list's
// current fixture into the sheet, "<-删除" takes the fixture out of the current row,
// "清空->" out of every row, "<-隐藏" and "<-显示" collapse and show the list.

#include "core/percentage/percent_fixture_table.h"
#include "ui/percentage/percentage_controls.h"

class QTreeWidget;

namespace quorvel {

// Fills a fixture list with a category's catalogue; every item carries an empty tick box.
void fillFixtureList(QTreeWidget *list, PercentKind kind, std::optional<PercentCategory> category);

// A pick from the list of the kind: the list's current fixture goes into the sheet, and
// the item is ticked, the category locked and the module's "计算" made the default.
// A sheet without room for it says so and changes nothing.
void pickFixture(PercentageContext &context, PercentKind kind);

// The columns a pick fills are shown whole on the picker's sheet, as its computed ones:
// a fixture's name is never cut short.
void showPickedColumnsWhole(PercentageContext &context, PercentKind kind);

// frmMain.gygszjsc1.Click: the buttons of the water strip (0 to 4) and of the drainage
// strip (5 to 9); the hot-water strip's buttons (10 to 14) do nothing.
void pickerButtonClick(PercentageContext &context, int index);

// The category lock: the building category and the options a pick copies from cannot
// change while the sheet holds picked fixtures.
void setWaterCategoryLock(PercentageContext &context, bool locked);
void setDrainageCategoryLock(PercentageContext &context, bool locked);

}  // namespace quorvel
