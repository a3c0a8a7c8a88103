#include "ui/drainage/drainage_tool_dialogs.h"

#include "core/drainage/drain_fixture_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "ui/drainage/concentrated_flow_dialog.h"
#include "ui/drainage/drain_hydraulics_dialog.h"
#include "ui/drainage/septic_tank_dialog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QDialog>
#include <QWidget>

namespace quorvel {

namespace {

const QString kFixtureUnitsForm = QStringLiteral("psdljs");
const QString kHydraulicsForm = QStringLiteral("pssljs");
const QString kConcentratedFlowForm = QStringLiteral("jzll");
const QString kSepticTankForm = QStringLiteral("hfcjs");

// A dialog that its close box unloaded is gone; the next use builds a new one.
template <typename Dialog>
void dropIfUnloaded(QPointer<Dialog> &dialog) {
    if (dialog && dialog->isUnloaded()) delete dialog.data();
}

// Unloading stores what the dialog keeps; then it goes.
template <typename Dialog>
void unloadAndDrop(QPointer<Dialog> &dialog) {
    if (!dialog) return;
    dialog->unload();
    delete dialog.data();
}

}  // namespace

DrainageToolDialogs::DrainageToolDialogs(QWidget *owner) : QObject(owner), m_owner(owner) {
    setObjectName(QStringLiteral("drainageToolDialogs"));
}

DrainageToolDialogs::~DrainageToolDialogs() { unloadAll(); }

void DrainageToolDialogs::loadHydraulics() {
    if (m_hydraulics) return;
    m_hydraulics = new DrainHydraulicsDialog(m_owner);
    // Hidden by name, not only never shown: a dialog that was never hidden hides itself
    // again when it is deleted, which needs the application still running.
    m_hydraulics->hide();
}

FixtureUnitDialog &DrainageToolDialogs::loadFixtureUnits() {
    if (!m_fixtureUnits) m_fixtureUnits = new FixtureUnitDialog(drainFixtureCatalog(), m_owner);
    return *m_fixtureUnits;
}

ToolDialogResult DrainageToolDialogs::showFixtureUnits() {
    const ToolDialogResult result = loadFixtureUnits().showModal();
    dropIfUnloaded(m_fixtureUnits);
    return result;
}

ToolDialogResult DrainageToolDialogs::fixtureUnitsForCell(CalcSheet &sheet, int row, int col) {
    FixtureUnitDialog &dialog = loadFixtureUnits();
    const ToolDialogResult result = dialog.showModal();
    // Only "结果返回" brings a result here: the total return stays disabled.
    if (result == ToolDialogResult::Result) sheet.setText(row, col, dialog.text2());
    dropIfUnloaded(m_fixtureUnits);
    return result;
}

void DrainageToolDialogs::showHydraulics() {
    loadHydraulics();
    m_hydraulics->showModal();
    dropIfUnloaded(m_hydraulics);
}

ConcentratedFlowDialog &DrainageToolDialogs::loadConcentratedFlow() {
    if (!m_concentratedFlow) m_concentratedFlow = new ConcentratedFlowDialog(m_owner);
    return *m_concentratedFlow;
}

ConcentratedFlowReturn DrainageToolDialogs::showConcentratedFlow() {
    const ConcentratedFlowReturn result = loadConcentratedFlow().showModal();
    dropIfUnloaded(m_concentratedFlow);
    return result;
}

ConcentratedFlowReturn DrainageToolDialogs::concentratedFlowForCell(CalcSheet &sheet, int row, int col) {
    ConcentratedFlowDialog &dialog = loadConcentratedFlow();
    const ConcentratedFlowReturn result = dialog.showModal();
    // An empty result would only erase what the cell holds.
    if (result == ConcentratedFlowReturn::Result && !dialog.result().isEmpty())
        sheet.setText(row, col, dialog.result());
    dropIfUnloaded(m_concentratedFlow);
    return result;
}

void DrainageToolDialogs::showSepticTank() {
    if (!m_septicTank) m_septicTank = new SepticTankDialog(m_owner);
    m_septicTank->showModal();
    dropIfUnloaded(m_septicTank);
}

void DrainageToolDialogs::unloadAll() {
    for (const QString &form : {kFixtureUnitsForm, kConcentratedFlowForm, kSepticTankForm, kHydraulicsForm})
        unload(form);
}

QStringList DrainageToolDialogs::toolNames() {
    return {QStringLiteral("miPSDLJS"), QStringLiteral("miPSJS"), QStringLiteral("mijzlljs"),
            QStringLiteral("miHFCJS")};
}

bool DrainageToolDialogs::isForm(const QString &form) {
    return form == kFixtureUnitsForm || form == kHydraulicsForm || form == kConcentratedFlowForm ||
           form == kSepticTankForm;
}

bool DrainageToolDialogs::runTool(const QString &tool) {
    if (tool == u"miPSDLJS") return show(kFixtureUnitsForm);
    if (tool == u"miPSJS") return show(kHydraulicsForm);
    if (tool == u"mijzlljs") return show(kConcentratedFlowForm);
    if (tool == u"miHFCJS") return show(kSepticTankForm);
    return false;
}

bool DrainageToolDialogs::show(const QString &form) {
    if (form == kFixtureUnitsForm)
        showFixtureUnits();
    else if (form == kHydraulicsForm)
        showHydraulics();
    else if (form == kConcentratedFlowForm)
        showConcentratedFlow();
    else if (form == kSepticTankForm)
        showSepticTank();
    else
        return false;
    return true;
}

bool DrainageToolDialogs::isVisible(const QString &form) const {
    const QDialog *dialog = nullptr;
    if (form == kFixtureUnitsForm) dialog = m_fixtureUnits.data();
    if (form == kHydraulicsForm) dialog = m_hydraulics.data();
    if (form == kConcentratedFlowForm) dialog = m_concentratedFlow.data();
    if (form == kSepticTankForm) dialog = m_septicTank.data();
    return dialog && dialog->isVisible();
}

bool DrainageToolDialogs::unload(const QString &form) {
    if (form == kFixtureUnitsForm)
        unloadAndDrop(m_fixtureUnits);
    else if (form == kHydraulicsForm)
        unloadAndDrop(m_hydraulics);
    else if (form == kConcentratedFlowForm)
        unloadAndDrop(m_concentratedFlow);
    else if (form == kSepticTankForm)
        unloadAndDrop(m_septicTank);
    else
        return false;
    return true;
}

bool DrainageToolDialogs::fillCell(const QString &form, CalcSheet &sheet, int row, int col) {
    if (form == kFixtureUnitsForm) {
        fixtureUnitsForCell(sheet, row, col);
        return true;
    }
    if (form == kConcentratedFlowForm) {
        concentratedFlowForCell(sheet, row, col);
        return true;
    }
    return false;
}

}  // namespace quorvel
