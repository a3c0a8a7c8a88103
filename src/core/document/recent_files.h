#pragma once

// The recent-file list: the four documents opened or saved last, newest first, as the
// settings store keeps them ("RecentFile1" .. "RecentFile4"), and the menu captions
// that shorten long paths.

#include <QString>
#include <QStringList>

namespace quorvel {

inline constexpr int kRecentFileCount = 4;

// The list after a document joined it: unchanged when the path is empty or already on
// the list (it keeps its place; letter case counts), else the path first and the
// oldest dropped beyond four.
QStringList addRecentFile(const QStringList &list, const QString &path);

// The caption of a path on a list of `entries` entries, the path quoted as boxes quote
// it (quotedPath): with up to three entries a path longer than 21 characters shows its
// first 4, "..." and its last 16; with four, a path longer than 25 shows its first 5,
// "..." and its last 20.
QString recentFileCaption(const QString &path, int entries);

}  // namespace quorvel
