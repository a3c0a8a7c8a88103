#pragma once

// Fire protection: the panel Frame14 that sprinkler and water spray share, each module
// showing its own face of it.

#include "ui/base/subsystem.h"
#include "ui/fire/fire_controls.h"

#include <memory>

namespace quorvel {

class FireToolDialogs;

class FireSubsystem final : public Subsystem {
public:
    FireSubsystem(MainContext &shell, const FireLists &lists);
    ~FireSubsystem() override;

    FireContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void moduleShown(const QString &key) override;
    void documentOpened() override;

protected:
    ToolDialogs *toolDialogOwner() const override;

private:
    FireContext m_context;
    std::unique_ptr<FireToolDialogs> m_tools;
};

}  // namespace quorvel
