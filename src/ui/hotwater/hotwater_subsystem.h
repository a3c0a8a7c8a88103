#pragma once

// The hot-water subsystem: the probability panel Frame1(1) and the equivalent panel Frame6.

#include "ui/base/subsystem.h"
#include "ui/hotwater/hotwater_controls.h"

#include <memory>

namespace quorvel {

class HotWaterToolDialogs;

class HotWaterSubsystem final : public Subsystem {
public:
    explicit HotWaterSubsystem(MainContext &shell);
    ~HotWaterSubsystem() override;

    HotWaterContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void readSheetSetup(SheetSetupInputs &inputs) const override;
    void documentOpened() override;

protected:
    ToolDialogs *toolDialogOwner() const override;

private:
    HotWaterContext m_context;
    std::unique_ptr<HotWaterToolDialogs> m_tools;
};

}  // namespace quorvel
