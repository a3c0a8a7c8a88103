// The ZIP container: members come back in their listing order; a save that cannot be
// completed leaves the file that was there byte for byte; a damaged, forged or
// oversized container is refused without running out of memory, and names read from
// a file are only names.

#include "platform/archive.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"
#include "support/unprivileged.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using namespace quorvel;
using namespace quorvel::test;

Q_DECLARE_METATYPE(quorvel::ArchiveLimits)

namespace {

std::vector<ArchiveMember> sampleMembers() {
    QByteArray binary;
    for (int i = 0; i < 256; ++i) binary.append(static_cast<char>(i));
    return {
        {QStringLiteral("工程.tvr2"), QByteArray("{\"a\":1}")},
        {QStringLiteral("工程.tvr1"), QByteArray()},
        {QStringLiteral("工程.tvr0"), binary.repeated(100)},
    };
}

// Sixteen members of 400 KB of digits, together past the size from which members are
// compressed on several threads.
std::vector<ArchiveMember> longMembers() {
    std::vector<ArchiveMember> members;
    quint32 state = 1;
    for (int k = 15; k >= 0; --k) {
        QByteArray bytes(400 * 1024, Qt::Uninitialized);
        for (char &c : bytes) {
            state = state * 1664525u + 1013904223u;
            c = static_cast<char>('0' + (state >> 24) % 10);
        }
        members.push_back({QStringLiteral("工程.tvr%1").arg(k), bytes});
    }
    return members;
}

// A container made by libzip directly, for methods and flags that the program never
// writes. Empty when this libzip cannot make it.
QByteArray zipWith(const std::vector<ArchiveMember> &members, zip_int32_t method,
                   zip_uint16_t encryption = ZIP_EM_NONE) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t *za = zip_open_from_source(buffer, ZIP_TRUNCATE, &err);
    zip_error_fini(&err);
    if (!za) return {};
    zip_source_keep(buffer);
    for (const ArchiveMember &m : members) {
        zip_source_t *s = zip_source_buffer(za, m.bytes.constData(), static_cast<zip_uint64_t>(m.bytes.size()), 0);
        const zip_int64_t i = zip_file_add(za, m.name.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8);
        zip_set_file_compression(za, static_cast<zip_uint64_t>(i), method, 0);
        if (encryption != ZIP_EM_NONE) zip_file_set_encryption(za, static_cast<zip_uint64_t>(i), encryption, "secret");
    }
    QByteArray out;
    if (zip_close(za) == 0 && zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        out.resize(zip_source_tell(buffer));
        zip_source_seek(buffer, 0, SEEK_SET);
        zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(out.size()));
        zip_source_close(buffer);
    } else {
        zip_discard(za);
    }
    zip_source_free(buffer);
    return out;
}

quint32 le32(const QByteArray &b, qsizetype at) {
    quint32 v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<quint8>(b[at + i]);
    return v;
}
quint16 le16(const QByteArray &b, qsizetype at) {
    return static_cast<quint16>(static_cast<quint8>(b[at]) | static_cast<quint8>(b[at + 1]) << 8);
}
void setLe32(QByteArray &b, qsizetype at, quint32 v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// Where the first member's data starts, after its local header.
qsizetype firstDataOffset(const QByteArray &zip) { return 30 + le16(zip, 26) + le16(zip, 28); }

// The user reads the reason in Chinese, and where the program names the cause, only in
// Chinese: the library's or the system's own words ("Not a zip archive", "Permission
// denied") never stand beside it.
bool givesReason(const QString &error, const QString &reason) {
    if (error != reason && !error.startsWith(reason + u'（') && !error.startsWith(reason + u'：')) return false;
    return !QRegularExpression(QStringLiteral("[A-Za-z]+ [A-Za-z]+")).match(error).hasMatch();
}

}  // namespace

class TestArchive : public QObject {
    Q_OBJECT

private slots:
    // Long members are compressed each on a thread of its own and then put together:
    // they must come back in the same order, deflated, as short ones do.
    void membersComeBackInListingOrder_data() {
        QTest::addColumn<bool>("longMembersWanted");
        QTest::newRow("short members") << false;
        QTest::newRow("long members") << true;
    }
    void membersComeBackInListingOrder() {
        QFETCH(bool, longMembersWanted);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        const auto expected = longMembersWanted ? longMembers() : sampleMembers();
        QCOMPARE(writeArchiveFile(path, expected), QString());
        const ArchiveReadResult r = readArchiveFile(path);
        QVERIFY2(r.members, qPrintable(r.error));
        QCOMPARE(r.members->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE((*r.members)[i].name, expected[i].name);
            QCOMPARE((*r.members)[i].bytes, expected[i].bytes);
        }
        const QByteArray file = readAll(path);
        QCOMPARE(le16(file, 8), quint16(ZIP_CM_DEFLATE));
        // Digits deflate to less than half.
        if (longMembersWanted) QVERIFY(file.size() < expected.front().bytes.size() * qsizetype(expected.size()) / 2);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("工程.tvr")});
    }

    // A file that is there is replaced, never added to.
    void replacesTheFileThatWasThere() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        QVERIFY(writeFile(path, QByteArray("some other file")));
        QCOMPARE(writeArchiveFile(path, sampleMembers()), QString());
        const std::vector<ArchiveMember> one{{QStringLiteral("x"), QByteArray("1")}};
        QCOMPARE(writeArchiveFile(path, one), QString());
        const ArchiveReadResult r = readArchiveFile(path);
        QVERIFY(r.members);
        QCOMPARE(r.members->size(), std::size_t(1));
    }

    // A full disk: the write fails part-way, and the old file stays as it was.
    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const QByteArray old("the old document, whatever it holds");
        QVERIFY(writeFile(path, old));
        std::vector<ArchiveMember> big{{QStringLiteral("a.tvr0"), QByteArray()}};
        for (int i = 0; i < 20000; ++i) big[0].bytes += QByteArray::number(i * 7919 % 100003);

        QString error;
        QVERIFY(underFileSizeLimit(4096, [&] { error = writeArchiveFile(path, big); }));

        QVERIFY2(givesReason(error, QStringLiteral("文件太大")), qPrintable(error));
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
    }

    // A folder that cannot be written. Root writes anywhere, so as root the save runs in
    // a child process that has given up its rights.
    void unwritableFolderKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const QByteArray old("old bytes");
        QVERIFY(writeFile(path, old));
        const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
        QVERIFY(QFile::setPermissions(dir.path(), readOnly));
        // 1: refused with the reason in Chinese; 3: refused with another text.
        const auto outcome = [&path] {
            const QString error = writeArchiveFile(path, sampleMembers());
            if (error.isEmpty()) return 0;
            return givesReason(error, QStringLiteral("没有访问权限")) ? 1 : 3;
        };
        const int failed = asUnprivilegedUser(outcome);
        QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QCOMPARE(failed, 1);
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
    }

    void saveToAPlaceThatIsNoFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/a.tvr"
                                        << "文件或文件夹不存在";
        QTest::newRow("a folder of that name") << "folder"
                                               << "这是一个文件夹，不是文件";
        QTest::newRow("under a file") << "plain/a.tvr"
                                      << "路径中有一段不是文件夹";
    }
    void saveToAPlaceThatIsNoFile() {
        QFETCH(QString, relative);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain")), QByteArray("x")));
        const QString error = writeArchiveFile(dir.filePath(relative), sampleMembers());
        QVERIFY2(givesReason(error, reason), qPrintable(error));
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
        QVERIFY(filesIn(dir.filePath(QStringLiteral("folder"))).isEmpty());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
    }

    void refusesWhatIsNoContainer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = *archiveBytes(sampleMembers());
        const QString notOurs = QStringLiteral("不是本程序的工程文档");
        const QString damaged = QStringLiteral("工程文档已损坏");
        QTest::newRow("empty file") << QByteArray() << notOurs;
        QTest::newRow("text file") << QByteArray("Tvr Files (*.tvr)|*.tvr\n") << notOurs;
        QTest::newRow("a zip header and nothing else") << QByteArray("PK\x03\x04", 4) << notOurs;
        // Without the directory at its end a container is no container at all.
        QTest::newRow("cut in the middle") << good.left(good.size() / 2) << notOurs;
        QTest::newRow("directory cut off") << good.left(good.size() - 40) << notOurs;
        QTest::newRow("last byte missing") << good.chopped(1) << notOurs;
        QTest::newRow("first bytes missing") << good.mid(10) << damaged;
        QByteArray flipped = good;
        flipped[firstDataOffset(good) + 2] = static_cast<char>(flipped[firstDataOffset(good) + 2] ^ 0x55);
        QTest::newRow("data damaged") << flipped << damaged;
    }
    void refusesWhatIsNoContainer() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const ArchiveReadResult r = readArchiveBytes(bytes);
        QVERIFY(!r.members);
        QVERIFY2(givesReason(r.error, reason), qPrintable(r.error));
    }

    // The directory says the member is one byte shorter than its data: a reader that
    // trusted the directory would stop early or overrun.
    void refusesSizesThatDoNotMatch() {
        QByteArray zip = zipWith({{QStringLiteral("m"), QByteArray(1000, 'x')}}, ZIP_CM_STORE);
        QVERIFY(!zip.isEmpty());
        QCOMPARE(le32(zip, 22), 1000u);
        setLe32(zip, 22, 999);
        setLe32(zip, 18, 999);
        const qsizetype central = zip.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(central > 0);
        setLe32(zip, central + 24, 999);
        setLe32(zip, central + 20, 999);
        const ArchiveReadResult r = readArchiveBytes(zip);
        QVERIFY(!r.members);
    }

    // A directory that a writer got wrong: the user reads in Chinese what is wrong with
    // the document, never the library's words ("File already exists", "No such file").
    void namesWhatIsWrongWithTheDirectory_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("what");
        const QByteArray two = zipWith(
            {{QStringLiteral("a.tvr0"), QByteArray(300, 'x')}, {QStringLiteral("a.tvr1"), QByteArray(300, 'y')}},
            ZIP_CM_DEFLATE);
        QVERIFY(!two.isEmpty());
        // The second member renamed after the first, in its local header and the directory.
        QByteArray twins = two;
        twins.replace(QByteArray("a.tvr1"), QByteArray("a.tvr0"));
        QTest::newRow("two members of one name") << twins << "有两个成员同名";

        // 0xFFFFFFFF stands for a size kept in a ZIP64 record, which this member lacks: the
        // member is there, but its directory entry cannot be read.
        const QByteArray one = zipWith({{QStringLiteral("a.tvr0"), QByteArray(300, 'x')}}, ZIP_CM_STORE);
        QVERIFY(!one.isEmpty());
        const qsizetype central = one.indexOf(QByteArray("PK\x01\x02", 4));
        QVERIFY(central > 0);
        for (const int field : {20, 24}) {  // compressed and uncompressed size
            QByteArray forged = one;
            setLe32(forged, central + field, 0xFFFFFFFFu);
            QTest::addRow("directory size 0xFFFFFFFF at +%d", field) << forged << "成员目录中的大小或位置无效";
        }
    }
    void namesWhatIsWrongWithTheDirectory() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, what);
        const ArchiveReadResult r = readArchiveBytes(bytes);
        QVERIFY(!r.members);
        QVERIFY2(givesReason(r.error, QStringLiteral("工程文档已损坏")), qPrintable(r.error));
        QVERIFY2(r.error.contains(what), qPrintable(r.error));
        QVERIFY2(!r.error.contains(QStringLiteral("详细信息")), qPrintable(r.error));
    }

    void readsFromDisk_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "文件或文件夹不存在";
        QTest::newRow("folder") << "folder"
                                << "这是一个文件夹，不是文件";
        QTest::newRow("empty") << "empty"
                               << "不是本程序的工程文档";
        // Named as a write to it names it.
        QTest::newRow("a link that loops") << "loop"
                                           << "这是一个成环或层数过多的符号链接，找不到它指向的文件";
        QTest::newRow("a link to nothing") << "dangling"
                                           << "文件或文件夹不存在";
        QTest::newRow("under a file") << "under a file"
                                      << "路径中有一段不是文件夹";
    }
    void readsFromDisk() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.tvr"));
        if (kind == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.tvr")));
        if (kind == QLatin1String("empty")) QVERIFY(writeFile(path, {}));
        if (kind == QLatin1String("loop")) {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.tvr")), path));
            QVERIFY(QFile::link(path, dir.filePath(QStringLiteral("b.tvr"))));
        }
        if (kind == QLatin1String("dangling")) QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone.tvr")), path));
        if (kind == QLatin1String("under a file")) {
            QVERIFY(writeFile(path, {}));
            path += QStringLiteral("/b.tvr");
        }
        const ArchiveReadResult r = readArchiveFile(path);
        QVERIFY(!r.members);
        QVERIFY2(givesReason(r.error, reason), qPrintable(r.error));
    }

    // Bounds that keep a hostile file from exhausting memory.
    void refusesWhatExceedsTheBounds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("maxFileSize");
        QTest::addColumn<int>("maxMembers");
        QTest::addColumn<qint64>("maxMemberSize");
        QTest::addColumn<qint64>("maxTotalSize");
        const ArchiveLimits d;
        const QByteArray three = *archiveBytes(sampleMembers());
        QTest::newRow("file too large") << three << qint64(100) << d.maxMembers << d.maxMemberSize << d.maxTotalSize;
        QTest::newRow("too many members") << three << d.maxFileSize << 2 << d.maxMemberSize << d.maxTotalSize;
        QTest::newRow("member too large") << three << d.maxFileSize << d.maxMembers << qint64(1000) << d.maxTotalSize;
        QTest::newRow("members too large together")
            << three << d.maxFileSize << d.maxMembers << d.maxMemberSize << qint64(25000);
        // The default bounds against a small file that inflates to 9 MiB, and one of
        // five members that inflate to 35 MiB together.
        const QByteArray bomb = *archiveBytes({{QStringLiteral("z"), QByteArray(9 * 1024 * 1024, '\0')}});
        QVERIFY(bomb.size() < 100 * 1024);
        QTest::newRow("a small file inflating to 9 MiB")
            << bomb << d.maxFileSize << d.maxMembers << d.maxMemberSize << d.maxTotalSize;
        std::vector<ArchiveMember> five;
        for (int i = 0; i < 5; ++i) five.push_back({QString::number(i), QByteArray(7 * 1024 * 1024, '\0')});
        QTest::newRow("five members inflating to 35 MiB")
            << *archiveBytes(five) << d.maxFileSize << d.maxMembers << d.maxMemberSize << d.maxTotalSize;
        std::vector<ArchiveMember> many;
        for (int i = 0; i < 65; ++i) many.push_back({QString::number(i), QByteArray("x")});
        QTest::newRow("65 members") << *archiveBytes(many) << d.maxFileSize << d.maxMembers << d.maxMemberSize
                                    << d.maxTotalSize;
    }
    void refusesWhatExceedsTheBounds() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, maxFileSize);
        QFETCH(int, maxMembers);
        QFETCH(qint64, maxMemberSize);
        QFETCH(qint64, maxTotalSize);
        const ArchiveLimits limits{maxFileSize, maxMembers, maxMemberSize, maxTotalSize};
        const ArchiveReadResult r = readArchiveBytes(bytes, limits);
        QVERIFY(!r.members);
        QVERIFY2(givesReason(r.error, QStringLiteral("文件太大")) ||
                     givesReason(r.error, QStringLiteral("不是本程序的工程文档")),
                 qPrintable(r.error));
        // The same file is read under bounds that allow it: the bound, not damage, refused it.
        QVERIFY(readArchiveBytes(bytes, ArchiveLimits{1 << 30, 1000, 1 << 30, 1 << 30}).members);
    }

    // The writer keeps the reader's bounds: what it would refuse to read is refused
    // before anything is written, with the reason.
    void writerKeepsTheReadersBounds_data() {
        QTest::addColumn<ArchiveLimits>("limits");
        const ArchiveLimits d;
        QTest::newRow("file too large") << ArchiveLimits{100, d.maxMembers, d.maxMemberSize, d.maxTotalSize};
        QTest::newRow("too many members") << ArchiveLimits{d.maxFileSize, 2, d.maxMemberSize, d.maxTotalSize};
        QTest::newRow("member too large") << ArchiveLimits{d.maxFileSize, d.maxMembers, 1000, d.maxTotalSize};
        QTest::newRow("members too large together")
            << ArchiveLimits{d.maxFileSize, d.maxMembers, d.maxMemberSize, 25000};
    }
    void writerKeepsTheReadersBounds() {
        QFETCH(ArchiveLimits, limits);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const QString error = writeArchiveFile(path, sampleMembers(), limits);
        QVERIFY2(!error.isEmpty(), "written beyond the bounds");
        QVERIFY(filesIn(dir.path()).isEmpty());
        QVERIFY2(givesReason(error, QStringLiteral("文件太大")) || error.startsWith(QStringLiteral("成员过多")),
                 qPrintable(error));
        // Within the bounds the same members are written and read back.
        QCOMPARE(writeArchiveFile(path, sampleMembers()), QString());
        QVERIFY(readArchiveFile(path).members);
    }

    void systemReasons_data() {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk full") << ENOSPC << "磁盘空间不足";
        QTest::newRow("quota") << EDQUOT << "磁盘空间不足";
        QTest::newRow("permission") << EACCES << "没有访问权限";
        QTest::newRow("operation not permitted") << EPERM << "没有访问权限";
        QTest::newRow("file too large") << EFBIG << "文件太大";
        QTest::newRow("read-only disk") << EROFS << "磁盘是只读的，没有写入权限";
        QTest::newRow("missing") << ENOENT << "文件或文件夹不存在";
        QTest::newRow("anything else") << ENOTSOCK << "系统错误";
    }
    void systemReasons() {
        QFETCH(int, errorNumber);
        QFETCH(QString, reason);
        QCOMPARE(systemFailureReason(errorNumber), reason);
        QCOMPARE(reasonWithDetail(reason, QStringLiteral("No space left on device")),
                 reason + QStringLiteral("（详细信息：No space left on device）"));
    }

    void refusesMethodsItDoesNotRead_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("encryption");
        QTest::newRow("bzip2") << int(ZIP_CM_BZIP2) << int(ZIP_EM_NONE);
        QTest::newRow("xz") << int(ZIP_CM_XZ) << int(ZIP_EM_NONE);
        QTest::newRow("encrypted") << int(ZIP_CM_DEFLATE) << int(ZIP_EM_AES_256);
    }
    void refusesMethodsItDoesNotRead() {
        QFETCH(int, method);
        QFETCH(int, encryption);
        if (!zip_compression_method_supported(method, 1) ||
            (encryption != ZIP_EM_NONE && !zip_encryption_method_supported(static_cast<zip_uint16_t>(encryption), 1)))
            QSKIP("this libzip cannot write such a member");
        const QByteArray zip =
            zipWith({{QStringLiteral("m"), QByteArray(500, 'y')}}, method, static_cast<zip_uint16_t>(encryption));
        QVERIFY(!zip.isEmpty());
        const ArchiveReadResult r = readArchiveBytes(zip);
        QVERIFY(!r.members);
        QVERIFY2(givesReason(r.error, QStringLiteral("不是本程序的工程文档")), qPrintable(r.error));
    }

    // Names that would be paths are read as names; nothing is written anywhere.
    void namesAreOnlyNames() {
        QTemporaryDir dir;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const std::vector<ArchiveMember> hostile{{QStringLiteral("../escape.txt"), QByteArray("a")},
                                                 {QStringLiteral("/tmp/quorvel-absolute.txt"), QByteArray("b")},
                                                 {QStringLiteral("sub/dir/x"), QByteArray("c")}};
        const ArchiveReadResult r = readArchiveBytes(zipWith(hostile, ZIP_CM_DEFLATE));
        QDir::setCurrent(before);
        QVERIFY(r.members);
        QCOMPARE((*r.members)[0].name, QStringLiteral("../escape.txt"));
        QCOMPARE((*r.members)[1].name, QStringLiteral("/tmp/quorvel-absolute.txt"));
        QVERIFY(filesIn(dir.path()).isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/quorvel-absolute.txt")));
        QVERIFY(!QFile::exists(QDir(dir.path()).absoluteFilePath(QStringLiteral("../escape.txt"))));
    }
};

QTEST_GUILESS_MAIN(TestArchive)
#include "test_archive.moc"
