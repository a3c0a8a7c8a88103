/*
 * Reads a supply sheet's row inputs through the run's InputCheck before anything is computed.
 * checkRows indexes each end-node row's values by row number, and readUnits and carriesRowAbove
 * are per-row rules that the sheets' readers apply.
 */
#include "core/hydraulics/supply_inputs.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/path_blocks.h"

namespace quorvel {

SupplyRows checkRows(InputCheck &check, const CalcSheet &sheet, int endCol, const SupplyRowReader &read) {
    // The vector has lastRow + 1 slots so a row indexes by its own number; slot 0 and rows without
    // an end node keep zeros.
    SupplyRows rows(static_cast<std::size_t>(sheet.lastRow()) + 1);
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (namesNode(sheet.text(r, endCol))) rows[static_cast<std::size_t>(r)] = read(check, r);
    return rows;
}

double readUnits(InputCheck &check, const CalcSheet &sheet, int row, const PathColumns &path, const InputSpec &spec) {
    const std::optional<double> units = check.cell(sheet, row, path.load, spec, 0);
    // On a path's first row the failure is named against an above-zero range built from the spec's
    // own bounds, and the row then reads 0.
    if (units && *units < 0 && startsPath(sheet, row, path)) {
        check.failCell(row, InputSpec{spec.name, aboveZero(spec.range.largest, spec.range.smallest)},
                       InputFault::NotInRange);
        return 0;
    }
    return units.value_or(0);
}

bool carriesRowAbove(const CalcSheet &sheet, int row, const PathColumns &path, const SupplyRowInputs &in) {
    return in.length > 0 && !startsPath(sheet, row, path);
}

}  // namespace quorvel
