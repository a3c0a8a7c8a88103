#pragma once

// The program's title, version and support addresses.

#include "core/sheets/calc_message.h"

#include <QString>

namespace quorvel {

inline const QString kProgramTitle = QStringLiteral("Quorvel");
inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
inline const QString kSupportHost = QStringLiteral("www.quorvel.org");
inline const QString kSupportUrl = QStringLiteral("https://www.quorvel.org/");
inline const QString kSupportEmail = QStringLiteral("support@quorvel.org");
// The settings application of the recent-file list and the tool dialogs' inputs; the
// window placement is kept under kProgramTitle.
inline const QString kSettingsApp = QStringLiteral("zotvr");

// The window caption while no document file is named.
inline QString untitledCaption() { return QStringLiteral("QuorvelV1.0    ") + kSupportHost.toUpper(); }
// The window caption of a document: its path as boxes quote it (quotedPath), so the
// caption is no record of the path; the main window keeps that as its file path.
inline QString documentCaption(const QString &path) {
    return QStringLiteral("QuorvelV1.0 - [") + quotedPath(path) + u']';
}

}  // namespace quorvel
