#include "ui/hotwater/hot_water_tool_dialogs.h"

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_fixture_catalog.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/hydraulics/fixture_unit_tool.h"

namespace quorvel {

namespace {

constexpr const char *kForm = "rsdljs";

constexpr ToolDialogRow kRows[] = {
    {"miRSDLJS", kForm, makeFixtureUnitDialog<hotWaterFixtureCatalog>},
};

// The equivalent sheet takes the units alone: its households column is computed.
static_assert(int{HotProbabilityCol::Units} == int{HotEquivalentCol::Units});
constexpr FixtureUnitCells kUnitCells{HotProbabilityCol::Units, HotProbabilityCol::Households};

}  // namespace

HotWaterToolDialogs::HotWaterToolDialogs(QWidget *owner) : ToolDialogs(owner, kRows) {
    setObjectName(QStringLiteral("hotWaterToolDialogs"));
}

FixtureUnitReturn HotWaterToolDialogs::showFixtureUnits() { return quorvel::showFixtureUnits(*this, kForm); }

bool HotWaterToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int) {
    if (form != QAnyStringView(kForm)) return false;
    // The equivalent sheet takes the summed units only: its households are computed.
    fixtureUnitsForCell(*this, kForm, sheet, row, kUnitCells, sheet.index() == kHotProbabilitySheet);
    return true;
}

FixtureUnitDialog *HotWaterToolDialogs::fixtureUnitDialog() const { return loaded<FixtureUnitDialog>(kForm); }

}  // namespace quorvel
