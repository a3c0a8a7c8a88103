// Every output of the window (the document by "另存为", the workbook, the text, the
// drawing and the PDF) refuses a target that is no regular file or a looping link, and
// fails with "文件太大" under a file-size limit: the old file, the pipe or the link stays
// as it was, no temporary file is left, and the program goes on. The size limit runs in
// a child started afresh, with the signal such a write raises at its default, which ends
// a program that does not take it.

#include "core/modules/module_keys.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/test_files.h"
#include "support/url_catcher.h"
#include "ui/reports/report_test_util.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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
    // both links left as they were and nothing written beside them.
    void loopingLinkIsRefused_data() { addOutputRows(); }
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
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QStringLiteral("%1:%2").arg(QLatin1String(QTest::currentTestFunction()),
                                                        QLatin1String(QTest::currentDataTag()))});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kChildFolder), dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child starts as any program does, whatever this process does with the signal.
        child.setChildProcessModifier([] { std::signal(SIGXFSZ, SIG_DFL); });
        child.start();
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, "the program ended at the limit:\n" + output);
        QVERIFY2(child.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("fileSizeLimit(" + QByteArray(QTest::currentDataTag()) + ")"), output.constData());
        QCOMPARE(readAll(path), old);
        QCOMPARE(filesIn(dir.path()), QStringList{file});
    }
};

QTEST_MAIN(TestOutputFailures)
#include "test_output_failures.moc"
