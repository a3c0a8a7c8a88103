#include "core/outdoor/sewage_network.h"

#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"

#include <QHash>
#include <QString>
#include <QStringView>
#include <algorithm>

namespace quorvel {

namespace {

using Col = SewageCol;

class Network {
public:
    explicit Network(const CalcSheet &sheet) : s(sheet), m_rows(static_cast<std::size_t>(sheet.lastRow() + 1)) {
        // The rows that end at a node, as a list through the rows; the keys are views of
        // the sheet's own texts, which stay as they are meanwhile.
        QHash<QStringView, int> firstEndingAt;
        firstEndingAt.reserve(s.lastRow());
        for (int r = s.lastRow(); r >= 1; --r) {
            const QString &end = cellText(r, Col::End);
            if (end.isEmpty()) continue;
            m_segments.push_back(r);
            int &first = firstEndingAt[QStringView(end)];
            at(r).nextSameEnd = first;
            first = r;
        }
        std::reverse(m_segments.begin(), m_segments.end());
        for (int r : m_segments) {
            const auto it = firstEndingAt.constFind(QStringView(cellText(r, Col::Start)));
            if (it == firstEndingAt.constEnd()) continue;
            at(r).firstUpstream = *it;
            for (int u = *it; u; u = at(u).nextSameEnd) ++at(u).downstream;
        }
    }

    SewageUpstreamSums sums() {
        SewageUpstreamSums out;
        orderUpstreamFirst(out.circle);
        if (!out.circle.empty()) {
            std::sort(out.circle.begin(), out.circle.end());
            return out;
        }
        out.population.assign(m_rows.size(), 0.0);
        out.concentrated.assign(m_rows.size(), 0.0);
        for (int r : m_order) {
            bool shared = false;
            for (int u = at(r).firstUpstream; u; u = at(u).nextSameEnd)
                shared = shared || at(u).shared || at(u).downstream > 1;
            at(r).shared = shared;
            double population = s.number(r, Col::Population);
            double concentrated = s.number(r, Col::Concentrated);
            if (shared) {
                // Where a line splits, one segment can reach this one along two ways:
                // what lies upstream is walked, each segment counted once.
                walkUpstream(r, population, concentrated);
            } else {
                for (int u = at(r).firstUpstream; u; u = at(u).nextSameEnd) {
                    population += out.population[static_cast<std::size_t>(u)];
                    concentrated += out.concentrated[static_cast<std::size_t>(u)];
                }
            }
            out.population[static_cast<std::size_t>(r)] = population;
            out.concentrated[static_cast<std::size_t>(r)] = concentrated;
        }
        return out;
    }

private:
    struct Row {
        int firstUpstream = 0;  // the first row that ends at this row's start node; 0: none
        int nextSameEnd = 0;    // the next row that ends at the same node as this one
        int downstream = 0;     // segments that start at this row's end node
        bool shared = false;    // some segment upstream may reach this row along two ways
        // Strongly connected components (Tarjan), to find circles and an order.
        int index = -1;
        int low = 0;
        bool onStack = false;
        int stamp = 0;
    };

    Row &at(int r) { return m_rows[static_cast<std::size_t>(r)]; }
    const QString &cellText(int r, int c) const {
        return s.data().cells[static_cast<std::size_t>(r * s.cols() + c)].text;
    }
    // Whether row u ends at the start node of row r.
    bool feeds(int u, int r) {
        for (int w = at(r).firstUpstream; w; w = at(w).nextSameEnd)
            if (w == u) return true;
        return false;
    }

    // Puts the segments into m_order so that every segment comes after all of its
    // upstream segments; the rows of circles go into `circle` instead.
    void orderUpstreamFirst(std::vector<int> &circle) {
        struct Frame {
            int row;
            int next;  // the upstream row to visit next; 0: none left
        };
        std::vector<Frame> frames;
        std::vector<int> stack;
        int counter = 0;
        const auto visit = [&](int v) {
            at(v).index = at(v).low = counter++;
            stack.push_back(v);
            at(v).onStack = true;
            frames.push_back({v, at(v).firstUpstream});
        };
        for (int root : m_segments) {
            if (at(root).index >= 0) continue;
            visit(root);
            while (!frames.empty()) {
                Frame &f = frames.back();
                const int v = f.row;
                if (f.next) {
                    const int w = f.next;
                    f.next = at(w).nextSameEnd;
                    if (at(w).index < 0)
                        visit(w);
                    else if (at(w).onStack)
                        at(v).low = std::min(at(v).low, at(w).index);
                    continue;
                }
                if (at(v).low == at(v).index) {
                    // The component is the top of the stack down to v.
                    std::size_t first = stack.size() - 1;
                    while (stack[first] != v) --first;
                    const bool loop = first + 1 < stack.size() || feeds(v, v);
                    for (std::size_t k = first; k < stack.size(); ++k) {
                        at(stack[k]).onStack = false;
                        (loop ? circle : m_order).push_back(stack[k]);
                    }
                    stack.resize(first);
                }
                frames.pop_back();
                if (!frames.empty()) at(frames.back().row).low = std::min(at(frames.back().row).low, at(v).low);
            }
        }
    }

    // Adds the own values of every segment upstream of r, each once, to the sums that
    // hold r's own values.
    void walkUpstream(int r, double &population, double &concentrated) {
        at(r).stamp = r;
        std::vector<int> todo{r};
        while (!todo.empty()) {
            const int v = todo.back();
            todo.pop_back();
            for (int u = at(v).firstUpstream; u; u = at(u).nextSameEnd) {
                if (at(u).stamp == r) continue;
                at(u).stamp = r;
                population += s.number(u, Col::Population);
                concentrated += s.number(u, Col::Concentrated);
                todo.push_back(u);
            }
        }
    }

    const CalcSheet &s;
    std::vector<Row> m_rows;
    std::vector<int> m_segments;
    std::vector<int> m_order;
};

}  // namespace

SewageUpstreamSums sewageUpstreamSums(const CalcSheet &sheet) { return Network(sheet).sums(); }

}  // namespace quorvel
