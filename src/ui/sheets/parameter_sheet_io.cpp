#include "ui/sheets/parameter_sheet_io.h"

#include "core/sheets/parameter_map.h"
#include "ui/base/box_check.h"
#include "ui/base/list_control.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace quorvel {

namespace {

template <class W>
W *control(const QWidget &root, const char *name) {
    return name ? root.findChild<W *>(QLatin1String(name)) : nullptr;
}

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

bool putBack(QWidget &root, const ParameterCell &cell, const QString &text) {
    switch (cell.kind) {
        case ParameterKind::Box: {
            auto *box = control<QLineEdit>(root, cell.control);
            if (!box) return false;
            const QSignalBlocker quiet(box);
            box->setText(text);
            return true;
        }
        case ParameterKind::List: {
            auto *list = control<QComboBox>(root, cell.control);
            if (!list) return false;
            if (setListText(list, text)) return true;
            if (!list->isEditable()) return false;
            list->setEditText(text);
            return true;
        }
        case ParameterKind::CheckBox: {
            auto *box = control<QCheckBox>(root, cell.control);
            const std::optional<bool> ticked = checkBoxFromCell(text);
            if (!box || !ticked) return false;
            pressInto(box, *ticked);
            return true;
        }
        case ParameterKind::Option: {
            const std::optional<bool> selected = optionFromCell(text);
            if (!selected) return false;
            auto *button = control<QRadioButton>(root, *selected ? cell.control : cell.partner);
            if (!button) return false;
            pressInto(button, true);
            return true;
        }
    }
    return false;
}

}  // namespace

void StoreParameters(const QWidget &root, CalcSheet &parameterSheet) {
    CalcSheet::Batch batch(parameterSheet);
    for (const ParameterCell &cell : parameterCells()) {
        QString text;
        switch (cell.kind) {
            case ParameterKind::Box:
                if (auto *box = control<QLineEdit>(root, cell.control))
                    text = box->text();
                else
                    continue;
                break;
            case ParameterKind::List:
                if (auto *list = control<QComboBox>(root, cell.control))
                    text = list->currentText();
                else
                    continue;
                break;
            case ParameterKind::CheckBox:
                if (auto *box = control<QCheckBox>(root, cell.control))
                    text = checkBoxCellText(box->isChecked());
                else
                    continue;
                break;
            case ParameterKind::Option:
                if (auto *button = control<QRadioButton>(root, cell.control))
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
    for (const ParameterCell &cell : parameterCells()) {
        const std::optional<QString> text = cellText(parameters, cell.row, cell.col);
        if (!text || !putBack(root, cell, *text)) passedOver << QString::fromLatin1(cell.control);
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
    for (const ParameterCell &cell : parameterCells())
        if (cell.kind == ParameterKind::Box) runBoxCheck(control<QLineEdit>(root, cell.control));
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
