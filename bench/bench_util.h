#pragma once

// Timing helpers for the benchmarks: the median of repeated runs, printed against
// its budget as "name: measured / budget" and as a ratio.

#include "platform/memory_policy.h"

#include <QElapsedTimer>
#include <QStandardPaths>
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

// Prints the figure and its ratio to the budget; returns whether it stayed within it.
inline bool report(const char *name, double measuredMs, double budgetMs) {
    QTextStream out(stdout);
    const bool ok = measuredMs <= budgetMs;
    out << name << ": " << QString::number(measuredMs, 'f', 3) << " ms / " << QString::number(budgetMs, 'f', 1) << " ms"
        << (ok ? "" : "  OVER BUDGET") << Qt::endl;
    out << "  ratio to budget: " << QString::number(measuredMs / budgetMs, 'f', 3) << Qt::endl;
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
