// The equivalent method for public buildings on sheet 1: the design flow on both sides
// of its switch point, a riser computed by hand, every message with its title, and
// what a stopped or finished run leaves in the sheet.

#include "core/hydraulics/building_alpha_table.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/equivalent_method.h"
#include "water_sheet_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = EquivalentCol;

namespace {

constexpr int kComputed[] = {4, 5, 6, 7, 8, 10, 11};

// One segment per text: "start,end,units,length".
void typeSegments(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        const int r = static_cast<int>(k) + 1;
        for (int i = 0; i < 3; ++i) sheet.setText(r, Col::Start + i, cells.value(i));
        sheet.setText(r, Col::Length, cells.value(3));
    }
}

void fillOldResults(CalcSheet &sheet, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c : kComputed) sheet.setText(r, c, QStringLiteral("old"));
}

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");

}  // namespace

class TestEquivalentMethod : public QObject {
    Q_OBJECT

private slots:
    // qg = 0.2·Ng up to Ng 6.22 whatever α is; above it 0.2·α·√Ng (cut to five
    // characters), but never more than the fixtures' own sum 0.2·Ng (uncut).
    void designFlow_data() {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("flow");
        QTest::newRow("2.5, Ng 10: 0.5·√10 = 1.58114") << "2.5"
                                                       << "10"
                                                       << "1.581";
        QTest::newRow("2.5, Ng 6.22: the sum 1.244") << "2.5"
                                                     << "6.22"
                                                     << "1.244";
        // 0.5·√6.23 = 1.24800 is more than 0.2·6.23.
        QTest::newRow("2.5, Ng 6.23: still the sum") << "2.5"
                                                     << "6.23"
                                                     << "1.246";
        QTest::newRow("2.5, Ng 6.25: both 1.25") << "2.5"
                                                 << "6.25"
                                                 << "1.25";
        QTest::newRow("2.5, Ng 6.3: 0.5·√6.3 = 1.25499") << "2.5"
                                                         << "6.3"
                                                         << "1.254";
        QTest::newRow("2.5, Ng 16") << "2.5"
                                    << "16"
                                    << "2";
        QTest::newRow("2.5, Ng 0.75: fraction") << "2.5"
                                                << "0.75"
                                                << "0.15";
        // Up to 6.22 the sum holds for every α: one flush valve (6 units) needs 1.2 L/s,
        // not the 0.2·1.5·√6 = 0.73 of the formula.
        QTest::newRow("1.5, Ng 6: one flush valve") << "1.5"
                                                    << "6"
                                                    << "1.2";
        QTest::newRow("1.2, Ng 6.22: the sum") << "1.2"
                                               << "6.22"
                                               << "1.244";
        QTest::newRow("1.2, Ng 4: the sum, not 0.24·2") << "1.2"
                                                        << "4"
                                                        << "0.8";
        QTest::newRow("1.2, Ng 1.44: the sum") << "1.2"
                                               << "1.44"
                                               << "0.288";
        QTest::newRow("1.2, Ng 1: the sum") << "1.2"
                                            << "1"
                                            << "0.2";
        // 0.24·√6.23 = 0.599040.
        QTest::newRow("1.2, Ng 6.23: the formula") << "1.2"
                                                   << "6.23"
                                                   << "0.599";
        QTest::newRow("1.2, Ng 9") << "1.2"
                                   << "9"
                                   << "0.72";
        QTest::newRow("3.0, Ng 7: the sum 1.4") << "3.0"
                                                << "7"
                                                << "1.4";
        QTest::newRow("3.0, Ng 9: both 1.8") << "3.0"
                                             << "9"
                                             << "1.8";
        QTest::newRow("3.0, Ng 10: 0.6·√10 = 1.89737") << "3.0"
                                                       << "10"
                                                       << "1.897";
    }

    void designFlow() {
        QFETCH(QString, alpha);
        QFETCH(QString, units);
        QFETCH(QString, flow);
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {QStringLiteral("1,2,%1,10").arg(units)});
        QCOMPARE(runEquivalentMethod({alpha, kSteel}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(1, Col::Flow), flow);
        QVERIFY(!sheet->text(1, Col::Size).isEmpty());
    }

    // The flow never falls while Ng grows, for every alpha of the building table, on
    // either side of 6.22 (above it the formula may start below the sum).
    void designFlowRises() {
        for (const BuildingAlpha &row : BuildingAlphaTable) {
            const double alpha = QString::fromUtf8(row.alpha).toDouble();
            double previous = 0;
            bool aboveFloor = false;
            for (int k = 1; k <= 2000; ++k) {
                const double ng = k * 0.01;
                if (!aboveFloor && ng > kEquivalentSmallFlowNg) {
                    aboveFloor = true;
                    previous = 0;
                }
                const double qg = *equivalentDesignFlow(ng, alpha);
                QVERIFY2(qg >= previous, qPrintable(QStringLiteral("alpha %1, Ng %2").arg(alpha).arg(ng)));
                QVERIFY(qg <= 0.2 * ng + 1e-12);
                previous = qg;
            }
        }
        QVERIFY(!equivalentDesignFlow(-0.5, 2.5));
    }

    // A row whose cumulative Ng carries the row above's counts every fixture of it, so its
    // design flow is never below that row's (GB 50015-2003 3.6.5, note 1), whatever its
    // start node: the floor follows the running sum, which only a row without a sum (a
    // blank row) restarts. α 1.5, steel; DN32 ends at 1.1381, DN40 at 1.508 L/s.
    //   Ng 6.22: 0.2·6.22 = 1.244 -> DN40
    //   Ng 6.72: 0.3·√6.72 = 0.7776888 cut to 0.7776, below 1.244 -> 1.244, DN40
    //   Ng 7.22: 0.3·√7.22 = 0.8061 -> 1.244 still
    //   Ng 27.22: 0.3·√27.22 = 1.565185 cut to 1.565 -> DN50
    // After a blank row the sum starts again at 0.5: 0.2·0.5 = 0.1, DN15.
    void continuedRowsNeverFlowLess_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("continuing") << QStringList{"1,2,6.22,3", "2,3,0.5,3", "3,4,0.5,3", "4,5,20,3"}
                                    << QStringList{"1.244", "1.244", "1.244", "1.565"}
                                    << QStringList{"DN40", "DN40", "DN40", "DN50"};
        QTest::newRow("no start node, the sum carried on")
            << QStringList{"1,2,6.22,3", ",8,0.5,3"} << QStringList{"1.244", "1.244"} << QStringList{"DN40", "DN40"};
        QTest::newRow("after a blank row") << QStringList{"1,2,6.22,3", ",,,", "7,8,0.5,3"}
                                           << QStringList{"1.244", "", "0.1"} << QStringList{"DN40", "", "DN15"};
    }

    void continuedRowsNeverFlowLess() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, segments);
        QCOMPARE(runEquivalentMethod({QStringLiteral("1.5"), kSteel}, *sheet).messages, CalcMessages{});
        for (int r = 1; r <= static_cast<int>(segments.size()); ++r) {
            QCOMPARE(sheet->text(r, Col::Flow), flows[r - 1]);
            QCOMPARE(sheet->text(r, Col::Size), sizes[r - 1]);
        }
    }

    // A hotel riser by hand, steel (C 100), alpha 2.5:
    //   row  Ng  qg                         size  v = 4000·q/(π·dj²)      i (single)  L   iL      sum
    //   1    2   0.2·2 = 0.4 (2 <= 6.22)    DN25  0.753396 -> "0.75"     0.5676492   4   2.271   2.271
    //   2    10  0.5·√10 = 1.581139 -> 1.581 DN50 0.744450 -> "0.74"     0.2467613   6   1.481   3.752
    //   3    40  0.5·√40 = 3.162278 -> 3.162 DN50 1.488899 -> "1.49"     0.8895748   12  10.675  14.427
    //   (DN20 ends at 0.3221, DN40 at 1.508, DN50 at 3.1856 L/s;
    //   i = 105·100^-1.85·dj^-4.87·q^1.85 with dj in m and q in m³/s.)
    void hotelRiser() {
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {"1,2,2,4", "2,3,8,6", "3,4,30,12"});
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::Ng, Col::TotalLoss),
                 (QStringList{"2", "0.4", "DN25", "0.75", "0.568", "4", "2.271", "2.271"}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Ng, Col::TotalLoss),
                 (QStringList{"10", "1.581", "DN50", "0.74", "0.247", "6", "1.481", "3.752"}));
        QCOMPARE(rowTexts(*sheet, 3, Col::Ng, Col::TotalLoss),
                 (QStringList{"40", "3.162", "DN50", "1.49", "0.89", "12", "10.675", "14.427"}));
    }

    // One segment 1-2 of Ng 10 and 10 m in each material: 1.581 L/s.
    //   steel  C 100 DN50: i 0.2467613, iL 2.468; copper C 130 DN50: i 0.1518734, iL 1.519;
    //   plastic C 140 De50 (dj 46): v 0.951319 -> "0.95", i 0.2405724, iL 2.406.
    void materials_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("expected");  // columns 4 to 11
        QTest::newRow("steel") << kSteel << QStringList{"10", "1.581", "DN50", "0.74", "0.247", "10", "2.468", "2.468"};
        QTest::newRow("copper") << kCopper
                                << QStringList{"10", "1.581", "DN50", "0.74", "0.152", "10", "1.519", "1.519"};
        QTest::newRow("plastic") << kPlastic
                                 << QStringList{"10", "1.581", "De50", "0.95", "0.241", "10", "2.406", "2.406"};
        QTest::newRow("unknown text sizes as copper")
            << QStringLiteral("不锈钢") << QStringList{"10", "1.581", "DN50", "0.74", "0.152", "10", "1.519", "1.519"};
    }

    void materials() {
        QFETCH(QString, material);
        QFETCH(QStringList, expected);
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {"1,2,10,10"});
        QCOMPARE(runEquivalentMethod({QStringLiteral("2.5"), material}, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::Ng, Col::TotalLoss), expected);
    }

    // Every message, its title, and what the stopping row keeps; rows 1 to 8 hold
    // results of an earlier run beforehand, and none of them may survive below the stop.
    void messages_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("writtenThrough");
        const QString ok = "1,2,4,3";
        // The first row of a path has nothing above it to carry (a later row with a length
        // and no units of its own carries the row above's sum).
        QTest::newRow("fixture units 0") << kSteel << QStringList{"1,2,0,3", "2,3,4,3"} << 1
                                         << "请输入第1行的当量数！"
                                         << "提示" << 3;
        QTest::newRow("fixture units empty") << kSteel << QStringList{"1,2,,3"} << 1 << "请输入第1行的当量数！"
                                             << "提示" << 3;
        QTest::newRow("negative units") << kSteel << QStringList{ok, "2,3,-5,3", "3,4,4,3"} << 2
                                        << "第2行此段管道当量数(Ng)应为不小于0的数字"
                                        << "提示" << int{Col::RowNumber};
        // 0.5·√70000 = 132.29 L/s, beyond DN300's 131.51.
        QTest::newRow("above DN300, steel") << kSteel << QStringList{ok, "2,3,4,3", "3,4,4,3", "4,5,70000,3"} << 4
                                            << "数据输入超出了用水范围，请检查输入的当量数值！"
                                            << "提示" << int{Col::Flow};
        QTest::newRow("above DN300, copper")
            << kCopper << QStringList{"4,5,70000,3"} << 1 << "数据输入超出了用水范围，请检查输入的当量数值！"
            << "提示" << int{Col::Flow};
        // 0.5·√160000 = 200 L/s, beyond De400's 199.87.
        QTest::newRow("above De400, plastic")
            << kPlastic << QStringList{ok, "2,3,160000,3"} << 2 << "数据输入超出了用水范围，请检查输入的当量数值！"
            << "警告" << int{Col::Flow};
    }

    void messages() {
        QFETCH(QString, material);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, writtenThrough);
        auto sheet = setUpSheet(1);
        fillOldResults(*sheet, 8);
        typeSegments(*sheet, segments);

        QCOMPARE(runEquivalentMethod({QStringLiteral("2.5"), material}, *sheet).messages,
                 (CalcMessages{{text, title}}));
        for (int r = 1; r < row; ++r)
            for (int c : kComputed) QVERIFY(!sheet->isEmpty(r, c) && sheet->text(r, c) != u"old");
        for (int c : kComputed) {
            const QString cell = sheet->text(row, c);
            QVERIFY2(c <= writtenThrough ? !cell.isEmpty() && cell != u"old" : cell.isEmpty(),
                     qPrintable(QStringLiteral("column %1: %2").arg(c).arg(cell)));
        }
        for (int r = row + 1; r <= sheet->lastRow(); ++r)
            for (int c : kComputed) QVERIFY(sheet->isEmpty(r, c));
        for (qsizetype k = 0; k < segments.size(); ++k)
            QCOMPARE(sheet->text(static_cast<int>(k) + 1, Col::Length), QStringLiteral("3"));
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // Results beyond every number: a flow that the five-character cut cannot hold goes
    // the out-of-range way; a sum or loss beyond a double stops the row with a message
    // that names it. Nothing is written as "0" or "inf", and nothing passes as success.
    void resultsBeyondEveryNumber_data() {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("writtenThrough");  // last computed column the stopping row keeps
        // Inputs beyond what a run carries to a cell a person can read are named before
        // anything is computed: 0.5·√1E31 would be 1.58E+15 L/s, 1E+308 m a loss beyond a
        // double.
        QTest::newRow("units 1e31") << "2.5" << QStringList{"1,2,1e31,3"} << 1
                                    << "第1行此段管道当量数(Ng)的数值太大，无法计算（绝对值应不大于1000000）" << 0;
        QTest::newRow("cumulative Ng") << "" << QStringList{"1,2,1e308,3", "2,3,1e308,3"} << 1
                                       << "以下输入数据有误，未计算：\nα值应为不小于0.1的数字\n"
                                          "第1、2行此段管道当量数(Ng)的数值太大，无法计算（绝对值应不大于1000000）"
                                       << 0;
        QTest::newRow("segment loss") << "2.5" << QStringList{"1,2,0.85,1e308"} << 1
                                      << "第1行管段长度 (m)的数值太大，无法计算（绝对值应不大于100000）" << 0;
        QTest::newRow("running loss") << "2.5" << QStringList{"1,2,0.85,9e307", "2,3,0.85,9e307"} << 1
                                      << "第1、2行管段长度 (m)的数值太大，无法计算（绝对值应不大于100000）" << 0;
    }

    void resultsBeyondEveryNumber() {
        QFETCH(QString, alpha);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, writtenThrough);
        auto sheet = setUpSheet(1);
        fillOldResults(*sheet, 4);
        typeSegments(*sheet, segments);
        QCOMPARE(runEquivalentMethod({alpha, kSteel}, *sheet).messages, (CalcMessages{{text, QStringLiteral("提示")}}));
        for (int r = 1; r < row; ++r)
            for (int c : kComputed) QVERIFY(!sheet->isEmpty(r, c) && sheet->text(r, c) != u"old");
        for (int c : kComputed) {
            const QString cell = sheet->text(row, c);
            QVERIFY2(c <= writtenThrough ? !cell.isEmpty() && cell != u"old" : cell.isEmpty(),
                     qPrintable(QStringLiteral("column %1: %2").arg(c).arg(cell)));
        }
        for (int r = row + 1; r <= sheet->lastRow(); ++r)
            for (int c : kComputed) QVERIFY(sheet->isEmpty(r, c));
        QVERIFY(!holdsNonNumber(*sheet));
    }

    void firstRowEmpty() {
        auto sheet = setUpSheet(1);
        fillOldResults(*sheet, 3);
        typeSegments(*sheet, {"1,,4,3", "2,3,4,3"});
        sheet->setText(4, Col::Start, QStringLiteral("3"));
        const SheetData before = sheet->data();
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, (CalcMessages{{QStringLiteral("请输入第一行数据！")}}));
        QCOMPARE(sheet->data(), before);
    }

    // Row 1's Ng is the typed text; later sums are plain text without a leading zero;
    // a skipped row keeps its inputs but not an earlier run's results, so the next row's
    // sum starts afresh.
    void runningSums() {
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {"1,2,0.50,3", "2,3,0.25,3", "3,,4,3", "4,5,1,3", "5,,4,3", "6,7,2,3"});
        typeRow(*sheet, 3, {{Col::Ng, "20"}, {Col::Size, "DN40"}});
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(1, Col::Ng), QStringLiteral("0.5"));
        QCOMPARE(rowTexts(*sheet, 2, Col::Ng, Col::Flow), (QStringList{"0.75", "0.15"}));
        QCOMPARE(rowTexts(*sheet, 3, 1, Col::Size), (QStringList{"3", "", "4", "", "", ""}));
        QCOMPARE(rowTexts(*sheet, 4, Col::Ng, Col::Flow), (QStringList{"1", "0.2"}));
        QCOMPARE(rowTexts(*sheet, 5, 1, Col::Flow), (QStringList{"5", "", "4", "", ""}));
        QCOMPARE(rowTexts(*sheet, 6, Col::Ng, Col::Flow), (QStringList{"2", "0.4"}));
        QCOMPARE(sheet->text(6, Col::TotalLoss), sheet->text(6, Col::SegmentLoss));
    }

    // A run empties, before it starts, the results that an earlier run left in the rows
    // it now skips; the inputs there stay. Three segments of 4 units and 3 m were
    // computed (Ng 4, 8, 12); then end nodes are emptied and the sheet computed again.
    void skippedRowsLoseOldResults_data() {
        QTest::addColumn<QList<int>>("blanked");  // rows whose end node is emptied
        QTest::addColumn<QStringList>("ng");      // column 4 of rows 1 to 3 afterwards
        QTest::newRow("middle row") << QList<int>{2} << QStringList{"4", "", "4"};
        QTest::newRow("last row") << QList<int>{3} << QStringList{"4", "8", ""};
        QTest::newRow("two rows") << QList<int>{2, 3} << QStringList{"4", "", ""};
    }

    void skippedRowsLoseOldResults() {
        QFETCH(QList<int>, blanked);
        QFETCH(QStringList, ng);
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {"1,2,4,3", "2,3,4,3", "3,4,4,3"});
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(3, Col::Ng), QStringLiteral("12"));
        for (int r : blanked) sheet->setText(r, Col::End, QString());
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE((QStringList{sheet->text(1, Col::Ng), sheet->text(2, Col::Ng), sheet->text(3, Col::Ng)}), ng);
        for (int r : blanked) {
            for (int c : kComputed) QVERIFY(sheet->isEmpty(r, c));
            QCOMPARE(rowTexts(*sheet, r, Col::Start, Col::Units), (QStringList{QString::number(r), "", "4"}));
            QCOMPARE(sheet->text(r, Col::Length), QStringLiteral("3"));
        }
    }

    // The end of every run: rows whose end node and fixture units are empty lose their
    // computed columns and the start node chained from the end node above; a typed start
    // node and a typed length stay.
    void endOfRunClearing() {
        auto sheet = setUpSheet(1);
        fillOldResults(*sheet, 8);
        typeSegments(*sheet, {"1,2,4,3", "2,3,4,3", "3,4,4,3", "4,5,4,3"});
        sheet->setText(5, Col::Start, QStringLiteral("5"));
        typeRow(*sheet, 6, {{Col::Start, "6"}, {Col::Length, "7.5"}});
        QCOMPARE(runEquivalentMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 5, 1, Col::TotalLoss), QStringList(11, QString()));
        QStringList row6(11, QString());
        row6[Col::Start - 1] = "6";
        row6[Col::Length - 1] = "7.5";
        QCOMPARE(rowTexts(*sheet, 6, 1, Col::TotalLoss), row6);
    }

    void oneChangePerRun() {
        auto sheet = setUpSheet(1);
        typeSegments(*sheet, {"1,2,4,3", "2,3,4,3"});
        QSignalSpy spy(sheet.get(), &CalcSheet::cellsChanged);
        runEquivalentMethod({}, *sheet);
        QCOMPARE(spy.count(), 1);
    }

    void buildingAlpha_data() {
        QTest::addColumn<QString>("building");
        QTest::addColumn<QString>("alpha");  // empty: the box stays as it is
        QTest::newRow("kindergarten") << "幼儿园、托儿所、养老院"
                                      << "1.2";
        QTest::newRow("clinic") << "门诊部、诊疗所"
                                << "1.4";
        QTest::newRow("office") << "办公楼、商场"
                                << "1.5";
        QTest::newRow("school") << "学校"
                                << "1.8";
        QTest::newRow("hospital") << "医院、疗养院、修养所"
                                  << "2.0";
        QTest::newRow("hotel, the default") << QString::fromUtf8(kDefaultBuilding) << "2.5";
        QTest::newRow("station") << "客运站、会展中心、公共厕所"
                                 << "3.0";
        QTest::newRow("outside the table") << "住宅"
                                           << "";
    }

    void buildingAlpha() {
        QFETCH(QString, building);
        QFETCH(QString, alpha);
        QCOMPARE(quorvel::buildingAlpha(building).value_or(QString()), alpha);
    }
};

QTEST_GUILESS_MAIN(TestEquivalentMethod)
#include "test_equivalent_method.moc"
