// The sewage design ("坡度计算") lays its pipes under the ground: every crown at least the
// panel's cover (起点管顶覆土) below the ground at both ends, a slope that follows the
// ground between the least slope of the size and the steepest at which the material's
// greatest velocity is kept (GB 50014-2006 4.2.5: 5 m/s for non-metal pipes, 10 m/s for
// metal ones), a larger pipe where the flow needs it, and a drop at the upper manhole
// where the ground falls faster than that. The three falling lines are those that the
// old ladder laid above the ground: 150 L/person/d, 1000 people a row, twelve rows.

#include "core/outdoor/sewage_design.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/sewage_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>

using namespace quorvel;
using namespace quorvel::test;
using Col = SewageCol;

namespace {

struct Line {
    double headGround;
    double segmentLength;
    double fall;  // of the ground, per segment
    QString material;
};

// Twelve segments of the line, 1000 people each, on ground falling evenly from the head.
QStringList segments(const Line &line) {
    QStringList rows;
    for (int r = 1; r <= 12; ++r)
        rows << QStringLiteral("%1,%2,%3,1000,,,,%4")
                    .arg(r)
                    .arg(r + 1)
                    .arg(line.segmentLength)
                    .arg(numberText(line.headGround - line.fall * r));
    return rows;
}

SewageParams panel(const Line &line) {
    SewageParams p;
    p.quota = QStringLiteral("150(L/人.d)");
    p.headGround = numberText(line.headGround);
    p.headCover = QStringLiteral("1.2");
    p.material = line.material;
    return p;
}

// The least slope of a ladder diameter, the ladder's own.
double leastSlope(double diameter) {
    for (const SewageLadderRow &row : kSewageSizeLadder)
        if (row.pipe.diameter == diameter) return row.pipe.slope;
    return kSewageBeyondLadder.slope;
}

}  // namespace

Q_DECLARE_METATYPE(Line)

class TestSewageGround : public QObject {
    Q_OBJECT

private slots:
    // Worked by hand (Manning, n 0.013 concrete, 0.009 plastic; the ladder's bounds are
    // what each diameter carries at its standard filling on its least slope, and on a
    // slope s it carries bound·√(s/least)):
    // - 1 % (0.5 m per 50 m, concrete, head 30): D200 leaves at 30 − 1.2 − 0.2 = 28.6 and
    //   falls 0.5 m like the ground: 1.2 m of cover at both ends. On 0.01 D200 carries
    //   13.934·√(100/40) = 22.03 L/s: rows 1 to 6 (3.993 to 21.73 L/s); row 7 (24.926) takes
    //   D300 (35.603·√(100/30) = 65.0), crown to crown at 25.6 − 0.1 = 25.5.
    // - 3 % (1.2 m per 40 m): D200 on 0.03 carries 38.16 L/s, rows 1 to 11; row 12 (40.27)
    //   D300, from 15.4 − 0.1 = 15.3.
    // - 10 % (5 m per 50 m, plastic, head 150): the standard filling 0.6 of D200 has
    //   R = 0.05·(1 − sin θ/θ) = 0.05553 m at θ = 4·asin√0.6; at 5 m/s
    //   s = (5·0.009/R^(2/3))² = 0.09556, so 0.0955 at most (4.998 m/s), flatter than the
    //   ground: each pipe falls 4.775 m where the ground falls 5, so it leaves its upper
    //   manhole 0.225 m below the invert it would meet crown to crown (at the head 148.375
    //   rather than 148.6), and its crown is 1.2 m under the ground at its lower end.
    void linesKeepTheirCover_data() {
        QTest::addColumn<Line>("line");
        QTest::addColumn<QStringList>("first");  // row 1: diameter, slope, filling, velocity, upper, lower invert
        QTest::addColumn<int>("firstLarger");    // the first row on a larger pipe; 0: none
        QTest::addColumn<QStringList>("last");   // row 12, as row 1
        QTest::addColumn<double>("drop");        // at every manhole below the head, m
        const QString concrete = QStringLiteral("钢筋混凝土管");
        QTest::newRow("1 %, concrete") << Line{30, 50, 0.5, concrete}
                                       << QStringList{"200", "0.01", "0.236", "0.707", "28.6", "28.1"} << 7
                                       << QStringList{"300", "0.01", "0.45", "1.306", "23", "22.5"} << 0.0;
        QTest::newRow("3 %, concrete") << Line{30, 40, 1.2, concrete}
                                       << QStringList{"200", "0.03", "0.18", "1.042", "28.6", "27.4"} << 12
                                       << QStringList{"300", "0.03", "0.334", "1.948", "15.3", "14.1"} << 0.0;
        QTest::newRow("10 %, plastic") << Line{150, 50, 5, QStringLiteral("各种塑料管、玻璃钢管")}
                                       << QStringList{"200", "0.0955", "0.114", "2.026", "148.375", "143.6"} << 0
                                       << QStringList{"200", "0.0955", "0.358", "3.978", "93.375", "88.6"} << 0.225;
    }
    void linesKeepTheirCover() {
        QFETCH(Line, line);
        QFETCH(QStringList, first);
        QFETCH(int, firstLarger);
        QFETCH(QStringList, last);
        QFETCH(double, drop);
        auto s = sewageSheet();
        typeSegments(*s, segments(line));
        const SewageParams p = panel(line);
        const RunResult result = runSewage(p, *s, Answers().ask());
        // No box: the head's ground lies near the first row's, however far the line falls.
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 12);
        const auto pipe = [&](int r) {
            return QStringList{s->text(r, Col::Diameter), s->text(r, Col::Slope),       s->text(r, Col::Filling),
                               s->text(r, Col::Velocity), s->text(r, Col::UpperInvert), s->text(r, Col::LowerInvert)};
        };
        QCOMPARE(pipe(1), first);
        QCOMPARE(pipe(12), last);
        for (int r = 1; r <= 12; ++r) {
            const QString where = QStringLiteral("row %1").arg(r);
            const double d = s->number(r, Col::Diameter);
            const double groundAbove = r == 1 ? line.headGround : s->number(r - 1, Col::Ground);
            // At least the cover at both ends, as the sheet shows the levels.
            QVERIFY2(s->number(r, Col::Cover) >= 1.2 - 1e-9, qPrintable(where));
            QVERIFY2(groundAbove - s->number(r, Col::UpperInvert) - d / 1000 >= 1.2 - 1e-9, qPrintable(where));
            // Within the least slope of the size and the material's greatest velocity.
            QVERIFY2(s->number(r, Col::Slope) >= leastSlope(d) - 1e-12, qPrintable(where));
            QVERIFY2(s->number(r, Col::Velocity) <= 5, qPrintable(where));
            // No fuller than the standard filling of D200 and D300.
            QVERIFY2(s->number(r, Col::Filling) <= 0.6, qPrintable(where));
            QCOMPARE(d, firstLarger && r >= firstLarger ? 300.0 : 200.0);
            if (r == 1) continue;
            // Crown to crown with the pipe arriving, lower by the drop where the ground falls
            // faster than the steepest slope.
            const double crownToCrown =
                s->number(r - 1, Col::LowerInvert) - (d - s->number(r - 1, Col::Diameter)) / 1000;
            QVERIFY2(std::abs(crownToCrown - s->number(r, Col::UpperInvert) - drop) < 1e-9, qPrintable(where));
        }
    }

    // A metal pipe may run at 10 m/s: on the 10 % ground the steel line follows the ground
    // (D200 at 0.1: 1.683 m/s for row 1's 3.993 L/s by Manning at n 0.012, filled to
    // 0.129; at 10 m/s it could fall 0.68) without a drop.
    void metalPipesFollowSteeperGround() {
        const Line steel{150, 50, 5, QStringLiteral("普通钢管、铸铁管")};
        auto s = sewageSheet();
        typeSegments(*s, segments(steel));
        QVERIFY(runSewage(panel(steel), *s, Answers().ask()).failures.empty());
        for (int r = 1; r <= 12; ++r) {
            QCOMPARE(s->text(r, Col::Slope), QStringLiteral("0.1"));
            QCOMPARE(s->number(r, Col::Cover), 1.2);
        }
        QCOMPARE(cells(*s, 1, Col::Filling, Col::Velocity), (QStringList{"0.129", "1.683"}));
        QCOMPARE(s->text(2, Col::UpperInvert), s->text(1, Col::LowerInvert));
    }

    // Ground that rises or lies level: the least slope of the size, the pipe going deeper,
    // as the ladder always laid it, where the flow runs there at the self-cleansing 0.6 m/s
    // (GB 50014): row 2's 7.986 L/s in D200 on 0.004 at 0.617 m/s (filled to 0.431).
    // Row 1's 3.993 L/s runs there at 0.51 m/s; on 0.0063 it fills the pipe to 0.265 and
    // runs at 0.59984, which the sheet shows as 0.6 (on 0.0062 0.596). The first segment
    // leaves the head at its cover.
    void levelOrRisingGroundTakesTheLeastSlope() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,50,1000,,,,30", "2,3,50,1000,,,,30.3"});
        SewageParams p = panel(Line{30, 50, 0, QStringLiteral("钢筋混凝土管")});
        QVERIFY(runSewage(p, *s, Answers().ask()).messages.empty());
        QCOMPARE(cells(*s, 1, Col::Diameter, Col::Velocity), (QStringList{"200", "0.0063", "0.265", "0.6"}));
        QCOMPARE(cells(*s, 2, Col::Diameter, Col::Velocity), (QStringList{"200", "0.004", "0.431", "0.617"}));
        QCOMPARE(cells(*s, 1, Col::UpperInvert, Col::LowerInvert), (QStringList{"28.6", "28.285"}));
        QCOMPARE(cells(*s, 2, Col::Depth, Col::Cover), (QStringList{"2.215", "2.015"}));
    }

    // GB 50014 asks 0.6 m/s of sewage at its filling, or it settles: one flat 50 m row
    // of 1500 people (150 L/(person·d): 2.604 L/s, Kz 2.3, 5.989 L/s) in concrete runs in
    // D200 at 0.004 at 0.571 m/s (filled to 0.368; by bisection on Manning's part-full
    // flow), at 0.0045 at 0.596 and at 0.0046 at 0.601: the design lays 0.0046. A segment
    // that carries nothing reaches it on no slope and keeps the least, as before.
    void selfCleansingVelocity_data() {
        QTest::addColumn<QString>("people");
        QTest::addColumn<QStringList>("pipe");  // diameter, slope, filling, velocity
        QTest::newRow("1500 people") << "1500" << QStringList{"200", "0.0046", "0.354", "0.601"};
        QTest::newRow("no flow") << "0" << QStringList{"200", "0.004", "0", "0"};
    }
    void selfCleansingVelocity() {
        QFETCH(QString, people);
        QFETCH(QStringList, pipe);
        auto s = sewageSheet();
        typeSegments(*s, {QStringLiteral("1,2,50,%1,,,,30").arg(people)});
        SewageParams p = panel(Line{30, 50, 0, QStringLiteral("钢筋混凝土管")});
        QVERIFY(runSewage(p, *s, Answers().ask()).messages.empty());
        QCOMPARE(cells(*s, 1, Col::Diameter, Col::Velocity), pipe);
    }

    // Of the pipes that carry a flow, the one whose lower invert lies highest is laid. On
    // level ground at 30 m, three 400 m segments with concentrated flows of 6000, 8000 and
    // 8400 L/s (concrete, cover 1.2): D2500 carries 7,631 L/s at its filling 0.8 on 0.0008,
    // 8,094 on 0.0009 and 8,532 on 0.001 (Manning). Row 1: D2000 on 0.0017 ends at
    // 30 − 1.2 − 2 − 0.68 = 26.12, above D2500 on 0.0008 (30 − 1.2 − 2.5 − 0.32 = 25.98).
    // Rows 2 and 3 take D2500 on 0.0009 and 0.001, crown to crown 0.5 m lower, and end at
    // 25.26 and 24.86. Steepening the smallest pipe that carries the flow laid D2500 on
    // 0.0008 first, then D1800 on 0.0051 and D1600 on 0.0105, near 5 m/s, ending at 19.62,
    // 5.24 m deeper.
    void shallowestCandidateIsLaid() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,400,0,6000,,,30", "2,3,400,0,2000,,,30", "3,4,400,0,400,,,30"});
        const SewageParams p = panel(Line{30, 400, 0, QStringLiteral("钢筋混凝土管")});
        QVERIFY(runSewage(p, *s, Answers().ask()).messages.empty());
        QCOMPARE(cells(*s, 1, Col::Diameter, Col::Slope), (QStringList{"2000", "0.0017"}));
        QCOMPARE(cells(*s, 2, Col::Diameter, Col::Slope), (QStringList{"2500", "0.0009"}));
        QCOMPARE(cells(*s, 3, Col::Diameter, Col::Slope), (QStringList{"2500", "0.001"}));
        QCOMPARE(cells(*s, 1, Col::UpperInvert, Col::LowerInvert), (QStringList{"26.8", "26.12"}));
        QCOMPARE(cells(*s, 3, Col::UpperInvert, Col::LowerInvert), (QStringList{"25.26", "24.86"}));
    }

    // GB 50014 lets one drop in a drop manhole be at most 6 m behind an inflow pipe up to
    // 200 mm and 4 m behind one of 300 to 600 mm; a larger inflow pipe's drop is worked
    // out hydraulically. The design names each drop beyond that, with its height, after
    // the run in its box "提示"; the levels stand as laid. Plastic pipes (steepest: D200
    // 0.0955, D300 0.0556, D700 0.0161 at 5 m/s full to their standard filling), a head at
    // 150 m, cover 1.2:
    // - D200 behind D200, 1000 people a row, ground 145 then 133.73: the second pipe falls
    //   4.775 m where the ground falls 11.27, and drops 6.495 m at its upper manhole;
    // - 120 L/s in D300, ground 145 then 137.72 or 138.32: drops of 4.5 and 3.9 m;
    // - 1500 L/s in D700, ground falling 11.05 m: a drop of 10.245 m, not limited.
    void dropsBeyondTheCode_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        const QString drop = QStringLiteral(
            "第2行管道起点跌水%1m，超过一次跌水高度的限值（进水管管径不大于200mm时为6m，300～600mm时为4m），"
            "请增设跌水井。");
        QTest::newRow("6.495 m behind D200")
            << QStringList{"1,2,50,1000,,,,145", "2,3,50,1000,,,,133.73"} << drop.arg(QStringLiteral("6.495"));
        QTest::newRow("4.5 m behind D300")
            << QStringList{"1,2,50,0,120,,,145", "2,3,50,0,,,,137.72"} << drop.arg(QStringLiteral("4.5"));
        QTest::newRow("3.9 m behind D300") << QStringList{"1,2,50,0,120,,,145", "2,3,50,0,,,,138.32"} << QString();
        QTest::newRow("10.245 m behind D700") << QStringList{"1,2,50,0,1500,,,145", "2,3,50,0,,,,133.95"} << QString();
    }
    void dropsBeyondTheCode() {
        QFETCH(QStringList, segments);
        QFETCH(QString, named);
        auto s = sewageSheet();
        typeSegments(*s, segments);
        SewageParams p = panel(Line{150, 50, 5, QStringLiteral("各种塑料管、玻璃钢管")});
        const RunResult result = runSewage(p, *s, Answers().ask());
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 2);
        QVERIFY(!s->isEmpty(2, Col::Cover));
        if (named.isEmpty()) {
            QVERIFY(result.messages.empty());
            return;
        }
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, named);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
    }

    // The design of one segment, pure: a flow no diameter carries on the ground's slope
    // is carried on a steeper one, within the diameter's steepest; one beyond every
    // diameter's steepest keeps D2500 and says so.
    void layoutOfOneSegment() {
        const SewageDesign concrete(13, kNonMetalPipeMaxVelocity);
        SewageSegment seg;
        seg.length = 50;
        seg.headGround = 30;
        seg.groundBelow = 30;
        seg.cover = 1.0;
        // Level ground: the ladder's choice on its least slope.
        seg.flow = 13.934f;
        SewageLaidPipe pipe = concrete.lay(seg);
        QCOMPARE(pipe.diameter, 200);
        QCOMPARE(pipe.slope, 0.004);
        QCOMPARE(pipe.upperInvert, 30 - 0.2 - 1.0);
        QVERIFY(pipe.withinLadder);
        // 9000 L/s: D2500 carries 7,631 at 0.0008 (Manning at its filling 0.8); on their
        // steepest at 5 m/s D1400 (0.0131) carries 6,580 and D1600 (0.011) 8,607, and
        // D1800 first carries it, on 0.0065: 3552.916·√(65/10) = 9,058 L/s (at 0.0064,
        // 8,988).
        seg.flow = 9000;
        pipe = concrete.lay(seg);
        QCOMPARE(pipe.diameter, 1800);
        QCOMPARE(pipe.slope, 0.0065);
        QVERIFY(pipe.withinLadder);
        // 30,000 L/s: none within its steepest (D2500 on its 0.006 carries 20,902).
        seg.flow = 30000;
        pipe = concrete.lay(seg);
        QCOMPARE(pipe.diameter, 2500);
        QCOMPARE(pipe.slope, 0.0008);
        QVERIFY(!pipe.withinLadder);
    }

    // GB 50014: a pipe on steeper ground may be smaller than the pipe arriving, by two
    // sizes at most: below a D500 the design starts from D300, though D200 would carry
    // 5 L/s. A smaller pipe leaves invert to invert with the larger one (22.3, not the
    // 22.5 of crowns level), and falls to 1.0 m under the ground 50 m on: 0.072.
    void atMostTwoSizesSmaller() {
        const SewageDesign concrete(13, kNonMetalPipeMaxVelocity);
        SewageSegment seg;
        seg.length = 50;
        seg.groundBelow = 20;
        seg.cover = 1.0;
        seg.flow = 5;
        seg.arrival = SewageArrival{22.3, 500, 22.3, 24, 500};
        const SewageLaidPipe pipe = concrete.lay(seg);
        QCOMPARE(pipe.diameter, 300);
        QCOMPARE(pipe.upperInvert, 22.3);
        QCOMPARE(pipe.slope, 0.072);
    }
};

QTEST_GUILESS_MAIN(TestSewageGround)
#include "test_sewage_ground.moc"
