#pragma once

// Reads what the summary lines of a module need from its parameter panel: the controls
// are found by their object names inside the module's panel, so the reports depend on no
// subsystem's code.

#include "core/reports/module_summary.h"

#include <QStringView>

class QWidget;

namespace quorvel {

// The texts and captions the module's lines read, as the panel shows them now; a
// control the panel lacks is left out and gives an empty piece.
PanelTexts readPanelTexts(const QWidget &window, QStringView moduleKey);

// buildModuleSummary over the panel as it stands.
ModuleSummaryLines readModuleSummary(const QWidget &window, QStringView moduleKey);

}  // namespace quorvel
