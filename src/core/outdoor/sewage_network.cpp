#include "core/outdoor/sewage_network.h"

#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"

#include <QHash>
#include <QString>
#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

using Col = SewageCol;

// The network as a graph of rows and nodes, walked upstream: a row leads to the node it
// starts at, a node to the rows that end there. Each row has one such edge and each row
// ends at one node, so the walks grow with the rows, however many pipes meet at a node.
class Network {
public:
    Network(const CalcSheet &sheet, std::span<const double> population, std::span<const double> concentrated)
        : s(sheet),
          m_rowCount(sheet.lastRow()),
          m_ownPopulation(population),
          m_ownConcentrated(concentrated),
          m_nextSameEnd(static_cast<std::size_t>(m_rowCount + 1), 0) {
        const auto rows = static_cast<std::size_t>(m_rowCount + 1);
        out.startNode.assign(rows, 0);
        out.endNode.assign(rows, 0);
        QHash<QString, int> nodeOf;
        nodeOf.reserve(m_rowCount);
        m_nodes.emplace_back();  // node 0: none
        for (int r = 1; r <= m_rowCount; ++r) {
            // A node number of blanks or invisible characters is none.
            const QString end = nodeKey(cellText(r, Col::End));
            if (end.isEmpty()) continue;
            m_segments.push_back(r);
            int &node = nodeOf[end];
            if (!node) {
                node = static_cast<int>(m_nodes.size());
                m_nodes.emplace_back();
            }
            out.endNode[at(r)] = node;
        }
        out.nodeCount = static_cast<int>(m_nodes.size()) - 1;
        // The rows ending at a node, as a list through the rows in sheet order.
        for (auto it = m_segments.rbegin(); it != m_segments.rend(); ++it) {
            Node &node = m_nodes[at(out.endNode[at(*it)])];
            m_nextSameEnd[at(*it)] = node.firstEnding;
            node.firstEnding = *it;
        }
        // A row between the same two nodes as an earlier one is found by its start node's
        // text and its end node. Rows without a start node are the run's to name.
        QHash<std::pair<QString, int>, int> firstBetween;
        firstBetween.reserve(static_cast<qsizetype>(m_segments.size()));
        std::vector<char> repeated(rows, 0);
        for (int r : m_segments) {
            const QString start = nodeKey(cellText(r, Col::Start));
            if (start.isEmpty()) continue;
            const auto it = nodeOf.constFind(start);
            if (it != nodeOf.constEnd()) {
                out.startNode[at(r)] = *it;
                ++m_nodes[at(*it)].leaving;
            }
            int &first = firstBetween[{start, out.endNode[at(r)]}];
            if (!first) {
                first = r;
                continue;
            }
            repeated[at(first)] = repeated[at(r)] = 1;
        }
        for (int r : m_segments)
            if (repeated[at(r)]) out.repeated.push_back(r);
    }

    SewageNetwork result() && {
        orderUpstreamFirst();
        if (!out.valid()) {
            std::sort(out.circle.begin(), out.circle.end());
            SewageNetwork invalid;
            invalid.circle = std::move(out.circle);
            invalid.repeated = std::move(out.repeated);
            return invalid;
        }
        sum();
        return std::move(out);
    }

private:
    struct Node {
        int firstEnding = 0;  // the first row that ends here; 0: none
        int leaving = 0;      // segments that start here
        // What the rows ending here carry and everything upstream of them, each once:
        // formed when the first row leaving the node is summed.
        bool summed = false;
        bool shared = false;  // a split lies upstream of a row leaving here, or here
        double population = 0;
        double concentrated = 0;
    };

    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    const QString &cellText(int r, int c) const {
        return s.data().cells[static_cast<std::size_t>(r * s.cols() + c)].text;
    }

    // Vertices of the graph: rows 1 to m_rowCount, then the nodes after them.
    int nodeVertex(int node) const { return node ? m_rowCount + node : 0; }
    int firstUpstream(int v) const {
        return v <= m_rowCount ? nodeVertex(out.startNode[at(v)]) : m_nodes[at(v - m_rowCount)].firstEnding;
    }
    int nextUpstream(int v, int w) const { return v <= m_rowCount ? 0 : m_nextSameEnd[at(w)]; }

    // Puts the segments into `order` so that every segment comes after all of its
    // upstream segments; the rows of circles go into `circle` instead (Tarjan's strongly
    // connected components, which come out upstream first).
    void orderUpstreamFirst() {
        struct Frame {
            int vertex;
            int next;  // the upstream vertex to visit next; 0: none left
        };
        const auto vertices = static_cast<std::size_t>(m_rowCount + out.nodeCount + 1);
        std::vector<int> index(vertices, -1);
        std::vector<int> low(vertices, 0);
        std::vector<char> onStack(vertices, 0);
        std::vector<Frame> frames;
        std::vector<int> stack;
        int counter = 0;
        const auto visit = [&](int v) {
            index[at(v)] = low[at(v)] = counter++;
            stack.push_back(v);
            onStack[at(v)] = 1;
            frames.push_back({v, firstUpstream(v)});
        };
        for (int root : m_segments) {
            if (index[at(root)] >= 0) continue;
            visit(root);
            while (!frames.empty()) {
                Frame &f = frames.back();
                const int v = f.vertex;
                if (f.next) {
                    const int w = f.next;
                    f.next = nextUpstream(v, w);
                    if (index[at(w)] < 0)
                        visit(w);
                    else if (onStack[at(w)])
                        low[at(v)] = std::min(low[at(v)], index[at(w)]);
                    continue;
                }
                if (low[at(v)] == index[at(v)]) {
                    // The component is the top of the stack down to v. A row alone is a
                    // segment in order; more than one vertex is a circle of rows and nodes.
                    std::size_t first = stack.size() - 1;
                    while (stack[first] != v) --first;
                    const bool loop = first + 1 < stack.size();
                    for (std::size_t k = first; k < stack.size(); ++k) {
                        onStack[at(stack[k])] = 0;
                        if (stack[k] <= m_rowCount) (loop ? out.circle : out.order).push_back(stack[k]);
                    }
                    stack.resize(first);
                }
                frames.pop_back();
                if (!frames.empty())
                    low[at(frames.back().vertex)] = std::min(low[at(frames.back().vertex)], low[at(v)]);
            }
        }
    }

    // Upstream first: a segment carries its own values and the sums of its start node.
    void sum() {
        out.population.assign(at(m_rowCount + 1), 0.0);
        out.concentrated.assign(at(m_rowCount + 1), 0.0);
        m_shared.assign(at(m_rowCount + 1), 0);
        m_stamp.assign(at(m_rowCount + 1), 0);
        for (int r : out.order) {
            double population = m_ownPopulation[at(r)];
            double concentrated = m_ownConcentrated[at(r)];
            bool shared = false;
            if (const int n = out.startNode[at(r)]) {
                Node &node = m_nodes[at(n)];
                if (!node.summed) sumNode(node);
                shared = node.shared;
                population += node.population;
                concentrated += node.concentrated;
            }
            m_shared[at(r)] = shared;
            out.population[at(r)] = population;
            out.concentrated[at(r)] = concentrated;
        }
    }

    // What the rows ending at a node carry, each segment upstream counted once. Two of
    // them can share segments upstream only where a line split above both: their sums
    // are added unless two rows below a split meet here, and then what lies upstream is
    // walked, down to the rows that no split lies above, whose sums are whole.
    void sumNode(Node &node) {
        node.summed = true;
        int sharedArriving = 0;
        for (int u = node.firstEnding; u; u = m_nextSameEnd[at(u)])
            if (m_shared[at(u)]) ++sharedArriving;
        node.shared = node.leaving > 1 || sharedArriving > 0;
        if (sharedArriving < 2) {
            for (int u = node.firstEnding; u; u = m_nextSameEnd[at(u)]) {
                node.population += out.population[at(u)];
                node.concentrated += out.concentrated[at(u)];
            }
            return;
        }
        ++m_walk;
        std::vector<int> todo;
        const auto meet = [&](int u) {
            if (m_stamp[at(u)] == m_walk) return;
            m_stamp[at(u)] = m_walk;
            if (!m_shared[at(u)]) {
                node.population += out.population[at(u)];
                node.concentrated += out.concentrated[at(u)];
                return;
            }
            node.population += m_ownPopulation[at(u)];
            node.concentrated += m_ownConcentrated[at(u)];
            todo.push_back(u);
        };
        for (int u = node.firstEnding; u; u = m_nextSameEnd[at(u)]) meet(u);
        while (!todo.empty()) {
            const int v = todo.back();
            todo.pop_back();
            for (int u = m_nodes[at(out.startNode[at(v)])].firstEnding; u; u = m_nextSameEnd[at(u)]) meet(u);
        }
    }

    const CalcSheet &s;
    int m_rowCount;
    std::span<const double> m_ownPopulation;
    std::span<const double> m_ownConcentrated;
    SewageNetwork out;
    std::vector<Node> m_nodes;
    std::vector<int> m_segments;
    std::vector<int> m_nextSameEnd;  // by row: the next row that ends at the same node
    std::vector<char> m_shared;      // by row: a split lies upstream of it, or at its start
    std::vector<int> m_stamp;        // by row: the walk that last met it
    int m_walk = 0;
};

}  // namespace

SewageNetwork sewageNetwork(const CalcSheet &sheet, std::span<const double> population,
                            std::span<const double> concentrated) {
    return Network(sheet, population, concentrated).result();
}

SewageNetwork sewageNetwork(const CalcSheet &sheet) {
    std::vector<double> population(static_cast<std::size_t>(sheet.lastRow() + 1), 0.0);
    std::vector<double> concentrated(population.size(), 0.0);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        population[static_cast<std::size_t>(r)] = sheet.number(r, Col::Population);
        concentrated[static_cast<std::size_t>(r)] = sheet.number(r, Col::Concentrated);
    }
    return Network(sheet, population, concentrated).result();
}

}  // namespace quorvel
