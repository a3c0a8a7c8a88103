#pragma once

// A sheet as a new document holds it: the parameter sheet blank, each module sheet set
// up with the panels' defaults.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"

namespace quorvel::test {

inline void setUpAsNew(CalcSheet &sheet) {
    if (sheet.index() == kParameterSheet)
        sheet.setData(SheetData::blank(15, 15));
    else
        setUpSheet(sheet, {});
}

}  // namespace quorvel::test
