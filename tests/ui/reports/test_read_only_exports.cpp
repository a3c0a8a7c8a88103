// Every output into a file asks before it replaces a read-only file, as documents do, also
// when the administrator runs it (who may write any file): "否" leaves the file as it was
// and says nothing more; "是" replaces it, and it stays read-only.

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "report_test_util.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/url_catcher.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

#include <sys/stat.h>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails both the "old"
// comparison and the size check.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Masks out the file-type bits and keeps only the permission bits; returns 0 when stat fails, so a
// vanished file fails the 0444 comparison.
mode_t modeOf(const QString &path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

class TestReadOnlyExports : public QObject {
    Q_OBJECT

private slots:
    // Crosses each of the four outputs with Yes and No, giving eight rows; the key names the
    // module whose sheet is selected and filled.
    void readOnlyFileReplacedOnlyWhenAsked_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quorvel::MessageAnswer>("answer");
        const struct {
            const char *tool;
            const char *key;
            const char *name;
        } outputs[] = {{"toexcel", "child11", "表.xlsx"},
                       {"toword", "child11", "表.txt"},
                       {"todwg", "child61", "纵断面.dxf"},
                       {"miprint", "child11", "报告.pdf"}};
        for (const auto &o : outputs) {
            QTest::addRow("%s, yes", o.tool) << o.tool << o.key << o.name << MessageAnswer::Yes;
            QTest::addRow("%s, no", o.tool) << o.tool << o.key << o.name << MessageAnswer::No;
        }
    }

    void readOnlyFileReplacedOnlyWhenAsked() {
        QFETCH(QString, tool);
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(quorvel::MessageAnswer, answer);
        // The modal and catcher exist before dispatch, so they record every dialog and URL the
        // output produces.
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        // The mode is set only after the writing block has closed the file.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0444) == 0);

        const auto window = makeMainWindow();
        window->selectModule(key);
        CalcSheet &sheet = window->sheet(moduleByKey(key)->sheet.index);
        sheet.setText(1, 1, QStringLiteral("1"));
        sheet.setText(1, 2, QStringLiteral("2"));
        sheet.setText(1, 3, QStringLiteral("30"));
        // The PDF path is given through the print dialog's answers, while the other outputs take
        // it as a chosen file name.
        if (tool == QLatin1String("miprint"))
            answerPrintToPdf(modal, path);
        else
            modal.fileNames << path;
        // This answer is queued for the read-only question, which must be the first message shown.
        modal.answers << answer;
        window->dispatch(tool);

        const QStringList messages = modal.messageTexts();
        QVERIFY2(!messages.isEmpty(), "no question asked");
        QCOMPARE(messages.first(),
                 QStringLiteral("文件“%1”是只读文件。\n要替换它吗？").arg(QDir::toNativeSeparators(path)));
        const auto question = std::find_if(modal.shown.begin(), modal.shown.end(),
                                           [](const ScriptedModal::Shown &s) { return s.kind == u"message"; });
        QCOMPARE(question->buttons, MessageButtons::YesNo);
        // The mode stays 0444 in both branches, so a replaced file is still read-only.
        QCOMPARE(modeOf(path), mode_t{0444});
        if (answer == MessageAnswer::Yes) {
            QVERIFY(readAll(path) != "old");
            // More than 100 bytes tells real output apart from the three-byte placeholder.
            QVERIFY(readAll(path).size() > 100);
            const QStringList after = messages.mid(1);
            // The text export says it is done; the profile names the uncomputed row it left out.
            const QStringList expected = tool == QLatin1String("toword") ? QStringList{QStringLiteral("导出成功")}
                                         : tool == QLatin1String("todwg")
                                             ? QStringList{QStringLiteral("第1行没有计算出标高，未画入纵断面图。")}
                                             : QStringList{};
            QCOMPARE(after, expected);
        } else {
            QCOMPARE(readAll(path), QByteArray("old"));
            // Only the question was shown, with no later message.
            QCOMPARE(messages.size(), 1);
            // Declining leaves nothing opened afterwards.
            QVERIFY(catcher.urls.isEmpty());
        }
        // Only the named file remains, hidden files included, so no temporary or backup copy is
        // left in either branch.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

QTEST_MAIN(TestReadOnlyExports)
#include "test_read_only_exports.moc"
