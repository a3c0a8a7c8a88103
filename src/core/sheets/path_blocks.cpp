/*
 * Checks that the rows of a calculation sheet form one path of nodes and words what breaks it.
 * findPathBreaks walks each block of rows, comparing every start node with the end node of the row
 * above. Along the way it gathers, in UnreadNodeRows, node texts that are drawn otherwise than
 * they read. pathBreaksMessage turns the result into one message box. The row helpers at the end
 * judge, from the load, length and end-node columns, whether a row holds a load, is blank or
 * starts a new path.
 */
#include "core/sheets/path_blocks.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_input.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/sheet_messages.h"

#include <algorithm>
#include <utility>

namespace quorvel {

// A row whose start and end both hold the same kind of character is listed once for that kind, but
// a row with both kinds goes into both lists.
void UnreadNodeRows::add(int row, const QString &start, const QString &end) {
    if (holdsDirectionControl(start) || holdsDirectionControl(end)) direction.push_back(row);
    if (holdsTextSeparator(start) || holdsTextSeparator(end)) separator.push_back(row);
}

// Needs at least one listed row. Both callers add rows in rising order, so each list's front is
// its smallest row.
int UnreadNodeRows::front() const {
    if (direction.empty()) return separator.front();
    if (separator.empty()) return direction.front();
    return std::min(direction.front(), separator.front());
}

// One line per kind that has rows, joined into a single box; nothing when neither kind has any.
std::optional<CalcMessage> UnreadNodeRows::message() const {
    CalcMessages lines;
    if (!direction.empty()) lines.push_back(CalcMessage::of(SheetMessage::NodeDirection, rowListText(direction)));
    if (!separator.empty()) lines.push_back(CalcMessage::of(SheetMessage::NodeSeparator, rowListText(separator)));
    if (lines.empty()) return std::nullopt;
    return joinedBox(lines);
}

// binary_search needs `rows` sorted; findPathBreaks appends whole blocks in rising order.
bool PathBreaks::contains(int row) const { return std::binary_search(rows.begin(), rows.end(), row); }

// Needs a break or an unread row; gives the earlier of the first of each.
int PathBreaks::firstStop() const {
    if (breaks.empty()) return unread.front();
    if (unread.empty()) return breaks.front();
    return std::min(breaks.front(), unread.front());
}

PathBreaks findPathBreaks(const CalcSheet &sheet, const std::function<bool(int row)> &inBlock, int startCol,
                          int endCol) {
    PathBreaks found;
    int first = 0;
    bool broken = false;
    // Whether the end node of the row above is drawn otherwise than it reads.
    bool endAboveUnread = false;
    // The extra pass at lastRow() + 1 ends the final block like any row outside a block, so its
    // rows are flushed too.
    for (int r = 1; r <= sheet.lastRow() + 1; ++r) {
        if (r > sheet.lastRow() || !inBlock(r)) {
            // One break or unread node anywhere in a block marks every row of the block, from
            // `first` up to the row before `r`.
            if (broken)
                for (int k = first; k < r; ++k) found.rows.push_back(k);
            first = 0;
            broken = false;
            continue;
        }
        const QString &startText = sheet.text(r, startCol);
        const QString &endText = sheet.text(r, endCol);
        const bool startUnread = drawnOtherwise(startText);
        const bool endUnread = drawnOtherwise(endText);
        // Updated on every row in a block, the first included, so the next row always sees this
        // row's end.
        const bool aboveUnread = std::exchange(endAboveUnread, endUnread);
        if (startUnread || endUnread) {
            found.unread.add(r, startText, endText);
            broken = true;
        }
        // A block's first row has no row above it in the block to compare with. `first` stays 0
        // outside a block because rows start at 1.
        if (!first) {
            first = r;
            continue;
        }
        const QString start = nodeKey(startText);
        if (start.isEmpty()) continue;
        // A node number drawn otherwise than it reads is named as such, not as a break.
        if (aboveUnread || startUnread) continue;
        // An empty end above, such as a row without nodes, is no break.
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
    // With no unread nodes, the break rows and the rows not computed make one message.
    if (found.unread.empty()) return CalcMessage::of(notOnePath, rowListText(found.breaks), rowListText(found.rows));
    CalcMessage box = *found.unread.message();
    const CalcMessage rest = found.breaks.empty()
                                 ? CalcMessage::of(SheetMessage::RowsNotComputed, rowListText(found.rows))
                                 : CalcMessage::of(notOnePath, rowListText(found.breaks), rowListText(found.rows));
    box.text += u'\n' + rest.text;
    return box;
}

UnreadNodeRows unreadNodeRows(const CalcSheet &sheet, int startCol, int endCol) {
    UnreadNodeRows rows;
    // Unlike findPathBreaks, looks at every row, in a block or not.
    for (int r = 1; r <= sheet.lastRow(); ++r) rows.add(r, sheet.text(r, startCol), sheet.text(r, endCol));
    return rows;
}

std::optional<CalcMessage> directionControlMessage(const CalcSheet &sheet, int startCol, int endCol) {
    return unreadNodeRows(sheet, startCol, endCol).message();
}

bool holdsNothing(const CalcSheet &sheet, int row, int col) {
    // A negative column means the sheet lacks it, which counts as empty. Text that is not a number
    // is not nothing.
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
    // Absent alsoLoad or length columns count as empty here.
    return holdsNothing(sheet, row, cols.alsoLoad) && holdsNothing(sheet, row, cols.length);
}

bool startsPath(const CalcSheet &sheet, int row, const PathColumns &cols) {
    if (row <= 1) return true;
    if (cols.end < 0) return false;
    // Without an end-node column only row 1 starts a path.
    return !namesNode(sheet.text(row - 1, cols.end)) || isEmptyRow(sheet, row - 1, cols);
}

}  // namespace quorvel
