// Two design rules of the sheets that sum down their paths. A segment with no fixtures of
// its own (a riser's base to the water meter) carries the sums of the row above on all
// five summing sheets, while the first row of a path still needs its units. And the
// probability of simultaneous use U of the probability method (GB 50015-2003 3.6.4) is
// never above 100 %, so the design flow never exceeds every fixture open, 0.2·Ng.

#include "core/drainage/drain_equivalent_method.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"
#include "core/water/water_sheet_fixture.h"

#include <QTest>
#include <cmath>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Where a sheet keeps what the rules are about; households -1 where it has none.
struct SumSheet {
    int index;
    int units;
    int households;
    int length;
    int ng;
    int flow;
    int size;
};

const SumSheet kColdProbability{0, ProbabilityCol::Units, ProbabilityCol::Households, ProbabilityCol::Length,
                                ProbabilityCol::Ng, ProbabilityCol::Flow, ProbabilityCol::Size};
const SumSheet kColdEquivalent{1, EquivalentCol::Units, -1, EquivalentCol::Length, EquivalentCol::Ng, EquivalentCol::Flow,
                               EquivalentCol::Size};
const SumSheet kHotProbability{5, HotProbabilityCol::Units, HotProbabilityCol::Households, HotProbabilityCol::Length,
                               HotProbabilityCol::Ng, HotProbabilityCol::Flow, HotProbabilityCol::Size};
const SumSheet kHotEquivalent{6, HotEquivalentCol::Units, -1, HotEquivalentCol::Length, HotEquivalentCol::Ng,
                              HotEquivalentCol::Flow, HotEquivalentCol::Size};
const SumSheet kDrainEquivalent{3, DrainEquivalentCol::Units, -1, DrainEquivalentCol::Length, DrainEquivalentCol::Ng,
                                DrainEquivalentCol::Flow, DrainEquivalentCol::Size};

const SumSheet &sumSheet(const QString &name) {
    if (name == u"概率法→给水计算") return kColdProbability;
    if (name == u"当量法→给水计算") return kColdEquivalent;
    if (name == u"概率法→热水计算") return kHotProbability;
    if (name == u"当量法→热水计算") return kHotEquivalent;
    return kDrainEquivalent;
}

CalcMessages runSheet(int index, CalcSheet &sheet) {
    switch (index) {
    case 0: return runProbabilityMethod({}, sheet).messages;
    case 1: return runEquivalentMethod({}, sheet).messages;
    case 5: return runHotProbabilityMethod({}, sheet).messages;
    case 6: return runHotEquivalentMethod({}, sheet).messages;
    default: return runDrainEquivalentMethod({}, sheet).messages;
    }
}

// A segment: nodes, own units and households (where the sheet has them), length; the
// drainage rows are horizontal drains.
void typeSegment(CalcSheet &s, const SumSheet &k, int row, const QString &start, const QString &end,
                 const QString &units, const QString &households, const QString &length) {
    s.setText(row, 1, start);
    s.setText(row, 2, end);
    s.setText(row, k.units, units);
    if (k.households >= 0) s.setText(row, k.households, households);
    s.setText(row, k.length, length);
    if (k.index == 3) s.setText(row, DrainEquivalentCol::PipeState, QStringLiteral("横管"));
}

void addSheets() {
    QTest::addColumn<QString>("sheet");
    for (const char *name : {"概率法→给水计算", "当量法→给水计算", "概率法→热水计算", "当量法→热水计算", "当量法→排水计算"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

}  // namespace

class TestSupplyPathRules : public QObject {
    Q_OBJECT

private slots:
    // Rows 1→2 and 2→3 of 8 units and 2 households, 3 m each; then 3→4, 15 m, with no
    // units or households of its own: the segment from the riser's base to the water
    // meter carries everything above it. Its sums and its flow are those of the row above,
    // its pipe the same, its loss its own 15 m of it.
    void carrierRow_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("own");
        for (const char *name : {"概率法→给水计算", "当量法→给水计算", "概率法→热水计算", "当量法→热水计算", "当量法→排水计算"})
            for (const char *own : {"", "0"})
                QTest::newRow(qPrintable(QStringLiteral("%1, “%2”").arg(QString::fromUtf8(name), QString::fromUtf8(own))))
                    << QString::fromUtf8(name) << QString::fromUtf8(own);
    }

    void carrierRow() {
        QFETCH(QString, sheet);
        QFETCH(QString, own);
        const SumSheet &k = sumSheet(sheet);
        auto s = setUpSheet(k.index);
        typeSegment(*s, k, 1, "1", "2", "8", "2", "3");
        typeSegment(*s, k, 2, "2", "3", "8", "2", "3");
        typeSegment(*s, k, 3, "3", "4", own, own, "15");
        QCOMPARE(runSheet(k.index, *s), CalcMessages{});
        QCOMPARE(s->text(3, k.ng), s->text(2, k.ng));
        QCOMPARE(s->number(3, k.ng), 16.0);
        QCOMPARE(s->text(3, k.flow), s->text(2, k.flow));
        QVERIFY(!s->isEmpty(3, k.flow));
        QCOMPARE(s->text(3, k.size), s->text(2, k.size));
        if (k.index == 0) QCOMPARE(s->text(3, ProbabilityCol::Persons), s->text(2, ProbabilityCol::Persons));
        if (k.index == 5) QCOMPARE(s->text(3, HotProbabilityCol::Persons), s->text(2, HotProbabilityCol::Persons));
        // The typed cells stay as typed.
        QCOMPARE(s->text(3, k.units), own);
    }

    // The first row of a path has nothing above it to carry: row 1, and row 3 below a
    // blank row, are named with their rows, and the run computes nothing of them.
    void firstRowOfAPathNeedsItsUnits_data() { addSheets(); }

    void firstRowOfAPathNeedsItsUnits() {
        QFETCH(QString, sheet);
        const SumSheet &k = sumSheet(sheet);

        auto first = setUpSheet(k.index);
        typeSegment(*first, k, 1, "1", "2", "", "", "15");
        typeSegment(*first, k, 2, "2", "3", "8", "2", "3");
        QCOMPARE(runSheet(k.index, *first), (CalcMessages{{QStringLiteral("请输入第1行的当量数！")}}));
        QVERIFY(first->isEmpty(1, k.flow));

        auto below = setUpSheet(k.index);
        typeSegment(*below, k, 1, "1", "2", "8", "2", "3");
        typeSegment(*below, k, 3, "5", "6", "0", "0", "15");
        QCOMPARE(runSheet(k.index, *below), (CalcMessages{{QStringLiteral("请输入第3行的当量数！")}}));
        QVERIFY(!below->isEmpty(1, k.flow));
        QVERIFY(below->isEmpty(3, k.flow));
    }

    // On the probability sheets a chained row without a length is no carrier: its
    // households, or its units, are still asked for, by row, alike on both sheets.
    void householdsAskedForByRow_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("households");
        QTest::addColumn<QString>("message");
        for (const int index : {0, 5}) {
            const char *name = index == 0 ? "概率法→给水计算" : "概率法→热水计算";
            QTest::addRow("%s, no households", name) << index << "8"
                                                     << ""
                                                     << "请输入第2行的用水户数！";
            QTest::addRow("%s, no units", name) << index << ""
                                                << "2"
                                                << "请输入第2行的当量数！";
        }
    }

    void householdsAskedForByRow() {
        QFETCH(int, index);
        QFETCH(QString, units);
        QFETCH(QString, households);
        QFETCH(QString, message);
        const SumSheet &k = index == 0 ? kColdProbability : kHotProbability;
        auto s = setUpSheet(index);
        typeSegment(*s, k, 1, "1", "2", "8", "2", "3");
        typeSegment(*s, k, 2, "2", "3", units, households, "");
        QCOMPARE(runSheet(index, *s), (CalcMessages{{message}}));
    }

    // U = (1 + αc·(Ng − 1)^0.49)/√Ng exceeds 1 just above Ng 1 (GB 50015-2003 3.6.4):
    // at Ng 1.05 with one flat on the cold sheet's default panel, U0 13.503 %, αc 0.1173
    // and U 100.229 %. U is at most 100 %, so qg = 0.2·U·Ng never exceeds 0.2·Ng. Each
    // sheet's default panel (cold 250 L, Kh 2.8; hot 80 L, Kh 4.0; 3.5 persons, 24 h);
    // U computed apart from the program:
    //   cold Ng 1.001: 1 flat 100.369 %, 2 flats 100.839 %, 5 flats 102.279 %
    //   cold Ng 1.05:  100.229 %, 103.198 %, 112.302 %
    //   hot  Ng 1.001: 100.122 %, 100.329 %, 100.975 %
    //   hot  Ng 1.05:  98.667 %, 99.978 % (below 100 %, as they were), 104.057 %
    void probabilityNeverAbove100_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ng");
        QTest::addColumn<QString>("households");
        QTest::addColumn<QString>("u");
        QTest::addColumn<QString>("flow");
        for (const char *h : {"1", "2", "5"}) {
            QTest::newRow(qPrintable(QStringLiteral("cold, Ng 1.001, %1").arg(h))) << 0 << "1.001" << h << "100" << "0.2";
            QTest::newRow(qPrintable(QStringLiteral("cold, Ng 1.05, %1").arg(h))) << 0 << "1.05" << h << "100" << "0.21";
            QTest::newRow(qPrintable(QStringLiteral("hot, Ng 1.001, %1").arg(h))) << 5 << "1.001" << h << "100" << "0.2";
        }
        QTest::newRow("hot, Ng 1.05, 1") << 5 << "1.05" << "1" << "98.667" << "0.207";
        QTest::newRow("hot, Ng 1.05, 2") << 5 << "1.05" << "2" << "99.978" << "0.21";
        QTest::newRow("hot, Ng 1.05, 5") << 5 << "1.05" << "5" << "100" << "0.21";
    }

    void probabilityNeverAbove100() {
        QFETCH(int, index);
        QFETCH(QString, ng);
        QFETCH(QString, households);
        QFETCH(QString, u);
        QFETCH(QString, flow);
        const SumSheet &k = index == 0 ? kColdProbability : kHotProbability;
        auto s = setUpSheet(index);
        typeSegment(*s, k, 1, "1", "2", ng, households, "10");
        QCOMPARE(runSheet(index, *s), CalcMessages{});
        const int uCol = index == 0 ? int{ProbabilityCol::U} : int{HotProbabilityCol::U};
        QCOMPARE(s->text(1, uCol), u);
        QCOMPARE(s->text(1, k.flow), flow);
        QVERIFY(s->number(1, uCol) <= 100);
        QVERIFY(s->number(1, k.flow) <= 0.2 * ng.toDouble() + 1e-12);
    }

    // The cold sheet's row of the example: U0 13.503 %, αc 0.117, U 100 %, qg 0.21 L/s;
    // DN20 (0.21 > DN15's 0.1709), v = 4000·0.21/(π·20.25²) = 0.652 -> 0.65;
    // i = 105·100^-1.85·0.02025^-4.87·0.00021^1.85 = 0.58211 kPa/m, 10 m: 5.821.
    void probabilityExample() {
        auto s = setUpSheet(0);
        typeSegment(*s, kColdProbability, 1, "1", "2", "1.05", "1", "10");
        QCOMPARE(runSheet(0, *s), CalcMessages{});
        QCOMPARE(rowTexts(*s, 1, ProbabilityCol::U0, ProbabilityCol::TotalLoss),
                 (QStringList{"13.503", "0.117", "100", "0.21", "DN20", "0.65", "0.582", "10", "5.821", "5.821"}));
    }
};

QTEST_GUILESS_MAIN(TestSupplyPathRules)
#include "test_supply_path_rules.moc"
