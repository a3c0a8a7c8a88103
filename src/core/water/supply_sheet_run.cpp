#include "core/water/supply_sheet_run.h"

#include "core/sheets/calc_sheet.h"

namespace quorvel {

void emptyAfterStop(CalcSheet &sheet, std::span<const int> computed, int row, int firstUnwritten) {
    for (int c : computed)
        if (c >= firstUnwritten) sheet.setText(row, c, QString());
    for (int r = row + 1; r <= sheet.lastRow(); ++r)
        for (int c : computed) sheet.setText(r, c, QString());
}

void clearUnusedRows(CalcSheet &sheet, std::span<const int> computed, int endNodeCol, int unitsCol) {
    constexpr int kStartNodeCol = 1;
    for (int r = 2; r <= sheet.lastRow(); ++r) {
        if (!sheet.isEmpty(r, endNodeCol) || !sheet.isEmpty(r, unitsCol)) continue;
        sheet.setText(r, kStartNodeCol, QString());
        for (int c : computed) sheet.setText(r, c, QString());
    }
}

QString supplyRangeTitle(bool plastic) { return plastic ? QStringLiteral("警告") : QStringLiteral("提示"); }

}  // namespace quorvel
