// The levels of a sewage network (GB 50014: pipes meet in a manhole crown to crown,
// and no pipe leaves a manhole above a pipe that arrives there), checked by the node
// numbers and not by the rows: every head starts at the head's ground less its cover and
// its diameter, every other segment leaves its start node at the lowest of, for each
// pipe arriving there, its crown less this diameter or its invert, and the same sheet in
// another row order gets the same levels.

#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/sewage_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"

#include <QMap>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace quorvel;
using namespace quorvel::test;
using Col = SewageCol;

namespace {

// Head ground 20 m, cover 1.0 m.
SewageParams panel(const QString &mode = QStringLiteral("坡度计算")) {
    SewageParams p = params(mode, QStringLiteral("20.00(m)"));
    p.headCover = QStringLiteral("1.0(m)");
    return p;
}

// The repro sheet: a trunk 1→2→3→4 with a branch 10→3 listed after it.
const QStringList kBranchAfterTrunk{"1,2,60,3000,,,,19.8", "2,3,55,2500,,,,19.6", "3,4,70,2000,,,,19.4",
                                    "10,3,80,4000,,,,19.6"};

// The level cells of every segment, by its node numbers as a person reads them.
QMap<QString, QStringList> levelsByNodes(const CalcSheet &sheet) {
    QMap<QString, QStringList> out;
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (!sheet.isEmpty(r, Col::End))
            out[nodeKey(sheet.text(r, Col::Start)) + u'→' + nodeKey(sheet.text(r, Col::End))] =
                cells(sheet, r, Col::UpperInvert, Col::Cover);
    return out;
}

// Checks the rule at every node; returns what breaks it, or nothing.
QString ruleBroken(const CalcSheet &sheet, const SewageParams &p) {
    const double head = leadingNumber(p.headGround) - leadingNumber(p.headCover);
    QStringList broken;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (sheet.isEmpty(r, Col::End) || sheet.isEmpty(r, Col::UpperInvert)) continue;
        const double d = sheet.number(r, Col::Diameter) / 1000;
        const double upper = sheet.number(r, Col::UpperInvert);
        bool arriving = false;
        double expected = 1e300;
        for (int u = 1; u <= sheet.lastRow(); ++u) {
            if (sheet.isEmpty(u, Col::End) || !sameNode(sheet.text(u, Col::End), sheet.text(r, Col::Start))) continue;
            arriving = true;
            const double lower = sheet.number(u, Col::LowerInvert);
            if (upper > lower + 1e-9) broken << QStringLiteral("row %1 leaves above row %2").arg(r).arg(u);
            expected = std::min({expected, lower + sheet.number(u, Col::Diameter) / 1000 - d, lower});
        }
        if (!arriving) expected = head - d;
        if (std::abs(upper - expected) > 1e-9)
            broken << QStringLiteral("row %1 starts at %2, not %3").arg(r).arg(upper).arg(expected);
    }
    return broken.join(u'\n');
}

// The rows in reverse order, blank rows where they stood in the reversed list.
QStringList reversed(QStringList rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}

}  // namespace

class TestSewageLevels : public QObject {
    Q_OBJECT

private slots:
    void levelsFollowThePipes_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<int>>("withoutLevels");
        const QString design = QStringLiteral("坡度计算");
        QTest::newRow("branch after the trunk") << design << kBranchAfterTrunk << QList<int>{};
        QTest::newRow("trunk after its branches")
            << design << QStringList{"21,2,40,1500,,,,19.8", "22,21,40,1500,,,,19.9", "23,3,60,2500,,,,19.7",
                                     "1,2,50,3000,,,,19.8",  "2,3,50,2000,,,,19.7",   "3,4,60,1000,,,,19.5",
                                     "4,5,45,800,,,,19.4"}
            << QList<int>{};
        QTest::newRow("continuation after a blank row")
            << design << QStringList{"1,2,40,3000,,,,19.8", "2,3,40,3000,,,,19.7", "", "3,4,40,3000,,,,19.6"}
            << QList<int>{};
        QTest::newRow("two lines without a blank row") << design
                                                       << QStringList{"1,2,40,3000,,,,19.8", "2,3,40,6000,,,,19.7",
                                                                      "11,12,40,3000,,,,19.8", "12,13,40,3000,,,,19.7"}
                                                       << QList<int>{};
        QTest::newRow("smaller pipe downstream")
            << kFlowMode << QStringList{"1,2,40,3000,,400,0.002,19.8", "2,3,40,100,,300,0.003,19.7"} << QList<int>{};
        QTest::newRow("row without diameter, two rows below it")
            << kFlowMode
            << QStringList{"3,4,40,100,,300,0.003,19.5", "1,2,40,3000,,300,0.003,19.8", "2,3,40,100,,,0.003,19.7",
                           "4,5,40,100,,300,0.003,19.4", "7,8,40,100,,300,0.003,19.4"}
            << QList<int>{1, 3, 4};
        QTest::newRow("node texts read as a person reads them")
            << design << QStringList{"1,2 ,40,3000,,,,19.8", " 2,3,40,3000,,,,19.7", "２,9,40,3000,,,,19.7"}
            << QList<int>{};
    }
    void levelsFollowThePipes() {
        QFETCH(QString, mode);
        QFETCH(QStringList, segments);
        QFETCH(QList<int>, withoutLevels);
        const SewageParams p = panel(mode);
        auto ordered = sewageSheet();
        typeSegments(*ordered, segments);
        runSewage(p, *ordered, Answers().ask());
        for (int r = 1; r <= segments.size(); ++r) {
            if (segments[r - 1].isEmpty()) continue;
            QVERIFY2(ordered->isEmpty(r, Col::UpperInvert) == withoutLevels.contains(r),
                     qPrintable(QString::number(r)));
            QCOMPARE(ordered->isEmpty(r, Col::Cover), withoutLevels.contains(r));
        }
        const QString broken = ruleBroken(*ordered, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));

        auto shuffled = sewageSheet();
        typeSegments(*shuffled, reversed(segments));
        runSewage(p, *shuffled, Answers().ask());
        QCOMPARE(levelsByNodes(*shuffled), levelsByNodes(*ordered));
        QVERIFY(ruleBroken(*shuffled, p).isEmpty());
    }

    // A tree of 160 segments, three joining at every node, listed leaves first
    // and then in a shuffled order: the rule holds at every node and the levels agree.
    void shuffledTree() {
        QStringList rows;
        for (int k = 160; k >= 1; --k)
            rows << QStringLiteral("%1,%2,%3,300,,,,%4").arg(k).arg((k - 1) / 3).arg(30 + k % 25).arg(19.9 - 0.002 * k);
        const SewageParams p = panel();
        auto ordered = sewageSheet();
        ordered->setRows(161);
        typeSegments(*ordered, rows);
        QVERIFY(runSewage(p, *ordered, Answers().ask()).failures.empty());
        // Pipes grow down the tree, so crowns and inverts part at the junctions.
        QCOMPARE(ordered->text(1, Col::Diameter), QStringLiteral("200"));
        QCOMPARE(ordered->text(160, Col::Diameter), QStringLiteral("400"));
        QString broken = ruleBroken(*ordered, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));

        // A fixed shuffle, the same on every run.
        for (int i = 0; i < rows.size(); ++i) rows.swapItemsAt(i, (i * 7919 + 13) % rows.size());
        auto shuffled = sewageSheet();
        shuffled->setRows(161);
        typeSegments(*shuffled, rows);
        runSewage(p, *shuffled, Answers().ask());
        broken = ruleBroken(*shuffled, p);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        QCOMPARE(levelsByNodes(*shuffled), levelsByNodes(*ordered));
    }

    // The branch 10→3 is a head of its own: 20 − 1.0 − 0.2 = 18.8, laid on the ground's
    // 0.005 (0.4 m in 80 m), which keeps its crown 1.0 m under the ground of 19.6 at its
    // lower end: 18.4, 1.2 m below the ground. 3→4 (D300) leaves crown to crown with 2→3
    // (D300, 18.295), which lies lower than the crown of the D200 branch (18.6): 18.295,
    // 70 m at 0.003 down to 18.085. Flows: 10.382 L/s in 1→2 (D200 at 0.004 carries
    // 13.934), 13.27 in the branch (15.58 at 0.005), some 18 and 29 L/s in 2→3 and 3→4.
    void branchListedAfterTheTrunk() {
        auto s = sewageSheet();
        typeSegments(*s, kBranchAfterTrunk);
        const RunResult result = runSewage(panel(), *s, Answers().ask());
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        QCOMPARE(cells(*s, 4, Col::Diameter, Col::Slope), (QStringList{"200", "0.005"}));
        QCOMPARE(cells(*s, 4, Col::UpperInvert, Col::LowerInvert), (QStringList{"18.8", "18.4"}));
        QCOMPARE(cells(*s, 4, Col::Depth, Col::Cover), (QStringList{"1.2", "1"}));
        QCOMPARE(cells(*s, 2, Col::Diameter, Col::Slope), (QStringList{"300", "0.003"}));
        QCOMPARE(cells(*s, 2, Col::UpperInvert, Col::LowerInvert), (QStringList{"18.46", "18.295"}));
        QCOMPARE(cells(*s, 3, Col::Diameter, Col::Slope), (QStringList{"300", "0.003"}));
        QCOMPARE(cells(*s, 3, Col::UpperInvert, Col::LowerInvert), (QStringList{"18.295", "18.085"}));
    }

    // A smaller pipe leaving a manhole starts at the invert of the larger one arriving,
    // not 0.1 m above it where the crowns would meet.
    void smallerPipeLeavesInvertToInvert() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,400,0.002,19.8", "2,3,40,100,,300,0.003,19.7"});
        runSewage(panel(kFlowMode), *s, Answers().ask());
        QCOMPARE(cells(*s, 1, Col::UpperInvert, Col::LowerInvert), (QStringList{"18.6", "18.52"}));
        QCOMPARE(cells(*s, 2, Col::UpperInvert, Col::LowerInvert), (QStringList{"18.52", "18.4"}));
    }

    // A row without a diameter: its box names the rows whose levels would come from it,
    // wherever they stand; the line of its own (7→8) is computed.
    void rowsBelowARowWithoutDiameterNamed() {
        auto s = sewageSheet();
        typeSegments(*s, {"3,4,40,100,,300,0.003,19.5", "1,2,40,3000,,300,0.003,19.8", "2,3,40,100,,,0.003,19.7",
                          "4,5,40,100,,300,0.003,19.4", "7,8,40,100,,300,0.003,19.4"});
        const RunResult result = runSewage(panel(kFlowMode), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &SewageMessage::DiameterMissing);
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入第3行管径大小!\n第1、4行的标高取决于第3行，未计算。"));
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 5);
        for (int r : {1, 4}) {
            QVERIFY(!s->isEmpty(r, Col::Capacity));
            QCOMPARE(s->text(r, Col::Fall), QStringLiteral("0.12"));
            QCOMPARE(cells(*s, r, Col::UpperInvert, Col::Cover), QStringList(6, QString()));
        }
        QCOMPARE(s->text(2, Col::LowerInvert), QStringLiteral("18.58"));
        QCOMPARE(s->text(5, Col::UpperInvert), QStringLiteral("18.7"));
    }

    // A row without a diameter that nothing follows is named alone.
    void rowWithoutDiameterAtTheEnd() {
        auto s = sewageSheet();
        typeSegments(*s, {"1,2,40,3000,,300,0.003,19.8", "2,3,40,100,,,0.003,19.7"});
        const RunResult result = runSewage(panel(kFlowMode), *s, Answers().ask());
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入第2行管径大小!"));
    }

    // "2 ", " 2", a full-width "２" and a 2 with invisible characters are node 2: the
    // segments below it carry its 1000 people and their levels follow it (1→2, steeper
    // than the ground's 0.005 so that its 3.461 L/s run at 0.6 m/s, falls on 0.0071 to
    // 18.516); "02" is another node, a head of its own.
    void nodeTextsAsAPersonReadsThem_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("same");
        QTest::newRow("blank after") << "2 " << true;
        QTest::newRow("blank before") << " 2" << true;
        QTest::newRow("full width") << "２" << true;
        QTest::newRow("ideographic blank") << "2　" << true;
        // What pastes from web pages and word processors bring along, unseen.
        QTest::newRow("zero-width space") << QStringLiteral("2\u200B") << true;
        QTest::newRow("zero-width joiner") << QStringLiteral("\u200D2") << true;
        QTest::newRow("word joiner") << QStringLiteral("2\u2060") << true;
        QTest::newRow("a zero before") << "02" << false;
    }
    void nodeTextsAsAPersonReadsThem() {
        QFETCH(QString, written);
        QFETCH(bool, same);
        auto s = sewageSheet();
        typeSegments(*s, {QStringLiteral("1,%1,40,1000,,,,19.8").arg(written), "2,3,40,1000,,,,19.7"});
        runSewage(panel(), *s, Answers().ask());
        QCOMPARE(s->text(2, Col::TotalPopulation), same ? QStringLiteral("2000") : QStringLiteral("1000"));
        QCOMPARE(s->text(2, Col::UpperInvert), same ? QStringLiteral("18.516") : QStringLiteral("18.8"));
    }
};

QTEST_GUILESS_MAIN(TestSewageLevels)
#include "test_sewage_levels.moc"
