#include "core/document/recent_files.h"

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
    if (path.size() <= limit) return path;
    return path.left(full ? 5 : 4) + QStringLiteral("...") + path.right(full ? 20 : 16);
}

}  // namespace quorvel
