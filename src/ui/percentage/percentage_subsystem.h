#pragma once

// The percentage method: the water and drainage panels, the hot-water picker panel that no
// module shows, and the three fixture pickers beside their sheets.

#include "core/percentage/percent_fixture_table.h"
#include "ui/base/subsystem.h"
#include "ui/percentage/percentage_controls.h"

namespace quorvel {

class PercentageSubsystem final : public Subsystem {
public:
    explicit PercentageSubsystem(MainContext &shell) : Subsystem("percentage"), m_context(shell) {}

    PercentageContext &context() { return m_context; }

    void build(PanelSite &site) override;
    void moduleShown(const QString &key) override;
    void undoRestored(const QString &moduleKey, const UndoSnapshot &snapshot) override;

private:
    // A collapsed list comes back with its "<-隐藏" when its "<-显示" is hidden.
    void listShownAgain(PercentKind kind);

    PercentageContext m_context;
};

}  // namespace quorvel
