#pragma once

// The panels' values in and out of the parameter sheet, by the cell map of
// core/document/parameter_map.h. Controls are found by object name under a root widget
// (the main window), so this works on whatever panels stand there.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/control_values.h"

#include <QStringList>
#include <span>

class QWidget;

namespace quorvel {

// Copies the value of every mapped control found under `root` into its cell and
// touches no other cell. A control that is missing leaves its cell as it was. The
// sheet must be the parameter sheet of kParameterSheetSize rows and columns; writes
// outside it are lost.
void storeParameters(const QWidget &root, CalcSheet &parameterSheet);

// Puts every mapped cell back into its control, in the map's order (the boxes' checks
// run afterwards, checkRestoredBoxes):
// - a list gets its item through setListText, so its handler runs as a user's pick
//   does and fills the controls it fills; an editable list whose text is none of its
//   items takes the text as typed, without its handler;
// - a box gets its text with its signals blocked (a box kept since later gets its
//   default from an empty cell, ParameterCell::whenEmpty): its change handler's checks and
//   messages do not run for a stored value, and whatever such a handler would
//   recompute is itself a mapped control that follows in the order;
// - a check box is ticked by "1" and cleared by "0"; an option pair is set by "True"
//   or "False", and the chosen button is clicked so that its handler runs;
// - a cell that its control cannot take (a list text that is not an item, a missing
//   control, a check-box cell other than "0"/"1", a cell outside the sheet) is passed
//   over and the rest go on.
// The caller holds the window's "restoring" state meanwhile, so that handlers neither
// ask questions nor show messages for what a list fills.
// Handlers may touch the sheets (the sewage mode list clears columns of its sheet); the
// texts of `keepTexts` are put back as they were before, so a loaded document keeps
// every cell while the handlers' formatting (widths, colours) stays.
// Returns the object names of the controls passed over.
QStringList restoreParameters(QWidget &root, const SheetData &parameterSheet,
                              std::span<CalcSheet *const> keepTexts = {});

// Puts a module's own values (CalcSheet::panelValues) into the controls of its panel where
// any of them differs from what its control shows, else changes nothing: all of them, in
// the map's order, as restoreParameters puts cells back, so that a list's handler comes
// before the boxes it fills and each control ends with the module's value. The caller
// holds the window's "restoring" state. Returns the controls passed over.
QStringList putBackModuleValues(QWidget &window, QStringView moduleKey, const ControlValues &values);

// Runs the check of every mapped box (setBoxCheck) on the value it now holds, in the
// map's order: once a document is in place, a stored value that a box refuses gets the
// box's message and the text its check puts there, as if the user had typed it.
void checkRestoredBoxes(QWidget &root);

// The message naming the controls that restoreParameters passed over (they kept the
// values they had before the opening), by panel and label; empty when there are none.
QString passedOverMessage(const QStringList &passedOver);

}  // namespace quorvel
