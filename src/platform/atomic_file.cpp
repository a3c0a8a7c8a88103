#include "platform/atomic_file.h"

#include "platform/atomic_file_target.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

namespace quorvel {

namespace {

// The reason of a common failure in words for the user; empty for any other.
QString commonReason(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
            return QStringLiteral("磁盘空间不足");
        case EACCES:
        case EPERM:
            return QStringLiteral("没有访问权限");
        case EROFS:
            return QStringLiteral("磁盘是只读的，没有写入权限");
        case EFBIG:
            return QStringLiteral("文件太大");
        case ENOENT:
            return QStringLiteral("文件或文件夹不存在");
        case ENOTDIR:
            return QStringLiteral("路径中有一段不是文件夹");
        case EISDIR:
            return QStringLiteral("这是一个文件夹，不是文件");
        case ELOOP:
            return QStringLiteral("这是一个成环或层数过多的符号链接，找不到它指向的文件");
        case ENAMETOOLONG:
            return QStringLiteral("文件名太长");
        case EIO:
            return QStringLiteral("磁盘读写出错");
        case ENOMEM:
            return QStringLiteral("内存不足");
        case EBUSY:
        case ETXTBSY:
            return QStringLiteral("文件正被占用");
        default:
            return {};
    }
}

const QString kSystemError = QStringLiteral("系统错误");

}  // namespace

QString systemFailureReason(int errorNumber) {
    const QString reason = commonReason(errorNumber);
    return reason.isEmpty() ? kSystemError : reason;
}

QString systemFailure(int errorNumber) {
    const QString reason = commonReason(errorNumber);
    return reason.isEmpty() ? reasonWithDetail(kSystemError, qt_error_string(errorNumber)) : reason;
}

QString writeFailure(int errorNumber, const QString &detail) {
    return errorNumber ? systemFailure(errorNumber) : reasonWithDetail(QStringLiteral("无法写入文件"), detail);
}

QString reasonWithDetail(const QString &reason, const QString &detail) {
    if (detail.isEmpty()) return reason;
    return QStringLiteral("%1（详细信息：%2）").arg(reason, detail);
}

QString fileNameProblem(const QString &path) {
    const bool valid = path.isValidUtf16();
    if (valid && !path.contains(QChar::ReplacementCharacter)) return {};
    // A name really spelt with U+FFFD is its own: the file is there under it.
    if (valid && QFileInfo::exists(path)) return {};
    return QStringLiteral(
        "路径中有无法识别的字符（文件或文件夹的名字不是 UTF-8 编码，例如 Windows 的 GBK 文件名），"
        "无法按原名读写；请先将它改名");
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes, ReadOnlyFile readOnly) {
    if (const QString problem = fileNameProblem(path); !problem.isEmpty()) return problem;
    AtomicFileTarget target(path, readOnly);
    if (target.temporaryPath().isEmpty()) return target.error();
    if (const QString error = target.write(bytes); !error.isEmpty()) return error;
    return target.commit();
}

bool isReadOnlyFile(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const bool writable = ::access(name.constData(), W_OK) == 0;
    // On a disk mounted read-only nothing is replaced, whatever the user answers: the write
    // says so at once rather than asking first.
    if (!writable && errno == EROFS) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || !writable;
}

}  // namespace quorvel
