#pragma once

// Timing helpers for the benchmarks: the median of repeated runs, printed against
// its budget as "name: measured / budget" and as a ratio; a ratio to a floor measured in
// the same run, printed against its budget.

#include "platform/memory_policy.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QString>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace quorvel::bench {

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double medianMs(const std::function<void()> &work, int runs = 31) {
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(runs));
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        times.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
    return median(std::move(times));
}

// Prints the figure and its ratio to the budget; returns whether it stayed within it.
inline bool report(const char *name, double measuredMs, double budgetMs) {
    QTextStream out(stdout);
    const bool ok = measuredMs <= budgetMs;
    out << name << ": " << QString::number(measuredMs, 'f', 3) << " ms / " << QString::number(budgetMs, 'f', 1) << " ms"
        << (ok ? "" : "  OVER BUDGET") << Qt::endl;
    out << "  ratio to budget: " << QString::number(measuredMs / budgetMs, 'f', 3) << Qt::endl;
    return ok;
}

// Prints the median ratio to the floor over its rounds against its budget; returns whether
// it stayed within it.
inline bool reportRatio(const std::vector<double> &ratios, double budget) {
    const double ratio = median(ratios);
    const bool ok = ratio <= budget;
    QTextStream(stdout) << "  ratio to the floor (median of " << ratios.size()
                        << " rounds): " << QString::number(ratio, 'f', 2) << " / budget "
                        << QString::number(budget, 'f', 1) << " = " << QString::number(ratio / budget, 'f', 2)
                        << (ok ? "" : "  OVER BUDGET") << Qt::endl;
    return ok;
}

// What a benchmark of the window does before it makes its QApplication: the program's
// memory policy, the offscreen platform unless another is named, and settings of its own.
inline void prepareWindowBench() {
    keepFreedMemory();  // as the program does
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
}

}  // namespace quorvel::bench
