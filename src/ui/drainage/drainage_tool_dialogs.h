#pragma once

// The main window's owner of the drainage tool dialogs: the fixture-unit dialog "psdljs"
// (tool "miPSDLJS"), the pipe-hydraulics dialog "pssljs" ("miPSJS"), the
// concentrated-flow dialog "jzll" ("mijzlljs") and the septic-tank dialog "hfcjs"
// ("miHFCJS"). "pssljs" can be built hidden ahead of its first use and is then kept to
// the end.

#include "ui/base/tool_dialog_result.h"
#include "ui/base/tool_dialogs.h"
#include "ui/drainage/concentrated_flow_dialog.h"

#include <QString>

class QWidget;

namespace quorvel {

class CalcSheet;
class DrainHydraulicsDialog;
class FixtureUnitDialog;
class SepticTankDialog;

class DrainageToolDialogs : public ToolDialogs {
public:
    // The dialogs are owned by `owner` (the main window) and centred on it.
    explicit DrainageToolDialogs(QWidget *owner);

    // Builds "pssljs" hidden, so that its inputs are read and its table is computed
    // before it is first shown.
    void loadHydraulics();

    // Tool "miPSDLJS".
    ToolDialogResult showFixtureUnits();
    // The double-click on the units of the equivalent sheet: shows the dialog and, on
    // "结果返回", writes the summed units into that cell.
    ToolDialogResult fixtureUnitsForCell(CalcSheet &sheet, int row, int col);

    // The double-click on a concentrated-flow cell: shows the dialog and, on "结果返回",
    // writes the flow into that cell; an empty result leaves the cell as it was.
    ConcentratedFlowReturn concentratedFlowForCell(CalcSheet &sheet, int row, int col);

    // Fills a cell through "psdljs" (the fixture units of the equivalent sheet) or "jzll"
    // (a concentrated flow). False, doing nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col) override;

    // The dialogs while loaded (nullptr when not).
    FixtureUnitDialog *fixtureUnitDialog() const;
    DrainHydraulicsDialog *hydraulicsDialog() const;
    ConcentratedFlowDialog *concentratedFlowDialog() const;
    SepticTankDialog *septicTankDialog() const;
};

}  // namespace quorvel
