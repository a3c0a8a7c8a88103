#include "ui/water/water_tool_dialogs.h"

#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"
#include "core/water/water_fixture_catalog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/water/pressure_tank_dialog.h"
#include "ui/water/water_hydraulics_dialog.h"

#include <QDialog>
#include <QWidget>

namespace quorvel {

namespace {

// Both sheets take the units in one column; only dwellings have households.
static_assert(int{ProbabilityCol::Units} == int{EquivalentCol::Units});
constexpr FixtureUnitCells kUnitCells{ProbabilityCol::Units, ProbabilityCol::Households};

const QString kFixtureUnitsForm = QStringLiteral("setname");
const QString kHydraulicsForm = QStringLiteral("gssljs");
const QString kPressureTankForm = QStringLiteral("qygjs");

// A dialog that its close box unloaded is gone; the next use builds a new one.
template <typename Dialog>
void dropIfUnloaded(QPointer<Dialog> &dialog) {
    if (dialog && dialog->isUnloaded()) delete dialog.data();
}

}  // namespace

WaterToolDialogs::WaterToolDialogs(QWidget *owner) : QObject(owner), m_owner(owner) {
    setObjectName(QStringLiteral("waterToolDialogs"));
}

WaterToolDialogs::~WaterToolDialogs() { unloadAll(); }

FixtureUnitDialog &WaterToolDialogs::loadFixtureUnits() {
    if (!m_fixtureUnits) m_fixtureUnits = new FixtureUnitDialog(waterFixtureCatalog(), m_owner);
    return *m_fixtureUnits;
}

FixtureUnitReturn WaterToolDialogs::runFixtureUnits() {
    const FixtureUnitReturn ret = loadFixtureUnits().showForReturn();
    dropIfUnloaded(m_fixtureUnits);
    return ret;
}

FixtureUnitReturn WaterToolDialogs::showFixtureUnits() { return runFixtureUnits(); }

FixtureUnitReturn WaterToolDialogs::showFixtureUnits(bool totalReturn) {
    loadFixtureUnits().setTotalReturnEnabled(totalReturn);
    return runFixtureUnits();
}

ToolDialogResult WaterToolDialogs::fixtureUnitsForCell(CalcSheet &sheet, int row, bool totalReturn) {
    const FixtureUnitReturn ret = showFixtureUnits(totalReturn);
    writeFixtureUnitReturn(sheet, row, kUnitCells, ret);
    return ret.result;
}

void WaterToolDialogs::showHydraulics() {
    if (!m_hydraulics) m_hydraulics = new WaterHydraulicsDialog(m_owner);
    m_hydraulics->showModal();
    dropIfUnloaded(m_hydraulics);
}

void WaterToolDialogs::unloadHydraulics() {
    if (!m_hydraulics) return;
    m_hydraulics->unload();
    delete m_hydraulics.data();
}

void WaterToolDialogs::showPressureTank() {
    if (!m_pressureTank) m_pressureTank = new PressureTankDialog(m_owner);
    m_pressureTank->showModal();
    dropIfUnloaded(m_pressureTank);
}

void WaterToolDialogs::unloadAll() {
    for (const QString &form : {kFixtureUnitsForm, kHydraulicsForm, kPressureTankForm}) unload(form);
}

QStringList WaterToolDialogs::toolNames() {
    return {QStringLiteral("miGSDLJS"), QStringLiteral("miGSJS"), QStringLiteral("miQYGJS")};
}

bool WaterToolDialogs::isForm(const QString &form) {
    return form == kFixtureUnitsForm || form == kHydraulicsForm || form == kPressureTankForm;
}

bool WaterToolDialogs::runTool(const QString &tool) {
    if (tool == u"miGSDLJS") return show(kFixtureUnitsForm);
    if (tool == u"miGSJS") return show(kHydraulicsForm);
    if (tool == u"miQYGJS") return show(kPressureTankForm);
    return false;
}

bool WaterToolDialogs::show(const QString &form) {
    if (form == kFixtureUnitsForm)
        showFixtureUnits();
    else if (form == kHydraulicsForm)
        showHydraulics();
    else if (form == kPressureTankForm)
        showPressureTank();
    else
        return false;
    return true;
}

bool WaterToolDialogs::isVisible(const QString &form) const {
    const QDialog *dialog = nullptr;
    if (form == kFixtureUnitsForm) dialog = m_fixtureUnits.data();
    if (form == kHydraulicsForm) dialog = m_hydraulics.data();
    if (form == kPressureTankForm) dialog = m_pressureTank.data();
    return dialog && dialog->isVisible();
}

bool WaterToolDialogs::unload(const QString &form) {
    if (form == kFixtureUnitsForm) {
        if (m_fixtureUnits) {
            m_fixtureUnits->unload();
            delete m_fixtureUnits.data();
        }
    } else if (form == kHydraulicsForm) {
        unloadHydraulics();
    } else if (form == kPressureTankForm) {
        delete m_pressureTank.data();
    } else {
        return false;
    }
    return true;
}

bool WaterToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int) {
    if (form != kFixtureUnitsForm) return false;
    // Only dwellings take the total with its households.
    fixtureUnitsForCell(sheet, row, sheet.index() == kProbabilitySheet);
    return true;
}

}  // namespace quorvel
