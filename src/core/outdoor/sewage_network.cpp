#include "core/outdoor/sewage_network.h"

#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"

#include <QHash>
#include <QString>
#include <algorithm>

namespace quorvel {

namespace {

using Col = SewageCol;

class Network {
public:
    explicit Network(const CalcSheet &sheet) : s(sheet), m_rows(static_cast<std::size_t>(sheet.lastRow() + 1)) {
        for (int r = 1; r <= s.lastRow(); ++r)
            if (!s.isEmpty(r, Col::End)) {
                m_segments.push_back(r);
                m_byEnd[s.text(r, Col::End)].push_back(r);
            }
        for (int r : m_segments) {
            const auto it = m_byEnd.constFind(s.text(r, Col::Start));
            if (it == m_byEnd.constEnd()) continue;
            at(r).upstream = &*it;
            for (int u : *it) ++at(u).downstream;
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
            for (int u : upstream(r)) shared = shared || at(u).shared || at(u).downstream > 1;
            at(r).shared = shared;
            double population = s.number(r, Col::Population);
            double concentrated = s.number(r, Col::Concentrated);
            if (shared) {
                // Where a line splits, one segment can reach this one along two ways:
                // what lies upstream is walked, each segment counted once.
                walkUpstream(r, population, concentrated);
            } else {
                for (int u : upstream(r)) {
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
        const std::vector<int> *upstream = nullptr;
        int downstream = 0;  // segments that start at this row's end node
        bool shared = false;
        // Strongly connected components (Tarjan), to find circles and an order.
        int index = -1;
        int low = 0;
        bool onStack = false;
        int stamp = 0;
    };

    Row &at(int r) { return m_rows[static_cast<std::size_t>(r)]; }
    const std::vector<int> &upstream(int r) {
        static const std::vector<int> none;
        const std::vector<int> *up = at(r).upstream;
        return up ? *up : none;
    }

    // Puts the segments into m_order so that every segment comes after all of its
    // upstream segments; the rows of circles go into `circle` instead.
    void orderUpstreamFirst(std::vector<int> &circle) {
        struct Frame {
            int row;
            std::size_t next;
        };
        std::vector<Frame> frames;
        std::vector<int> stack;
        int counter = 0;
        for (int root : m_segments) {
            if (at(root).index >= 0) continue;
            frames.push_back({root, 0});
            at(root).index = at(root).low = counter++;
            stack.push_back(root);
            at(root).onStack = true;
            while (!frames.empty()) {
                Frame &f = frames.back();
                const int v = f.row;
                const std::vector<int> &up = upstream(v);
                if (f.next < up.size()) {
                    const int w = up[f.next++];
                    if (at(w).index < 0) {
                        at(w).index = at(w).low = counter++;
                        stack.push_back(w);
                        at(w).onStack = true;
                        frames.push_back({w, 0});
                    } else if (at(w).onStack) {
                        at(v).low = std::min(at(v).low, at(w).index);
                    }
                    continue;
                }
                if (at(v).low == at(v).index) {
                    // The component is the top of the stack down to v.
                    std::size_t first = stack.size() - 1;
                    while (stack[first] != v) --first;
                    const bool loop = first + 1 < stack.size() || std::find(up.begin(), up.end(), v) != up.end();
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
            for (int u : upstream(v)) {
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
    QHash<QString, std::vector<int>> m_byEnd;
    std::vector<int> m_order;
};

}  // namespace

SewageUpstreamSums sewageUpstreamSums(const CalcSheet &sheet) { return Network(sheet).sums(); }

}  // namespace quorvel
