// "todwg" through the main window: enabled for the storm and sewage modules only; asks
// where to save (the module's name in the document's folder, else the documents folder),
// asks before replacing a file it named itself, writes the drawing and opens it; the file
// read back by ezdxf holds every entity of the profile.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sewer.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "support/drawing_text.h"
#include "support/dxf_read_back.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/sewage_profile_cases.h"
#include "support/test_files.h"
#include "support/url_catcher.h"
#include "ui/reports/profile_exporter.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <algorithm>

using namespace quorvel;
using namespace quorvel::test;

namespace {

const QString kSaveTitle = QStringLiteral("保存纵断面图");

// Rows as a module's calculation leaves them, one per text: "start,end,length,diameter,
// slope,fall,upper invert,lower invert,ground,depth" into the module's columns.
void typeProfileRows(CalcSheet &sheet, const QString &key, const QStringList &rows) {
    const ProfileColumns c = profileColumns(key);
    const int cols[] = {c.start, c.end,         c.length,      c.diameter, c.slope,
                        c.fall,  c.upperInvert, c.lowerInvert, c.ground,   c.depth};
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u',');
        for (int i = 0; i < 10; ++i) sheet.setText(static_cast<int>(r) + 1, cols[i], cells[i]);
    }
}

// The worked line of a module's sheet: a 300 pipe followed by a 400 pipe, then an empty row.
void typeWorkedLine(CalcSheet &sheet, const QString &key) {
    typeProfileRows(sheet, key,
                    {"Y1,Y2,30,300,0.003,0.09,19.2,19.11,20.3,1.19", "Y2,Y3,40,400,0.002,0.08,19.01,18.93,20,1.07"});
}

QAction *profileTool(MainWindow &window) {
    return window.commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("todwg"));
}

// Draws the sewage sheet of the window through "todwg" into `path` and reads it back.
DxfReadBack drawSewageAndReadBack(MainWindow &window, ScriptedModal &modal, const QString &path,
                                  const QString &headGround) {
    control<QLineEdit>(window, QStringLiteral("ys_13"))->setText(headGround);
    modal.fileNames << path;
    profileTool(window)->trigger();
    return readBackDxf(path);
}

// "start,end,length,area,runoff,diameter,slope,ground" into a storm sheet.
void typeStormLine(CalcSheet &sheet, const QStringList &rows) {
    constexpr int cols[] = {1, 2, 3, 4, 6, 11, 12, 18};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 8; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

// The lowest and the highest y of what an entity read back draws: a text stands on its
// base line and reaches up its height, or, standing on end, its length.
QPair<double, double> yExtent(const QJsonObject &e) {
    const QString type = e[QLatin1String("type")].toString();
    if (type == QLatin1String("LINE")) {
        const double a = e[QLatin1String("start")][1].toDouble();
        const double b = e[QLatin1String("end")][1].toDouble();
        return {std::min(a, b), std::max(a, b)};
    }
    if (type == QLatin1String("POLYLINE")) {
        double low = 1e300;
        double high = -1e300;
        for (const QJsonValue v : e[QLatin1String("vertices")].toArray()) {
            low = std::min(low, v[1].toDouble());
            high = std::max(high, v[1].toDouble());
        }
        return {low, high};
    }
    const double y = e[QLatin1String("insert")][1].toDouble();
    const double height = e[QLatin1String("height")].toDouble();
    const double up = e[QLatin1String("rotation")].toDouble() == 90
                          ? height * e[QLatin1String("widthFactor")].toDouble() *
                                static_cast<double>(e[QLatin1String("text")].toString().size())
                          : height;
    return {y, y + up};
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

    // Every text of a span stands over its own span, between the node lines at its ends,
    // however short the span and however long its texts: the end node and diameter in
    // their row, the slope above the span's diagonal, the length below it, each as wide
    // as ezdxf measures it (a text wider than its room is narrowed). Long spans keep the
    // texts where they always stood. Storm and sewage sheets alike.
    void spanTextsStandOverTheirSpans_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("span");
        for (const char *key : {"child51", "child61"})
            for (double span : {2.0, 5.0, 8.0, 10.0, 11.5, 12.0, 13.0, 14.0, 20.0, 29.0, 30.0, 60.0})
                QTest::addRow("%s %g m", key, span) << QString::fromLatin1(key) << span;
    }
    void spanTextsStandOverTheirSpans() {
        QFETCH(QString, key);
        QFETCH(double, span);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(key);
        // Node numbers of several widths, a Chinese one among them, and a diameter of four digits.
        const QString l = QString::number(span);
        typeProfileRows(window->sheet(moduleByKey(key)->sheet.index), key,
                        {QStringLiteral("Y1,Y12,%1,300,0.003,0.03,19.2,19.17,20.3,1.13").arg(l),
                         QStringLiteral("Y12,雨水井12,%1,1000,0.0125,0.15,18.47,18.32,20,1.68").arg(l),
                         QStringLiteral("雨水井12,Y1234,%1,1000,0.001,0.01,18.32,18.31,19.9,1.59").arg(l)});
        const QString path = dir.filePath(QStringLiteral("spans.dxf"));
        modal.fileNames << path;
        profileTool(*window)->trigger();
        const DxfReadBack read = readBackDxf(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));

        // The texts right of the title column in the rows of diameters, slopes and lengths.
        struct Placed {
            double left;
            double right;
            double widthFactor;
        };
        QMap<double, QList<Placed>> byRow;
        for (const QJsonValue v : read.drawing[QLatin1String("entities")].toArray()) {
            const QJsonObject e = v.toObject();
            if (e[QLatin1String("type")].toString() != QLatin1String("TEXT")) continue;
            const double x = e[QLatin1String("insert")][0].toDouble();
            const double y = e[QLatin1String("insert")][1].toDouble();
            if (x < 0 || (y != -20.5 && y != -6 && y != -10)) continue;
            byRow[y].push_back(
                {x, x + e[QLatin1String("width")].toDouble(), e[QLatin1String("widthFactor")].toDouble()});
        }
        constexpr double kEps = 1e-9;
        for (const double y : {-20.5, -6.0, -10.0}) {
            QList<Placed> texts = byRow.value(y);
            QCOMPARE(texts.size(), 3);
            std::sort(texts.begin(), texts.end(), [](const Placed &a, const Placed &b) { return a.left < b.left; });
            for (int k = 0; k < 3; ++k) {
                const double upstream = k * span;
                const double downstream = (k + 1) * span;
                const double middle = upstream + span / 2;  // where the diagonal crosses y -6
                // The slope stands above the diagonal, right of its crossing at its base
                // line; the length below it, left of its crossing at its top.
                const double from = y == -6 ? middle : upstream;
                const double to = y == -10 ? middle : downstream;
                const QString where = QStringLiteral("y %1, span %2: %3 to %4 in %5 to %6")
                                          .arg(y)
                                          .arg(k + 1)
                                          .arg(texts[k].left)
                                          .arg(texts[k].right)
                                          .arg(from)
                                          .arg(to);
                QVERIFY2(texts[k].left >= from - kEps && texts[k].right <= to + kEps, qPrintable(where));
                QVERIFY(texts[k].widthFactor > 0 && texts[k].widthFactor <= 0.7 + kEps);
                if (span >= 60) QCOMPARE(texts[k].widthFactor, 0.7);
            }
        }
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
        QFETCH(QString, leftOut);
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
            sheet.setText(r, SewageCol::Population, cells.value(3, QStringLiteral("1000")));
            sheet.setText(r, SewageCol::Ground, cells.value(4, QStringLiteral("19.8")));
        }
        SewageParams params;
        params.headGround = QStringLiteral("20.00(m)");
        const RunResult run = runSewage(params, sheet, [](const CalcMessage &) { return true; });
        // The run names the branch without a length before it computes, and computes
        // neither it nor 3→4 below it, whose people it would count: both are left out.
        if (QByteArray(QTest::currentDataTag()) == "branch without a length") {
            QCOMPARE(run.messages.size(), std::size_t{1});
            QCOMPARE(run.messages[0].text, QStringLiteral("以下输入数据有误，未计算：\n第2行未输入管长(m)\n"
                                                          "第4行的上游管段输入数据有误，未计算"));
            manholes = QStringList{"1|2|3", "11|12"};
            stations = QStringList{"0+0|0+50|0+95", "0+0|0+60"};
            leftOut = QStringLiteral("第2行没有管长，未画入纵断面图。\n第4行没有计算出标高，未画入纵断面图。");
        } else {
            QVERIFY(run.messages.empty());
        }

        const DxfReadBack read =
            drawSewageAndReadBack(*window, modal, dir.filePath(QStringLiteral("污水.dxf")), params.headGround);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.drawing[QLatin1String("auditErrors")].toArray(), QJsonArray());
        const QStringList found = describeRead(read.drawing[QLatin1String("entities")].toArray());
        for (qsizetype p = 0; p <= manholes.size(); ++p) {
            const double dy = -kProfileSpacing * static_cast<double>(p);
            QCOMPARE(textsAtY(found, -80 + dy).join(u'|'), manholes.value(p));
            QCOMPARE(textsAtY(found, -100 + dy).join(u'|'), stations.value(p));
        }
        // The manholes show the pipes drawn, nothing of the row left out (6→3): 2→3 leaves
        // node 2 where 1→2 arrives (a D200, steep enough for 0.6 m/s), one invert, and
        // reaches node 3 at 18.298, 1.302 deep.
        if (!leftOut.isEmpty()) {
            QCOMPARE(found.filter(QLatin1String("@52.5,-51.5 ")), QStringList{"text 18.6 @52.5,-51.5 h4 w0.65 r90"});
            QCOMPARE(found.filter(QLatin1String("@94,-51.5 ")), QStringList{"text 18.298 @94,-51.5 h4 w0.65 r90"});
            QCOMPARE(found.filter(QLatin1String("@94,-35.5 ")), QStringList{"text 1.302 @94,-35.5 h4 w0.65 r90"});
        }
        // After the drawing, one box names what it left out.
        QCOMPARE(modal.messageTexts(), leftOut.isEmpty() ? QStringList() : QStringList{leftOut});
        if (!leftOut.isEmpty()) QCOMPARE(modal.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(catcher.urls.size(), 1);
    }

    // "流量计算" below a row without a diameter: the rows without levels are left out,
    // no pipe, invert or depth of theirs in the drawing, and named after it.
    void rowsWithoutLevelsLeftOut() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        CalcSheet &sheet = window->sheet(kSewageSheet);
        const QStringList rows{"1,2,40,3000,300,0.003,19.8", "2,3,40,100,,0.003,19.7", "3,4,40,100,300,0.003,19.6",
                               "7,8,40,100,300,0.003,19.4"};
        for (int r = 1; r <= rows.size(); ++r) {
            const QStringList cells = rows[r - 1].split(u',');
            const int cols[] = {SewageCol::Start,    SewageCol::End,   SewageCol::Length, SewageCol::Population,
                                SewageCol::Diameter, SewageCol::Slope, SewageCol::Ground};
            for (int i = 0; i < 7; ++i) sheet.setText(r, cols[i], cells[i]);
        }
        SewageParams params;
        params.headGround = QStringLiteral("20.00(m)");
        params.mode = QStringLiteral("流量计算");
        runSewage(params, sheet, [](const CalcMessage &) { return true; });
        QVERIFY(sheet.isEmpty(2, SewageCol::UpperInvert));
        QVERIFY(sheet.isEmpty(3, SewageCol::UpperInvert));

        const DxfReadBack read =
            drawSewageAndReadBack(*window, modal, dir.filePath(QStringLiteral("流量.dxf")), params.headGround);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        const QStringList found = describeRead(read.drawing[QLatin1String("entities")].toArray());
        QCOMPARE(found.filter(QLatin1String(" closed blue")).size(), 2);
        QCOMPARE(textsAtY(found, -80).join(u'|'), QStringLiteral("1|2"));
        QCOMPARE(textsAtY(found, -380).join(u'|'), QStringLiteral("7|8"));
        // Node 0 and the end of the one pipe drawn, in each profile: 18.7 and 18.58 from a
        // 20 m head less 1 m of cover and the D300, 40 m at 0.003 below it.
        QCOMPARE(textsAtY(found, -51.5), (QStringList{"18.7", "18.58"}));
        QCOMPARE(textsAtY(found, -35.5), (QStringList{"1.3", "1.22"}));
        QCOMPARE(textsAtY(found, -351.5), (QStringList{"18.7", "18.58"}));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("第2、3行没有计算出标高，未画入纵断面图。")});
    }

    // The storm sheets computed in the window draw only the rows their run computed, and
    // name the others in one box after the drawing:
    // - the automatic line with a segment without its own area: every row computed and drawn;
    // - the manual line whose row 3 has no ground level: "计算" names it and computes
    //   nothing, so no pipe is drawn; a click computes rows 1 and 2, which are drawn;
    // - a manual row without a length: a click computes the row above it, the rows from it
    //   down are left out;
    // - the automatic line on ground falling faster than its steepest slopes (A 1350, C 1,
    //   b 5, n 0.65, ψ0 0.5): the D500 leaves manhole 2 at 17.0, 1 m below the D700
    //   arriving at 18.0; the node shows both inverts and the manhole's floor is the lower
    //   one, at y 10·(17 − 10) = 70 under the ground at 97.
    void stormSheetsReadBack_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("head");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QStringList>("manholes");
        QTest::addColumn<QString>("leftOut");
        QTest::addColumn<QStringList>("panel");    // "box=text"
        QTest::addColumn<QStringList>("inverts");  // of the first profile
        QTest::addColumn<QString>("manhole");      // one drawn; empty: none looked for
        const QStringList withoutGround{"1,2,40,0.5,,300,0.003,29.8", "2,3,40,0.5,,300,0.003,29.7",
                                        "3,4,40,0.5,,300,0.003,", "4,5,40,0.5,,300,0.003,29.5"};
        QTest::newRow("automatic, a segment without its own area")
            << "child52" << QStringList{"1,2,40,1,,,,49.8", "2,3,40,,,,,49.7", "3,4,40,1,,,,49.6"} << "50" << false
            << QStringList{"1|2|3|4"} << QString() << QStringList{}
            << QStringList{"48.5", "48.324", "48.148", "47.948", "47.848"} << QString();
        QTest::newRow("manual, a row without ground, 计算")
            << "child51" << withoutGround << "30" << false << QStringList{"1"}
            << QStringLiteral("第1至4行没有计算出标高，未画入纵断面图。") << QStringList{} << QStringList{}
            << QString();
        QTest::newRow("manual, a row without ground, a click")
            << "child51" << withoutGround << "30" << true << QStringList{"1|2|3"}
            << QStringLiteral("第3、4行没有计算出标高，未画入纵断面图。") << QStringList{}
            << QStringList{"28.7", "28.58", "28.46"} << QString();
        // A manual row without a length is no pipe of 0 m: "计算" names it and computes
        // nothing; a click computes the row above it.
        QTest::newRow("manual, a row without a length, a click")
            << "child51"
            << QStringList{"1,2,40,0.5,,300,0.003,29.8", "2,3,,0.5,,300,0.003,29.7", "3,4,40,0.5,,300,0.003,29.6",
                           "4,5,40,0.5,,300,0.003,29.5"}
            << "30" << true << QStringList{"1|2"}
            << QStringLiteral("第2行没有管长，未画入纵断面图。\n第3、4行没有计算出标高，未画入纵断面图。")
            << QStringList{} << QStringList{"28.7", "28.58"} << QString();
        QTest::newRow("automatic, ground falling faster than the slopes")
            << "child52" << QStringList{"1,2,100,4,,,,19.7", "2,3,100,0.2,,,,15.7", "3,4,80,0.1,,,,14.9"} << "20"
            << false << QStringList{"1|2|3|4"} << QString()
            << QStringList{"ys_0=1350", "ys_1=1", "ys_3=5", "ys_9=0.65", "ys_21=0.5"}
            << QStringList{"18.3", "18", "17.5", "14.5", "14.4", "13.6"}
            << "pline 98,97 98,75 102,75 102,97 | 0.5 0.5 0.5 0";
    }
    void stormSheetsReadBack() {
        QFETCH(QString, module);
        QFETCH(QStringList, line);
        QFETCH(QString, head);
        QFETCH(bool, click);
        QFETCH(QStringList, manholes);
        QFETCH(QString, leftOut);
        QFETCH(QStringList, panel);
        QFETCH(QStringList, inverts);
        QFETCH(QString, manhole);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(module);
        for (const QString &entry : panel)
            control<QLineEdit>(*window, entry.section(u'=', 0, 0))->setText(entry.section(u'=', 1));
        const bool manual = module == kManualStormModule;
        CalcSheet &sheet = window->sheet(moduleByKey(module)->sheet.index);
        typeStormLine(sheet, line);
        control<QLineEdit>(*window, QStringLiteral("ys_22"))->setText(head);
        if (click) {
            StormParams params;
            params.headGround = head;
            QVERIFY(runManualStorm(params, sheet, StormStart::Click).messages.empty());
        } else {
            control<QPushButton>(*window, QStringLiteral("Commandys_%1").arg(manual ? 0 : 2))->click();
        }
        modal.shown.clear();

        const QString path = dir.filePath(QStringLiteral("雨水.dxf"));
        modal.fileNames << path;
        profileTool(*window)->trigger();
        const DxfReadBack read = readBackDxf(path);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QCOMPARE(read.drawing[QLatin1String("auditErrors")].toArray(), QJsonArray());
        const QStringList found = describeRead(read.drawing[QLatin1String("entities")].toArray());
        for (qsizetype p = 0; p <= manholes.size(); ++p)
            QCOMPARE(textsAtY(found, -80 - kProfileSpacing * static_cast<double>(p)).join(u'|'), manholes.value(p));
        // One pipe per row drawn, each with its computed levels.
        QCOMPARE(found.filter(QLatin1String(" closed blue")).size(),
                 manholes.join(u'|').count(u'|') + 1 - manholes.size());
        QVERIFY(!found.join(u'\n').contains(QLatin1String("text .1 ")));
        QCOMPARE(textsAtY(found, -51.5), inverts);
        if (!manhole.isEmpty()) QVERIFY2(found.contains(manhole), qPrintable(found.join(u'\n')));
        QCOMPARE(modal.messageTexts(), leftOut.isEmpty() ? QStringList() : QStringList{leftOut});
        if (!leftOut.isEmpty()) QCOMPARE(modal.shown.last().title, QStringLiteral("提示"));
        QCOMPARE(catcher.urls.size(), 1);
    }

    // Lines falling some 50 m, computed in the window: the automatic storm design on ground
    // falling 54 m in 7 rows, and two sewage lines of D300 pipes at the slopes typed
    // ("流量计算") falling 50 m and 64 m from a head at 55 m. Each profile's
    // ruler reaches from below its lowest manhole, pipe or ground level to above its
    // highest, so none of them reaches into its table (its top line read back); each
    // profile stands clear of the one above; the depths stand at 3 decimals at most.
    void bigFallAboveTheTable_data() {
        QTest::addColumn<QString>("module");
        // Storm: as typeStormLine; sewage: "start,end,length,people,ground,slope".
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("head");
        QTest::addColumn<int>("profiles");
        QTest::newRow("automatic storm") << "child52"
                                         << QStringList{"1,2,100,1,,,,52", "2,3,100,1,,,,44", "3,4,100,1,,,,36",
                                                        "4,5,100,1,,,,28", "5,6,100,1,,,,20", "6,7,100,1,,,,13",
                                                        "7,8,100,1,,,,6"}
                                         << "60" << 1;
        QTest::newRow("sewage, two lines")
            << "child61" << QStringList{"1,2,100,1000,45,0.1",    "2,3,100,1000,35,0.1",    "3,4,100,1000,25,0.1",
                                        "4,5,100,1000,15,0.1",    "5,6,100,1000,5,0.1",     "11,12,100,1000,40,0.15",
                                        "12,13,100,1000,25,0.15", "13,14,100,1000,10,0.15", "14,15,100,1000,-9,0.19"}
            << "55" << 2;
    }
    void bigFallAboveTheTable() {
        QFETCH(QString, module);
        QFETCH(QStringList, line);
        QFETCH(QString, head);
        QFETCH(int, profiles);
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(module);
        CalcSheet &sheet = window->sheet(moduleByKey(module)->sheet.index);
        const bool sewage = module == kSewageModule;
        if (sewage) {
            constexpr int cols[] = {SewageCol::Start,      SewageCol::End,    SewageCol::Length,
                                    SewageCol::Population, SewageCol::Ground, SewageCol::Slope};
            for (int r = 1; r <= line.size(); ++r) {
                for (int i = 0; i < 6; ++i) sheet.setText(r, cols[i], line[r - 1].section(u',', i, i));
                sheet.setText(r, SewageCol::Diameter, QStringLiteral("300"));
            }
            SewageParams params;
            params.headGround = head;
            params.mode = QStringLiteral("流量计算");
            // The rows far below the head are pointed out, and computed.
            const RunResult run = runSewage(params, sheet, [](const CalcMessage &) { return true; });
            for (const CalcMessage &m : run.messages) QCOMPARE(m.id, &SewageMessage::CheckHeadGround);
            QCOMPARE(run.rowsComputed, static_cast<int>(line.size()));
        } else {
            typeStormLine(sheet, line);
            control<QLineEdit>(*window, QStringLiteral("ys_22"))->setText(head);
            control<QPushButton>(*window, QStringLiteral("Commandys_2"))->click();
        }
        const QString path = dir.filePath(QStringLiteral("落差.dxf"));
        const DxfReadBack read = sewage ? drawSewageAndReadBack(*window, modal, path, head) : [&] {
            modal.shown.clear();
            modal.fileNames << path;
            profileTool(*window)->trigger();
            return readBackDxf(path);
        }();
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(modal.messageTexts().isEmpty());
        const QJsonArray entities = read.drawing[QLatin1String("entities")].toArray();
        const QStringList found = describeRead(entities);
        const ProfileDrawing drawing = drawProfile(sheet, module, head);
        QCOMPARE(drawing.lines.size(), static_cast<std::size_t>(profiles));
        QCOMPARE(found.filter(QLatin1String(" closed blue")).size(), static_cast<qsizetype>(line.size()));

        // Each profile begins with its ruler's lowest bar, on its table's top line.
        QList<qsizetype> starts;
        for (const ProfileLine &l : drawing.lines)
            starts << found.indexOf(
                QStringLiteral("pline -5,%1 -5,%2 | 1 0").arg(drawingNumber(-l.lowered), drawingNumber(10 - l.lowered)),
                starts.isEmpty() ? 0 : starts.last() + 1);
        QVERIFY(!starts.contains(-1));
        starts << entities.size();
        double lowestAbove = 1e300;
        const QRegularExpression depth(QStringLiteral("^-?\\d*(\\.\\d{1,3})?$"));
        for (qsizetype p = 0; p < profiles; ++p) {
            const ProfileLine &l = drawing.lines[static_cast<std::size_t>(p)];
            const double top = -l.lowered;  // the table's top line
            QVERIFY(found.contains(QStringLiteral("line -50,%1 %2,%1")
                                       .arg(drawingNumber(top), drawingNumber(static_cast<double>(l.length)))));
            double rulerTop = top;
            double lowLevel = 1e300;
            double highLevel = -1e300;
            double low = 1e300;
            double high = -1e300;
            for (qsizetype i = starts[p]; i < starts[p + 1]; ++i) {
                const QJsonObject e = entities[i].toObject();
                const auto [a, b] = yExtent(e);
                low = std::min(low, a);
                high = std::max(high, b);
                const QString type = e[QLatin1String("type")].toString();
                const bool bar =
                    type == QLatin1String("POLYLINE") && e[QLatin1String("vertices")][0][2].toDouble() == 1;
                if (bar) rulerTop = std::max(rulerTop, b);
                const bool level = (type == QLatin1String("POLYLINE") && !bar) ||
                                   (type == QLatin1String("LINE") && e[QLatin1String("colour")].toInt() == kColourRed);
                if (level) {
                    lowLevel = std::min(lowLevel, a);
                    highLevel = std::max(highLevel, b);
                }
                if (type == QLatin1String("TEXT") &&
                    drawingNumber(e[QLatin1String("insert")][1].toDouble()) == drawingNumber(top - 35.5)) {
                    const QString text = e[QLatin1String("text")].toString();
                    QVERIFY2(depth.match(text).hasMatch(), qPrintable(text));
                }
            }
            QVERIFY2(lowLevel > top,
                     qPrintable(QStringLiteral("profile %1: %2 below %3").arg(p).arg(lowLevel).arg(top)));
            QVERIFY2(highLevel <= rulerTop,
                     qPrintable(QStringLiteral("profile %1: %2 above %3").arg(p).arg(highLevel).arg(rulerTop)));
            // More than 15 m of ruler: the line falls further than the old ruler reached.
            QVERIFY2(rulerTop - top > 150, qPrintable(QString::number(rulerTop - top)));
            QVERIFY2(high < lowestAbove,
                     qPrintable(
                         QStringLiteral("profile %1 reaches %2, the one above %3").arg(p).arg(high).arg(lowestAbove)));
            lowestAbove = low;
        }
    }

    // A tree of 200 segments on falling ground, listed trunk first, each side line
    // drawn as a profile of its own: the heads of the side lines start at the head's
    // ground, up to 7 m above their first manhole and some more than 5 m above the top
    // of their ruler, and no profile reaches into the one above it. Every start
    // manhole's floor is its first pipe's upper invert.
    void treeProfilesApart() {
        ScriptedModal modal;
        UrlCatcher catcher;
        QTemporaryDir dir;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        CalcSheet &sheet = window->sheet(kSewageSheet);
        sheet.setRows(201);
        int r = 1;
        const auto segment = [&](const QString &start, const QString &end, double ground) {
            sheet.setText(r, SewageCol::Start, start);
            sheet.setText(r, SewageCol::End, end);
            sheet.setText(r, SewageCol::Length, QString::number(30 + (r * 7) % 25));
            sheet.setText(r, SewageCol::Population, QString::number(50 + (r * 13) % 200));
            sheet.setText(r, SewageCol::Ground, QString::number(ground, 'f', 2));
            ++r;
        };
        for (int k = 1; k <= 50; ++k) segment(QString::number(k), QString::number(k + 1), 21 - 0.19 * k);
        for (int b = 0; b < 30; ++b) {
            const int joint = 2 + (b * 47) % 49;
            const double jointGround = 21 - 0.19 * (joint - 1);
            for (int k = 5; k >= 1; --k)
                segment(QStringLiteral("B%1.%2").arg(b).arg(k),
                        k == 1 ? QString::number(joint) : QStringLiteral("B%1.%2").arg(b).arg(k - 1),
                        jointGround + 0.1 * (k - 1));
        }
        QCOMPARE(r, 201);
        SewageParams params;
        params.headGround = QStringLiteral("21.00(m)");
        const RunResult run = runSewage(params, sheet, [](const CalcMessage &) { return true; });
        QVERIFY(run.messages.empty());
        QVERIFY(run.failures.empty());
        QCOMPARE(run.rowsComputed, 200);

        const DxfReadBack read =
            drawSewageAndReadBack(*window, modal, dir.filePath(QStringLiteral("树.dxf")), params.headGround);
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(modal.messageTexts().isEmpty());
        const QJsonArray entities = read.drawing[QLatin1String("entities")].toArray();
        const ProfileDrawing drawing = drawProfile(sheet, QString(kSewageModule), params.headGround);
        QCOMPARE(drawing.lines.size(), std::size_t{31});

        // Each profile begins with its ruler's lowest bar.
        QList<qsizetype> starts;
        for (const ProfileLine &line : drawing.lines) {
            const QString bar = QStringLiteral("pline -5,%1 -5,%2 | 1 0")
                                    .arg(drawingNumber(-line.lowered), drawingNumber(10 - line.lowered));
            for (qsizetype i = starts.isEmpty() ? 0 : starts.last() + 1; i < entities.size(); ++i)
                if (describeRead(entities[i].toObject()) == bar) {
                    starts << i;
                    break;
                }
        }
        QCOMPARE(starts.size(), qsizetype{31});
        starts << entities.size();
        double lowestAbove = 1e300;
        int taller = 0;
        for (qsizetype p = 0; p + 1 < starts.size(); ++p) {
            const ProfileLine &line = drawing.lines[static_cast<std::size_t>(p)];
            double low = 1e300;
            double high = -1e300;
            for (qsizetype i = starts[p]; i < starts[p + 1]; ++i) {
                const auto [a, b] = yExtent(entities[i].toObject());
                low = std::min(low, a);
                high = std::max(high, b);
            }
            QVERIFY2(high < lowestAbove,
                     qPrintable(
                         QStringLiteral("profile %1 reaches %2, the one above %3").arg(p).arg(high).arg(lowestAbove)));
            lowestAbove = low;
            if (high + line.lowered > 200) ++taller;  // more than 5 m above the ruler's top

            // The start manhole follows the frame (a bar and a label per metre of ruler): its
            // floor is the second vertex.
            const QJsonObject manhole = entities[starts[p] + 22 + 2 * line.rulerMetres].toObject();
            QCOMPARE(manhole[QLatin1String("type")].toString(), QStringLiteral("POLYLINE"));
            const double floor = manhole[QLatin1String("vertices")][1][1].toDouble();
            const double upper = sheet.number(line.rows.front(), SewageCol::UpperInvert);
            QCOMPARE(drawingNumber(floor), drawingNumber(10 * (upper - line.rulerBase) - line.lowered));
        }
        QVERIFY2(taller >= 5, qPrintable(QString::number(taller)));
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

        window->setDocumentPath(dir.filePath(QStringLiteral("工程/a.tvr")));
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
