#pragma once

// The module catalogue: the rows (module_catalog_rows.h) and what is derived from them:
// how many sheets there are, the tree, the sheets by number, the current sheet and the
// pipe-state cells.

#include "core/modules/module_catalog_rows.h"
#include "core/sheets/sheet_numbers.h"

#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

class CalcSheet;

// How many sheets the rows give: each module's sheet, and the second sheet where it has one.
template <std::size_t N>
constexpr int sheetCountOf(const ModuleSpec (&rows)[N]) {
    int count = 0;
    for (const ModuleSpec &m : rows) count += (m.sheet.index >= 0 ? 1 : 0) + (m.second.index >= 0 ? 1 : 0);
    return count;
}

// True when every row has its sheet and the rows' sheets are numbered 0 to count - 1,
// each number once: the window holds its sheets by number, and a document its members.
template <std::size_t N>
constexpr bool sheetsNumberedOnce(const ModuleSpec (&rows)[N]) {
    for (const ModuleSpec &m : rows)
        if (m.sheet.index < 0) return false;
    const int count = sheetCountOf(rows);
    for (int k = 0; k < count; ++k) {
        int owners = 0;
        for (const ModuleSpec &m : rows) owners += (m.sheet.index == k ? 1 : 0) + (m.second.index == k ? 1 : 0);
        if (owners != 1) return false;
    }
    return true;
}

// The module sheets, each with a grid on screen, numbered 0 to kModuleSheetCount - 1.
inline constexpr int kModuleSheetCount = sheetCountOf(kModuleRows);
static_assert(sheetsNumberedOnce(kModuleRows),
              "the catalogue's sheets must be numbered 0 to kModuleSheetCount - 1, each once");
// The parameter sheet comes after them: it belongs to no module and holds the panels'
// parameters in a document (where it stands there: core/document/document_map.h).
inline constexpr int kParameterSheet = kModuleSheetCount;
// Every sheet of a document.
inline constexpr int kSheetCount = kModuleSheetCount + 1;

// Every module, in the order of kModuleRows.
std::span<const ModuleSpec> moduleCatalog();
const ModuleSpec *moduleByKey(QStringView key);
// The groups in the order the tree shows them.
std::span<const TreeGroupSpec> treeGroups();

// The sheet that the edit, row, print and export commands act on for the selected
// node: none for the root and the group nodes; "child71" works on its segment sheet.
std::optional<int> currentSheet(QStringView moduleKey);

// The module sheet `sheet` as its module lays it out; index -1 for another.
const SheetSpec &sheetSpec(int sheet);
// Its columns in order; empty for the parameter sheet.
std::span<const ColumnSpec> sheetColumns(int sheet);

// Whether the module sheet holds a figure of its calculation: text in a computed column of
// a data row. Without one an output has nothing that any panel value was computed with.
bool holdsComputedFigure(const CalcSheet &sheet);

// A pipe-state column with the sheet it is on.
struct PipeStateSpec {
    int sheet;
    int column;
    const char *box;
    const char *caption;
};
// Every module's pipe-state column, in catalogue order.
std::span<const PipeStateSpec> pipeStateCells();
// The column of a module, or nullptr for a module without one.
const PipeStateSpec *pipeStateByModule(QStringView moduleKey);

}  // namespace quorvel
