#include "ui/water/water_subsystem.h"

#include "ui/water/water_panels.h"
#include "ui/water/water_tool_dialogs.h"

#include <QFrame>

namespace quorvel {

WaterSubsystem::WaterSubsystem(MainContext &shell)
    : Subsystem("water"), m_context(shell), m_tools(std::make_unique<WaterToolDialogs>(m_context.window())) {}

WaterSubsystem::~WaterSubsystem() = default;

void WaterSubsystem::build(PanelSite &site) {
    buildWaterPanels(m_context);
    const WaterControls &c = m_context.controls();
    site.addPanel(c.Frame1[Frame1::WaterProbability]);
    site.addPanel(c.Frame2);
}

ToolDialogs *WaterSubsystem::toolDialogOwner() const { return m_tools.get(); }

}  // namespace quorvel
