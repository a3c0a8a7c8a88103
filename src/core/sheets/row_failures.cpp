/*
 * Gathers failing rows under one entry per message spec and detail, keeping entries and rows in
 * the order first met, and formats row lists as compact runs. add matches entries by the spec's
 * address and the detail text, so distinct specs stay apart even when their text is alike.
 * messages then fills "%1" with rowListText of each entry's rows.
 */
#include "core/sheets/row_failures.h"

#include <QStringList>
#include <algorithm>

namespace quorvel {

void RowFailures::add(const MessageSpec &spec, int row, const QString &detail) {
    auto it = std::find_if(m_failures.begin(), m_failures.end(),
                           [&](const Kind &f) { return f.spec == &spec && f.detail == detail; });
    if (it == m_failures.end()) {
        m_failures.push_back({&spec, detail, {}});
        it = std::prev(m_failures.end());
    }
    // Only the last row taken is compared. runRows adds rows in increasing order, so a second
    // failure of the same row in one pass is dropped.
    if (it->rows.empty() || it->rows.back() != row) it->rows.push_back(row);
}

CalcMessages RowFailures::messages() const {
    CalcMessages out;
    for (const Kind &f : m_failures)
        out.push_back(f.detail.isEmpty() ? CalcMessage::of(*f.spec, rowListText(f.rows))
                                         : CalcMessage::of(*f.spec, rowListText(f.rows), f.detail));
    return out;
}

QString rowListText(std::span<const int> rows) {
    // Runs named before a long list is cut short.
    constexpr qsizetype kListedRuns = 10;
    QStringList parts;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
        // Example: rows 4, 5, 6, 9, 10 give runs "4至6", "9" and "10".
        if (j - i < 2) j = i;  // two neighbours are named apart: "4、5"
        // The limit is checked before appending, so at most ten runs are shown. The trailing count
        // is of all rows, not of runs.
        if (parts.size() == kListedRuns)
            return parts.join(QStringLiteral("、")) + QStringLiteral("…等%1").arg(rows.size());
        parts << (j > i ? QStringLiteral("%1至%2").arg(rows[i]).arg(rows[j]) : QString::number(rows[i]));
        i = j + 1;
    }
    return parts.join(QStringLiteral("、"));
}

}  // namespace quorvel
