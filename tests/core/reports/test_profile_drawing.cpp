// The longitudinal profile as drawing primitives: the ruler's foot for every ground level,
// the frame, and the line of the worked example with its diameter changes, as the entities
// a CAD program is given.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/reports/profile_drawing.h"
#include "core/sheets/calc_sheet.h"
#include "support/drawing_text.h"
#include "support/sewage_profile_cases.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <limits>
#include <memory>
#include <variant>

using namespace quorvel;

namespace {

QStringList describe(const ProfileDrawing &drawing, std::size_t from = 0, std::size_t count = SIZE_MAX) {
    return test::describe(drawing.entities, from, count);
}

// Everything the frame draws, before the line itself.
constexpr std::size_t kFrameEntities = 15 + 2 + 3 + 8 + 6 + 1 + 2 + 15;

std::unique_ptr<CalcSheet> sheetOf(const QString &moduleKey) {
    auto sheet = std::make_unique<CalcSheet>(moduleByKey(moduleKey)->sheet.index);
    setUpSheet(*sheet, {});
    return sheet;
}

// One row per text, the quantities the profile reads:
// "start,end,length,diameter,slope,fall,upper invert,lower invert,ground,depth".
void typeLine(CalcSheet &sheet, const QString &moduleKey, const QStringList &rows) {
    const ProfileColumns c = profileColumns(moduleKey);
    const int cols[] = {c.start, c.end,         c.length,      c.diameter, c.slope,
                        c.fall,  c.upperInvert, c.lowerInvert, c.ground,   c.depth};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 10; ++i) sheet.setText(static_cast<int>(k) + 1, cols[i], cells.value(i));
    }
}

// Rows for typeLine from "start,end,length" segments, each a 300 pipe with its levels
// computed, or without levels where "-" follows the length; an empty text stays a blank row.
QStringList segmentRows(const QStringList &segments) {
    QStringList rows;
    for (const QString &segment : segments) {
        const QString nodesAndLength = segment.section(u',', 0, 2);
        if (segment.isEmpty())
            rows << segment;
        else if (segment.section(u',', 3, 3) == u"-")
            rows << nodesAndLength + ",300,0.003,0.1,,,20,";
        else
            rows << nodesAndLength + ",300,0.003,0.1,18.9,18.8,20,1.2";
    }
    return rows;
}

// The worked line: ruler foot 10, start ground 20.5, a 300 pipe followed by a 400 pipe,
// then an empty row.
const QStringList kWorkedLine{"Y1,Y2,30,300,0.003,0.09,19.2,19.11,20.3,1.19",
                              "Y2,Y3,40,400,0.002,0.08,19.01,18.93,20,1.07"};

const QStringList kWorkedDrawing{
    // The start manhole, its floor at row 1's upper invert 19.2, its node line and its five texts.
    "pline -2,105 -2,92 2,92 2,105 | 0.5 0.5 0.5 0",
    "line 0,0 0,105",
    "text 0+0 @6.5,-100 h4 w0.6 r90",
    "text Y1 @2,-80 h4 w0.7 r0",
    "text 20.5 @6.5,-67 h4 w0.65 r90",
    "text 19.2 @6.5,-51.5 h4 w0.65 r90",
    "text 1.3 @6.5,-35.5 h4 w0.65 r90",
    // Row 1: the manhole 1 unit below the arriving invert 91.1, as the 400 pipe follows;
    // both inverts and both depths at the node.
    "pline 28,103 28,90.1 32,90.1 32,103 | 0.5 0.5 0.5 0",
    "line 30,-24 30,103",
    "line 30,-12 0,0",
    "line 30,103 0,105 red",
    "pline 30,91.1 30,94.1 0,95 0,92 | 0.5 0.5 0.5 0.5 closed blue",
    "text 0+30 @32.5,-100 h4 w0.6 r90",
    "text Y2 @28.5,-80 h4 w0.7 r0",
    "text 20.3 @32.5,-67 h4 w0.65 r90",
    "text 19.11 @29.3,-51.5 h4 w0.65 r90",
    "text 19.01 @35.7,-51.5 h4 w0.65 r90",
    "text 1.19 @29.3,-35.5 h4 w0.65 r90",
    "text 1.29 @35.7,-35.5 h4 w0.65 r90",
    "text Y2-300 @8.5,-20.5 h4 w0.7 r0",
    "text 0.3 @15.5,-6 h4 w0.7 r0",
    "text 30 @6.5,-10 h4 w0.7 r0",
    // Row 2, the last drawn: texts at the node itself, one invert and one depth 1 left.
    "pline 68,100 68,89.3 72,89.3 72,100 | 0.5 0.5 0.5 0",
    "line 70,-24 70,100",
    "line 70,-12 30,0",
    "line 70,100 30,103 red",
    "pline 70,89.3 70,93.3 30,94.1 30,90.1 | 0.5 0.5 0.5 0.5 closed blue",
    "text 0+70 @70,-100 h4 w0.6 r90",
    "text Y3 @66,-80 h4 w0.7 r0",
    "text 20 @70,-67 h4 w0.65 r90",
    "text 18.93 @69,-51.5 h4 w0.65 r90",
    "text 1.07 @69,-35.5 h4 w0.65 r90",
    "text Y3-400 @41,-20.5 h4 w0.7 r0",
    "text 0.2 @53,-6 h4 w0.7 r0",
    "text 40 @34,-10 h4 w0.7 r0",
};

// The node texts of row 1 and its manhole, for the cases at one node.
struct NodeView {
    QString manhole;
    QStringList inverts;
    QStringList depths;
};
NodeView nodeOfRow1(const ProfileDrawing &drawing) {
    // After the frame: the start manhole and its 6 entities, then row 1's manhole.
    const QStringList all = describe(drawing, kFrameEntities);
    NodeView view;
    view.manhole = all.value(7);
    for (qsizetype i = 12; i < all.size() && !all[i].startsWith(QLatin1String("pline")); ++i) {
        if (all[i].contains(QLatin1String(",-51.5 "))) view.inverts << all[i];
        if (all[i].contains(QLatin1String(",-35.5 "))) view.depths << all[i];
    }
    return view;
}

// The lowest and the highest y of the manholes, pipes and ground lines drawn: every
// polyline but the ruler's bars (width 1), and the red lines.
QPair<double, double> levelExtent(const ProfileDrawing &drawing) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const auto reach = [&](DrawPoint p) {
        low = std::min(low, p.y);
        high = std::max(high, p.y);
    };
    for (const DrawEntity &e : drawing.entities) {
        if (const auto *p = std::get_if<DrawPolyline>(&e); p && (p->widths.empty() || p->widths[0] != 1))
            for (DrawPoint v : p->vertices) reach(v);
        if (const auto *l = std::get_if<DrawLine>(&e); l && l->colour == kColourRed) {
            reach(l->from);
            reach(l->to);
        }
    }
    return {low, high};
}

}  // namespace

class TestProfileDrawing : public QObject {
    Q_OBJECT

private slots:
    // The program's bands, where their base holds the level, and the mended levels: those
    // between two bands, and those the program put below the ruler's foot or above its top.
    void rulerBase_data() {
        QTest::addColumn<double>("ground");
        QTest::addColumn<int>("base");
        const QList<QPair<double, int>> cases{
            {12.3, 0},
            {5, -5},
            {5.1, 0},
            {15, 0},
            {15.1, 10},
            {185, 170},
            {200, 190},
            {201, 200},
            {215, 200},
            {-0.3, -10},
            {-0.6, -15},
            {-0.501, -15},
            {-0.001, -10},
            {0, -5},
            {-32, -35},
            {-27, -35},
            {-22, -30},
            {-40, -40},
            {-35.001, -40},
            {-35, -35},
            {-17, -25},
            {-12, -20},
            {-10, -15},
            {-10.001, -20},
            // Between two bands of the program.
            {5.05, 0},
            {15.05, 10},
            {95.07, 90},
            {185.05, 180},
            {-0.0005, -10},
            {-35.0005, -40},
            {-30.0005, -35},
            {-25.0005, -35},
            {-20.0005, -30},
            {-15.0005, -25},
            {-10.0005, -20},
            // Where the program's value leaves the level off the ruler.
            {185.1, 180},
            {189.99, 180},
            {190, 190},
            {-41, -50},
            {-100, -110},
            {216, 210},
            {1234.5, 1220},
        };
        for (const auto &[ground, base] : cases)
            QTest::addRow("%s", qPrintable(QString::number(ground))) << ground << base;
    }
    void rulerBase() {
        QFETCH(double, ground);
        QFETCH(int, base);
        QCOMPARE(profileRulerBase(ground), base);
    }

    // No level from -60 m to 240 m in steps of half a millimetre falls off its ruler.
    void everyLevelLiesOnItsRuler() {
        for (int k = -120000; k <= 480000; ++k) {
            const double v = k * 0.0005;
            const int base = profileRulerBase(v);
            if (v < base || v > base + 15) QFAIL(qPrintable(QStringLiteral("%1 -> %2").arg(v).arg(base)));
        }
    }

    // The table's right edge is the length of the rows drawn, summed in single precision;
    // a row without a length is left out, and the rows after it are a line of their own.
    void length_data() {
        QTest::addColumn<QStringList>("lengths");
        QTest::addColumn<QList<float>>("drawn");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("one line") << QStringList{"20", "30"} << QList<float>{50.f} << QString();
        QTest::newRow("a negative length counts") << QStringList{"20", "-5"} << QList<float>{15.f} << QString();
        QTest::newRow("single precision")
            << QStringList{"0.1", "0.2"} << QList<float>{static_cast<float>(0.1f + 0.2)} << QString();
        QTest::newRow("empty length") << QStringList{"20", "", "40"} << QList<float>{20.f, 40.f}
                                      << QStringLiteral("第2行没有管长，未画入纵断面图。");
        QTest::newRow("zero first length")
            << QStringList{"0", "30"} << QList<float>{30.f} << QStringLiteral("第1行没有管长，未画入纵断面图。");
        QTest::newRow("text that is no number") << QStringList{"20", "abc", "30"} << QList<float>{20.f, 30.f}
                                                << QStringLiteral("第2行没有管长，未画入纵断面图。");
    }
    void length() {
        QFETCH(QStringList, lengths);
        QFETCH(QList<float>, drawn);
        QFETCH(QString, leftOut);
        for (const QString key : {"child51", "child52"}) {
            auto sheet = sheetOf(key);
            QStringList rows;
            for (qsizetype k = 0; k < lengths.size(); ++k)
                rows
                    << QStringLiteral("%1,%2,%3,300,0.003,0.06,19,18.94,20,1.06").arg(k + 1).arg(k + 2).arg(lengths[k]);
            typeLine(*sheet, key, rows);
            const ProfileDrawing drawing = drawProfile(*sheet, key, u"20");
            QCOMPARE(drawing.lines.size(), static_cast<std::size_t>(drawn.size()));
            for (qsizetype p = 0; p < drawn.size(); ++p)
                QCOMPARE(drawing.lines[static_cast<std::size_t>(p)].length, drawn[p]);
            const std::optional<CalcMessage> box = drawing.leftOutMessage();
            QCOMPARE(box ? box->text : QString(), leftOut);
        }
    }

    // Every row of the sheet counts when each has its length and levels.
    void fullSheetLength() {
        auto sheet = sheetOf(QStringLiteral("child52"));
        for (int r = 1; r <= sheet->lastRow(); ++r)
            for (const auto &[c, t] : {std::pair{StormCol::Length, "2"}, std::pair{StormCol::UpperInvert, "19"},
                                       std::pair{StormCol::LowerInvert, "18.99"}, std::pair{StormCol::Depth, "1"}})
                sheet->setText(r, c, QString::fromLatin1(t));
        QCOMPARE(profileLines(*sheet, u"child52")[0].length, 300.f);
        const ProfileDrawing drawing = drawProfile(*sheet, u"child52", u"0.00m");
        QCOMPARE(describe(drawing).filter(QLatin1String("text 0+")).last(),
                 QStringLiteral("text 0+300 @300,-100 h4 w0.6 r90"));
    }

    // The ruler, the table of lines 20 and 30, its titles and the ruler's labels.
    void frame() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"), {"1,2,20,,,,11,10.9,12.3,1.4", "2,3,30,,,,10.9,10.8,12,1.2"});
        const ProfileDrawing drawing = drawProfile(*sheet, u"child51", u"12.5");
        QCOMPARE(drawing.lines.size(), std::size_t{1});
        QCOMPARE(drawing.lines[0].length, 50.f);
        QCOMPARE(drawing.lines[0].rulerBase, 0);
        QStringList expected;
        for (int k = 0; k < 15; ++k) {
            const QString x = k % 2 == 0 ? QStringLiteral("-5") : QStringLiteral("-4");
            expected << QStringLiteral("pline %1,%2 %1,%3 | 1 0").arg(x).arg(10 * k).arg(10 * k + 10);
        }
        expected << "line -5.5,0 -5.5,150"
                 << "line -3.5,0 -3.5,150"
                 << "line -50,-100 -50,0"
                 << "line 0,-100 0,0"
                 << "line 50,-100 50,0"
                 << "line -50,-100 50,-100"
                 << "line -50,0 50,0";
        for (int y : {-84, -68, -52, -36, -24, -12}) expected << QStringLiteral("line -50,%1 50,%1").arg(y);
        expected << "text 桩   号 @-37,-95 h7 w0.7 r0"
                 << "text 雨水检查井号 @-42,-79 h7 w0.7 r0"
                 << "text 地面高程 @-37,-63 h7 w0.7 r0"
                 << "text 管内底高程 @-39,-47 h7 w0.7 r0"
                 << "text 管内底埋深(m) @-45,-33 h7 w0.7 r0"
                 << "text 检查井编号-管径 @-46,-21 h7 w0.7 r0"
                 << "line -50,0 0,-12"
                 << "text 管长(m) @-45,-10 h4 w0.7 r0"
                 << "text 坡度(%) @-20,-6 h4 w0.7 r0";
        for (int i = 1; i <= 15; ++i) expected << QStringLiteral("text %1 @-14,%2 h4 w0.6 r0").arg(i).arg(10 * i - 2.5);
        QCOMPARE(describe(drawing, 0, kFrameEntities), expected);
        // Level 12.3 stands at y = 123.
        QVERIFY(describe(drawing).contains(QStringLiteral("line 20,-24 20,123")));
    }

    void frameOfTheModules_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("manual storm") << "child51"
                                      << "text 雨水检查井号 @-42,-79 h7 w0.7 r0";
        QTest::newRow("automatic storm") << "child52"
                                         << "text 雨水检查井号 @-42,-79 h7 w0.7 r0";
        QTest::newRow("sewage") << "child61"
                                << "text 污水检查井号 @-42,-79 h7 w0.7 r0";
    }
    void frameOfTheModules() {
        QFETCH(QString, key);
        QFETCH(QString, title);
        auto sheet = sheetOf(key);
        const ProfileDrawing drawing = drawProfile(*sheet, key, u"");
        QCOMPARE(describe(drawing).value(29), title);
    }

    // Negative ruler labels, written as whole numbers: a head and a first ground at −41 m.
    void labelsBelowZero() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        sheet->setText(1, StormCol::Ground, QStringLiteral("-41"));
        const QStringList all = describe(drawProfile(*sheet, u"child51", u"-41"));
        QCOMPARE(all.value(kFrameEntities - 15), QStringLiteral("text -49 @-14,7.5 h4 w0.6 r0"));
        QCOMPARE(all.value(kFrameEntities - 1), QStringLiteral("text -35 @-14,147.5 h4 w0.6 r0"));
    }

    // The worked line in all three modules: the storm sheets and the sewage sheet hold it in
    // their own columns and read their own start ground-level box.
    void workedLine_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("startGround");
        QTest::newRow("manual storm") << "child51"
                                      << "20.50m";
        QTest::newRow("automatic storm") << "child52"
                                         << "20.5";
        QTest::newRow("sewage") << "child61"
                                << "20.50(m)";
    }
    void workedLine() {
        QFETCH(QString, key);
        QFETCH(QString, startGround);
        auto sheet = sheetOf(key);
        typeLine(*sheet, key, kWorkedLine);
        const ProfileDrawing drawing = drawProfile(*sheet, key, startGround);
        QCOMPARE(drawing.lines.size(), std::size_t{1});
        QCOMPARE(drawing.lines[0].rulerBase, 10);
        QCOMPARE(drawing.lines[0].rulerMetres, 15);
        QCOMPARE(drawing.lines[0].length, 70.f);
        QCOMPARE(describe(drawing, kFrameEntities), kWorkedDrawing);
    }

    // The ruler spans the line's manholes, pipes and ground, so none of them reaches into
    // the table below it: from the whole metre below the lowest level (at least a
    // millimetre below it) up to the highest, where the 15 m above the first ground's base
    // do not hold the line. A level typed a kilometre off leaves the 15 m ruler as it was.
    void rulerSpansTheLine_data() {
        QTest::addColumn<QString>("startGround");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("metres");
        QTest::addColumn<bool>("aboveTable");
        // 50 m of fall, the last invert at 8.5; the first ground's base would be 40.
        QTest::newRow("a 50 m fall") << "60"
                                     << QStringList{"1,2,100,500,0.1,10,58.5,48.5,50,1.5",
                                                    "2,3,100,500,0.1,10,48.5,38.5,40,1.5",
                                                    "3,4,100,500,0.1,10,38.5,28.5,30,1.5",
                                                    "4,5,100,500,0.1,10,28.5,18.5,20,1.5",
                                                    "5,6,100,500,0.1,10,18.5,8.5,10,1.5"}
                                     << 8 << 52 << true;
        // Ground rising to 27.5 over pipes that fall: the foot stays at 10, the top goes up.
        QTest::newRow("rising ground") << "20"
                                       << QStringList{"1,2,50,300,0.003,0.15,11,10.85,20,9.15",
                                                      "2,3,50,300,0.003,0.15,10.85,10.7,27.5,16.8"}
                                       << 10 << 18 << true;
        QTest::newRow("within its ruler") << "20.5" << kWorkedLine << 10 << 15 << true;
        // An invert on the first ground's base, 40.000, would lie on the table's top line.
        QTest::newRow("the lowest level on a whole metre")
            << "50" << QStringList{"1,2,100,300,0.01,1,41,40,50,10"} << 39 << 15 << true;
        // The head's box left at its default "0.00m" below a line at 20 m.
        QTest::newRow("a head far below the line")
            << "0.00m" << QStringList{"1,2,50,300,0.003,0.15,19,18.85,20,1.15"} << -1 << 21 << true;
        QTest::newRow("a ground level typed in error")
            << "20"
            << QStringList{"1,2,50,300,0.003,0.15,19,18.85,20,1.15", "2,3,50,300,0.003,0.15,18.85,18.7,20000,19981.3"}
            << 10 << 15 << false;
    }
    void rulerSpansTheLine() {
        QFETCH(QString, startGround);
        QFETCH(QStringList, line);
        QFETCH(int, base);
        QFETCH(int, metres);
        QFETCH(bool, aboveTable);
        for (const QString key : {"child51", "child52", "child61"}) {
            auto sheet = sheetOf(key);
            typeLine(*sheet, key, line);
            const ProfileDrawing drawing = drawProfile(*sheet, key, startGround);
            QCOMPARE(drawing.lines.size(), std::size_t{1});
            QCOMPARE(drawing.lines[0].rulerBase, base);
            QCOMPARE(drawing.lines[0].rulerMetres, metres);
            const QStringList all = describe(drawing);
            // One bar and one label per metre, the edges as high as the ruler.
            QCOMPARE(all.filter(QRegularExpression(QStringLiteral("^pline -[45],"))).size(), metres);
            QCOMPARE(all.value(metres), QStringLiteral("line -5.5,0 -5.5,%1").arg(10 * metres));
            const QStringList labels = all.filter(QLatin1String(" @-14,"));
            QCOMPARE(labels.size(), metres);
            QCOMPARE(labels.first(), QStringLiteral("text %1 @-14,7.5 h4 w0.6 r0").arg(base + 1));
            QCOMPARE(labels.last(),
                     QStringLiteral("text %1 @-14,%2 h4 w0.6 r0").arg(base + metres).arg(10 * metres - 2.5));
            const auto [low, high] = levelExtent(drawing);
            if (aboveTable) {
                QVERIFY2(low > 0, qPrintable(QString::number(low)));
                QVERIFY2(high <= 10 * metres, qPrintable(QString::number(high)));
            }
        }
    }

    // Depths the drawing computes from two levels are written at the sheets' 3 decimals,
    // as plain texts: 64.02 − 58.09 is 5.92999999999999 in binary, 64.01 − 62.568
    // 1.44200000000001 and 16.06 − 15.146 .913999999999998. Depths of the start manhole
    // and of a pipe leaving lower than crown to crown; the cells in between are copied.
    void depthTexts_data() {
        QTest::addColumn<QString>("startGround");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QStringList>("depths");
        QTest::newRow("start manhole") << "64.02" << QStringList{"1,2,30,300,0.003,0.09,58.09,58,62.3,4.3"}
                                       << QStringList{"5.93", "4.3"};
        QTest::newRow("a pipe leaving lower") << "64.5"
                                              << QStringList{"1,2,40,300,0.002,0.08,63.2,63.12,64.01,0.89",
                                                             "2,3,40,300,0.003,0.12,62.568,62.448,63.9,1.452"}
                                              << QStringList{"1.3", "0.89", "1.442", "1.452"};
        QTest::newRow("a depth below a metre") << "16.5"
                                               << QStringList{"1,2,40,300,0.002,0.08,15.5,15.42,16.06,0.640",
                                                              "2,3,40,300,0.003,0.12,15.146,15.026,16,0.974"}
                                               << QStringList{"1", "0.640", ".914", "0.974"};
    }
    void depthTexts() {
        QFETCH(QString, startGround);
        QFETCH(QStringList, line);
        QFETCH(QStringList, depths);
        for (const QString key : {"child51", "child52", "child61"}) {
            auto sheet = sheetOf(key);
            typeLine(*sheet, key, line);
            QCOMPARE(test::textsAtY(describe(drawProfile(*sheet, key, startGround)), -35.5), depths);
        }
    }

    // The three cases at a node between two rows.
    void diameterChangeAtANode_data() {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("manhole");
        QTest::addColumn<QStringList>("inverts");
        QTest::addColumn<QStringList>("depths");
        QTest::newRow("equal diameters") << "Y2,Y3,40,300,0.002,0.08,19.11,18.93,20,1.07"
                                         << "pline 28,103 28,91.1 32,91.1 32,103 | 0.5 0.5 0.5 0"
                                         << QStringList{"text 19.11 @32.5,-51.5 h4 w0.65 r90"}
                                         << QStringList{"text 1.19 @32.5,-35.5 h4 w0.65 r90"};
        QTest::newRow("300 then 400") << "Y2,Y3,40,400,0.002,0.08,19.01,18.93,20,1.07"
                                      << "pline 28,103 28,90.1 32,90.1 32,103 | 0.5 0.5 0.5 0"
                                      << QStringList{"text 19.11 @29.3,-51.5 h4 w0.65 r90",
                                                     "text 19.01 @35.7,-51.5 h4 w0.65 r90"}
                                      << QStringList{"text 1.19 @29.3,-35.5 h4 w0.65 r90",
                                                     "text 1.29 @35.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("300 then 200") << "Y2,Y3,40,200,0.002,0.08,19.21,18.93,20,1.07"
                                      << "pline 28,103 28,91.1 32,91.1 32,103 | 0.5 0.5 0.5 0"
                                      << QStringList{"text 19.11 @29.3,-51.5 h4 w0.65 r90",
                                                     "text 19.21 @35.7,-51.5 h4 w0.65 r90"}
                                      << QStringList{"text 1.19 @29.3,-35.5 h4 w0.65 r90",
                                                     "text 1.09 @35.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("a row followed by an empty row")
            << ""
            << "pline 28,103 28,91.1 32,91.1 32,103 | 0.5 0.5 0.5 0" << QStringList{"text 19.11 @29,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.19 @29,-35.5 h4 w0.65 r90"};
    }
    void diameterChangeAtANode() {
        QFETCH(QString, second);
        QFETCH(QString, manhole);
        QFETCH(QStringList, inverts);
        QFETCH(QStringList, depths);
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"), {"Y1,Y2,30,300,0.003,0.09,19.2,19.11,20.3,1.19", second});
        const ProfileDrawing drawing = drawProfile(*sheet, u"child51", u"20.5");
        const NodeView node = nodeOfRow1(drawing);
        QCOMPARE(node.manhole, manhole);
        QCOMPARE(node.inverts, inverts);
        QCOMPARE(node.depths, depths);
    }

    // 400 followed by 300: the manhole's bottom stays at the arriving invert and the leaving
    // depth is 0.1 m less; the station and ground texts stand 2.5 right of the node.
    void fourHundredThenThreeHundred() {
        auto sheet = sheetOf(QStringLiteral("child61"));
        typeLine(*sheet, QStringLiteral("child61"),
                 {"1,2,30,400,0.003,0.09,19.2,19.11,20.3,1.19", "2,3,40,300,0.002,0.08,19.21,19.13,20.2,1.07"});
        const QStringList all = describe(drawProfile(*sheet, u"child61", u"20.5"), kFrameEntities + 7);
        QCOMPARE(all.mid(0, 14), (QStringList{
                                     "pline 28,103 28,91.1 32,91.1 32,103 | 0.5 0.5 0.5 0",
                                     "line 30,-24 30,103",
                                     "line 30,-12 0,0",
                                     "line 30,103 0,105 red",
                                     "pline 30,91.1 30,95.1 0,96 0,92 | 0.5 0.5 0.5 0.5 closed blue",
                                     "text 0+30 @32.5,-100 h4 w0.6 r90",
                                     "text 2 @28.5,-80 h4 w0.7 r0",
                                     "text 20.3 @32.5,-67 h4 w0.65 r90",
                                     "text 19.11 @29.3,-51.5 h4 w0.65 r90",
                                     "text 19.21 @35.7,-51.5 h4 w0.65 r90",
                                     "text 1.19 @29.3,-35.5 h4 w0.65 r90",
                                     "text 1.09 @35.7,-35.5 h4 w0.65 r90",
                                     "text 2-400 @8.5,-20.5 h4 w0.7 r0",
                                     "text 0.3 @15.5,-6 h4 w0.7 r0",
                                 }));
    }

    // Where the pipe leaving a node does not meet the pipe drawn arriving crown to crown,
    // the node shows the leaving pipe's own invert and depth, and the manhole reaches
    // down to the lower of the two: a smaller pipe leaves invert to invert (both
    // modules), or, in a sewage network, a pipe from a branch not drawn here arrived
    // lower (the leaving pipe starts 0.275 m below the crown-to-crown level). The storm
    // chain draws the same cells alike.
    void leavingPipeStartsElsewhere_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("line");
        QTest::addColumn<QString>("manhole");
        QTest::addColumn<QStringList>("inverts");
        QTest::addColumn<QStringList>("depths");
        const QStringList lowerBranch{"6,3,40,200,0.004,0.16,18.8,18.64,19.7,1.06",
                                      "3,4,55,300,0.003,0.165,18.365,18.2,19.4,1.2"};
        const QStringList smallerPipe{"1,2,40,400,0.002,0.08,18.6,18.52,19.8,1.28",
                                      "2,3,40,300,0.003,0.12,18.52,18.4,19.7,1.3"};
        const QStringList equalPipes{"6,3,40,300,0.004,0.16,18.8,18.64,19.7,1.06",
                                     "3,4,55,300,0.003,0.165,18.365,18.2,19.4,1.2"};
        QTest::newRow("sewage, a branch arrived lower")
            << "child61" << lowerBranch << "pline 38,97 38,83.65 42,83.65 42,97 | 0.5 0.5 0.5 0"
            << QStringList{"text 18.64 @39.3,-51.5 h4 w0.65 r90", "text 18.365 @45.7,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.06 @39.3,-35.5 h4 w0.65 r90", "text 1.335 @45.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("sewage, equal pipes, a branch arrived lower")
            << "child61" << equalPipes << "pline 38,97 38,83.65 42,83.65 42,97 | 0.5 0.5 0.5 0"
            << QStringList{"text 18.64 @39.3,-51.5 h4 w0.65 r90", "text 18.365 @45.7,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.06 @39.3,-35.5 h4 w0.65 r90", "text 1.335 @45.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("sewage, smaller pipe invert to invert")
            << "child61" << smallerPipe << "pline 38,98 38,85.2 42,85.2 42,98 | 0.5 0.5 0.5 0"
            << QStringList{"text 18.52 @39.3,-51.5 h4 w0.65 r90", "text 18.52 @45.7,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.28 @39.3,-35.5 h4 w0.65 r90", "text 1.28 @45.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("storm, the same cells")
            << "child51" << lowerBranch << "pline 38,97 38,83.65 42,83.65 42,97 | 0.5 0.5 0.5 0"
            << QStringList{"text 18.64 @39.3,-51.5 h4 w0.65 r90", "text 18.365 @45.7,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.06 @39.3,-35.5 h4 w0.65 r90", "text 1.335 @45.7,-35.5 h4 w0.65 r90"};
        QTest::newRow("storm, smaller pipe invert to invert")
            << "child51" << smallerPipe << "pline 38,98 38,85.2 42,85.2 42,98 | 0.5 0.5 0.5 0"
            << QStringList{"text 18.52 @39.3,-51.5 h4 w0.65 r90", "text 18.52 @45.7,-51.5 h4 w0.65 r90"}
            << QStringList{"text 1.28 @39.3,-35.5 h4 w0.65 r90", "text 1.28 @45.7,-35.5 h4 w0.65 r90"};
    }
    void leavingPipeStartsElsewhere() {
        QFETCH(QString, key);
        QFETCH(QStringList, line);
        QFETCH(QString, manhole);
        QFETCH(QStringList, inverts);
        QFETCH(QStringList, depths);
        auto sheet = sheetOf(key);
        typeLine(*sheet, key, line);
        const ProfileDrawing drawing = drawProfile(*sheet, key, u"20");
        QCOMPARE(drawing.lines.size(), std::size_t{1});
        const NodeView node = nodeOfRow1(drawing);
        QCOMPARE(node.manhole, manhole);
        QCOMPARE(node.inverts, inverts);
        QCOMPARE(node.depths, depths);
    }

    // The sewage design on ground falling faster than its steepest slope (plastic D200 on
    // 0.0955 where the ground falls 0.1, 1.2 m of cover; test_sewage_ground) drops at each
    // manhole: node 1 shows the D200 arriving at 143.6 (1.4 m deep) and the next leaving
    // 0.225 m lower, at 143.375 (1.625 m deep), and the manhole reaches down to it.
    void sewageDesignDropsDrawn() {
        auto sheet = sheetOf(QStringLiteral("child61"));
        const int cols[] = {SewageCol::Start, SewageCol::End, SewageCol::Length, SewageCol::Population,
                            SewageCol::Ground};
        const QStringList rows{"1,2,50,1000,145", "2,3,50,1000,140", "3,4,50,1000,135"};
        for (int r = 1; r <= 3; ++r)
            for (int i = 0; i < 5; ++i) sheet->setText(r, cols[i], rows[r - 1].section(u',', i, i));
        SewageParams p;
        p.quota = QStringLiteral("150");
        p.headGround = QStringLiteral("150");
        p.headCover = QStringLiteral("1.2");
        p.material = QStringLiteral("各种塑料管、玻璃钢管");
        runSewage(p, *sheet, [](const CalcMessage &) { return true; });
        QCOMPARE(sheet->text(1, SewageCol::LowerInvert), QStringLiteral("143.6"));
        QCOMPARE(sheet->text(2, SewageCol::UpperInvert), QStringLiteral("143.375"));
        const ProfileDrawing drawing = drawProfile(*sheet, u"child61", u"150");
        QCOMPARE(drawing.lines.size(), std::size_t{1});
        // The ruler spans the 20 m the line falls: its labels come before the line.
        const QStringList all = describe(drawing, kFrameEntities);
        const double base = drawing.lines[0].rulerBase;
        const auto y = [base](double level) { return test::drawingNumber(10 * (level - base)); };
        for (const QString &drawn :
             {QStringLiteral("text 143.6 @49.3,-51.5 h4 w0.65 r90"),
              QStringLiteral("text 143.375 @55.7,-51.5 h4 w0.65 r90"),
              QStringLiteral("text 1.4 @49.3,-35.5 h4 w0.65 r90"),
              QStringLiteral("text 1.625 @55.7,-35.5 h4 w0.65 r90"),
              QStringLiteral("pline 48,%1 48,%2 52,%2 52,%1 | 0.5 0.5 0.5 0").arg(y(145), y(143.375)),
              // Node 2 likewise, 5 m lower.
              QStringLiteral("text 138.6 @99.3,-51.5 h4 w0.65 r90"),
              QStringLiteral("text 138.375 @105.7,-51.5 h4 w0.65 r90"),
              QStringLiteral("pline 98,%1 98,%2 102,%2 102,%1 | 0.5 0.5 0.5 0").arg(y(140), y(138.375))})
            QVERIFY2(all.contains(drawn), qPrintable(drawn));
    }

    // The last row drawn without a diameter: its invert and depth texts at the node itself,
    // and its pipe a line at the invert.
    void lastRowWithoutDiameter() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"), {"1,2,30,,0.003,0.09,19.2,19.11,20.3,1.19"});
        const QStringList all = describe(drawProfile(*sheet, u"child51", u"20.5"), kFrameEntities + 7);
        QCOMPARE(all.value(4), QStringLiteral("pline 30,91.1 30,91.1 0,92 0,92 | 0.5 0.5 0.5 0.5 closed blue"));
        QCOMPARE(all.value(8), QStringLiteral("text 19.11 @30,-51.5 h4 w0.65 r90"));
        QCOMPARE(all.value(9), QStringLiteral("text 1.19 @30,-35.5 h4 w0.65 r90"));
        QCOMPARE(all.value(10), QStringLiteral("text 2- @6,-20.5 h4 w0.7 r0"));
    }

    // Row 1 without a length: the start manhole, with no height when row 1 has no depth and
    // no fall, its node line and its five texts; the default box text reads 0.
    void onlyTheStartManhole() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        sheet->setText(1, StormCol::Start, QStringLiteral("A"));
        sheet->setText(1, StormCol::Ground, QStringLiteral("3"));
        const ProfileDrawing drawing = drawProfile(*sheet, u"child51", u"0.00m");
        QCOMPARE(drawing.lines[0].rulerBase, -5);
        QCOMPARE(drawing.lines[0].length, 0.f);
        QCOMPARE(describe(drawing, kFrameEntities), (QStringList{
                                                        "pline -2,50 -2,50 2,50 2,50 | 0.5 0.5 0.5 0",
                                                        "line 0,0 0,50",
                                                        "text 0+0 @6.5,-100 h4 w0.6 r90",
                                                        "text A @2,-80 h4 w0.7 r0",
                                                        "text 0 @6.5,-67 h4 w0.65 r90",
                                                        "text  @6.5,-51.5 h4 w0.65 r90",
                                                        "text 0 @6.5,-35.5 h4 w0.65 r90",
                                                    }));
        // The table's right edge coincides with the title column's.
        QCOMPARE(describe(drawing).value(19), QStringLiteral("line 0,-100 0,0"));
    }

    // A row without a length is left out and named, whatever its levels; the rows after
    // it are a line of their own, standing on its downstream ground. An empty end node
    // does not leave a row out.
    void rowWithoutLengthLeftOut() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"),
                 {"1,,30,300,0.003,0.09,19.2,19.11,20.3,1.19", "2,3,,300,0.003,0,19.11,19.11,20.1,0.99",
                  "3,4,30,300,0.003,0.09,19.11,19.02,20,0.98"});
        const ProfileDrawing drawing = drawProfile(*sheet, u"child51", u"20.5");
        QCOMPARE(drawing.lines.size(), std::size_t{2});
        QCOMPARE(drawing.lines[1].groundRow, 2);
        const QStringList all = describe(drawing);
        QCOMPARE(all.filter(QLatin1String("text 0+")),
                 (QStringList{"text 0+0 @6.5,-100 h4 w0.6 r90", "text 0+30 @30,-100 h4 w0.6 r90",
                              "text 0+0 @6.5,-400 h4 w0.6 r90", "text 0+30 @30,-400 h4 w0.6 r90"}));
        QCOMPARE(all.filter(QLatin1String(" blue")).size(), 2);
        // The second line starts on row 2's ground, 20.1.
        QVERIFY(all.contains(QStringLiteral("text 20.1 @6.5,-367 h4 w0.65 r90")));
        QCOMPARE(drawing.leftOutMessage()->text, QStringLiteral("第2行没有管长，未画入纵断面图。"));
    }

    // The storm sheets draw only the rows whose levels a run computed ("-" after the
    // length: none), in row order, and name the rows left out in one box; a sheet with
    // nothing computed draws no pipe.
    void stormDrawsOnlyComputedRows_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("manholes");
        QTest::addColumn<QString>("leftOut");
        QTest::newRow("every row computed")
            << QStringList{"1,2,50", "2,3,45", "3,4,55"} << QStringList{"1|2|3|4"} << QString();
        QTest::newRow("rows below without levels")
            << QStringList{"1,2,50", "2,3,45,-", "3,4,55,-"} << QStringList{"1|2"}
            << QStringLiteral("第2、3行没有计算出标高，未画入纵断面图。");
        QTest::newRow("nothing computed") << QStringList{"1,2,50,-", "2,3,45,-", "3,4,55,-"} << QStringList{"1"}
                                          << QStringLiteral("第1至3行没有计算出标高，未画入纵断面图。");
        QTest::newRow("blank rows passed over") << QStringList{"1,2,50", "", "9,8,45,-"} << QStringList{"1|2"}
                                                << QStringLiteral("第3行没有计算出标高，未画入纵断面图。");
    }
    void stormDrawsOnlyComputedRows() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, manholes);
        QFETCH(QString, leftOut);
        for (const QString key : {"child51", "child52"}) {
            auto sheet = sheetOf(key);
            typeLine(*sheet, key, segmentRows(segments));
            const ProfileDrawing drawing = drawProfile(*sheet, key, u"20.5");
            QCOMPARE(drawing.lines.size(), static_cast<std::size_t>(manholes.size()));
            const QStringList all = describe(drawing);
            for (qsizetype p = 0; p < manholes.size(); ++p)
                QCOMPARE(test::textsAtY(all, -80 - kProfileSpacing * static_cast<double>(p)).join(u'|'), manholes[p]);
            QCOMPARE(all.filter(QLatin1String(" closed blue")).size(),
                     manholes.join(u'|').count(u'|') + 1 - manholes.size());
            const std::optional<CalcMessage> box = drawing.leftOutMessage();
            QCOMPARE(box ? box->text : QString(), leftOut);
        }
    }

    // Texts made from numbers drop trailing zeros and a fraction's leading zero; copied cells
    // keep the sheet's text.
    void numberTexts() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"),
                 {"1,2,12.50,300,0.0030,0.05,4.70,4.65,5.50,0.85", "2,3,10,400,0.002,0.02,4.55,4.53,5.40,0.87"});
        const QStringList all = describe(drawProfile(*sheet, u"child51", u"5.20m"));
        QVERIFY(all.contains(QStringLiteral("text 5.2 @6.5,-67 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("text .5 @6.5,-35.5 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("text 0+12.5 @15,-100 h4 w0.6 r90")));
        QVERIFY(all.contains(QStringLiteral("text 5.5 @15,-67 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("text .95 @18.2,-35.5 h4 w0.65 r90")));
        // Under the diagonal of its 12.5 m span, narrowed to the room left of the diagonal.
        QCOMPARE(all.filter(QRegularExpression(QStringLiteral("^text 12\\.50 @0\\.5,-10 h4 w0\\.26"))).size(), 1);
    }

    // The slope row is titled "坡度(%)": the sheet's ratio is written in per cent, its
    // digits as the ratio gives them (0.007 * 100 is 0.7000000000000001 in binary), over
    // its span right of the diagonal (the program's place, 17 left of the last node, lay
    // outside a 12.5 m span).
    void slopesInPerCent_data() {
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("0.003") << "0.003"
                               << "0.3";
        QTest::newRow("trailing zero") << "0.0030"
                                       << "0.3";
        QTest::newRow("0.007") << "0.007"
                               << "0.7";
        QTest::newRow("0.0025") << "0.0025"
                                << "0.25";
        QTest::newRow("one in a hundred") << "0.01"
                                          << "1";
        QTest::newRow("1.5 per thousand") << ".0015"
                                          << "0.15";
        QTest::newRow("empty") << ""
                               << "";
    }
    void slopesInPerCent() {
        QFETCH(QString, slope);
        QFETCH(QString, drawn);
        for (const QString &key : {QStringLiteral("child51"), QStringLiteral("child61")}) {
            auto sheet = sheetOf(key);
            typeLine(*sheet, key, {QStringLiteral("1,2,12.50,300,%1,0.05,4.70,4.65,5.50,0.85").arg(slope)});
            const QStringList all = describe(drawProfile(*sheet, key, u"5.20m"));
            const QString slopeText = QStringLiteral("text %1 @6.75,-6 h4 w").arg(drawn);
            QVERIFY2(std::any_of(all.begin(), all.end(), [&](const QString &t) { return t.startsWith(slopeText); }),
                     qPrintable(all.join(u'\n')));
            // The title stays as it was.
            QVERIFY(all.contains(QStringLiteral("text 坡度(%) @-20,-6 h4 w0.7 r0")));
        }
    }

    // Node numbers: the start node of row 1, then the end nodes of the rows, whatever the
    // start nodes of the following rows say.
    void nodeNumbers() {
        auto sheet = sheetOf(QStringLiteral("child51"));
        typeLine(*sheet, QStringLiteral("child51"), {"A,B,10,,,,4,3.9,5,1.1", "X,C,10,,,,3.9,3.8,5,1.2"});
        const QStringList all = describe(drawProfile(*sheet, u"child51", u"5"));
        QCOMPARE(all.filter(QLatin1String(",-80 ")),
                 (QStringList{"text A @2,-80 h4 w0.7 r0", "text B @8.5,-80 h4 w0.7 r0", "text C @16,-80 h4 w0.7 r0"}));
    }

    // The sewage sheet draws one profile per line: a segment that does not start at the
    // end node of the segment before it starts a new one below, from station 0. Node
    // numbers are compared as a person reads them, and rows that are no segment are
    // passed over. A segment without a length or without levels ("-" after its length)
    // is left out, the rest is drawn, and one box names what was left out.
    void sewageProfilePerLine_data() {
        test::addSewageLineColumns();
        test::addSewageBranchRows();
        QTest::newRow("two lines without a blank row")
            << QStringList{"1,2,50", "2,3,45", "11,12,30", "12,13,20"} << QStringList{"1|2|3", "11|12|13"}
            << QStringList{"0+0|0+50|0+95", "0+0|0+30|0+50"} << QString();
        QTest::newRow("continued after a blank row")
            << QStringList{"1,2,50", "", "2,3,45"} << QStringList{"1|2|3"} << QStringList{"0+0|0+50|0+95"} << QString();
        QTest::newRow("node texts") << QStringList{"1,2 ,50", "２,3,45", " 3,4,10"} << QStringList{"1|2 |3|4"}
                                    << QStringList{"0+0|0+50|0+95|0+105"} << QString();
        // Pasted node numbers carry invisible characters: zero-width space, zero-width
        // joiner, word joiner.
        QTest::newRow("invisible characters")
            << QStringList{QStringLiteral("1,2\u200B,50"), QStringLiteral("\u200D2,3,45"),
                           QStringLiteral("3\u2060,4,10")}
            << QStringList{QStringLiteral("1|2\u200B|3|4")} << QStringList{"0+0|0+50|0+95|0+105"} << QString();
        QTest::newRow("one line") << QStringList{"1,2,50", "2,3,45"} << QStringList{"1|2|3"}
                                  << QStringList{"0+0|0+50|0+95"} << QString();
        // Node numbers filled down the sheet ahead of the data: the segment without a
        // length is left out, and the lines after it are drawn.
        QTest::newRow("a segment without length")
            << QStringList{"1,2,50", "2,3,45", "3,4,", "4,5,30", "7,8,30"} << QStringList{"1|2|3", "4|5", "7|8"}
            << QStringList{"0+0|0+50|0+95", "0+0|0+30", "0+0|0+30"}
            << QStringLiteral("第3行没有管长，未画入纵断面图。");
        // Rows a "流量计算" run left without levels, below a row without a diameter.
        QTest::newRow("segments without levels")
            << QStringList{"1,2,50", "2,3,45,-", "3,4,55,-", "9,8,0", "4,5,30"} << QStringList{"1|2", "4|5"}
            << QStringList{"0+0|0+50", "0+0|0+30"}
            << QStringLiteral("第4行没有管长，未画入纵断面图。\n第2、3行没有计算出标高，未画入纵断面图。");
        QTest::newRow("nothing computed")
            << QStringList{"1,2,50,-", "2,3,45,-"} << QStringList{"1"} << QStringList{"0+0"}
            << QStringLiteral("第1、2行没有计算出标高，未画入纵断面图。");
    }
    void sewageProfilePerLine() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, manholes);
        QFETCH(QStringList, stations);
        QFETCH(QString, leftOut);
        auto sheet = sheetOf(QStringLiteral("child61"));
        typeLine(*sheet, QStringLiteral("child61"), segmentRows(segments));
        const ProfileDrawing drawing = drawProfile(*sheet, u"child61", u"20.5");
        QCOMPARE(drawing.lines.size(), static_cast<std::size_t>(manholes.size()));
        const QStringList all = describe(drawing);
        for (qsizetype p = 0; p < manholes.size(); ++p) {
            const double dy = -kProfileSpacing * static_cast<double>(p);
            QCOMPARE(drawing.lines[static_cast<std::size_t>(p)].lowered, -dy);
            QCOMPARE(test::textsAtY(all, -80 + dy).join(u'|'), manholes[p]);
            QCOMPARE(test::textsAtY(all, -100 + dy).join(u'|'), stations[p]);
            // Each profile has its frame: the ruler's top label and the table's bottom line.
            QVERIFY(test::textsAtY(all, 147.5 + dy).contains(QStringLiteral("25")));
            const QString last = stations[p].section(u'|', -1).mid(2);
            QVERIFY2(all.contains(QStringLiteral("line -50,%1 %2,%1").arg(-100 + dy).arg(last)), qPrintable(last));
        }
        QCOMPARE(test::textsAtY(all, -80 - kProfileSpacing * static_cast<double>(manholes.size())), QStringList());
        // Only pipes with levels are drawn: one per segment drawn.
        QCOMPARE(all.filter(QLatin1String(" closed blue")).size(),
                 stations.join(u'|').count(u'|') + 1 - manholes.size());
        const std::optional<CalcMessage> box = drawing.leftOutMessage();
        QCOMPARE(box ? box->text : QString(), leftOut);
        if (box) QCOMPARE(box->title, QStringLiteral("提示"));
    }

    // A profile that starts where a segment ends stands on that segment's downstream
    // ground, with a ruler of its own; one that starts at a head on the start ground box.
    void groundOfALineStart() {
        auto sheet = sheetOf(QStringLiteral("child61"));
        typeLine(*sheet, QStringLiteral("child61"),
                 {"1,2,50,300,0.003,0.15,19.2,19.05,20.3,1.25", "2,3,45,300,0.003,0.135,19.05,18.915,20.1,1.185",
                  "6,7,30,300,0.003,0.09,33.2,33.11,34.1,0.99", "3,4,55,300,0.003,0.165,18.915,18.75,19.9,1.15"});
        const ProfileDrawing drawing = drawProfile(*sheet, u"child61", u"20.50(m)");
        QCOMPARE(drawing.lines.size(), std::size_t{3});
        QCOMPARE(drawing.lines[0].rulerBase, 10);
        QCOMPARE(drawing.lines[1].rulerBase, 20);
        QCOMPARE(drawing.lines[2].rulerBase, 10);
        QCOMPARE(drawing.lines[2].groundRow, 2);
        const QStringList all = describe(drawing);
        QVERIFY(all.contains(QStringLiteral("text 20.5 @6.5,-67 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("text 20.5 @6.5,-367 h4 w0.65 r90")));
        // Node 3 of the third profile: ground 20.1 at y 101, 600 below; its depth 20.1 − 18.915.
        QVERIFY(all.contains(QStringLiteral("text 20.1 @6.5,-667 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("line 0,-600 0,-499")));
        QVERIFY(all.contains(QStringLiteral("text 1.185 @6.5,-635.5 h4 w0.65 r90")));
        QVERIFY(all.contains(QStringLiteral("text 21 @-14,-292.5 h4 w0.6 r0")));
        QVERIFY(all.contains(QStringLiteral("line 55,-624 55,-501")));
    }

    // The columns read sit under the headings the sheets give them.
    void columnsUnderTheirHeadings_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("headings");
        QTest::newRow("storm") << "child51" << QStringList{"前端编号",    "后端编号",    "长度(m)",     "管径(mm)",
                                                           "坡度i",       "设计坡降(m)", "前段高程(m)", "后段高程(m)",
                                                           "地面标高(m)", "后点埋深(m)"};
        QTest::newRow("sewage") << "child61"
                                << QStringList{"前端编号",        "后端编号",    "管长(m)",     "管径(mm)",
                                               "坡度i",           "设计坡降(m)", "上端标高(m)", "下端标高(m)",
                                               "下端地面标高(m)", "下端埋深(m)"};
    }
    void columnsUnderTheirHeadings() {
        QFETCH(QString, key);
        QFETCH(QStringList, headings);
        const ProfileColumns c = profileColumns(key);
        const auto table = sheetColumns(moduleByKey(key)->sheet.index);
        QStringList read;
        for (int col :
             {c.start, c.end, c.length, c.diameter, c.slope, c.fall, c.upperInvert, c.lowerInvert, c.ground, c.depth})
            read << QString::fromUtf8(table[static_cast<std::size_t>(col)].heading);
        QCOMPARE(read, headings);
    }
};

QTEST_GUILESS_MAIN(TestProfileDrawing)
#include "test_profile_drawing.moc"
