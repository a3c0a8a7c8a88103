#include "ui/reports/panel_reader.h"

#include "core/document/parameter_map.h"
#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/main_context.h"
#include "ui/base/module_values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace quorvel {

PanelTexts readPanelTexts(const QWidget &window, QStringView moduleKey) {
    PanelTexts out;
    // Only inside the module's own panel: a tool dialog may use the same control names.
    const QWidget *panel = modulePanel(window, moduleKey);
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

namespace {

// The record of the module's last press; empty for a sheet never pressed.
const ControlValues &pressedValues(MainContext &shell, QStringView moduleKey) {
    static const ControlValues none;
    const ModuleSpec *spec = moduleByKey(moduleKey);
    return spec && spec->sheet.index >= 0 ? shell.sheet(spec->sheet.index).pressed() : none;
}

// The boxes changed since the sheet's last press (`pressed`, its record), in the order
// its lines state them.
QStringList changedSincePress(MainContext &shell, QStringView moduleKey, const ControlValues &pressed) {
    return changedParameters(pressed, shell.moduleValues(moduleKey.toString()), summaryControls(moduleKey));
}

}  // namespace

StatedPanel statedSummary(MainContext &shell, QStringView moduleKey, QStringView output) {
    const ControlValues &pressed = pressedValues(shell, moduleKey);
    const PanelTexts texts = withPressedValues(moduleKey, readPanelTexts(*shell.window(), moduleKey), pressed);
    return {buildModuleSummary(moduleKey, texts),
            changedPanelNote(changedSincePress(shell, moduleKey, pressed), output)};
}

QString changedSinceNote(MainContext &shell, QStringView moduleKey, QStringView output) {
    return changedPanelNote(changedSincePress(shell, moduleKey, pressedValues(shell, moduleKey)), output);
}

QString statedValue(MainContext &shell, QStringView moduleKey, QStringView control) {
    if (const QString *value = valueOf(pressedValues(shell, moduleKey), control)) return *value;
    const QWidget *panel = modulePanel(*shell.window(), moduleKey);
    const auto *box = panel ? panel->findChild<QLineEdit *>(control.toString()) : nullptr;
    return box ? box->text() : QString();
}

}  // namespace quorvel
