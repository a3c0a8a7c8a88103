#include "ui/base/subsystem.h"

#include "core/modules/module_catalog.h"
#include "ui/base/tool_dialogs.h"

#include <cstring>

namespace quorvel {

Subsystem::Subsystem(const char *name) {
    for (const ModuleSpec &m : moduleCatalog())
        if (std::strcmp(m.subsystem, name) == 0) m_modules << QString::fromLatin1(m.key);
}

QStringList Subsystem::tools() const {
    const ToolDialogs *owner = toolDialogOwner();
    return owner ? owner->toolNames() : QStringList();
}

void Subsystem::runTool(const QString &tool) {
    if (ToolDialogs *owner = toolDialogOwner()) owner->runTool(tool);
}

bool Subsystem::showToolDialog(const QString &form) {
    ToolDialogs *owner = toolDialogOwner();
    return owner && owner->show(form);
}

std::optional<bool> Subsystem::toolDialogVisible(const QString &form) const {
    const ToolDialogs *owner = toolDialogOwner();
    if (!owner || !owner->isForm(form)) return std::nullopt;
    return owner->isVisible(form);
}

bool Subsystem::unloadToolDialog(const QString &form) {
    ToolDialogs *owner = toolDialogOwner();
    return owner && owner->unload(form);
}

bool Subsystem::fillCellFromTool(const QString &form, CalcSheet &sheet, int row, int col) {
    ToolDialogs *owner = toolDialogOwner();
    return owner && owner->fillCell(form, sheet, row, col);
}

void Subsystem::closing() {
    if (ToolDialogs *owner = toolDialogOwner()) owner->unloadAll();
}

}  // namespace quorvel
