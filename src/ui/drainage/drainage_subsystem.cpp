#include "ui/drainage/drainage_subsystem.h"

#include "ui/drainage/drainage_panel.h"
#include "ui/drainage/drainage_tool_dialogs.h"

#include <QFrame>
#include <QPushButton>

namespace quorvel {

DrainageSubsystem::DrainageSubsystem(MainContext &shell)
    : Subsystem("drainage"), m_context(shell), m_tools(std::make_unique<DrainageToolDialogs>(m_context.window())) {}

DrainageSubsystem::~DrainageSubsystem() = default;

void DrainageSubsystem::build(PanelSite &site) {
    // The pipe-hydraulics dialog is loaded on first use, with its stored inputs and its
    // first computation, and then lives until the end.
    buildDrainagePanel(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frameps1);
}

ToolDialogs *DrainageSubsystem::toolDialogOwner() const { return m_tools.get(); }

}  // namespace quorvel
