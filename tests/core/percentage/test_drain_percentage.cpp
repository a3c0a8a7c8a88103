// The drainage percentage method on sheet 4: the row flow and the running design flow
// with the water-closet floor, stacks by material, vent type and height with each
// out-of-range case, water closets drained through at least DN100, horizontal drains by
// part-full flow with the slope in whole per mille and their falls, and the rows a run
// passes over or cannot size.

#include "core/drainage/drain_messages.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/percentage/drain_percentage_method.h"
#include "core/percentage/fixture_picking.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_sheet_fixture.h"
#include "support/drain_outlet_cases.h"
#include "support/drain_sizes_down_path.h"
#include "support/input_fault_rows.h"

#include <QTest>
#include <map>

using namespace quorvel;
using namespace quorvel::test;
using Col = PercentDrainCol;

namespace {

const QString kPlastic = QStringLiteral("排水塑料管");
const QString kIron = QStringLiteral("排水铸铁管");
const QString kSteel = QStringLiteral("排水钢管");
const QString kConcrete = QStringLiteral("排水混凝土管、钢筋混凝土管");
const QString kNoVent = QStringLiteral("无通气管");
const QString kStackVent = QStringLiteral("仅设伸顶通气管");
const QString kDedicated = QStringLiteral("有专用通气立管或主通气立管");
const QString kStackVentText =
    QStringLiteral("数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！");
const QString kDedicatedText = QStringLiteral("数据输入超出了排水范围，请检查输入的当量数值！");
const QString kNoVentText = QStringLiteral("数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！");

// A fixture row: percentage, count, discharge, then the pipe state, slope and length.
struct Fixture {
    const char *percent = "";
    const char *count = "";
    const char *discharge = "";
    const char *state = "";
    const char *slope = "";
    const char *length = "";
};

// Every row names a fixture, so the first-row check passes.
std::unique_ptr<CalcSheet> sheetWith(std::initializer_list<Fixture> rows) {
    auto s = setUpSheet(4);
    int r = 1;
    for (const Fixture &f : rows) {
        typeRow(*s, r,
                {{Col::Name, "洗手盆"},
                 {Col::Percent, f.percent},
                 {Col::Count, f.count},
                 {Col::Discharge, f.discharge},
                 {Col::PipeState, f.state},
                 {Col::Slope, f.slope},
                 {Col::Length, f.length}});
        ++r;
    }
    return s;
}

RunResult runResult(CalcSheet &s, const QString &material = kPlastic, const QString &vent = kStackVent,
                    const QString &height = QStringLiteral("≤2米"), bool enlarged = true) {
    DrainPercentParams params;
    params.material = material;
    params.ventType = vent;
    params.stackHeight = height;
    params.enlargedOutlet = enlarged;
    return runDrainPercentMethod(params, s);
}

// The boxes a run raises; the rows it names together after them are in runResult.
CalcMessages run(CalcSheet &s, const QString &material = kPlastic) { return runResult(s, material).messages; }

QStringList flows(const CalcSheet &s, int row) { return rowTexts(s, row, Col::RowFlow, Col::Flow); }

}  // namespace

class TestDrainPercentage : public QObject {
    Q_OBJECT

private slots:
    void emptyFirstNameWritesNothing() {
        auto s = sheetWith({{"50", "1", "0.33"}, {"50", "2", "0.33"}});
        s->setText(1, Col::Name, QString());
        s->setText(2, Col::Flow, QStringLiteral("old"));
        const SheetData before = s->data();
        const CalcMessages messages = run(*s);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &SheetMessage::FirstRowMissing);
        QVERIFY(s->data() == before);
    }

    void designFlow_data() {
        QTest::addColumn<QList<QStringList>>("rows");      // percentage, count, discharge
        QTest::addColumn<QList<QStringList>>("expected");  // row flow and design flow of each row
        // A water closet drains 1.5 L/s: rows from the first that counts one show at least
        // that, while the sum carried down stays the rows' own flows.
        QTest::newRow("water closet on row 1") << QList<QStringList>{{"12", "1", "1.50"}, {"12", "1", "1.50"}}
                                               << QList<QStringList>{{"0.18", "1.5"}, {"0.18", "1.5"}};
        QTest::newRow("basins below a water closet") << QList<QStringList>{{"12", "1", "1.50"}, {"10", "3", "0.10"}}
                                                     << QList<QStringList>{{"0.18", "1.5"}, {"0.03", "1.5"}};
        QTest::newRow("water closet below a basin")
            << QList<QStringList>{{"10", "3", "0.10"}, {"12", "1", "1.50"}, {"10", "1", "0.3"}}
            << QList<QStringList>{{"0.03", "0.03"}, {"0.18", "1.5"}, {"0.03", "1.5"}};
        QTest::newRow("sum passes the floor")
            << QList<QStringList>{{"12", "1", "1.50"}, {"100", "1", "1.00"}, {"100", "1", "0.5"}}
            << QList<QStringList>{{"0.18", "1.5"}, {"1", "1.5"}, {"0.5", "1.68"}};
        QTest::newRow("a water closet not counted sets no floor")
            << QList<QStringList>{{"0", "1", "1.50"}, {"10", "3", "0.10"}}
            << QList<QStringList>{{"0", "0"}, {"0.03", "0.03"}};
        QTest::newRow("running sum") << QList<QStringList>{{"18", "1", "1.0"}, {"10", "3", "0.10"}}
                                     << QList<QStringList>{{"0.18", "0.18"}, {"0.03", "0.21"}};
        QTest::newRow("single-precision sum") << QList<QStringList>{{"10", "1", "1"}, {"20", "1", "1"}}
                                              << QList<QStringList>{{"0.1", "0.1"}, {"0.2", "0.3"}};
    }

    void designFlow() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<QStringList>, expected);
        auto s = setUpSheet(4);
        for (int r = 1; r <= rows.size(); ++r) {
            s->setText(r, Col::Name, QStringLiteral("器具"));
            s->setText(r, Col::Percent, rows[r - 1][0]);
            s->setText(r, Col::Count, rows[r - 1][1]);
            s->setText(r, Col::Discharge, rows[r - 1][2]);
        }
        QVERIFY(run(*s).empty());
        for (int r = 1; r <= rows.size(); ++r) QCOMPARE(flows(*s, r), expected[r - 1]);
    }

    // Under the water-closet floor a sum below 0 (a negative flow typed) still shows, so
    // that the sizing refuses it rather than a floor hiding it.
    void negativeSumNotLifted() {
        PercentDrainFlow flow;
        QCOMPARE(flow.add(0.18, 1.5), 1.5f);
        QVERIFY(flow.lifted());
        QCOMPARE(flow.add(-1, 1), -0.82f);
        QVERIFY(!flow.lifted());
    }

    void stackSizes_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QString>("above");  // design flow of the row above
        QTest::addColumn<QString>("own");    // the stack row's own flow
        QTest::addColumn<QString>("size");
        QTest::newRow("plastic, no vent, 3 m, 3.0") << kPlastic << kNoVent << "3米" << true << "1"
                                                    << "2"
                                                    << "d125";
        QTest::newRow("cast iron, no vent, 3 m, 3.0") << kIron << kNoVent << "3米" << true << "1"
                                                      << "2"
                                                      << "DN125";
        QTest::newRow("plastic, no vent, 8 m, 1.2") << kPlastic << kNoVent << "≥8米" << true << "0.2"
                                                    << "1"
                                                    << "d160";
        QTest::newRow("plastic, stack vent, enlarged, 11") << kPlastic << kStackVent << "" << true << "1"
                                                           << "10"
                                                           << "d160";
        QTest::newRow("plastic, stack vent, limit 1.2 inclusive") << kPlastic << kStackVent << "" << true << "0.2"
                                                                  << "1"
                                                                  << "d50";
        QTest::newRow("plastic, dedicated, enlarged, 30") << kPlastic << kDedicated << "" << true << "10"
                                                          << "20"
                                                          << "d225";
        QTest::newRow("plastic, dedicated, not enlarged, 14") << kPlastic << kDedicated << "" << false << "4"
                                                              << "10"
                                                              << "d125";
        QTest::newRow("cast iron, dedicated, 30") << kIron << kDedicated << "" << true << "10"
                                                  << "20"
                                                  << "DN200";
        // Below 5 L/s the row's own flow decides between DN75 and DN100.
        QTest::newRow("cast iron, dedicated, 4.8 from 4.6") << kIron << kDedicated << "" << true << "0.2"
                                                            << "4.6"
                                                            << "DN100";
        QTest::newRow("steel, dedicated, 4.8 from 0.4") << kSteel << kDedicated << "" << true << "4.4"
                                                        << "0.4"
                                                        << "DN75";
    }

    void stackSizes() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(bool, enlarged);
        QFETCH(QString, above);
        QFETCH(QString, own);
        QFETCH(QString, size);
        // Row 1 a stack too, within its table: a drain above would bind the stack to its
        // size (noRowSmallerThanARowAbove). Its flow is four fixtures' of a quarter each,
        // so that it takes a water closet (1.2 L/s or more) only above 4.8 L/s.
        auto s = sheetWith({{"100", "4", ""}, {"100", "1", ""}});
        s->setText(1, Col::Discharge, QString::number(above.toDouble() / 4));
        s->setText(2, Col::Discharge, own);
        QVERIFY(runResult(*s, material, vent, height, enlarged).messages.empty());
        QCOMPARE(s->text(2, Col::Size), size);
        QCOMPARE(rowTexts(*s, 2, Col::Filling, Col::Velocity), (QStringList{"", ""}));
    }

    void stackOutOfRange_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QString>("qp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("flowEmptied");
        QTest::addColumn<bool>("goesOn");
        QTest::newRow("plastic, stack vent, not enlarged, 11")
            << kPlastic << kStackVent << "" << false << "11" << kStackVentText << false << false;
        QTest::newRow("cast iron, stack vent, 10.1")
            << kIron << kStackVent << "" << true << "10.1" << kStackVentText << false << false;
        QTest::newRow("plastic, dedicated, not enlarged, 26")
            << kPlastic << kDedicated << "" << false << "26" << kDedicatedText << false << false;
        QTest::newRow("cast iron, no vent, 7 m, 2.1")
            << kIron << kNoVent << "7米" << true << "2.1" << kNoVentText << false << false;
        QTest::newRow("plastic, no vent, 2 m, 8")
            << kPlastic << kNoVent << "≤2米" << true << "8" << kNoVentText << false << true;
        QTest::newRow("plastic, no vent, 5 m, 3")
            << kPlastic << kNoVent << "5米" << true << "3" << kNoVentText << true << false;
        QTest::newRow("plastic, no vent, 3 m, 5.1")
            << kPlastic << kNoVent << "3米" << true << "5.1" << kNoVentText << false << false;
    }

    // The message of the vent type; the size (and at 5 m the design flow) is emptied, and
    // the run ends there or goes on to the drain below.
    void stackOutOfRange() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(bool, enlarged);
        QFETCH(QString, qp);
        QFETCH(QString, message);
        QFETCH(bool, flowEmptied);
        QFETCH(bool, goesOn);
        auto s = sheetWith({{"100", "1", ""}, {"100", "1", "0", "横管", "0.02", "3"}});
        s->setText(1, Col::Discharge, qp);
        DrainPercentParams params;
        params.material = material;
        params.ventType = vent;
        params.stackHeight = height;
        params.enlargedOutlet = enlarged;
        const RunResult result = runDrainPercentMethod(params, *s);
        // Where the run goes on, the rows out of range are named together in one box.
        const CalcMessages messages = goesOn ? result.failures.messages() : result.messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, goesOn ? "第1行" + message : message);
        QCOMPARE(messages[0].title, QStringLiteral("提示"));
        QCOMPARE(goesOn ? result.messages.size() : std::size_t{0}, std::size_t{0});
        QCOMPARE(s->text(1, Col::RowFlow), qp);
        QCOMPARE(s->text(1, Col::Flow), flowEmptied ? QString() : qp);
        QCOMPARE(s->text(1, Col::Size), QString());
        QCOMPARE(s->isEmpty(2, Col::Size), !goesOn);
        QCOMPARE(s->isEmpty(2, Col::Fall), !goesOn);
    }

    // Several plastic stacks without a vent beyond the ≤2米 table: one box names them all,
    // and every row is still computed.
    void stacksWithoutVentNamedTogether() {
        auto s = sheetWith({{"100", "1", "8"}, {"100", "1", "0.1"}, {"100", "1", "0.1"}, {"100", "1", "0.1"}});
        DrainPercentParams params;
        params.material = kPlastic;
        params.ventType = kNoVent;
        params.stackHeight = QStringLiteral("≤2米");
        const RunResult result = runDrainPercentMethod(params, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QCOMPARE(result.failures.messages(), (CalcMessages{{"第1至4行" + kNoVentText}}));
        QCOMPARE(result.rowsComputed, 4);
        for (int r = 1; r <= 4; ++r) QCOMPARE(s->text(r, Col::Size), QString());
        QCOMPARE(s->text(4, Col::Flow), QStringLiteral("8.3"));
    }

    // A concrete stack has no table: it shows no size, the drains below are still sized,
    // and one box after the run names every such stack.
    void concreteStackSaysSo() {
        auto s = sheetWith({{"100", "1", "2"}, {"100", "1", "1", "横管", "0.02", "3"}, {"100", "1", "1"}});
        const RunResult result = runResult(*s, kConcrete);
        QCOMPARE(result.messages, CalcMessages{});
        const CalcMessages named = result.failures.messages();
        QCOMPARE(named.size(), std::size_t{1});
        QVERIFY(named[0].id == &SizingMessage::NoStackTable);
        QCOMPARE(named[0].text,
                 QStringLiteral("第1、3行为立管，排水混凝土管、钢筋混凝土管没有立管的排水能力表，请选用其他管材！"));
        QCOMPARE(named[0].title, QStringLiteral("提示"));
        QCOMPARE(rowTexts(*s, 1, Col::RowFlow, Col::Size), (QStringList{"2", "2", ""}));
        QCOMPARE(s->text(2, Col::Size), QStringLiteral("D100"));
        QCOMPARE(s->text(3, Col::Size), QString());
    }

    // Twelve floors of the default panel's stack (plastic, stack vent, outlet enlarged:
    // d50 up to 1.2 L/s, d75 up to 3.0), each with a washbasin (60 %, 0.33 L/s), a bath
    // (50 %, 1.00 L/s) and a water closet's tank (12 %, 1.50 L/s), then the drain. From the
    // first water closet on (row 3, where the 1.5 L/s floor lifts the 0.878 L/s of the
    // rows), every row drains one and is at least d110, stack or drain; the two rows above
    // it keep d50. The drain is the stack's outlet, laid one size above it as its table
    // takes it. Washbasins alone (0.198 L/s a row) keep the table's sizes: d50 to 1.188
    // L/s (six rows), then d75.
    void waterClosetsTakeDn100_data() {
        QTest::addColumn<QStringList>("floor");  // the fixtures of a floor, "percentage,discharge"
        QTest::addColumn<QStringList>("sizes");  // of the first rows, the table's or raised
        QTest::addColumn<bool>("waterClosets");
        QTest::newRow("water closets") << QStringList{"60,0.33", "50,1.00", "12,1.50"}
                                       << QStringList{"d50", "d50", "d110", "d110"} << true;
        QTest::newRow("washbasins only") << QStringList{"60,0.33"}
                                         << QStringList{"d50", "d50", "d50", "d50", "d50", "d50",
                                                        "d75", "d75", "d75", "d75", "d75", "d75"}
                                         << false;
    }

    void waterClosetsTakeDn100() {
        QFETCH(QStringList, floor);
        QFETCH(QStringList, sizes);
        QFETCH(bool, waterClosets);
        auto s = setUpSheet(4);
        int r = 0;
        for (int f = 0; f < 12; ++f)
            for (const QString &fixture : floor) {
                ++r;
                s->setText(r, Col::Name, QStringLiteral("器具"));
                s->setText(r, Col::Percent, fixture.section(u',', 0, 0));
                s->setText(r, Col::Count, QStringLiteral("1"));
                s->setText(r, Col::Discharge, fixture.section(u',', 1, 1));
            }
        const int drain = r + 1;
        s->setText(drain, Col::Name, QStringLiteral("器具"));
        s->setText(drain, Col::Percent, QStringLiteral("0"));
        s->setText(drain, Col::Count, QStringLiteral("1"));
        s->setText(drain, Col::PipeState, QStringLiteral("横管"));
        const RunResult result = runResult(*s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        for (int k = 0; k < sizes.size(); ++k) QCOMPARE(s->text(k + 1, Col::Size), sizes[k]);
        if (!waterClosets) return;
        for (int row = 3; row < drain; ++row) {
            const QString size = s->text(row, Col::Size);
            QVERIFY2(size == u"d110" || size == u"d125" || size == u"d160", qPrintable(size));
        }
        QCOMPARE(s->text(drain - 1, Col::Size), QStringLiteral("d160"));
        QCOMPARE(s->text(drain, Col::Size), QStringLiteral("d225"));
    }

    // A fixture of 1.2 L/s or more is a water closet, as on the equivalent sheet: a
    // siphonic 2.0, a flush valve's 1.2, the catalogue's tank 1.5, each on row 1 at 12 % of
    // two (0.48, 0.288 and 0.36 L/s) with a washbasin row below (60 % of one 0.33: 0.198).
    // From the closet's row on the design flow is at least its own discharge and every pipe
    // at least d110 (the stack table alone gives d50 up to 1.2 L/s); the drain below, the
    // stack's outlet, one size up. A 1.0 L/s bath is no closet: d50, d50, then the drain's
    // d110.
    void waterClosetsOfEveryDischarge_data() {
        QTest::addColumn<QString>("discharge");
        QTest::addColumn<QStringList>("shown");  // row flow and design flow of rows 1 and 2
        QTest::addColumn<QStringList>("sizes");  // rows 1 to 3
        QTest::newRow("siphonic 2.0") << "2.0" << QStringList{"0.48", "2", "0.198", "2"}
                                      << QStringList{"d110", "d110", "d160"};
        QTest::newRow("flush valve 1.2") << "1.2" << QStringList{"0.288", "1.2", "0.198", "1.2"}
                                         << QStringList{"d110", "d110", "d160"};
        QTest::newRow("tank 1.5") << "1.50" << QStringList{"0.36", "1.5", "0.198", "1.5"}
                                  << QStringList{"d110", "d110", "d160"};
        QTest::newRow("bath 1.0") << "1.0" << QStringList{"0.24", "0.24", "0.198", "0.438"}
                                  << QStringList{"d50", "d50", "d110"};
    }

    void waterClosetsOfEveryDischarge() {
        QFETCH(QString, discharge);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, sizes);
        auto s = sheetWith({{"12", "2", ""}, {"60", "1", "0.33"}, {"0", "", "", "横管", "", "3"}});
        s->setText(1, Col::Discharge, discharge);
        const RunResult result = runResult(*s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        QCOMPARE(QStringList(flows(*s, 1) + flows(*s, 2)), shown);
        QCOMPARE((QStringList{s->text(1, Col::Size), s->text(2, Col::Size), s->text(3, Col::Size)}), sizes);
        QCOMPARE(s->text(3, Col::Flow), shown.last());
    }

    // The stack of its design flow (one fixture at 100 %), then its outlet carrying it
    // (drain_outlet_cases.h).
    void outletOfTheStack_data() { addDrainOutletCases(); }

    void outletOfTheStack() {
        const DrainOutletCase c = fetchDrainOutletCase();
        auto s = sheetWith({{"100", "1", ""}, {"", "", "", "横管", "", "5"}});
        s->setText(1, Col::Discharge, c.flow);
        const RunResult result = runResult(*s, c.material, c.vent, QStringLiteral("≤2米"), c.enlarged);
        verifyDrainOutlet(c, *s, result, Col::Flow, Col::Size);
    }

    void horizontalDrains_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("qp");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QStringList>("expected");  // size to total fall
        // At 0.026 and n 0.009 a d110 carries about 6.0 L/s at half filling.
        QTest::newRow("plastic, empty slope, 5 L/s")
            << kPlastic << "5"
            << ""
            << "4" << QStringList{"d110", "0.026", "0.449", "1.461", "4", "0.104", "0.104"};
        // Sized at 0.012, where the d110 carries 4.09 L/s; the falls take 0.0123.
        QTest::newRow("slope in whole per mille")
            << kPlastic << "4.1"
            << "0.0123"
            << "10" << QStringList{"d160", "0.0123", "0.279", "1.017", "10", "0.123", "0.123"};
        QTest::newRow("cast iron") << kIron << "2"
                                   << "0.02"
                                   << "5" << QStringList{"DN100", "0.02", "0.358", "0.793", "5", "0.1", "0.1"};
        QTest::newRow("concrete") << kConcrete << "30"
                                  << "0.01"
                                  << "20" << QStringList{"D250", "0.01", "0.525", "1.148", "20", "0.2", "0.2"};
        QTest::newRow("no flow") << kPlastic << "0"
                                 << "0.02"
                                 << "1" << QStringList{"d110", "0.02", "0", "0", "1", "0.02", "0.02"};
    }

    void horizontalDrains() {
        QFETCH(QString, material);
        QFETCH(QString, qp);
        QFETCH(QString, slope);
        QFETCH(QString, length);
        QFETCH(QStringList, expected);
        auto s = sheetWith({{"100", "1", "", "横管"}});
        s->setText(1, Col::Discharge, qp);
        s->setText(1, Col::Slope, slope);
        s->setText(1, Col::Length, length);
        QVERIFY(run(*s, material).empty());
        QCOMPARE(s->text(1, Col::Flow), qp);
        QCOMPARE(rowTexts(*s, 1, Col::Size, Col::TotalFall), expected);
    }

    void slopeInWholePerMille_data() {
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.0123") << 0.0123 << 0.012;
        QTest::newRow("0.0268") << 0.0268 << 0.027;
        QTest::newRow("half goes to even") << 0.0125 << 0.012;
        QTest::newRow("0.026") << 0.026 << 0.026;
        QTest::newRow("below half a per mille") << 0.0004 << 0.0;
    }

    void slopeInWholePerMille() {
        QFETCH(double, slope);
        QFETCH(double, expected);
        QCOMPARE(quorvel::slopeInWholePerMille(slope), expected);
    }

    void drainWithoutSize_data() {
        QTest::addColumn<QString>("qp");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("named");  // the rows named
        QTest::addColumn<bool>("belowSized");
        // Row 3 carries row 2's flow: beyond the d315 too.
        QTest::newRow("beyond the d315") << "200"
                                         << "0.026"
                                         << "2、3" << false;
        // Row 3's own slope, 0.02, carries the flow.
        QTest::newRow("slope below half a per mille") << "1"
                                                      << "0.0004"
                                                      << "2" << true;
    }

    // A drain no diameter takes names its row; size, filling and velocity stay empty
    // (never the size of another row or of an earlier run), its falls are written and the
    // rows below are computed.
    void drainWithoutSize() {
        QFETCH(QString, qp);
        QFETCH(QString, slope);
        QFETCH(QString, named);
        QFETCH(bool, belowSized);
        auto s = sheetWith({{"100", "1", "0.5", "横管", "0.02", "2"},
                            {"100", "1", "", "横管", "", "10"},
                            {"100", "1", "0", "横管", "0.02", "1"}});
        s->setText(2, Col::Discharge, qp);
        s->setText(2, Col::Slope, slope);
        s->setText(2, Col::Filling, QStringLiteral("0.5"));
        s->setText(2, Col::Velocity, QStringLiteral("1.2"));
        const RunResult result = runResult(*s);
        QVERIFY(result.messages.empty());
        const CalcMessages messages = result.failures.messages();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &SizingMessage::BeyondHorizontalLadder);
        QCOMPARE(messages[0].text,
                 QStringLiteral("第%1行的设计秒流量超出了横管的排水能力，请检查输入的当量数值或坡度！").arg(named));
        QCOMPARE(rowTexts(*s, 2, Col::Size, Col::Velocity), (QStringList{"", slope, "", ""}));
        QVERIFY(!s->isEmpty(2, Col::Fall));
        QCOMPARE(s->text(3, Col::Size), belowSized ? QStringLiteral("d110") : QString());
        QVERIFY(!s->isEmpty(3, Col::TotalFall));
    }

    // A slope of 0 or below, or a negative flow, is named with every input the run cannot
    // take, and nothing is computed from its row on; a slope typed stays as typed.
    void slopeOrFlowNamed_data() {
        QTest::addColumn<QString>("discharge");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("line");
        QTest::newRow("no slope") << "1"
                                  << "0"
                                  << "第1行坡度I应为大于0且不大于1的数字";
        QTest::newRow("negative slope") << "1"
                                        << "-0.01"
                                        << "第1行坡度I应为大于0且不大于1的数字";
        QTest::newRow("negative flow") << "-1"
                                       << "0.02"
                                       << "第1行排水流量(L/s)应为不小于0的数字";
    }

    void slopeOrFlowNamed() {
        QFETCH(QString, discharge);
        QFETCH(QString, slope);
        QFETCH(QString, line);
        auto s = sheetWith({{"100", "1", "", "横管", "", "2"}, {"100", "1", "1"}});
        s->setText(1, Col::Discharge, discharge);
        s->setText(1, Col::Slope, slope);
        const RunResult result = runResult(*s);
        QCOMPARE(result.messages, (CalcMessages{{line}}));
        QVERIFY(result.messages[0].id == &InputMessage::InputsNotTaken);
        QVERIFY(result.failures.empty());
        QCOMPARE(rowTexts(*s, 1, Col::Slope, Col::Slope), QStringList{slope});
        for (int r = 1; r <= 2; ++r) QCOMPARE(rowTexts(*s, r, Col::RowFlow, Col::Size), (QStringList{"", "", ""}));
        QCOMPARE(result.rowsComputed, 0);
    }

    // The running fall goes down the drains; a row with neither a count nor a length adds
    // nothing to it, and a stack starts it again for the drains below.
    void fallsRunDownTheDrains() {
        auto s = sheetWith({{"100", "1", "0.5", "横管", "0.01", "10"},
                            {"100", "", "0.5", "横管", "0.05", ""},
                            {"100", "1", "0.5", "横管", "0.02", "5"},
                            {"100", "1", "0.5"},
                            {"100", "1", "0.5", "横管", "0.01", "2"}});
        s->setText(2, Col::TotalFall, QStringLiteral("9"));
        s->setText(4, Col::TotalFall, QStringLiteral("9"));
        QVERIFY(run(*s).empty());
        QCOMPARE(rowTexts(*s, 1, Col::Fall, Col::TotalFall), (QStringList{"0.1", "0.1"}));
        QCOMPARE(rowTexts(*s, 2, Col::Fall, Col::TotalFall), (QStringList{"", ""}));
        QCOMPARE(rowTexts(*s, 3, Col::Fall, Col::TotalFall), (QStringList{"0.1", "0.2"}));
        QCOMPARE(rowTexts(*s, 4, Col::Fall, Col::TotalFall), (QStringList{"", ""}));
        QCOMPARE(rowTexts(*s, 5, Col::Fall, Col::TotalFall), (QStringList{"0.02", "0.02"}));
    }

    // A row with a length is a pipe: "<-删除" takes row 2's fixture and keeps its length,
    // slope and pipe state, and the row carries the 0.5 L/s above it and counts in the
    // running fall: 5, 6 and 7 m at 0.026 fall 0.13, 0.156 and 0.182, 0.468 in all.
    void pipeWithoutFixturesCarriesTheRowsAbove() {
        auto s = sheetWith({{"100", "1", "0.5", "横管", "0.026", "5"},
                            {"100", "1", "0.5", "横管", "0.026", "6"},
                            {"100", "1", "0.5", "横管", "0.026", "7"}});
        QVERIFY(run(*s).empty());
        QCOMPARE(s->text(3, Col::TotalFall), QStringLiteral("0.468"));
        removeFixture(*s, PercentKind::Drainage, 2);
        QCOMPARE(rowTexts(*s, 2, Col::PipeState, Col::PipeState), QStringList{"横管"});
        QVERIFY(run(*s).empty());
        QCOMPARE(flows(*s, 2), (QStringList{"0", "0.5"}));
        QCOMPARE(s->text(2, Col::Size), QStringLiteral("d110"));
        QCOMPARE(rowTexts(*s, 2, Col::Fall, Col::TotalFall), (QStringList{"0.156", "0.286"}));
        QCOMPARE(flows(*s, 3), (QStringList{"0.5", "1"}));
        QCOMPARE(rowTexts(*s, 3, Col::Fall, Col::TotalFall), (QStringList{"0.182", "0.468"}));
    }

    // A row with neither a count nor a length adds nothing and reads nothing: what an
    // earlier run left in it is emptied, and the row below goes on from the last row
    // computed.
    void rowWithoutCountIsPassedOver() {
        auto s = sheetWith({{"100", "1", "0.5"}, {"100", "", "3"}, {"100", "1", "0.2"}});
        for (int c = Col::RowFlow; c <= Col::TotalFall; ++c)
            if (c != Col::Slope && c != Col::Length) s->setText(2, c, QStringLiteral("7"));
        QVERIFY(run(*s).empty());
        QCOMPARE(rowTexts(*s, 2, Col::RowFlow, Col::Size), (QStringList{"", "", ""}));
        QCOMPARE(flows(*s, 3), (QStringList{"0.2", "0.7"}));
        QCOMPARE(s->text(3, Col::Size), QStringLiteral("d50"));
    }

    // Numbers no flow can follow are named, each where it stands, and never shown.
    void absurdNumbersNeverShowAsNumbers() {
        auto s = sheetWith({{"1E300", "1E300", "1E300"}});
        const CalcMessages messages = run(*s);
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(messages[0].text, QStringLiteral("以下输入数据有误，未计算：\n"
                                                  "第1行数量的数值太大，无法计算（绝对值应不大于100000）\n"
                                                  "第1行同时排水百分数(%)应为不小于0且不大于100的数字\n"
                                                  "第1行排水流量(L/s)的数值太大，无法计算（绝对值应不大于10000）"));
        QVERIFY(!holdsNonNumber(*s));
        QCOMPARE(s->text(1, Col::RowFlow), QString());
    }

    // The rows a run computes: a row passed over is none, a row that fails and lets the
    // run go on is one, the row that ends the run is none, nor a row whose inputs were
    // refused, which ends it too.
    void rowsComputed() {
        auto s = sheetWith({{"100", "1", "0.5"},
                            {"100", "", "0.5"},
                            {"100", "1", "0.5", "横管", "0.0004", "1"},
                            {"100", "1", "12"},
                            {"100", "1", "0.5"}});
        const RunResult result = runResult(*s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QVERIFY(result.messages[0].id == &SizingMessage::StackVentOutOfRange);
        const CalcMessages failures = result.failures.messages();
        QCOMPARE(failures.size(), std::size_t{1});
        QVERIFY(failures[0].id == &SizingMessage::BeyondHorizontalLadder);
        QCOMPARE(result.rowsComputed, 2);

        s->setText(3, Col::Slope, QStringLiteral("-0.01"));
        s->setText(4, Col::Count, QStringLiteral("-9"));
        const RunResult refused = runResult(*s);
        QCOMPARE(refused.messages.size(), std::size_t{1});
        QVERIFY(refused.messages[0].id == &InputMessage::InputsNotTaken);
        QVERIFY(refused.failures.empty());
        QCOMPARE(refused.rowsComputed, 1);
    }

    // No row is smaller than a row above it: a stack at least the largest drain that joins
    // it, a drain below a stack at least the stack (the ladder has no DN125: DN150).
    // - Cast iron, dedicated vent: a stack of 4.6 L/s (DN100 below 5 L/s, its own flow
    //   4.5 or more), a branch at 0.012 to 5.1 L/s (a half-full DN100 at n 0.013 carries
    //   2.83: DN150, h/D 0.379 at 0.829 m/s), a stack to 5.2 L/s: DN100 by its table,
    //   DN150 as the branch that joins it.
    // - Steel, no vent, 4 m: stacks to 1.9 and 2.2 L/s (DN125 above 1.76), then the
    //   building drain without fixtures of its own at 0.01 over 9 m (a half-full DN100 at
    //   n 0.012 carries 2.80): DN150, h/D 0.247 at 0.649 m/s.
    void noRowSmallerThanARowAbove_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QStringList>("own");  // each row's own flow; empty: no fixtures
        QTest::addColumn<int>("drain");        // the row that is a drain
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("sizes");
        QTest::addColumn<QStringList>("section");  // the drain's filling and velocity
        QTest::newRow("stack below a branch")
            << kIron << kDedicated << "" << QStringList{"4.6", "0.5", "0.1"} << 2 << "0.012"
            << QStringList{"4.6", "5.1", "5.2"} << QStringList{"DN100", "DN150", "DN150"}
            << QStringList{"0.379", "0.829"};
        QTest::newRow("building drain below stacks")
            << kSteel << kNoVent << "4米" << QStringList{"1.9", "0.3", ""} << 3 << "0.01"
            << QStringList{"1.9", "2.2", "2.2"} << QStringList{"DN125", "DN125", "DN150"}
            << QStringList{"0.247", "0.649"};
    }

    void noRowSmallerThanARowAbove() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(QStringList, own);
        QFETCH(int, drain);
        QFETCH(QString, slope);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        QFETCH(QStringList, section);
        auto s = setUpSheet(4);
        for (int r = 1; r <= own.size(); ++r) {
            s->setText(r, Col::Name, QStringLiteral("器具"));
            if (own[r - 1].isEmpty()) continue;
            s->setText(r, Col::Percent, QStringLiteral("100"));
            s->setText(r, Col::Count, QStringLiteral("1"));
            s->setText(r, Col::Discharge, own[r - 1]);
        }
        s->setText(drain, Col::PipeState, QStringLiteral("横管"));
        s->setText(drain, Col::Slope, slope);
        s->setText(drain, Col::Length, QStringLiteral("9"));
        const RunResult result =
            runResult(*s, material, vent, height.isEmpty() ? QStringLiteral("≤2米") : height, false);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        QStringList shownFlows, shownSizes;
        for (int r = 1; r <= own.size(); ++r) {
            shownFlows << s->text(r, Col::Flow);
            shownSizes << s->text(r, Col::Size);
        }
        QCOMPARE(shownFlows, flows);
        QCOMPARE(shownSizes, sizes);
        QCOMPARE(rowTexts(*s, drain, Col::Filling, Col::Velocity), section);
    }

    // Over a long run of stacks and drains with slopes from 0.005 to 0.04 and water closets
    // now and then, neither the design flow nor the size ever falls from one row to the next.
    void nothingNarrowsDownTheSheet_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::newRow("plastic, dedicated vent") << kPlastic << kDedicated;
        QTest::newRow("cast iron, dedicated vent") << kIron << kDedicated;
        QTest::newRow("steel, dedicated vent") << kSteel << kDedicated;
    }

    void nothingNarrowsDownTheSheet() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        auto s = setUpSheet(4);
        for (int r = 1; r <= 150; ++r) {
            s->setText(r, Col::Name, QStringLiteral("器具"));
            s->setText(r, Col::Percent, r % 7 == 0 ? QStringLiteral("12") : QStringLiteral("50"));
            s->setText(r, Col::Count, QString::number(1 + r % 2));
            s->setText(r, Col::Discharge, r % 7 == 0 ? QStringLiteral("1.50") : QStringLiteral("0.33"));
            if (r % 3 != 0) {
                s->setText(r, Col::PipeState, QStringLiteral("横管"));
                s->setText(r, Col::Slope, QString::number(0.005 + 0.005 * (r * 5 % 8)));
                s->setText(r, Col::Length, QStringLiteral("2"));
            }
        }
        const RunResult result = runResult(*s, material, vent);
        QCOMPARE(result.messages, CalcMessages{});
        QCOMPARE(result.failures.messages(), CalcMessages{});
        verifyNothingNarrows(*s, 150, Col::Flow, Col::Size);
    }

    // The catalogues' "-" has no percentage for the building type: a pick of such a
    // fixture is named until the user gives one, never counted as 0 %.
    void catalogueDashNamed() {
        auto s = sheetWith({{"50", "2", "0.33"}, {"-", "5", "1.00"}});
        const RunResult result = runResult(*s);
        QCOMPARE(result.messages,
                 (CalcMessages{{"第2行同时排水百分数(%)为“-”，该器具在此类建筑中没有同时使用百分数，请输入百分数"}}));
        QCOMPARE(flows(*s, 1), (QStringList{"0.33", "0.33"}));
        QCOMPARE(flows(*s, 2), (QStringList{"", ""}));
        QCOMPARE(s->text(2, Col::Percent), QStringLiteral("-"));
    }

    // Every input place of a row against what a person may type: a text outside what the
    // input can mean is named in the one box by its row and heading, and nothing is
    // computed from its row on (the rows below carry its flow); the typed text stays. A
    // text the input can mean computes as its plain number does.
    void inputsNamed_data() {
        addInputColumns();
        const InputPlace places[] = {
            {"percent", "第2行同时排水百分数(%)", "应为不小于0且不大于100的数字", nullptr, "0.01", true, "0"},
            {"count", "第2行数量", "应为不小于0的数字", "100000", "0.01", true, "0"},
            {"discharge", "第2行排水流量(L/s)", "应为不小于0的数字", "10000", "0.001", true, "0"},
            {"slope", "第2行坡度I", "应为大于0且不大于1的数字", nullptr, "0.0001", false, "0.026"},
            {"length", "第2行管长(m)", "应为不小于0的数字", "10000", "0.001", true, "0"},
        };
        for (const InputPlace &p : places) addFaultRows(p);
        const QString state = QStringLiteral("第2行管道状态应为“横管”或空白（立管）");
        for (const char *text : {"立管", "否", "abc"})
            QTest::addRow("state %s", text) << "state" << QString::fromUtf8(text) << state << "";
        QTest::addRow("state blanks around") << "state"
                                             << " 横管 " << QString() << "横管";
        addRangeRows("percent", "第2行同时排水百分数");
        addSoundRows("percent", "50", {"５０", " 50 ", "50%"});
        addSoundRows("count", "2", {"２", " 2 ", "2个"});
        addSoundRows("discharge", "0.33", {"０．３３", " 0.33 ", "0.33L/s"});
        addSoundRows("slope", "0.02", {"０．０２", " 0.02 ", "0.02(i)"});
        addSoundRows("length", "4", {"４", " 4 ", "4m"});
    }

    void inputsNamed() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, same);
        const std::map<QString, int> cols{{"percent", Col::Percent},     {"count", Col::Count},
                                          {"discharge", Col::Discharge}, {"state", Col::PipeState},
                                          {"slope", Col::Slope},         {"length", Col::Length}};
        const auto sheetFor = [&](const QString &t) {
            auto s = sheetWith({{"100", "1", "0.5"}, {"50", "2", "0.33", "横管", "0.02", "4"}, {"100", "1", "0.1"}});
            s->setText(2, cols.at(place), t);
            return s;
        };
        auto s = sheetFor(text);
        const auto before = sheetFor(text);
        const RunResult result = runResult(*s);
        if (line.isEmpty()) {
            QCOMPARE(result.messages, CalcMessages{});
            auto plain = sheetFor(same);
            QCOMPARE(runResult(*plain).messages, CalcMessages{});
            for (int r = 1; r <= 3; ++r)
                for (int c :
                     {Col::RowFlow, Col::Flow, Col::Size, Col::Filling, Col::Velocity, Col::Fall, Col::TotalFall})
                    QCOMPARE(s->text(r, c), plain->text(r, c));
            return;
        }
        QCOMPARE(result.messages, (CalcMessages{{line}}));
        QVERIFY(result.messages[0].id == &InputMessage::InputsNotTaken);
        QVERIFY(result.failures.empty());
        QCOMPARE(rowTexts(*s, 1, Col::RowFlow, Col::Size), (QStringList{"0.5", "0.5", "d50"}));
        for (int r = 2; r <= 3; ++r)
            for (int c = Col::Start; c <= Col::TotalFall; ++c) {
                // The inputs as typed, and nothing computed.
                const bool computed = c == Col::RowFlow || c == Col::Flow || c == Col::Size || c == Col::Filling ||
                                      c == Col::Velocity || c == Col::Fall || c == Col::TotalFall;
                QCOMPARE(s->text(r, c), computed ? QString() : before->text(r, c));
            }
    }
};

QTEST_GUILESS_MAIN(TestDrainPercentage)
#include "test_drain_percentage.moc"
