#include "ui/hotwater/hotwater_subsystem.h"

#include "core/sheets/sheet_catalog.h"
#include "ui/hotwater/hotwater_panels.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

void HotWaterSubsystem::build(PanelSite &site) {
    buildHotWaterPanels(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frame1[1], PanelSite::Width::Stretch);
    site.addPanel(c.Frame6, PanelSite::Width::Stretch);
    // Calculations this program does not carry yet: their buttons stay disabled rather
    // than doing nothing when pressed.
    for (QPushButton *pending : {c.Commandrs[0], c.Command4}) pending->setEnabled(false);
}

void HotWaterSubsystem::readSheetSetup(SheetSetupInputs &inputs) const {
    const auto &c = m_context.controls();
    inputs.supplyHydraulicsMode = c.gwsljs->isChecked();
    inputs.equivalentHydraulicsMode = c.rssljs2->isChecked();
}

}  // namespace quorvel
