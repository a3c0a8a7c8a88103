#include "ui/hotwater/hotwater_subsystem.h"

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "ui/hotwater/hot_water_tool_dialogs.h"
#include "ui/hotwater/hotwater_panels.h"

#include <QFrame>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

HotWaterSubsystem::HotWaterSubsystem(MainContext &shell)
    : Subsystem("hotwater"), m_context(shell), m_tools(std::make_unique<HotWaterToolDialogs>(m_context.window())) {}

HotWaterSubsystem::~HotWaterSubsystem() = default;

void HotWaterSubsystem::build(PanelSite &site) {
    buildHotWaterPanels(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frame1[Frame1::HotProbability]);
    site.addPanel(c.Frame6);
}

void HotWaterSubsystem::readSheetSetup(SheetSetupInputs &inputs) const {
    const auto &c = m_context.controls();
    // The heat-loss columns show in the heat-loss mode only.
    inputs.modeShows.set(kHotProbabilitySheet, !c.gwsljs->isChecked());
    inputs.modeShows.set(kHotEquivalentSheet, !c.rssljs2->isChecked());
}

void HotWaterSubsystem::documentOpened() {
    // The document keeps the columns' widths but not the mode options: the sheets show
    // the columns of the mode that is selected.
    const auto &c = m_context.controls();
    setProbabilityHeatLossMode(m_context, c.gwrsjs->isChecked());
    setEquivalentHeatLossMode(m_context, c.rsrsjs2->isChecked());
}

ToolDialogs *HotWaterSubsystem::toolDialogOwner() const { return m_tools.get(); }

}  // namespace quorvel
