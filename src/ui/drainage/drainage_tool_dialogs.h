#pragma once

// The main window's owner of the drainage tool dialogs: the fixture-unit dialog "psdljs",
// the pipe-hydraulics dialog "pssljs", the concentrated-flow dialog "jzll" and the
// septic-tank dialog "hfcjs". A dialog is built (loaded) at its first use, "pssljs"
// already at start-up, and kept, hidden, between displays; when its close box unloaded
// it, it is deleted after the modal call and the next use builds a new one.

#include "ui/base/tool_dialog_result.h"
#include "ui/drainage/concentrated_flow_dialog.h"
#include "ui/drainage/drain_hydraulics_dialog.h"
#include "ui/drainage/septic_tank_dialog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel {

class CalcSheet;

class DrainageToolDialogs : public QObject {
    Q_OBJECT

public:
    // The dialogs are owned by `owner` (the main window) and centred on it.
    explicit DrainageToolDialogs(QWidget *owner);
    ~DrainageToolDialogs() override;

    // Start-up: builds "pssljs" hidden, so that its inputs are read and its table is
    // computed before it is first shown.
    void loadHydraulics();

    // Tool "miPSDLJS".
    ToolDialogResult showFixtureUnits();
    // The double-click on the units of the equivalent sheet: shows the dialog and, on
    // "结果返回", writes the summed units into that cell.
    ToolDialogResult fixtureUnitsForCell(CalcSheet &sheet, int row, int col);

    // Tool "miPSJS".
    void showHydraulics();

    // Tool "mijzlljs".
    ConcentratedFlowReturn showConcentratedFlow();
    // The double-click on a concentrated-flow cell: shows the dialog and, on "结果返回",
    // writes the flow into that cell; an empty result leaves the cell as it was.
    ConcentratedFlowReturn concentratedFlowForCell(CalcSheet &sheet, int row, int col);

    // Tool "miHFCJS".
    void showSepticTank();

    // The main window closes: every loaded dialog unloads, storing what it keeps,
    // "pssljs" last.
    void unloadAll();

    // The main window's dispatch, by name. Each returns false, doing nothing, for a name
    // that is not one of these dialogs'.
    // Tools "miPSDLJS", "miPSJS", "mijzlljs" and "miHFCJS".
    bool runTool(const QString &tool);
    static QStringList toolNames();
    // Whether a form name is one of these dialogs'.
    static bool isForm(const QString &form);
    // Forms "psdljs", "pssljs", "jzll" and "hfcjs".
    bool show(const QString &form);
    bool isVisible(const QString &form) const;  // loaded and shown
    bool unload(const QString &form);
    // Fills a cell through "psdljs" (the fixture units of the equivalent sheet) or "jzll"
    // (a concentrated flow). False, doing nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col);

    // The dialogs while loaded (nullptr when not).
    FixtureUnitDialog *fixtureUnitDialog() const { return m_fixtureUnits; }
    DrainHydraulicsDialog *hydraulicsDialog() const { return m_hydraulics; }
    ConcentratedFlowDialog *concentratedFlowDialog() const { return m_concentratedFlow; }
    SepticTankDialog *septicTankDialog() const { return m_septicTank; }

private:
    FixtureUnitDialog &loadFixtureUnits();
    ConcentratedFlowDialog &loadConcentratedFlow();

    QWidget *m_owner;
    QPointer<FixtureUnitDialog> m_fixtureUnits;
    QPointer<DrainHydraulicsDialog> m_hydraulics;
    QPointer<ConcentratedFlowDialog> m_concentratedFlow;
    QPointer<SepticTankDialog> m_septicTank;
};

}  // namespace quorvel
