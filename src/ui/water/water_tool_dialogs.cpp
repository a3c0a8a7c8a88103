#include "ui/water/water_tool_dialogs.h"

#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"
#include "core/water/water_fixture_catalog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/hydraulics/fixture_unit_tool.h"
#include "ui/water/pressure_tank_dialog.h"
#include "ui/water/water_hydraulics_dialog.h"

namespace quorvel {

namespace {

// Both sheets take the units in one column; only dwellings have households.
static_assert(int{ProbabilityCol::Units} == int{EquivalentCol::Units});
constexpr FixtureUnitCells kUnitCells{ProbabilityCol::Units, ProbabilityCol::Households};

constexpr const char *kFixtureUnitsForm = "setname";
constexpr const char *kHydraulicsForm = "gssljs";
constexpr const char *kPressureTankForm = "qygjs";

constexpr ToolDialogRow kRows[] = {
    {"miGSDLJS", kFixtureUnitsForm, makeFixtureUnitDialog<waterFixtureCatalog>},
    {"miGSJS", kHydraulicsForm, makeToolDialog<WaterHydraulicsDialog>},
    {"miQYGJS", kPressureTankForm, makeToolDialog<PressureTankDialog>},
};

}  // namespace

WaterToolDialogs::WaterToolDialogs(QWidget *owner) : ToolDialogs(owner, kRows) {
    setObjectName(QStringLiteral("waterToolDialogs"));
}

FixtureUnitReturn WaterToolDialogs::showFixtureUnits() { return quorvel::showFixtureUnits(*this, kFixtureUnitsForm); }

ToolDialogResult WaterToolDialogs::fixtureUnitsForCell(CalcSheet &sheet, int row, bool totalReturn) {
    return quorvel::fixtureUnitsForCell(*this, kFixtureUnitsForm, sheet, row, kUnitCells, totalReturn);
}

bool WaterToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int) {
    if (form != QAnyStringView(kFixtureUnitsForm)) return false;
    // Only dwellings take the total with its households.
    fixtureUnitsForCell(sheet, row, sheet.index() == kProbabilitySheet);
    return true;
}

FixtureUnitDialog *WaterToolDialogs::fixtureUnitDialog() const { return loaded<FixtureUnitDialog>(kFixtureUnitsForm); }

WaterHydraulicsDialog *WaterToolDialogs::hydraulicsDialog() const {
    return loaded<WaterHydraulicsDialog>(kHydraulicsForm);
}

PressureTankDialog *WaterToolDialogs::pressureTankDialog() const {
    return loaded<PressureTankDialog>(kPressureTankForm);
}

}  // namespace quorvel
