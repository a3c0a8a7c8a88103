// Replacing a read-only file: recognised as read-only by its owner and by the
// administrator, replaced only when asked to, keeping its permissions; the file of
// another user stays as it was. As the administrator (as CI runs) the owner's case runs
// in a child process under the unprivileged user "nobody". What the user reads of a
// failed write: a common cause in Chinese alone.

#include "platform/atomic_file.h"
#include "support/unprivileged.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <functional>

using namespace quorvel;

namespace {

constexpr uid_t kNobody = 65534;

QByteArray contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

mode_t modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool writeWithMode(const QString &path, const QByteArray &bytes, mode_t mode) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return false;
    f.close();
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// The owner's or the administrator's file made read-only: seen as such, replaced only
// when asked to, and then with its permissions kept. Empty when all holds.
QStringList ownReadOnlyFile(const QString &folder) {
    QStringList failures;
    const QString path = folder + QStringLiteral("/own-%1.tvr").arg(::geteuid());
    if (!writeWithMode(path, "old", 0444)) return {QStringLiteral("cannot make the file")};
    if (!isReadOnlyFile(path)) failures << QStringLiteral("not seen as read-only");
    // Unasked, the system keeps the owner from writing it; the administrator it does not,
    // and the file stays read-only.
    if (::geteuid() != 0 && writeFileAtomically(path, "unasked").isEmpty())
        failures << QStringLiteral("replaced unasked");
    if (::geteuid() == 0 && modeOf(path) != 0444)
        failures << QStringLiteral("mode %1 after an unasked write").arg(modeOf(path), 0, 8);
    if (const QString error = writeFileAtomically(path, "new", ReadOnlyFile::Replace); !error.isEmpty())
        failures << QStringLiteral("not replaced: ") + error;
    if (contents(path) != "new") failures << QStringLiteral("holds ") + QString::fromLatin1(contents(path));
    if (modeOf(path) != 0444) failures << QStringLiteral("mode %1").arg(modeOf(path), 0, 8);
    return failures;
}

// Another user's writable file in a shared folder: read-only to this user, and even
// when asked to, not replaced.
QStringList othersFile(const QString &path) {
    QStringList failures;
    if (!isReadOnlyFile(path)) failures << QStringLiteral("not seen as read-only");
    if (writeFileAtomically(path, "new", ReadOnlyFile::Replace).isEmpty()) failures << QStringLiteral("replaced");
    if (contents(path) != "old") failures << QStringLiteral("holds ") + QString::fromLatin1(contents(path));
    if (modeOf(path) != 0644) failures << QStringLiteral("mode %1").arg(modeOf(path), 0, 8);
    return failures;
}

// `check` as the user "nobody", in a child process; its failures come back on a pipe.
QStringList asNobody(const std::function<QStringList()> &check) {
    int fds[2];
    if (::pipe(fds) != 0) return {QStringLiteral("no pipe")};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        QStringList failures;
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            failures << QStringLiteral("cannot become nobody");
        else
            failures = check();
        const QByteArray out = failures.join(u'\n').toUtf8();
        const bool written = ::write(fds[1], out.constData(), static_cast<size_t>(out.size())) == out.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QByteArray out;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {QStringLiteral("child failed")};
    return out.isEmpty() ? QStringList() : QString::fromUtf8(out).split(u'\n');
}

}  // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT

private slots:
    void readOnlyFiles_data() {
        QTest::addColumn<QString>("who");
        QTest::newRow("owner") << "owner";
        QTest::newRow("administrator") << "administrator";
        QTest::newRow("another user") << "another user";
    }

    void readOnlyFiles() {
        QFETCH(QString, who);
        const bool root = ::geteuid() == 0;
        if (!root && who != QLatin1String("owner")) QSKIP("needs the administrator");
        QTemporaryDir dir;
        // A folder that every user may write in, as a shared project folder is.
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0777) == 0);
        QStringList failures;
        if (who == QLatin1String("administrator")) {
            failures = ownReadOnlyFile(dir.path());
        } else if (who == QLatin1String("owner")) {
            const QString folder = dir.path();
            failures = root ? asNobody([folder] { return ownReadOnlyFile(folder); }) : ownReadOnlyFile(folder);
        } else {
            const QString path = dir.filePath(QStringLiteral("others.tvr"));
            QVERIFY(writeWithMode(path, "old", 0644));
            failures = asNobody([path] { return othersFile(path); });
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }

    // A file that anyone may write, and no file at all, are not read-only.
    void writableFilesAreNotReadOnly() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.tvr"));
        QVERIFY(!isReadOnlyFile(path));
        QVERIFY(writeWithMode(path, "old", 0644));
        QVERIFY(!isReadOnlyFile(path));
        QVERIFY(writeFileAtomically(path, "new", ReadOnlyFile::Replace).isEmpty());
        QCOMPARE(modeOf(path), mode_t{0644});
        QVERIFY(!isReadOnlyFile(dir.path()));  // a folder is no file to replace
    }

    // A write that fails for a cause the program names says so in Chinese, without the
    // system's own words beside it.
    void failedWritesGiveTheirCause_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing folder") << "missing/a.txt"
                                        << "文件或文件夹不存在";
        QTest::newRow("under a file") << "plain/a.txt"
                                      << "路径中有一段不是文件夹";
        QTest::newRow("a folder of that name") << "folder"
                                               << "这是一个文件夹，不是文件";
        QTest::newRow("a folder that may not be written") << "locked/a.txt"
                                                          << "没有访问权限";
    }
    void failedWritesGiveTheirCause() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        QVERIFY(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("locked"))).constData(), 0555) == 0);
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(writeWithMode(dir.filePath(QStringLiteral("plain")), "x", 0644));
        const QString path = dir.filePath(place);
        // 1: the text expected; 3: another, which the child names.
        const int outcome = quorvel::test::asUnprivilegedUser([&path, &text] {
            const QString error = writeFileAtomically(path, "new");
            if (error == text) return 1;
            qWarning("%s", qPrintable(error));
            return 3;
        });
        QCOMPARE(outcome, 1);
    }

    // The common causes in Chinese alone; a cause the program has no words for keeps the
    // system's, as its detail.
    void failureTexts_data() {
        QTest::addColumn<int>("errorNumber");
        QTest::addColumn<QString>("text");
        QTest::newRow("no space") << ENOSPC << "磁盘空间不足";
        QTest::newRow("read-only file system") << EROFS << "磁盘是只读的，没有写入权限";
        QTest::newRow("no permission") << EACCES << "没有访问权限";
        QTest::newRow("not a folder") << ENOTDIR << "路径中有一段不是文件夹";
        QTest::newRow("no such file or folder") << ENOENT << "文件或文件夹不存在";
        QTest::newRow("file too large") << EFBIG << "文件太大";
        QTest::newRow("looping link") << ELOOP
                                      << QStringLiteral("这是一个成环或层数过多的符号链接，找不到它指向的文件");
        QTest::newRow("unknown") << EMLINK << QStringLiteral("系统错误（详细信息：%1）").arg(qt_error_string(EMLINK));
    }
    void failureTexts() {
        QFETCH(int, errorNumber);
        QFETCH(QString, text);
        QCOMPARE(systemFailure(errorNumber), text);
    }
};

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "test_atomic_file.moc"
