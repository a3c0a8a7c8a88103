#pragma once

// The three lines that restate a module's design parameters above the copy of its sheet
// in every report (the printed report, the workbook): pairs of a label's caption and a
// box's or list's text, as the user set them in the module's panel. Each module's lines
// stand in its catalogue row (ModuleSpec::summaryLines); here they are filled in.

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

}  // namespace quorvel
