#pragma once

// The drainage subsystem: the equivalent-method panel Frameps1 and its calculation, and
// the drainage tool dialogs with the double-clicks on the fixture-unit cells of sheet 3
// and the concentrated-flow cells of sheet 10.

#include "ui/base/subsystem.h"
#include "ui/drainage/drainage_controls.h"

#include <memory>

namespace quorvel {

class DrainageToolDialogs;

class DrainageSubsystem final : public Subsystem {
public:
    explicit DrainageSubsystem(MainContext &shell);
    ~DrainageSubsystem() override;

    DrainageContext &context() { return m_context; }
    DrainageToolDialogs &toolDialogs() { return *m_tools; }

    void build(PanelSite &site) override;

protected:
    ToolDialogs *toolDialogOwner() const override;

private:
    DrainageContext m_context;
    std::unique_ptr<DrainageToolDialogs> m_tools;
};

}  // namespace quorvel
