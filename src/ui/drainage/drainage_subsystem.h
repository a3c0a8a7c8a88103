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

    QStringList modules() const override;
    void build(PanelSite &site) override;
    QStringList tools() const override;
    void runTool(const QString &tool) override;
    bool showToolDialog(const QString &form) override;
    std::optional<bool> toolDialogVisible(const QString &form) const override;
    bool unloadToolDialog(const QString &form) override;
    bool fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col) override;
    void closing() override;

private:
    DrainageContext m_context;
    std::unique_ptr<DrainageToolDialogs> m_tools;
};

}  // namespace quorvel
