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
// its lines state them, by the captions the panel shows beside them: a check box or option
// by its own, a box or list by the one its lines give it (shownCaptions), else by its label
// on the parameter sheet.
// `shown`: the panel's texts as it stands (readPanelTexts), whose labels give the captions.
QStringList changedSincePress(MainContext &shell, QStringView moduleKey, const ControlValues &pressed,
                              const PanelTexts &shown) {
    const QStringList controls =
        changedControls(pressed, shell.moduleValues(moduleKey.toString()), summaryControls(moduleKey));
    if (controls.isEmpty()) return {};
    const QWidget *panel = modulePanel(*shell.window(), moduleKey);
    const QHash<QString, QString> captions = shownCaptions(moduleKey, shown);
    QStringList named;
    for (const QString &control : controls) {
        const auto *button = panel ? panel->findChild<const QAbstractButton *>(control) : nullptr;
        QString caption = button ? QString(button->text()).remove(u'&') : captions.value(control);
        if (caption.isEmpty()) {
            const ParameterCell *cell = parameterCellOf(control);
            caption = cell ? QString::fromUtf8(cell->label) : control;
        }
        if (!named.contains(caption)) named << caption;
    }
    return named;
}

// Whether the module's sheet holds no figure, so that no panel value was used on it.
bool nothingComputed(MainContext &shell, QStringView moduleKey) {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    return spec && spec->sheet.index >= 0 && !holdsComputedFigure(shell.sheet(spec->sheet.index));
}

}  // namespace

StatedPanel statedSummary(MainContext &shell, QStringView moduleKey, QStringView output) {
    // An output states only values that some figure on it was computed with.
    if (nothingComputed(shell, moduleKey)) {
        ModuleSummaryLines none;
        none.sheet = currentSheet(moduleKey).value_or(0);
        return {none, QString()};
    }
    const ControlValues &pressed = pressedValues(shell, moduleKey);
    const PanelTexts shown = readPanelTexts(*shell.window(), moduleKey);
    return {buildModuleSummary(moduleKey, withPressedValues(moduleKey, shown, pressed)),
            changedPanelNote(changedSincePress(shell, moduleKey, pressed, shown), output)};
}

QString changedSinceNote(MainContext &shell, QStringView moduleKey, QStringView output) {
    if (nothingComputed(shell, moduleKey)) return {};
    return changedPanelNote(changedSincePress(shell, moduleKey, pressedValues(shell, moduleKey),
                                              readPanelTexts(*shell.window(), moduleKey)),
                            output);
}

QString statedValue(MainContext &shell, QStringView moduleKey, QStringView control) {
    if (const QString *value = valueOf(pressedValues(shell, moduleKey), control)) return *value;
    const QWidget *panel = modulePanel(*shell.window(), moduleKey);
    const auto *box = panel ? panel->findChild<QLineEdit *>(control.toString()) : nullptr;
    return box ? box->text() : QString();
}

}  // namespace quorvel
