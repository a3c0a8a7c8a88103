#include "ui/sheets/parameter_sheet_io.h"

#include "core/document/parameter_map.h"
#include "ui/base/box_check.h"
#include "ui/base/list_control.h"
#include "ui/base/module_values.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRect>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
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

    // The control of a cell, of the cell's kind.
    QWidget *find(const ParameterCell &cell) const {
        switch (cell.kind) {
            case ParameterKind::Box:
                return find<QLineEdit>(cell.control);
            case ParameterKind::List:
                return find<QComboBox>(cell.control);
            case ParameterKind::CheckBox:
                return find<QCheckBox>(cell.control);
            case ParameterKind::Option:
                return find<QRadioButton>(cell.control);
        }
        return nullptr;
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

// Keeps the texts of a sheet from the handlers that run while the panels are put back.
// The sheet's content is copied only when a text is about to change or rows or columns
// are about to move (nearly never: copying fifteen full sheets, and comparing every cell
// with its copy afterwards, took longer than putting back the panels), and then only the
// cells whose texts changed get them back, or every cell once rows or columns moved or
// the whole sheet was replaced.
class TextKeeper {
public:
    explicit TextKeeper(CalcSheet &sheet) : m_sheet(sheet) {
        const auto keep = [this](const QRect &cells) {
            if (!m_before) m_before = m_sheet.data();
            m_cells = m_cells.united(cells);
        };
        const auto keepAll = [keep] { keep(QRect(0, 0, INT_MAX, INT_MAX)); };
        m_connections = {
            QObject::connect(&sheet, &CalcSheet::textAboutToChange,
                             [keep](int row, int col) { keep(QRect(col, row, 1, 1)); }),
            QObject::connect(&sheet, &CalcSheet::aboutToReset, keepAll),
            QObject::connect(&sheet, &CalcSheet::rowsAboutToBeInserted, keepAll),
            QObject::connect(&sheet, &CalcSheet::rowsAboutToBeRemoved, keepAll),
        };
    }
    ~TextKeeper() { disconnect(); }
    TextKeeper(const TextKeeper &) = delete;
    TextKeeper &operator=(const TextKeeper &) = delete;

    // Gives the changed cells their texts back, as far as both the sheet and the copy reach.
    void putBack() {
        disconnect();
        if (!m_before || m_cells.isEmpty()) return;
        const SheetData &old = *m_before;
        const int top = std::max(m_cells.top(), 0);
        const int left = std::max(m_cells.left(), 0);
        const int bottom = std::min({m_cells.bottom(), m_sheet.rows() - 1, old.rows - 1});
        const int right = std::min({m_cells.right(), m_sheet.cols() - 1, old.cols - 1});
        CalcSheet::Batch batch(m_sheet);
        for (int r = top; r <= bottom; ++r)
            for (int c = left; c <= right; ++c)
                m_sheet.setText(r, c, old.cells[static_cast<std::size_t>(r * old.cols + c)].text);
    }

private:
    void disconnect() {
        for (const QMetaObject::Connection &c : m_connections) QObject::disconnect(c);
    }

    CalcSheet &m_sheet;
    std::optional<SheetData> m_before;
    QRect m_cells;  // columns as x, rows as y
    std::array<QMetaObject::Connection, 4> m_connections;
};

}  // namespace

void storeParameters(const QWidget &root, CalcSheet &parameterSheet) {
    const ParameterControls controls(root);
    CalcSheet::Batch batch(parameterSheet);
    for (const ParameterCell &cell : parameterCells())
        if (const auto text = parameterControlValue(controls.find(cell), cell.kind))
            parameterSheet.setText(cell.row, cell.col, *text);
}

QStringList restoreParameters(QWidget &root, const SheetData &parameterSheet, std::span<CalcSheet *const> keepTexts) {
    // A copy: a handler may write into the sheets while we read them.
    const SheetData parameters = parameterSheet;
    std::vector<std::unique_ptr<TextKeeper>> keepers;
    keepers.reserve(keepTexts.size());
    for (CalcSheet *sheet : keepTexts) keepers.push_back(std::make_unique<TextKeeper>(*sheet));

    QStringList passedOver;
    const ParameterControls controls(root);
    for (const ParameterCell &cell : parameterCells()) {
        std::optional<QString> text = cellText(parameters, cell.row, cell.col);
        if (text && text->isEmpty() && cell.whenEmpty) text = QString::fromUtf8(cell.whenEmpty);
        if (!text || !putBack(controls, cell, *text)) passedOver << QString::fromLatin1(cell.control);
    }

    for (const std::unique_ptr<TextKeeper> &keeper : keepers) keeper->putBack();
    return passedOver;
}

QStringList putBackModuleValues(QWidget &window, QStringView moduleKey, const ControlValues &values) {
    QStringList passedOver;
    QWidget *panel = modulePanel(window, moduleKey);
    if (!panel) return passedOver;
    const ParameterControls controls(*panel);
    const std::vector<const ParameterCell *> cells = moduleParameterCells(moduleKey);
    // Nothing runs while the panel shows them already: a list's handler fills boxes.
    const bool shown = std::all_of(cells.begin(), cells.end(), [&](const ParameterCell *cell) {
        const QString *text = valueOf(values, QLatin1String(cell->control));
        return !text || parameterControlValue(controls.find(*cell), cell->kind) == *text;
    });
    if (shown) return passedOver;
    for (const ParameterCell *cell : cells)
        if (const QString *text = valueOf(values, QLatin1String(cell->control));
            text && !putBack(controls, *cell, *text))
            passedOver << QString::fromLatin1(cell->control);
    return passedOver;
}

void checkRestoredBoxes(QWidget &root) {
    const ParameterControls controls(root);
    for (const ParameterCell &cell : parameterCells())
        if (cell.kind == ParameterKind::Box) runBoxCheck(controls.find<QLineEdit>(cell.control));
}

QString passedOverMessage(const QStringList &passedOver) {
    if (passedOver.isEmpty()) return {};
    QStringList names;
    for (const QString &name : passedOver) {
        const ParameterCell *cell = parameterCellOf(name);
        names << (cell ? parameterCellName(*cell) : name);
    }
    return QStringLiteral("文档中以下参数的值无法恢复，仍保留打开前的值：\n") + names.join(u'\n');
}

}  // namespace quorvel
