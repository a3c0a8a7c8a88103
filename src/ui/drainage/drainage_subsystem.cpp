#include "ui/drainage/drainage_subsystem.h"

#include "ui/drainage/drainage_panel.h"

#include <QFrame>
#include <QPushButton>

namespace quorvel {

void DrainageSubsystem::build(PanelSite &site) {
    buildDrainagePanel(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frameps1, PanelSite::Width::Stretch);
}

}  // namespace quorvel
