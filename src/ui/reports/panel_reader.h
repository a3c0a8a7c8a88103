#pragma once

// Reads what the summary lines of a module need from its parameter panel: the controls
// are found by their object names inside the module's panel, so the reports depend on no
// subsystem's code.

#include "core/reports/module_summary.h"

#include <QStringView>

class QWidget;

namespace quorvel {

class MainContext;

// The texts and captions the module's lines read, as the panel shows them now; a
// control the panel lacks is left out and gives an empty piece.
PanelTexts readPanelTexts(const QWidget &window, QStringView moduleKey);

// buildModuleSummary over the panel as it stands.
ModuleSummaryLines readModuleSummary(const QWidget &window, QStringView moduleKey);

// What every output states of a module's panel. A sheet that was pressed keeps the values
// its last press read (CalcSheet::pressed), and its results were computed with them: the
// lines state those, never the boxes as they are now, and where the panel differs from
// them the note says which boxes changed since (changedPanelNote, for `output`). A sheet
// that holds no computed figure (never pressed, cleared, or emptied by a refused press)
// states no panel values and no note.
struct StatedPanel {
    ModuleSummaryLines summary;
    QString note;  // empty: the panel shows what the lines state
    friend bool operator==(const StatedPanel &, const StatedPanel &) = default;
};
StatedPanel statedSummary(MainContext &shell, QStringView moduleKey, QStringView output = u"本计算书");

// The note alone, for an output that states no lines (the text export, the profile).
QString changedSinceNote(MainContext &shell, QStringView moduleKey, QStringView output);

// A control's value as the outputs take it: the last press's where the sheet holds one
// with it, else what the module's panel shows (a box's text).
QString statedValue(MainContext &shell, QStringView moduleKey, QStringView control);

}  // namespace quorvel
