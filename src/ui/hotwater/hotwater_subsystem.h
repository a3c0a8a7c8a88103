#pragma once

// The hot-water subsystem: the probability panel Frame1(1) and the equivalent panel Frame6.

#include "ui/base/subsystem.h"
#include "ui/hotwater/hotwater_controls.h"

namespace quorvel {

class HotWaterSubsystem final : public Subsystem {
public:
    explicit HotWaterSubsystem(MainContext &shell) : m_context(shell) {}

    HotWaterContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void readSheetSetup(SheetSetupInputs &inputs) const override;
private:
    HotWaterContext m_context;
};

}  // namespace quorvel
