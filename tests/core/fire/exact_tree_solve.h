#pragma once

// An exact hydraulic solve of a sprinkler tree, written apart from the calculation to
// check it: every head discharges K·√(10P)/60 L/s at the pressure P (MPa) of its own
// node, every pipe loses 0.0000107·v²/dj^1.3 MPa per metre of its length with fittings
// (v = 4Q/(π·dj²), dj in m) and gains its height difference (1 m = 0.01 MPa toward its
// end node), and one node is held at a pressure: the least favourable head at the end
// pressure (governingSolve), or the outlet at the riser's pressure a sheet shows. Newton's
// method over the flows of the heads, no rounding anywhere.

#include <QHash>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace quorvel::test {

struct TreePipe {
    QString start;  // the node away from the source; a head stands there when k > 0
    QString end;
    double k = 0;
    double bore = 0;    // mm
    double length = 0;  // m, fittings included
    double height = 0;  // m; the end node lies this much lower than the start node
    double guess = 0;   // L/s, the head's discharge to start from; 0: as at the pressure held
};

struct TreeSolution {
    bool converged = false;
    std::vector<double> flow;         // L/s, per pipe
    QHash<QString, double> pressure;  // MPa, per node
};

namespace detail {

// Loss per (L/s)² of a pipe, MPa.
inline double resistance(const TreePipe &p) {
    const double d = p.bore / 1000;
    const double perLitre = 4 / (std::numbers::pi * d * d) / 1000;  // m/s per L/s
    return 0.0000107 * perLitre * perLitre / std::pow(d, 1.3) * p.length;
}

// Solves a·x = b in place by Gaussian elimination with partial pivoting.
inline std::vector<double> solveLinear(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c) continue;
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (std::size_t r = 0; r < n; ++r) b[r] /= a[r][r];
    return b;
}

}  // namespace detail

// The network with `fixedNode` (a head, or the outlet) at `pressure` MPa.
inline TreeSolution solveTree(const std::vector<TreePipe> &pipes, const QString &fixedNode, double pressure) {
    const std::size_t n = pipes.size();
    QHash<QString, std::size_t> leaving;
    QHash<QString, std::vector<std::size_t>> feeding;
    std::vector<std::size_t> heads;
    std::vector<double> r(n);
    for (std::size_t i = 0; i < n; ++i) {
        leaving.insert(pipes[i].start, i);
        feeding[pipes[i].end].push_back(i);
        if (pipes[i].k > 0) heads.push_back(i);
        r[i] = detail::resistance(pipes[i]);
    }

    // The pipes' flows from the heads' flows, and the pressures they give.
    auto flows = [&](const std::vector<double> &q) {
        std::vector<double> flow(n, -1);
        auto through = [&](auto &self, std::size_t i) -> double {
            if (flow[i] >= 0) return flow[i];
            double f = 0;
            for (std::size_t k = 0; k < heads.size(); ++k)
                if (heads[k] == i) f += q[k];
            for (std::size_t j : feeding.value(pipes[i].start)) f += self(self, j);
            return flow[i] = f;
        };
        for (std::size_t i = 0; i < n; ++i) through(through, i);
        return flow;
    };
    auto pressures = [&](const std::vector<double> &flow) {
        QHash<QString, double> p;
        p.insert(fixedNode, pressure);
        for (QString node = fixedNode; leaving.contains(node);) {
            const std::size_t i = leaving.value(node);
            p.insert(pipes[i].end, p.value(node) + r[i] * flow[i] * flow[i] + pipes[i].height / 100);
            node = pipes[i].end;
        }
        for (bool more = true; more;) {
            more = false;
            for (std::size_t i = 0; i < n; ++i) {
                if (p.contains(pipes[i].start) || !p.contains(pipes[i].end)) continue;
                p.insert(pipes[i].start, p.value(pipes[i].end) - r[i] * flow[i] * flow[i] - pipes[i].height / 100);
                more = true;
            }
        }
        return p;
    };
    auto residual = [&](const std::vector<double> &q) {
        const QHash<QString, double> p = pressures(flows(q));
        std::vector<double> f(heads.size());
        for (std::size_t k = 0; k < heads.size(); ++k) {
            const TreePipe &h = pipes[heads[k]];
            f[k] = q[k] - h.k * std::sqrt(10 * std::max(p.value(h.start), 0.0)) / 60;
        }
        return f;
    };

    std::vector<double> q(heads.size());
    for (std::size_t k = 0; k < heads.size(); ++k) {
        const TreePipe &h = pipes[heads[k]];
        q[k] = h.guess > 0 ? h.guess : h.k * std::sqrt(10 * pressure) / 60;
    }
    TreeSolution out;
    for (int iteration = 0; iteration < 100 && !out.converged; ++iteration) {
        const std::vector<double> f = residual(q);
        std::vector<std::vector<double>> jacobian(heads.size(), std::vector<double>(heads.size()));
        for (std::size_t c = 0; c < heads.size(); ++c) {
            std::vector<double> shifted = q;
            const double step = 1e-7 * std::max(1.0, q[c]);
            shifted[c] += step;
            const std::vector<double> g = residual(shifted);
            for (std::size_t k = 0; k < heads.size(); ++k) jacobian[k][c] = (g[k] - f[k]) / step;
        }
        std::vector<double> minusF(f.size());
        std::transform(f.begin(), f.end(), minusF.begin(), [](double x) { return -x; });
        const std::vector<double> dq = detail::solveLinear(std::move(jacobian), std::move(minusF));
        double largest = 0;
        for (std::size_t k = 0; k < q.size(); ++k) {
            q[k] += dq[k];
            largest = std::max(largest, std::fabs(dq[k]));
        }
        out.converged = largest < 1e-10;
    }
    out.flow = flows(q);
    out.pressure = pressures(out.flow);
    return out;
}

// The head working at the least pressure in a solution; empty when there is no head.
inline QString leastHead(const std::vector<TreePipe> &pipes, const TreeSolution &s) {
    QString least;
    for (const TreePipe &p : pipes)
        if (p.k > 0 && (least.isEmpty() || s.pressure.value(p.start) < s.pressure.value(least))) least = p.start;
    return least;
}

// The network as the least favourable head needs it: that head at the end pressure and
// no head below it. Held at `head` first (any head when empty), then at the head that
// works least, until that is the head held; `head` names it.
inline TreeSolution governingSolve(const std::vector<TreePipe> &pipes, double endPressure, QString &head) {
    for (const TreePipe &p : pipes)
        if (p.k > 0 && head.isEmpty()) head = p.start;
    for (int round = 0; round < 20 && !head.isEmpty(); ++round) {
        TreeSolution s = solveTree(pipes, head, endPressure);
        if (!s.converged) return {};
        const QString least = leastHead(pipes, s);
        if (s.pressure.value(least) >= endPressure - 1e-12) return s;
        head = least;
    }
    return {};
}

}  // namespace quorvel::test
