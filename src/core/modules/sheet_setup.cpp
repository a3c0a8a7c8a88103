/*
 * Shapes the module sheets from the catalogue. sheetRowCount sizes a sheet, and setUpSheet uses
 * that count, then writes the headings, row numbers, heights, widths, hidden flags and shading
 * inside one batch. sheetSetupOrder lists the catalogue's sheets in the order it holds them.
 */
#include "core/modules/sheet_setup.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"

#include <algorithm>

namespace quorvel {

int sheetRowCount(int sheet, const SheetSetupInputs &inputs) {
    if (sheet == kParameterSheet) return kParameterSheetSize;
    // Indices outside the module sheets get kStandardRows without reading the inputs.
    if (sheet < 0 || sheet >= kModuleSheetCount) return kStandardRows;
    const auto given = inputs.dataRows[static_cast<std::size_t>(sheet)];
    // A count typed but not yet confirmed must not build an empty or absurd sheet.
    const int rows = given ? std::clamp(*given, 1, kMaxDataRows) : sheetSpec(sheet).dataRows;
    // One extra row holds the headings. A typed count of 0 clamps to 1 data row, so the sheet has
    // 2 rows; the catalogue's own count is not clamped.
    return rows + 1;
}

void setUpSheet(CalcSheet &sheet, const SheetSetupInputs &inputs) {
    const int index = sheet.index();
    const SheetSpec &spec = sheetSpec(index);
    const auto columns = spec.columns;
    // A sheet with no column table is left untouched.
    if (columns.empty()) return;

    // The batch lives until the function returns, so every change below falls inside it.
    CalcSheet::Batch batch(sheet);
    sheet.setRows(sheetRowCount(index, inputs));
    sheet.setCols(static_cast<int>(columns.size()), spec.defaultWidth);
    const int last = sheet.lastRow();

    for (int c = 0; c < sheet.cols(); ++c)
        sheet.setText(0, c, QString::fromUtf8(columns[static_cast<std::size_t>(c)].heading));
    for (int r = 1; r <= last; ++r) sheet.setText(r, 0, QString::number(r));

    sheet.setAllRowHeights(kDataRowHeight);
    // Every row gets the data height first; then the heading row gets its own height.
    sheet.setRowHeight(0, kHeadingRowHeight);

    sheet.setAllColWidths(spec.defaultWidth);
    const bool modeShows = inputs.modeShows.test(static_cast<std::size_t>(index));
    for (int c = 0; c < sheet.cols(); ++c) {
        const ColumnSpec &column = columns[static_cast<std::size_t>(c)];
        // A ModeHidden column is given width 0 unless its sheet's panel is in the mode that uses
        // it; the catalogue's hidden flag is applied separately below.
        sheet.setColWidth(c, (column.use & ModeHidden) && !modeShows ? 0 : column.width);
        if (column.hidden) sheet.setColHidden(c, true);
        // Shading covers rows 1 to last only, never the heading row.
        if (column.shade == Shade::Grey) sheet.setBackground(1, c, last, c, ComputedCellColor);
        if (column.shade == Shade::Tint) sheet.setBackground(1, c, last, c, ChoiceCellColor);
    }
}

const std::array<int, kModuleSheetCount> &sheetSetupOrder() {
    // Built once, on the first call. Each module adds its sheet and then its second one, and any
    // with a negative index is skipped.
    static const std::array<int, kModuleSheetCount> order = [] {
        std::array<int, kModuleSheetCount> out{};
        std::size_t i = 0;
        for (const ModuleSpec &m : moduleCatalog())
            for (const SheetSpec *s : {&m.sheet, &m.second})
                if (s->index >= 0) out[i++] = s->index;
        return out;
    }();
    return order;
}

}  // namespace quorvel
