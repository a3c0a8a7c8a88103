#include "core/document/recent_files.h"

#include "core/sheets/calc_message.h"

namespace quorvel {

QStringList addRecentFile(const QStringList &list, const QString &path) {
    if (path.isEmpty() || list.contains(path, Qt::CaseSensitive)) return list;
    QStringList out{path};
    for (const QString &p : list)
        if (!p.isEmpty() && out.size() < kRecentFileCount) out << p;
    return out;
}

QString recentFileCaption(const QString &path, int entries) {
    const bool full = entries >= kRecentFileCount;
    const qsizetype limit = full ? 25 : 21;
    const QString shown = quotedPath(path);
    if (shown.size() <= limit) return shown;
    return shown.left(full ? 5 : 4) + QStringLiteral("...") + shown.right(full ? 20 : 16);
}

}  // namespace quorvel
