// The probability method for dwellings on sheet 0: dwellings computed by hand from the
// national code's formulas, the running sums, every message with its title, and what
// a stopped or finished run leaves in the sheet.

#include "core/hydraulics/probability_flow.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/probability_method.h"
#include "water_sheet_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = ProbabilityCol;

namespace {

constexpr int kComputed[] = {5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16};

// One segment per text: "start,end,units,households,length".
void typeSegments(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        const int r = static_cast<int>(k) + 1;
        for (int i = 0; i < 4; ++i) sheet.setText(r, Col::Start + i, cells.value(i));
        sheet.setText(r, Col::Length, cells.value(4));
    }
}

// Results of an earlier run in every computed cell of the first rows.
void fillOldResults(CalcSheet &sheet, int rows) {
    for (int r = 1; r <= rows; ++r)
        for (int c : kComputed) sheet.setText(r, c, QStringLiteral("old"));
}

ProbabilityParams params(const QString &quota, const QString &kh, const QString &hours, const QString &persons,
                         const QString &material) {
    return {quota, kh, hours, persons, material};
}

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");

}  // namespace

class TestProbabilityMethod : public QObject {
    Q_OBJECT

private slots:
    // GB50015-2003: U0 = q0·m·Kh / (0.2·Ng·T·3600) · 100, the program's
    // q0·m·Kh/720/Ng/T·100 (U0 and αc held in single precision);
    // αc = (√(20000/U0)·(U0/100) − 1) / (20000/U0 − 1)^0.49, which gives the code's
    // table (U0 2.0 → 0.01097, 3.5 → 0.02374); U = (1 + αc·(Ng − 1)^0.49) / √Ng;
    // qg = 0.2·U·Ng, cut to five characters; i = 105·C^-1.85·dj^-4.87·qg^1.85.
    // Expected texts: columns 5 to 16 of each row, column 14 being the typed length.
    void handComputedDwellings_data() {
        QTest::addColumn<ProbabilityParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<QStringList>>("expected");

        // One flat: 1 household of 3.5 persons, Ng 4 (sink 1.0, basin 0.75, WC 0.5,
        // shower 0.75, washing machine 1.0), 5 m of steel pipe (C 100).
        //   U0 = 250·3.5·2.8/720/4/24·100 = 3.54456 %            -> "3.545"
        //   αc = (√(20000/3.54456)·0.0354456 − 1)/(20000/3.54456 − 1)^0.49
        //      = (75.1162·0.0354456 − 1)/5641.45^0.49 = 0.0241319   -> "0.024"
        //   U  = (1 + 0.0241319·3^0.49)/√4 = 0.520670            -> "52.067"
        //   qg = 0.2·0.520670·4 = 0.416536 -> cut 0.4165         -> "0.416"
        //   0.416 L/s > DN20's 0.3221: DN25 (dj 26)
        //   v  = 4000·0.416/(3.1415926·26²) = 0.78353 -> 0.7835  -> "0.78"
        //   i  = 105·100^-1.85·0.026^-4.87·0.0004165^1.85 = 0.6117259 -> "0.612"
        //   iL = 0.6117259·5 = 3.05863                          -> "3.059"
        QTest::newRow("one flat, steel") << params("250", "2.8", "24", "3.5", kSteel) << QStringList{"1,2,4,1,5"}
                                         << QList<QStringList>{{"3.5", "4", "3.545", "0.024", "52.067", "0.416", "DN25",
                                                                "0.78", "0.612", "5", "3.059", "3.059"}};

        // A six-storey block, one riser, two flats of Ng 3.75 per floor, 3 m of plastic
        // pipe (C 140) per floor. m/Ng stays 7/7.5, so U0 is the same on every floor:
        //   U0 = 250·7·2.8/720/7.5/24·100 = 3.780864 %           -> "3.781"
        //   αc = (√5289.80·0.03780864 − 1)/5288.80^0.49 = 0.0262155 -> "0.026"
        //   floor  Ng    U = (1+αc·(Ng−1)^0.49)/√Ng   qg=0.2·U·Ng  cut    size  v            i
        //   1      7.5   0.389101                     0.583652     0.5836 De32  0.88415->.88 0.3599875
        //   2      15    0.282866                     0.848598     0.8485 De40  0.83311->.83 0.2509951
        //   3      22.5  0.235671                     1.060517     1.06   De40  1.04138->1.04 0.3788568
        //   4      30    0.207496                     1.244974     1.244  De50  0.74854->.75 0.1543972
        //   5      37.5  0.188249                     1.411868     1.411  De50  0.84903->.85 0.1949157
        //   6      45    0.174031                     1.566280     1.566  De50  0.94229->.94 0.2363668
        //   (De32 ends at 0.7926, De40 at 1.2215, De50 at 1.9943 L/s; v = 4000·q/(π·dj²)
        //   with the flow cell q.) iL = i·3: 1.08, 0.753, 1.137, 0.463, 0.585, 0.709;
        //   running sum 1.08, 1.833, 2.97, 3.433, 4.018, 4.727.
        QTest::newRow("six storeys, plastic")
            << params("250", "2.8", "24", "3.5", kPlastic)
            << QStringList{"7,6,7.5,2,3", "6,5,7.5,2,3", "5,4,7.5,2,3", "4,3,7.5,2,3", "3,2,7.5,2,3", "2,1,7.5,2,3"}
            << QList<QStringList>{
                   {"7", "7.5", "3.781", "0.026", "38.91", "0.584", "De32", "0.88", "0.36", "3", "1.08", "1.08"},
                   {"14", "15", "3.781", "0.026", "28.287", "0.848", "De40", "0.83", "0.251", "3", "0.753", "1.833"},
                   {"21", "22.5", "3.781", "0.026", "23.567", "1.06", "De40", "1.04", "0.379", "3", "1.137", "2.97"},
                   {"28", "30", "3.781", "0.026", "20.75", "1.244", "De50", "0.75", "0.154", "3", "0.463", "3.433"},
                   {"35", "37.5", "3.781", "0.026", "18.825", "1.411", "De50", "0.85", "0.195", "3", "0.585", "4.018"},
                   {"42", "45", "3.781", "0.026", "17.403", "1.566", "De50", "0.94", "0.236", "3", "0.709", "4.727"}};

        // An eighteen-storey tower, four flats of Ng 4.5 per floor, quota 200 L/人·d,
        // Kh 2.5, 3.2 persons per flat, copper (C 130); the riser in three blocks of
        // six floors (24 flats, Ng 108 each), 18, 18 and 25 m long.
        //   U0 = 200·76.8·2.5/720/108/24·100 = 2.057613 %         -> "2.058"
        //   αc = (√9720.0·0.02057613 − 1)/9719.0^0.49 = 0.0114370 -> "0.011"
        //   block  m      Ng   U         qg=0.2·U·Ng cut    size v             i
        //   1      76.8   108  0.1070893 2.313128    2.313  DN50 1.08913->1.09 0.3070314
        //   2      153.6  216  0.0788552 3.406546    3.406  DN65 0.96606->.97  0.1828363
        //   3      230.4  324  0.0663338 4.298433    4.298  DN65 1.21907->1.22 0.2811594
        //   (DN40 ends at 1.508, DN50 at 3.1856, DN65 at 5.2885 L/s.)
        //   iL: 0.3070314·18 = 5.527, 0.1828363·18 = 3.291, 0.2811594·25 = 7.029;
        //   running sum 5.527, 8.818, 15.847.
        QTest::newRow("eighteen storeys, copper")
            << params("200", "2.5", "24", "3.2", kCopper)
            << QStringList{"A,B,108,24,18", "B,C,108,24,18", "C,D,108,24,25"}
            << QList<QStringList>{{"76.8", "108", "2.058", "0.011", "10.709", "2.313", "DN50", "1.09", "0.307", "18",
                                   "5.527", "5.527"},
                                  {"153.6", "216", "2.058", "0.011", "7.886", "3.406", "DN65", "0.97", "0.183", "18",
                                   "3.291", "8.818"},
                                  {"230.4", "324", "2.058", "0.011", "6.633", "4.298", "DN65", "1.22", "0.281", "25",
                                   "7.029", "15.847"}};

        // U0 of exactly 100 % is still a flow: 720·1·1/720/1/1·100 = 100;
        // αc = (√200·1 − 1)/199^0.49 = 13.14214/13.37977 = 0.982263; U = 1 at Ng 1;
        // qg 0.2 -> DN20, v = 800/(π·20.25²) = 0.621; i = 0.5318693, iL 1.596.
        QTest::newRow("U0 100 %") << params("720", "1", "1", "1", kSteel) << QStringList{"1,2,1,1,3"}
                                  << QList<QStringList>{{"1", "1", "100", "0.982", "100", "0.2", "DN20", "0.62",
                                                         "0.532", "3", "1.596", "1.596"}};
    }

    void handComputedDwellings() {
        QFETCH(ProbabilityParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(QList<QStringList>, expected);
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, segments);
        QCOMPARE(runProbabilityMethod(panel, *sheet).messages, CalcMessages{});
        for (qsizetype k = 0; k < expected.size(); ++k)
            QCOMPARE(rowTexts(*sheet, static_cast<int>(k) + 1, Col::Persons, Col::TotalLoss), expected[k]);
        QCOMPARE(rowTexts(*sheet, static_cast<int>(expected.size()) + 1, 1, Col::TotalLoss),
                 QStringList(16, QString()));
    }

    // Every message, its title, and what the stopping row keeps. The sheet holds
    // results of an earlier run in rows 1 to 8 beforehand: rows above the stop carry
    // new results, the stopping row only what this run wrote before the failing step,
    // and no row below keeps an old size, velocity or loss.
    void messages_data() {
        QTest::addColumn<ProbabilityParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("writtenThrough");  // last computed column the stopping row keeps
        const ProbabilityParams defaults;
        const QString ok = "1,2,4,1,3";
        // The first row of a path has nothing above it to carry (a later row with a length
        // and no units or households of its own carries the row above's sums).
        QTest::newRow("fixture units 0") << defaults << QStringList{"1,2,0,1,3", "2,3,4,1,3"} << 1
                                         << "请输入第1行的当量数！"
                                         << "提示" << 4;
        QTest::newRow("fixture units not a number")
            << defaults << QStringList{"1,2,个,1,3"} << 1 << "第1行此管段当量数(Ng)应为数字"
            << "提示" << 4;
        QTest::newRow("households 0") << defaults << QStringList{"1,2,4,,3", "2,3,4,1,3"} << 1
                                      << "请输入第1行的用水户数！"
                                      << "提示" << 4;
        QTest::newRow("cumulative Ng below 1")
            << defaults << QStringList{"1,2,0.5,1,3"} << 1 << "第1行当量总数不应小于1！"
            << "提示" << int{Col::Ng};
        QTest::newRow("negative units bring Ng below 1")
            << defaults << QStringList{ok, "2,3,-3.5,1,3"} << 2 << "第2行当量总数不应小于1！"
            << "提示" << int{Col::Ng};
        // Panel boxes that U0 cannot take are named before anything is computed.
        QTest::newRow("no hours of use") << params("250", "2.8", "0", "3.5", kSteel) << QStringList{ok} << 1
                                         << "用水小时数T应为不小于1且不大于24的数字"
                                         << "提示" << int{Col::RowNumber};
        QTest::newRow("negative quota") << params("-250", "2.8", "24", "3.5", kSteel) << QStringList{ok} << 1
                                        << "用水定额应为不小于1的数字"
                                        << "提示" << int{Col::RowNumber};
        QTest::newRow("no persons per household") << params("250", "2.8", "24", "", kSteel) << QStringList{ok} << 1
                                                  << "默认每户用水人数应为不小于0.01的数字"
                                                  << "提示" << int{Col::RowNumber};
        QTest::newRow("negative households") << defaults << QStringList{ok, "2,3,4,-2,3"} << 2
                                             << "第2行此段管道用水户数应为不小于0的数字"
                                             << "提示" << int{Col::RowNumber};
        // More than every fixture open: 1000 flats on Ng 10 (with row 1's, 3503.5 persons on
        // Ng 14) give U0 = 250·3503.5·2.8/720/14/24·100 = 1014 %; nothing of the row stays.
        QTest::newRow("U0 above 100 %") << defaults << QStringList{ok, "2,3,10,1000,3"} << 2
                                        << "第2行U0大于100%，请检查用水户数等数据！"
                                        << "提示" << int{Col::RowNumber};
        // q0·m·Kh/720/Ng/T·100 with 720·1.000001·1/720/1/1·100 = 100.0001.
        QTest::newRow("U0 just above 100 %") << params("720", "1", "1", "1", kSteel) << QStringList{"1,2,1,1.000001,3"}
                                             << 1 << "第1行U0大于100%，请检查用水户数等数据！"
                                             << "提示" << int{Col::RowNumber};
        // Ng 100000 with 5000 flats: U0 0.7089 %, qg = 0.2·U0·Ng/100 = 141.78 L/s.
        QTest::newRow("flow above DN300, steel")
            << defaults << QStringList{ok, "2,3,4,1,3", "3,4,4,1,3", "4,5,100000,5000,3"} << 4
            << "数据输入超出了住宅的用水范围，请检查输入的当量数值！"
            << "提示" << int{Col::Flow};
        QTest::newRow("flow above DN300, copper")
            << params("250", "2.8", "24", "3.5", kCopper) << QStringList{"4,5,100000,5000,3"} << 1
            << "数据输入超出了住宅的用水范围，请检查输入的当量数值！"
            << "提示" << int{Col::Flow};
        // Ng 150000 with 7500 flats: qg = 212.7 L/s, beyond De400's 199.87.
        QTest::newRow("flow above De400, plastic")
            << params("250", "2.8", "24", "3.5", kPlastic) << QStringList{ok, "2,3,150000,7500,3"} << 2
            << "数据输入超出了住宅的用水范围，请检查输入的当量数值！"
            << "警告" << int{Col::Flow};
    }

    void messages() {
        QFETCH(ProbabilityParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, writtenThrough);
        auto sheet = setUpSheet(0);
        fillOldResults(*sheet, 8);
        typeSegments(*sheet, segments);

        QCOMPARE(runProbabilityMethod(panel, *sheet).messages, (CalcMessages{{text, title}}));
        for (int r = 1; r < row; ++r)
            for (int c : kComputed) QVERIFY(!sheet->isEmpty(r, c) && sheet->text(r, c) != u"old");
        for (int c : kComputed) {
            const QString cell = sheet->text(row, c);
            QVERIFY2(c <= writtenThrough ? !cell.isEmpty() && cell != u"old" : cell.isEmpty(),
                     qPrintable(QStringLiteral("column %1: %2").arg(c).arg(cell)));
        }
        for (int r = row + 1; r <= sheet->lastRow(); ++r)
            for (int c : kComputed) QVERIFY(sheet->isEmpty(r, c));
        // Typed inputs of every row stay.
        for (qsizetype k = 0; k < segments.size(); ++k)
            QCOMPARE(sheet->text(static_cast<int>(k) + 1, Col::Length), QStringLiteral("3"));
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // Results beyond every number: a flow that the five-character cut cannot hold goes
    // the out-of-range way; a sum or loss beyond a double stops the row with a message
    // that names it. Nothing is written as "0" or "inf", and nothing passes as success.
    void resultsBeyondEveryNumber_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("writtenThrough");  // last computed column the stopping row keeps
        // Inputs beyond what a run carries to a cell a person can read are named before
        // anything is computed (1E+31 units would give a flow of 1.418E+28 L/s).
        QTest::newRow("flow beyond the cut")
            << QStringList{"1,2,1e31,5e29,3"} << 1
            << "以下输入数据有误，未计算：\n第1行此管段当量数(Ng)的数值太大，无法计算（绝对值应不大于1000000）\n"
               "第1行此段管道用水户数的数值太大，无法计算（绝对值应不大于100000）"
            << 0;
        QTest::newRow("cumulative persons")
            << QStringList{"1,2,4,1e308,3"} << 1
            << "第1行此段管道用水户数的数值太大，无法计算（绝对值应不大于100000）" << 0;
        QTest::newRow("running loss") << QStringList{"1,2,1,1,1e308", "2,3,1,1,1e308", "3,4,1,1,1e308"} << 1
                                      << "第1至3行管段长度(m)的数值太大，无法计算（绝对值应不大于100000）" << 0;
    }

    void resultsBeyondEveryNumber() {
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, writtenThrough);
        auto sheet = setUpSheet(0);
        fillOldResults(*sheet, 4);
        typeSegments(*sheet, segments);
        const QString title = QStringLiteral("提示");
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, (CalcMessages{{text, title}}));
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

    // Without an end node in row 1 there is only the message: not even the end-of-run
    // clearing touches the sheet.
    void firstRowEmpty() {
        auto sheet = setUpSheet(0);
        fillOldResults(*sheet, 3);
        typeSegments(*sheet, {"1,,4,1,3", "2,3,4,1,3"});
        sheet->setText(4, Col::Start, QStringLiteral("3"));
        const SheetData before = sheet->data();
        QSignalSpy spy(sheet.get(), &CalcSheet::cellsChanged);
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, (CalcMessages{{QStringLiteral("请输入第一行数据！")}}));
        QCOMPARE(sheet->data(), before);
        QCOMPARE(spy.count(), 0);
    }

    // Sums run in row order; a row without an end node is skipped and keeps its inputs
    // but not an earlier run's results, so the next row's sums start afresh.
    void runningSums() {
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, {"1,2,12.50,2,3", "2,,4,1,3", "3,4,4,1,3", "4,,4,1,3", "5,6,4,1,3"});
        typeRow(*sheet, 2, {{Col::Persons, "100"}, {Col::Ng, "40"}, {Col::Size, "DN80"}});
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, CalcMessages{});
        // Row 1's Ng is the number its units were read as.
        QCOMPARE(rowTexts(*sheet, 1, Col::Persons, Col::Ng), (QStringList{"7", "12.5"}));
        QCOMPARE(rowTexts(*sheet, 2, 1, Col::Size), (QStringList{"2", "", "4", "1", "", "", "", "", "", "", ""}));
        QCOMPARE(rowTexts(*sheet, 3, Col::Persons, Col::Ng), (QStringList{"3.5", "4"}));
        QCOMPARE(rowTexts(*sheet, 4, 1, Col::Ng), (QStringList{"4", "", "4", "1", "", ""}));
        QCOMPARE(rowTexts(*sheet, 5, Col::Persons, Col::Ng), (QStringList{"3.5", "4"}));
        // Row 5 restarts from nothing: one flat of Ng 4, as the hand-computed flat.
        QCOMPARE(rowTexts(*sheet, 5, Col::U0, Col::UnitLoss),
                 (QStringList{"3.545", "0.024", "52.067", "0.416", "DN25", "0.78", "0.612"}));
        // The loss sum goes on from row 4's empty cell.
        QCOMPARE(sheet->text(5, Col::TotalLoss), sheet->text(5, Col::SegmentLoss));
    }

    // A run empties, before it starts, the results that an earlier run left in the rows
    // it now skips; the inputs there stay. Three flats of 4 units were computed (Ng 4, 8,
    // 12; persons 3.5, 7, 10.5); then end nodes are emptied and the sheet computed again.
    void skippedRowsLoseOldResults_data() {
        QTest::addColumn<QList<int>>("blanked");   // rows whose end node is emptied
        QTest::addColumn<QStringList>("ng");       // column 6 of rows 1 to 3 afterwards
        QTest::addColumn<QStringList>("persons");  // column 5 of rows 1 to 3 afterwards
        QTest::newRow("middle row") << QList<int>{2} << QStringList{"4", "", "4"} << QStringList{"3.5", "", "3.5"};
        QTest::newRow("last row") << QList<int>{3} << QStringList{"4", "8", ""} << QStringList{"3.5", "7", ""};
        QTest::newRow("two rows") << QList<int>{2, 3} << QStringList{"4", "", ""} << QStringList{"3.5", "", ""};
    }

    void skippedRowsLoseOldResults() {
        QFETCH(QList<int>, blanked);
        QFETCH(QStringList, ng);
        QFETCH(QStringList, persons);
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, {"1,2,4,1,3", "2,3,4,1,3", "3,4,4,1,3"});
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(3, Col::Ng), QStringLiteral("12"));
        for (int r : blanked) sheet->setText(r, Col::End, QString());
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE((QStringList{sheet->text(1, Col::Ng), sheet->text(2, Col::Ng), sheet->text(3, Col::Ng)}), ng);
        QCOMPARE(
            (QStringList{sheet->text(1, Col::Persons), sheet->text(2, Col::Persons), sheet->text(3, Col::Persons)}),
            persons);
        for (int r : blanked) {
            for (int c : kComputed) QVERIFY(sheet->isEmpty(r, c));
            QCOMPARE(rowTexts(*sheet, r, Col::Start, Col::Households), (QStringList{QString::number(r), "", "4", "1"}));
            QCOMPARE(sheet->text(r, Col::Length), QStringLiteral("3"));
        }
    }

    // Sums and units are read by their leading number; fractions of persons are plain
    // text without a leading zero.
    void leadingNumbers() {
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, {"1,2,4个,1户,5m", "2,3,-1,1,3"});
        QCOMPARE(runProbabilityMethod(params("250L", "2.8", "24h", "0.7", kSteel), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::Persons, Col::Ng), (QStringList{".7", "4"}));
        QCOMPARE(sheet->text(1, Col::SegmentLoss).isEmpty(), false);
        // Negative units pass while the cumulative Ng stays at least 1.
        QCOMPARE(rowTexts(*sheet, 2, Col::Persons, Col::Ng), (QStringList{"1.4", "3"}));
        QVERIFY(!sheet->text(2, Col::Size).isEmpty());
    }

    // Fixture units, households and lengths typed in full-width digits, point and minus
    // read as the numbers a person sees ("２" is no missing unit count); "十二" is none.
    void fullWidthNumbers() {
        auto typed = setUpSheet(0);
        auto fullWidth = setUpSheet(0);
        typeSegments(*typed, {"1,2,12.5,2,5", "2,3,-1,1,3"});
        typeSegments(*fullWidth, {"1,2,１２．５,２,５", "2,3,－１,１,３"});
        QCOMPARE(runProbabilityMethod({}, *typed).messages, CalcMessages{});
        QCOMPARE(runProbabilityMethod({}, *fullWidth).messages, CalcMessages{});
        for (int r : {1, 2})
            for (int c : kComputed)
                if (r != 1 || c != Col::Ng) QCOMPARE(fullWidth->text(r, c), typed->text(r, c));
        QCOMPARE(fullWidth->text(2, Col::Ng), QStringLiteral("11.5"));

        auto words = setUpSheet(0);
        typeSegments(*words, {"1,2,十二,1,3"});
        QCOMPARE(runProbabilityMethod({}, *words).messages,
                 (CalcMessages{{QStringLiteral("第1行此管段当量数(Ng)应为数字")}}));
    }

    // qg = 0.2·U·Ng with U never below U0 (GB 50015 3.6.4: past the end of the table,
    // Ng = 20000/U0, the design flow is the maximum hour's average flow 0.2·U0·Ng), one
    // rule for every Ng; column 9 shows the U the flow took. Default panel, figures
    // computed apart from the program (U0 and αc in single precision):
    //   Ng 20000, 1000 flats: U0 0.708912 %, αc 0.00125805, U 0.821047 % above U0,
    //     qg = 0.2·0.00821047·20000 = 32.84189 -> "32.84", DN150, v 1.7404 -> "1.74".
    //   Ng 20001, 1000 flats: U0 0.7088766 %, U 0.821009 %, qg 32.84200 -> "32.84": the
    //     same rule across 20000, so no step down to 0.2·U0·Ng = 28.36.
    //   Ng 10000, 2500 flats: U0 3.544560 %, αc 0.0241319, U 3.200744 % below U0, so U is
    //     U0 and qg = 0.2·0.0354456·10000 = 70.89120 -> "70.89" (the maximum hour alone
    //     needs 70.89; U itself gave 64.01).
    //   Ng 20000, 5000 flats: the same U0, qg = 0.2·0.0354456·20000 = 141.7824 -> "141.7";
    //     Ng 20001, 5000.25 flats: 141.7895 -> "141.7", where U alone gave 115.7.
    // Plastic pipe, whose ladder reaches 199.87 L/s.
    void largeNg_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("households");
        QTest::addColumn<QStringList>("expected");  // columns 7 to 10
        QTest::newRow("20000, U") << "20000"
                                  << "1000" << QStringList{"0.709", "0.001", "0.821", "32.84"};
        QTest::newRow("20001, U") << "20001"
                                  << "1000" << QStringList{"0.709", "0.001", "0.821", "32.84"};
        QTest::newRow("10000, U0") << "10000"
                                   << "2500" << QStringList{"3.545", "0.024", "3.545", "70.89"};
        QTest::newRow("20000, U0") << "20000"
                                   << "5000" << QStringList{"3.545", "0.024", "3.545", "141.7"};
        QTest::newRow("20001, U0") << "20001"
                                   << "5000.25" << QStringList{"3.545", "0.024", "3.545", "141.7"};
    }

    void largeNg() {
        QFETCH(QString, units);
        QFETCH(QString, households);
        QFETCH(QStringList, expected);
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, {QStringLiteral("1,2,%1,%2,10").arg(units, households)});
        QCOMPARE(runProbabilityMethod(params("250", "2.8", "24", "3.5", kPlastic), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::U0, Col::Flow), expected);
    }

    // Over the panels a user meets (U0 0.5 % to 8 %) and Ng up to 100,000, the design flow
    // is never below the maximum hour's 0.2·U0·Ng and never falls as Ng grows.
    void designFlowNeverBelowTheMaximumHour_data() {
        QTest::addColumn<double>("u0");
        for (double u0 : {0.5, 0.7, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0})
            QTest::newRow(qPrintable(QString::number(u0))) << u0;
    }

    void designFlowNeverBelowTheMaximumHour() {
        QFETCH(double, u0);
        const auto u0Percent = static_cast<float>(u0);
        const float alphaC = probabilityAlphaC(u0Percent);
        double before = 0;
        for (int ng = 1; ng <= 100000; ++ng) {
            const double qg = probabilityDesignFlow(probabilityDesignU(alphaC, u0Percent, ng), ng);
            // To the last bits of a double, which the order of the products may change.
            const double maximumHour = 0.2 * static_cast<double>(u0Percent) / 100 * ng * (1 - 1e-15);
            QVERIFY2(qg >= maximumHour && qg >= before, qPrintable(QStringLiteral("Ng %1: %2").arg(ng).arg(qg)));
            before = qg;
        }
    }

    // The end of every run: rows whose end node and fixture units are empty lose their
    // computed columns and the start node chained from the end node above; a start node
    // typed for a segment not finished yet, households and lengths typed there stay, and
    // a skipped row with fixture units keeps its inputs (its old results went at the
    // start of the run).
    void endOfRunClearing() {
        auto sheet = setUpSheet(0);
        fillOldResults(*sheet, 8);
        typeSegments(*sheet, {"1,2,4,1,3", "2,3,4,1,3", "3,4,4,1,3", "4,5,4,1,3"});
        sheet->setText(5, Col::Start, QStringLiteral("5"));
        typeRow(*sheet, 6, {{Col::Start, "6"}, {Col::Households, "2"}, {Col::Length, "7.5"}});
        typeRow(*sheet, 7, {{Col::Start, "7"}, {Col::Units, "4"}});
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 5, 1, Col::TotalLoss), QStringList(16, QString()));
        QStringList row6(16, QString());
        row6[Col::Start - 1] = "6";
        row6[Col::Households - 1] = "2";
        row6[Col::Length - 1] = "7.5";
        QCOMPARE(rowTexts(*sheet, 6, 1, Col::TotalLoss), row6);
        QCOMPARE(sheet->text(7, Col::Start), QStringLiteral("7"));
        QCOMPARE(rowTexts(*sheet, 7, Col::Start, Col::Units), (QStringList{"7", "", "4"}));
        QCOMPARE(sheet->text(7, Col::Size), QString());
        QCOMPARE(sheet->text(8, Col::Size), QString());
    }

    // Rows that the user appended past row 150 are walked like the others.
    void appendedRows() {
        auto sheet = setUpSheet(0);
        sheet->appendRow();
        typeSegments(*sheet, {"1,2,4,1,3"});
        typeRow(*sheet, 151, {{Col::Start, "9"}, {Col::End, "10"}, {Col::Units, "4"}, {Col::Households, "1"}});
        QCOMPARE(runProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(151, Col::Persons), QStringLiteral("3.5"));
        QCOMPARE(sheet->text(151, Col::Size), QStringLiteral("DN25"));
    }

    // All writes of a run reach the grid as one change.
    void oneChangePerRun() {
        auto sheet = setUpSheet(0);
        typeSegments(*sheet, {"1,2,4,1,3", "2,3,4,1,3"});
        QSignalSpy spy(sheet.get(), &CalcSheet::cellsChanged);
        runProbabilityMethod({}, *sheet);
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestProbabilityMethod)
#include "test_probability_method.moc"
