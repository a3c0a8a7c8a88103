#include "core/outdoor/network_counts.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

NetworkCount networkCount(QStringView boxText) {
    const double whole = std::trunc(std::fabs(leadingNumber(boxText)));
    NetworkCount result;
    result.count = static_cast<int>(std::clamp(whole, 1.0, static_cast<double>(kMaxNetworkCount)));
    result.text = QString::number(result.count);
    return result;
}

bool resizeNetworkSheet(CalcSheet &sheet, int count) {
    if (count + 1 == sheet.rows()) return false;
    CalcSheet::Batch batch(sheet);
    sheet.setRows(count + 1);
    for (int r = 1; r <= count; ++r) {
        sheet.setText(r, 0, QString::number(r));
        sheet.setRowHeight(r, kDataRowHeight);
    }
    if (sheet.index() == 11) {
        sheet.setBackground(1, 4, count, 6, ComputedCellColor);
    } else {
        sheet.setBackground(1, 5, count, 5, ChoiceCellColor);
        sheet.setBackground(1, 6, count, 9, ComputedCellColor);
    }
    return true;
}

}  // namespace quorvel
