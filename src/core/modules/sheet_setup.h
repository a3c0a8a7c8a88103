#pragma once

// The set-up that gives the module sheets their shape: rows, headings, row numbers,
// heights, widths, hidden columns and the grey and tinted backgrounds, all from the
// catalogue's column tables.

#include "core/modules/module_catalog.h"

#include <array>
#include <bitset>
#include <optional>

namespace quorvel {

class CalcSheet;

// What the set-up reads of the panels, once they are built.
struct SheetSetupInputs {
    // A sheet's data rows where its panel gives them (the looped network's counts); else
    // the catalogue's.
    std::array<std::optional<int>, kSheetCount> dataRows{};
    // The sheets whose panel is in the mode that uses the columns marked ModeHidden; on
    // the others they are kept out of sight.
    std::bitset<kSheetCount> modeShows{};
};

// Row count of a sheet for the given inputs (151 for the standard sheets).
int sheetRowCount(int sheet, const SheetSetupInputs &inputs);

// Gives one sheet its rows, headings, row numbers, heights, widths, hidden columns,
// and grey and tint backgrounds. Data cells keep their texts; no other colour and
// no row's hidden flag is touched.
void setUpSheet(CalcSheet &sheet, const SheetSetupInputs &inputs);

// The module sheets in the order the main window sets them up: the catalogue's.
const std::array<int, kModuleSheetCount> &sheetSetupOrder();

}  // namespace quorvel
