#include "ui/fire/fire_subsystem.h"

#include "ui/fire/fire_panel.h"

#include <QFrame>
#include <QPushButton>

namespace quorvel {

void FireSubsystem::build(PanelSite &site) {
    buildFirePanel(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frame14, PanelSite::Width::Fixed);
    // A calculation this program does not carry yet: its button stays disabled rather
    // than doing nothing when pressed.
    c.Commandzp[0]->setEnabled(false);
}

void FireSubsystem::moduleShown(const QString &key) {
    if (key == QLatin1String("child41") || key == QLatin1String("child42"))
        setFireLayout(m_context, key == QLatin1String("child42"));
}

}  // namespace quorvel
