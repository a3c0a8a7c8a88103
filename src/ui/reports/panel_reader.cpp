#include "ui/reports/panel_reader.h"

#include "core/modules/module_catalog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

PanelTexts readPanelTexts(const QWidget &window, QStringView moduleKey) {
    PanelTexts out;
    const ModuleSpec *spec = moduleByKey(moduleKey);
    if (!spec) return out;
    // Only inside the module's own panel: a tool dialog may use the same control names.
    const QWidget *panel = window.findChild<QFrame *>(QString::fromLatin1(spec->panel));
    if (!panel) return out;
    for (const QString &name : summaryControls(moduleKey)) {
        const QWidget *w = panel->findChild<QWidget *>(name);
        if (const auto *box = qobject_cast<const QLineEdit *>(w)) {
            out.texts.insert(name, box->text());
        } else if (const auto *list = qobject_cast<const QComboBox *>(w)) {
            out.texts.insert(name, list->currentText());
        } else if (const auto *label = qobject_cast<const QLabel *>(w)) {
            out.texts.insert(name, label->text());
        } else if (const auto *check = qobject_cast<const QAbstractButton *>(w)) {
            out.texts.insert(name, check->text());
            if (check->isChecked()) out.ticked.insert(name);
        }
    }
    return out;
}

ModuleSummaryLines readModuleSummary(const QWidget &window, QStringView moduleKey) {
    return buildModuleSummary(moduleKey, readPanelTexts(window, moduleKey));
}

}  // namespace quorvel
