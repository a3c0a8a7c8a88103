/*
 * Builds the network from the rows' node numbers, then names segments leaving a split node or fed
 * by an incomplete row and blocks everything downstream of them. The rest are ordered upstream
 * first by counting each segment's feeders down to zero, and unblocked segments still waiting
 * afterwards are the rings. Outlets and shared outlets are then read off the end nodes. feeders
 * and blockDownstream read m_start, m_end and m_nodes, so they work only once the first loop has
 * filled them.
 */
#include "core/fire/sprinkler_network.h"

#include "core/fire/sprinkler_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"

#include <QHash>
#include <QString>
#include <algorithm>

namespace quorvel {

namespace {

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

SprinklerNetwork::SprinklerNetwork(const CalcSheet &sheet, std::span<const RowRole> roles)
    : m_start(roles.size(), -1), m_end(roles.size(), -1), m_blocked(roles.size(), false) {
    // A blank node number names no node: a segment without a start node is a head of its
    // own, one without an end node an outlet of its own.
    QHash<QString, int> index;
    index.reserve(static_cast<qsizetype>(roles.size()));
    m_nodes.reserve(roles.size());
    // Equal keys share one node, created the first time the key is seen; a key that comes out
    // empty yields -1, so such a row has no node on that side.
    auto node = [&](int row, int col) {
        const QString key = nodeKey(sheet.text(row, col));
        if (key.isEmpty()) return -1;
        auto it = index.constFind(key);
        if (it != index.cend()) return *it;
        m_nodes.emplace_back();
        return *index.insert(key, static_cast<int>(m_nodes.size()) - 1);
    };
    const int rows = static_cast<int>(roles.size());
    for (int r = 1; r < rows; ++r) {
        if (roles[at(r)] == RowRole::None) continue;
        m_end[at(r)] = node(r, SprinklerCol::End);
        // An incomplete row joins no node's ending or leaving list and keeps -1 for both nodes, so
        // nothing is ordered through it; its nodes only carry the flags.
        if (roles[at(r)] == RowRole::Incomplete) {
            if (m_end[at(r)] >= 0) m_nodes[at(m_end[at(r)])].incompleteEnds = true;
            if (const int start = node(r, SprinklerCol::Start); start >= 0) m_nodes[at(start)].incompleteLeaves = true;
            m_end[at(r)] = -1;
            continue;
        }
        m_start[at(r)] = node(r, SprinklerCol::Start);
        if (m_end[at(r)] >= 0) m_nodes[at(m_end[at(r)])].ending.push_back(r);
        if (m_start[at(r)] >= 0) m_nodes[at(m_start[at(r)])].leaving.push_back(r);
    }

    for (int r = 1; r < rows; ++r) {
        if (roles[at(r)] != RowRole::Segment || m_start[at(r)] < 0) continue;
        const Node &start = m_nodes[at(m_start[at(r)])];
        if (start.incompleteEnds) m_fedByIncomplete.rows.push_back(r);
        // Every segment leaving a node that several complete segments leave becomes a seed, so
        // each branch of the split is blocked, not just the extra ones.
        if (start.leaving.size() > 1) m_splitNodes.rows.push_back(r);
    }
    blockDownstream(m_fedByIncomplete);
    blockDownstream(m_splitNodes);

    // Upstream first: a segment waits for every segment ending at its start node. The
    // feeders of a segment that is not blocked are not blocked either, and at most one
    // unblocked segment leaves any node.
    std::vector<std::size_t> waiting(roles.size(), 0);
    for (int r = 1; r < rows; ++r) {
        if (roles[at(r)] != RowRole::Segment || m_blocked[at(r)]) continue;
        waiting[at(r)] = feeders(r).size();
        if (waiting[at(r)] == 0) m_order.push_back(r);
    }
    // m_order grows while it is walked: a segment joins once its last feeder is ordered. For
    // example, two heads ending at node 3 give the segment leaving node 3 a wait of 2, and it is
    // appended only after both are.
    for (std::size_t i = 0; i < m_order.size(); ++i) {
        const int end = m_end[at(m_order[i])];
        if (end < 0) continue;
        for (int next : m_nodes[at(end)].leaving)
            if (!m_blocked[at(next)] && --waiting[at(next)] == 0) m_order.push_back(next);
    }
    // What never got its turn waits on itself round a ring.
    for (int r = 1; r < rows; ++r)
        if (roles[at(r)] == RowRole::Segment && !m_blocked[at(r)] && waiting[at(r)] > 0) m_rings.rows.push_back(r);

    std::vector<int> outlets;
    int outletCount = 0;
    std::vector<bool> counted(m_nodes.size(), false);
    for (int r = 1; r < rows; ++r) {
        if (roles[at(r)] != RowRole::Segment) continue;
        const int end = m_end[at(r)];
        // An end node that a segment or an incomplete row leaves is no outlet. A blank end node
        // counts as one outlet per row, while rows sharing an end node count it once: rows ending
        // at 9, 9 and blank give outletCount 2.
        if (end >= 0 && (!m_nodes[at(end)].leaving.empty() || m_nodes[at(end)].incompleteLeaves)) continue;
        outlets.push_back(r);
        if (end < 0 || !counted[at(end)]) ++outletCount;
        if (end >= 0) counted[at(end)] = true;
    }
    if (outletCount > 1) m_outletRows = std::move(outlets);

    // Only ordered segments are gathered, in m_order's sequence, so a node whose other enders are
    // blocked or in a ring can leave a group of one, which erase_if then drops.
    std::vector<int> sharedIndex(m_nodes.size(), -1);
    for (int r : m_order) {
        const int end = m_end[at(r)];
        if (end < 0) continue;
        const Node &node = m_nodes[at(end)];
        if (!node.leaving.empty() || node.incompleteLeaves || node.ending.size() < 2) continue;
        if (sharedIndex[at(end)] < 0) {
            sharedIndex[at(end)] = static_cast<int>(m_sharedOutlets.size());
            m_sharedOutlets.emplace_back();
        }
        m_sharedOutlets[at(sharedIndex[at(end)])].push_back(r);
    }
    std::erase_if(m_sharedOutlets, [](const std::vector<int> &rows) { return rows.size() < 2; });
}

std::span<const int> SprinklerNetwork::feeders(int row) const {
    const int start = m_start[at(row)];
    if (start < 0) return {};
    return m_nodes[at(start)].ending;
}

void SprinklerNetwork::blockDownstream(NetworkProblem &problem) {
    std::vector<bool> reached(m_blocked.size(), false);
    // Seeds are marked reached up front, so a seed lying downstream of another seed never enters
    // below, and a row reached twice is pushed only once.
    std::vector<int> todo = problem.rows;
    for (int r : todo) reached[at(r)] = true;
    while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        m_blocked[at(r)] = true;
        if (m_end[at(r)] < 0) continue;
        for (int next : m_nodes[at(m_end[at(r)])].leaving) {
            if (reached[at(next)]) continue;
            reached[at(next)] = true;
            problem.below.push_back(next);
            todo.push_back(next);
        }
    }
    // The walk gathers rows depth first, so they are sorted back into sheet order.
    std::sort(problem.below.begin(), problem.below.end());
}

}  // namespace quorvel
