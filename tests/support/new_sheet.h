#pragma once

// A sheet as a new document holds it: the parameter sheet blank, each module sheet set
// up with the panels' defaults.

#include "core/document/project_document.h"
#include "core/sheets/calc_sheet.h"

namespace quorvel::test {

inline void setUpAsNew(CalcSheet &sheet) { sheet.setData(newDocumentSheet(sheet.index())); }

}  // namespace quorvel::test
