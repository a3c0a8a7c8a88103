// Every output of the window (the document by "另存为", the workbook, the text, the
// drawing and the PDF) refuses a target that is no regular file or a looping link (which
// opening names alike), and fails with "文件太大" under a file-size limit: the old file,
// the pipe or the link stays as it was, no temporary file is left, and the program goes
// on. The settings files and the desktop's association files are written the same way:
// under the limit the old ones stay whole. The size limit runs in a child started afresh, with the signal such a write
// raises at its default, which ends a program that does not take it.

#include "core/modules/module_keys.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "platform/file_association.h"
#include "platform/settings_store.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/test_files.h"
#include "support/url_catcher.h"
#include "ui/base/program_info.h"
#include "ui/base/twips.h"
#include "ui/reports/report_test_util.h"
#include "ui/shell/desktop_integration.h"

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <csignal>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The folder of a child's outputs; set only in the child.
const char *const kChildFolder = "QUORVEL_TEST_OUTPUT_FOLDER";
// As a shell's "ulimit -f 8".
constexpr rlim_t kSizeLimit = 8 * 1024;

void addOutputRows() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("failure");  // the message's start, with %1 for the path
    QTest::newRow("document") << "miFSaveAs" << QString(kProbabilityModule) << "工程.tvr"
                              << "无法保存文档“%1”：";
    QTest::newRow("workbook") << "toexcel" << QString(kProbabilityModule) << "给水.xlsx"
                              << "无法保存Excel表格“%1”：";
    QTest::newRow("text") << "toword" << QString(kProbabilityModule) << "给水.txt"
                          << "无法导出文本“%1”：";
    QTest::newRow("drawing") << "todwg" << QString(kSewageModule) << "纵断面.dxf"
                             << "无法保存图形“%1”：";
    QTest::newRow("pdf") << "miprint" << QString(kProbabilityModule) << "报告.pdf"
                         << "打印失败：无法写入“%1”：";
}

// A module's sheet filled with texts that do not compress much, so that every output of
// it is some tens of kilobytes.
void fillSheet(MainWindow &window, const QString &module) {
    window.selectModule(module);
    quint32 state = 7;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return QString::number(state % 100000 / 100.0, 'f', 2);
    };
    if (module == kSewageModule) {
        CalcSheet &s = window.sheet(10);
        const ProfileColumns c = profileColumns(module);
        for (int r = 1; r <= 60; ++r) {
            s.setText(r, c.start, QStringLiteral("Y%1").arg(r));
            s.setText(r, c.end, QStringLiteral("Y%1").arg(r + 1));
            for (int col : {c.length, c.slope, c.fall, c.upperInvert, c.lowerInvert, c.ground, c.depth})
                s.setText(r, col, next());
            s.setText(r, c.diameter, QStringLiteral("300"));
        }
        return;
    }
    CalcSheet &s = window.sheet(0);
    for (int r = 1; r < s.rows(); ++r)
        for (int col = 1; col < s.cols(); ++col) s.setText(r, col, next());
}

// Gives the output's command with its file dialog (or print dialog) answered.
void runOutput(MainWindow &window, ScriptedModal &modal, const QString &tool, const QString &path) {
    if (tool == QLatin1String("miprint"))
        answerPrintToPdf(modal, path);
    else
        modal.fileNames << path;
    window.dispatch(tool);
}

// What went wrong, as the user was told: every message but the text export's "导出成功".
QStringList failures(const ScriptedModal &modal) {
    QStringList out = modal.messageTexts();
    out.removeAll(QStringLiteral("导出成功"));
    return out;
}

// The current test function with its data row, run in a child started afresh whose
// outputs go to `folder`: whether it ended well, and what it printed.
struct ChildRun {
    bool ok = false;
    QByteArray output;
};
ChildRun runInChild(const QString &folder) {
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                    QLatin1String(QTest::currentDataTag()))});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The child starts as any program does, whatever this process does with the signal.
    child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
    child.start();
    if (!child.waitForFinished(120000)) return {false, "the child did not finish"};
    const QByteArray output = child.readAll();
    if (child.exitStatus() != QProcess::NormalExit) return {false, "the program ended at the limit:\n" + output};
    const QByteArray ran = QTest::currentTestFunction() + QByteArray("(") + QTest::currentDataTag() + ")";
    return {child.exitCode() == 0 && output.contains(ran), output};
}

// The folder of a child's outputs on a disk mounted read-only; set only in that child.
const char *const kReadOnlyChildFolder = "QUORVEL_TEST_READ_ONLY_FOLDER";

// The current test function with its data row, run in a child started afresh in a mount
// namespace of its own (unshare, as root of a user namespace), where it may mount a folder
// read-only for itself alone. Skipped where the system gives no such namespace.
struct UnsharedRun {
    bool ran = false;
    bool ok = false;
    QByteArray output;
};
UnsharedRun runUnshared(const QString &folder) {
    QProcess child;
    child.setProgram(QStringLiteral("unshare"));
    child.setArguments({QStringLiteral("-rm"), QStringLiteral("--propagation"), QStringLiteral("private"),
                        QCoreApplication::applicationFilePath(),
                        QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                    QLatin1String(QTest::currentDataTag()))});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kReadOnlyChildFolder), folder);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start();
    if (!child.waitForStarted(10000)) return {};
    if (!child.waitForFinished(120000)) return {true, false, "the child did not finish"};
    const QByteArray output = child.readAll();
    const QByteArray ran = QTest::currentTestFunction() + QByteArray("(") + QTest::currentDataTag() + ")";
    // unshare itself failed: no user or mount namespace here.
    if (!output.contains(ran)) return {false, false, output};
    return {true, child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output};
}

// Binds a folder over itself read-only, as a disk mounted read-only is, in this process's
// own mount namespace. The flags a user namespace may not drop are kept.
bool mountReadOnly(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    struct statvfs was {};
    if (::statvfs(path.constData(), &was) != 0) return false;
    unsigned long flags = MS_REMOUNT | MS_BIND | MS_RDONLY;
    const std::pair<unsigned long, unsigned long> kept[] = {{ST_NOSUID, MS_NOSUID},         {ST_NODEV, MS_NODEV},
                                                            {ST_NOEXEC, MS_NOEXEC},         {ST_NOATIME, MS_NOATIME},
                                                            {ST_NODIRATIME, MS_NODIRATIME}, {ST_RELATIME, MS_RELATIME}};
    for (const auto &[had, keep] : kept)
        if (was.f_flag & had) flags |= keep;
    return ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path.constData(), nullptr, flags, nullptr) == 0;
}

}  // namespace

class TestOutputFailures : public QObject {
    Q_OBJECT

private slots:
    // A pipe at the chosen path: never opened (which would block), left a pipe, and the
    // user told why.
    void specialFileIsRefused_data() { addOutputRows(); }
    void specialFileIsRefused() {
        QFETCH(QString, tool);
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString pipe = dir.filePath(file);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        // A link to the pipe is followed to it.
        const QString link = dir.filePath(QStringLiteral("link-") + file);
        QVERIFY(QFile::link(pipe, link));
        const auto window = makeMainWindow();
        fillSheet(*window, module);
        for (const QString &path : {pipe, link}) {
            ScriptedModal modal;
            UrlCatcher catcher;
            runOutput(*window, modal, tool, path);
            QCOMPARE(modal.messageTexts().size(), 1);
            const QString message = modal.messageTexts().first();
            QVERIFY2(
                message.startsWith(failure.arg(path) + QStringLiteral("这是一个设备或管道等特殊文件，不是普通文件")),
                qPrintable(message));
            QVERIFY(catcher.urls.isEmpty());
            QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
            QVERIFY(QFileInfo(link).isSymLink());
            QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("link-") + file, file}));
        }
    }

    // A link that leads back to itself through another: refused as no place for a file,
    // both links left as they were and nothing written beside them. Opening it as a
    // document names it alike.
    void loopingLinkIsRefused_data() {
        addOutputRows();
        QTest::newRow("opening a document") << "miFOpen" << QString(kProbabilityModule) << "工程.tvr"
                                            << "无法打开文档“%1”：";
    }
    void loopingLinkIsRefused() {
        QFETCH(QString, tool);
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(QString, failure);
        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const QString other = dir.filePath(QStringLiteral("other-") + file);
        QVERIFY(QFile::link(other, path));
        QVERIFY(QFile::link(path, other));
        const auto window = makeMainWindow();
        fillSheet(*window, module);
        window->setModified(false);  // no question before opening
        ScriptedModal modal;
        UrlCatcher catcher;
        runOutput(*window, modal, tool, path);
        QCOMPARE(modal.messageTexts().size(), 1);
        const QString message = modal.messageTexts().first();
        QVERIFY2(message.startsWith(failure.arg(path) +
                                    QStringLiteral("这是一个成环或层数过多的符号链接，找不到它指向的文件")),
                 qPrintable(message));
        QVERIFY(catcher.urls.isEmpty());
        QCOMPARE(QFileInfo(path).symLinkTarget(), other);
        QCOMPARE(QFileInfo(other).symLinkTarget(), path);
        QCOMPARE(filesIn(dir.path()), (QStringList{QStringLiteral("other-") + file, file}));
    }

    // The program under "ulimit -f 8": the output fails with "文件太大", the file that was
    // there stays byte for byte, no temporary file is left, and the same output succeeds
    // once there is room. The parent only starts the child and looks at the folder after.
    void fileSizeLimit_data() { addOutputRows(); }
    void fileSizeLimit() {
        QFETCH(QString, tool);
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(QString, failure);
        if (const QString folder = qEnvironmentVariable(kChildFolder); !folder.isEmpty()) {
            const QString path = QDir(folder).filePath(file);
            const auto window = makeMainWindow();
            fillSheet(*window, module);
            QTemporaryDir room;
            {
                // With room the output is well past the limit.
                ScriptedModal modal;
                UrlCatcher catcher;
                runOutput(*window, modal, tool, room.filePath(file));
                QVERIFY2(failures(modal).isEmpty(), qPrintable(failures(modal).join(u'\n')));
                QVERIFY(QFileInfo(room.filePath(file)).size() > qint64(kSizeLimit));
            }
            ScriptedModal modal;
            UrlCatcher catcher;
            QVERIFY(underFileSizeLimit(kSizeLimit, [&] { runOutput(*window, modal, tool, path); }));
            QCOMPARE(modal.messageTexts().size(), 1);
            const QString message = modal.messageTexts().first();
            QVERIFY2(message.startsWith(failure.arg(path) + QStringLiteral("文件太大")), qPrintable(message));
            QVERIFY(catcher.urls.isEmpty());
            // The program goes on: the same output again, with room.
            modal.shown.clear();
            QVERIFY(QFile::remove(room.filePath(file)));
            runOutput(*window, modal, tool, room.filePath(file));
            QVERIFY2(failures(modal).isEmpty(), qPrintable(failures(modal).join(u'\n')));
            QVERIFY(QFileInfo(room.filePath(file)).size() > qint64(kSizeLimit));
            return;
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const QByteArray old = QByteArray("the file that was there\n").repeated(100);
        QVERIFY(writeFile(path, old));
        const ChildRun child = runInChild(dir.path());
        QVERIFY2(child.ok, child.output.constData());
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{file});
    }

    // A settings file or an association file that a write under the limit cannot hold
    // stays byte for byte, with no temporary file beside it; the command that wrote it
    // goes on (the document opens, the window closes), and the same write succeeds once
    // there is room. The child checks the files itself: its settings and data folders
    // are its own.
    void settingsAndAssociationFiles_data() {
        QTest::addColumn<QString>("write");
        QTest::newRow("recent files, zotvr.ini") << "recent";
        QTest::newRow("window placement, Quorvel.ini") << "placement";
        QTest::newRow("association files") << "association";
    }
    void settingsAndAssociationFiles() {
        QFETCH(QString, write);
        if (!qEnvironmentVariable(kChildFolder).isEmpty()) {
            if (write == QLatin1String("association"))
                associationInChild();
            else
                settingsInChild(write);
            return;
        }
        QTemporaryDir dir;
        const ChildRun child = runInChild(dir.path());
        QVERIFY2(child.ok, child.output.constData());
    }

    // On a disk mounted read-only every output, and the settings note, says so at once:
    // "磁盘是只读的，没有写入权限", with no question first about replacing a read-only file
    // (no answer would let it be replaced). The file that was there stays.
    void readOnlyDisk_data() {
        addOutputRows();
        QTest::newRow("settings") << "settings" << QString(kProbabilityModule) << "zotvr.ini"
                                  << "无法保存设置文件“%1”：";
    }
    void readOnlyDisk() {
        QFETCH(QString, tool);
        QFETCH(QString, module);
        QFETCH(QString, file);
        QFETCH(QString, failure);
        const bool settings = tool == QLatin1String("settings");
        if (const QString folder = qEnvironmentVariable(kReadOnlyChildFolder); !folder.isEmpty()) {
            const auto window = makeMainWindow();
            fillSheet(*window, module);
            ScriptedModal modal;
            UrlCatcher catcher;
            if (settings) {
                QTemporaryDir room;
                const QString document = room.filePath(QStringLiteral("工程.tvr"));
                QVERIFY(window->saveProject(document));
                window->setModified(false);
                QCOMPARE(SettingsStore::setValue(kSettingsApp, QStringLiteral("Recent Files"),
                                                 QStringLiteral("RecentFile1"), QStringLiteral("/a.tvr")),
                         QString());
                const QString settingsFile = SettingsStore::filePath(kSettingsApp);
                QVERIFY(mountReadOnly(QFileInfo(settingsFile).absolutePath()));
                modal.fileNames << document;
                window->openDocument();
                QCOMPARE(window->currentPath(), document);
                QCOMPARE(modal.messageTexts(), QStringList{});
                QCOMPARE(window->statusNoteText(), failure.arg(file) + QStringLiteral("磁盘是只读的，没有写入权限"));
                return;
            }
            QVERIFY(mountReadOnly(folder));
            const QString path = QDir(folder).filePath(file);
            runOutput(*window, modal, tool, path);
            QCOMPARE(modal.messageTexts().size(), 1);
            const QString message = modal.messageTexts().first();
            QVERIFY2(message.startsWith(failure.arg(path) + QStringLiteral("磁盘是只读的，没有写入权限")),
                     qPrintable(message));
            QVERIFY(catcher.urls.isEmpty());
            return;
        }

        QTemporaryDir dir;
        const QString path = dir.filePath(file);
        const QByteArray old("the file that was there\n");
        if (!settings) QVERIFY(writeFile(path, old));
        const UnsharedRun child = runUnshared(dir.path());
        if (!child.ran)
            QSKIP(qPrintable(QStringLiteral("no mount namespace: ") + QString::fromLocal8Bit(child.output)));
        QVERIFY2(child.ok, child.output.constData());
        if (settings) return;
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{file});
    }

private:
    void settingsInChild(const QString &write) {
        const bool recent = write == QLatin1String("recent");
        const QString application = recent ? kSettingsApp : kProgramTitle;
        ScriptedModal modal;
        QTemporaryDir docs;
        const QString document = docs.filePath(QStringLiteral("工程.tvr"));
        {
            const auto window = makeMainWindow();
            QVERIFY(window->saveProject(document));
        }
        // A file of some size: other settings beside the ones written.
        QList<SettingsStore::Entry> kept;
        for (int i = 0; i < 400; ++i)
            kept.append(
                {QStringLiteral("tool\\gsjs"), QStringLiteral("grid%1").arg(i), QStringLiteral("洗脸盆(单阀水嘴)")});
        QCOMPARE(SettingsStore::setValues(application, kept), QString());
        const QString file = SettingsStore::filePath(application);
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray old = readAll(file);
        QVERIFY(old.size() > qint64(kSizeLimit));
        const QStringList names = filesIn(folder);

        const auto window = makeMainWindow();
        window->show();
        window->resize(900, 700);
        bool closed = false;
        QVERIFY(underFileSizeLimit(kSizeLimit, [&] {
            if (recent) {
                modal.fileNames << document;
                window->openDocument();
            } else {
                closed = window->close();
            }
        }));
        QCOMPARE(readAll(file), old);
        QCOMPARE(filesIn(folder), names);
        QVERIFY(modal.messageTexts().isEmpty());
        if (recent) {
            QCOMPARE(window->currentPath(), document);  // opened all the same
            modal.fileNames << document;
            window->openDocument();
            QCOMPARE(SettingsStore::value(kSettingsApp, QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")),
                     document);
        } else {
            QVERIFY(closed);
            window->show();
            QVERIFY(window->close());
            QCOMPARE(SettingsStore::value(kProgramTitle, QStringLiteral("frmMain"), QStringLiteral("Width")),
                     QString::number(std::lround(pixelsToTwips(window->width(), window->logicalDpiX()))));
        }
        QCOMPARE(SettingsStore::value(application, QStringLiteral("tool\\gsjs"), QStringLiteral("grid399")),
                 QStringLiteral("洗脸盆(单阀水嘴)"));
    }

    void associationInChild() {
        isolateSettings();
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString program = QCoreApplication::applicationFilePath();
        const QList<AssociationIcon> icons = associationIcons();
        // The program's own files (the desktop's tools, which it starts, add theirs beside them).
        QStringList files{data + QStringLiteral("/mime/packages/quorvel-tvr.xml"),
                          data + QStringLiteral("/applications/quorvel.desktop")};
        for (const AssociationIcon &icon : icons)
            for (const char *name : {"apps/quorvel.png", "mimetypes/application-x-zotvr-document.png"})
                files << data + QStringLiteral("/icons/hicolor/%1x%1/").arg(icon.size) + QLatin1String(name);
        writeFileAssociation(QStringLiteral("/old/place/quorvel"), {{icons.first().size, "old", "old document"}});
        QMap<QString, QByteArray> old;
        for (const QString &file : files) old.insert(file, readAll(file));
        QCOMPARE(old.size(), files.size());
        QVERIFY(!old.value(files[1]).isEmpty());

        // Smaller than every one of the files.
        QVERIFY(underFileSizeLimit(64, [&] { writeFileAssociation(program, icons); }));
        for (const QString &file : files) {
            QCOMPARE(readAll(file), old.value(file));
            QCOMPARE(QFileInfo::exists(file), !old.value(file).isEmpty());
            QCOMPARE(filesIn(QFileInfo(file).absolutePath()).filter(QRegularExpression(QStringLiteral("^\\.~"))),
                     QStringList());
        }
        writeFileAssociation(program, icons);
        const QByteArray desktop = readAll(files[1]);
        QVERIFY2(desktop.contains("Exec=" + desktopExecLine(program).toUtf8() + '\n'), desktop.constData());
        QCOMPARE(readAll(files[2]), icons.first().program);
    }
};

QTEST_MAIN(TestOutputFailures)
#include "test_output_failures.moc"
