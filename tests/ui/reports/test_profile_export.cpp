// "todwg" through the main window: enabled for the storm and sewage modules only; asks
// where to save (the module's name in the document's folder, else the documents folder),
// asks before replacing a file it named itself, writes the drawing and opens it; the file
// read back by ezdxf holds every entity of the profile.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "support/drawing_text.h"
#include "support/dxf_read_back.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/sewage_profile_cases.h"
#include "support/test_files.h"
#include "support/url_catcher.h"
#include "ui/base/program_info.h"
#include "ui/reports/profile_exporter.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString kSaveTitle = QStringLiteral("保存纵断面图");

// The worked line of a module's sheet: a 300 pipe followed by a 400 pipe, then an empty row.
void typeWorkedLine(CalcSheet &sheet, const QString &key) {
    const ProfileColumns c = profileColumns(key);
    const int cols[] = {c.start, c.end,         c.length,      c.diameter, c.slope,
                        c.fall,  c.upperInvert, c.lowerInvert, c.ground,   c.depth};
    const QStringList rows{"Y1,Y2,30,300,0.003,0.09,19.2,19.11,20.3,1.19",
                           "Y2,Y3,40,400,0.002,0.08,19.01,18.93,20,1.07"};
    for (int r = 0; r < 2; ++r) {
        const QStringList cells = rows[r].split(u',');
        for (int i = 0; i < 10; ++i) sheet.setText(r + 1, cols[i], cells[i]);
    }
}

QAction *profileTool(MainWindow &window) {
    return window.commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("todwg"));
}

}  // namespace

class TestProfileExport : public QObject {
    Q_OBJECT

private slots:
    // The toolbar's "todwg" and the exporter agree, module by module, with the catalogue.
    void enabledForTheSewerLinesOnly() {
        const auto window = makeMainWindow();
        const ProfileExporter exporter(*window);
        for (const ModuleSpec &spec : moduleCatalog()) {
            const QString key = QString::fromLatin1(spec.key);
            const bool expected = key == kManualStormModule || key == kAutomaticStormModule || key == kSewageModule;
            QCOMPARE(spec.profileDrawing(), expected);
            QCOMPARE(exporter.acceptsModule(QStringLiteral("todwg"), key), expected);
            if (QString::fromUtf8(spec.treeText).isEmpty()) continue;  // no node carries it
            window->selectModule(key);
            QVERIFY2(profileTool(*window)->isEnabled() == expected, spec.key);
        }
        for (const char *key : {"a", "child5", "child6", "", "child7"})
            QVERIFY(!exporter.acceptsModule(QStringLiteral("todwg"), QString::fromLatin1(key)));
        window->selectModule(QStringLiteral("a"));
        QVERIFY(!profileTool(*window)->isEnabled());
    }

    // The drawing of each module, saved where the user says, opened, and read back whole.
    void savesAndOpensTheDrawing_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("startGround");
        QTest::newRow("manual storm") << "child51"
                                      << "ys_22"
                                      << "20.50m";
        QTest::newRow("automatic storm") << "child52"
                                         << "ys_22"
                                         << "20.5";
        QTest::newRow("sewage") << "child61"
                                << "ys_13"
                                << "20.50(m)";
    }
    void savesAndOpensTheDrawing() {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(QString, startGround);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(key);
        CalcSheet &sheet = window->sheet(moduleByKey(key)->sheet.index);
        typeWorkedLine(sheet, key);
        control<QLineEdit>(*window, box)->setText(startGround);
        const QString path = dir.filePath(QStringLiteral("纵断面.dxf"));
        modal.fileNames << path;

        profileTool(*window)->trigger();

        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].kind, QStringLiteral("save"));
        QCOMPARE(modal.shown[0].title, kSaveTitle);
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
        const DxfReadBack read = readBackDxf(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.drawing[QLatin1String("auditErrors")].toArray(), QJsonArray());
        QCOMPARE(read.drawing[QLatin1String("auditFixes")].toArray(), QJsonArray());

        // Every entity of the profile, in its order; a text with nothing in it draws nothing.
        const ProfileDrawing drawing = drawProfile(sheet, key, startGround);
        QStringList expected;
        for (const DrawEntity &e : drawing.entities)
            if (!std::holds_alternative<DrawText>(e) || !std::get<DrawText>(e).text.isEmpty()) expected << describe(e);
        const QStringList found = describeRead(read.drawing[QLatin1String("entities")].toArray());
        QCOMPARE(found, expected);
        QVERIFY(found.contains(QStringLiteral("text 20.5 @6.5,-67 h4 w0.65 r90")));
        QVERIFY(found.contains(QStringLiteral("pline 30,91.1 30,94.1 0,95 0,92 | 0.5 0.5 0.5 0.5 closed blue")));
        // Under the title "坡度(%)" the slopes 0.003 and 0.002 of the sheet read in per cent.
        QVERIFY(found.contains(QStringLiteral("text 坡度(%) @-20,-6 h4 w0.7 r0")));
        QVERIFY(found.contains(QStringLiteral("text 0.3 @15.5,-6 h4 w0.7 r0")));
        QVERIFY(found.contains(QStringLiteral("text 0.2 @53,-6 h4 w0.7 r0")));
        QVERIFY(found.contains(key == kSewageModule ? QStringLiteral("text 污水检查井号 @-42,-79 h7 w0.7 r0")
                                                    : QStringLiteral("text 雨水检查井号 @-42,-79 h7 w0.7 r0")));
        // The sheet and the panel are only read.
        QCOMPARE(sheet.text(1, profileColumns(key).length), QStringLiteral("30"));
        QCOMPARE(control<QLineEdit>(*window, box)->text(), startGround);
    }

    // A computed sewage sheet draws one profile per line, each with its stations from 0,
    // the later ones below the first.
    void sewageLinesReadBack_data() {
        addSewageLineColumns();
        addSewageBranchRows();
    }
    void sewageLinesReadBack() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, manholes);
        QFETCH(QStringList, stations);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        CalcSheet &sheet = window->sheet(kSewageSheet);
        for (int r = 1; r <= segments.size(); ++r) {
            const QStringList cells = segments[r - 1].split(u',');
            sheet.setText(r, SewageCol::Start, cells[0]);
            sheet.setText(r, SewageCol::End, cells[1]);
            sheet.setText(r, SewageCol::Length, cells[2]);
            sheet.setText(r, SewageCol::Population, QStringLiteral("1000"));
            sheet.setText(r, SewageCol::Ground, QStringLiteral("19.8"));
        }
        SewageParams params;
        params.headGround = QStringLiteral("20.00(m)");
        QVERIFY(runSewage(params, sheet, [](const CalcMessage &) { return true; }).messages.empty());
        control<QLineEdit>(*window, QStringLiteral("ys_13"))->setText(params.headGround);
        const QString path = dir.filePath(QStringLiteral("污水.dxf"));
        modal.fileNames << path;

        profileTool(*window)->trigger();

        const DxfReadBack read = readBackDxf(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.drawing[QLatin1String("auditErrors")].toArray(), QJsonArray());
        const QStringList found = describeRead(read.drawing[QLatin1String("entities")].toArray());
        for (qsizetype p = 0; p <= manholes.size(); ++p) {
            const double dy = -kProfileSpacing * static_cast<double>(p);
            QCOMPARE(textsAtY(found, -80 + dy).join(u'|'), manholes.value(p));
            QCOMPARE(textsAtY(found, -100 + dy).join(u'|'), stations.value(p));
        }
    }

    // The default name is the module's in the document's folder, else in the documents folder.
    void defaultPlace_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("manual storm") << "child51"
                                      << "手动计算→雨水计算.dxf";
        QTest::newRow("automatic storm") << "child52"
                                         << "自动计算→雨水计算.dxf";
        QTest::newRow("sewage") << "child61"
                                << "手动计算→污水计算.dxf";
    }
    void defaultPlace() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(key);

        profileTool(*window)->trigger();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(modal.shown.last().path, QDir(documents).filePath(name));

        window->setWindowTitle(documentCaption(dir.filePath(QStringLiteral("工程/a.tvr"))));
        profileTool(*window)->trigger();
        QCOMPARE(modal.shown.last().path, dir.filePath(QStringLiteral("工程/") + name));

        // Cancelled: nothing written, nothing opened.
        QCOMPARE(modal.shown.size(), 2);
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // A name given without extension gets ".dxf"; when that file is there, the user is asked
    // first. A name the dialog returned whole was asked about there.
    void replaceQuestion_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<MessageAnswer>>("answers");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("written");
        QTest::newRow("new name without extension") << "b" << false << QList<MessageAnswer>{} << false << true;
        QTest::newRow("replace: yes") << "b" << true << QList<MessageAnswer>{MessageAnswer::Yes} << true << true;
        QTest::newRow("replace: no") << "b" << true << QList<MessageAnswer>{MessageAnswer::No} << true << false;
        QTest::newRow("name with extension") << "b.dxf" << true << QList<MessageAnswer>{} << false << true;
    }
    void replaceQuestion() {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        QFETCH(QList<MessageAnswer>, answers);
        QFETCH(bool, asked);
        QFETCH(bool, written);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("b.dxf"));
        const QByteArray old("an older drawing");
        if (exists) QVERIFY(writeFile(target, old));
        const auto window = makeMainWindow();
        window->selectModule(kAutomaticStormModule);
        modal.fileNames << dir.filePath(typed);
        modal.answers = answers;

        profileTool(*window)->trigger();

        const QStringList messages = modal.messageTexts();
        QCOMPARE(messages.size(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(messages[0], QDir::toNativeSeparators(target) + QStringLiteral(" 已存在。\n要替换它吗?"));
            QCOMPARE(modal.shown.last().buttons, MessageButtons::YesNo);
            QCOMPARE(modal.shown.last().title, kSaveTitle);
        }
        QCOMPARE(readAll(target) != old, written);
        if (written) QVERIFY(readAll(target).endsWith("  0\r\nEOF\r\n"));
        QCOMPARE(catcher.urls, written ? QList<QUrl>{QUrl::fromLocalFile(target)} : QList<QUrl>{});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), written || exists ? 1 : 0);
    }

    // A drawing that cannot be written is reported, and nothing is opened.
    void failedSaveIsReported() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        const QString path = dir.filePath(QStringLiteral("missing/c.dxf"));
        modal.fileNames << path;

        profileTool(*window)->trigger();

        QCOMPARE(modal.messageTexts().size(), 1);
        QVERIFY2(modal.messageTexts()[0].startsWith(
                     QStringLiteral("无法保存图形“%1”：").arg(QDir::toNativeSeparators(path))),
                 qPrintable(modal.messageTexts()[0]));
        QCOMPARE(modal.shown.last().title, QStringLiteral("错误"));
        QVERIFY(catcher.urls.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestProfileExport)
#include "test_profile_export.moc"
