#include "platform/atomic_file_target.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quorvel {

namespace {

// A name stays within the file system's 255 bytes: the target's name is shortened from
// the front, which keeps its suffix.
constexpr qsizetype kKeptNameCharacters = 40;

// A temporary file's name: ".~", eight lower-case hexadecimal digits, "-" and the kept
// end of the target's name.
constexpr qsizetype kTemporaryHeadSize = 11;

QString temporaryName(quint32 random, const QString &targetName) {
    return QStringLiteral(".~%1-%2").arg(random, 8, 16, QLatin1Char('0')).arg(targetName.right(kKeptNameCharacters));
}

bool isTemporaryName(QStringView name, const QString &targetName) {
    const QString kept = targetName.right(kKeptNameCharacters);
    if (name.size() != kTemporaryHeadSize + kept.size() || !name.startsWith(u".~") ||
        name.at(kTemporaryHeadSize - 1) != u'-' || name.mid(kTemporaryHeadSize) != kept)
        return false;
    for (const QChar c : name.mid(2, 8))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

// What QLockFile adds to the name of the file it locks.
constexpr QLatin1StringView kLockSuffix(".lock");

// Whether a write in progress, in any program, holds the file at `path`: it keeps it
// locked (flock) while it lasts, and the system lets go of it when the program ends.
bool isHeld(const QString &path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Removes the regular file `file` unless a write holds it.
void removeUnlessHeld(const QString &file) {
    const QByteArray path = QFile::encodeName(file);
    // Never a link, and never waiting on a pipe put there under such a name.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    struct stat there {};
    // A write in progress holds its temporary file; what is named is what was opened.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.constData(), &there) == 0 && there.st_dev == held.st_dev && there.st_ino == held.st_ino)
        ::unlink(path.constData());
    ::close(fd);
}

// The target as a write replaces it: a link's target rather than the link. Still a link
// when the chain does not end (a loop).
QFileInfo followLinks(const QString &target) {
    QFileInfo info(target);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth) info.setFile(info.symLinkTarget());
    return info;
}

// Why a file could not be opened for writing: by the system's error number where the
// call left one, else by what the place itself shows, else Qt's own words as the detail.
QString openFailure(int errorNumber, const QString &path, const QString &detail) {
    if (errorNumber != 0) return systemFailure(errorNumber);
    if (QFileInfo(path).isDir()) return systemFailure(EISDIR);
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.exists()) return systemFailure(ENOENT);
    if (!folder.isDir()) return systemFailure(ENOTDIR);
    if (!folder.isWritable()) return systemFailure(EACCES);
    return writeFailure(errorNumber, detail);
}

}  // namespace

AtomicFileTarget::AtomicFileTarget(const QString &target, ReadOnlyFile readOnly) : m_target(target) {
    // A link's target is replaced, not the link, and neither a folder nor a file that may
    // not be written is replaced.
    const QFileInfo info = followLinks(target);
    m_target = info.filePath();
    // A link that leads back to itself, or through more links than the system follows,
    // names no file: the rename would put the new file in place of a link of the chain.
    if (info.isSymLink()) {
        m_error = systemFailure(ELOOP);
        return;
    }
    if (info.isDir()) {
        m_error = systemFailure(EISDIR);
        return;
    }
    if (info.exists() && !info.isFile()) {
        m_error = QStringLiteral("这是一个设备或管道等特殊文件，不是普通文件");
        return;
    }
    const QByteArray name = QFile::encodeName(m_target);
    struct stat st {};
    if (::stat(name.constData(), &st) == 0 && ::access(name.constData(), W_OK) != 0) {
        // A disk mounted read-only takes no file, whoever may write it: said at once.
        if (errno == EROFS) {
            m_error = systemFailure(EROFS);
            return;
        }
        if (readOnly != ReadOnlyFile::Replace) {
            m_error = systemFailure(EACCES);
            return;
        }
        // Setting its permissions as they are succeeds only for the file's owner and the
        // administrator: the system's own answer to whether this user may replace it.
        if (::chmod(name.constData(), st.st_mode & 07777) != 0) {
            m_error = systemFailure(errno);
            return;
        }
    }
    const QDir folder(info.absolutePath());
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString candidate =
            folder.filePath(temporaryName(QRandomGenerator::global()->generate(), info.fileName()));
        // Created as any new file is (0666 less the umask), and never an existing one.
        const int fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            // Held until the write ends, so that no later write of the target takes it for
            // a leftover (removeLeftoverTemporaries). The system lets go of it when the
            // program ends, however it ends.
            ::flock(fd, LOCK_EX | LOCK_NB);
            m_hold = fd;
            m_temporary = candidate;
            return;
        }
        if (errno != EEXIST) {
            m_error = systemFailure(errno);
            return;
        }
    }
    m_error = systemFailure(EEXIST);
}

AtomicFileTarget::~AtomicFileTarget() {
    if (!m_committed && !m_temporary.isEmpty()) QFile::remove(m_temporary);
    if (m_hold >= 0) ::close(m_hold);
}

QString AtomicFileTarget::write(const QByteArray &bytes) {
    if (m_temporary.isEmpty()) return m_error;
    // Unbuffered, so that a write the disk cannot take fails here and is reported.
    QFile file(m_temporary);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int openErrno = errno;
        return openFailure(openErrno, m_target, file.errorString());
    }
    errno = 0;
    const qint64 written = file.write(bytes);
    const int writeErrno = errno;
    if (written != bytes.size() || file.error() != QFileDevice::NoError)
        return writeFailure(writeErrno, file.errorString());
    return {};
}

QString AtomicFileTarget::commit() {
    if (m_temporary.isEmpty()) return m_error;
    // A write that ran into the file-size limit left a file that is not whole.
    if (m_sizeLimit.reached()) return systemFailure(EFBIG);
    const QByteArray from = QFile::encodeName(m_temporary);
    const QByteArray to = QFile::encodeName(m_target);
    // The old file's permission bits exactly: Qt's permissions of a file add the
    // writing of the administrator, who may write any file.
    struct stat old {};
    if (::stat(to.constData(), &old) == 0 && S_ISREG(old.st_mode)) ::chmod(from.constData(), old.st_mode & 07777);

    // On disk before it takes the target's place: a write the disk cannot take shows here.
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return systemFailure(errno);
    if (::fsync(fd) != 0) {
        const int syncErrno = errno;
        ::close(fd);
        return systemFailure(syncErrno);
    }
    if (::close(fd) != 0) return systemFailure(errno);
    if (std::rename(from.constData(), to.constData()) != 0) return systemFailure(errno);
    m_committed = true;
    return {};
}

QString AtomicFileTarget::incompleteReason(const QString &otherwise) const {
    return m_sizeLimit.reached() ? systemFailure(EFBIG) : otherwise;
}

void removeLeftoverTemporaries(const QString &target) {
    if (!fileNameProblem(target).isEmpty()) return;
    const QFileInfo info = followLinks(target);
    if (info.isSymLink()) return;
    const QDir folder(info.absolutePath());
    const QString targetName = info.fileName();
    for (const QString &name :
         folder.entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
        // A settings file's temporary gets the lock file of the settings writer beside it
        // while it is written (the temporary's name and ".lock").
        const bool lock = name.endsWith(kLockSuffix);
        const QString temporary = lock ? name.chopped(kLockSuffix.size()) : name;
        if (!isTemporaryName(temporary, targetName)) continue;
        // The lock of a write still going on, whose temporary file that write holds.
        if (lock && isHeld(folder.filePath(temporary))) continue;
        removeUnlessHeld(folder.filePath(name));
    }
}

}  // namespace quorvel
