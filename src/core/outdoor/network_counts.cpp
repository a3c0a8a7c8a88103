/*
 * Turns a count box's text into a bounded node or segment count. It then resizes the looped
 * network's node or segment sheet to that count, renumbering its rows and repainting its computed
 * and choice columns.
 */
#include "core/outdoor/network_counts.h"

#include "core/outdoor/loop_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

NetworkCount networkCount(QStringView boxText) {
    // Example: "2.9" reads 2.9, fabs keeps 2.9 and trunc gives 2; a result of 0 is then clamped up
    // to 1.
    const double whole = std::trunc(std::fabs(leadingNumber(boxText)));
    NetworkCount result;
    result.count = static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(kMaxNetworkCount)));
    result.text = QString::number(result.count);
    return result;
}

bool resizeNetworkSheet(CalcSheet &sheet, int count) {
    // When the size is unchanged it returns false at once, leaving the sheet's texts and colours
    // as they are.
    if (count + 1 == sheet.rows()) return false;
    CalcSheet::Batch batch(sheet);
    sheet.setRows(count + 1);
    // Both sheets number their rows in their first column.
    static_assert(static_cast<int>(LoopNodeCol::Number) == static_cast<int>(LoopPipeCol::Number));
    for (int r = 1; r <= count; ++r) {
        sheet.setText(r, LoopNodeCol::Number, QString::number(r));
        sheet.setRowHeight(r, kDataRowHeight);
    }
    // Any other sheet is taken as the segment sheet: Resistance gets ChoiceCellColor, and Flow
    // through HeadLoss get ComputedCellColor.
    if (sheet.index() == kLoopNodeSheet) {
        sheet.setBackground(1, LoopNodeCol::Pressure, count, LoopNodeCol::Flow, ComputedCellColor);
    } else {
        sheet.setBackground(1, LoopPipeCol::Resistance, count, LoopPipeCol::Resistance, ChoiceCellColor);
        sheet.setBackground(1, LoopPipeCol::Flow, count, LoopPipeCol::HeadLoss, ComputedCellColor);
    }
    return true;
}

}  // namespace quorvel
