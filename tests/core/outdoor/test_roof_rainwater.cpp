// The roof siphonic rainwater run on sheet 14: a system of risers, suspended pipes, a
// downpipe and a discharge pipe worked by hand for the three size series, the check of
// typed sizes, the summary rows and their colours, and the faults of the old run that
// must not come back: summary rows left behind or written over data rows, a row without
// a known size computed with the bore of the row above, two systems summed into one
// summary, and a drain flow the run wrote kept after the panel changed.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_messages.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QTest>
#include <memory>

using namespace quorvel;
using Col = RoofCol;

namespace {

std::unique_ptr<CalcSheet> roofSheet() {
    auto sheet = std::make_unique<CalcSheet>(14);
    setUpSheet(*sheet, {});
    return sheet;
}

// One segment per text: "start,end,length,state,drain flow,size" into columns 1 to 5 and 7.
void typeSegments(CalcSheet &sheet, const QStringList &rows, int firstRow = 1) {
    constexpr int cols[] = {Col::Start, Col::End, Col::Length, Col::State, Col::DrainFlow, Col::Size};
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        for (int i = 0; i < 6; ++i) sheet.setText(firstRow + static_cast<int>(k), cols[i], cells.value(i));
    }
}

// Columns 5 to 10 of a row.
QStringList cells(const CalcSheet &sheet, int row) {
    QStringList out;
    for (int c = Col::DrainFlow; c <= Col::TotalLoss; ++c) out << sheet.text(row, c);
    return out;
}

RoofParams params(const QString &material, const QString &c, bool check = false) {
    RoofParams p;
    p.material = material;
    p.hazenWilliams = c;
    p.check = check;
    return p;
}
RoofParams hdpe() { return params(QStringLiteral("高密度聚乙烯(HDPE)管"), QStringLiteral("140")); }

QString caption(int k) { return QString::fromUtf8(kRoofSummaryCaptions[k]); }
// The caption of a summary row after the rows of the system it belongs to ("1至5").
QString caption(int k, const QString &rows) { return QStringLiteral("第%1行 ").arg(rows) + caption(k); }

// The first summary row: the one whose unit-loss cell ends in the first caption; 0 when
// the sheet has none.
int firstSummaryRow(const CalcSheet &sheet) {
    for (int r = 1; r <= sheet.lastRow(); ++r)
        if (sheet.text(r, Col::UnitLoss).endsWith(caption(0))) return r;
    return 0;
}

// The texts of the run's boxes, in order.
QStringList boxTexts(const RunResult &result) {
    QStringList out;
    for (const CalcMessage &m : result.messages) out << m.text;
    return out;
}

// The texts of the run's failures, in order.
QStringList failureTexts(const RunResult &result) {
    QStringList out;
    for (const CalcMessage &m : result.failures.messages()) out << m.text;
    return out;
}

QString belowSystemBox(const QString &rows, const QString &gap) {
    return QStringLiteral(
               "第%1行未计算：第%2行的管道长度为空，计算在该行之前结束；一张计算表只计算一个屋面虹吸雨水系统。")
        .arg(rows, gap);
}

// Two risers' worth of drains on a suspended pipe, the downpipe and the discharge pipe:
// 3.5 m of riser and 15 m of downpipe give the siphon 18.5 m of head.
const QStringList kSystem{"1,2,3.5,0", "2,3,8,1", "3,4,6,1,12", "4,5,15,2,12", "5,6,5,3"};

}  // namespace

class TestRoofRainwater : public QObject {
    Q_OBJECT

private slots:
    void designedSystem_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("summary");
        QTest::newRow("HDPE") << "高密度聚乙烯(HDPE)管"
                              << "140"
                              << QList<QStringList>{{"12", "12", "De90", "2.165", "0.545", "1.908"},
                                                    {"12", "24", "De125", "2.303", "0.422", "5.284"},
                                                    {"12", "36", "De160", "2.037", "0.247", "6.766"},
                                                    {"", "36", "De110", "4.321", "1.54", "29.866"},
                                                    {"", "36", "De225", "1.03", "0.047", "30.101"}}
                              << QStringList{"4.858", "0.53", "136.3084"};
        QTest::newRow("stainless") << "不锈钢(SS)管"
                                   << "130"
                                   << QList<QStringList>{{"12", "12", "DN80", "2.417", "0.817", "2.859"},
                                                         {"12", "24", "DN125", "1.808", "0.268", "5.003"},
                                                         {"12", "36", "DN150", "1.908", "0.241", "6.449"},
                                                         {"", "36", "DN100", "4.158", "1.608", "30.569"},
                                                         {"", "36", "DN200", "1.169", "0.073", "30.934"}}
                                   << QStringList{"3.59", "0.683", "134.8226"};
        QTest::newRow("cast iron") << "铸铁(CI)管"
                                   << "100"
                                   << QList<QStringList>{{"12", "12", "DN75", "3.404", "3.053", "10.686"},
                                                         {"12", "24", "DN125", "1.808", "0.436", "14.174"},
                                                         {"12", "36", "DN150", "1.908", "0.392", "16.526"},
                                                         {"", "36", "DN100", "4.158", "2.613", "55.721"},
                                                         {"", "36", "DN200", "1.169", "0.119", "56.316"}}
                                   << QStringList{"5.84", "0.683", "94.2114"};
    }
    void designedSystem() {
        QFETCH(QString, material);
        QFETCH(QString, c);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, summary);
        auto s = roofSheet();
        typeSegments(*s, kSystem);
        const RunResult result = runRoofRainwater(params(material, c), *s);
        QVERIFY(result.messages.empty());
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 5);
        QCOMPARE(firstSummaryRow(*s), 6);
        for (int r = 1; r <= 5; ++r) QCOMPARE(cells(*s, r), rows[r - 1]);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(s->text(6 + k, Col::UnitLoss), caption(k, QStringLiteral("1至5")));
            QCOMPARE(s->text(6 + k, Col::TotalLoss), summary[k]);
            QCOMPARE(s->background(6 + k, Col::TotalLoss), ComputedCellColor);
        }
    }

    // The method computes one path, from the farthest roof drain to the outfall, each
    // suspended segment taking in one drain. Rows typed as a tree (two risers d1→J and
    // d2→J) would be summed as one line, row 2 carrying both drains' 24 L/s where each
    // riser carries 12: the rows where the path breaks are named, none of them is
    // calculated, and the summary leaves out the totals they would count. Only the
    // system, the rows down to the first blank row, is looked at: a tree below it is
    // named as another system's rows. A node number given on one side only is no break.
    void rowsNotOnOnePath_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QList<int>>("calculated");
        QTest::addColumn<int>("summary");
        QTest::addColumn<QStringList>("totals");
        const QString tree = QStringLiteral(
            "第%1行的前节点编号不是上一行的后节点编号，管段不在一条管路上。"
            "屋面虹吸雨水按从最远的雨水斗到排出管的一条管路逐段计算，第%2行未计算。");
        QTest::newRow("two risers") << QStringList{"d1,J,1.5,0", "d2,J,1.5,0"}
                                    << QStringList{tree.arg(QStringLiteral("2"), QStringLiteral("1、2"))}
                                    << QList<int>{} << 3 << QStringList{"", "无排出管", ""};
        QTest::newRow("a tree below a path")
            << (kSystem + QStringList{"", "d1,J,1.5,0", "d2,J,1.5,0", "J,K,8,1"})
            << QStringList{belowSystemBox(QStringLiteral("7至9"), QStringLiteral("6"))} << QList<int>{1, 2, 3, 4, 5}
            << 10 << QStringList{"4.858", "0.53", "136.3084"};
        QTest::newRow("a path below a tree") << (QStringList{"d1,J,1.5,0", "d2,J,1.5,0", ""} + kSystem)
                                             << QStringList{tree.arg(QStringLiteral("2"), QStringLiteral("1、2")),
                                                            belowSystemBox(QStringLiteral("4至8"), QStringLiteral("3"))}
                                             << QList<int>{} << 9 << QStringList{"", "无排出管", ""};
        QTest::newRow("a start node missing") << QStringList{"d1,J,1.5,0", ",J,1.5,0"} << QStringList{}
                                              << QList<int>{1, 2} << 3 << QStringList{"0", "无排出管", "26.9472"};
        QTest::newRow("node numbers as a person reads them")
            << QStringList{"1,2 ,3.5,0", "２,3,8,1", "\u200B3,4,6,1,12"} << QStringList{} << QList<int>{1, 2, 3} << 4
            << QStringList{"4.858", "无排出管", "24.1744"};
    }
    void rowsNotOnOnePath() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, boxes);
        QFETCH(QList<int>, calculated);
        QFETCH(int, summary);
        QFETCH(QStringList, totals);
        auto s = roofSheet();
        typeSegments(*s, rows);
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(boxTexts(result), boxes);
        for (const CalcMessage &m : result.messages) QCOMPARE(m.title, QStringLiteral("提示"));
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, static_cast<int>(calculated.size()));
        for (int r = 1; r <= rows.size(); ++r) {
            if (rows[r - 1].isEmpty()) continue;
            QCOMPARE(s->isEmpty(r, Col::TotalFlow), !calculated.contains(r));
            if (!calculated.contains(r)) {
                QCOMPARE(cells(*s, r).mid(1), (QStringList{"", "", "", "", ""}));
                QCOMPARE(s->text(r, Col::DrainFlow), rows[r - 1].section(u',', 4, 4));
            }
        }
        QCOMPARE(firstSummaryRow(*s), summary);
        for (int k = 0; k < 3; ++k) QCOMPARE(s->text(summary + k, Col::TotalLoss), totals[k]);
    }

    // A sheet computes one system. The rows with a length below a blank row (or a row with
    // an end node and no length) are another system's: named in one box, not calculated,
    // and left out of the summary, which stands under them. The two systems of the sheet
    // below, HDPE with C 140 and 12 L/s drains, worked by hand from the method: the first
    // has 1 + 20 m of riser and downpipe (210 kPa of head), 10 m of suspended De125 at
    // 0.422 kPa/m (4.22 kPa), its discharge De160 at 1.358 m/s (0.922 kPa) and 44.61 kPa
    // in all, leaving 210 − 1.6·44.61 − 0.922 = 137.702 kPa; the second alone has 40 kPa
    // of head, 40 m of suspended De125 (16.88 kPa) and 23.782 kPa in all, leaving
    // 40 − 1.6·23.782 − 0.922 = 1.0268 kPa, too little. Summed as one, they read 211.0268.
    void oneSystemPerSheet_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("firstRow");  // of the system
        QTest::addColumn<QList<QStringList>>("computed");
        QTest::addColumn<int>("summary");
        QTest::addColumn<QStringList>("totals");
        QTest::addColumn<bool>("residualRed");
        const QStringList first{"1,2,1,0", "2,3,10,1", "3,4,20,2", "4,5,5,3"};
        const QStringList second{"11,12,1,0", "12,13,40,1", "13,14,3,2", "14,15,4,3"};
        // The first riser and the suspended pipe take the panel's drain.
        const QList<QStringList> firstCells{{"12", "12", "De90", "2.165", "0.545", "0.545"},
                                            {"12", "24", "De125", "2.303", "0.422", "4.765"},
                                            {"", "24", "De90", "4.331", "1.963", "44.025"},
                                            {"", "24", "De160", "1.358", "0.117", "44.61"}};
        const QList<QStringList> secondCells{{"12", "12", "De90", "2.165", "0.545", "0.545"},
                                             {"12", "24", "De125", "2.303", "0.422", "17.425"},
                                             {"", "24", "De90", "4.331", "1.963", "23.314"},
                                             {"", "24", "De160", "1.358", "0.117", "23.782"}};
        const QStringList firstTotals{"4.22", "0.922", "137.702"};
        const QStringList secondTotals{"16.88", "0.922", "1.0268"};
        QTest::newRow("two systems, a blank row between")
            << (first + QStringList{""} + second) << QStringList{belowSystemBox(QStringLiteral("6至9"), "5")} << 1
            << firstCells << 10 << firstTotals << false;
        QTest::newRow("two systems, a row without its length between")
            << (first + QStringList{"5,6,,1"} + second)
            << QStringList{QStringLiteral("请输入第5行的管道长度!"), belowSystemBox(QStringLiteral("6至9"), "5")} << 1
            << firstCells << 10 << firstTotals << false;
        QTest::newRow("the first system alone")
            << first << QStringList{} << 1 << firstCells << 5 << firstTotals << false;
        QTest::newRow("the second system alone")
            << second << QStringList{} << 1 << secondCells << 5 << secondTotals << true;
        QTest::newRow("blank rows above the system")
            << (QStringList{"", ""} + second) << QStringList{} << 3 << secondCells << 7 << secondTotals << true;
    }
    void oneSystemPerSheet() {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, boxes);
        QFETCH(int, firstRow);
        QFETCH(QList<QStringList>, computed);
        QFETCH(int, summary);
        QFETCH(QStringList, totals);
        QFETCH(bool, residualRed);
        auto s = roofSheet();
        typeSegments(*s, rows);
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(boxTexts(result), boxes);
        QVERIFY(result.failures.empty());
        QCOMPARE(result.rowsComputed, 4);
        for (int k = 0; k < 4; ++k) QCOMPARE(cells(*s, firstRow + k), computed[k]);
        // Another system's rows keep their inputs and get nothing.
        for (int r = firstRow + 4; r <= rows.size(); ++r) {
            QCOMPARE(cells(*s, r), (QStringList{"", "", "", "", "", ""}));
            QCOMPARE(s->text(r, Col::Length), rows[r - 1].section(u',', 2, 2));
        }
        QCOMPARE(firstSummaryRow(*s), summary);
        for (int k = 0; k < 3; ++k) QCOMPARE(s->text(summary + k, Col::TotalLoss), totals[k]);
        QCOMPARE(s->background(summary, Col::TotalLoss), ComputedCellColor);
        QCOMPARE(s->background(summary + 2, Col::TotalLoss), residualRed ? kRoofAlarmColor : ComputedCellColor);
    }

    // A path typed with node numbers and the same rows without them give the same cells.
    void nodeNumbersChangeNothingOnOnePath() {
        auto withNodes = roofSheet();
        auto without = roofSheet();
        typeSegments(*withNodes, kSystem);
        QStringList bare;
        for (const QString &row : kSystem) bare << QStringLiteral(",,") + row.section(u',', 2);
        typeSegments(*without, bare);
        QVERIFY(runRoofRainwater(hdpe(), *withNodes).messages.empty());
        QVERIFY(runRoofRainwater(hdpe(), *without).messages.empty());
        for (int r = 1; r <= 8; ++r) {
            QCOMPARE(cells(*without, r), cells(*withNodes, r));
            QCOMPARE(without->text(r, Col::UnitLoss), withNodes->text(r, Col::UnitLoss));
        }
        QCOMPARE(cells(*withNodes, 2), (QStringList{"12", "24", "De125", "2.303", "0.422", "5.284"}));
    }

    // Typed sizes: a number is the size of its band, a label stays and is found, a
    // label the table does not know gives no velocity or loss, and the running loss
    // below it and the totals stay empty. The row below the gap is another system's.
    void checkedSystem() {
        auto s = roofSheet();
        typeSegments(
            *s, {"1,2,3.5,0,,50", "2,3,8,1,,DN50", "3,4,6,1,,125", "4,5,4,1,,DN65", "5,6,2,1,,100", "", "7,8,3,0,,80"});
        const RunResult result = runRoofRainwater(params(QStringLiteral("不锈钢(SS)管"), "130", true), *s);
        QCOMPARE(cells(*s, 1), (QStringList{"12", "12", "DN80", "2.417", "0.817", "2.859"}));
        QCOMPARE(cells(*s, 2), (QStringList{"12", "24", "DN50", "11.301", "23.273", "189.043"}));
        QCOMPARE(cells(*s, 3), (QStringList{"12", "36", "DN125", "2.712", "0.568", "192.451"}));
        QCOMPARE(cells(*s, 4), (QStringList{"12", "48", "DN65", "", "", ""}));
        QCOMPARE(s->text(5, Col::Size), QStringLiteral("DN100"));
        QVERIFY(!s->isEmpty(5, Col::UnitLoss));
        QVERIFY(s->isEmpty(5, Col::TotalLoss));
        QCOMPARE(cells(*s, 7), (QStringList{"", "", "80", "", "", ""}));
        QCOMPARE(boxTexts(result), QStringList{belowSystemBox(QStringLiteral("7"), QStringLiteral("6"))});
        QCOMPARE(failureTexts(result),
                 (QStringList{QStringLiteral("第4行没有可用的管径，流速和水损未计算，请检查管径DN(De)或管道状态。"),
                              QStringLiteral("计入第4行的累计水损、悬吊管总水头损失和H-Hz-Hv余压不全，因此留空。")}));
        QCOMPARE(result.failures.messages()[0].id, &RoofMessage::NoSize);
        // The suspended pipes' loss and the residual pressure are not known without row 4's.
        QCOMPARE(firstSummaryRow(*s), 8);
        QCOMPARE(s->text(8, Col::TotalLoss), QString());
        QCOMPARE(s->text(9, Col::TotalLoss), QStringLiteral("无排出管"));
        QCOMPARE(s->text(10, Col::TotalLoss), QString());
    }

    // The design finds no size for a suspended pipe whose flow asks for less than the
    // smallest bore: named, with no velocity or loss from the row above's bore, and the
    // message says why the totals under it are empty.
    void noDesignSize() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,3,0,2", "2,3,8,1,1"});
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(cells(*s, 2), (QStringList{"1", "3", "", "", "", ""}));
        QCOMPARE(firstSummaryRow(*s), 3);
        QCOMPARE(s->text(3, Col::TotalLoss), QString());
        QCOMPARE(s->text(5, Col::TotalLoss), QString());
        QCOMPARE(failureTexts(result),
                 (QStringList{QStringLiteral("第2行没有可用的管径，流速和水损未计算，请检查管径DN(De)或管道状态。"),
                              QStringLiteral("计入第2行的累计水损、悬吊管总水头损失和H-Hz-Hv余压不全，因此留空。")}));
    }

    // A row without a size names the totals that count it as the sheet shows them empty: a
    // riser's or a downpipe's leaves the suspended pipes' loss written, the discharge
    // pipe's also empties the outlet's velocity head, and without room for the summary
    // only the running loss is empty.
    void totalsLeftEmptyAsShown_data() {
        QTest::addColumn<int>("row");      // the row typed "DN65"
        QTest::addColumn<int>("lastRow");  // of the sheet
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QStringList>("summary");  // the totals' cells, rows 5 to 7
        QTest::newRow("riser") << 1 << 150 << "累计水损和H-Hz-Hv余压" << QStringList{"6.08", "3.842", ""};
        QTest::newRow("suspended pipe") << 2 << 150 << "累计水损、悬吊管总水头损失和H-Hz-Hv余压"
                                        << QStringList{"", "3.842", ""};
        QTest::newRow("downpipe") << 3 << 150 << "累计水损和H-Hz-Hv余压" << QStringList{"6.08", "3.842", ""};
        QTest::newRow("discharge pipe") << 4 << 150 << "累计水损、出口流速水头和H-Hz-Hv余压"
                                        << QStringList{"6.08", "", ""};
        QTest::newRow("no room for the summary") << 2 << 6 << "累计水损" << QStringList{"", "", ""};
    }
    void totalsLeftEmptyAsShown() {
        QFETCH(int, row);
        QFETCH(int, lastRow);
        QFETCH(QString, totals);
        QFETCH(QStringList, summary);
        auto s = roofSheet();
        s->setRows(lastRow + 1);
        QStringList rows{"1,2,3.5,0,,80", "2,3,8,1,,100", "3,4,6,2,,100", "4,5,5,3,,100"};
        rows[row - 1] = rows[row - 1].section(u',', 0, 4) + QStringLiteral(",DN65");
        typeSegments(*s, rows);
        const RunResult result = runRoofRainwater(params(QStringLiteral("不锈钢(SS)管"), "130", true), *s);
        QCOMPARE(failureTexts(result),
                 (QStringList{
                     QStringLiteral("第%1行没有可用的管径，流速和水损未计算，请检查管径DN(De)或管道状态。").arg(row),
                     QStringLiteral("计入第%1行的%2不全，因此留空。").arg(row).arg(totals)}));
        for (int r = row; r <= 4; ++r) QVERIFY(s->isEmpty(r, Col::TotalLoss));
        for (int k = 0; k < 3 && 5 + k <= lastRow; ++k) QCOMPARE(s->text(5 + k, Col::TotalLoss), summary[k]);
    }

    // A suspended-pipe loss above 80 kPa and a residual pressure below 10 kPa are red;
    // the limits themselves are not.
    void summaryColours_data() {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("check");
        QTest::addColumn<QString>("suspended");
        QTest::addColumn<QString>("residual");
        QTest::addColumn<bool>("suspendedRed");
        QTest::addColumn<bool>("residualRed");
        QTest::newRow("10 kPa left") << QStringList{"1,2,1,0,0"} << false << "0"
                                     << "10" << false << false;
        QTest::newRow("9.9 kPa left") << QStringList{"1,2,0.99,0,0"} << false << "0"
                                      << "9.9" << false << true;
        QTest::newRow("80 kPa suspended") << QStringList{"1,2,160,1,19.589,De110", "2,3,100,0,0,De110"} << true << "80"
                                          << "792" << false << false;
        QTest::newRow("above 80 kPa") << QStringList{"1,2,160.01,1,19.589,De110", "2,3,200,0,0,De110"} << true
                                      << "80.005"
                                      << "1711.992" << true << false;
    }
    void summaryColours() {
        QFETCH(QStringList, rows);
        QFETCH(bool, check);
        QFETCH(QString, suspended);
        QFETCH(QString, residual);
        QFETCH(bool, suspendedRed);
        QFETCH(bool, residualRed);
        auto s = roofSheet();
        typeSegments(*s, rows);
        runRoofRainwater(params(QStringLiteral("高密度聚乙烯(HDPE)管"), "140", check), *s);
        const int first = firstSummaryRow(*s);
        QCOMPARE(first, static_cast<int>(rows.size()) + 1);
        QCOMPARE(s->text(first, Col::TotalLoss), suspended);
        QCOMPARE(s->text(first + 2, Col::TotalLoss), residual);
        QCOMPARE(s->background(first, Col::TotalLoss), suspendedRed ? kRoofAlarmColor : ComputedCellColor);
        QCOMPARE(s->background(first + 2, Col::TotalLoss), residualRed ? kRoofAlarmColor : ComputedCellColor);
    }

    // An empty sheet: the summary in rows 1 to 3, with nothing left to the siphon.
    void emptySheet() {
        auto s = roofSheet();
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(result.rowsComputed, 0);
        QCOMPARE((QStringList{s->text(1, 10), s->text(2, 10), s->text(3, 10)}), (QStringList{"0", "无排出管", "0"}));
        QCOMPARE(s->background(1, 10), ComputedCellColor);
        QCOMPARE(s->background(3, 10), kRoofAlarmColor);
    }

    // The summary of an earlier run goes, colours included; the new one stands under
    // the last calculated row, below a gap row too, never over data rows.
    void summaryMovesWithTheRows() {
        auto s = roofSheet();
        typeSegments(*s, kSystem);
        s->setText(2, Col::Length, QStringLiteral("400"));  // a suspended loss of 90 kPa
        runRoofRainwater(hdpe(), *s);
        QCOMPARE(s->background(6, Col::TotalLoss), kRoofAlarmColor);
        s->setText(2, Col::Length, QStringLiteral("8"));
        s->setText(5, Col::Length, QString());
        s->setText(5, Col::End, QString());
        s->setText(5, Col::Start, QString());
        runRoofRainwater(hdpe(), *s);
        QCOMPARE(firstSummaryRow(*s), 5);
        QCOMPARE(s->text(5, Col::UnitLoss), caption(0, QStringLiteral("1至4")));
        QCOMPARE(s->text(7, Col::UnitLoss), caption(2, QStringLiteral("1至4")));
        QCOMPARE(s->text(8, Col::UnitLoss), QString());
        QCOMPARE(s->text(8, Col::TotalLoss), QString());
        for (int r = 5; r <= 8; ++r) QCOMPARE(s->background(r, Col::TotalLoss), ComputedCellColor);

        // Rows below a gap are another system's: the summary, still of rows 1 to 4 (no
        // discharge pipe; 185 − 1.6·29.866), stands under them, never over their cells.
        typeSegments(*s, {"", "6,7,2,0", "7,8,5,3"}, 5);
        runRoofRainwater(hdpe(), *s);
        QCOMPARE(firstSummaryRow(*s), 8);
        QCOMPARE(cells(*s, 6), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE(cells(*s, 7), (QStringList{"", "", "", "", "", ""}));
        QCOMPARE((QStringList{s->text(8, Col::TotalLoss), s->text(9, Col::TotalLoss), s->text(10, Col::TotalLoss)}),
                 (QStringList{"4.858", "无排出管", "137.2144"}));
        QCOMPARE(s->text(5, Col::UnitLoss), QString());
    }

    // A sheet without three rows under its last calculated row gets no summary, and
    // says so.
    void summaryWithoutRoom_data() {
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("summaryRow");
        QTest::newRow("150") << 150 << 0;
        QTest::newRow("148") << 148 << 0;
        QTest::newRow("147") << 147 << 148;
    }
    void summaryWithoutRoom() {
        QFETCH(int, lastRow);
        QFETCH(int, summaryRow);
        auto s = roofSheet();
        for (int r = 1; r <= lastRow; ++r) typeSegments(*s, {QStringLiteral("%1,%2,1,1").arg(r).arg(r + 1)}, r);
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(firstSummaryRow(*s), summaryRow);
        QCOMPARE(result.rowsComputed, lastRow);
        QVERIFY(!s->isEmpty(lastRow, Col::TotalLoss));
        if (summaryRow == 0) {
            QCOMPARE(result.messages.size(), std::size_t{1});
            QCOMPARE(result.messages[0].id, &RoofMessage::SummaryNoRoom);
        } else {
            QVERIFY(result.messages.empty());
            QCOMPARE(s->text(150, Col::UnitLoss), caption(2, QStringLiteral("1至147")));
        }
    }

    // The rows with an end node and no length are named in one box; not calculated. An
    // end node of blanks or of a lone zero-width space is none.
    void lengthMissing() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,3,0", "2,3,,1", "3,4,,1", "4,,,1", "5,​,,1", "6,  ,,1"});
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("请输入第2、3行的管道长度!"));
        QCOMPARE(result.rowsComputed, 1);
        for (int c = Col::DrainFlow; c <= Col::Velocity; ++c) QVERIFY(s->isEmpty(2, c));
        QCOMPARE(firstSummaryRow(*s), 2);
    }

    // Drain flows: an empty state reads 0 and gets the panel's flow; downpipes and
    // discharge pipes lose a typed one; a typed one stays elsewhere.
    void drainFlows() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,3,,", "2,3,3,1,5", "3,4,3,2,7", "4,5,3,3,9"});
        RoofParams p = hdpe();
        p.drainFlow = QStringLiteral("10(L/s)");
        runRoofRainwater(p, *s);
        QCOMPARE((QStringList{s->text(1, 5), s->text(2, 5), s->text(3, 5), s->text(4, 5)}),
                 (QStringList{"10(L/s)", "5", "", ""}));
        QCOMPARE((QStringList{s->text(1, 6), s->text(2, 6), s->text(3, 6), s->text(4, 6)}),
                 (QStringList{"10", "15", "15", "15"}));
        QCOMPARE(s->text(1, Col::Size), QStringLiteral("De90"));
    }

    // The panel's flow that a run wrote into an empty drain-flow cell follows the panel at
    // the next run; a flow typed there stays, also one equal to the panel's. A downpipe
    // loses its flow, and a riser that was one gets the panel's again. A cell of blanks
    // alone takes the panel's as an empty one does, and shows it.
    void drainFlowDefaultFollowsThePanel() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,3,0", "2,3,3,1,12", "3,4,3,1", "4,5,3,1,5", "5,6,3,2", "6,7,3,3"});
        RoofParams p = hdpe();
        runRoofRainwater(p, *s);
        const auto flows = [&s] {
            QStringList out;
            for (int r = 1; r <= 6; ++r) out << s->text(r, Col::DrainFlow) + u'/' + s->text(r, Col::TotalFlow);
            return out;
        };
        QCOMPARE(flows(), (QStringList{"12/12", "12/24", "12/36", "5/41", "/41", "/41"}));
        p.drainFlow = QStringLiteral("15");
        runRoofRainwater(p, *s);
        QCOMPARE(flows(), (QStringList{"15/15", "12/27", "15/42", "5/47", "/47", "/47"}));
        s->setText(3, Col::State, QStringLiteral("2"));
        runRoofRainwater(p, *s);
        QCOMPARE(flows().mid(0, 4), (QStringList{"15/15", "12/27", "/27", "5/32"}));
        s->setText(3, Col::State, QStringLiteral("1"));
        p.drainFlow = QStringLiteral("10");
        runRoofRainwater(p, *s);
        QCOMPARE(flows().mid(0, 4), (QStringList{"10/10", "12/22", "10/32", "5/37"}));
        s->setText(3, Col::DrainFlow, QStringLiteral(" "));
        runRoofRainwater(p, *s);
        QCOMPARE(flows().mid(0, 4), (QStringList{"10/10", "12/22", "10/32", "5/37"}));
    }

    // Results of an earlier run never stand beside new inputs; a typed size stays in
    // "系统校核", a designed one goes in "系统计算". A second press gives the same sheet.
    void staleResultsAndRepeatedPresses_data() {
        QTest::addColumn<bool>("check");
        QTest::newRow("系统计算") << false;
        QTest::newRow("系统校核") << true;
    }
    void staleResultsAndRepeatedPresses() {
        QFETCH(bool, check);
        auto s = roofSheet();
        for (int c = Col::TotalFlow; c <= Col::TotalLoss; ++c) s->setText(20, c, QStringLiteral("9.99"));
        s->setText(20, Col::Size, QStringLiteral("DN100"));
        typeSegments(*s, {"1,2,3,0,,De90"});
        RoofParams p = hdpe();
        p.check = check;
        runRoofRainwater(p, *s);
        for (int c : {Col::TotalFlow, Col::Velocity, Col::UnitLoss, Col::TotalLoss}) QVERIFY(s->isEmpty(20, c));
        QCOMPARE(s->text(20, Col::Size), check ? QStringLiteral("DN100") : QString());
        const SheetData first = s->data();
        runRoofRainwater(p, *s);
        QCOMPARE(s->data(), first);
    }

    // Two systems on one sheet (HDPE, C 140, 12 L/s drains): the summary of the first
    // stands under the second system's rows, so its captions name the rows it belongs to,
    // and none of the second system's rows is written over. Worked from the sheet's own
    // unit losses: the suspended pipes 15 m of De125 at 0.422 and 25 m of De160 at 0.247
    // kPa/m, 12.505 kPa; the discharge De225 at 1.03 m/s, 0.53 kPa; 20 m of riser and
    // downpipe, 200 kPa, less 1.6 times the 41.597 kPa lost and the velocity head:
    // 132.9148 kPa.
    void summaryOfTheFirstSystemSaysWhose() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,2,0", "2,3,15,1", "3,4,25,1", "4,6,18,2", "6,7,6,3", "", "21,22,1.5,0", "22,23,30,1",
                          "23,24,8,2", "24,25,5,3"});
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(boxTexts(result), QStringList{belowSystemBox(QStringLiteral("7至10"), QStringLiteral("6"))});
        QCOMPARE(s->text(5, Col::TotalLoss), QStringLiteral("41.597"));
        QCOMPARE(firstSummaryRow(*s), 11);
        QCOMPARE((QStringList{s->text(11, Col::UnitLoss), s->text(12, Col::UnitLoss), s->text(13, Col::UnitLoss)}),
                 (QStringList{"第1至5行 悬吊管总水头损失：", "第1至5行 出口流速水头：", "第1至5行 H-Hz-Hv余压："}));
        QCOMPARE((QStringList{s->text(11, Col::TotalLoss), s->text(12, Col::TotalLoss), s->text(13, Col::TotalLoss)}),
                 (QStringList{"12.505", "0.53", "132.9148"}));
        for (int r = 7; r <= 10; ++r) {
            QCOMPARE(cells(*s, r), (QStringList{"", "", "", "", "", ""}));
            QVERIFY(!s->isEmpty(r, Col::Length));
        }
    }

    // The suspended pipes' loss is summed as the program always summed it, in single
    // precision, and written to the thousandth as the losses above it: 3.3 and 16.7 m of
    // De125 at 0.422 kPa/m (the second segment takes in no drain of its own) are 8.44 kPa,
    // which the single-precision sum held as 8.440001.
    void summaryWithoutBinaryNoise() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,1,0", "2,3,3.3,1", "3,4,16.7,1,0", "4,5,10,2", "5,6,5,3"});
        runRoofRainwater(hdpe(), *s);
        QCOMPARE(s->text(2, Col::UnitLoss), QStringLiteral("0.422"));
        QCOMPARE(s->text(3, Col::UnitLoss), QStringLiteral("0.422"));
        QCOMPARE(s->text(6, Col::TotalLoss), QStringLiteral("8.44"));
    }

    // A negative drain flow is named before the run, and nothing of the system is
    // computed: every flow below it would count it.
    void negativeFlow() {
        auto s = roofSheet();
        typeSegments(*s, {"1,2,3,0,-5", "2,3,3,1,2"});
        const RunResult result = runRoofRainwater(hdpe(), *s);
        QCOMPARE(boxTexts(result), QStringList{QStringLiteral("第1行雨水斗流量(L/s)应为不小于0的数字")});
        QCOMPARE(cells(*s, 1), (QStringList{"-5", "", "", "", "", ""}));
        QVERIFY(result.failures.empty());
        QVERIFY(s->isEmpty(2, Col::TotalFlow));
        QCOMPARE(firstSummaryRow(*s), 0);
    }

    // A coefficient C that rounds to 0 has no loss: said before the run, and no result stays.
    void hazenWilliamsNotPositive() {
        auto s = roofSheet();
        typeSegments(*s, kSystem);
        runRoofRainwater(hdpe(), *s);
        const RunResult result = runRoofRainwater(params(QStringLiteral("铸铁(CI)管"), "0.4"), *s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].text, QStringLiteral("海曾系数应为不小于1的数字"));
        for (int r = 1; r <= 8; ++r)
            for (int c = Col::TotalFlow; c <= Col::TotalLoss; ++c) QVERIFY(s->isEmpty(r, c));
    }
};

QTEST_GUILESS_MAIN(TestRoofRainwater)
#include "test_roof_rainwater.moc"
