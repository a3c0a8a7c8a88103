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
    WaterContext m_context;
    std::unique_ptr<WaterToolDialogs> m_tools;
};

}  // namespace quorvel
