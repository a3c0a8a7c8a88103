#include "ui/drainage/drainage_tool_dialogs.h"

#include "core/drainage/drain_fixture_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "ui/drainage/concentrated_flow_dialog.h"
#include "ui/drainage/drain_hydraulics_dialog.h"
#include "ui/drainage/septic_tank_dialog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/hydraulics/fixture_unit_tool.h"

namespace quorvel {

namespace {

constexpr const char *kFixtureUnitsForm = "psdljs";
constexpr const char *kHydraulicsForm = "pssljs";
constexpr const char *kConcentratedFlowForm = "jzll";
constexpr const char *kSepticTankForm = "hfcjs";

constexpr ToolDialogRow kRows[] = {
    {"miPSDLJS", kFixtureUnitsForm, makeFixtureUnitDialog<drainFixtureCatalog>},
    {"miPSJS", kHydraulicsForm, makeToolDialog<DrainHydraulicsDialog>, true},
    {"mijzlljs", kConcentratedFlowForm, makeToolDialog<ConcentratedFlowDialog>},
    {"miHFCJS", kSepticTankForm, makeToolDialog<SepticTankDialog>},
};

}  // namespace

DrainageToolDialogs::DrainageToolDialogs(QWidget *owner) : ToolDialogs(owner, kRows) {
    setObjectName(QStringLiteral("drainageToolDialogs"));
}

void DrainageToolDialogs::loadHydraulics() { loadHidden(kHydraulicsForm); }

ToolDialogResult DrainageToolDialogs::showFixtureUnits() {
    return run<FixtureUnitDialog>(kFixtureUnitsForm, [](FixtureUnitDialog &d) { return d.showModal(); });
}

ToolDialogResult DrainageToolDialogs::fixtureUnitsForCell(CalcSheet &sheet, int row, int col) {
    return run<FixtureUnitDialog>(kFixtureUnitsForm, [&](FixtureUnitDialog &d) {
        const ToolDialogResult result = d.showModal();
        // Only "结果返回" brings a result here: the total return stays disabled.
        if (result == ToolDialogResult::Result) sheet.setText(row, col, d.text2());
        return result;
    });
}

ConcentratedFlowReturn DrainageToolDialogs::concentratedFlowForCell(CalcSheet &sheet, int row, int col) {
    return run<ConcentratedFlowDialog>(kConcentratedFlowForm, [&](ConcentratedFlowDialog &d) {
        const ConcentratedFlowReturn result = d.showModal();
        // An empty result would only erase what the cell holds.
        if (result == ConcentratedFlowReturn::Result && !d.result().isEmpty()) sheet.setText(row, col, d.result());
        return result;
    });
}

bool DrainageToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int col) {
    if (form == QAnyStringView(kFixtureUnitsForm)) {
        fixtureUnitsForCell(sheet, row, col);
        return true;
    }
    if (form == QAnyStringView(kConcentratedFlowForm)) {
        concentratedFlowForCell(sheet, row, col);
        return true;
    }
    return false;
}

FixtureUnitDialog *DrainageToolDialogs::fixtureUnitDialog() const {
    return loaded<FixtureUnitDialog>(kFixtureUnitsForm);
}

DrainHydraulicsDialog *DrainageToolDialogs::hydraulicsDialog() const {
    return loaded<DrainHydraulicsDialog>(kHydraulicsForm);
}

ConcentratedFlowDialog *DrainageToolDialogs::concentratedFlowDialog() const {
    return loaded<ConcentratedFlowDialog>(kConcentratedFlowForm);
}

SepticTankDialog *DrainageToolDialogs::septicTankDialog() const { return loaded<SepticTankDialog>(kSepticTankForm); }

}  // namespace quorvel
