// A file written by path through a temporary file beside its target: the target changes
// only on commit, keeps its permissions (a new one gets a new file's), a link keeps
// pointing at the replaced file, and nothing is left behind when the file is given up or
// cannot be made; what a killed write left is removed later, a write under way kept.

#include "platform/atomic_file_target.h"
#include "support/test_files.h"
#include "support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace quorvel;
using namespace quorvel::test;

class TestAtomicFileTarget : public QObject {
    Q_OBJECT

private slots:
    // Given up: the target as it was, the temporary file gone. Committed: the target holds
    // what was written, with its own permissions.
    void commitOrNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("报告.pdf"));
        QVERIFY(writeFile(path, "old"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
        const QFileDevice::Permissions permissions = QFile::permissions(path);
        {
            AtomicFileTarget file(path);
            QVERIFY2(!file.temporaryPath().isEmpty(), qPrintable(file.error()));
            // Beside the target, with its suffix.
            QCOMPARE(QFileInfo(file.temporaryPath()).absolutePath(), QFileInfo(path).absolutePath());
            QVERIFY(file.temporaryPath().endsWith(QLatin1String(".pdf")));
            QVERIFY(writeFile(file.temporaryPath(), "new, never committed"));
            QCOMPARE(filesIn(dir.path()).size(), 2);
        }
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("报告.pdf")});
        {
            AtomicFileTarget file(path);
            QVERIFY(writeFile(file.temporaryPath(), "new"));
            QCOMPARE(file.commit(), QString());
        }
        QCOMPARE(readAll(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path), permissions);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("报告.pdf")});

        // A new file gets what any new file gets here.
        const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
        {
            AtomicFileTarget file(fresh);
            QVERIFY(writeFile(file.temporaryPath(), "fresh"));
            QCOMPARE(file.commit(), QString());
        }
        QFile probe(dir.filePath(QStringLiteral("probe")));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        QCOMPARE(QFile::permissions(fresh), probe.permissions());
    }

    // A link stays a link; the file it names is replaced.
    void linkKeepsPointing() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        const QString real = dir.filePath(QStringLiteral("real/a.pdf"));
        const QString link = dir.filePath(QStringLiteral("a.pdf"));
        QVERIFY(writeFile(real, "old"));
        QVERIFY(QFile::link(real, link));
        AtomicFileTarget file(link);
        QCOMPARE(QFileInfo(file.temporaryPath()).absolutePath(), QFileInfo(real).absolutePath());
        QVERIFY(writeFile(file.temporaryPath(), "new"));
        QCOMPARE(file.commit(), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readAll(real), QByteArray("new"));
    }

    // No temporary file where none can be made, or where the target is a folder; the reason in Chinese.
    void noPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "missing/a.pdf"
                                        << "文件或文件夹不存在";
        QTest::newRow("a folder") << "folder"
                                  << "这是一个文件夹，不是文件";
    }
    void noPlace() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        AtomicFileTarget file(dir.filePath(name));
        QVERIFY(file.temporaryPath().isEmpty());
        QVERIFY2(file.error().startsWith(reason), qPrintable(file.error()));
        QCOMPARE(file.commit(), file.error());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("folder")});
    }

    // A file that may not be written is not replaced. Root writes anything, so as root the
    // check runs in a child process that has given up its rights.
    void readOnlyFileStays() {
        QTemporaryDir dir;
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::WriteOther | QFileDevice::ExeOther));
        const QString path = dir.filePath(QStringLiteral("a.pdf"));
        QVERIFY(writeFile(path, "old"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        // 1: refused for want of rights, 3: anything else.
        const auto outcome = [&path] {
            AtomicFileTarget file(path);
            return file.temporaryPath().isEmpty() && file.error().startsWith(QStringLiteral("没有访问权限")) ? 1 : 3;
        };
        const int refused = asUnprivilegedUser(outcome);
        QCOMPARE(refused, 1);
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.pdf")});
    }

    // A write that the end of its program cut off (kill -9) leaves its temporary file;
    // removing the target's leftovers takes it, while a write under way (here, or in
    // another program) keeps its own and puts it in place after.
    void leftoverOfAKilledWrite() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        QVERIFY(writeFile(path, "old"));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            AtomicFileTarget cut(path);
            cut.write(QByteArray(100000, 'x'));
            ::kill(::getpid(), SIGKILL);
            _exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        const QStringList afterKill = filesIn(dir.path());
        QCOMPARE(afterKill.size(), 2);

        AtomicFileTarget underWay(path);
        QCOMPARE(underWay.write("new"), QString());
        const QString underWayName = QFileInfo(underWay.temporaryPath()).fileName();
        QVERIFY(!afterKill.contains(underWayName));
        removeLeftoverTemporaries(path);
        const QStringList left = filesIn(dir.path());
        QCOMPARE(QSet<QString>(left.cbegin(), left.cend()), (QSet<QString>{QStringLiteral("a.tvr"), underWayName}));
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(underWay.commit(), QString());
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("a.tvr")});
        QCOMPARE(readAll(path), QByteArray("new"));
    }

    // The settings writer puts a lock beside the temporary file it writes (the
    // temporary's name and ".lock"). While a write is under way, in this program or
    // another, neither is taken for a leftover; once the write was cut off, both are.
    void lockBesideATemporary() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("zotvr.ini"));
        QVERIFY(writeFile(path, "[Recent Files]\n"));
        {
            AtomicFileTarget underWay(path);
            QCOMPARE(underWay.write("[Recent Files]\nRecentFile1=/a.tvr\n"), QString());
            QLockFile lock(underWay.temporaryPath() + QStringLiteral(".lock"));
            QVERIFY(lock.tryLock());
            const QStringList during = filesIn(dir.path());
            QCOMPARE(during.size(), 3);
            removeLeftoverTemporaries(path);
            QCOMPARE(filesIn(dir.path()), during);
            lock.unlock();
            QCOMPARE(underWay.commit(), QString());
        }
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("zotvr.ini")});

        // Left as a killed write leaves them: a lock without its temporary, a lock beside
        // one, and a lock of another file's temporary, which stays.
        const QStringList leftovers{QStringLiteral(".~0123abcd-zotvr.ini"), QStringLiteral(".~0123abcd-zotvr.ini.lock"),
                                    QStringLiteral(".~ffffffff-zotvr.ini.lock")};
        for (const QString &name : leftovers) QVERIFY(writeFile(dir.filePath(name), "1234\nquorvel\n"));
        const QString others = QStringLiteral(".~0123abcd-Quorvel.ini.lock");
        QVERIFY(writeFile(dir.filePath(others), "1234\n"));
        removeLeftoverTemporaries(path);
        QStringList left = filesIn(dir.path());
        left.sort();
        QCOMPARE(left, (QStringList{others, QStringLiteral("zotvr.ini")}));
    }
};

QTEST_GUILESS_MAIN(TestAtomicFileTarget)
#include "test_atomic_file_target.moc"
