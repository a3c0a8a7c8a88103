#pragma once

// Writing a whole file so that it is either complete or not there: the bytes go to a
// temporary file beside the target, which is renamed over the target only when every
// byte is on disk. A write that fails (folder not writable, disk full, file locked)
// leaves the old file as it was and no temporary file behind.

#include <QByteArray>
#include <QString>

namespace quorvel {

// Returns an empty text on success, else the reason, in words for the user.
QString writeFileAtomically(const QString &path, const QByteArray &bytes);

}  // namespace quorvel
