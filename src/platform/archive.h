#pragma once

// The ZIP container of project documents (libzip). Members are name and bytes in
// memory: a name read from a file is never used as a path, and nothing is extracted
// to disk.
//
// Writing builds the whole archive in memory, writes it to a temporary file beside the
// target and renames that over the target only when it is complete, so a save that
// fails (folder not writable, disk full, file locked) leaves the old file as it was.
//
// Reading is bounded, so a hostile or damaged file cannot exhaust memory: the file's
// size, the number of members, each member's and all members' uncompressed sizes.
// Only stored and deflated members are read (the other methods' decoders may want
// memory of their own choosing), and a member whose data does not match its declared
// size or checksum is refused.

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace quorvel {

struct ArchiveMember {
    QString name;
    QByteArray bytes;
};

// One set of bounds for writing and reading: the writer refuses, before anything is
// written, what the reader would refuse, so every file this program saves opens again.
struct ArchiveLimits {
    qint64 maxFileSize = 32 * 1024 * 1024;
    int maxMembers = 64;
    qint64 maxMemberSize = 8 * 1024 * 1024;
    qint64 maxTotalSize = 32 * 1024 * 1024;
};

// Why members cannot be written within the limits (the count, a member's size, all
// members' size), in words for the user; empty when they can.
QString archiveLimitProblem(const std::vector<ArchiveMember> &members, const ArchiveLimits &limits = {});

// A size for the user: "9.2 MB", "512 KB".
QString byteSizeText(qint64 bytes);

// Writes the members in the given listing order (member 0 is listed first). Returns
// an empty text on success, else the reason, in words for the user; then nothing was
// written. Members, or a container, beyond `limits` are refused before writing. A
// read-only file at `path` is replaced only as `readOnly` says (platform/atomic_file).
QString writeArchiveFile(const QString &path, const std::vector<ArchiveMember> &members,
                         const ArchiveLimits &limits = {}, ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);

// The archive's bytes, for writeArchiveFile and for tests; empty optional and `error`
// set when libzip refuses.
std::optional<QByteArray> archiveBytes(const std::vector<ArchiveMember> &members, QString *error = nullptr);

struct ArchiveReadResult {
    std::optional<std::vector<ArchiveMember>> members;  // in listing order; set exactly when error is empty
    QString error;
};

ArchiveReadResult readArchiveFile(const QString &path, const ArchiveLimits &limits = {});
ArchiveReadResult readArchiveBytes(const QByteArray &bytes, const ArchiveLimits &limits = {});

// The bytes of the file at `path` within the file size of `limits`, as readArchiveFile
// reads them; empty optional and `error` set when they cannot be read.
std::optional<QByteArray> readContainerFile(const QString &path, const ArchiveLimits &limits = {},
                                            QString *error = nullptr);

// The members read one at a time, so that only one is held at once: the same checks as
// readArchiveBytes, then `names` is told every member's name in listing order, then
// `member(i, bytes)` each member's bytes in turn. Reading stops at the first call that
// answers false. True when every member was read and taken; false gives no reason
// (readArchiveBytes gives it).
bool readArchiveInTurn(const QByteArray &bytes, const ArchiveLimits &limits,
                       const std::function<bool(const QStringList &)> &names,
                       const std::function<bool(int, const QByteArray &)> &member);

}  // namespace quorvel
