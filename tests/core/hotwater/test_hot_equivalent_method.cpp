// The equivalent method of hot water on sheet 6: the design flow on both sides of its
// floor, sized rows worked by hand, every message with what its row keeps, and the
// rows that the pass computes or skips.

#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_messages.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = HotEquivalentCol;

namespace {

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");

// One segment per text: "start,end,units,length".
void typeSegments(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        const int r = static_cast<int>(k) + 1;
        for (int i = 0; i < 3; ++i) sheet.setText(r, Col::Start + i, cells.value(i));
        sheet.setText(r, Col::Length, cells.value(3));
    }
}

HotEquivalentParams params(const QString &alpha, const QString &material = kSteel, bool heatLoss = false) {
    HotEquivalentParams p;
    p.alpha = alpha;
    p.material = material;
    p.heat.heatLossMode = heatLoss;
    return p;
}

}  // namespace

Q_DECLARE_METATYPE(quorvel::HotEquivalentParams)

class TestHotEquivalentMethod : public QObject {
    Q_OBJECT

private slots:
    // Up to 6.22 units the fixtures' own flow 0.2·Ng, whatever α; above it 0.2·α·√Ng, but
    // never more than 0.2·Ng. A branch with one flush valve (6 units) keeps its 1.2 L/s.
    void designFlow_data() {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("flow");
        QTest::newRow("2.5, Ng 6.22: the sum") << "2.5"
                                               << "6.22"
                                               << "1.244";
        QTest::newRow("1.2, Ng 6.22: the sum, whatever α") << "1.2"
                                                           << "6.22"
                                                           << "1.244";
        QTest::newRow("1.5, Ng 6: one flush valve") << "1.5"
                                                    << "6"
                                                    << "1.2";
        // 0.5·√6.23 = 1.24800 is more than 0.2·6.23.
        QTest::newRow("2.5, Ng 6.23: never more than the sum") << "2.5"
                                                               << "6.23"
                                                               << "1.246";
        QTest::newRow("2.5, Ng 6.25: both 1.25") << "2.5"
                                                 << "6.25"
                                                 << "1.25";
        QTest::newRow("2.5, Ng 6.3: 0.5·√6.3 = 1.25499") << "2.5"
                                                         << "6.3"
                                                         << "1.255";
        QTest::newRow("1.2, Ng 6.23: 0.24·√6.23 = 0.59904") << "1.2"
                                                            << "6.23"
                                                            << "0.599";
        QTest::newRow("1.2, Ng 30: 0.24·√30 = 1.31453") << "1.2"
                                                        << "30"
                                                        << "1.315";
        QTest::newRow("3.0, Ng 7: the sum 1.4") << "3.0"
                                                << "7"
                                                << "1.4";
        QTest::newRow("2.5, Ng 100") << "2.5"
                                     << "100"
                                     << "5";
        QTest::newRow("2.5, Ng 0.5") << "2.5"
                                     << "0.5"
                                     << "0.1";
    }

    void designFlow() {
        QFETCH(QString, alpha);
        QFETCH(QString, units);
        QFETCH(QString, flow);
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {QStringLiteral("1,2,%1,10").arg(units)});
        QCOMPARE(runHotEquivalentMethod(params(alpha), *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(1, Col::Flow), flow);
        QVERIFY(!sheet->text(1, Col::Size).isEmpty());
    }

    // Rows by hand (columns 4 to 11):
    //   Ng 100, α 2.5: qg 5; steel DN80 (5 <= 5.5156), v = 4000·5/(π·76.5²) = 1.0878 ->
    //   1.09; i = 105·100^-1.85·0.0765^-4.87·0.005^1.85 = .316849202 cut to .31684 ->
    //   0.317; 100 m: 31.684 (not 31.685); plastic De90 (bore 81), v 0.97, C 140:
    //   i = .128713737 cut to .12871.
    //   Ng 30, α 1.2: 1.315, steel DN50 (1.315 <= 2.2629), v 0.7, i = .234394292.
    void sizedRows_data() {
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("segment");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Ng 100, steel") << "2.5" << kSteel << "1,2,100,100"
                                       << QStringList{"100", "5", "DN80", "1.09", "0.317", "100", "31.684", "31.684"};
        QTest::newRow("Ng 100, plastic") << "2.5" << kPlastic << "1,2,100,100"
                                         << QStringList{"100", "5", "De90", "0.97", "0.129", "100", "12.871", "12.871"};
        QTest::newRow("Ng 30, α 1.2, steel")
            << "1.2" << kSteel << "1,2,30,10"
            << QStringList{"30", "1.315", "DN50", "0.7", "0.234", "10", "2.344", "2.344"};
        // DN15: the velocity in the sizing bore 12.25 (0.6788 m/s), the loss in its loss
        // bore 13.25, copper C 130: i = .474153811 cut to .47415.
        QTest::newRow("Ng 0.4, copper, DN15")
            << "2.5" << kCopper << "1,2,0.4,10"
            << QStringList{"0.4", "0.08", "DN15", "0.68", "0.474", "10", "4.742", "4.742"};
    }

    void sizedRows() {
        QFETCH(QString, alpha);
        QFETCH(QString, material);
        QFETCH(QString, segment);
        QFETCH(QStringList, expected);
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {segment});
        QCOMPARE(runHotEquivalentMethod(params(alpha, material), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, Col::Ng, Col::TotalLoss), expected);
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // A row whose cumulative units carry the row above's counts every fixture of it, so its
    // design flow is never below that row's (GB 50015-2003 3.6.5, note 1), with or
    // without its start node; a blank row restarts both. α 1.5, steel on the hot ladder: DN15 ends
    // at 0.0943, DN20 at 0.1461, DN32 at 0.8169, DN40 at 1.1045, DN50 at 2.2629 L/s.
    //   Ng 6.22: 1.244 -> DN50 (the hot ladder's DN40 carries 1.1045 at 1.0 m/s)
    //   Ng 6.72: 0.3·√6.72 = 0.7776888 -> 0.778, below 1.244 -> 1.244, DN50
    //   Ng 27.22: 0.3·√27.22 = 1.565185 -> 1.565, DN50
    // After a blank row the sum starts again at 0.5: 0.2·0.5 = 0.1, DN20.
    void continuedRowsNeverFlowLess_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("continuing") << QStringList{"1,2,6.22,3", "2,3,0.5,3", "3,4,20.5,3"}
                                    << QStringList{"1.244", "1.244", "1.565"} << QStringList{"DN50", "DN50", "DN50"};
        QTest::newRow("no start node, the sum carried on")
            << QStringList{"1,2,6.22,3", ",8,0.5,3"} << QStringList{"1.244", "1.244"} << QStringList{"DN50", "DN50"};
        QTest::newRow("after a blank row") << QStringList{"1,2,6.22,3", ",,,", "7,8,0.5,3"}
                                           << QStringList{"1.244", "", "0.1"} << QStringList{"DN50", "", "DN20"};
    }

    void continuedRowsNeverFlowLess() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, segments);
        QCOMPARE(runHotEquivalentMethod(params("1.5"), *sheet).messages, CalcMessages{});
        for (int r = 1; r <= static_cast<int>(segments.size()); ++r) {
            QCOMPARE(sheet->text(r, Col::Flow), flows[r - 1]);
            QCOMPARE(sheet->text(r, Col::Size), sizes[r - 1]);
        }
    }

    // The cumulative units, the running loss, and the rows the pass visits.
    void riser() {
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {"1,2,10,4", "2,3,20,6", "3,A4,,3", "A4,,5,2", "4,5,10,5"});
        QCOMPARE(runHotEquivalentMethod(params("2.5"), *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(2, Col::Ng), QStringLiteral("30"));
        // An end node that is not a number is a segment like any other, and a segment
        // without fixture units adds none.
        QCOMPARE(sheet->text(3, Col::Ng), QStringLiteral("30"));
        QVERIFY(!sheet->isEmpty(3, Col::TotalLoss));
        // A row without an end node is skipped; the next one adds to nothing.
        QCOMPARE(sheet->text(4, Col::Ng), QString());
        QCOMPARE(sheet->text(5, Col::Ng), QStringLiteral("10"));
        QCOMPARE(sheet->text(5, Col::TotalLoss), sheet->text(5, Col::SegmentLoss));
    }

    // Every message and what the stopping row keeps; results of an earlier run in rows 1 to
    // 8 beforehand must not survive below it.
    void messages_data() {
        QTest::addColumn<HotEquivalentParams>("p");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("written");  // the stopping row's columns 4 to 7
        const QString ok = "1,2,4,3";
        QTest::newRow("no fixture units at all") << params("2.5") << QStringList{"1,2,,3"} << "请输入第1行的当量数！"
                                                 << "提示" << 1 << QStringList{"", "", "", ""};
        QTest::newRow("negative units") << params("2.5") << QStringList{ok, "2,3,-5,3"}
                                        << "第2行此段管道当量数(Ng)应为不小于0的数字"
                                        << "提示" << 2 << QStringList{"", "", "", ""};
        // 0.5·√40000 = 100 L/s, beyond DN300's 87.674.
        QTest::newRow("beyond DN300, steel")
            << params("2.5") << QStringList{ok, "2,3,40000,3"} << "数据输入超出了用水范围，请检查输入的当量数值！"
            << "提示" << 2 << QStringList{"40004", "100.005", "", ""};
        // 0.5·√30000 = 86.603 L/s: DN300 in steel, beyond De315 in plastic.
        QTest::newRow("beyond De315, plastic")
            << params("2.5", kPlastic) << QStringList{"1,2,30000,3"} << "数据输入超出了用水范围，请检查输入的当量数值！"
            << "警告" << 1 << QStringList{"30000", "86.603", "", ""};
    }

    void messages() {
        QFETCH(HotEquivalentParams, p);
        QFETCH(QStringList, segments);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, row);
        QFETCH(QStringList, written);
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, segments);
        for (int r = 1; r <= 8; ++r)
            for (int c : computedColumns(kHotEquivalentColumns)) sheet->setText(r, c, QStringLiteral("7"));

        const CalcMessages messages = runHotEquivalentMethod(p, *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, text);
        QCOMPARE(messages[0].title, title);
        for (int r = 1; r < row; ++r) QVERIFY(!sheet->isEmpty(r, Col::TotalLoss));
        QCOMPARE(rowTexts(*sheet, row, Col::Ng, Col::Velocity), written);
        for (int c : {Col::UnitLoss, Col::SegmentLoss, Col::TotalLoss, Col::Surface})
            QCOMPARE(sheet->text(row, c), QString());
        for (int r = row + 1; r <= 8; ++r) QCOMPARE(sheet->text(r, Col::Ng), QString());
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // A row beyond the ladder has no size, so it takes no circumference of another size.
    // In the heat-loss mode the line then has no whole to share its rise: nothing is
    // computed.
    void rangeErrorRowHasNoGeometry_data() {
        QTest::addColumn<bool>("heatLoss");
        QTest::newRow("hydraulic mode") << false;
        QTest::newRow("heat-loss mode") << true;
    }

    void rangeErrorRowHasNoGeometry() {
        QFETCH(bool, heatLoss);
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {"1,2,4,3", "2,3,40000,3"});
        const CalcMessages messages = runHotEquivalentMethod(params("2.5", kSteel, heatLoss), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].id, &SizingMessage::OutOfRange);
        QCOMPARE(sheet->isEmpty(1, Col::Circumference), heatLoss);
        QCOMPARE(sheet->isEmpty(1, Col::Size), heatLoss);
        QCOMPARE(sheet->text(2, Col::Circumference), QString());
        QCOMPARE(sheet->text(2, Col::Surface), QString());
    }

    void firstRowMissing() {
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {"1,,4,3", "2,3,4,3"});
        const CalcMessages messages = runHotEquivalentMethod(params("2.5"), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].id, &SheetMessage::FirstRowMissing);
        QCOMPARE(sheet->text(2, Col::Ng), QString());
    }

    // A length no sheet can show the loss of is named before anything is computed.
    void absurdLength() {
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {"1,2,4,1.7e308", "2,3,,1.7e308"});
        const CalcMessages messages = runHotEquivalentMethod(params("2.5"), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text,
                 QStringLiteral("第1、2行管段长度(m)的数值太大，无法计算（绝对值应不大于100000）"));
        for (int c : computedColumns(kHotEquivalentColumns)) QCOMPARE(sheet->text(1, c), QString());
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // An empty α box (only a document can leave one) would give no flow above the floor:
    // it is named, and nothing is computed.
    void emptyAlpha() {
        auto sheet = setUpSheet(6);
        typeSegments(*sheet, {"1,2,10,10"});
        QCOMPARE(runHotEquivalentMethod(params(""), *sheet).messages,
                 (CalcMessages{{QStringLiteral("α值应为不小于0.1的数字")}}));
        QCOMPARE(sheet->text(1, Col::Flow), QString());
    }
};

QTEST_GUILESS_MAIN(TestHotEquivalentMethod)
#include "test_hot_equivalent_method.moc"
