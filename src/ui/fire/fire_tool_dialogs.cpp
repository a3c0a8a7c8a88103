#include "ui/fire/fire_tool_dialogs.h"

#include "ui/fire/extinguisher_dialog.h"

namespace quorvel {

namespace {

const QString kExtinguisherForm = QStringLiteral("mhqjs");
const QString kExtinguisherTool = QStringLiteral("mimhqjs");

}  // namespace

FireToolDialogs::FireToolDialogs(QWidget *owner) : QObject(owner), m_owner(owner) {
    setObjectName(QStringLiteral("fireToolDialogs"));
}

FireToolDialogs::~FireToolDialogs() { unloadAll(); }

void FireToolDialogs::showExtinguisher() {
    if (!m_extinguisher) m_extinguisher = new ExtinguisherDialog(m_owner);
    m_extinguisher->showModal();
    // Its close box unloaded it: the next use loads it afresh.
    if (m_extinguisher && m_extinguisher->isUnloaded()) delete m_extinguisher.data();
}

bool FireToolDialogs::runTool(const QString &tool) {
    if (tool != kExtinguisherTool) return false;
    showExtinguisher();
    return true;
}

bool FireToolDialogs::show(const QString &form) {
    if (form != kExtinguisherForm) return false;
    showExtinguisher();
    return true;
}

bool FireToolDialogs::isVisible(const QString &form) const {
    return form == kExtinguisherForm && m_extinguisher && m_extinguisher->isVisible();
}

bool FireToolDialogs::unload(const QString &form) {
    if (form != kExtinguisherForm) return false;
    if (m_extinguisher) {
        m_extinguisher->unload();
        delete m_extinguisher.data();
    }
    return true;
}

void FireToolDialogs::unloadAll() { unload(kExtinguisherForm); }

}  // namespace quorvel
