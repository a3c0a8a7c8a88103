#pragma once

// The cell map of the parameter sheet: which panel control's value travels in which
// cell of a project document, and the order in which opening a document puts the
// values back. The order puts every control after the lists whose change sets it,
// so that after opening each control holds its own stored value.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/control_values.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

enum class ParameterKind : std::uint8_t {
    Box,       // a text box: its text exactly as shown, units included ("5(min)")
    List,      // a drop-down list: the text of its item
    CheckBox,  // "1" ticked, "0" not
    Option,    // an option pair: "True" when `control` is selected, "False" selects `partner`
};

// The modules that read a control in their calculation or state it in their reports, by
// key. Each keeps its own value of it (the main window keeps them; a document carries them
// with the module sheets, CalcSheet::panelValues): where two modules show one panel,
// switching between them shows each one's own.
struct ParameterModules {
    std::array<const char *, 3> keys{};  // the unused ones null
    template <typename Key>
    bool contains(const Key &key) const {
        for (const char *k : keys)
            if (k && key == QLatin1String(k)) return true;
        return false;
    }
};

struct ParameterCell {
    int row;
    int col;
    const char *control;  // object name, "(i)" written "_i"
    ParameterKind kind;
    ParameterModules modules;
    const char *label;              // UTF-8, the control's label on its panel
    const char *partner = nullptr;  // Option only: the button that "False" selects
    // A box kept since documents were written without it: the text that an empty cell
    // gives it, its default. Such a document held nothing there, so it opens with the
    // default; a box saved empty opens with it too.
    const char *whenEmpty = nullptr;
};

// Every mapped cell, in the order of putting back. Cells not listed are never written.
std::span<const ParameterCell> parameterCells();

// A control as the user finds it: its panel and its label ("当量法→给水计算：建筑名称").
QString parameterCellName(const ParameterCell &cell);

// The cell of a control, by object name; nullptr when the control is not stored.
const ParameterCell *parameterCellOf(QStringView control);

// The cells of the controls a module reads or states (ParameterCell::modules), in the
// order of putting back; none for a key that is no module or a module without a panel.
std::vector<const ParameterCell *> moduleParameterCells(QStringView moduleKey);

// The controls whose value in `now` differs from the one in `pressed` (a control that
// `now` lacks is passed over): the boxes changed since a press. Those named in `order`
// come first, in its order (the order in which a report's lines state them), the others
// after them in the order of `pressed`.
QStringList changedControls(const ControlValues &pressed, const ControlValues &now, const QStringList &order = {});
// The same controls by their parameter-sheet labels, each label once.
QStringList changedParameters(const ControlValues &pressed, const ControlValues &now, const QStringList &order = {});

// The text of a parameter sheet's cell; empty when the cell lies outside the sheet: a
// parameter sheet of another size has no value for that control, which is not the same
// as an empty text.
std::optional<QString> cellText(const SheetData &sheet, int row, int col);

// What a module sheet carries of its module's own values into a document: those that
// differ from the parameter sheet's cell of their control (a control without a cell counts
// as differing), so that a document whose modules agree with the parameter sheet is
// written as it always was. A value the sheet does not carry is the parameter sheet's: a
// document written before modules kept their own values gives its one set to each.
ControlValues valuesBesideParameterSheet(const ControlValues &values, const SheetData &parameterSheet);

// Cell texts of the two-state controls, and their reading back. A text that is none of
// the two values gives no value: the control cannot take it and is passed over.
QString checkBoxCellText(bool ticked);
std::optional<bool> checkBoxFromCell(QStringView text);
QString optionCellText(bool selected);
std::optional<bool> optionFromCell(QStringView text);

}  // namespace quorvel
