#include "ui/water/water_subsystem.h"

#include "ui/water/water_panels.h"
#include "ui/water/water_tool_dialogs.h"

#include <QFrame>

namespace quorvel {

WaterSubsystem::WaterSubsystem(MainContext &shell)
    : m_context(shell), m_tools(std::make_unique<WaterToolDialogs>(m_context.window())) {}

WaterSubsystem::~WaterSubsystem() = default;

QStringList WaterSubsystem::modules() const { return {QStringLiteral("child11"), QStringLiteral("child12")}; }

void WaterSubsystem::build(PanelSite &site) {
    buildWaterPanels(m_context);
    const WaterControls &c = m_context.controls();
    site.addPanel(c.Frame1[Frame1::WaterProbability]);
    site.addPanel(c.Frame2);
}

QStringList WaterSubsystem::tools() const { return m_tools->toolNames(); }

void WaterSubsystem::runTool(const QString &tool) { m_tools->runTool(tool); }

bool WaterSubsystem::showToolDialog(const QString &form) { return m_tools->show(form); }

std::optional<bool> WaterSubsystem::toolDialogVisible(const QString &form) const {
    if (!m_tools->isForm(form)) return std::nullopt;
    return m_tools->isVisible(form);
}

bool WaterSubsystem::unloadToolDialog(const QString &form) { return m_tools->unload(form); }

bool WaterSubsystem::fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col) {
    return m_tools->fillCell(form, sheet, row, col);
}

void WaterSubsystem::closing() { m_tools->unloadAll(); }

}  // namespace quorvel
