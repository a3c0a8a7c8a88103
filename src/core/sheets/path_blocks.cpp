#include "core/sheets/path_blocks.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"

#include <algorithm>

namespace quorvel {

bool PathBreaks::contains(int row) const { return std::binary_search(rows.begin(), rows.end(), row); }

PathBreaks findPathBreaks(const CalcSheet &sheet, const std::function<bool(int row)> &inBlock, int startCol,
                          int endCol) {
    PathBreaks found;
    int first = 0;
    bool broken = false;
    for (int r = 1; r <= sheet.lastRow() + 1; ++r) {
        if (r > sheet.lastRow() || !inBlock(r)) {
            if (broken)
                for (int k = first; k < r; ++k) found.rows.push_back(k);
            first = 0;
            broken = false;
            continue;
        }
        if (!first) {
            first = r;
            continue;
        }
        const QString start = nodeKey(sheet.text(r, startCol));
        if (start.isEmpty()) continue;
        const QString endAbove = nodeKey(sheet.text(r - 1, endCol));
        if (!endAbove.isEmpty() && start != endAbove) {
            found.breaks.push_back(r);
            broken = true;
        }
    }
    return found;
}

bool startsPath(const CalcSheet &sheet, int row, int endCol) {
    return row <= 1 || !namesNode(sheet.text(row - 1, endCol));
}

}  // namespace quorvel
