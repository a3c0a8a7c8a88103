#pragma once

// The outdoor networks: the storm and roof panel Frameys(0), the outdoor sewage panel
// Frameys(1) and the looped network's panel Frameys(2).

#include "ui/base/subsystem.h"
#include "ui/outdoor/outdoor_controls.h"

namespace quorvel {

class OutdoorSubsystem final : public Subsystem {
public:
    explicit OutdoorSubsystem(MainContext &shell) : Subsystem("outdoor"), m_context(shell) {}

    OutdoorContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void moduleShown(const QString &key) override;
    void documentOpened() override;
    void readSheetSetup(SheetSetupInputs &inputs) const override;

private:
    OutdoorContext m_context;
    QString m_shown;  // the module on screen
};

}  // namespace quorvel
