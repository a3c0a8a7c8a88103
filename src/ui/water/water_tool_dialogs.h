#pragma once

// The main window's owner of the water tool dialogs: the fixture-unit dialog "setname",
// the pipe-hydraulics dialog "gssljs" and the pressure-tank dialog "qygjs". A dialog is
// built (loaded) at its first use and kept, hidden, between displays; when its close box
// unloaded it, it is deleted after the modal call and the next use builds a new one.

#include "ui/base/tool_dialog_result.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/water/pressure_tank_dialog.h"
#include "ui/water/water_hydraulics_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWidget;

namespace quorvel {

class CalcSheet;
class FixtureUnitDialog;
class PressureTankDialog;
class WaterHydraulicsDialog;

class WaterToolDialogs : public QObject {
    Q_OBJECT

public:
    // The dialogs are owned by `owner` (the main window) and centred on it.
    explicit WaterToolDialogs(QWidget *owner);
    ~WaterToolDialogs() override;

    // Tool "miGSDLJS": shows the water fixture-unit dialog; the enabled state of its
    // total return stays as the last sheet double-click left it.
    FixtureUnitReturn showFixtureUnits();
    // From a sheet cell: switches the total return (Text3, Text4, Check1, Command2) on for
    // sheet 0 ("child11") or off for sheet 1 ("child12"), then shows the dialog.
    FixtureUnitReturn showFixtureUnits(bool totalReturn);
    // The double-click on column 3 of sheet 0 or 1: shows the dialog and writes its
    // result into `row` of `sheet`.
    ToolDialogResult fixtureUnitsForCell(CalcSheet &sheet, int row, bool totalReturn);

    // Tool "miGSJS" and the velocity lists' item "调用给水水力计算工具".
    void showHydraulics();
    // The velocity lists set to anything else: unloads the dialog when it is loaded.
    void unloadHydraulics();

    // Tool "miQYGJS".
    void showPressureTank();

    // The main window closes: every loaded dialog unloads, storing what it keeps.
    void unloadAll();

    // The main window's dispatch, by name. Each returns false, doing nothing, for a name
    // that is not one of these dialogs'.
    // Tools "miGSDLJS", "miGSJS" and "miQYGJS".
    bool runTool(const QString &tool);
    static QStringList toolNames();
    // Whether a form name is one of these dialogs'.
    static bool isForm(const QString &form);
    // Forms "setname", "gssljs" and "qygjs".
    bool show(const QString &form);
    bool isVisible(const QString &form) const;  // loaded and shown
    bool unload(const QString &form);
    // Fills a cell of the dwellings' or the public buildings' sheet through "setname": its
    // result goes into the row's units (and, for dwellings, households). False, doing
    // nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col);

    // The dialogs while loaded (nullptr when not); tests and the drainage subsystem's
    // sibling owner look at them.
    FixtureUnitDialog *fixtureUnitDialog() const { return m_fixtureUnits; }
    WaterHydraulicsDialog *hydraulicsDialog() const { return m_hydraulics; }
    PressureTankDialog *pressureTankDialog() const { return m_pressureTank; }

private:
    FixtureUnitDialog &loadFixtureUnits();
    FixtureUnitReturn runFixtureUnits();

    QWidget *m_owner;
    QPointer<FixtureUnitDialog> m_fixtureUnits;
    QPointer<WaterHydraulicsDialog> m_hydraulics;
    QPointer<PressureTankDialog> m_pressureTank;
};

}  // namespace quorvel
