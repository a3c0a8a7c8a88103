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

    QStringList modules() const override;
    void build(PanelSite &site) override;
    void readSheetSetup(SheetSetupInputs &inputs) const override;
    QStringList tools() const override;
    void runTool(const QString &tool) override;
    bool showToolDialog(const QString &form) override;
    std::optional<bool> toolDialogVisible(const QString &form) const override;
    bool unloadToolDialog(const QString &form) override;
    bool fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col) override;
    void closing() override;

private:
    HotWaterContext m_context;
    std::unique_ptr<HotWaterToolDialogs> m_tools;
};

}  // namespace quorvel
