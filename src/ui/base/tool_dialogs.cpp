#include "ui/base/tool_dialogs.h"

#include "ui/base/modal.h"

#include <QWidget>

namespace quorvel {

ToolDialogs::ToolDialogs(QWidget *owner, std::span<const ToolDialogRow> rows)
    : QObject(owner), m_owner(owner), m_rows(rows), m_dialogs(rows.size()) {}

ToolDialogs::~ToolDialogs() { unloadAll(); }

bool ToolDialogs::fillCell(const QString &, CalcSheet &, int, int) { return false; }

std::ptrdiff_t ToolDialogs::indexOf(QAnyStringView form) const {
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (form == QAnyStringView(m_rows[i].form)) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

QStringList ToolDialogs::toolNames() const {
    QStringList names;
    for (const ToolDialogRow &row : m_rows) names << QString::fromUtf8(row.tool);
    return names;
}

bool ToolDialogs::isForm(QAnyStringView form) const { return indexOf(form) >= 0; }

bool ToolDialogs::runTool(QAnyStringView tool) {
    for (const ToolDialogRow &row : m_rows)
        if (tool == QAnyStringView(row.tool)) return show(row.form);
    return false;
}

bool ToolDialogs::show(QAnyStringView form) {
    const std::ptrdiff_t i = indexOf(form);
    if (i < 0) return false;
    modal().exec(loadDialog(form));
    dropIfUnloaded(form);
    return true;
}

bool ToolDialogs::isVisible(QAnyStringView form) const {
    const QDialog *d = dialog(form);
    return d && d->isVisible();
}

bool ToolDialogs::unload(QAnyStringView form) {
    const std::ptrdiff_t i = indexOf(form);
    if (i < 0) return false;
    unloadAt(static_cast<std::size_t>(i));
    return true;
}

void ToolDialogs::unloadAll() {
    for (const bool last : {false, true})
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].unloadsLast == last) unloadAt(i);
}

ToolDialog *ToolDialogs::dialog(QAnyStringView form) const {
    const std::ptrdiff_t i = indexOf(form);
    return i < 0 ? nullptr : m_dialogs[static_cast<std::size_t>(i)].data();
}

ToolDialog &ToolDialogs::loadDialog(QAnyStringView form) {
    const auto i = static_cast<std::size_t>(indexOf(form));
    QPointer<ToolDialog> &d = m_dialogs.at(i);
    if (!d) d = m_rows[i].make(m_owner);
    return *d;
}

void ToolDialogs::loadHidden(QAnyStringView form) {
    if (dialog(form)) return;
    // Hidden by name, not only never shown: a dialog that was never hidden hides itself
    // again when it is deleted, which needs the application still running.
    loadDialog(form).hide();
}

void ToolDialogs::dropIfUnloaded(QAnyStringView form) {
    const std::ptrdiff_t i = indexOf(form);
    if (i < 0) return;
    const QPointer<ToolDialog> &d = m_dialogs[static_cast<std::size_t>(i)];
    if (d && d->isUnloaded()) delete d.data();
}

void ToolDialogs::unloadAt(std::size_t i) {
    const QPointer<ToolDialog> &d = m_dialogs[i];
    if (!d) return;
    d->unload();
    delete d.data();
}

}  // namespace quorvel
