/*
 * Derives lookup tables from the constant module rows. One is a sheet-number index, built once
 * over each module's first and second sheet. The other is a list of pipe-state columns, keyed by
 * each module's first sheet. The public functions answer by key or sheet number from these, and
 * holdsComputedFigure scans a sheet's computed columns for any non-blank cell.
 */
#include "core/modules/module_catalog.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_columns.h"

#include <QLatin1String>
#include <array>
#include <vector>

namespace quorvel {

namespace {

// The sheets by number, each as its module lays it out.
const std::array<SheetSpec, kModuleSheetCount> &sheetsByNumber() {
    // Built on the first call. The static_assert on kModuleRows ensures each number from 0 to
    // kModuleSheetCount - 1 has exactly one owner, so no slot is left default.
    static const std::array<SheetSpec, kModuleSheetCount> sheets = [] {
        std::array<SheetSpec, kModuleSheetCount> out{};
        for (const ModuleSpec &m : kModuleRows)
            for (const SheetSpec &s : {m.sheet, m.second})
                if (s.index >= 0) out[static_cast<std::size_t>(s.index)] = s;
        return out;
    }();
    return sheets;
}

const std::vector<PipeStateSpec> &pipeStates() {
    static const std::vector<PipeStateSpec> cells = [] {
        std::vector<PipeStateSpec> out;
        for (const ModuleSpec &m : kModuleRows)
            if (m.pipeState.column >= 0)
                out.push_back({m.sheet.index, m.pipeState.column, m.pipeState.box, m.pipeState.caption});
        return out;
    }();
    return cells;
}

}  // namespace

std::span<const ModuleSpec> moduleCatalog() { return kModuleRows; }

const ModuleSpec *moduleByKey(QStringView key) {
    for (const ModuleSpec &m : kModuleRows)
        if (key == QLatin1String(m.key)) return &m;
    return nullptr;
}

std::span<const TreeGroupSpec> treeGroups() { return kTreeGroupRows; }

std::optional<int> currentSheet(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m) return std::nullopt;
    // A module with a second sheet (only the loop row has one) acts on that sheet; the others act
    // on their only sheet.
    return m->second.index >= 0 ? m->second.index : m->sheet.index;
}

const SheetSpec &sheetSpec(int sheet) {
    // An out-of-range number, the parameter sheet's included, gets kNoSheet.
    if (sheet < 0 || sheet >= kModuleSheetCount) return kNoSheet;
    return sheetsByNumber()[static_cast<std::size_t>(sheet)];
}

std::span<const ColumnSpec> sheetColumns(int sheet) { return sheetSpec(sheet).columns; }

std::span<const PipeStateSpec> pipeStateCells() { return pipeStates(); }

const PipeStateSpec *pipeStateByModule(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m || m->pipeState.column < 0) return nullptr;
    for (const PipeStateSpec &p : pipeStates())
        if (p.sheet == m->sheet.index) return &p;
    return nullptr;
}

bool holdsComputedFigure(const CalcSheet &sheet) {
    const std::vector<int> computed = computedColumns(sheetColumns(sheet.index()));
    for (int r = 1; r <= sheet.lastRow(); ++r)
        for (int c : computed)
            if (!sheet.isBlank(r, c)) return true;
    return false;
}

}  // namespace quorvel
