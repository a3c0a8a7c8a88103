#pragma once

// The main window's owner of the hot-water fixture-unit dialog "rsdljs": the member of
// the fixture-unit family over the hot-water catalogue.
//
// It opens from the tool "miRSDLJS", which sets nothing on it and reads nothing back,
// and from a double-click on the units of the hot-water sheets, which switches its total
// return on (dwellings) or off (public buildings) and writes its result into the row.

#include "ui/base/tool_dialogs.h"
#include "ui/hydraulics/fixture_unit_dialog.h"

#include <QString>

class QWidget;

namespace quorvel {

class CalcSheet;

class HotWaterToolDialogs : public ToolDialogs {
public:
    // The dialog is owned by `owner` (the main window) and centred on it.
    explicit HotWaterToolDialogs(QWidget *owner);

    // Tool "miRSDLJS": shows the dialog as the last double-click left its total return.
    FixtureUnitReturn showFixtureUnits();

    // Fills a cell of the dwellings' or the public buildings' sheet through "rsdljs" and
    // writes its result into the row ("结果返回": the units; for dwellings "总当量返回":
    // the total and, when ticked, the multiplier into the households). False, doing
    // nothing, for another dialog.
    bool fillCell(const QString &form, CalcSheet &sheet, int row, int col) override;

    // The dialog while loaded, nullptr when not.
    FixtureUnitDialog *fixtureUnitDialog() const;
};

}  // namespace quorvel
