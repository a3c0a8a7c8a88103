// Several settings stored together: the same file as storing them one by one (saved
// settings are read by their keys and values), written once however many there are. A
// write that the disk takes only in part leaves the old file; every text, and whatever a
// file written by hand holds, is stored as QSettings reads it.

#include "platform/atomic_file_target.h"
#include "platform/settings_store.h"
#include "support/file_size_limit.h"
#include "support/isolated_settings.h"
#include "support/settings_file_writes.h"
#include "support/test_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <csignal>

using namespace quorvel;

namespace {

QByteArray fileOf(const QString &application) {
    QFile f(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quorvel"), application).fileName());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Every value of an INI file's bytes as QSettings reads them, read from a file of a name
// of its own (QSettings keeps what it read of a name).
QVariantMap readBack(const QByteArray &bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("read.ini"));
    if (!test::writeFile(path, bytes)) return {{QStringLiteral("<unwritable>"), true}};
    const QSettings settings(path, QSettings::IniFormat);
    QVariantMap all;
    for (const QString &key : settings.allKeys()) all.insert(key, settings.value(key));
    return all;
}

QList<SettingsStore::Entry> recentLike(int from, int to) {
    QList<SettingsStore::Entry> entries;
    for (int i = from; i < to; ++i)
        entries.append({QStringLiteral("Recent Files"), QStringLiteral("RecentFile%1").arg(i),
                        QStringLiteral("/home/设计/项目/第%1号楼/给水工程.tvr").arg(i)});
    return entries;
}

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

    test::IsolatedSettings m_settings;

private slots:
    void sameFileInOneWrite() {
        const QList<SettingsStore::Entry> entries{
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid10"), QStringLiteral("洗脸盆(单阀水嘴)")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid11"), QStringLiteral("0.75~1.00")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid243"), QString()},
            {QStringLiteral("tool\\jzll"), QStringLiteral("jzll"), QStringLiteral("12.5(L/s)")},
            {QStringLiteral("tool\\mhqjs"), QStringLiteral("op10"), QStringLiteral("True")},
            {QStringLiteral("frmMain"), QStringLiteral("Top"), QStringLiteral("-120")},
            {QString(), QStringLiteral("plain"), QStringLiteral("a=b; \"c\", d\\e")},
            {QStringLiteral("tool\\gsjs"), QStringLiteral("grid10"), QStringLiteral("淋浴器(混合水嘴)")},
        };
        for (const SettingsStore::Entry &e : entries)
            SettingsStore::setValue(QStringLiteral("oneByOne"), e.section, e.key, e.value);

        test::SettingsFileWrites writes(QStringLiteral("together"));
        SettingsStore::setValues(QStringLiteral("together"), entries);
        QCOMPARE(writes.count(), 1);
        QCOMPARE(fileOf(QStringLiteral("together")), fileOf(QStringLiteral("oneByOne")));
        QCOMPARE(
            SettingsStore::value(QStringLiteral("together"), QStringLiteral("tool\\gsjs"), QStringLiteral("grid10")),
            QStringLiteral("淋浴器(混合水嘴)"));

        SettingsStore::setValues(QStringLiteral("together"), {});
        QCOMPARE(writes.count(), 0);
    }

    // The disk takes the file only in part: QSettings would put that part in place with
    // no word. The old file stays byte for byte with nothing beside it, the reason is
    // given and told; the same write with room replaces it.
    void shortWriteKeepsTheOldFile_data() {
        QTest::addColumn<QString>("application");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<int>("room");  // bytes the disk takes beyond the old file's
        QTest::newRow("none of the change fits") << "short0" << true << 0;
        QTest::newRow("part of the change fits") << "short1" << true << 300;
        QTest::newRow("a new file, in part") << "short2" << false << 300;
    }
    void shortWriteKeepsTheOldFile() {
        QFETCH(QString, application);
        QFETCH(bool, oldFile);
        QFETCH(int, room);
        if (oldFile) QCOMPARE(SettingsStore::setValues(application, recentLike(0, 40)), QString());
        const QString file = SettingsStore::filePath(application);
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray old = test::readAll(file);
        QCOMPARE(QFileInfo::exists(file), oldFile);
        const QStringList names = test::filesIn(folder);
        const QList<SettingsStore::Entry> change = recentLike(40, 60);

        QSignalSpy told(&SettingsStore::writes(), &SettingsWrites::written);
        QString error;
        QVERIFY(test::asOnAFullDisk(static_cast<rlim_t>(old.size() + room),
                                    [&] { error = SettingsStore::setValues(application, change); }));
        QCOMPARE(error, QStringLiteral("写入的设置不完整，可能是磁盘空间不足"));
        QCOMPARE(test::readAll(file), old);
        QCOMPARE(QFileInfo::exists(file), oldFile);
        QCOMPARE(test::filesIn(folder), names);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first(), (QVariantList{file, error}));
        QCOMPARE(SettingsStore::value(application, QStringLiteral("Recent Files"), QStringLiteral("RecentFile45")),
                 QString());

        QCOMPARE(SettingsStore::setValues(application, change), QString());
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.last(), (QVariantList{file, QString()}));
        for (const SettingsStore::Entry &e : recentLike(oldFile ? 0 : 40, 60))
            QCOMPARE(SettingsStore::value(application, e.section, e.key), e.value);
    }

    // A text is stored so that it reads back as it was: the check of what was written
    // never refuses a text the file can hold. Half a character it cannot hold.
    void everyTextReadsBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("readBack");
        const auto same = [](const char *tag, const QString &text) { QTest::newRow(tag) << text << text; };
        same("Chinese with units", QStringLiteral("洗脸盆(单阀水嘴) 0.75~1.00"));
        same("outside the basic plane", QStringLiteral("𠀀😀👨‍👩‍👧"));
        same("commas, semicolons, equals", QStringLiteral("a, b; c=d"));
        same("quotes and backslashes", QStringLiteral("\"C:\\工程\\\" \\x41"));
        same("blanks at both ends", QStringLiteral("  a  "));
        same("line breaks and tabs", QStringLiteral("a\nb\r\nc\td"));
        same("a NUL", QString(QChar(0)) + QStringLiteral("1"));
        same("starting with @", QStringLiteral("@Variant(x)"));
        same("right-to-left override", QStringLiteral("\u202Erep.tvr"));
        same("empty", QString());
        QString lone = QStringLiteral("a");
        lone += QChar(0xD800);
        lone += QStringLiteral("b");
        lone += QChar(0xDC00);
        QTest::newRow("unpaired surrogates") << lone << QStringLiteral("a\uFFFDb\uFFFD");
        QTest::newRow("a high surrogate at the end")
            << QStringLiteral("a") + QChar(0xD83D) << QStringLiteral("a\uFFFD");
    }
    void everyTextReadsBack() {
        QFETCH(QString, text);
        QFETCH(QString, readBack);
        const QString application = QStringLiteral("texts");
        QCOMPARE(SettingsStore::setValue(application, QStringLiteral("tool\\gsjs"), QStringLiteral("text"), text),
                 QString());
        QCOMPARE(SettingsStore::value(application, QStringLiteral("tool\\gsjs"), QStringLiteral("text")), readBack);
    }

    // A file written by hand, or by another program, holds what this program never
    // writes: a write of one value keeps all of it as QSettings read it.
    void handWrittenFileIsKept_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("a list") << QByteArray("[s]\nlist=a, b, c\n");
        QTest::newRow("comments and blank lines") << QByteArray("; made by hand\n\n[s]\n\nk=v\n");
        QTest::newRow("a key twice") << QByteArray("[s]\nk=1\nk=2\n");
        QTest::newRow("a section twice") << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\nc=3\n");
        QTest::newRow("a byte array and a rectangle") << QByteArray("[s]\nb=@ByteArray(xyz)\nr=@Rect(1 2 3 4)\n");
        QTest::newRow("an invalid value") << QByteArray("[s]\nn=@Invalid()\n");
        QTest::newRow("no section") << QByteArray("k=v\n");
        QTest::newRow("bytes that are no UTF-8") << QByteArray("[s]\nk=\xff\xfe\xc3\n");
        QTest::newRow("a line without =") << QByteArray("[s]\nnonsense\nk=v\n");
        QTest::newRow("no line break at the end") << QByteArray("[s]\nk=v");
    }
    void handWrittenFileIsKept() {
        QFETCH(QByteArray, bytes);
        const QString application = QStringLiteral("hand%1").arg(QTest::currentDataTag()).remove(u' ');
        const QString file = SettingsStore::filePath(application);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(test::writeFile(file, bytes));
        QVariantMap expected = readBack(bytes);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(SettingsStore::setValue(application, QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"),
                                         QStringLiteral("/a.tvr")),
                 QString());
        expected.insert(QStringLiteral("Recent Files/RecentFile1"), QStringLiteral("/a.tvr"));
        QCOMPARE(readBack(test::readAll(file)), expected);
    }

    // A settings write that the end of the program cut off (killed while the settings
    // writer held the lock of its copy) leaves that copy, a whole settings file, and its
    // lock beside the file. The next write of that file removes both, and nothing else:
    // not the leftovers of another settings file.
    void killedWriteLeavesNothingAfterTheNext() {
        const QString application = QStringLiteral("zotvr");
        QCOMPARE(SettingsStore::setValues(application, recentLike(1, 3)), QString());
        const QString path = SettingsStore::filePath(application);
        const QString folder = QFileInfo(path).absolutePath();
        const QString others = QDir(folder).filePath(QStringLiteral(".~0123abcd-Quorvel.ini"));
        QVERIFY(test::writeFile(others, "[frmMain]\nWidth=7200\n"));
        const QStringList before = test::filesIn(folder);

        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            AtomicFileTarget cut(path);
            cut.write(test::readAll(path));
            QLockFile lock(cut.temporaryPath() + QStringLiteral(".lock"));
            lock.lock();
            ::kill(::getpid(), SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList afterKill = test::filesIn(folder);
        QCOMPARE(afterKill.size(), before.size() + 2);
        QVERIFY(std::any_of(afterKill.cbegin(), afterKill.cend(),
                            [](const QString &name) { return name.endsWith(QStringLiteral("-zotvr.ini.lock")); }));

        QCOMPARE(SettingsStore::setValues(application, recentLike(3, 4)), QString());
        QCOMPARE(test::filesIn(folder), before);
        QCOMPARE(SettingsStore::value(application, QStringLiteral("Recent Files"), QStringLiteral("RecentFile3")),
                 recentLike(3, 4).first().value);
        QFile::remove(others);
    }
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
