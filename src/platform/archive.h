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

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace quorvel {

struct ArchiveMember {
    QString name;
    QByteArray bytes;
};

struct ArchiveLimits {
    qint64 maxFileSize = 32 * 1024 * 1024;
    int maxMembers = 64;
    qint64 maxMemberSize = 8 * 1024 * 1024;
    qint64 maxTotalSize = 32 * 1024 * 1024;
};

// Writes the members in the given listing order (member 0 is listed first). Returns
// an empty text on success, else the reason, in words for the user.
QString writeArchiveFile(const QString &path, const std::vector<ArchiveMember> &members);

// The archive's bytes, for writeArchiveFile and for tests; empty optional and `error`
// set when libzip refuses.
std::optional<QByteArray> archiveBytes(const std::vector<ArchiveMember> &members, QString *error = nullptr);

struct ArchiveReadResult {
    std::optional<std::vector<ArchiveMember>> members;  // in listing order; set exactly when error is empty
    QString error;
};

ArchiveReadResult readArchiveFile(const QString &path, const ArchiveLimits &limits = {});
ArchiveReadResult readArchiveBytes(const QByteArray &bytes, const ArchiveLimits &limits = {});

}  // namespace quorvel
