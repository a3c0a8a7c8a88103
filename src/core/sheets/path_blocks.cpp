#include "core/sheets/path_blocks.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_input.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

bool rowHoldsDirectionControl(const CalcSheet &sheet, int row, int startCol, int endCol) {
    return holdsDirectionControl(sheet.text(row, startCol)) || holdsDirectionControl(sheet.text(row, endCol));
}

}  // namespace

bool PathBreaks::contains(int row) const { return std::binary_search(rows.begin(), rows.end(), row); }

int PathBreaks::firstStop() const {
    if (breaks.empty()) return directionRows.front();
    if (directionRows.empty()) return breaks.front();
    return std::min(breaks.front(), directionRows.front());
}

PathBreaks findPathBreaks(const CalcSheet &sheet, const std::function<bool(int row)> &inBlock, int startCol,
                          int endCol) {
    PathBreaks found;
    int first = 0;
    bool broken = false;
    // Whether the end node of the row above holds a direction control (nodeKey keeps them).
    bool endAboveTurned = false;
    for (int r = 1; r <= sheet.lastRow() + 1; ++r) {
        if (r > sheet.lastRow() || !inBlock(r)) {
            if (broken)
                for (int k = first; k < r; ++k) found.rows.push_back(k);
            first = 0;
            broken = false;
            continue;
        }
        const bool startTurned = holdsDirectionControl(sheet.text(r, startCol));
        const bool endTurned = holdsDirectionControl(sheet.text(r, endCol));
        const bool aboveTurned = std::exchange(endAboveTurned, endTurned);
        if (startTurned || endTurned) {
            found.directionRows.push_back(r);
            broken = true;
        }
        if (!first) {
            first = r;
            continue;
        }
        const QString start = nodeKey(sheet.text(r, startCol));
        if (start.isEmpty()) continue;
        // A node number drawn in another order than it reads is named as such, not as a break.
        if (startTurned || aboveTurned) continue;
        const QString endAbove = nodeKey(sheet.text(r - 1, endCol));
        if (!endAbove.isEmpty() && start != endAbove) {
            found.breaks.push_back(r);
            broken = true;
        }
    }
    return found;
}

std::optional<CalcMessage> pathBreaksMessage(const PathBreaks &found, const MessageSpec &notOnePath) {
    if (found.empty()) return std::nullopt;
    if (found.directionRows.empty())
        return CalcMessage::of(notOnePath, rowListText(found.breaks), rowListText(found.rows));
    CalcMessage box = CalcMessage::of(SheetMessage::NodeDirection, rowListText(found.directionRows));
    const CalcMessage rest = found.breaks.empty()
                                 ? CalcMessage::of(SheetMessage::RowsNotComputed, rowListText(found.rows))
                                 : CalcMessage::of(notOnePath, rowListText(found.breaks), rowListText(found.rows));
    box.text += u'\n' + rest.text;
    return box;
}

std::vector<int> directionControlRows(const CalcSheet &sheet, int startCol, int endCol) {
    std::vector<int> rows;
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (rowHoldsDirectionControl(sheet, r, startCol, endCol)) rows.push_back(r);
    return rows;
}

std::optional<CalcMessage> directionControlMessage(const CalcSheet &sheet, int startCol, int endCol) {
    const std::vector<int> rows = directionControlRows(sheet, startCol, endCol);
    if (rows.empty()) return std::nullopt;
    return CalcMessage::of(SheetMessage::NodeDirection, rowListText(rows));
}

bool holdsNothing(const CalcSheet &sheet, int row, int col) {
    if (col < 0) return true;
    const ShapedNumber n = shapeOfNumber(sheet.text(row, col));
    return n.shape == NumberShape::Empty || (n.shape == NumberShape::Number && n.value == 0);
}

bool holdsLoad(const CalcSheet &sheet, int row, const PathColumns &cols) {
    return !holdsNothing(sheet, row, cols.load);
}

bool isEmptyRow(const CalcSheet &sheet, int row, const PathColumns &cols) {
    // Most rows hold a load: asked first, it answers for them.
    if (row <= 1 || cols.load < 0 || !holdsNothing(sheet, row, cols.load)) return false;
    // On a sheet of node numbers, a row without an end node is a blank row, and one below
    // a blank row starts a path.
    if (cols.end >= 0 && (!namesNode(sheet.text(row, cols.end)) || !namesNode(sheet.text(row - 1, cols.end))))
        return false;
    return holdsNothing(sheet, row, cols.alsoLoad) && holdsNothing(sheet, row, cols.length);
}

bool startsPath(const CalcSheet &sheet, int row, const PathColumns &cols) {
    if (row <= 1) return true;
    if (cols.end < 0) return false;
    return !namesNode(sheet.text(row - 1, cols.end)) || isEmptyRow(sheet, row - 1, cols);
}

}  // namespace quorvel
