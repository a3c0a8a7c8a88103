#pragma once

// The main window's owner of the hot-water fixture-unit dialog "rsdljs": the member of
// the fixture-unit family over the hot-water catalogue. It is built (loaded) at its first
// use and kept, hidden, between displays; when its close box unloaded it (storing its
// grid), it is deleted after the modal call and the next use builds a new one.
//
// It opens from the tool "miRSDLJS", which sets nothing on it and reads nothing back,
// and from a double-click on column 3 of sheet 5 or 6, which switches its total return
// on (sheet 5, dwellings) or off (sheet 6) and writes its result into the row.

#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quorvel {

class CalcSheet;
class FixtureUnitDialog;

class HotWaterToolDialogs : public QObject {
    Q_OBJECT

public:
    // The dialog is owned by `owner` (the main window) and centred on it.
    explicit HotWaterToolDialogs(QWidget *owner);
    ~HotWaterToolDialogs() override;

    // Tool "miRSDLJS": shows the dialog as the last double-click left its total return.
    FixtureUnitReturn showFixtureUnits();
    // From a sheet cell: the total return (Command2, Text3, Text4, Check1) on or off first.
    FixtureUnitReturn showFixtureUnits(bool totalReturn);

    // The main window's dispatch by tool name: "miRSDLJS". False, doing nothing, for any
    // other name.
    bool showTool(const QString &toolName);
    // By form name, "rsdljs"; false for any other name.
    bool show(const QString &form);
    bool isVisible(const QString &form) const;  // loaded and shown
    bool unload(const QString &form);
    // The main window closes: a loaded dialog unloads, storing its grid.
    void unloadAll();

    // Fills a cell of sheet 5 or 6 through "rsdljs" and writes its result into the row
    // ("结果返回": the units; on sheet 5 "总当量返回": the total and, when ticked, the
    // multiplier into the households). False, doing nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col);

    // The dialog while loaded, nullptr when not.
    FixtureUnitDialog *fixtureUnitDialog() const { return m_fixtureUnits; }

private:
    FixtureUnitDialog &load();
    FixtureUnitReturn run();

    QWidget *m_owner;
    QPointer<FixtureUnitDialog> m_fixtureUnits;
};

}  // namespace quorvel
