#pragma once

// A fixture-unit dialog as a subsystem's tool-dialog owner holds it ("setname",
// "rsdljs"): shown from the tool as the last use left its total return, or from a units
// cell with the total return switched on (dwellings) or off (public buildings) first, and
// its result written back into the cell's row.

#include "ui/base/tool_dialog_result.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QAnyStringView>

namespace quorvel {

class CalcSheet;
class ToolDialog;
class ToolDialogs;

// How a tool-dialog owner builds the fixture-unit dialog over the catalogue of `Catalog`.
template <const FixtureUnitCatalog &(*Catalog)()>
ToolDialog *makeFixtureUnitDialog(QWidget *owner) {
    return new FixtureUnitDialog(Catalog(), owner);
}

// Shows the dialog of `form` as the last use left it and returns what it hands back.
FixtureUnitReturn showFixtureUnits(ToolDialogs &tools, QAnyStringView form);
// The same with the total return (Text3, Text4, Check1, Command2) switched first.
FixtureUnitReturn showFixtureUnits(ToolDialogs &tools, QAnyStringView form, bool totalReturn);

// The double-click on the units of `row`: shows the dialog with the total return on or
// off and writes what it hands back into `cells` of the row; without the total return
// only "结果返回" brings anything.
ToolDialogResult fixtureUnitsForCell(ToolDialogs &tools, QAnyStringView form, CalcSheet &sheet, int row,
                                     FixtureUnitCells cells, bool totalReturn);

}  // namespace quorvel
