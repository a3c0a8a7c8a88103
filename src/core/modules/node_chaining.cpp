/*
 * Carries a pipe row's end node into the next row's start node when the user leaves a cell of that
 * row.
 */
#include "core/modules/node_chaining.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"

namespace quorvel {

void chainNodes(CalcSheet &sheet, int row, const QString &carried) {
    if (!sheetSpec(sheet.index()).pipeRows || row < 1 || row + 1 >= sheet.rows()) return;
    const QString next = sheet.text(row + 1, kStartNodeCol);
    // A start node that namesNode accepts and that differs from `carried` stays as it is.
    if (namesNode(next) && next != carried) return;
    sheet.setText(row + 1, kStartNodeCol, sheet.text(row, kEndNodeCol));
}

}  // namespace quorvel
