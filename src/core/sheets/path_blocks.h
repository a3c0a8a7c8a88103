#pragma once

// A sheet whose columns sum down its rows computes one path per block of rows: each row's
// segment leaves the node where the row above ends. Rows typed as a tree (two risers ending
// at one node, a branch listed after the main) would be summed as one line; where the node
// numbers show it, such a block is found here, to be named and left uncomputed. Rows typed
// without node numbers are taken as one path.

#include <functional>
#include <vector>

namespace quorvel {

class CalcSheet;

struct PathBreaks {
    // The rows whose start node is not the end node of the row above, both given.
    std::vector<int> breaks;
    // Every row of the blocks those breaks lie in, in order.
    std::vector<int> rows;

    bool empty() const { return breaks.empty(); }
    // Whether the row lies in a block that is not one path.
    bool contains(int row) const;
};

// The blocks of the sheet's data rows that are not one path. A block is a run of rows that
// `inBlock` takes; a row it does not take (a blank row) ends the block above it. Nodes are
// compared by `nodeKey`.
PathBreaks findPathBreaks(const CalcSheet &sheet, const std::function<bool(int row)> &inBlock, int startCol,
                          int endCol);

// Whether the row starts its path on a sheet whose sums run down the rows and whose pass
// takes the rows with an end node (in `endCol`): the first data row, or a row below one
// without an end node, whose sums the pass leaves empty, so that this row's start afresh.
// Every other row continues the row above: its segment carries what the row above does.
bool startsPath(const CalcSheet &sheet, int row, int endCol);

}  // namespace quorvel
