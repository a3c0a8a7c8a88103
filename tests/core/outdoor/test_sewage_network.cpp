// The flows of a sewage network (GB 50014 3.1): a segment carries the people and the
// concentrated flows of everything upstream of it, found by its node numbers wherever
// those rows stand on the sheet, each counted once; its domestic design flow comes
// from that population and already serves everyone upstream, so design flows are
// never summed, and the pipe is sized on the cumulative design flow. The figures were
// worked independently: Qa = q·N/86400, Kz = 2.7/Qa^0.11 (2.3 up to 5 L/s), Manning's
// flow in a part-full circle.

#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_network.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/sewage_test_util.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>
#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace quorvel;
using namespace quorvel::test;
using Col = SewageCol;

namespace {

QStringList column(const CalcSheet &sheet, int col, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r) out << sheet.text(r, col);
    return out;
}

}  // namespace

class TestSewageNetwork : public QObject {
    Q_OBJECT

private slots:
    // Column 5: the segment's own people and those of every segment upstream of it.
    void populationsFollowTheNodes_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("populations");
        // 5→3 joins at node 3, the downstream node of 2→3: its people belong to the
        // segment that starts there, not to 2→3.
        QTest::newRow("branch into the end node")
            << QStringList{"1,2,30,100", "2,3,30,200", "5,3,30,50"} << QStringList{"100", "300", "50"};
        QTest::newRow("branch listed last") << QStringList{"1,2,30,100", "2,3,30,200", "3,4,30,300", "5,2,30,50"}
                                            << QStringList{"100", "350", "650", "50"};
        QTest::newRow("branch listed first")
            << QStringList{"5,2,30,50", "1,2,30,100", "2,3,30,200"} << QStringList{"50", "100", "350"};
        // A row is not the row above's continuation unless that row ends where it starts.
        QTest::newRow("row above ends elsewhere")
            << QStringList{"1,2,30,100", "3,4,30,200", "2,5,30,300"} << QStringList{"100", "200", "400"};
        QTest::newRow("across a gap") << QStringList{"1,2,30,100", "", "2,3,30,200"} << QStringList{"100", "", "300"};
        // Node numbers as a person reads them: "2 ", "２" and " 2" are node 2; "02" is not.
        QTest::newRow("node texts") << QStringList{"1,2 ,30,100", "２,3,30,200", "5, 2,30,50", "02,4,30,10"}
                                    << QStringList{"100", "350", "50", "10"};
        // Node 2 splits into 2→3 and 2→4, which meet again at 5: 1→2 is counted once.
        QTest::newRow("split and rejoined")
            << QStringList{"1,2,30,100", "2,3,30,100", "2,4,30,100", "3,5,30,100", "4,5,30,100", "5,6,30,100"}
            << QStringList{"100", "200", "200", "300", "300", "600"};
    }
    void populationsFollowTheNodes() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, populations);
        auto s = sewageSheet();
        typeSegments(*s, segments);
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(column(*s, Col::TotalPopulation, static_cast<int>(populations.size())), populations);
    }

    // Two unrelated lines, 100 L/(person·d): 3→4 starts a line of its own and carries
    // only its 4320 people, 5 L/s on average, 11.5 L/s at Kz 2.3.
    void unrelatedLines() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,30,8640", "3,4,30,4320"});
        SewageParams p = params();
        p.quota = QStringLiteral("100(L/人.d)");
        runSewage(p, *s, Answers().ask());
        QCOMPARE(cells(*s, 1, Col::TotalPopulation, Col::DomesticFlow), (QStringList{"8640", "10", "2.096", "20.96"}));
        QCOMPARE(cells(*s, 2, Col::TotalPopulation, Col::DomesticFlow), (QStringList{"4320", "5", "2.3", "11.5"}));
    }

    // A segment's domestic design flow is never below the largest arriving at its start
    // node: the peak factor steps down faster than the people grow at 5 L/s of average
    // flow and at its third decimal (150 L/(person·d)). Worked apart from the program:
    // 2880 people give 5 L/s, Kz 2.3, 11.5 L/s; 2900 give 5.035 L/s, Kz 2.7/5.035^0.11 =
    // 2.26, 11.379; 76,681 give 133.127 L/s, Kz 1.57650 → 1.577, 209.941; 76,684 give
    // 133.132, Kz 1.57649 → 1.576, 209.816. Column 7 keeps the segment's own Kz.
    void domesticFlowNeverFalls_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("peakFactors");
        QTest::addColumn<QStringList>("flows");
        QTest::newRow("at 5 L/s") << QStringList{"1,2,40,2880", "2,3,40,20"} << QStringList{"2.3", "2.26"}
                                  << QStringList{"11.5", "11.5"};
        QTest::newRow("at the last decimal") << QStringList{"1,2,40,76681", "2,3,40,3"} << QStringList{"1.577", "1.576"}
                                             << QStringList{"209.941", "209.941"};
        // The larger of two branches sets the flow below the junction, and on down the
        // line; the branch is listed after the segment it joins.
        QTest::newRow("a branch joining")
            << QStringList{"1,2,40,10", "2,3,40,10", "3,4,40,0", "5,2,40,2880"}
            << QStringList{"2.3", "2.26", "2.26", "2.3"} << QStringList{"0.039", "11.5", "11.5", "11.5"};
        // Where the people grow enough, the segment's own flow stands.
        QTest::newRow("growing") << QStringList{"1,2,40,2880", "2,3,40,2880"} << QStringList{"2.3", "2.096"}
                                 << QStringList{"11.5", "20.96"};
    }
    void domesticFlowNeverFalls() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, peakFactors);
        QFETCH(QStringList, flows);
        auto s = sewageSheet();
        typeSegments(*s, segments);
        SewageParams p = params();
        p.quota = QStringLiteral("150(L/人.d)");
        QVERIFY(runSewage(p, *s, Answers().ask()).messages.empty());
        const int rows = static_cast<int>(segments.size());
        QCOMPARE(column(*s, Col::PeakFactor, rows), peakFactors);
        QCOMPARE(column(*s, Col::DomesticFlow, rows), flows);
        QCOMPARE(column(*s, Col::TotalFlow, rows), flows);
        for (int r = 1; r <= rows; ++r) QVERIFY(!s->isEmpty(r, Col::Cover));
    }

    // A concentrated flow of 50 L/s at the head: every row below carries it, so each is
    // sized on 53.461, 56.921 and 60.382 L/s, not on its own 6.9 or 10.4 L/s (a full D200
    // at 0.004 carries 20.7 L/s). Laid under the ground (head 50 m, cover 1.0 m): on row
    // 1's ground falling 0.005 D300 carries 35.603·√(50/30) = 45.96 L/s and D400
    // 77.984·√(50/20) = 123.3, ending at 48.6 − 0.2 = 48.4; D300 carries it on 0.0068
    // (35.603·√(68/30) = 53.6 L/s, filled to 0.599) and ends higher, at 48.7 − 0.272 =
    // 48.428. Rows 2 and 3 take a D400 on its least slope 0.002, crown to crown 0.1 m
    // lower, which keeps it 1.0 m under ground falling 0.1 m in 40 m; a D300 would need
    // 0.0077 and end 0.13 m lower.
    void headConcentratedFlowSizesEveryRow() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,1000,50,,,49.8", "2,3,40,1000,,,,49.7", "3,4,40,1000,,,,49.6"});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        const QStringList expected[] = {{"3.461", "50", "53.461", "53.461", "300", "0.0068", "0.599", "1.209"},
                                        {"6.921", "", "6.921", "56.921", "400", "0.002", "0.565", "0.778"},
                                        {"10.382", "", "10.382", "60.382", "400", "0.002", "0.586", "0.789"}};
        for (int r = 1; r <= 3; ++r) QCOMPARE(cells(*s, r, Col::DomesticFlow, Col::Velocity), expected[r - 1]);
    }

    // Six segments of 1000 people in a row checked as D300 at 0.003 (35.603 L/s at its
    // filling 0.60): each carries the design flow of its whole population, 16.272 L/s
    // for 5000 people and 19.139 for 6000, well within the pipe.
    void sixEqualRowsChecked() {
        auto s = sewageSheet();
        QStringList rows;
        for (int i = 1; i <= 6; ++i) rows << QStringLiteral("%1,%2,40,1000,,300,0.003").arg(i).arg(i + 1);
        typeSegments(*s, rows);
        const RunResult result = runSewage(params(kFlowMode), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(column(*s, Col::TotalFlow, 6),
                 (QStringList{"3.461", "6.921", "10.382", "13.338", "16.272", "19.139"}));
        QCOMPARE(column(*s, Col::Capacity, 6), QStringList(6, QStringLiteral("35.603")));
    }

    // A start node that draws as "2" is node 2, whatever invisible character a paste left
    // beside it: row 3 carries all 6000 people, 19.139 L/s (Qa = 130·6000/86400 = 9.028,
    // Kz = 2.7/9.028^0.11 = 2.12) in D300, as with a plain "2"; cut off, it would carry
    // 4000 people, 13.338 L/s, in D200.
    void startNodeDrawnAsNothing_data() {
        QTest::addColumn<QString>("start");
        QTest::newRow("plain") << QStringLiteral("2");
        QTest::newRow("object replacement character") << QStringLiteral("2\uFFFC");
        QTest::newRow("braille blank") << QStringLiteral("2\u2800");
        QTest::newRow("zero-width space") << QStringLiteral("2\u200B");
    }
    void startNodeDrawnAsNothing() {
        QFETCH(QString, start);
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,2000", "2,3,40,2000", "3,4,40,2000"});
        s->setText(2, Col::Start, start);
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(column(*s, Col::TotalPopulation, 3), (QStringList{"2000", "4000", "6000"}));
        QCOMPARE(cells(*s, 3, Col::TotalFlow, Col::Diameter), (QStringList{"19.139", "300"}));
        auto plain = sewageSheet();
        typeSegments(*plain, {"1,2,40,2000", "2,3,40,2000", "3,4,40,2000"});
        runSewage(params(), *plain, Answers().ask());
        for (int r = 1; r <= 3; ++r) QCOMPARE(cells(*s, r), cells(*plain, r));
    }

    // Node numbers that run in a circle leave no way down the line: one message names
    // the rows, nothing is computed and no earlier result stays.
    void circle_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("rows");
        QTest::newRow("2→3 and 3→2") << QStringList{"1,2,30,100", "2,3,30,100", "3,2,30,100", "3,4,30,100"} << "2、3";
        QTest::newRow("into itself") << QStringList{"1,2,30,100", "4,4,30,100"} << "2";
        QTest::newRow("three rows apart")
            << QStringList{"7,8,30,100", "1,2,30,100", "8,9,30,100", "9,7,30,100"} << "1、3、4";
    }
    void circle() {
        QFETCH(QStringList, segments);
        QFETCH(QString, rows);
        auto s = sewageSheet();
        for (int r = 1; r <= 5; ++r)
            for (int c : kComputed) s->setText(r, c, QStringLiteral("9.99"));
        typeSegments(*s, segments);
        Answers answers;
        const RunResult result = runSewage(params(kFlowMode), *s, answers.ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &SewageMessage::NodesInCircle);
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("第%1行的前端编号和后端编号首尾相接成环，无法分清上下游，请检查节点编号！").arg(rows));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QVERIFY(result.failures.empty());
        QVERIFY(answers.asked.isEmpty());
        QCOMPARE(result.rowsComputed, 0);
        for (int r = 1; r <= 5; ++r) {
            QVERIFY(computedEmpty(*s, r, kFlowModeComputed));
            QVERIFY(s->isEmpty(r, Col::Ground));
        }
    }

    // Two rows between the same two nodes (a line typed twice): each would carry the
    // other's people. One message names them, and nothing is computed, as for a circle.
    void repeatedSegments_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("messages");
        const QString repeated = QStringLiteral(
            "第%"
            "1行中有前端编号和后端编号都相同的管段，同一管段只能填一行，否则上游的人口和流量会重复计入，请检查节点编号"
            "！");
        QTest::newRow("a line typed twice") << QStringList{"1,2,30,100", "2,3,30,100", "", "1,2,30,100", "2,3,30,100"}
                                            << QStringList{repeated.arg(QStringLiteral("1、2、4、5"))};
        QTest::newRow("node numbers read alike") << QStringList{"1,2 ,30,100", "１,２,30,100", "2,3,30,100"}
                                                 << QStringList{repeated.arg(QStringLiteral("1、2"))};
        QTest::newRow("three times") << QStringList{"5,6,30,100", "1,2,30,100", "5,6,30,100", "5,6,30,100"}
                                     << QStringList{repeated.arg(QStringLiteral("1、3、4"))};
        QTest::newRow("with a circle")
            << QStringList{"1,2,30,100", "2,1,30,100", "7,8,30,100", "7,8,30,100"}
            << QStringList{QStringLiteral("第1、2行的前端编号和后端编号首尾相接成环，无法分清上下游，请检查节点编号！"),
                           repeated.arg(QStringLiteral("3、4"))};
    }
    void repeatedSegments() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, messages);
        auto s = sewageSheet();
        for (int r = 1; r <= 5; ++r)
            for (int c : kComputed) s->setText(r, c, QStringLiteral("9.99"));
        typeSegments(*s, segments);
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QStringList shown;
        for (const CalcMessage &m : result.messages) shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(result.messages.back().id, &SewageMessage::SegmentRepeated);
        QCOMPARE(result.messages.back().title, QStringLiteral("提示"));
        QCOMPARE(result.rowsComputed, 0);
        for (int r = 1; r <= 5; ++r) QVERIFY(computedEmpty(*s, r));
    }

    // A split is no repeated segment: 2→3 and 2→4 both carry what reaches node 2.
    void splitIsNoRepetition() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,30,100", "2,3,30,100", "2,4,30,100"});
        const RunResult result = runSewage(params(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QCOMPARE(column(*s, Col::TotalPopulation, 3), (QStringList{"100", "200", "200"}));
    }

    // Networks with splits whose lines meet again, shuffled on the sheet: every segment
    // carries its own people and flow and those of every segment upstream of it, each
    // once, as a walk of each row's upstream segments finds them one by one.
    void splitsCountEachSegmentOnce() {
        std::mt19937 random(20241215);
        for (int round = 0; round < 60; ++round) {
            const int count = 10 + static_cast<int>(random() % 90);
            // Nodes numbered in flow order: a segment ends at a higher node than it starts.
            std::vector<std::pair<int, int>> segments;
            std::set<std::pair<int, int>> taken;
            int nodes = 1;
            while (static_cast<int>(segments.size()) < count) {
                const int start = random() % 5 == 0 ? nodes++ : static_cast<int>(random() % nodes);
                const int end = random() % 3 == 0 && start + 1 < nodes
                                    ? start + 1 + static_cast<int>(random() % (nodes - start - 1))
                                    : nodes++;
                if (taken.insert({start, end}).second) segments.push_back({start, end});
            }
            std::shuffle(segments.begin(), segments.end(), random);
            auto s = sewageSheet();
            s->setRows(count + 1);
            std::vector<double> own(static_cast<std::size_t>(count + 1));
            std::vector<double> ownFlow(own.size());
            for (int r = 1; r <= count; ++r) {
                const auto [start, end] = segments[static_cast<std::size_t>(r - 1)];
                own[static_cast<std::size_t>(r)] = static_cast<double>(random() % 500);
                ownFlow[static_cast<std::size_t>(r)] = 0.25 * static_cast<double>(random() % 40);
                typeSegments(*s,
                             {QStringLiteral("N%1,N%2,30,%3,%4")
                                  .arg(start)
                                  .arg(end)
                                  .arg(own[static_cast<std::size_t>(r)])
                                  .arg(ownFlow[static_cast<std::size_t>(r)])},
                             r);
            }
            const SewageNetwork network = sewageNetwork(*s);
            QVERIFY(network.valid());
            for (int r = 1; r <= count; ++r) {
                std::set<int> upstream{r};
                std::vector<int> todo{r};
                while (!todo.empty()) {
                    const int v = todo.back();
                    todo.pop_back();
                    for (int u = 1; u <= count; ++u)
                        if (segments[static_cast<std::size_t>(u - 1)].second ==
                                segments[static_cast<std::size_t>(v - 1)].first &&
                            upstream.insert(u).second)
                            todo.push_back(u);
                }
                double population = 0;
                double flow = 0;
                for (int u : upstream) {
                    population += own[static_cast<std::size_t>(u)];
                    flow += ownFlow[static_cast<std::size_t>(u)];
                }
                QCOMPARE(network.population[static_cast<std::size_t>(r)], population);
                QCOMPARE(network.concentrated[static_cast<std::size_t>(r)], flow);
            }
        }
    }

    // The sums themselves, on a long main line with a side branch every tenth node
    // listed below it: what a walk of each row's upstream segments gives.
    void longBranchedLine() {
        auto s = sewageSheet();
        s->setRows(2001);
        int r = 1;
        for (int node = 1; node <= 1000; ++node) {
            s->setText(r, Col::Start, QStringLiteral("M%1").arg(node));
            s->setText(r, Col::End, QStringLiteral("M%1").arg(node + 1));
            s->setText(r++, Col::Population, QStringLiteral("2"));
        }
        for (int node = 10; node <= 1000; node += 10) {
            s->setText(r, Col::Start, QStringLiteral("B%1").arg(node));
            s->setText(r, Col::End, QStringLiteral("M%1").arg(node));
            s->setText(r++, Col::Population, QStringLiteral("5"));
            s->setText(r, Col::Start, QStringLiteral("B%1.1").arg(node));
            s->setText(r, Col::End, QStringLiteral("B%1").arg(node));
            s->setText(r, Col::Population, QStringLiteral("1"));
            s->setText(r++, Col::Concentrated, QStringLiteral("0.5"));
        }
        const SewageNetwork sums = sewageNetwork(*s);
        QVERIFY(sums.circle.empty());
        // M999→M1000 (row 999): 999 rows of 2, and the 99 branches of 6 people and 0.5 L/s
        // that join at M10 to M990.
        QCOMPARE(sums.population[999], 999 * 2 + 99 * 6.0);
        QCOMPARE(sums.concentrated[999], 99 * 0.5);
        QCOMPARE(sums.population[1000], 1000 * 2 + 100 * 6.0);
        QCOMPARE(sums.population[1001], 6.0);
        QCOMPARE(sums.population[1002], 1.0);
    }
};

QTEST_GUILESS_MAIN(TestSewageNetwork)
#include "test_sewage_network.moc"
