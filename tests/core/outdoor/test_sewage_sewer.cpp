// The outdoor sewage run on sheet 10: lines worked by hand in both modes, the question
// for a missing slope, and the faults of the old pass that must not come back: rows
// below the current cell left out, a second press that adds the concentrated flows
// again, fillings the angle scan never found, and results of an earlier run beside new
// inputs. The flows of branched lines are in test_sewage_network.cpp.

#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/sewage_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = SewageCol;

namespace {

const QStringList kLine{"1,2,40,3000,,,,49.8", "2,3,50,2000,5,,,49.6", "3,4,60,0,20,,,49.5"};

}  // namespace

class TestSewageSewer : public QObject {
    Q_OBJECT

private slots:
    // 130 L/person/d, concrete, head ground 50 m and cover 1.0 m, which every pipe keeps
    // over its crown at both ends. Row 3 has no population of its own: it carries the 5000
    // persons above it, whose design flow 16.272 L/s already serves them, and the
    // concentrated flows 5 and 20 L/s (41.272 L/s).
    //   1: 10.382 L/s; from 50 − 1.0 − 0.2 = 48.8 the ground (49.8 at 40 m) asks 0.005, on
    //      which D200 carries 13.934·√(50/40) = 15.58 L/s: filled to 0.469 at 0.718 m/s.
    //   2: 21.272 L/s; D200 on its 0.004 carries 13.934; D300, crown to crown at 48.5,
    //      falls 0.2 m in 50 m as the ground does: 35.603·√(40/30) = 41.11 L/s at 0.004,
    //      0.407 at 0.787 m/s, down to 48.3.
    //   3: 41.272 L/s; the ground falls 0.1 m in 60 m, less than the least slopes: D300
    //      at 0.003 carries 35.603, D400 at 0.002 77.984 (0.466 at 0.719 m/s), from 48.2
    //      to 48.08, 1.02 m of cover.
    void designLine() {
        auto s = sewageSheet();
        typeSegments(*s, kLine);
        Answers answers;
        const RunResult result = runSewage(params(), *s, answers.ask());
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        QVERIFY(answers.asked.isEmpty());
        QCOMPARE(result.rowsComputed, 3);
        QCOMPARE(cells(*s, 1),
                 (QStringList{"3000",  "4.514", "2.3", "10.382", "",     "10.382", "10.382", "200",    "0.005", "0.469",
                              "0.718", "",      "0.2", "49.8",   "48.8", "48.6",   "48.894", "48.694", "1.2",   "1"}));
        QCOMPARE(cells(*s, 2), (QStringList{"5000", "7.523", "2.163",  "16.272", "5",   "21.272", "21.272",
                                            "300",  "0.004", "0.407",  "0.787",  "",    "0.2",    "49.6",
                                            "48.5", "48.3",  "48.622", "48.422", "1.3", "1"}));
        QCOMPARE(cells(*s, 3), (QStringList{"5000", "7.523", "2.163",  "16.272", "20",   "36.272", "41.272",
                                            "400",  "0.002", "0.466",  "0.719",  "",     "0.12",   "49.5",
                                            "48.2", "48.08", "48.386", "48.266", "1.42", "1.02"}));
    }

    // The same line checked with typed pipes: row 2 has no slope and takes the standard
    // one after OK. Each row shows the filling and the velocity at which its pipe carries
    // its flow (Manning part full: 10.382 L/s fill a D300 at 0.003 to 0.3 at 0.582 m/s),
    // its capacity at the standard filling beside them (the ladder's bounds), and its water
    // levels at that filling.
    void flowLine() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,300,0.003,49.8", "2,3,50,2000,5,300,,49.6", "3,4,60,0,20,400,0.002,49.5"});
        Answers answers;
        const RunResult result = runSewage(params(kFlowMode), *s, answers.ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(answers.asked,
                 QStringList{QStringLiteral("第2行是否按标准坡度设计(200i0.004,300i0.003,>400i0.002)?")});
        QCOMPARE(cells(*s, 1, Col::Diameter), (QStringList{"300", "0.003", "0.3", "0.582", "35.603", "0.12", "49.8",
                                                           "48.7", "48.58", "48.79", "48.67", "1.22", ".92"}));
        QCOMPARE(cells(*s, 2, Col::Diameter), (QStringList{"300", "0.003", "0.441", "0.708", "35.603", "0.15", "49.6",
                                                           "48.58", "48.43", "48.712", "48.562", "1.17", ".87"}));
        QCOMPARE(cells(*s, 3, Col::Diameter), (QStringList{"400", "0.002", "0.466", "0.719", "77.984", "0.12", "49.5",
                                                           "48.33", "48.21", "48.516", "48.396", "1.29", ".89"}));
    }

    // The capacity is set against the cumulative design flow, as the user reads both. A
    // pipe whose flow exceeds it would run above its standard filling: it shows no filling
    // or velocity, and no water level.
    void capacityBelowTheFlow() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,300,0.003,49.8", "2,3,50,2000,5,300,0.003,49.6", "3,4,60,0,20,300,0.003,49.5"});
        runSewage(params(kFlowMode), *s, Answers().ask());
        QCOMPARE(cells(*s, 3, Col::TotalFlow, Col::TotalFlow), QStringList{"41.272"});
        QCOMPARE(s->text(2, Col::Capacity), QStringLiteral("35.603"));
        QCOMPARE(s->text(3, Col::Capacity), QStringLiteral("35.603不够"));
        QCOMPARE(cells(*s, 3, Col::Filling, Col::Velocity), (QStringList{"", ""}));
        QCOMPARE(cells(*s, 3, Col::UpperWater, Col::LowerWater), (QStringList{"", ""}));
        QCOMPARE(s->text(3, Col::LowerInvert), QStringLiteral("48.25"));
    }

    // A D300 at 0.003 carrying 3.834 L/s (1108 people: 1.667 L/s at Kz 2.3) runs at its
    // standard filling 0.6 at 0.804 m/s and would carry 35.603 L/s there; the flow it
    // carries fills it to 0.182 at 0.436 m/s (Manning part full, found apart from the
    // program by bisection on the angle), which is what the row shows, the capacity beside.
    void checkShowsTheFlowItCarries() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,1108,,300,0.003,49.8"});
        QVERIFY(runSewage(params(kFlowMode), *s, Answers().ask()).messages.empty());
        QCOMPARE(cells(*s, 1, Col::TotalFlow, Col::Capacity),
                 (QStringList{"3.834", "300", "0.003", "0.182", "0.436", "35.603"}));
    }

    // "流量计算" keeps the user's pipes and names, after the run, in one box, one line each
    // kind, those whose capacity is below their flow (marked "不够" in their cell) and
    // those whose crown stands above the ground. A D300 at 0.003 from 50 − 0.3 − 1.0 =
    // 48.7 under a ground of 48.8 40 m on: its crown at 48.88, cover −0.08. "坡度计算"
    // lays the same rows under the ground and names none.
    void flowModeNamesFailingPipes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("text");
        const QString capacity =
            QStringLiteral("第%1行管道的设计管道流量小于累计设计流量（标为“不够”），请加大管径或坡度。");
        const QString cover =
            QStringLiteral("第%1行管道埋深小于0：下端覆土为负，管顶高出地面，请加大埋深或检查地面标高。");
        const QStringList shortPipe{"1,2,40,3000,,300,0.003,49.8", "2,3,50,2000,5,300,0.003,49.6",
                                    "3,4,60,0,20,300,0.003,49.5"};
        const QStringList steep{"1,2,40,100,,300,0.003,48.8", "2,3,40,100,,300,0.003,47.6"};
        QTest::newRow("capacity") << kFlowMode << shortPipe << capacity.arg(3);
        QTest::newRow("crowns above the ground") << kFlowMode << steep << cover.arg(QStringLiteral("1、2"));
        QTest::newRow("both") << kFlowMode << (QStringList{"1,2,40,30000,,300,0.003,48.8"})
                              << capacity.arg(1) + u'\n' + cover.arg(1);
        QTest::newRow("carried, under the ground")
            << kFlowMode << (QStringList{"1,2,40,100,,300,0.003,49.9"}) << QString();
        QTest::newRow("坡度计算 names none") << QStringLiteral("坡度计算") << steep << QString();
    }
    void flowModeNamesFailingPipes() {
        QFETCH(QString, mode);
        QFETCH(QStringList, segments);
        QFETCH(QString, text);
        auto s = sewageSheet();
        typeSegments(*s, segments);
        const RunResult result = runSewage(params(mode), *s, Answers().ask());
        QVERIFY(result.failures.empty());
        QCOMPARE(result.messages.size(), std::size_t{text.isEmpty() ? 0u : 1u});
        if (text.isEmpty()) return;
        QCOMPARE(result.messages[0].text, text);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
    }

    // The standard slope of the typed diameter after OK, and the filling of the row's
    // 0.345 L/s there (100 people).
    void standardSlopeAfterOk_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("filling");
        QTest::newRow("550") << "550"
                             << "0.004"
                             << "0.025";
        QTest::newRow("350") << "350"
                             << "0.002"
                             << "0.052";
        QTest::newRow("200") << "200"
                             << "0.004"
                             << "0.09";
        QTest::newRow("1000") << "1000"
                              << "0.0015"
                              << "0.015";
    }
    void standardSlopeAfterOk() {
        QFETCH(QString, diameter);
        QFETCH(QString, slope);
        QFETCH(QString, filling);
        auto s = sewageSheet();
        typeSegments(*s, {QStringLiteral("1,2,30,100,,%1,,").arg(diameter)});
        Answers answers;
        runSewage(params(kFlowMode), *s, answers.ask());
        QCOMPARE(answers.asked.size(), 1);
        QCOMPARE(s->text(1, Col::Slope), slope);
        QCOMPARE(s->text(1, Col::Filling), filling);
    }

    // Cancel ends the run at the row: the rows above keep their results, the row its
    // flows and its typed pipe, nothing below is computed.
    void cancelEndsTheRun() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,300,0.003,49.8", "2,3,50,2000,5,300,,49.6", "3,4,60,0,20,400,0.002,49.5"});
        Answers answers;
        answers.script << false;
        const RunResult result = runSewage(params(kFlowMode), *s, answers.ask());
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        QCOMPARE(s->text(1, Col::Cover), QStringLiteral(".92"));
        QCOMPARE(cells(*s, 2, Col::TotalPopulation, Col::Slope),
                 (QStringList{"5000", "7.523", "2.163", "16.272", "5", "21.272", "21.272", "300", ""}));
        for (int c = Col::Filling; c <= Col::Cover; ++c)
            if (c != Col::Ground) QVERIFY2(s->isEmpty(2, c), qPrintable(QString::number(c)));
        QVERIFY(computedEmpty(*s, 3, kFlowModeComputed));
        QCOMPARE(s->text(3, Col::Diameter), QStringLiteral("400"));
        QCOMPARE(s->text(3, Col::Slope), QStringLiteral("0.002"));
    }

    // The concentrated flows of the segments into node 3 are summed for the run: the
    // flow below carries them, column 9 keeps what the user typed, and a second press
    // gives the same sheet.
    void concentratedFlowsSummedForTheRunOnly() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,3,30,500,5", "2,3,30,400,7", "3,4,30,100"});
        runSewage(params(), *s, Answers().ask());
        QCOMPARE(cells(*s, 1, Col::TotalPopulation, Col::TotalFlow),
                 (QStringList{"500", "0.752", "2.3", "1.73", "5", "6.73", "6.73"}));
        QCOMPARE(cells(*s, 2, Col::Concentrated, Col::TotalFlow), (QStringList{"7", "8.385", "8.385"}));
        QCOMPARE(cells(*s, 3, Col::TotalPopulation, Col::TotalFlow),
                 (QStringList{"1000", "1.505", "2.3", "3.461", "", "3.461", "15.461"}));
        const SheetData first = s->data();
        runSewage(params(), *s, Answers().ask());
        QCOMPARE(s->data(), first);
    }

    // Every row with an end node is calculated, to the last row of the sheet; a row
    // without one is skipped and loses the start node the chaining gave it, but keeps one
    // typed there for a segment not finished yet.
    void everyRowCalculated() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,30,100", "2,3,30,100", "3,4,30,100"});
        s->setText(4, Col::Start, QStringLiteral("4"));
        typeSegments(*s, {"7,8,30,100", "8,9,30,100"}, 5);
        s->setText(7, Col::Start, QStringLiteral("12"));
        typeSegments(*s, {"20,21,30,100"}, 150);
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(result.rowsComputed, 6);
        QVERIFY(s->isEmpty(4, Col::Start));
        QCOMPARE(s->text(7, Col::Start), QStringLiteral("12"));
        QVERIFY(computedEmpty(*s, 4));
        for (int r : {1, 2, 3, 5, 6, 150}) QVERIFY2(!s->isEmpty(r, Col::Cover), qPrintable(QString::number(r)));
        QCOMPARE(s->text(5, Col::TotalPopulation), QStringLiteral("100"));  // a branch after the gap
        QCOMPARE(s->text(150, Col::TotalPopulation), QStringLiteral("100"));
    }

    // A line of its own below a row that is no segment starts at the head's ground and
    // cover: never from the empty row's level of 0.
    void lineStartsAgainBelowAGap() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,,,49.8", "", "3,4,40,3000,,,,49.8"});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(cells(*s, 3), cells(*s, 1));
        QCOMPARE(s->text(3, Col::UpperInvert), QStringLiteral("48.8"));
    }

    // Results of an earlier run never stand beside new inputs; in "流量计算" the typed
    // diameters and slopes are inputs and stay.
    void staleResultsEmptied_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("pipesKept");
        QTest::newRow("坡度计算") << "坡度计算" << false;
        QTest::newRow("流量计算") << "流量计算" << true;
    }
    void staleResultsEmptied() {
        QFETCH(QString, mode);
        QFETCH(bool, pipesKept);
        auto s = sewageSheet();
        for (int r : {2, 3, 150})
            for (int c : kComputed) s->setText(r, c, QStringLiteral("9.99"));
        typeSegments(*s, {"1,2,30,100,,300,0.003"});
        runSewage(params(mode), *s, Answers().ask());
        QVERIFY(!s->isEmpty(1, Col::Cover));
        for (int r : {2, 3, 150}) {
            QVERIFY(computedEmpty(*s, r, kFlowModeComputed));
            QCOMPARE(s->text(r, Col::Diameter).isEmpty(), !pipesKept);
            QCOMPARE(s->text(r, Col::Slope).isEmpty(), !pipesKept);
        }
    }

    void firstRowWithoutEndNode() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,,30,100", "2,3,30,100"});
        s->setText(2, Col::Cover, QStringLiteral("9.99"));
        const SheetData before = s->data();
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入数据再计算!"));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(s->data(), before);
    }

    // A segment without its start node ends the run there; nothing below keeps a result.
    // A start node of blanks or of characters that show nothing is none: never a head.
    void startNodeMissing_data() {
        QTest::addColumn<QString>("start");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("a zero-width space") << "\u200B";
        QTest::newRow("a blank and a word joiner") << " \u2060";
        QTest::newRow("a braille blank") << "\u2800";
        QTest::newRow("an object replacement character") << "\uFFFC";
    }
    void startNodeMissing() {
        QFETCH(QString, start);
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,30,100", ",3,30,100", "3,4,30,100"});
        s->setText(2, Col::Start, start);
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &SewageMessage::StartNodeMissing);
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入第2行前节点编号!"));
        QVERIFY(!s->isEmpty(1, Col::Cover));
        QVERIFY(computedEmpty(*s, 2));
        QVERIFY(computedEmpty(*s, 3));
    }

    // An end node of blanks or invisible characters is none either: the row is no
    // segment, passed over like an empty one, and loses its chained start node.
    void blankEndNodeIsNone() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,30,100", "2, \u200B,30,100", "2,3,30,100"});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(result.rowsComputed, 2);
        QVERIFY(computedEmpty(*s, 2));
        QVERIFY(s->isEmpty(2, Col::Start));
        QCOMPARE(s->text(3, Col::TotalPopulation), QStringLiteral("200"));
        // Row 1 alike: nothing to compute.
        auto first = sewageSheet();
        typeSegments(*first, {"1,   ,30,100", "2,3,30,100"});
        QCOMPARE(runSewage(params(), *first, Answers().ask()).messages[0].id, &SewageMessage::FirstRowMissing);
    }

    // The head ground is checked against the first row's ground, one segment away, and
    // said once: more than 10 m between them is most likely the box's default.
    void headGroundCheckedOnce_data() {
        QTest::addColumn<QString>("headGround");
        QTest::addColumn<bool>("far");
        QTest::addColumn<int>("row");
        QTest::newRow("default 0.00(m)") << "0.00(m)" << true << 1;
        QTest::newRow("given") << "50" << false << 1;
        QTest::newRow("10 m off") << "39.8" << false << 1;
        QTest::newRow("just beyond") << "39.79" << true << 1;
    }
    void headGroundCheckedOnce() {
        QFETCH(QString, headGround);
        QFETCH(bool, far);
        QFETCH(int, row);
        auto s = sewageSheet();
        typeSegments(*s, kLine);
        const RunResult result = runSewage(params(QStringLiteral("坡度计算"), headGround), *s, Answers().ask());
        QVERIFY(result.panel.headGround);
        QCOMPARE(result.panel.headGround->far, far);
        QCOMPARE(result.panel.headGround->row, row);
        QCOMPARE(result.messages.size(), std::size_t{far ? 1u : 0u});
        if (far) QCOMPARE(result.messages[0].text, QStringLiteral("请检查起点标高输入是否正确！"));
        QVERIFY(!s->isEmpty(3, Col::Cover));
    }

    // A line typed correctly down a 1 % hillside, 12 segments of 100 m, ends 12 m below its
    // head: no box, and the head ground box keeps the focus where the user works.
    void hillsideRaisesNoBox() {
        auto s = sewageSheet();
        QStringList rows;
        for (int r = 1; r <= 12; ++r)
            rows << QStringLiteral("%1,%2,100,500,,,,%3").arg(r).arg(r + 1).arg(numberText(50.0 - r));
        typeSegments(*s, rows);
        const RunResult result =
            runSewage(params(QStringLiteral("坡度计算"), QStringLiteral("50")), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QVERIFY(result.panel.headGround);
        QVERIFY(!result.panel.headGround->far);
        QVERIFY(!s->isEmpty(12, Col::Cover));
    }

    // An empty ground cell, or one of blanks alone, gets the head's ground level. That
    // level is the run's: the next run writes the head's level of then; a typed one stays.
    void groundFilledIn() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000", "2,3,40,3000,,,,12.4"});
        runSewage(params(QStringLiteral("坡度计算"), QStringLiteral("12.50(m)")), *s, Answers().ask());
        QCOMPARE(s->text(1, Col::Ground), QStringLiteral("12.5"));
        QCOMPARE(s->text(1, Col::UpperInvert), QStringLiteral("11.3"));
        runSewage(params(QStringLiteral("坡度计算"), QStringLiteral("13.00(m)")), *s, Answers().ask());
        QCOMPARE(s->text(1, Col::Ground), QStringLiteral("13"));
        QCOMPARE(s->text(1, Col::UpperInvert), QStringLiteral("11.8"));
        QCOMPARE(s->text(2, Col::Ground), QStringLiteral("12.4"));
        s->setText(1, Col::Ground, QStringLiteral(" "));
        runSewage(params(QStringLiteral("坡度计算"), QStringLiteral("12.50(m)")), *s, Answers().ask());
        QCOMPARE(s->text(1, Col::Ground), QStringLiteral("12.5"));
        QCOMPARE(s->text(1, Col::UpperInvert), QStringLiteral("11.3"));
    }

    // The filling search finds the filling of every flow the pipe carries (1204.8 L/s in
    // D1400 at 0.001, which an angle scan steps over: test_sewage_design), here on level
    // ground: 1204.8 L/s in the D1000 that carries it on 0.0027 and ends highest (0.27 m
    // lower at its end, where a D1400 on 0.001 leaves 0.4 m lower and falls 0.1), and a
    // flow too small for a scan's smallest angle, 1 L/s, in D200 on the 0.0202 on which it
    // runs at 0.6 m/s (filled to 0.101; on the least slope 0.004 0.34 m/s).
    void fillingFound_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QStringList>("pipe");
        QTest::newRow("1204.8 L/s") << "1204.8" << QStringList{"1000", "0.0027", "0.791", "1.807"};
        QTest::newRow("D200, 1 L/s") << "1" << QStringList{"200", "0.0202", "0.101", "0.6"};
        QTest::newRow("no flow") << "0" << QStringList{"200", "0.004", "0", "0"};
    }
    void fillingFound() {
        QFETCH(QString, flow);
        QFETCH(QStringList, pipe);
        auto s = sewageSheet();
        typeSegments(*s, {QStringLiteral("1,2,100,0,%1").arg(flow)});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.failures.empty());
        QCOMPARE(s->text(1, Col::SegmentFlow), flow);
        QCOMPARE(cells(*s, 1, Col::Diameter, Col::Velocity), pipe);
    }

    // A flow beyond what the last pipe carries, even on its steepest slope (D2500 at
    // 0.006: some 21 m3/s), says so after the run, in a box "提示" with the pipes that
    // fail; its filling and velocity stay empty and so do its water levels, while the
    // levels of the chosen pipe still follow. Row 2 carries row 1's flow too. 9000 L/s is
    // no longer beyond: D1800 carries it on 0.0065.
    void flowOutsideThePipe_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("message");
        QTest::newRow("beyond D2500") << "30000"
                                      << "第1、2行设计流量超出了所选管道的过流范围，充满度和流速无法求得。";
    }
    void flowOutsideThePipe() {
        QFETCH(QString, flow);
        QFETCH(QString, message);
        auto s = sewageSheet();
        typeSegments(*s, {QStringLiteral("1,2,40,0,%1").arg(flow), "2,3,40,100"});
        const RunResult result =
            runSewage(params(QStringLiteral("坡度计算"), QStringLiteral("0")), *s, Answers().ask());
        QVERIFY(result.failures.empty());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, message);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(cells(*s, 1, Col::Diameter, Col::Velocity), (QStringList{"2500", "0.0008", "", ""}));
        QCOMPARE(cells(*s, 1, Col::UpperInvert, Col::Cover), (QStringList{"-3.5", "-3.532", "", "", "3.532", "1.032"}));
        QVERIFY(!s->isEmpty(2, Col::Cover));
        QVERIFY(s->isEmpty(2, Col::UpperWater));
    }

    // "流量计算" without a diameter: the row is named, its slope and filling stay as they
    // are, and it has no levels (not those of a pipe of no size, 49 m below a 50 m
    // head); nor has the row below it by the pipes, which the same box names. The line
    // after the gap has a head of its own.
    void diameterMissing() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,,0.003,49.8", "2,3,40,100,,300,0.003,49.7", "", "4,5,40,100,,300,0.003,49.8"});
        const RunResult result = runSewage(params(kFlowMode), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入第1行管径大小!\n第2行的标高取决于第1行，未计算。"));
        QCOMPARE(cells(*s, 1, Col::Diameter),
                 (QStringList{"", "0.003", "", "", "", "0.12", "49.8", "", "", "", "", "", ""}));
        QCOMPARE(cells(*s, 2, Col::Fall), (QStringList{"0.12", "49.7", "", "", "", "", "", ""}));
        QCOMPARE(s->text(2, Col::Capacity), QStringLiteral("35.603"));
        QCOMPARE(cells(*s, 4, Col::UpperInvert, Col::LowerInvert), (QStringList{"48.7", "48.58"}));
    }

    // A negative diameter is named before the run, with the segment below it whose
    // levels would come from it; the segment above is computed.
    void diameterNegativeNamed() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,300,0.003", "2,3,40,100,,-300,0.003", "3,4,40,100,,300,0.003"});
        const RunResult result = runSewage(params(kFlowMode), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].text,
                 QStringLiteral(
                     "以下输入数据有误，未计算：\n第2行管径(mm)应为大于0的数字\n第3行的上游管段输入数据有误，未计算"));
        QVERIFY(!s->isEmpty(1, Col::Cover));
        QVERIFY(computedEmpty(*s, 2, kFlowModeComputed));
        QVERIFY(computedEmpty(*s, 3, kFlowModeComputed));
        QCOMPARE(s->text(2, Col::Diameter), QStringLiteral("-300"));
    }

    // A negative population is named before the run, and its segment and those below it
    // are not computed.
    void negativePopulation() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,-3000"});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("第1行本段人口数应为不小于0的数字"));
        QVERIFY(result.failures.empty());
        QVERIFY(computedEmpty(*s, 1));
    }

    void materialAndRoughness() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,0,20"});
        SewageParams p = params();
        p.material = QStringLiteral("各种塑料管、玻璃钢管");
        runSewage(p, *s, Answers().ask());
        QCOMPARE(s->text(1, Col::Diameter), QStringLiteral("200"));  // 20 ≤ 13.934·0.013/0.009
        p.material = QStringLiteral("钢筋混凝土管");
        runSewage(p, *s, Answers().ask());
        QCOMPARE(s->text(1, Col::Diameter), QStringLiteral("300"));
        p.material = QStringLiteral("钢管");
        const SheetData before = s->data();
        const RunResult result = runSewage(p, *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &SewageMessage::UnknownMaterial);
        QCOMPARE(s->data(), before);
    }

    // A population too large for any cell to show, and a length and ground level at the
    // top of the doubles, are named before the run, with the rows below them that would
    // carry them or take their levels; the line of its own (7→8) is computed.
    void valuesTooLargeNamed() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,1e300", "2,3,40,1.7e308", "3,4,40,100", "7,8,40,100"});
        RunResult result = runSewage(params(), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text,
                 QStringLiteral(
                     "以下输入数据有误，未计算：\n第1、2行本段人口数的数值太大，无法计算（绝对值应不大于100000000）"
                     "\n第3行的上游管段输入数据有误，未计算"));
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 1);
        for (int r : {1, 2, 3}) QVERIFY(computedEmpty(*s, r));
        // 100 people, 0.345 L/s, run at 0.6 m/s on 0.0509.
        QCOMPARE(cells(*s, 4, Col::UpperInvert, Col::LowerInvert), (QStringList{"48.8", "46.764"}));

        auto levels = sewageSheet();
        typeSegments(*levels,
                     {"1,2,1e308,100,,,,1.797e308", "2,3,40,100,,,,49.7", "3,4,40,100,,,,49.6", "7,8,40,100,,,,49.8"});
        result = runSewage(params(), *levels, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("以下输入数据有误，未计算：\n第1行管长(m)的数值太大，无法计算（绝对值应不大于10000）"
                                "\n第1行下端地面标高(m)的数值太大，无法计算（绝对值应不大于10000）"
                                "\n第2、3行的上游管段输入数据有误，未计算"));
        QCOMPARE(result.rowsComputed, 1);
        for (int r : {1, 2, 3}) QVERIFY(computedEmpty(*levels, r));
        // Its ground falls 0.2 m in 40 m; its 0.345 L/s run at 0.6 m/s on 0.0509.
        QCOMPARE(cells(*levels, 4, Col::UpperInvert, Col::LowerInvert), (QStringList{"48.8", "46.764"}));
    }
};

QTEST_GUILESS_MAIN(TestSewageSewer)
#include "test_sewage_sewer.moc"
