#include "platform/archive.h"

#include "platform/atomic_file.h"

#include <zip.h>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace quorvel {

namespace {

QString libzipText(zip_error_t *error) { return QString::fromUtf8(zip_error_strerror(error)); }

QString damaged(const QString &detail) {
    return QStringLiteral("不是本程序的工程文档，或文件已损坏（%1）").arg(detail);
}

struct ArchiveCloser {
    void operator()(zip_t *za) const { zip_discard(za); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

ArchiveReadResult fail(const QString &why) { return {std::nullopt, why}; }

// Reads member `index`, whose size was checked against the limits. The data must be
// exactly the declared size: more or less means a damaged or forged directory.
std::optional<QByteArray> readMember(zip_t *za, zip_uint64_t index, qint64 size, QString *error) {
    FilePtr file(zip_fopen_index(za, index, 0));
    if (!file) {
        *error = QString::fromUtf8(zip_strerror(za));
        return std::nullopt;
    }
    QByteArray data(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const zip_int64_t n = zip_fread(file.get(), data.data() + got, static_cast<zip_uint64_t>(size - got));
        if (n < 0) {
            *error = QString::fromUtf8(zip_file_strerror(file.get()));
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    char extra = 0;
    const zip_int64_t more = got == size ? zip_fread(file.get(), &extra, 1) : 0;
    if (more < 0) {
        *error = QString::fromUtf8(zip_file_strerror(file.get()));
        return std::nullopt;
    }
    if (got != size || more != 0) {
        *error = QStringLiteral("成员大小与目录不符");
        return std::nullopt;
    }
    if (zip_fclose(file.release()) != 0) {
        *error = QStringLiteral("校验失败");
        return std::nullopt;
    }
    return data;
}

}  // namespace

std::optional<QByteArray> archiveBytes(const std::vector<ArchiveMember> &members, QString *error) {
    const auto failWith = [error](const QString &why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (members.empty()) return failWith(QStringLiteral("没有可写入的内容"));

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer) {
        const QString why = libzipText(&zerr);
        zip_error_fini(&zerr);
        return failWith(why);
    }
    zip_t *za = zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!za) {
        const QString why = libzipText(&zerr);
        zip_error_fini(&zerr);
        zip_source_free(buffer);
        return failWith(why);
    }
    zip_error_fini(&zerr);
    // The buffer outlives the archive: its bytes are the result.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> bufferOwner(buffer, &zip_source_free);

    for (const ArchiveMember &m : members) {
        zip_source_t *source = zip_source_buffer(za, m.bytes.constData(), static_cast<zip_uint64_t>(m.bytes.size()), 0);
        const QByteArray name = m.name.toUtf8();
        const zip_int64_t index = source ? zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            const QString why = QString::fromUtf8(zip_strerror(za));
            if (source) zip_source_free(source);
            zip_discard(za);
            return failWith(why);
        }
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    }
    if (zip_close(za) < 0) {
        const QString why = QString::fromUtf8(zip_strerror(za));
        zip_discard(za);
        return failWith(why);
    }

    if (zip_source_open(buffer) < 0) return failWith(QStringLiteral("无法读取生成的压缩包"));
    QByteArray out;
    if (zip_source_seek(buffer, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(buffer);
        if (size > 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0) {
            out.resize(size);
            if (zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size)) != size) out.clear();
        }
    }
    zip_source_close(buffer);
    if (out.isEmpty()) return failWith(QStringLiteral("无法读取生成的压缩包"));
    return out;
}

QString writeArchiveFile(const QString &path, const std::vector<ArchiveMember> &members) {
    QString why;
    const std::optional<QByteArray> bytes = archiveBytes(members, &why);
    if (!bytes) return QStringLiteral("无法生成工程文档（%1）").arg(why);
    return writeFileAtomically(path, *bytes);
}

ArchiveReadResult readArchiveFile(const QString &path, const ArchiveLimits &limits) {
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("文件不存在"));
    // A folder, a device or a pipe is no document; a pipe would also block the read.
    if (!info.isFile()) return fail(QStringLiteral("不是文件"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return fail(QStringLiteral("无法读取文件（%1）").arg(file.errorString()));
    if (file.size() > limits.maxFileSize) return fail(QStringLiteral("文件太大，不是本程序的工程文档"));
    const QByteArray bytes = file.read(limits.maxFileSize + 1);
    if (file.error() != QFileDevice::NoError) return fail(QStringLiteral("无法读取文件（%1）").arg(file.errorString()));
    return readArchiveBytes(bytes, limits);
}

ArchiveReadResult readArchiveBytes(const QByteArray &bytes, const ArchiveLimits &limits) {
    if (bytes.isEmpty()) return fail(damaged(QStringLiteral("文件是空的")));
    if (bytes.size() > limits.maxFileSize) return fail(QStringLiteral("文件太大，不是本程序的工程文档"));

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t *source =
        zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &zerr);
    if (!source) {
        const QString why = libzipText(&zerr);
        zip_error_fini(&zerr);
        return fail(damaged(why));
    }
    ArchivePtr za(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!za) {
        const QString why = libzipText(&zerr);
        zip_error_fini(&zerr);
        zip_source_free(source);
        return fail(damaged(why));
    }
    zip_error_fini(&zerr);

    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0) return fail(damaged(QString::fromUtf8(zip_strerror(za.get()))));
    if (count > limits.maxMembers) return fail(damaged(QStringLiteral("成员过多（%1 个）").arg(count)));

    std::vector<ArchiveMember> members;
    members.reserve(static_cast<std::size_t>(count));
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), i, 0, &st) < 0) return fail(damaged(QString::fromUtf8(zip_strerror(za.get()))));
        constexpr zip_uint64_t kNeeded =
            ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
        if ((st.valid & kNeeded) != kNeeded) return fail(damaged(QStringLiteral("成员目录不完整")));
        const QString name = QString::fromUtf8(st.name);
        if (st.encryption_method != ZIP_EM_NONE) return fail(damaged(QStringLiteral("成员“%1”已加密").arg(name)));
        if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE)
            return fail(damaged(QStringLiteral("成员“%1”的压缩方式不受支持").arg(name)));
        if (st.size > static_cast<zip_uint64_t>(limits.maxMemberSize))
            return fail(damaged(QStringLiteral("成员“%1”过大").arg(name)));
        total += static_cast<qint64>(st.size);
        if (total > limits.maxTotalSize) return fail(damaged(QStringLiteral("成员总大小过大")));

        QString why;
        std::optional<QByteArray> data = readMember(za.get(), i, static_cast<qint64>(st.size), &why);
        if (!data) return fail(damaged(QStringLiteral("成员“%1”无法读取：%2").arg(name, why)));
        members.push_back({name, std::move(*data)});
    }
    return {std::move(members), {}};
}

}  // namespace quorvel
