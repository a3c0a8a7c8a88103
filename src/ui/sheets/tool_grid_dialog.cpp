#include "ui/sheets/tool_grid_dialog.h"

#include "ui/sheets/sheet_view.h"

namespace quorvel {

ToolGridDialog::ToolGridDialog(QWidget *owner, const QString &form, const QString &caption)
    : ToolDialog(owner, form, caption), m_grid(0) {
    m_grid.setObjectName(QStringLiteral("fa"));
}

ToolGridDialog::~ToolGridDialog() {
    // The view goes first: it watches the sheet, which is a member.
    delete m_fa;
}

void ToolGridDialog::setGridView(ToolGrid view) {
    m_fa = view.view;
    m_gridEvents = std::move(view.events);
}

}  // namespace quorvel
