#include "ui/base/module_values.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/main_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

namespace quorvel {

std::optional<QString> parameterControlValue(const QWidget *control, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Box:
            if (const auto *box = qobject_cast<const QLineEdit *>(control)) return box->text();
            break;
        case ParameterKind::List:
            if (const auto *list = qobject_cast<const QComboBox *>(control)) return list->currentText();
            break;
        case ParameterKind::CheckBox:
            if (const auto *box = qobject_cast<const QCheckBox *>(control)) return checkBoxCellText(box->isChecked());
            break;
        case ParameterKind::Option:
            if (const auto *button = qobject_cast<const QRadioButton *>(control))
                return optionCellText(button->isChecked());
            break;
    }
    return std::nullopt;
}

QWidget *modulePanel(const QWidget &window, QStringView moduleKey) {
    const ModuleSpec *spec = moduleByKey(moduleKey);
    return spec ? window.findChild<QFrame *>(QString::fromLatin1(spec->panel)) : nullptr;
}

ControlValues readModuleValues(const QWidget &window, QStringView moduleKey) {
    ControlValues values;
    const QWidget *panel = modulePanel(window, moduleKey);
    if (!panel) return values;
    for (const ParameterCell *cell : moduleParameterCells(moduleKey)) {
        const QString name = QString::fromLatin1(cell->control);
        if (const auto value = parameterControlValue(panel->findChild<QWidget *>(name), cell->kind))
            values.push_back({name, *value});
    }
    return values;
}

PressRecorder::PressRecorder(MainContext &context) {
    const QString key = context.shownModuleKey();
    const ModuleSpec *spec = moduleByKey(key);
    if (!spec || spec->sheet.index < 0) return;
    m_sheet = &context.sheet(spec->sheet.index);
    m_values = readModuleValues(*context.window(), key);
    // A run writes in batches: one signal per batch.
    m_watch = QObject::connect(m_sheet, &CalcSheet::cellsChanged, m_sheet, [this] { m_changed = true; });
}

PressRecorder::~PressRecorder() { QObject::disconnect(m_watch); }

void PressRecorder::finish(bool raised) {
    QObject::disconnect(m_watch);
    if (m_sheet && !holdsComputedFigure(*m_sheet))
        m_sheet->setPressed({});
    else if (m_sheet && (m_changed || !raised))
        m_sheet->setPressed(std::move(m_values));
    m_sheet = nullptr;
}

}  // namespace quorvel
