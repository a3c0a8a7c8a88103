// The water-supply percentage method on sheet 2: the row flow and design flow with its
// floor, the pipe ladder's brackets and the range message, the head losses, and what a
// run reads of rows it passes over.

#include "core/hydraulics/sizing_messages.h"
#include "core/percentage/fixture_picking.h"
#include "core/percentage/water_percentage_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_messages.h"
#include "core/water/water_sheet_fixture.h"
#include "support/input_fault_rows.h"

#include <QTest>
#include <algorithm>
#include <map>

using namespace quorvel;
using namespace quorvel::test;
using Col = PercentWaterCol;

namespace {

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");

// A fixture row: percentage, count, rated flow and the segment's length.
struct Fixture {
    const char *percent = "";
    const char *count = "";
    const char *flow = "";
    const char *length = "";
};

std::unique_ptr<CalcSheet> sheetWith(std::initializer_list<Fixture> rows) {
    auto s = setUpSheet(2);
    int r = 1;
    for (const Fixture &f : rows) {
        typeRow(*s, r,
                {{Col::Percent, f.percent}, {Col::Count, f.count}, {Col::RatedFlow, f.flow}, {Col::Length, f.length}});
        ++r;
    }
    return s;
}

CalcMessages run(CalcSheet &s, const QString &material = kSteel) {
    WaterPercentParams params;
    params.material = material;
    return runWaterPercentMethod(params, s).messages;
}

// Rows of a design-flow run: each row's own flow and rated flow.
using Rows = QList<QPair<double, double>>;

// Row flow to cumulative loss: columns 7 to 14 without the length.
QStringList results(const CalcSheet &s, int row) {
    QStringList out = rowTexts(s, row, Col::RowFlow, Col::UnitLoss);
    out << s.text(row, Col::SegmentLoss) << s.text(row, Col::TotalLoss);
    return out;
}

}  // namespace

class TestWaterPercentage : public QObject {
    Q_OBJECT

private slots:
    // Rows as (own flow, rated flow); the design flow each shows, as its cell text.
    void designFlowRule_data() {
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("first row, floor at the rated flow") << Rows{{0.1, 0.2}} << QStringList{"0.2"};
        QTest::newRow("first row, no fixture counted") << Rows{{0.0, 0.2}} << QStringList{"0"};
        QTest::newRow("first row above its rated flow") << Rows{{0.5, 0.2}} << QStringList{"0.5"};
        // The floor lifts what a row shows, never the sum carried down.
        QTest::newRow("floor not carried down") << Rows{{0.1, 0.2}, {0.06, 0.1}} << QStringList{"0.2", "0.2"};
        QTest::newRow("sum passes the floor") << Rows{{0.1, 0.2}, {0.15, 0.1}} << QStringList{"0.2", "0.25"};
        QTest::newRow("largest rated flow so far")
            << Rows{{0.1, 0.2}, {0.03, 0.3}, {0.01, 0.1}} << QStringList{"0.2", "0.3", "0.3"};
        QTest::newRow("a row without flow sets no floor") << Rows{{0.1, 0.2}, {0.0, 0.25}} << QStringList{"0.2", "0.2"};
        QTest::newRow("a sum below 0 shows as it is") << Rows{{0.1, 0.2}, {-1.0, 0.1}} << QStringList{"0.2", "-0.9"};
        QTest::newRow("sum as a cell reads it")
            << Rows{{0.1, 0.1}, {0.2, 0.1}, {0.1, 0.1}} << QStringList{"0.1", "0.3", "0.4"};
    }

    void designFlowRule() {
        QFETCH(Rows, rows);
        QFETCH(QStringList, expected);
        PercentWaterFlow flow;
        QStringList shown;
        for (const auto &[own, rated] : rows) shown << zf(flow.add(own, rated));
        QCOMPARE(shown, expected);
    }

    // The water closets' flush valves in a column of their own (GB 50015-2003 3.6.6,
    // note 2): their b·n·q0 summed apart, at least 1.2 L/s once one is counted, added to
    // the other fixtures' sum with its floor at their largest rated flow. Fixtures as
    // picked from the industrial catalogue with "公共浴室" (percentages 2, 100, 60~100,
    // 50 and 10), as "name:count", on steel pipe; where the catalogue gives a range the
    // designer types the value taken, "name:count:percentage".
    //   valves 3:   2 %·3·1.20 = 0.072, their column at 1.2               -> 1.2
    //   showers 10: 100 %·10·0.15 = 1.5 (floor 0.15): 1.5 + 1.2            -> 2.7
    //   basins 8:   60 %·8·0.15 = 0.72: 2.22 + 1.2                         -> 3.42
    //   DN40 ends at 1.508, DN50 at 3.1856 L/s: 3.42 takes DN65.
    //   valves 60:  2 %·60·1.20 = 1.44, above the floor                     -> 1.44
    //   hand basins 4: 50 %·4·0.10 = 0.2 (floor 0.1): 0.2 + 1.44            -> 1.64
    //   urinal valves 5: 10 %·5·0.10 = 0.05, at their rated flow 0.1       -> 0.1
    //   then one valve: 0.024, its column at 1.2: 0.1 + 1.2                -> 1.3
    void flushValvesSummedApart_data() {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("valves, showers, basins")
            << QStringList{"大便器自闭式冲洗阀:3", "无间隔淋浴器:10", "洗脸盆、盥洗槽水嘴:8:60"}
            << QStringList{"1.2", "2.7", "3.42"} << QStringList{"DN40", "DN50", "DN65"};
        QTest::newRow("valves listed last") << QStringList{"无间隔淋浴器:10", "大便器自闭式冲洗阀:3"}
                                            << QStringList{"1.5", "2.7"} << QStringList{"DN40", "DN50"};
        QTest::newRow("valves above 1.2 L/s") << QStringList{"大便器自闭式冲洗阀:60", "洗手盆:4"}
                                              << QStringList{"1.44", "1.64"} << QStringList{"DN40", "DN50"};
        QTest::newRow("urinal valves count with the others")
            << QStringList{"小便器自闭式冲洗阀:5", "大便器自闭式冲洗阀:1"} << QStringList{"0.1", "1.3"}
            << QStringList{"DN15", "DN40"};
    }

    void flushValvesSummedApart() {
        QFETCH(QStringList, picks);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        auto s = setUpSheet(2);
        const PercentCatalog catalog = percentCatalog(PercentKind::Water, PercentCategory::Industrial);
        const PickedSubItems items = pickedSubItems(PercentCategory::Industrial, BuildingOptions{1, 0});
        for (const QString &pick : picks) {
            const QString name = pick.section(u':', 0, 0);
            const auto row = std::find_if(catalog.rows.begin(), catalog.rows.end(),
                                          [&](const PercentRow &r) { return name == QString::fromUtf8(r.cells[0]); });
            QVERIFY(row != catalog.rows.end());
            const PickResult picked =
                pickFixture(*s, {name, QString::fromUtf8(row->cells[static_cast<std::size_t>(items.percent)]),
                                 QString::fromUtf8(row->cells[static_cast<std::size_t>(items.flow)])});
            s->setText(picked.row, Col::Count, pick.section(u':', 1, 1));
            if (const QString taken = pick.section(u':', 2, 2); !taken.isEmpty())
                s->setText(picked.row, Col::Percent, taken);
        }
        QVERIFY(run(*s).empty());
        for (int r = 1; r <= static_cast<int>(picks.size()); ++r) {
            QCOMPARE(s->text(r, Col::Flow), flows[r - 1]);
            QCOMPARE(s->text(r, Col::Size), sizes[r - 1]);
        }
    }

    // The two rows of the worked example, on steel pipe.
    void twoRows() {
        auto s = sheetWith({{"50", "1", "0.2", "10"}, {"30", "2", "0.1", "5"}});
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 1), (QStringList{"0.1", "0.2", "DN20", "0.62", "0.532", "5.319", "5.319"}));
        // 0.1 + 0.06 L/s, shown at the 0.2 L/s of the first row's rated flow.
        QCOMPARE(results(*s, 2), (QStringList{"0.06", "0.2", "DN20", "0.62", "0.532", "2.659", "7.978"}));
    }

    void floorAndReading_data() {
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QStringList>("expected");  // row 2 below 0.2 L/s with 1 m of loss 0.532
        QTest::newRow("own rated flow above the sum")
            << "10"
            << "1"
            << "0.3"
            << "2" << QStringList{"0.03", "0.3", "DN20", "0.93", "1.126", "2.252", "7.571"};
        QTest::newRow("percentage 0 counts no fixture")
            << "0"
            << "4"
            << "0.25"
            << "1" << QStringList{"0", "0.2", "DN20", "0.62", "0.532", "0.532", "5.851"};
        // 0.1 + 0.18 L/s: the sum above the first row's floor.
        QTest::newRow("60 % of a 60~100 range")
            << "60"
            << "2"
            << "0.15"
            << "1" << QStringList{"0.18", "0.28", "DN20", "0.87", "0.991", "0.991", "6.31"};
        QTest::newRow("empty length, no segment loss")
            << "30"
            << "2"
            << "0.1"
            << "" << QStringList{"0.06", "0.2", "DN20", "0.62", "0.532", "0", "5.319"};
    }

    void floorAndReading() {
        QFETCH(QString, percent);
        QFETCH(QString, count);
        QFETCH(QString, flow);
        QFETCH(QString, length);
        QFETCH(QStringList, expected);
        auto s = sheetWith({{"50", "1", "0.2", "10"}});
        s->setText(2, Col::Percent, percent);
        s->setText(2, Col::Count, count);
        s->setText(2, Col::RatedFlow, flow);
        s->setText(2, Col::Length, length);
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 2), expected);
    }

    // A first row whose fixtures are not counted has no flow, whatever its rated flow.
    void firstRowWithoutPercentage() {
        auto s = sheetWith({{"0", "3", "0.2", "10"}});
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 1), (QStringList{"0", "0", "DN15", "0", "0", "0", "0"}));
    }

    // The catalogues' "-" has no percentage for the building type: a pick of such a
    // fixture is named until the user gives one, never counted as 0 %.
    void catalogueDashNamed() {
        auto s = sheetWith({{"-", "3", "0.2", "10"}, {"30", "2", "0.1", "5"}});
        const CalcMessages messages = run(*s);
        QCOMPARE(messages, (CalcMessages{{"第1行百分比(%)为“-”，该器具在此类建筑中没有同时使用百分数，请输入百分数"}}));
        QVERIFY(messages[0].id == &InputMessage::InputsNotTaken);
        for (int r = 1; r <= 2; ++r) QCOMPARE(results(*s, r), QStringList(7, QString()));
        QCOMPARE(s->text(1, Col::Percent), QStringLiteral("-"));
    }

    void emptyFirstCountWritesNothing() {
        auto s = sheetWith({{"50", "", "0.2", "10"}, {"30", "2", "0.1", "5"}});
        s->setText(2, Col::Flow, QStringLiteral("old"));
        const SheetData before = s->data();
        const CalcMessages messages = run(*s);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &SheetMessage::FirstRowMissing);
        QCOMPARE(messages[0].text, QStringLiteral("请输入第一行数据！"));
        QVERIFY(s->data() == before);
    }

    void ladderBrackets_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("flow");          // the design flow of a single row: 100 % of one fixture
        QTest::addColumn<QStringList>("expected");  // size, velocity, unit loss
        QTest::newRow("0.17 steel") << kSteel << "0.17" << QStringList{"DN15", "0.99", "1.843"};
        QTest::newRow("0.171 steel") << kSteel << "0.171" << QStringList{"DN20", "0.53", "0.398"};
        QTest::newRow("131.51 steel") << kSteel << "131.51" << QStringList{"DN300", "1.8", "0.159"};
        QTest::newRow("0.171 copper, C 130") << kCopper << "0.171" << QStringList{"DN20", "0.53", "0.245"};
        // The De400's bore of 376 mm gives velocity and head loss alike.
        QTest::newRow("199.86 plastic") << kPlastic << "199.86" << QStringList{"De400", "1.8", "0.067"};
    }

    void ladderBrackets() {
        QFETCH(QString, material);
        QFETCH(QString, flow);
        QFETCH(QStringList, expected);
        auto s = sheetWith({{"100", "1", "", "1"}});
        s->setText(1, Col::RatedFlow, flow);
        QVERIFY(run(*s, material).empty());
        QCOMPARE(s->text(1, Col::Flow), flow);
        QCOMPARE(rowTexts(*s, 1, Col::Size, Col::UnitLoss), expected);
    }

    void beyondTheLadder_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("title");
        QTest::newRow("steel 131.52") << kSteel << "131.52"
                                      << "提示";
        QTest::newRow("copper 131.52") << kCopper << "131.52"
                                       << "提示";
        QTest::newRow("plastic 199.87") << kPlastic << "199.87"
                                        << "警告";
    }

    // The run stops at the row: its flows stay, its size and results are empty, and so are
    // the results of every row below.
    void beyondTheLadder() {
        QFETCH(QString, material);
        QFETCH(QString, flow);
        QFETCH(QString, title);
        auto s = sheetWith({{"50", "1", "0.2", "10"}, {"100", "1", "", "2"}, {"30", "2", "0.1", "5"}});
        s->setText(2, Col::RatedFlow, flow);
        const CalcMessages messages = run(*s, material);
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, QStringLiteral("数据输入超出了用水范围，请检查输入的当量数值！"));
        QCOMPARE(messages[0].title, title);
        QVERIFY(!s->isEmpty(1, Col::TotalLoss));
        QVERIFY(!s->isEmpty(2, Col::RowFlow));
        QVERIFY(!s->isEmpty(2, Col::Flow));
        QCOMPARE(rowTexts(*s, 2, Col::Size, Col::UnitLoss), (QStringList{"", "", ""}));
        QCOMPARE(s->text(2, Col::TotalLoss), QString());
        QCOMPARE(results(*s, 3), (QStringList{"", "", "", "", "", "", ""}));
        QCOMPARE(s->text(2, Col::Length), QStringLiteral("2"));
    }

    // A row with neither a count nor a length adds nothing: the rows below go on from the
    // last row computed, and nothing an earlier run left in the row is read.
    void rowWithoutCountIsPassedOver() {
        auto s = sheetWith({{"50", "1", "0.2", "10"}, {"40", "", "0.5", ""}, {"30", "2", "0.1", "5"}});
        for (int c : {int(Col::RowFlow), int(Col::Flow), int(Col::SegmentLoss), int(Col::TotalLoss)})
            s->setText(2, c, QStringLiteral("9.99"));
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 2), (QStringList{"", "", "", "", "", "", ""}));
        QCOMPARE(results(*s, 3), (QStringList{"0.06", "0.2", "DN20", "0.62", "0.532", "2.659", "7.978"}));
    }

    // A row with a length is a pipe: "<-删除" takes its fixture and keeps its length, and
    // the row carries the flow of the rows above (0.1 L/s under the 0.2 L/s floor: 0.2, a
    // DN20 losing 0.532 kPa/m over 5 m) and counts in the running loss.
    void pipeWithoutFixturesCarriesTheRowsAbove() {
        auto s = sheetWith({{"50", "1", "0.2", "10"}, {"30", "2", "0.1", "5"}, {"100", "2", "0.3", "2"}});
        s->setText(2, Col::Name, QStringLiteral("洗脸盆"));
        QVERIFY(run(*s).empty());
        removeFixture(*s, PercentKind::Water, 2);
        QCOMPARE(s->text(2, Col::Length), QStringLiteral("5"));
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 2), (QStringList{"0", "0.2", "DN20", "0.62", "0.532", "2.659", "7.978"}));
        // 0.1 + 0 + 0.6 L/s below it, and its loss in the running sum.
        QCOMPARE(rowTexts(*s, 3, Col::RowFlow, Col::Size), (QStringList{"0.6", "0.7", "DN32"}));
        QCOMPARE(s->number(3, Col::TotalLoss), roundHalfEven(7.978 + s->number(3, Col::SegmentLoss), 3));
    }

    // A count removed after a run: the next run empties that row's old results too.
    void resultsOfAnEarlierRunGo() {
        auto s = sheetWith({{"50", "1", "0.2", "10"}, {"30", "2", "0.1", "5"}, {"100", "2", "0.3", "2"}});
        QVERIFY(run(*s).empty());
        QCOMPARE(s->text(3, Col::Flow), QStringLiteral("0.76"));
        s->setText(2, Col::Count, QString());
        s->setText(2, Col::Length, QString());
        QVERIFY(run(*s).empty());
        QCOMPARE(results(*s, 2), (QStringList{"", "", "", "", "", "", ""}));
        QCOMPARE(rowTexts(*s, 3, Col::RowFlow, Col::Size), (QStringList{"0.6", "0.7", "DN32"}));
    }

    // Numbers no flow can follow are named, each where it stands, and never shown.
    void absurdNumbersNeverShowAsNumbers() {
        auto s = sheetWith({{"1E300", "1E300", "1E300", "1"}});
        const CalcMessages messages = run(*s);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(messages[0].text, QStringLiteral("以下输入数据有误，未计算：\n"
                                                  "第1行数量的数值太大，无法计算（绝对值应不大于100000）\n"
                                                  "第1行百分比(%)应为不小于0且不大于100的数字\n"
                                                  "第1行额定流量(L/s)的数值太大，无法计算（绝对值应不大于10000）"));
        QVERIFY(!holdsNonNumber(*s));
        QCOMPARE(s->text(1, Col::RowFlow), QString());
    }

    // The rows a run computes: a row passed over is none, nor the row that ends the run.
    void rowsComputed() {
        auto s = sheetWith({{"50", "1", "0.2", "10"},
                            {"40", "", "0.5", ""},
                            {"30", "2", "0.1", "5"},
                            {"100", "-50", "1", "1"},
                            {"30", "2", "0.1", "5"}});
        WaterPercentParams params;
        const RunResult result = runWaterPercentMethod(params, *s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QVERIFY(result.messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(result.rowsComputed, 2);
        QVERIFY(result.failures.empty());

        // A flow beyond the ladder stops the run as the refused row does.
        s->setText(4, Col::Count, QStringLiteral("50"));
        s->setText(4, Col::RatedFlow, QStringLiteral("100"));
        const RunResult beyond = runWaterPercentMethod(params, *s);
        QCOMPARE(beyond.messages.size(), std::size_t{1});
        QVERIFY(beyond.messages[0].id == &SizingMessage::OutOfRange);
        QCOMPARE(beyond.rowsComputed, 2);
    }

    // Every input place of a row against what a person may type: a text outside what the
    // input can mean is named in the one box by its row and heading, and nothing is
    // computed from its row on (the rows below carry its flow and loss); the typed text
    // stays. A text the input can mean computes as its plain number does.
    void inputsNamed_data() {
        addInputColumns();
        const InputPlace places[] = {
            {"percent", "第2行百分比(%)", "应为不小于0且不大于100的数字", nullptr, "0.01", true, "0"},
            {"count", "第2行数量", "应为不小于0的数字", "100000", "0.01", true, "0"},
            {"flow", "第2行额定流量(L/s)", "应为不小于0的数字", "10000", "0.001", true, "0"},
            {"length", "第2行管段长度(m)", "应为不小于0的数字", "10000", "0.001", true, "0"},
        };
        for (const InputPlace &p : places) addFaultRows(p);
        addRangeRows("percent", "第2行百分比");
        addSoundRows("percent", "30", {"３０", " 30 ", "30%"});
        addSoundRows("count", "2", {"２", " 2 ", "2个"});
        addSoundRows("flow", "0.1", {"０．１", " 0.1 ", "0.1L/s"});
        addSoundRows("length", "12.5", {"１２．５", " 12.5 ", "12.5m"});
    }

    void inputsNamed() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, same);
        const std::map<QString, int> cols{
            {"percent", Col::Percent}, {"count", Col::Count}, {"flow", Col::RatedFlow}, {"length", Col::Length}};
        const auto sheetFor = [&](const QString &t) {
            auto s = sheetWith({{"50", "1", "0.2", "10"}, {"30", "2", "0.1", "5"}, {"100", "2", "0.3", "2"}});
            s->setText(2, cols.at(place), t);
            return s;
        };
        auto s = sheetFor(text);
        const auto before = sheetFor(text);
        const CalcMessages messages = run(*s);
        if (line.isEmpty()) {
            QCOMPARE(messages, CalcMessages{});
            auto plain = sheetFor(same);
            QCOMPARE(run(*plain), CalcMessages{});
            for (int r = 1; r <= 3; ++r) QCOMPARE(results(*s, r), results(*plain, r));
            return;
        }
        QCOMPARE(messages, (CalcMessages{{line}}));
        QVERIFY(messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(results(*s, 1), (QStringList{"0.1", "0.2", "DN20", "0.62", "0.532", "5.319", "5.319"}));
        for (int r = 2; r <= 3; ++r) {
            QCOMPARE(results(*s, r), QStringList(7, QString()));
            QCOMPARE(rowTexts(*s, r, Col::Percent, Col::RatedFlow), rowTexts(*before, r, Col::Percent, Col::RatedFlow));
            QCOMPARE(s->text(r, Col::Length), before->text(r, Col::Length));
        }
    }
};

QTEST_GUILESS_MAIN(TestWaterPercentage)
#include "test_water_percentage.moc"
