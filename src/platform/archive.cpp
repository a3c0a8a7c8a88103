#include "platform/archive.h"

#include "core/sheets/calc_message.h"
#include "platform/atomic_file.h"
#include "platform/on_demand_library.h"

#include <zip.h>
#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <memory>
#include <thread>

namespace quorvel {

namespace {

// libzip is loaded when a document is first read or written (see on_demand_library.h).
// clang-format off
#define QUORVEL_LIBZIP_FUNCTIONS(F) \
    F(zip_close) \
    F(zip_discard) \
    F(zip_error_code_system) \
    F(zip_error_code_zip) \
    F(zip_error_fini) \
    F(zip_error_init) \
    F(zip_error_set) \
    F(zip_error_strerror) \
    F(zip_error_system_type) \
    F(zip_fclose) \
    F(zip_file_add) \
    F(zip_file_get_error) \
    F(zip_fopen_index) \
    F(zip_fread) \
    F(zip_get_error) \
    F(zip_get_num_entries) \
    F(zip_open_from_source) \
    F(zip_set_file_compression) \
    F(zip_source_buffer) \
    F(zip_source_buffer_create) \
    F(zip_source_close) \
    F(zip_source_free) \
    F(zip_source_keep) \
    F(zip_source_open) \
    F(zip_source_read) \
    F(zip_source_seek) \
    F(zip_source_tell) \
    F(zip_source_zip) \
    F(zip_stat_index) \
    F(zip_stat_init)
// clang-format on

struct Libzip {
    QUORVEL_LIBZIP_FUNCTIONS(QUORVEL_FUNCTION_POINTER)
    QString error;  // why the library cannot be used; empty when every function was found
};

// The library's functions, found once for the whole program. Only the public functions
// below call them, and each first makes sure that they were found (`libzipMissing`).
const Libzip &libzip() {
    return loadedOnce<Libzip>(QUORVEL_LIBZIP_SONAME, [](OnDemandLibrary &library, Libzip &table) {
        QUORVEL_LIBZIP_FUNCTIONS(QUORVEL_RESOLVE_FUNCTION)
    });
}

// Why documents cannot be read or written on this machine: the archive library or one of
// its functions is missing. Empty when all is there.
QString libzipMissing() { return libzip().error; }

// The reader's answers fall into a few reasons; the library's own words follow as detail
// only where its answer is none of them.
const QString kNotADocument = QStringLiteral("不是本程序的工程文档");
const QString kDamaged = QStringLiteral("工程文档已损坏");
const QString kTooLarge = QStringLiteral("文件太大");  // as systemFailure(EFBIG) says

QString libzipDetail(const zip_error_t *error) {
    // zip_error_strerror formats into the error itself, so it wants a mutable one.
    return QString::fromUtf8(libzip().zip_error_strerror(const_cast<zip_error_t *>(error)));
}

// Why a libzip call failed: the reason for the user and, where that names no cause of its
// own, the library's words.
struct ZipFailure {
    QString reason;
    QString detail;
};

// The system's reason for a failed read or write, else what the library's code says
// about the file.
ZipFailure zipFailureOf(const zip_error_t *error) {
    switch (libzip().zip_error_code_zip(error)) {
        case ZIP_ER_NOZIP:
        case ZIP_ER_MULTIDISK:
        case ZIP_ER_COMPNOTSUPP:
        case ZIP_ER_ENCRNOTSUPP:
        case ZIP_ER_NOPASSWD:
        case ZIP_ER_WRONGPASSWD:
            return {kNotADocument, {}};
        case ZIP_ER_CRC:
        case ZIP_ER_EOF:
        case ZIP_ER_INCONS:
        case ZIP_ER_ZLIB:
        case ZIP_ER_COMPRESSED_DATA:
            return {kDamaged, {}};
        case ZIP_ER_MEMORY:
            return {QStringLiteral("内存不足"), {}};
        // What the library finds wrong with a directory while opening it, in its own
        // words "File already exists" and "No such file" (a size or place of 0xFFFFFFFF
        // without the ZIP64 record that should hold it).
        case ZIP_ER_EXISTS:
            return {QStringLiteral("%1：有两个成员同名").arg(kDamaged), {}};
        case ZIP_ER_NOENT:
            return {QStringLiteral("%1：成员目录中的大小或位置无效").arg(kDamaged), {}};
        default:
            break;
    }
    if (libzip().zip_error_system_type(error) == ZIP_ET_SYS)
        return {systemFailure(libzip().zip_error_code_system(error)), {}};
    return {kDamaged, libzipDetail(error)};
}

QString zipFailure(const zip_error_t *error) {
    const ZipFailure failure = zipFailureOf(error);
    return reasonWithDetail(failure.reason, failure.detail);
}

struct ArchiveCloser {
    void operator()(zip_t *za) const { libzip().zip_discard(za); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

struct FileCloser {
    void operator()(zip_file_t *f) const { libzip().zip_fclose(f); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

ArchiveReadResult fail(const QString &why) { return {std::nullopt, why}; }

// Reads member `index`, whose size was checked against the limits. The data must be
// exactly the declared size: more or less means a damaged or forged directory.
std::optional<QByteArray> readMember(zip_t *za, zip_uint64_t index, qint64 size, ZipFailure *error) {
    FilePtr file(libzip().zip_fopen_index(za, index, 0));
    if (!file) {
        *error = zipFailureOf(libzip().zip_get_error(za));
        return std::nullopt;
    }
    QByteArray data(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const zip_int64_t n = libzip().zip_fread(file.get(), data.data() + got, static_cast<zip_uint64_t>(size - got));
        if (n < 0) {
            *error = zipFailureOf(libzip().zip_file_get_error(file.get()));
            return std::nullopt;
        }
        if (n == 0) break;
        got += n;
    }
    char extra = 0;
    const zip_int64_t more = got == size ? libzip().zip_fread(file.get(), &extra, 1) : 0;
    if (more < 0) {
        *error = zipFailureOf(libzip().zip_file_get_error(file.get()));
        return std::nullopt;
    }
    if (got != size || more != 0) {
        *error = {kDamaged, QStringLiteral("成员大小与目录不符")};
        return std::nullopt;
    }
    if (libzip().zip_fclose(file.release()) != 0) {
        *error = {kDamaged, QStringLiteral("校验失败")};
        return std::nullopt;
    }
    return data;
}

}  // namespace

QString byteSizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024) return QStringLiteral("%1 MB").arg(QString::number(bytes / 1048576.0, 'f', 1));
    if (bytes >= 1024) return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
    return QStringLiteral("%1 字节").arg(bytes);
}

QString archiveLimitProblem(const std::vector<ArchiveMember> &members, const ArchiveLimits &limits) {
    if (static_cast<qint64>(members.size()) > limits.maxMembers)
        return QStringLiteral("成员过多（%1 个，最多 %2 个）").arg(members.size()).arg(limits.maxMembers);
    qint64 total = 0;
    for (const ArchiveMember &m : members) {
        if (m.bytes.size() > limits.maxMemberSize)
            return QStringLiteral("%1：成员“%2”有 %3，每个成员最多 %4")
                .arg(kTooLarge, quotedCellText(m.name), byteSizeText(m.bytes.size()),
                     byteSizeText(limits.maxMemberSize));
        total += m.bytes.size();
    }
    if (total > limits.maxTotalSize)
        return QStringLiteral("%1：内容共 %2，最多 %3")
            .arg(kTooLarge, byteSizeText(total), byteSizeText(limits.maxTotalSize));
    return {};
}

namespace {

// An archive written into memory: members are added with `add`, then its bytes taken.
// `add(za)` returns false with the archive's error set.
template <class Add>
std::optional<QByteArray> writeInMemory(Add add, QString *error) {
    const auto failWith = [error](const QString &why) {
        if (error) *error = why;
        return std::nullopt;
    };
    zip_error_t zerr;
    libzip().zip_error_init(&zerr);
    zip_source_t *buffer = libzip().zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (!buffer) {
        const QString why = zipFailure(&zerr);
        libzip().zip_error_fini(&zerr);
        return failWith(why);
    }
    zip_t *za = libzip().zip_open_from_source(buffer, ZIP_TRUNCATE, &zerr);
    if (!za) {
        const QString why = zipFailure(&zerr);
        libzip().zip_error_fini(&zerr);
        libzip().zip_source_free(buffer);
        return failWith(why);
    }
    libzip().zip_error_fini(&zerr);
    // The buffer outlives the archive: its bytes are the result.
    libzip().zip_source_keep(buffer);
    const auto freeSource = [](zip_source_t *source) { libzip().zip_source_free(source); };
    std::unique_ptr<zip_source_t, decltype(freeSource)> bufferOwner(buffer, freeSource);

    if (!add(za)) {
        const QString why = zipFailure(libzip().zip_get_error(za));
        libzip().zip_discard(za);
        return failWith(why);
    }
    if (libzip().zip_close(za) < 0) {
        const QString why = zipFailure(libzip().zip_get_error(za));
        libzip().zip_discard(za);
        return failWith(why);
    }

    if (libzip().zip_source_open(buffer) < 0) return failWith(QStringLiteral("无法读取生成的压缩包"));
    QByteArray out;
    if (libzip().zip_source_seek(buffer, 0, SEEK_END) == 0) {
        const zip_int64_t size = libzip().zip_source_tell(buffer);
        if (size > 0 && libzip().zip_source_seek(buffer, 0, SEEK_SET) == 0) {
            out.resize(size);
            if (libzip().zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size)) != size) out.clear();
        }
    }
    libzip().zip_source_close(buffer);
    if (out.isEmpty()) return failWith(QStringLiteral("无法读取生成的压缩包"));
    return out;
}

// Adds a member to be compressed when the archive is closed.
bool addCompressed(zip_t *za, const ArchiveMember &m) {
    zip_source_t *source =
        libzip().zip_source_buffer(za, m.bytes.constData(), static_cast<zip_uint64_t>(m.bytes.size()), 0);
    const QByteArray name = m.name.toUtf8();
    const zip_int64_t index = source ? libzip().zip_file_add(za, name.constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        if (source) libzip().zip_source_free(source);
        return false;
    }
    libzip().zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 1);
    return true;
}

// Compressing is most of the time of writing long members, and each member is compressed
// on its own: past this size, each goes into an archive of its own on a thread of its
// own, and the archive that is written takes their compressed data as it stands.
constexpr qint64 kBytesWorthThreads = 4 * 1024 * 1024;

struct ArchiveReader {
    void operator()(zip_t *za) const { libzip().zip_discard(za); }
};

std::optional<QByteArray> compressedInParallel(const std::vector<ArchiveMember> &members, QString *error) {
    const auto n = static_cast<int>(members.size());
    std::vector<std::optional<QByteArray>> single(members.size());
    std::vector<QString> why(members.size());
    {
        std::atomic<int> next{0};
        const auto run = [&] {
            for (int i = next++; i < n; i = next++) {
                const auto k = static_cast<std::size_t>(i);
                single[k] = writeInMemory([&](zip_t *za) { return addCompressed(za, members[k]); }, &why[k]);
            }
        };
        const int threads = std::min(n, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
        std::vector<std::jthread> helpers;
        for (int t = 1; t < threads; ++t) helpers.emplace_back(run);
        run();
    }
    for (std::size_t k = 0; k < single.size(); ++k)
        if (!single[k]) {
            if (error) *error = why[k];
            return std::nullopt;
        }

    // Each one-member archive stays open until the whole archive is closed, which reads
    // their data.
    std::vector<std::unique_ptr<zip_t, ArchiveReader>> parts;
    parts.reserve(members.size());
    return writeInMemory(
        [&](zip_t *za) {
            for (std::size_t k = 0; k < members.size(); ++k) {
                const QByteArray &bytes = *single[k];
                zip_error_t zerr;
                libzip().zip_error_init(&zerr);
                zip_source_t *source = libzip().zip_source_buffer_create(
                    bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &zerr);
                zip_t *part = source ? libzip().zip_open_from_source(source, ZIP_RDONLY, &zerr) : nullptr;
                if (!part) {
                    if (source) libzip().zip_source_free(source);
                    libzip().zip_error_set(libzip().zip_get_error(za), libzip().zip_error_code_zip(&zerr),
                                           libzip().zip_error_code_system(&zerr));
                    libzip().zip_error_fini(&zerr);
                    return false;
                }
                libzip().zip_error_fini(&zerr);
                parts.emplace_back(part);
                // The whole member: its compressed data is copied as it stands.
                zip_source_t *data = libzip().zip_source_zip(za, part, 0, 0, 0, 0);
                const QByteArray name = members[k].name.toUtf8();
                if (!data || libzip().zip_file_add(za, name.constData(), data, ZIP_FL_ENC_UTF_8) < 0) {
                    if (data) libzip().zip_source_free(data);
                    return false;
                }
            }
            return true;
        },
        error);
}

}  // namespace

std::optional<QByteArray> archiveBytes(const std::vector<ArchiveMember> &members, QString *error) {
    if (members.empty()) {
        if (error) *error = QStringLiteral("没有可写入的内容");
        return std::nullopt;
    }
    if (const QString missing = libzipMissing(); !missing.isEmpty()) {
        if (error) *error = missing;
        return std::nullopt;
    }
    qint64 total = 0;
    for (const ArchiveMember &m : members) total += m.bytes.size();
    if (total > kBytesWorthThreads) return compressedInParallel(members, error);
    return writeInMemory(
        [&members](zip_t *za) {
            for (const ArchiveMember &m : members)
                if (!addCompressed(za, m)) return false;
            return true;
        },
        error);
}

QString writeArchiveFile(const QString &path, const std::vector<ArchiveMember> &members, const ArchiveLimits &limits,
                         ReadOnlyFile readOnly) {
    if (const QString problem = archiveLimitProblem(members, limits); !problem.isEmpty()) return problem;
    QString why;
    const std::optional<QByteArray> bytes = archiveBytes(members, &why);
    if (!bytes) return QStringLiteral("无法生成工程文档：%1").arg(why);
    if (bytes->size() > limits.maxFileSize)
        return QStringLiteral("%1：文件将有 %2，最多 %3")
            .arg(kTooLarge, byteSizeText(bytes->size()), byteSizeText(limits.maxFileSize));
    return writeFileAtomically(path, *bytes, readOnly);
}

std::optional<QByteArray> readContainerFile(const QString &path, const ArchiveLimits &limits, QString *error) {
    const auto failWith = [error](const QString &why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (const QString problem = fileNameProblem(path); !problem.isEmpty()) return failWith(problem);
    // Why there is no file to read is the system's answer, as for a write: a link that
    // loops is named as such, not as missing.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return failWith(systemFailure(errno));
    // A folder, a device or a pipe is no document; a pipe would also block the read.
    if (S_ISDIR(st.st_mode)) return failWith(systemFailure(EISDIR));
    if (!S_ISREG(st.st_mode)) return failWith(kNotADocument);
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        const int openErrno = errno;
        return failWith(openErrno ? systemFailure(openErrno)
                                  : reasonWithDetail(QStringLiteral("无法读取文件"), file.errorString()));
    }
    const qint64 size = file.size();
    if (size > limits.maxFileSize)
        return failWith(QStringLiteral("%1：有 %2，工程文档最多 %3")
                            .arg(kTooLarge, byteSizeText(size), byteSizeText(limits.maxFileSize)));
    errno = 0;
    // As much as the file holds, and the rest should it have grown since: asking for the
    // largest size at once would reserve all of it (32 MB) on every open.
    QByteArray bytes = file.read(size + 1);
    if (bytes.size() > size && file.error() == QFileDevice::NoError)
        bytes += file.read(limits.maxFileSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError) {
        const int readErrno = errno;
        return failWith(readErrno ? systemFailure(readErrno)
                                  : reasonWithDetail(QStringLiteral("无法读取文件"), file.errorString()));
    }
    return bytes;
}

ArchiveReadResult readArchiveFile(const QString &path, const ArchiveLimits &limits) {
    QString why;
    const std::optional<QByteArray> bytes = readContainerFile(path, limits, &why);
    if (!bytes) return fail(why);
    return readArchiveBytes(*bytes, limits);
}

namespace {

// The container opened for reading, or why not.
ArchivePtr openForReading(const QByteArray &bytes, const ArchiveLimits &limits, QString *error) {
    if (bytes.isEmpty()) {
        *error = QStringLiteral("%1：文件是空的").arg(kNotADocument);
        return nullptr;
    }
    if (bytes.size() > limits.maxFileSize) {
        *error = QStringLiteral("%1：有 %2，工程文档最多 %3")
                     .arg(kTooLarge, byteSizeText(bytes.size()), byteSizeText(limits.maxFileSize));
        return nullptr;
    }
    if (const QString missing = libzipMissing(); !missing.isEmpty()) {
        *error = missing;
        return nullptr;
    }
    zip_error_t zerr;
    libzip().zip_error_init(&zerr);
    zip_source_t *source =
        libzip().zip_source_buffer_create(bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0, &zerr);
    if (!source) {
        *error = zipFailure(&zerr);
        libzip().zip_error_fini(&zerr);
        return nullptr;
    }
    ArchivePtr za(libzip().zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr));
    if (!za) {
        *error = zipFailure(&zerr);
        libzip().zip_error_fini(&zerr);
        libzip().zip_source_free(source);
        return nullptr;
    }
    libzip().zip_error_fini(&zerr);
    return za;
}

// The number of members, or -1 and why not.
zip_int64_t memberCount(zip_t *za, const ArchiveLimits &limits, QString *error) {
    const zip_int64_t count = libzip().zip_get_num_entries(za, 0);
    if (count < 0) {
        *error = zipFailure(libzip().zip_get_error(za));
        return -1;
    }
    if (count > limits.maxMembers) {
        *error = QStringLiteral("%1：成员过多（%2 个）").arg(kNotADocument).arg(count);
        return -1;
    }
    return count;
}

struct MemberEntry {
    QString name;
    qint64 size = 0;
};

// Member `i` as the directory gives it, checked against the limits (`total` adds up the
// sizes so far), or why it cannot be read.
std::optional<MemberEntry> memberEntry(zip_t *za, zip_uint64_t i, const ArchiveLimits &limits, qint64 &total,
                                       QString *error) {
    zip_stat_t st;
    libzip().zip_stat_init(&st);
    if (libzip().zip_stat_index(za, i, 0, &st) < 0) {
        *error = zipFailure(libzip().zip_get_error(za));
        return std::nullopt;
    }
    constexpr zip_uint64_t kNeeded = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if ((st.valid & kNeeded) != kNeeded) {
        *error = QStringLiteral("%1：成员目录不完整").arg(kDamaged);
        return std::nullopt;
    }
    MemberEntry entry{QString::fromUtf8(st.name), static_cast<qint64>(st.size)};
    if (st.encryption_method != ZIP_EM_NONE) {
        *error = QStringLiteral("%1：成员“%2”已加密").arg(kNotADocument, quotedCellText(entry.name));
        return std::nullopt;
    }
    if (st.comp_method != ZIP_CM_STORE && st.comp_method != ZIP_CM_DEFLATE) {
        *error = QStringLiteral("%1：成员“%2”的压缩方式不受支持").arg(kNotADocument, quotedCellText(entry.name));
        return std::nullopt;
    }
    if (st.size > static_cast<zip_uint64_t>(limits.maxMemberSize)) {
        *error = QStringLiteral("%1：成员“%2”解压后超过 %3")
                     .arg(kTooLarge, quotedCellText(entry.name), byteSizeText(limits.maxMemberSize));
        return std::nullopt;
    }
    total += entry.size;
    if (total > limits.maxTotalSize) {
        *error = QStringLiteral("%1：解压后超过 %2").arg(kTooLarge, byteSizeText(limits.maxTotalSize));
        return std::nullopt;
    }
    return entry;
}

}  // namespace

ArchiveReadResult readArchiveBytes(const QByteArray &bytes, const ArchiveLimits &limits) {
    QString why;
    const ArchivePtr za = openForReading(bytes, limits, &why);
    if (!za) return fail(why);
    const zip_int64_t count = memberCount(za.get(), limits, &why);
    if (count < 0) return fail(why);

    std::vector<ArchiveMember> members;
    members.reserve(static_cast<std::size_t>(count));
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const std::optional<MemberEntry> entry = memberEntry(za.get(), i, limits, total, &why);
        if (!entry) return fail(why);
        ZipFailure failure;
        std::optional<QByteArray> data = readMember(za.get(), i, entry->size, &failure);
        if (!data)
            return fail(reasonWithDetail(
                QStringLiteral("%1：成员“%2”无法读取").arg(failure.reason, quotedCellText(entry->name)),
                failure.detail));
        members.push_back({entry->name, std::move(*data)});
    }
    return {std::move(members), {}};
}

bool readArchiveInTurn(const QByteArray &bytes, const ArchiveLimits &limits,
                       const std::function<bool(const QStringList &)> &names,
                       const std::function<bool(int, const QByteArray &)> &member) {
    QString why;
    const ArchivePtr za = openForReading(bytes, limits, &why);
    if (!za) return false;
    const zip_int64_t count = memberCount(za.get(), limits, &why);
    if (count < 0) return false;
    std::vector<MemberEntry> entries;
    entries.reserve(static_cast<std::size_t>(count));
    QStringList listed;
    qint64 total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        std::optional<MemberEntry> entry = memberEntry(za.get(), i, limits, total, &why);
        if (!entry) return false;
        listed << entry->name;
        entries.push_back(std::move(*entry));
    }
    if (!names(listed)) return false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ZipFailure failure;
        const std::optional<QByteArray> data = readMember(za.get(), i, entries[i].size, &failure);
        if (!data || !member(static_cast<int>(i), *data)) return false;
    }
    return true;
}

}  // namespace quorvel
