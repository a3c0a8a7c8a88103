#pragma once

// A sheet whose columns sum down its rows computes one path per block of rows: each row's
// segment leaves the node where the row above ends. Rows typed as a tree (two risers ending
// at one node, a branch listed after the main) would be summed as one line; where the node
// numbers show it, such a block is found here, to be named and left uncomputed. Rows typed
// without node numbers are taken as one path.
//
// A node number that holds a control setting the direction of text, or a line or paragraph
// separator, is drawn otherwise than it reads (node_text.h): no node number a person can
// check. Every sheet that matches node numbers names its rows here, in one box
// (SheetMessage::NodeDirection, SheetMessage::NodeSeparator).

#include "core/sheets/calc_message.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

class CalcSheet;

// The rows whose start or end node is drawn otherwise than it reads, by kind.
struct UnreadNodeRows {
    std::vector<int> direction;  // holding a direction control or mark
    std::vector<int> separator;  // holding a line or paragraph separator

    // Takes the row when one of its node numbers is drawn otherwise.
    void add(int row, const QString &start, const QString &end);
    bool empty() const { return direction.empty() && separator.empty(); }
    // The first row taken. Only when not empty.
    int front() const;
    // The box naming the rows, one line per kind; nothing when there are none.
    std::optional<CalcMessage> message() const;
};

struct PathBreaks {
    // The rows whose start node is not the end node of the row above, both given.
    std::vector<int> breaks;
    // The rows whose start or end node is drawn otherwise than it reads.
    UnreadNodeRows unread;
    // Every row of the blocks those rows lie in, in order: none of them is computed.
    std::vector<int> rows;

    bool empty() const { return breaks.empty() && unread.empty(); }
    // Whether the row lies in a block that is not one path.
    bool contains(int row) const;
    // The first row at which the rows stop being one path that can be read: the first
    // break or the first row with an unread node number. Only for a result that is not empty.
    int firstStop() const;
};

// The blocks of the sheet's data rows that are not one path. A block is a run of rows that
// `inBlock` takes; a row it does not take (a blank row) ends the block above it. Nodes are
// compared by `nodeKey`; a block with a node number drawn otherwise than it reads is not
// one path either.
PathBreaks findPathBreaks(const CalcSheet &sheet, const std::function<bool(int row)> &inBlock, int startCol,
                          int endCol);

// The box that names what findPathBreaks found, or nothing when it found nothing: the
// rows with unread node numbers (UnreadNodeRows::message), and the breaks of the path in
// the words of the sheet (`notOnePath`: "%1" the breaks, "%2" the rows not computed), in
// one box. Where only unread node numbers were found, the box ends with the rows not
// computed (SheetMessage::RowsNotComputed).
std::optional<CalcMessage> pathBreaksMessage(const PathBreaks &found, const MessageSpec &notOnePath);

// The rows of the whole sheet whose start or end node is drawn otherwise than it reads.
UnreadNodeRows unreadNodeRows(const CalcSheet &sheet, int startCol, int endCol);

// For a sheet computed by its node numbers (the sewage and sprinkler networks): the box
// naming the rows whose node numbers are drawn otherwise than they read (a direction
// control or a separator), which the press names before it computes anything; nothing
// when there are none.
std::optional<CalcMessage> directionControlMessage(const CalcSheet &sheet, int startCol, int endCol);

// The columns of a sheet whose sums run down its paths that tell what a row holds of its
// own: its load (fixture units; a percentage row's count), on the probability sheets its
// households too, and its length.
struct PathColumns {
    // The end node; -1 where the node numbers part no path (the percentage sheets, whose
    // running flow goes on past every row passed over).
    int end = -1;
    int load = -1;  // -1: the sheet has no load rule
    int alsoLoad = -1;
    int length = -1;
};

// Whether the cell holds nothing the run sums: empty, blanks, or a number that reads 0
// ("0", "0.0", "0户"). A text the input rule cannot take holds something, which the run
// names.
bool holdsNothing(const CalcSheet &sheet, int row, int col);

// Whether the row holds a load of its own (in `load`).
bool holdsLoad(const CalcSheet &sheet, int row, const PathColumns &cols);

// An empty row: one that would continue its path, with node numbers but neither a load
// nor a length, as "节点自动填充" leaves the rows below the network typed. It is no segment:
// the pass goes by it without a word, as by a blank row, and the sums start again below
// it (the percentage sheets' flow goes on). The first data row is never one.
bool isEmptyRow(const CalcSheet &sheet, int row, const PathColumns &cols);

// Whether the row starts its path on a sheet whose sums run down the rows: the first data
// row, or a row below a blank or an empty row, whose sums the pass leaves empty, so that
// this row's start afresh. Every other row continues the row above: its segment carries
// what the row above does. On the percentage sheets only the first row starts one.
bool startsPath(const CalcSheet &sheet, int row, const PathColumns &cols);

}  // namespace quorvel
