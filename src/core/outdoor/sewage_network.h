#pragma once

// The segments of the sewage sheet as a network. A segment (a row with an end node)
// carries the people and the concentrated flows of everything upstream of it: the rows
// whose end node is its start node, and theirs in turn, wherever they stand on the
// sheet, each counted once. Node numbers are compared as texts.

#include <vector>

namespace quorvel {

class CalcSheet;

struct SewageUpstreamSums {
    // By row (index 0 unused; 0 for rows that are no segment): the row's own value of
    // the column plus those of all its upstream segments.
    std::vector<double> population;
    std::vector<double> concentrated;
    // Rows whose node numbers run in a circle (2→3 and 3→2, or 4→4), in sheet order.
    // When there are any, no sums are given.
    std::vector<int> circle;
};

// The upstream sums of every segment of the sewage sheet, with the work growing with
// the number of rows.
SewageUpstreamSums sewageUpstreamSums(const CalcSheet &sheet);

}  // namespace quorvel
