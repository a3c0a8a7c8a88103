#pragma once

// The segments of the sewage sheet as a network. A segment (a row with an end node)
// carries the people and the concentrated flows of everything upstream of it: the rows
// whose end node is its start node, and theirs in turn, wherever they stand on the
// sheet, each counted once. Its levels follow from the segments ending at its start
// node. Node numbers are compared as a person reads them (node_text.h).

#include <span>
#include <vector>

namespace quorvel {

class CalcSheet;

struct SewageNetwork {
    // By row (index 0 unused; 0 for rows that are no segment): the row's own value of
    // the column plus those of all its upstream segments.
    std::vector<double> population;
    std::vector<double> concentrated;
    // The segments, each after every segment upstream of it.
    std::vector<int> order;
    // By row: the node a segment starts at and the node it ends at. Nodes are numbered
    // 1 to nodeCount over the nodes at which some segment ends; a start node at which
    // none ends (the head of a line) and a row that is no segment give 0.
    std::vector<int> startNode;
    std::vector<int> endNode;
    int nodeCount = 0;
    // Rows whose node numbers run in a circle (2→3 and 3→2, or 4→4), in sheet order.
    std::vector<int> circle;
    // Rows that join the same two nodes as another row (1→2 twice), in sheet order: twin
    // pipes between two manholes would count everything upstream of them twice.
    std::vector<int> repeated;
    // When there are circles or repeated segments, nothing else is given.
    bool valid() const { return circle.empty() && repeated.empty(); }
};

// The network of the sewage sheet, with the work growing with the number of rows: the
// sums of a node are formed once, and only where two ways from a split meet again are
// the segments upstream walked, each counted once. Each segment's own population and
// concentrated flow are given by row (index 0 unused), as the run has read them.
SewageNetwork sewageNetwork(const CalcSheet &sheet, std::span<const double> population,
                            std::span<const double> concentrated);
// The same with the numbers the two columns read as (0 for a text that holds none).
SewageNetwork sewageNetwork(const CalcSheet &sheet);

}  // namespace quorvel
