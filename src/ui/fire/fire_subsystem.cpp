/*
 * Plugs the fire panel into the shell: build creates Frame14 and adds it to the site, the
 * sprinkler or water-spray module picks its face, and opening a document refreshes its estimate.
 */
#include "ui/fire/fire_subsystem.h"

#include "core/modules/module_keys.h"
#include "ui/fire/extinguisher_dialog.h"
#include "ui/fire/fire_panel.h"
#include "ui/fire/fire_tool_dialogs.h"

#include <QFrame>
#include <QPushButton>

namespace quorvel {

// m_tools is declared after m_context, so m_context already exists when its window() is read here.
FireSubsystem::FireSubsystem(MainContext &shell, const FireLists &lists)
    : Subsystem("fire"), m_context(shell, lists), m_tools(std::make_unique<FireToolDialogs>(m_context.window())) {}

FireSubsystem::~FireSubsystem() = default;

void FireSubsystem::build(PanelSite &site) {
    buildFirePanel(m_context);
    site.addPanel(m_context.controls().Frame14);
}

void FireSubsystem::moduleShown(const QString &key) {
    if (key == kSprinklerModule || key == kWaterSprayModule) setFireLayout(m_context, key == kWaterSprayModule);
}

void FireSubsystem::documentOpened() { showOpenedEstimate(m_context); }

ToolDialogs *FireSubsystem::toolDialogOwner() const { return m_tools.get(); }

}  // namespace quorvel
