#include "platform/atomic_file.h"

#include <QSaveFile>

#include <cerrno>

namespace quorvel {

QString writeFileAtomically(const QString &path, const QByteArray &bytes) {
    // QSaveFile writes beside the target and renames over it on commit; it never falls
    // back to writing the target in place. Unbuffered, so that a write the disk cannot
    // take fails here: a buffered write that fails while committing is not reported by
    // commit(), which would then put a cut-off file in place of the old one.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return QStringLiteral("无法在此位置写入文件（%1）").arg(file.errorString());
    errno = 0;
    const qint64 written = file.write(bytes);
    const int writeErrno = errno;
    if (written != bytes.size() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return QStringLiteral("写入文件失败（%1）").arg(qt_error_string(writeErrno ? writeErrno : -1));
    }
    if (!file.commit()) return QStringLiteral("无法完成保存（%1）").arg(file.errorString());
    return {};
}

}  // namespace quorvel
