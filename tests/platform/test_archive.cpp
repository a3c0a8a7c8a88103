// The ZIP container: members come back in their listing order; a save that cannot be
// completed leaves the file that was there byte for byte; a damaged, forged or
// oversized container is refused without running out of memory, and names read from
// a file are only names.

#include "platform/archive.h"

#include <zip.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

using namespace quorvel;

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

QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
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

QStringList filesIn(const QString &dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestArchive : public QObject {
    Q_OBJECT

private slots:
    void membersComeBackInListingOrder() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("工程.tvr"));
        QCOMPARE(writeArchiveFile(path, sampleMembers()), QString());
        const ArchiveReadResult r = readArchiveFile(path);
        QVERIFY2(r.members, qPrintable(r.error));
        const auto expected = sampleMembers();
        QCOMPARE(r.members->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QCOMPARE((*r.members)[i].name, expected[i].name);
            QCOMPARE((*r.members)[i].bytes, expected[i].bytes);
        }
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

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        const QString error = writeArchiveFile(path, big);
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!error.isEmpty());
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
        int failed = 0;
        if (geteuid() != 0) {
            failed = writeArchiveFile(path, sampleMembers()).isEmpty() ? 0 : 1;
        } else {
            const pid_t child = fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
                _exit(writeArchiveFile(path, sampleMembers()).isEmpty() ? 0 : 1);
            }
            int status = 0;
            QVERIFY(waitpid(child, &status, 0) == child);
            QVERIFY(WIFEXITED(status));
            failed = WEXITSTATUS(status);
        }
        QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        QCOMPARE(failed, 1);
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
    }

    void saveToAPlaceThatIsNoFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("missing folder") << "missing/a.tvr";
        QTest::newRow("a folder of that name") << "folder";
        QTest::newRow("under a file") << "plain/a.tvr";
    }
    void saveToAPlaceThatIsNoFile() {
        QFETCH(QString, relative);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain")), QByteArray("x")));
        QVERIFY(!writeArchiveFile(dir.filePath(relative), sampleMembers()).isEmpty());
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
        QVERIFY(filesIn(dir.filePath(QStringLiteral("folder"))).isEmpty());
        QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("x"));
    }

    void refusesWhatIsNoContainer_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = *archiveBytes(sampleMembers());
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("text file") << QByteArray("Tvr Files (*.tvr)|*.tvr\n");
        QTest::newRow("a zip header and nothing else") << QByteArray("PK\x03\x04", 4);
        QTest::newRow("cut in the middle") << good.left(good.size() / 2);
        QTest::newRow("directory cut off") << good.left(good.size() - 40);
        QTest::newRow("last byte missing") << good.chopped(1);
        QTest::newRow("first bytes missing") << good.mid(10);
        QByteArray flipped = good;
        flipped[firstDataOffset(good) + 2] = static_cast<char>(flipped[firstDataOffset(good) + 2] ^ 0x55);
        QTest::newRow("data damaged") << flipped;
    }
    void refusesWhatIsNoContainer() {
        QFETCH(QByteArray, bytes);
        const ArchiveReadResult r = readArchiveBytes(bytes);
        QVERIFY(!r.members);
        QVERIFY(!r.error.isEmpty());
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

    void readsFromDisk_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("folder") << "folder";
        QTest::newRow("empty") << "empty";
    }
    void readsFromDisk() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("a.tvr"));
        if (kind == QLatin1String("folder")) QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.tvr")));
        if (kind == QLatin1String("empty")) QVERIFY(writeFile(path, {}));
        const ArchiveReadResult r = readArchiveFile(path);
        QVERIFY(!r.members);
        QVERIFY(!r.error.isEmpty());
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
        QVERIFY(!r.error.isEmpty());
        // The same file is read under bounds that allow it: the bound, not damage, refused it.
        QVERIFY(readArchiveBytes(bytes, ArchiveLimits{1 << 30, 1000, 1 << 30, 1 << 30}).members);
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
        QVERIFY(!r.error.isEmpty());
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
