// Node numbers on every module that matches them: three segments 1→E, S→3, 3→4, where
// E (the end of the first row) and S (the start of the second) are typed in two ways.
// Typed so that they draw alike (an ordinary blank and a no-break space, an ideographic
// or a thin space; "é" precomposed and as "e" with its accent), they are one node: every
// module computes the sheet as it computes it with E and S typed the same, with the
// same boxes. Typed so that they draw differently ("J2" and "J 2"), they are two nodes:
// the sewage network is cut there, as it is meant to be, and every other module names the
// rows in a box of its own kind. A node number holding a control or mark that turns the
// order in which it is drawn ("J" U+202E "12" shows as "J21", "1" U+200F "-2" as "12-")
// or a line or paragraph separator ("J" U+2029 "2" shows as "J2") is no node number: each
// module names its row in one box (SheetMessage::NodeDirection, SheetMessage::NodeSeparator)
// and computes none of those rows.

#include "core/drainage/drain_equivalent_method.h"
#include "core/drainage/drain_equivalent_sheet.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/percentage/water_percentage_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/sheet_columns.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/equivalent_method.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_method.h"
#include "core/water/probability_sheet.h"

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

// Three rows of "start,end,…" texts into the columns given, from row 1.
void typeRows(CalcSheet &sheet, const std::vector<int> &cols, const QStringList &rows) {
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split(u',');
        for (std::size_t i = 0; i < cols.size(); ++i)
            sheet.setText(static_cast<int>(r) + 1, cols[i], cells.value(static_cast<qsizetype>(i)));
    }
}

struct Module {
    const char *name;
    int sheet;
    std::vector<int> cols;  // the columns of the row texts, the start and end node first
    QStringList rows;       // with "E" and "S" for the two node numbers
    std::function<RunResult(CalcSheet &)> run;
    std::span<const ColumnSpec> columns;
    // Two nodes that draw differently are named (else the network is cut there, unnamed).
    bool apartNamed;
};

const std::vector<Module> &modules() {
    static const std::vector<Module> all{
        {"手动计算→污水计算",
         kSewageSheet,
         {SewageCol::Start, SewageCol::End, SewageCol::Length, SewageCol::Population, SewageCol::Concentrated,
          SewageCol::Ground},
         {"1,E,40,3000,,49.8", "S,3,50,2000,5,49.6", "3,4,60,0,20,49.5"},
         [](CalcSheet &s) {
             SewageParams p;
             p.mode = QStringLiteral("坡度计算");
             p.headGround = QStringLiteral("50");
             return runSewage(p, s, [](const CalcMessage &) { return true; });
         },
         kSewageColumns,
         false},
        {"特性系数→喷淋计算",
         kSprinklerSheet,
         {SprinklerCol::Start, SprinklerCol::End, SprinklerCol::Length},
         {"1,E,3.5", "S,3,3.0", "3,4,3.0"},
         [](CalcSheet &s) {
             SprinklerParams p;
             p.velocityLimit = QStringLiteral("5.0(m/s)");
             p.endPressure = QStringLiteral("0.10(MPa)");
             return runSprinklerCalculation(p, s);
         },
         kSprinklerColumns,
         true},
        {"水喷雾系统计算",
         kWaterSpraySheet,
         {SprinklerCol::Start, SprinklerCol::End, SprinklerCol::Length},
         {"1,E,3.5", "S,3,3.0", "3,4,3.0"},
         [](CalcSheet &s) {
             SprinklerParams p;
             p.waterSpray = true;
             p.velocityLimit = QStringLiteral("5.0(m/s)");
             p.endPressure = QStringLiteral("0.35(MPa)");
             p.coefficient = QStringLiteral("32");
             return runSprinklerCalculation(p, s);
         },
         kWaterSprayColumns,
         true},
        {"概率法→给水计算",
         kProbabilitySheet,
         {ProbabilityCol::Start, ProbabilityCol::End, ProbabilityCol::Units, ProbabilityCol::Households,
          ProbabilityCol::Length},
         {"1,E,10.4,2,3", "S,3,20.8,4,3", "3,4,31.2,6,3"},
         [](CalcSheet &s) { return runProbabilityMethod({}, s); },
         kProbabilityColumns,
         true},
        {"当量法→给水计算",
         kEquivalentSheet,
         {EquivalentCol::Start, EquivalentCol::End, EquivalentCol::Units, EquivalentCol::Length},
         {"1,E,10.4,3", "S,3,20.8,3", "3,4,31.2,3"},
         [](CalcSheet &s) { return runEquivalentMethod({}, s); },
         kEquivalentColumns,
         true},
        {"概率法→热水计算",
         kHotProbabilitySheet,
         {HotProbabilityCol::Start, HotProbabilityCol::End, HotProbabilityCol::Units, HotProbabilityCol::Households,
          HotProbabilityCol::Length},
         {"1,E,10.4,2,3", "S,3,20.8,4,3", "3,4,31.2,6,3"},
         [](CalcSheet &s) { return runHotProbabilityMethod({}, s); },
         kHotProbabilityColumns,
         true},
        {"当量法→热水计算",
         kHotEquivalentSheet,
         {HotEquivalentCol::Start, HotEquivalentCol::End, HotEquivalentCol::Units, HotEquivalentCol::Length},
         {"1,E,10.4,3", "S,3,20.8,3", "3,4,31.2,3"},
         [](CalcSheet &s) { return runHotEquivalentMethod({}, s); },
         kHotEquivalentColumns,
         true},
        {"当量法→排水计算",
         kDrainEquivalentSheet,
         {DrainEquivalentCol::Start, DrainEquivalentCol::End, DrainEquivalentCol::Units, DrainEquivalentCol::Length},
         {"1,E,10.4,3", "S,3,20.8,3", "3,4,31.2,3"},
         [](CalcSheet &s) { return runDrainEquivalentMethod({}, s); },
         kDrainEquivalentColumns,
         true},
        {"百分比法→给水计算",
         kPercentWaterSheet,
         {PercentWaterCol::Start, PercentWaterCol::End, PercentWaterCol::Name, PercentWaterCol::Percent,
          PercentWaterCol::Count, PercentWaterCol::RatedFlow, PercentWaterCol::Length},
         {"1,E,洗脸盆,50,2,0.15,3", "S,3,洗脸盆,50,4,0.15,3", "3,4,洗脸盆,50,6,0.15,3"},
         [](CalcSheet &s) { return runWaterPercentMethod({}, s); },
         kPercentWaterColumns,
         true},
        {"百分比法→排水计算",
         kPercentDrainSheet,
         {PercentDrainCol::Start, PercentDrainCol::End, PercentDrainCol::Name, PercentDrainCol::Percent,
          PercentDrainCol::Count, PercentDrainCol::Discharge, PercentDrainCol::Length},
         {"1,E,洗手盆,50,2,0.1,3", "S,3,洗手盆,50,4,0.1,3", "3,4,洗手盆,50,6,0.1,3"},
         [](CalcSheet &s) { return runDrainPercentMethod({}, s); },
         kPercentDrainColumns,
         true},
        {"手动计算→雨水计算",
         kManualStormSheet,
         {StormCol::Start, StormCol::End, StormCol::Length, StormCol::Area, StormCol::Diameter, StormCol::Slope,
          StormCol::Ground},
         {"1,E,50,1,600,0.003,19.8", "S,3,50,1,600,0.003,19.6", "3,4,50,1,600,0.003,19.4"},
         [](CalcSheet &s) {
             StormParams p;
             p.headGround = QStringLiteral("20");
             return runManualStorm(p, s);
         },
         kManualStormColumns,
         true},
        {"自动计算→雨水计算",
         kAutomaticStormSheet,
         {StormCol::Start, StormCol::End, StormCol::Length, StormCol::Area, StormCol::Ground},
         {"1,E,50,1,19.8", "S,3,50,1,19.6", "3,4,50,1,19.4"},
         [](CalcSheet &s) {
             StormParams p;
             p.headGround = QStringLiteral("20");
             return runAutomaticStorm(p, s);
         },
         kAutomaticStormColumns,
         true},
        {"压力流→雨水计算",
         kRoofSheet,
         {RoofCol::Start, RoofCol::End, RoofCol::Length, RoofCol::State, RoofCol::DrainFlow},
         {"1,E,3.5,0", "S,3,8,1", "3,4,6,1,12", "4,5,15,2,12", "5,6,5,3"},
         [](CalcSheet &s) {
             RoofParams p;
             p.material = QStringLiteral("高密度聚乙烯(HDPE)管");
             p.hazenWilliams = QStringLiteral("140");
             return runRoofRainwater(p, s);
         },
         kRoofColumns,
         true},
    };
    return all;
}

std::unique_ptr<CalcSheet> typedSheet(const Module &m, const QString &e, const QString &s) {
    auto sheet = std::make_unique<CalcSheet>(m.sheet);
    setUpSheet(*sheet, {});
    QStringList rows = m.rows;
    rows[0].replace(QStringLiteral(",E,"), u',' + e + u',');
    rows[1].replace(QStringLiteral("S,"), s + u',');
    typeRows(*sheet, m.cols, rows);
    return sheet;
}

// The computed cells of the typed rows, row after row.
QStringList computedCells(const Module &m, const CalcSheet &sheet) {
    QStringList out;
    for (int r = 1; r <= m.rows.size(); ++r)
        for (int c : computedColumns(m.columns)) out << sheet.text(r, c);
    return out;
}

QStringList boxTexts(const RunResult &result) {
    QStringList out;
    for (const CalcMessage &box : result.messages) out << box.text;
    return out;
}

enum class Expect { OneNode, TwoNodes, NoNodeNumber };

}  // namespace

Q_DECLARE_METATYPE(Expect)

class TestNodeNumbersDrawnAlike : public QObject {
    Q_OBJECT

private slots:
    void nodeNumbers_data() {
        QTest::addColumn<int>("module");
        QTest::addColumn<QString>("e");
        QTest::addColumn<QString>("s");
        QTest::addColumn<Expect>("expect");
        const struct {
            const char *name;
            QString e;
            QString s;
            Expect expect;
        } pairs[] = {
            // Each begins with a digit, as the manual storm sheet's end nodes must.
            {"no-break space", QStringLiteral("2 J"), QStringLiteral("2\u00A0J"), Expect::OneNode},
            {"ideographic space", QStringLiteral("2\u3000J"), QStringLiteral("2 J"), Expect::OneNode},
            {"thin space", QStringLiteral("2 J"), QStringLiteral("2\u2009J"), Expect::OneNode},
            {"narrow no-break space", QStringLiteral("2\u202FJ"), QStringLiteral("2\u205FJ"), Expect::OneNode},
            {"precomposed and decomposed", QStringLiteral("2\u00E9"), QStringLiteral("2e\u0301"), Expect::OneNode},
            {"a blank inside", QStringLiteral("2J"), QStringLiteral("2 J"), Expect::TwoNodes},
            // U+202E "12" is drawn "21".
            {"right-to-left override", QStringLiteral("12"), QStringLiteral("\u202E12"), Expect::NoNodeNumber},
            {"left-to-right isolate", QStringLiteral("12"), QStringLiteral("\u206612\u2069"), Expect::NoNodeNumber},
            // U+200F "-2" after "1" is drawn "12-"; the marks show nothing yet turn the signs.
            {"right-to-left mark", QStringLiteral("1-2"), QStringLiteral("1\u200F-2"), Expect::NoNodeNumber},
            {"left-to-right mark", QStringLiteral("1-2"), QStringLiteral("1\u200E-2"), Expect::NoNodeNumber},
            {"Arabic letter mark", QStringLiteral("1-2"), QStringLiteral("1\u061C-2"), Expect::NoNodeNumber},
            // "2" U+2029 "J" is drawn "2J".
            {"line separator", QStringLiteral("2J"), QStringLiteral("2\u2028J"), Expect::NoNodeNumber},
            {"paragraph separator", QStringLiteral("2J"), QStringLiteral("2\u2029J"), Expect::NoNodeNumber},
        };
        for (std::size_t m = 0; m < modules().size(); ++m)
            for (const auto &pair : pairs)
                QTest::addRow("%s, %s", modules()[m].name, pair.name)
                    << static_cast<int>(m) << pair.e << pair.s << pair.expect;
    }
    void nodeNumbers() {
        QFETCH(int, module);
        QFETCH(QString, e);
        QFETCH(QString, s);
        QFETCH(Expect, expect);
        const Module &m = modules()[static_cast<std::size_t>(module)];
        const auto joined = typedSheet(m, QStringLiteral("2J"), QStringLiteral("2J"));
        const RunResult asOneNode = m.run(*joined);
        const QStringList oneNodeCells = computedCells(m, *joined);
        QVERIFY(!oneNodeCells.join(QString()).isEmpty());

        const auto sheet = typedSheet(m, e, s);
        const RunResult result = m.run(*sheet);
        const QStringList cells = computedCells(m, *sheet);
        switch (expect) {
            case Expect::OneNode:
                QCOMPARE(boxTexts(result), boxTexts(asOneNode));
                QCOMPARE(cells, oneNodeCells);
                break;
            case Expect::TwoNodes:
                QVERIFY(cells != oneNodeCells);
                if (m.apartNamed) {
                    QVERIFY(!result.messages.empty());
                    QVERIFY(result.messages.front().id != &SheetMessage::NodeDirection);
                } else {
                    QCOMPARE(boxTexts(result), boxTexts(asOneNode));
                }
                break;
            case Expect::NoNodeNumber: {
                const int row = holdsAt(*sheet, m);
                const bool separated = holdsTextSeparator(s);
                QVERIFY(!result.messages.empty());
                QCOMPARE(result.messages.front().id,
                         separated ? &SheetMessage::NodeSeparator : &SheetMessage::NodeDirection);
                const QString words = separated ? QStringLiteral("第%1行的节点编号含有分行符或分段符")
                                                : QStringLiteral("第%1行的节点编号含有改变文字方向的控制字符");
                QVERIFY2(result.messages.front().text.startsWith(words.arg(row)),
                         qPrintable(result.messages.front().text));
                for (const QString &cell : cells) QCOMPARE(cell, QString());
                break;
            }
        }
    }

private:
    // The row whose node number holds the control, mark or separator.
    static int holdsAt(const CalcSheet &sheet, const Module &m) {
        for (int r = 1; r <= m.rows.size(); ++r)
            for (int c : {m.cols[0], m.cols[1]})
                for (QChar ch : sheet.text(r, c))
                    if ((ch.unicode() >= 0x202A && ch.unicode() <= 0x202E) ||
                        (ch.unicode() >= 0x2066 && ch.unicode() <= 0x2069) || ch.unicode() == 0x200E ||
                        ch.unicode() == 0x200F || ch.unicode() == 0x061C || ch.unicode() == 0x2028 ||
                        ch.unicode() == 0x2029)
                        return r;
        return 0;
    }
};

QTEST_GUILESS_MAIN(TestNodeNumbersDrawnAlike)
#include "test_node_numbers_drawn_alike.moc"
