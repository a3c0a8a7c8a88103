#include "ui/sheets/parameter_sheet_io.h"

#include "core/sheets/parameter_map.h"
#include "ui/base/box_check.h"
#include "ui/base/list_control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

// The parameter controls under a root, found in one walk over its widgets rather than
// one search of the whole window per control (some two hundred searches were most of the
// time of storing and restoring the panels' values). A control is the one that
// findChild would give: the first of its name and type, looking at an object's children
// before their children. One that has gone since, or that was not there yet (a handler
// may build or rebuild a panel), is searched for as before.
class ParameterControls {
public:
    explicit ParameterControls(const QWidget &root) : m_root(root) {
        for (const ParameterCell &cell : parameterCells()) {
            m_found[QLatin1String(cell.control)];
            if (cell.partner) m_found[QLatin1String(cell.partner)];
        }
        collect(root);
    }

    template <class W>
    W *find(const char *name) const {
        if (!name) return nullptr;
        const QLatin1String key(name);
        if (const auto it = m_found.constFind(key); it != m_found.cend())
            for (const QPointer<QObject> &object : *it) {
                if (!object) return m_root.findChild<W *>(key);
                if (W *w = qobject_cast<W *>(object.data())) return w;
            }
        return m_root.findChild<W *>(key);
    }

private:
    void collect(const QObject &parent) {
        const QObjectList &children = parent.children();
        for (QObject *child : children)
            if (const auto it = m_found.find(child->objectName()); it != m_found.end()) it->push_back(child);
        for (QObject *child : children) collect(*child);
    }

    const QWidget &m_root;
    QHash<QString, std::vector<QPointer<QObject>>> m_found;
};

// Empty when the cell lies outside the sheet: a parameter sheet that is not 15 by 15
// has no value for that control, which is not the same as an empty text.
std::optional<QString> cellText(const SheetData &d, int row, int col) {
    if (row < 0 || col < 0 || row >= d.rows || col >= d.cols) return std::nullopt;
    return d.cells[static_cast<std::size_t>(row * d.cols + col)].text;
}

// Sets a two-state button as a user's click would, so that a handler on clicked or on
// toggled runs; a disabled button cannot be clicked and is only set.
void pressInto(QAbstractButton *button, bool checked) {
    if (button->isChecked() == checked && !button->autoExclusive()) return;
    if (button->isEnabled())
        button->click();
    else
        button->setChecked(checked);
}

bool putBack(const ParameterControls &controls, const ParameterCell &cell, const QString &text) {
    switch (cell.kind) {
        case ParameterKind::Box: {
            auto *box = controls.find<QLineEdit>(cell.control);
            if (!box) return false;
            const QSignalBlocker quiet(box);
            box->setText(text);
            return true;
        }
        case ParameterKind::List: {
            auto *list = controls.find<QComboBox>(cell.control);
            if (!list) return false;
            if (setListText(list, text)) return true;
            if (!list->isEditable()) return false;
            list->setEditText(text);
            return true;
        }
        case ParameterKind::CheckBox: {
            auto *box = controls.find<QCheckBox>(cell.control);
            const std::optional<bool> ticked = checkBoxFromCell(text);
            if (!box || !ticked) return false;
            pressInto(box, *ticked);
            return true;
        }
        case ParameterKind::Option: {
            const std::optional<bool> selected = optionFromCell(text);
            if (!selected) return false;
            auto *button = controls.find<QRadioButton>(*selected ? cell.control : cell.partner);
            if (!button) return false;
            pressInto(button, true);
            return true;
        }
    }
    return false;
}

}  // namespace

void StoreParameters(const QWidget &root, CalcSheet &parameterSheet) {
    const ParameterControls controls(root);
    CalcSheet::Batch batch(parameterSheet);
    for (const ParameterCell &cell : parameterCells()) {
        QString text;
        switch (cell.kind) {
            case ParameterKind::Box:
                if (auto *box = controls.find<QLineEdit>(cell.control))
                    text = box->text();
                else
                    continue;
                break;
            case ParameterKind::List:
                if (auto *list = controls.find<QComboBox>(cell.control))
                    text = list->currentText();
                else
                    continue;
                break;
            case ParameterKind::CheckBox:
                if (auto *box = controls.find<QCheckBox>(cell.control))
                    text = checkBoxCellText(box->isChecked());
                else
                    continue;
                break;
            case ParameterKind::Option:
                if (auto *button = controls.find<QRadioButton>(cell.control))
                    text = optionCellText(button->isChecked());
                else
                    continue;
                break;
        }
        parameterSheet.setText(cell.row, cell.col, text);
    }
}

QStringList RestoreParameters(QWidget &root, const SheetData &parameterSheet, std::span<CalcSheet *const> keepTexts) {
    // Copies: a handler may write into the sheets while we read them.
    const SheetData parameters = parameterSheet;
    std::vector<SheetData> before;
    before.reserve(keepTexts.size());
    for (const CalcSheet *sheet : keepTexts) before.push_back(sheet->data());

    QStringList passedOver;
    const ParameterControls controls(root);
    for (const ParameterCell &cell : parameterCells()) {
        const std::optional<QString> text = cellText(parameters, cell.row, cell.col);
        if (!text || !putBack(controls, cell, *text)) passedOver << QString::fromLatin1(cell.control);
    }

    for (std::size_t i = 0; i < keepTexts.size(); ++i) {
        CalcSheet &sheet = *keepTexts[i];
        const SheetData &old = before[i];
        CalcSheet::Batch batch(sheet);
        const int rows = std::min(sheet.rows(), old.rows);
        const int cols = std::min(sheet.cols(), old.cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                sheet.setText(r, c, old.cells[static_cast<std::size_t>(r * old.cols + c)].text);
    }
    return passedOver;
}

void CheckRestoredBoxes(QWidget &root) {
    const ParameterControls controls(root);
    for (const ParameterCell &cell : parameterCells())
        if (cell.kind == ParameterKind::Box) runBoxCheck(controls.find<QLineEdit>(cell.control));
}

QString PassedOverMessage(const QStringList &passedOver) {
    if (passedOver.isEmpty()) return {};
    QStringList names;
    for (const QString &name : passedOver) {
        const ParameterCell *cell = parameterCellOf(name);
        names << (cell ? parameterCellName(*cell) : name);
    }
    return QStringLiteral("文档中以下参数的值无法恢复，仍保留打开前的值：\n") + names.join(u'\n');
}

}  // namespace quorvel
