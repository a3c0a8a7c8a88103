#pragma once

// Writing a whole file so that it is either complete or not there: the bytes go to a
// temporary file beside the target, which is renamed over the target only when every
// byte is on disk. A write that fails (folder not writable, disk full, file locked)
// leaves the old file as it was and no temporary file behind.

#include <QByteArray>
#include <QString>

namespace quorvel {

// Whether `path` is a file that is there and read-only: this user may not write it, or
// its permissions let nobody write it (the administrator may write any file, but one
// made read-only is still not to be replaced unasked). A file on a disk mounted read-only
// is not: no answer would let it be replaced, and its write fails with that reason.
bool isReadOnlyFile(const QString &path);

// What a write does with a read-only file at its path.
enum class ReadOnlyFile {
    AsTheSystemAllows,  // replaced where this user may write it
    Replace,            // the user agreed to replace it: replaced by its owner (or the administrator)
};

// Returns an empty text on success, else the reason in words for the user. A path that
// names no file (fileNameProblem) is refused before anything is written. The new file
// keeps the old one's permissions. With ReadOnlyFile::Replace a read-only file of this
// user's is replaced too; the file of another user stays as it is, with the system's
// refusal as the reason.
QString writeFileAtomically(const QString &path, const QByteArray &bytes,
                            ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);

// Why `path` cannot be used to read or write a file, in words for the user; empty when
// it can. A file or folder name whose bytes are not UTF-8 (a GBK name from a Windows
// archive) reaches the program with U+FFFD, or an unpaired surrogate, in place of those
// bytes: used as a path it names another file, or none. Every read and write of a file
// by a name the user gave checks it first.
QString fileNameProblem(const QString &path);

// The common reasons of a failed file operation in words for the user, by the
// system's error number: "磁盘空间不足", "没有访问权限", "文件太大", ...; "系统错误" for any
// other. The system's own text is no reason for the user.
QString systemFailureReason(int errorNumber);
// What the user is told of a failed file operation by the system's error number: a
// common reason alone, in the user's language; any other ("系统错误") with the system's
// own text as its detail, the only clue there is then.
QString systemFailure(int errorNumber);
// What the user is told of a failed write: by the system's error number where the write
// left one (systemFailure), else "无法写入文件" with the library's own text, if any, as
// its detail.
QString writeFailure(int errorNumber, const QString &detail = {});
// A reason followed by the library's or the system's own text as its detail:
// "无法生成工作簿（详细信息：…）"; the reason alone without a detail.
QString reasonWithDetail(const QString &reason, const QString &detail);

}  // namespace quorvel
