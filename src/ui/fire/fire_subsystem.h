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

    QStringList modules() const override;
    void build(PanelSite &site) override;
    void moduleShown(const QString &key) override;
    QStringList tools() const override;
    void runTool(const QString &tool) override;
    bool showToolDialog(const QString &form) override;
    std::optional<bool> toolDialogVisible(const QString &form) const override;
    bool unloadToolDialog(const QString &form) override;
    void closing() override;

private:
    FireContext m_context;
    std::unique_ptr<FireToolDialogs> m_tools;
};

}  // namespace quorvel
