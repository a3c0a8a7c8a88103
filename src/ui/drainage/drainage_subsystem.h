#pragma once

// The drainage subsystem: the equivalent-method panel Frameps1 and its calculation.

#include "ui/base/subsystem.h"
#include "ui/drainage/drainage_controls.h"

namespace quorvel {

class DrainageSubsystem final : public Subsystem {
public:
    explicit DrainageSubsystem(MainContext &shell) : m_context(shell) {}

    DrainageContext &context() { return m_context; }

    void build(PanelSite &site) override;

private:
    DrainageContext m_context;
};

}  // namespace quorvel
