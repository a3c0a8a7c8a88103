// The probability method of hot water on sheet 5: the worked riser of two rows, every
// message with what its row keeps, inputs that leave U0 without meaning, and that no
// result of an earlier run survives into the next.

#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = HotProbabilityCol;

namespace {

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");

// One segment per text: "start,end,units,households,length".
void typeSegments(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        const int r = static_cast<int>(k) + 1;
        for (int i = 0; i < 4; ++i) sheet.setText(r, Col::Start + i, cells.value(i));
        sheet.setText(r, Col::Length, cells.value(4));
    }
}

HotProbabilityParams heatLossMode(HotProbabilityParams p = {}) {
    p.heat.heatLossMode = true;
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(quorvel::HotProbabilityParams)

class TestHotProbabilityMethod : public QObject {
    Q_OBJECT

private slots:
    // The panel at its start values (80, 4.0, 24, 3.5, steel, hydraulic mode):
    //   row 1: 35 persons, Ng 10: U0 = 80·35·4/720/10/24·100 = 6.481, αc 0.051,
    //          U 36.332 %, qg 0.727 -> DN32 (0.8169), v 0.89, i .599901268829539 cut to
    //          .59990 -> 0.6, iL 2.4;
    //   row 2: 105 persons, Ng 30: U0 6.481, U 23.081 %, qg 1.385 -> DN50, v 0.73,
    //          i 0.258, iL 1.032, running 3.432.
    void workedRiser() {
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {"1,2,10,10,4", "2,3,20,20,4"});
        QCOMPARE(runHotProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(
            rowTexts(*sheet, 1, Col::Persons, Col::TotalLoss),
            (QStringList{"35", "10", "6.481", "0.051", "36.332", "0.727", "DN32", "0.89", "0.6", "4", "2.4", "2.4"}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Persons, Col::TotalLoss),
                 (QStringList{"105", "30", "6.481", "0.051", "23.081", "1.385", "DN50", "0.73", "0.258", "4", "1.032",
                              "3.432"}));
        // In both modes: the default coefficient, the start temperature as its box shows
        // it, and the circumference (2·0.025 + 0.03225)·π; no surface in the hydraulic mode.
        QCOMPARE(rowTexts(*sheet, 1, Col::Insulation, Col::StartTemp), (QStringList{"0.7", "50(℃)"}));
        QCOMPARE(sheet->text(1, Col::Circumference), QStringLiteral("0.258396"));
        QCOMPARE(sheet->text(1, Col::Surface), QString());
        QCOMPARE(sheet->text(1, Col::CirculationFlow), QString());
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // A typed coefficient stays; the start temperature is replaced on every run.
    void typedCoefficientStays() {
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {"1,2,10,10,4"});
        sheet->setText(1, Col::Insulation, QStringLiteral("0.5"));
        sheet->setText(1, Col::StartTemp, QStringLiteral("40"));
        HotProbabilityParams p;
        p.heat.minTemp = QStringLiteral("55(℃)");
        QCOMPARE(runHotProbabilityMethod(p, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::Insulation, Col::StartTemp), (QStringList{"0.5", "55(℃)"}));
    }

    // The design flow takes U, never below U0, whatever Ng is; column 9 shows the U it
    // took, in per cent to three decimals as the cold sheet shows it, so that 0.2·U·Ng
    // gives the flow beside it.
    void designFlowNeverBelowTheMaximumHour_data() {
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("peakFactor");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QStringList>("expected");  // U0, αc, U, qg
        // Quota 250, Kh 2.8, 3.5 persons, 2500 flats of Ng 10000: U0 3.544560 %, αc
        // 0.0241319, U 3.200744 % below U0, so qg = 0.2·0.0354456·10000 = 70.8912 L/s (U
        // alone gave 64.01, under the maximum hour's flow).
        QTest::newRow("Ng 10000") << "250"
                                  << "2.8"
                                  << "1,2,10000,2500,4" << QStringList{"3.545", "0.024", "3.545", "70.891"};
        // The start panel (80, 4.0), 4000 flats of Ng 8000: U0 = 80·14000·4/720/8000/24·100
        // = 3.240741 %, αc 0.0214743, U below U0: qg = 0.2·0.03240741·8000 = 51.852 L/s.
        QTest::newRow("Ng 8000") << "80"
                                 << "4.0"
                                 << "1,2,8000,4000,4" << QStringList{"3.241", "0.021", "3.241", "51.852"};
    }

    void designFlowNeverBelowTheMaximumHour() {
        QFETCH(QString, quota);
        QFETCH(QString, peakFactor);
        QFETCH(QString, segment);
        QFETCH(QStringList, expected);
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {segment});
        HotProbabilityParams p;
        p.quota = quota;
        p.peakFactor = peakFactor;
        QCOMPARE(runHotProbabilityMethod(p, *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::U0, Col::Flow), expected);
    }

    // Every message, its title, the row it stops at, and that the rows above stay whole.
    void messages_data() {
        QTest::addColumn<HotProbabilityParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("written");  // the stopping row's columns 5 to 12
        const QString ok = "1,2,10,10,4";
        const HotProbabilityParams start;
        HotProbabilityParams plastic;
        plastic.material = kPlastic;
        HotProbabilityParams noHours;
        noHours.hours = QStringLiteral("0");
        HotProbabilityParams noQuota;
        noQuota.quota = QString();
        HotProbabilityParams negativeQuota;
        negativeQuota.quota = QStringLiteral("-80");
        HotProbabilityParams noPersons;
        noPersons.personsPerHousehold = QStringLiteral("0");
        const QStringList none{"", "", "", "", "", "", "", ""};

        // The first row of a path has nothing above it to carry (a later row with a length
        // and no households of its own carries the row above's sums).
        QTest::newRow("no households") << start << QStringList{"1,2,20,0,4", "2,3,10,10,4"} << "请输入第1行的用水户数！"
                                       << "提示" << 1 << none;
        QTest::newRow("Ng below 1") << start << QStringList{"1,2,0.5,1,4"} << "当量总数不应小于1！"
                                    << "提示" << 1 << QStringList{"3.5", "0.5", "", "", "", "", "", ""};
        // 35035 persons on Ng 1: U0 = 80·35035·4/720/1/24·100 = 64879.63 %, more than every
        // fixture open: nothing of the row stays.
        QTest::newRow("U0 above 100 %") << start << QStringList{ok, "2,3,-9,10000,4"}
                                        << "第2行U0大于100%，请检查用水户数等数据！"
                                        << "提示" << 2 << none;
        // Ng 20000 of 20000 households: U 5.302 % falls below U0 6.481 %, so the flow takes
        // U0: qg = 0.2·0.0648148·20000 = 259.259 L/s, beyond DN300 and De400.
        QTest::newRow("beyond DN300") << start << QStringList{"1,2,20000,20000,4"}
                                      << "数据输入超出了住宅的用水范围，请检查输入的当量数值！"
                                      << "提示" << 1
                                      << QStringList{"70000", "20000", "6.481", "0.051", "6.481", "259.259", "", ""};
        QTest::newRow("beyond De400, plastic")
            << plastic << QStringList{"1,2,20000,20000,4"} << "数据输入超出了住宅的用水范围，请检查输入的当量数值！"
            << "警告" << 1 << QStringList{"70000", "20000", "6.481", "0.051", "6.481", "259.259", "", ""};
        // Panel boxes that U0 cannot take are named before anything is computed.
        QTest::newRow("no hours of use") << noHours << QStringList{ok} << "用水小时数T应为不小于1且不大于24的数字"
                                         << "提示" << 1 << none;
        QTest::newRow("empty quota") << noQuota << QStringList{ok} << "用水定额应为不小于1的数字"
                                     << "提示" << 1 << none;
        QTest::newRow("negative quota") << negativeQuota << QStringList{ok} << "用水定额应为不小于1的数字"
                                        << "提示" << 1 << none;
        QTest::newRow("no persons per household")
            << noPersons << QStringList{ok} << "默认每户用水人数应为不小于0.01的数字"
            << "提示" << 1 << none;
    }

    void messages() {
        QFETCH(HotProbabilityParams, params);
        QFETCH(QStringList, segments);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, row);
        QFETCH(QStringList, written);
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, segments);
        // Results of an earlier run everywhere below the heading.
        for (int r = 1; r <= 8; ++r)
            for (int c : computedColumns(kHotProbabilityColumns)) sheet->setText(r, c, QStringLiteral("7"));

        const CalcMessages messages = runHotProbabilityMethod(params, *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, text);
        QCOMPARE(messages[0].title, title);
        for (int r = 1; r < row; ++r) QVERIFY(!sheet->isEmpty(r, Col::TotalLoss));
        QCOMPARE(rowTexts(*sheet, row, Col::Persons, Col::Velocity), written);
        for (int c : {Col::UnitLoss, Col::SegmentLoss, Col::TotalLoss}) QCOMPARE(sheet->text(row, c), QString());
        for (int r = row + 1; r <= 8; ++r) QCOMPARE(sheet->text(r, Col::Persons), QString());
        QVERIFY(!holdsNonNumber(*sheet));
    }

    void firstRowMissing() {
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {"1,,10,10,4", "2,3,10,10,4"});
        sheet->setText(2, Col::Flow, QStringLiteral("7"));
        const CalcMessages messages = runHotProbabilityMethod(heatLossMode(), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].id, &SheetMessage::FirstRowMissing);
        QCOMPARE(sheet->text(2, Col::Flow), QStringLiteral("7"));  // nothing runs, nothing is emptied
        QCOMPARE(sheet->text(2, Col::Start), QStringLiteral("2"));
    }

    // A row without an end node is skipped; the row below it starts its sums afresh, as
    // the skipped row holds nothing. A row with an end node but no fixture units adds none.
    void skippedRowsAndEmptyUnits() {
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {"1,2,10,10,4", "2,,20,20,4", "3,4,10,10,4", "4,5,,10,4"});
        sheet->setText(2, Col::Persons, QStringLiteral("999"));  // an earlier run's
        QCOMPARE(runHotProbabilityMethod({}, *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(2, Col::Persons), QString());
        QCOMPARE(rowTexts(*sheet, 3, Col::Persons, Col::Ng), (QStringList{"35", "10"}));
        QCOMPARE(rowTexts(*sheet, 4, Col::Persons, Col::Ng), (QStringList{"70", "10"}));
        QCOMPARE(sheet->text(3, Col::TotalLoss), QStringLiteral("2.4"));
        // The skipped row keeps what the user typed: it has fixture units.
        QCOMPARE(sheet->text(2, Col::Units), QStringLiteral("20"));
    }

    // Nothing an earlier run wrote stays to be read: a refused row 2 in the heat-loss mode
    // leaves no result of the earlier run anywhere, and computes none (the temperatures of
    // row 1 alone would be those of a line ending there).
    void noStaleResults() {
        auto sheet = setUpSheet(5);
        typeSegments(*sheet, {"1,2,10,10,10", "2,3,20,20,10", "3,4,10,10,10"});
        QCOMPARE(runHotProbabilityMethod(heatLossMode(), *sheet).messages, CalcMessages{});
        QVERIFY(!sheet->isEmpty(3, Col::Surface));

        sheet->setText(2, Col::Households, QStringLiteral("abc"));
        const CalcMessages messages = runHotProbabilityMethod(heatLossMode(), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, QStringLiteral("第2行此段管道用水户数应为不小于0的数字"));
        for (int r = 1; r <= 4; ++r)
            for (int c : computedColumns(kHotProbabilityColumns)) QCOMPARE(sheet->text(r, c), QString());
    }
};

QTEST_GUILESS_MAIN(TestHotProbabilityMethod)
#include "test_hot_probability_method.moc"
