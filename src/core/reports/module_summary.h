#pragma once

// The three lines that restate a module's design parameters above the copy of its sheet
// in every report (the printed report, the workbook): pairs of a label's caption and a
// box's or list's text, as the user set them in the module's panel. Each module's lines
// stand in its catalogue row (ModuleSpec::summaryLines); here they are filled in.

#include "core/sheets/control_values.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace quorvel {

// What the lines read of a panel, by the controls' object names ("de_0", "Labelys_6"):
// a box's or list's current text and a label's or check box's caption, unchanged.
struct PanelTexts {
    QHash<QString, QString> texts;
    QSet<QString> ticked;  // the check boxes that are ticked
};

struct ModuleSummaryLines {
    int sheet = 0;  // the sheet whose rows the report prints
    std::array<QString, 3> lines;
    friend bool operator==(const ModuleSummaryLines &, const ModuleSummaryLines &) = default;
};

// The sheet and the three lines of a module. A module without lines gives its own sheet
// (the one its commands act on) and three empty lines; a key that is no module (the root
// "a", a group) gives sheet 0 and three empty lines.
ModuleSummaryLines buildModuleSummary(QStringView moduleKey, const PanelTexts &panel);

// The controls the lines of a module read, in order of first use; empty for a key
// without lines.
QStringList summaryControls(QStringView moduleKey);

// The texts that the lines state of a sheet that was pressed: the values the press read
// (CalcSheet::pressed) in place of the panel's, a box's or list's text and a check box's
// tick ("1"); the labels' captions, and every control the press did not read, as the
// panel shows them.
PanelTexts withPressedValues(QStringView moduleKey, PanelTexts panel, const ControlValues &pressed);

// The captions the panel shows beside the controls a module's lines state, by control:
// the label that stands before the control in its line, joined to it by a sign alone
// ("{Label2_6}:{Textzp_3}": the label's text as the panel shows it), else the line's own
// words before it ("用水定额：{de_0}": "用水定额"), without the colon or sign that joins them.
QHash<QString, QString> shownCaptions(QStringView moduleKey, const PanelTexts &panel);

// What an output says when the panel changed since the last "计算": the changed boxes by
// the captions the panel shows, and what the output holds, "本计算书" for a report. Empty when none changed.
// "面板已在上次计算后改动（重现期P），本计算书按上次计算的参数输出，请重新计算"
QString changedPanelNote(const QStringList &changed, QStringView output);

}  // namespace quorvel
