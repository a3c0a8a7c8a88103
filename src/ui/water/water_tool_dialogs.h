#pragma once

// The main window's owner of the water tool dialogs: the fixture-unit dialog "setname"
// (tool "miGSDLJS"), the pipe-hydraulics dialog "gssljs" ("miGSJS", and the velocity
// lists' item "调用给水水力计算工具") and the pressure-tank dialog "qygjs" ("miQYGJS").

#include "ui/base/tool_dialog_result.h"
#include "ui/base/tool_dialogs.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QString>

class QWidget;

namespace quorvel {

class CalcSheet;
class PressureTankDialog;
class WaterHydraulicsDialog;

class WaterToolDialogs : public ToolDialogs {
public:
    // The dialogs are owned by `owner` (the main window) and centred on it.
    explicit WaterToolDialogs(QWidget *owner);

    // Tool "miGSDLJS": shows the water fixture-unit dialog; the enabled state of its
    // total return stays as the last sheet double-click left it.
    FixtureUnitReturn showFixtureUnits();
    // The double-click on the units of either sheet: switches the total return on for the
    // dwellings' sheet or off for the public buildings', shows the dialog and writes its
    // result into `row` of `sheet`.
    ToolDialogResult fixtureUnitsForCell(CalcSheet &sheet, int row, bool totalReturn);

    // Fills a cell of the dwellings' or the public buildings' sheet through "setname": its
    // result goes into the row's units (and, for dwellings, households). False, doing
    // nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col) override;

    // The dialogs while loaded (nullptr when not).
    FixtureUnitDialog *fixtureUnitDialog() const;
    WaterHydraulicsDialog *hydraulicsDialog() const;
    PressureTankDialog *pressureTankDialog() const;
};

}  // namespace quorvel
