#pragma once

// Fire protection: the panel Frame14 that sprinkler and water spray share, each module
// showing its own face of it.

#include "ui/base/subsystem.h"
#include "ui/fire/fire_controls.h"

namespace quorvel {

class FireSubsystem final : public Subsystem {
public:
    explicit FireSubsystem(MainContext &shell, std::array<QComboBox *, 10> &combo3) : m_context(shell, combo3) {}

    FireContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void moduleShown(const QString &key) override;
private:
    FireContext m_context;
};

}  // namespace quorvel
