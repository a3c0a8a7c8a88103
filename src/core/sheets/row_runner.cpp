#include "core/sheets/row_runner.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/sheet_columns.h"

namespace quorvel {

namespace {

void emptyRow(CalcSheet &sheet, std::span<const int> computed, int row, int firstCol) {
    for (int c : computed)
        if (c >= firstCol) sheet.setText(row, c, QString());
}

// A row whose end node cell names no node (empty, blanks, invisible characters alone).
bool noEndNode(const CalcSheet &sheet, int endNodeCol, int row) {
    return endNodeCol >= 0 && nodeKey(sheet.text(row, endNodeCol)).isEmpty();
}

bool endsPass(const CalcSheet &sheet, const RowPass &pass, int row) {
    return pass.zeroEndsPassCol >= 0 && sheet.number(row, pass.zeroEndsPassCol) == 0;
}

}  // namespace

void emptyComputedFrom(CalcSheet &sheet, std::span<const int> computed, int row, int firstUnwritten) {
    emptyRow(sheet, computed, row, firstUnwritten);
    for (int r = row + 1; r <= sheet.lastRow(); ++r) emptyRow(sheet, computed, r, 0);
}

void clearUnusedRows(CalcSheet &sheet, std::span<const int> computed, int endNodeCol, int keyCol) {
    for (int r = 2; r <= sheet.lastRow(); ++r) {
        if (!noEndNode(sheet, endNodeCol, r) || !sheet.isEmpty(r, keyCol)) continue;
        sheet.setText(r, kStartNodeCol, QString());
        emptyRow(sheet, computed, r, 0);
    }
}

CalcMessages runRows(CalcSheet &sheet, const RowPass &pass, const std::function<RowResult(int row)> &row) {
    CalcSheet::Batch batch(sheet);
    if (pass.clearComputedFirst)
        for (int r = 1; r <= sheet.lastRow(); ++r) emptyRow(sheet, pass.computed, r, 0);
    if (pass.clearSkippedRowsFirst) {
        bool passEnded = false;
        for (int r = 1; r <= sheet.lastRow(); ++r) {
            passEnded = passEnded || endsPass(sheet, pass, r);
            const bool skipped = passEnded || noEndNode(sheet, pass.endNodeCol, r);
            if (skipped) emptyRow(sheet, pass.computed, r, 0);
            passEnded = passEnded || (skipped && pass.emptyEndNodeEndsPass);
        }
    }

    CalcMessages messages;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (endsPass(sheet, pass, r)) break;
        if (noEndNode(sheet, pass.endNodeCol, r)) {
            if (pass.emptyEndNodeEndsPass) break;
            continue;
        }
        RowResult failure = row(r);
        if (!failure) continue;
        messages.push_back(std::move(failure->message));
        if (failure->endsRun) {
            emptyComputedFrom(sheet, pass.computed, r, failure->firstUnwritten);
            break;
        }
        emptyRow(sheet, pass.computed, r, failure->firstUnwritten);
    }
    if (pass.unusedRowKeyCol >= 0) clearUnusedRows(sheet, pass.computed, pass.endNodeCol, pass.unusedRowKeyCol);
    return messages;
}

}  // namespace quorvel
