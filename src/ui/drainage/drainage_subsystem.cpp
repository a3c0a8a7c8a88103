#include "ui/drainage/drainage_subsystem.h"

#include "ui/drainage/drainage_panel.h"
#include "ui/drainage/drainage_tool_dialogs.h"

#include <QFrame>
#include <QPushButton>

namespace quorvel {

DrainageSubsystem::DrainageSubsystem(MainContext &shell)
    : m_context(shell), m_tools(std::make_unique<DrainageToolDialogs>(m_context.window())) {}

DrainageSubsystem::~DrainageSubsystem() = default;

QStringList DrainageSubsystem::modules() const { return {QStringLiteral("child21")}; }

void DrainageSubsystem::build(PanelSite &site) {
    // The pipe-hydraulics dialog is loaded on first use, with its stored inputs and its
    // first computation, and then lives until the end.
    buildDrainagePanel(m_context);
    auto &c = m_context.controls();
    site.addPanel(c.Frameps1);
}

QStringList DrainageSubsystem::tools() const { return m_tools->toolNames(); }

void DrainageSubsystem::runTool(const QString &tool) { m_tools->runTool(tool); }

bool DrainageSubsystem::showToolDialog(const QString &form) { return m_tools->show(form); }

std::optional<bool> DrainageSubsystem::toolDialogVisible(const QString &form) const {
    if (!m_tools->isForm(form)) return std::nullopt;
    return m_tools->isVisible(form);
}

bool DrainageSubsystem::unloadToolDialog(const QString &form) { return m_tools->unload(form); }

bool DrainageSubsystem::fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col) {
    return m_tools->fillCell(form, sheet, row, col);
}

void DrainageSubsystem::closing() { m_tools->unloadAll(); }

}  // namespace quorvel
