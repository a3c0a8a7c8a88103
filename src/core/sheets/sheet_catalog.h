#pragma once

// Which sheet, parameter panel and calculate button belong to each module, how each
// sheet is laid out, and the sheet set-up that gives sheets 0 to 14 their shape.

#include "core/sheets/sheet_columns.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace quorvel {

class CalcSheet;

inline constexpr int kSheetCount = 16;
// Sheets 0 to 14 belong to the modules and have a grid on screen; sheet 15 belongs to no
// module: it holds the panels' parameters in a document.
inline constexpr int kModuleSheetCount = 15;
inline constexpr int kParameterSheet = kModuleSheetCount;
inline constexpr int kStandardRows = 151;  // the heading row and 150 data rows

// The columns of sheet 0..14, in order; empty for the parameter sheet.
std::span<const ColumnSpec> sheetColumns(int sheet);
int sheetDefaultWidth(int sheet);

struct ModuleSpec {
    const char *key;         // tree node key, "child11"
    const char *treeText;    // UTF-8; empty for "child71", which no node carries
    int sheet;               // the module's sheet ("child71": its node sheet)
    int secondSheet;         // "child71" also has its segment sheet; -1 elsewhere
    const char *panel;       // object name of the parameter panel
    const char *calcButton;  // object name of the "计算" button
    bool profileDrawing;     // the longitudinal profile ("todwg") can be drawn from its sheet
};

std::span<const ModuleSpec> moduleCatalog();
const ModuleSpec *moduleByKey(QStringView key);

// The sheet that the edit, row, print and export commands act on for the selected
// node: none for the root and the group nodes; "child71" works on its segment sheet.
std::optional<int> currentSheet(QStringView moduleKey);

// What the set-up reads of the panels.
struct SheetSetupInputs {
    QString nodeCount = QStringLiteral("10");     // ys(18)
    QString segmentCount = QStringLiteral("14");  // ys(19)
    bool supplyHydraulicsMode = true;             // gwsljs "管网水力计算" selected
    bool equivalentHydraulicsMode = true;         // rssljs2 "水力计算" selected
};

// Row count of a sheet for the given inputs (151 for the standard sheets).
int sheetRowCount(int sheet, const SheetSetupInputs &inputs);

// Gives one sheet its rows, headings, row numbers, heights, widths, hidden columns,
// and grey and tint backgrounds. Data cells keep their texts; no other colour and
// no row's hidden flag is touched.
void setUpSheet(CalcSheet &sheet, const SheetSetupInputs &inputs);

// The order in which the main window sets the sheets up.
inline constexpr std::array<int, 15> kSheetSetupOrder{0, 1, 2, 3, 5, 6, 8, 9, 4, 7, 13, 10, 11, 12, 14};

}  // namespace quorvel
