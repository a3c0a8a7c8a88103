#pragma once

// The segments of a sprinkler or water-spray sheet as the network their node numbers
// draw, whatever order the rows stand in: which segments feed which, the order in which
// they can be computed (every segment after the segments ending at its start node), and
// what keeps a segment from being computed. The calculation computes trees: a node that
// more than one segment leaves, a ring of node numbers, and a segment fed by a row that
// is no complete segment are named, with every row downstream of them.

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel {

class CalcSheet;

// What the row check made of a row.
enum class RowRole : std::uint8_t {
    None,        // no segment: empty, or the start node chained below a segment
    Segment,     // start node (or none: a head of its own), end node, length and K above 0
    Incomplete,  // named by the row check (a node or the length missing, a length or K
                 // that is no number above 0): what leaves its end node has no known
                 // inflow, and its start node is no outlet
};

// Segments that cannot be computed for one reason, in sheet order, and the rows
// downstream of them that are left empty with them.
struct NetworkProblem {
    std::vector<int> rows;
    std::vector<int> below;
};

class SprinklerNetwork {
public:
    // `roles` holds one role per row of the sheet, row 0 included.
    SprinklerNetwork(const CalcSheet &sheet, std::span<const RowRole> roles);

    // The segments that can be computed, upstream first.
    const std::vector<int> &order() const { return m_order; }
    // The segments ending at the start node of a segment, in sheet order; none at a head.
    std::span<const int> feeders(int row) const;

    const NetworkProblem &fedByIncomplete() const { return m_fedByIncomplete; }
    const NetworkProblem &splitNodes() const { return m_splitNodes; }
    // Nothing lies downstream of a ring: a node of a ring that another segment leaves as
    // well is a split node, and the ring lies downstream of it.
    const NetworkProblem &rings() const { return m_rings; }
    // The segments ending at an outlet (an end node that no segment leaves, nor a row
    // the check named) when the network has more than one outlet; empty otherwise.
    const std::vector<int> &outletRows() const { return m_outletRows; }
    // The segments that can be computed ending at one outlet, for each outlet that more
    // than one of them reach: lines that meet there without a riser row below them.
    const std::vector<std::vector<int>> &sharedOutlets() const { return m_sharedOutlets; }

private:
    struct Node {
        std::vector<int> ending;  // segments, in sheet order
        std::vector<int> leaving;
        bool incompleteEnds = false;
        bool incompleteLeaves = false;  // no outlet, though its segment is not known
    };

    // Every segment reachable downstream of the seeds, marked as blocked; those that
    // are no seed are the problem's rows below.
    void blockDownstream(NetworkProblem &problem);

    std::vector<Node> m_nodes;
    // Per row, the node its start and end node numbers name; -1 for none.
    std::vector<int> m_start;
    std::vector<int> m_end;
    std::vector<bool> m_blocked;
    std::vector<int> m_order;
    NetworkProblem m_fedByIncomplete;
    NetworkProblem m_splitNodes;
    NetworkProblem m_rings;
    std::vector<int> m_outletRows;
    std::vector<std::vector<int>> m_sharedOutlets;
};

}  // namespace quorvel
