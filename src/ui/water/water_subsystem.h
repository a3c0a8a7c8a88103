#pragma once

// The water-supply subsystem: the probability and equivalent panels, their
// calculations, and the water tool dialogs with the double-click on the fixture-unit cells.

#include "ui/base/subsystem.h"
#include "ui/water/water_controls.h"

#include <memory>

namespace quorvel {

class WaterToolDialogs;

class WaterSubsystem final : public Subsystem {
public:
    explicit WaterSubsystem(MainContext &shell);
    ~WaterSubsystem() override;

    WaterContext &context() { return m_context; }
    WaterToolDialogs &toolDialogs() { return *m_tools; }

    void build(PanelSite &site) override;

protected:
    ToolDialogs *toolDialogOwner() const override;

private:
    WaterContext m_context;
    std::unique_ptr<WaterToolDialogs> m_tools;
};

}  // namespace quorvel
