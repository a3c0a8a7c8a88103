#pragma once

// Timing helpers for the benchmarks: the median of repeated runs, printed against
// its budget as "name: measured / budget".

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace quorvel::bench {

inline double medianMs(const std::function<void()> &work, int runs = 31) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Prints the figure and returns whether it stayed within its budget.
inline bool report(const char *name, double measuredMs, double budgetMs) {
    QTextStream out(stdout);
    const bool ok = measuredMs <= budgetMs;
    out << name << ": " << QString::number(measuredMs, 'f', 3) << " ms / " << QString::number(budgetMs, 'f', 1)
        << " ms" << (ok ? "" : "  OVER BUDGET") << Qt::endl;
    return ok;
}

}  // namespace quorvel::bench
