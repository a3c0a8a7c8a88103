#pragma once

// The node and segment counts of the looped network (ys(18), ys(19)) and the sheets
// they size: the node sheet and the segment sheet (loop_sheet.h).

#include "core/sheets/calc_sheet.h"

#include <QString>
#include <QStringView>

namespace quorvel {

class CalcSheet;

// Largest count a box keeps; the sheet set-up holds the same bound.
inline constexpr int kMaxNetworkCount = kMaxDataRows;

struct NetworkCount {
    int count = 1;
    QString text;  // what the box is rewritten to
};

// The whole part of the absolute value of the leading number, at least 1 and at most
// kMaxNetworkCount: "2.9" -> 2, "-3" -> 3, "0", "" and "x" -> 1.
NetworkCount networkCount(QStringView boxText);

// Gives the node or the segment sheet count data rows with their numbers, heights
// and colours, when it has another number of rows. Returns whether it did.
bool resizeNetworkSheet(CalcSheet &sheet, int count);

}  // namespace quorvel
