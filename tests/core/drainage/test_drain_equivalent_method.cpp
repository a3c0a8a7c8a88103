// The drainage equivalent method on sheet 3: the running units and design flow, stacks
// and horizontal drains as the sheet shows them, water closets drained through at least
// DN100, the panel's largest discharge as the run's default, each vent type's
// out-of-range message with what it leaves in the sheet, the rows named together, and
// what a run does to results and typed inputs of an earlier run.

#include "core/drainage/drain_equivalent_method.h"
#include "core/drainage/drain_messages.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/sheet_messages.h"
#include "core/water/water_sheet_fixture.h"
#include "support/drain_outlet_cases.h"
#include "support/drain_sizes_down_path.h"
#include "support/input_fault_rows.h"

#include <QTest>
#include <array>
#include <map>

using namespace quorvel;
using namespace quorvel::test;
using Col = DrainEquivalentCol;

namespace {

constexpr int kComputed[] = {Col::Ng, Col::Flow, Col::Size, Col::Filling, Col::Velocity, Col::Fall, Col::TotalFall};

const QString kPlastic = QStringLiteral("排水塑料管");
const QString kIron = QStringLiteral("排水铸铁管");
const QString kConcrete = QStringLiteral("排水混凝土管、钢筋混凝土管");
const QString kSteel = QStringLiteral("排水钢管");
const QString kNoVent = QStringLiteral("无通气管");
const QString kStackVent = QStringLiteral("仅设伸顶通气管");
const QString kDedicated = QStringLiteral("有专用通气立管或主通气立管");

// A segment: start, end, units, then optionally the largest discharge, pipe state,
// slope and length.
struct Segment {
    const char *start = "";
    const char *end = "";
    const char *units = "";
    const char *discharge = "";
    const char *state = "";
    const char *slope = "";
    const char *length = "";
};

void typeSegments(CalcSheet &s, std::initializer_list<Segment> segments) {
    int r = 1;
    for (const Segment &g : segments) {
        typeRow(s, r,
                {{Col::Start, g.start},
                 {Col::End, g.end},
                 {Col::Units, g.units},
                 {Col::LargestDischarge, g.discharge},
                 {Col::PipeState, g.state},
                 {Col::Slope, g.slope},
                 {Col::Length, g.length}});
        ++r;
    }
}

void fillOldResults(CalcSheet &s) {
    for (int r = 1; r <= s.lastRow(); ++r)
        for (int c : kComputed) s.setText(r, c, QStringLiteral("old"));
}

bool computedEmptyFrom(const CalcSheet &s, int row) {
    for (int r = row; r <= s.lastRow(); ++r)
        for (int c : kComputed)
            if (!s.isEmpty(r, c)) return false;
    return true;
}

// With alpha 0.001, the least the input takes, the design flow shows the row's largest
// discharge to the hundredth while the units' sum stays small (0.12·0.001·√Ng adds less
// than 0.005 L/s up to 1,700 units) and the flow of every fixture at once above it: a
// flow chosen to the hundredth.
DrainEquivalentParams flowFromDischarge(const QString &material, const QString &vent, const QString &height = {},
                                        bool enlarged = true) {
    DrainEquivalentParams p;
    p.alpha = QStringLiteral("0.001");
    p.material = material;
    p.ventType = vent;
    if (!height.isEmpty()) p.stackHeight = height;
    p.enlargedOutlet = enlarged;
    return p;
}

QStringList texts(const CalcMessages &messages) {
    QStringList out;
    for (const CalcMessage &m : messages) out << m.text;
    return out;
}

}  // namespace

class TestDrainEquivalentMethod : public QObject {
    Q_OBJECT

private slots:
    void firstRowMissing() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"", "", "3"}, {"1", "2", "3"}});
        s->setText(2, Col::Ng, QStringLiteral("old"));
        const CalcMessages messages = runDrainEquivalentMethod({}, *s).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].id == &SheetMessage::FirstRowMissing);
        QCOMPARE(messages[0].text, QStringLiteral("请输入第一行数据！"));
        QCOMPARE(s->text(2, Col::Ng), QStringLiteral("old"));
        QCOMPARE(s->text(2, Col::LargestDischarge), QString());
    }

    // Only an end node: the first row of its path has no units to carry, so it is named
    // and not computed, and the run ends there. A row computed without a start node is
    // named after the run, with any other row that lacks one.
    void rowWithOnlyAnEndNode() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"", "2"}});
        const RunResult result = runDrainEquivalentMethod({}, *s);
        QCOMPARE(result.messages, (CalcMessages{{QStringLiteral("请输入第1行的当量数！")}}));
        QVERIFY(result.failures.empty());
        QCOMPARE(rowTexts(*s, 1, Col::LargestDischarge, Col::Size), (QStringList{"", "", "", "", ""}));

        // The panel's 2.0 L/s is a water closet's: d110.
        s->setText(1, Col::Units, QStringLiteral("3"));
        const RunResult computed = runDrainEquivalentMethod({}, *s);
        QCOMPARE(computed.messages, CalcMessages{});
        QCOMPARE(texts(computed.failures.messages()), QStringList{"请输入第1行前节点编号！"});
        QCOMPARE(computed.failures.messages()[0].title, QStringLiteral("提示"));
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Size), (QStringList{"3", "1", "d110"}));
    }

    // The default panel: plastic stacks with a stack vent, the outlet enlarged (d50 up to
    // 1.2 L/s, d75 up to 3.0). No fixture discharges 1.2 L/s or more: the table alone sizes
    // the stack.
    void stackRiser() {
        auto s = setUpSheet(3);
        typeSegments(
            *s, {{"1", "2", "3", "1.0"}, {"2", "3", "2", "1.0"}, {"3", "4", "11", "1.0"}, {"4", "5", "140", "1.0"}});
        QCOMPARE(runDrainEquivalentMethod({}, *s).messages, CalcMessages{});
        // 0.33333·3; 0.18·√5 + 1 = 1.40; 0.18·√16 + 1 = 1.72; 0.18·√156 + 1 = 3.248
        QCOMPARE(rowTexts(*s, 1, Col::LargestDischarge, Col::Size), (QStringList{"1.0", "", "3", "1", "d50"}));
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::Size), (QStringList{"5", "1.4", "d75"}));
        QCOMPARE(rowTexts(*s, 3, Col::Ng, Col::Size), (QStringList{"16", "1.72", "d75"}));
        QCOMPARE(rowTexts(*s, 4, Col::Ng, Col::Size), (QStringList{"156", "3.25", "d110"}));
        for (int r = 1; r <= 4; ++r) QCOMPARE(rowTexts(*s, r, Col::Slope, Col::TotalFall), QStringList(6, QString()));
    }

    // The 12-storey stack of a dwelling with the default panel (PVC-U, 仅设伸顶通气管,
    // 排出管放大一号): each floor 9.75 units (洗脸盆 0.75, 浴盆 3.0, 大便器(虹吸式) 6.0), the
    // largest discharge the panel's 2.0 L/s. Floors 12 to 10 carry qp 0.18·√Ng + 2 = 2.56,
    // 2.79 and 2.97 L/s, a d75 by the table (up to 3.0); a stack that takes a water closet
    // is d110 however small its flow, and the drain below it, its outlet laid one size up
    // as the table takes it, a d160. A stack of two
    // washbasins a floor (1.5 units, 0.25 L/s typed, outlet not enlarged: d50 up to 1.0 L/s,
    // d75 up to 2.5) keeps the table's sizes: qp = 0.18·√Ng + 0.25, 0.47 on floor 12 and
    // 1.01 on floor 1.
    void waterClosetsTakeDn100_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("discharge");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QStringList>("flows");  // floors 12 to 10
        QTest::addColumn<QStringList>("sizes");  // floors 12 to 1, then the drain
        QTest::newRow("water closets") << "9.75"
                                       << "" << true << QStringList{"2.56", "2.79", "2.97"}
                                       << QStringList(12, QStringLiteral("d110")) + QStringList{"d160"};
        QTest::newRow("washbasins only") << "1.5"
                                         << "0.25" << false << QStringList{"0.47", "0.56", "0.63"}
                                         << QStringList{"d50", "d50", "d50", "d50", "d50", "d50", "d50",
                                                        "d50", "d50", "d50", "d50", "d75", "d110"};
    }

    void waterClosetsTakeDn100() {
        QFETCH(QString, units);
        QFETCH(QString, discharge);
        QFETCH(bool, enlarged);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        auto s = setUpSheet(3);
        for (int r = 1; r <= 13; ++r) {
            s->setText(r, Col::Start, QString::number(r));
            s->setText(r, Col::End, QString::number(r + 1));
            s->setText(r, Col::Units, r <= 12 ? units : QStringLiteral("0"));
            s->setText(r, Col::LargestDischarge, discharge);
        }
        s->setText(13, Col::PipeState, QStringLiteral("横管"));
        s->setText(13, Col::Length, QStringLiteral("5"));
        DrainEquivalentParams p;
        p.enlargedOutlet = enlarged;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        for (int r = 1; r <= 3; ++r) QCOMPARE(s->text(r, Col::Flow), flows[r - 1]);
        QStringList shown;
        for (int r = 1; r <= 13; ++r) shown << s->text(r, Col::Size);
        QCOMPARE(shown, sizes);
    }

    // An empty discharge cell takes the panel's value as the run's own: the next run writes
    // the panel's value of then, so the flow follows a changed panel; a typed one stays.
    void dischargeDefaultFollowsThePanel() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "16"}, {"2", "3", "16", "0.25"}});
        DrainEquivalentParams p;
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        // 0.18·√16 + 2 = 2.72; row 2 carries row 1's 2 L/s fixture, so 0.18·√32 + 2 = 3.018,
        // while its cell keeps its own 0.25.
        QCOMPARE(rowTexts(*s, 1, Col::LargestDischarge, Col::LargestDischarge), QStringList{"2"});
        QCOMPARE(rowTexts(*s, 1, Col::Flow, Col::Flow), QStringList{"2.72"});
        QCOMPARE(rowTexts(*s, 2, Col::LargestDischarge, Col::Flow), (QStringList{"0.25", "", "32", "3.02"}));

        p.largestDischarge = QStringLiteral("1.5");
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        QCOMPARE(s->text(1, Col::LargestDischarge), QStringLiteral("1.5"));
        QCOMPARE(s->text(1, Col::Flow), QStringLiteral("2.22"));
        QVERIFY(s->holdsRunDefault(1, Col::LargestDischarge));
        QCOMPARE(s->text(2, Col::LargestDischarge), QStringLiteral("0.25"));
        QVERIFY(!s->holdsRunDefault(2, Col::LargestDischarge));

        // Typed over, the value is the user's.
        s->setText(1, Col::LargestDischarge, QStringLiteral("1.5"));
        p.largestDischarge = QStringLiteral("2.0");
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        QCOMPARE(s->text(1, Col::LargestDischarge), QStringLiteral("1.5"));
        QCOMPARE(s->text(1, Col::Flow), QStringLiteral("2.22"));
    }

    void designFlowOnTheSheet_data() {
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("flow");
        QTest::newRow("Ng 3") << "3"
                              << "1.50"
                              << "1";
        QTest::newRow("Ng 7.49") << "7.49"
                                 << "1.50"
                                 << "2.49";
        QTest::newRow("Ng 7.5") << "7.5"
                                << "1.50"
                                << "2.49";
        QTest::newRow("α 2.5, Ng 8: the fixtures' sum") << "8"
                                                        << "2.5"
                                                        << "2.67";
    }

    void designFlowOnTheSheet() {
        QFETCH(QString, units);
        QFETCH(QString, alpha);
        QFETCH(QString, flow);
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2"}});
        s->setText(1, Col::Units, units);
        DrainEquivalentParams p;
        p.alpha = alpha;
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        QCOMPARE(s->text(1, Col::Flow), flow);
    }

    // d110 plastic at the default slope with 1.00 L/s: θ = 104.80°, h/D 0.19492,
    // v 0.92783; falls 3.3·0.026 and then 10·0.02 added.
    void horizontalDrains() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3", "", "横管", "", "3.3"}, {"2", "3", "2", "", "横管", "0.02", "10"}});
        QCOMPARE(runDrainEquivalentMethod({}, *s).messages, CalcMessages{});
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::TotalFall),
                 (QStringList{"3", "1", "d110", "0.026", "0.195", "0.928", "3.3", "0.0858", "0.0858"}));
        // 1.67 L/s in a d110 at 0.02.
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::Size), (QStringList{"5", "1.67", "d110"}));
        QCOMPARE(rowTexts(*s, 2, Col::Fall, Col::TotalFall), (QStringList{"0.2", "0.2858"}));
        QVERIFY(!s->isEmpty(2, Col::Filling));
        QVERIFY(!s->isEmpty(2, Col::Velocity));
    }

    // The same drains typed in full-width digits and point: the numbers a person sees.
    void fullWidthNumbers() {
        auto s = setUpSheet(3);
        typeSegments(*s,
                     {{"1", "2", "３", "", "横管", "", "３．３"}, {"2", "3", "２", "", "横管", "０．０２", "１０"}});
        QCOMPARE(runDrainEquivalentMethod({}, *s).messages, CalcMessages{});
        QCOMPARE(rowTexts(*s, 1, Col::Flow, Col::Velocity), (QStringList{"1", "d110", "0.026", "0.195", "0.928"}));
        QCOMPARE(rowTexts(*s, 1, Col::Fall, Col::TotalFall), (QStringList{"0.0858", "0.0858"}));
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::Size), (QStringList{"5", "1.67", "d110"}));
        QCOMPARE(rowTexts(*s, 2, Col::Fall, Col::TotalFall), (QStringList{"0.2", "0.2858"}));
    }

    // A flow the d315 carries gets its filling even where the flow changes fast with the
    // angle (h/D 0.4485, v 3.0362).
    void d315Carries9326() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "1000", "93.26", "横管"}});
        QCOMPARE(runDrainEquivalentMethod(flowFromDischarge(kPlastic, kStackVent), *s).messages, CalcMessages{});
        QCOMPARE(rowTexts(*s, 1, Col::Flow, Col::Velocity), (QStringList{"93.26", "d315", "0.026", "0.448", "3.036"}));
    }

    // A first row of 0 units has no flow to size: it is named, and no filling is computed.
    void noFlowHasNoFilling() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "0", "", "横管", "", "2"}});
        QCOMPARE(runDrainEquivalentMethod({}, *s).messages, (CalcMessages{{QStringLiteral("请输入第1行的当量数！")}}));
        for (int c : {Col::Flow, Col::Size, Col::Filling, Col::Velocity}) QCOMPARE(s->text(1, c), QString());
    }

    void labelsOfTheMaterial_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("discharge");
        QTest::addColumn<QString>("label");
        QTest::newRow("plastic 0.25 m") << kPlastic << "60"
                                        << "d250";
        QTest::newRow("concrete 0.25 m") << kConcrete << "50"
                                         << "D250";
        // At 0.026 a DN100 carries 4.16 L/s half full in cast iron (n 0.013), 4.51 L/s in
        // steel (n 0.012).
        QTest::newRow("cast iron 0.10 m") << kIron << "4.16"
                                          << "DN100";
        QTest::newRow("cast iron 0.15 m") << kIron << "4.17"
                                          << "DN150";
        QTest::newRow("steel 0.10 m") << kSteel << "4.51"
                                      << "DN100";
        QTest::newRow("steel 0.15 m") << kSteel << "4.52"
                                      << "DN150";
    }

    void labelsOfTheMaterial() {
        QFETCH(QString, material);
        QFETCH(QString, discharge);
        QFETCH(QString, label);
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "1000", "", "横管"}});
        s->setText(1, Col::LargestDischarge, discharge);
        QCOMPARE(runDrainEquivalentMethod(flowFromDischarge(material, kStackVent), *s).messages, CalcMessages{});
        QCOMPARE(s->text(1, Col::Size), label);
    }

    // Each vent type's message, and what the row and the run do after it.
    void stackOutOfRange_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<bool>("enlarged");
        QTest::addColumn<QString>("discharge");  // the flow of row 2
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("flowLeft");  // row 2's flow cell after the run
        QTest::addColumn<bool>("goesOn");
        const QString noVent = QStringLiteral("数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！");
        QTest::newRow("no vent ≤2米 plastic 7.01")
            << kPlastic << kNoVent << "≤2米" << true << "7.01" << noVent << "7.01" << true;
        QTest::newRow("no vent 5米 plastic 2.81")
            << kPlastic << kNoVent << "5米" << true << "2.81" << noVent << "" << false;
        QTest::newRow("no vent 7米 iron 2.01")
            << kIron << kNoVent << "7米" << true << "2.01" << noVent << "2.01" << false;
        QTest::newRow("no vent 3米 iron 5.01")
            << kIron << kNoVent << "3米" << false << "5.01" << noVent << "5.01" << false;
        QTest::newRow("no vent ≥8米 plastic 1.41")
            << kPlastic << kNoVent << "≥8米" << false << "1.41" << noVent << "1.41" << false;
        QTest::newRow("stack vent plastic 11.00")
            << kPlastic << kStackVent << "" << false << "11"
            << "数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！"
            << "11" << false;
        QTest::newRow("stack vent iron 10.50, box ticked")
            << kIron << kStackVent << "" << true << "10.5"
            << "数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！"
            << "10.5" << false;
        QTest::newRow("dedicated plastic 25.01") << kPlastic << kDedicated << "" << false << "25.01"
                                                 << "数据输入超出了排水范围，请检查输入的当量数值！"
                                                 << "25.01" << false;
    }

    void stackOutOfRange() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(bool, enlarged);
        QFETCH(QString, discharge);
        QFETCH(QString, message);
        QFETCH(QString, flowLeft);
        QFETCH(bool, goesOn);
        auto s = setUpSheet(3);
        const QByteArray d = discharge.toUtf8();
        // Row 5 is a path of its own, below a blank row: it does not carry rows 2 and 3.
        typeSegments(*s, {{"1", "2", "40", "0.3", "", "0.01", "4"},
                          {"2", "3", "40", d.constData(), "", "0.01", "4"},
                          {"3", "4", "40", d.constData()},
                          {},
                          {"5", "6", "40", "0.3"}});
        fillOldResults(*s);
        const RunResult result = runDrainEquivalentMethod(flowFromDischarge(material, vent, height, enlarged), *s);
        if (goesOn) {
            // The run goes on, and one box names every row out of range.
            QCOMPARE(texts(result.messages), QStringList{});
            QCOMPARE(texts(result.failures.messages()), QStringList{"第2、3行" + message});
            QCOMPARE(result.failures.messages()[0].title, QStringLiteral("提示"));
        } else {
            QCOMPARE(texts(result.messages), QStringList{message});
            QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
            QVERIFY(result.failures.empty());
        }
        QVERIFY(!s->isEmpty(1, Col::Size));
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::Size), (QStringList{"80", flowLeft, ""}));
        // The typed slope and length stay; no result of the earlier run does.
        QCOMPARE(rowTexts(*s, 2, Col::Slope, Col::TotalFall), (QStringList{"0.01", "", "", "4", "", ""}));
        QCOMPARE(s->text(3, Col::Size), QString());
        QCOMPARE(!s->isEmpty(5, Col::Size), goesOn);
        QVERIFY(computedEmptyFrom(*s, goesOn ? 6 : 3));
    }

    // A stack of a material without stack tables gets no size; the rows below are still
    // computed, and one box after the run names every such stack.
    void concreteStack() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3"}, {"2", "3", "2", "", "横管", "0.01", "4"}, {"3", "4", "1"}, {"4", "5", "1"}});
        fillOldResults(*s);
        DrainEquivalentParams p;
        p.material = kConcrete;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QCOMPARE(texts(result.failures.messages()),
                 QStringList{"第1、3、4行为立管，排水混凝土管、钢筋混凝土管没有立管的排水能力表，请选用其他管材！"});
        QCOMPARE(result.failures.messages()[0].title, QStringLiteral("提示"));
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Size), (QStringList{"3", "1", ""}));
        // 0.33333 × 5 units; D 0.10 at slope 0.01 with n 0.014 fills to 0.407 at 0.556 m/s.
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::TotalFall),
                 (QStringList{"5", "1.67", "D100", "0.01", "0.407", "0.556", "4", "0.04", "0.04"}));
        QCOMPARE(rowTexts(*s, 4, Col::Ng, Col::Size), (QStringList{"7", "2.33", ""}));
        QVERIFY(computedEmptyFrom(*s, 5));
    }

    // The rows computed without their start node, and the stacks without a table, each
    // named once in the box after the run, however many rows: a line per kind.
    void rowsNamedTogether() {
        auto s = setUpSheet(3);
        typeSegments(
            *s,
            {{"", "2", "3"}, {"", "3", "2", "", "横管", "0.01", "4"}, {"3", "4", "1"}, {"", "5", "1"}, {"", "6", "1"}});
        DrainEquivalentParams p;
        p.material = kConcrete;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QCOMPARE(texts(result.failures.messages()),
                 (QStringList{"请输入第1、2、4、5行前节点编号！",
                              "第1、3至5行为立管，排水混凝土管、钢筋混凝土管没有立管的排水能力表，请选用其他管材！"}));
        QCOMPARE(result.rowsComputed, 5);
        QCOMPARE(s->text(2, Col::Size), QStringLiteral("D100"));
    }

    // A flow beyond the ladder leaves size, filling and velocity empty, names its row and
    // the run goes on; its falls still count towards the rows below. Row 2 carries row 1's
    // discharge and is beyond the ladder too; row 4, a path of its own below a blank row,
    // is sized.
    void beyondTheLadder() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "1000", "151.32", "横管", "", "10"},
                          {"2", "3", "1", "1", "横管", "", "10"},
                          {},
                          {"4", "5", "1000", "1", "横管", "", "10"}});
        fillOldResults(*s);
        const RunResult result = runDrainEquivalentMethod(flowFromDischarge(kPlastic, kStackVent), *s);
        QVERIFY(result.messages.empty());
        const CalcMessages failures = result.failures.messages();
        QCOMPARE(texts(failures),
                 QStringList{"第1、2行的设计秒流量超出了横管的排水能力，请检查输入的当量数值或坡度！"});
        QVERIFY(failures[0].id == &SizingMessage::BeyondHorizontalLadder);
        QCOMPARE(rowTexts(*s, 1, Col::Flow, Col::TotalFall),
                 (QStringList{"151.32", "", "0.026", "", "", "10", "0.26", "0.26"}));
        QCOMPARE(rowTexts(*s, 2, Col::Flow, Col::TotalFall),
                 (QStringList{"151.32", "", "0.026", "", "", "10", "0.26", "0.52"}));
        QCOMPARE(rowTexts(*s, 4, Col::Flow, Col::Size), (QStringList{"1", "d110"}));
    }

    // A level drain carries nothing and a drain needs a fall: a slope of 0 or below is
    // named with every other input the run cannot take, in one line for all such rows, and
    // nothing is computed from the first of them on; the rows above are computed, and the
    // typed slopes stay as typed.
    void slopeNotAboveZero() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3", "", "横管", "0.02", "5"},
                          {"2", "3", "3", "", "横管", "0", "5"},
                          {"3", "4", "3", "", "横管", "-0.02", "5"},
                          {"4", "5", "3", "", "横管", "0.01", "5"},
                          {"5", "6", "3", "", "横管", "-0.01", "5"}});
        fillOldResults(*s);
        const RunResult result = runDrainEquivalentMethod({}, *s);
        QCOMPARE(texts(result.messages), QStringList{"第2、3、5行坡度I应为大于0且不大于1的数字"});
        QVERIFY(result.messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QVERIFY(result.failures.empty());
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Size), (QStringList{"3", "1", "d110"}));
        QVERIFY(computedEmptyFrom(*s, 2));
        QCOMPARE(rowTexts(*s, 3, Col::Slope, Col::Slope), QStringList{"-0.02"});
        QCOMPARE(result.rowsComputed, 1);
        QVERIFY(!test::holdsNonNumber(*s));
    }

    // Units are 0 or more: a negative count of units is named, not summed.
    void negativeUnits() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3"}, {"2", "3", "-4"}, {"3", "4", "5"}});
        fillOldResults(*s);
        const CalcMessages messages = runDrainEquivalentMethod({}, *s).messages;
        QCOMPARE(texts(messages), QStringList{"第2行本段当量数应为不小于0的数字"});
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Flow), (QStringList{"3", "1"}));
        QCOMPARE(s->text(2, Col::Units), QStringLiteral("-4"));
        QVERIFY(computedEmptyFrom(*s, 2));
    }

    // Units no flow can follow, and a box without α: named, never "inf" or "E+307" in a
    // cell.
    void absurdInputs() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "1e300", "", "横管"}});
        const CalcMessages messages = runDrainEquivalentMethod({}, *s).messages;
        QCOMPARE(texts(messages), QStringList{"第1行本段当量数的数值太大，无法计算（绝对值应不大于1000000）"});
        QVERIFY(computedEmptyFrom(*s, 1));
        QVERIFY(!test::holdsNonNumber(*s));

        auto big = setUpSheet(3);
        typeSegments(*big, {{"1", "2", "1e308"}, {"2", "3", "1e308"}});
        DrainEquivalentParams p;
        p.alpha = QString();
        const CalcMessages overflow = runDrainEquivalentMethod(p, *big).messages;
        QCOMPARE(texts(overflow), QStringList{"以下输入数据有误，未计算：\n"
                                              "α值应为大于0的数字\n"
                                              "第1、2行本段当量数的数值太大，无法计算（绝对值应不大于1000000）"});
        QVERIFY(computedEmptyFrom(*big, 1));
        // The panel's discharge is not written from a run that took no box.
        QCOMPARE(big->text(1, Col::LargestDischarge), QString());
    }

    // Every row loses the results of an earlier run, skipped rows included; a skipped
    // row restarts the running sums; typed slopes and lengths of stacks stay.
    void earlierResultsGo() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3", "", "", "0.02", "6"},
                          {"2", "", "", "", "横管", "0.02", "6"},
                          {"", "4", "2", "", "横管", "", "1"},
                          {"", "", "", "", "", "0.03", "2"}});
        fillOldResults(*s);
        const RunResult result = runDrainEquivalentMethod({}, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QCOMPARE(texts(result.failures.messages()), QStringList{"请输入第3行前节点编号！"});
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::TotalFall),
                 (QStringList{"3", "1", "d110", "0.02", "", "", "6", "", ""}));
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::TotalFall), (QStringList{"", "", "", "0.02", "", "", "6", "", ""}));
        QCOMPARE(rowTexts(*s, 3, Col::Ng, Col::Flow), (QStringList{"2", "0.67"}));
        QCOMPARE(rowTexts(*s, 3, Col::Fall, Col::TotalFall), (QStringList{"0.026", "0.026"}));
        QCOMPARE(rowTexts(*s, 4, Col::Ng, Col::TotalFall), (QStringList{"", "", "", "0.03", "", "", "2", "", ""}));
        QVERIFY(computedEmptyFrom(*s, 5));
    }

    // The default discharge is written as its plain number; the panel's alpha and
    // discharge are read by their leading number.
    void panelBoxes() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "100"}});
        DrainEquivalentParams p;
        p.alpha = QStringLiteral("2.5");
        p.largestDischarge = QStringLiteral("0.5L/s");
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        // 0.3·10 + 0.5
        QCOMPARE(rowTexts(*s, 1, Col::LargestDischarge, Col::Size), (QStringList{".5", "", "100", "3.5", "d110"}));
    }

    // The rows a run computes: a skipped row is none, a row that fails and lets the run go
    // on is one, the row whose inputs were refused ends the run and is none.
    void rowsComputed() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "3"},
                          {"2", "", "1"},
                          {"3", "4", "2", "", "横管", "0.01", "1"},
                          {"4", "5", "1", "", "", "", ""},
                          {"5", "6", "1"}});
        DrainEquivalentParams p;
        p.material = kConcrete;
        const RunResult first = runDrainEquivalentMethod(p, *s);
        QCOMPARE(first.messages, CalcMessages{});
        QCOMPARE(first.failures.messages().size(), std::size_t{1});  // the concrete stacks
        QCOMPARE(first.rowsComputed, 4);

        s->setText(3, Col::Slope, QStringLiteral("-0.01"));
        s->setText(4, Col::Units, QStringLiteral("-9"));
        const RunResult result = runDrainEquivalentMethod({}, *s);
        QCOMPARE(texts(result.messages), QStringList{"以下输入数据有误，未计算：\n第3行坡度I应为大于0且不大于1的数字\n"
                                                     "第4行本段当量数应为不小于0的数字"});
        QCOMPARE(result.rowsComputed, 1);
    }

    // A stack typed floor by floor as a person reads it: floors 6 to 4 with a water closet
    // (9.75 units, 2.0 L/s typed), floors 3 to 1 with a washbasin (0.75 units, 0.25 L/s),
    // then the outlet. A segment carries the largest fixture on it or above it (GB 50015
    // 4.4.5), so below the closets the flow keeps their 2.0 L/s: qp = 0.18·√Ng + 2 for Ng
    // 9.75, 19.5, 29.25, 30, 30.75, 31.5 and 31.5, never falling, and every stack a water
    // closet's d110, the outlet one size up (排出管放大一号): d160. Column 4 keeps what each
    // row was given; the outlet, with no fixtures of its own, has none of its own and shows
    // none.
    void largestDischargeCarriedDownThePath() {
        auto s = setUpSheet(3);
        typeSegments(*s, {{"6", "5", "9.75", "2.0"},
                          {"5", "4", "9.75", "2.0"},
                          {"4", "3", "9.75", "2.0"},
                          {"3", "2", "0.75", "0.25"},
                          {"2", "1", "0.75", "0.25"},
                          {"1", "0", "0.75", "0.25"},
                          {"0", "W", "0", "", "横管", "", "5"}});
        const RunResult result = runDrainEquivalentMethod({}, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        QStringList flows, sizes, discharges;
        for (int r = 1; r <= 7; ++r) {
            flows << s->text(r, Col::Flow);
            sizes << s->text(r, Col::Size);
            discharges << s->text(r, Col::LargestDischarge);
        }
        QCOMPARE(flows, (QStringList{"2.56", "2.79", "2.97", "2.99", "3", "3.01", "3.01"}));
        QCOMPARE(sizes, QStringList(6, QStringLiteral("d110")) + QStringList{"d160"});
        QCOMPARE(discharges, (QStringList{"2.0", "2.0", "2.0", "0.25", "0.25", "0.25", ""}));

        // A path of its own below a blank row carries nothing of the rows above: a
        // washbasin floor alone, 0.33333·0.75 = 0.25 L/s in a d50.
        auto own = setUpSheet(3);
        typeSegments(*own, {{"6", "5", "9.75", "2.0"}, {}, {"3", "2", "0.75", "0.25"}});
        QCOMPARE(runDrainEquivalentMethod({}, *own).messages, CalcMessages{});
        QCOMPARE(rowTexts(*own, 3, Col::Ng, Col::Size), (QStringList{"0.75", "0.25", "d50"}));
    }

    // A row with no fixtures of its own has no largest fixture of its own: it carries its
    // path's qmax, and its column 4 stays empty (a default an earlier run wrote there goes).
    // - A kitchen stack of 4 units with 0.33 L/s, then 3 m of it carrying them: both rows
    //   min(0.18·√4 + 0.33, 0.33333·4) = 0.69 L/s in a d50 (with the panel's 2.0 L/s the
    //   carrier would take 1.33 L/s and a water closet's d110).
    // - A 12-storey cast-iron kitchen stack of 1 unit a floor, its outlet at 1 % carrying it:
    //   0.18·√12 + 0.33 = 0.95 L/s in a DN100 at h/D 0.290 and 0.501 m/s (n 0.013; with
    //   2.0 L/s it would take 2.62 L/s, above the DN100's 2.58 at half full: a DN150).
    void carrierAddsNoFixture_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("floors");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("state");  // of the carrier
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QStringList>("carrier");  // Ng to the velocity
        QTest::newRow("kitchen stack, 4 units") << kPlastic << 1 << "4"
                                                << ""
                                                << "" << QStringList{"4", "0.69", "d50", "", "", ""};
        QTest::newRow("12-storey kitchen stack, outlet at 1 %")
            << kIron << 12 << "1"
            << "横管"
            << "0.01" << QStringList{"12", "0.95", "DN100", "0.01", "0.29", "0.501"};
    }

    void carrierAddsNoFixture() {
        QFETCH(QString, material);
        QFETCH(int, floors);
        QFETCH(QString, units);
        QFETCH(QString, state);
        QFETCH(QString, slope);
        QFETCH(QStringList, carrier);
        auto s = setUpSheet(3);
        for (int r = 1; r <= floors + 1; ++r) {
            s->setText(r, Col::Start, QString::number(r));
            s->setText(r, Col::End, QString::number(r + 1));
        }
        for (int r = 1; r <= floors; ++r) {
            s->setText(r, Col::Units, units);
            s->setText(r, Col::LargestDischarge, QStringLiteral("0.33"));
        }
        const int c = floors + 1;
        s->setText(c, Col::PipeState, state);
        s->setText(c, Col::Slope, slope);
        s->setText(c, Col::Length, QStringLiteral("3"));
        s->setRunDefault(c, Col::LargestDischarge, QStringLiteral("2"));
        DrainEquivalentParams p;
        p.material = material;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        QCOMPARE(rowTexts(*s, c, Col::Ng, Col::Velocity), carrier);
        QCOMPARE(s->text(c - 1, Col::Flow), carrier[1]);
        QCOMPARE(s->text(c, Col::LargestDischarge), QString());
    }

    // The stack of its design flow, then its outlet carrying it (drain_outlet_cases.h).
    void outletOfTheStack_data() { addDrainOutletCases(); }

    void outletOfTheStack() {
        const DrainOutletCase c = fetchDrainOutletCase();
        auto s = setUpSheet(3);
        typeSegments(*s, {{"1", "2", "1000"}, {"2", "3", "", "", "横管", "", "5"}});
        s->setText(1, Col::LargestDischarge, c.flow);
        const RunResult result = runDrainEquivalentMethod(flowFromDischarge(c.material, c.vent, {}, c.enlarged), *s);
        verifyDrainOutlet(c, *s, result, Col::Flow, Col::Size);
    }

    // The stack of 250 units with the default panel: 0.18·√250 + 2 = 4.846 L/s, a d110 only
    // as its outlet is enlarged (up to 5.4 L/s; 4.5 otherwise): the outlet is a d160, and
    // so is the building drain below it, which is no outlet.
    void enlargedOutletOfADwellingStack() {
        auto s = setUpSheet(3);
        typeSegments(*s,
                     {{"1", "2", "250"}, {"2", "3", "", "", "横管", "", "5"}, {"3", "4", "", "", "横管", "", "20"}});
        QCOMPARE(runDrainEquivalentMethod({}, *s).messages, CalcMessages{});
        QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Size), (QStringList{"250", "4.85", "d110"}));
        QCOMPARE(rowTexts(*s, 2, Col::Ng, Col::Size), (QStringList{"250", "4.85", "d160"}));
        QCOMPARE(s->text(3, Col::Size), QStringLiteral("d160"));
    }

    // No row of a path is smaller than a row above it: a stack is at least the largest
    // drain that joins it, a drain below a stack at least the stack (on the ladder, which
    // has no DN125, a DN150).
    // - Cast iron with a dedicated vent, α 2.5, qmax 1.2: stack e→f of 15.9 units (0.3·√15.9
    //   + 1.2 = 2.40 L/s, DN100 below 5 L/s with Ng ≥ 4.5), a branch f→g of 14.4 units at
    //   0.012 (2.85 L/s; a half-full DN100 at n 0.013 carries 2.83), the stack g→h of 15.9
    //   units (3.24 L/s): DN100 by its table, DN150 as the branch that joins it.
    // - Steel, no vent, 4 m, qmax 0.5: stacks of 60 and 90 units (1.89 and 2.21 L/s, DN125
    //   above 1.76), then the building drain at 0.01 over 9 m (a half-full DN100 at n 0.012
    //   carries 2.80): DN150, at h/D 0.247 and 0.650 m/s.
    void noRowSmallerThanARowAbove_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("alpha");
        QTest::addColumn<QString>("discharge");
        QTest::addColumn<QStringList>("units");  // the last row a drain when its slope is given
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<QStringList>("flows");
        QTest::addColumn<QStringList>("sizes");
        QTest::newRow("stack below a branch")
            << kIron << kDedicated << ""
            << "2.5"
            << "1.2" << QStringList{"15.9", "14.4", "15.9"} << QStringList{"", "横管", ""}
            << QStringList{"2.4", "2.85", "3.24"} << QStringList{"DN100", "DN150", "DN150"};
        QTest::newRow("building drain below stacks")
            << kSteel << kNoVent << "4米"
            << "1.50"
            << "0.5" << QStringList{"60", "30", "0"} << QStringList{"", "", "横管"}
            << QStringList{"1.89", "2.21", "2.21"} << QStringList{"DN125", "DN125", "DN150"};
    }

    void noRowSmallerThanARowAbove() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        QFETCH(QString, height);
        QFETCH(QString, alpha);
        QFETCH(QString, discharge);
        QFETCH(QStringList, units);
        QFETCH(QStringList, states);
        QFETCH(QStringList, flows);
        QFETCH(QStringList, sizes);
        auto s = setUpSheet(3);
        for (int r = 1; r <= units.size(); ++r) {
            s->setText(r, Col::Start, QString::number(r));
            s->setText(r, Col::End, QString::number(r + 1));
            s->setText(r, Col::Units, units[r - 1]);
            s->setText(r, Col::PipeState, states[r - 1]);
        }
        s->setText(2, Col::Slope, QStringLiteral("0.012"));
        s->setText(3, Col::Slope, QStringLiteral("0.01"));
        s->setText(3, Col::Length, QStringLiteral("9"));
        DrainEquivalentParams p;
        p.material = material;
        p.ventType = vent;
        if (!height.isEmpty()) p.stackHeight = height;
        p.alpha = alpha;
        p.largestDischarge = discharge;
        p.enlargedOutlet = false;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        QStringList shownFlows, shownSizes;
        for (int r = 1; r <= units.size(); ++r) {
            shownFlows << s->text(r, Col::Flow);
            shownSizes << s->text(r, Col::Size);
        }
        QCOMPARE(shownFlows, flows);
        QCOMPARE(shownSizes, sizes);
        if (states.last() == u"横管")
            QCOMPARE(rowTexts(*s, 3, Col::Filling, Col::TotalFall),
                     (QStringList{"0.247", "0.65", "9", "0.09", "0.09"}));

        // A blank row ends the path: the row below it is sized by its table alone.
        for (int c = Col::Start; c <= Col::TotalFall; ++c) {
            s->setText(4, c, s->text(3, c));
            s->setText(3, c, QString());
        }
        // The first row of its path needs fixture units of its own: those it carried.
        s->setText(4, Col::Units, QString::number(units[0].toDouble() + units[1].toDouble()));
        QCOMPARE(runDrainEquivalentMethod(p, *s).messages, CalcMessages{});
        QCOMPARE(s->text(4, Col::Size), QStringLiteral("DN100"));
    }

    // Over a long path of stacks and drains in every material, with slopes from 0.005 to
    // 0.04 and fixtures from a washbasin's to a water closet's typed on some rows, neither
    // the design flow nor the size ever falls from one row to the next.
    void nothingNarrowsDownAPath_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("vent");
        QTest::newRow("plastic, stack vent") << kPlastic << kStackVent;
        QTest::newRow("plastic, dedicated vent") << kPlastic << kDedicated;
        QTest::newRow("cast iron, dedicated vent") << kIron << kDedicated;
        QTest::newRow("steel, dedicated vent") << kSteel << kDedicated;
    }

    void nothingNarrowsDownAPath() {
        QFETCH(QString, material);
        QFETCH(QString, vent);
        const char *discharges[] = {"", "0.25", "1.0", "2.0", "0.1", ""};
        auto s = setUpSheet(3);
        for (int r = 1; r <= 150; ++r) {
            s->setText(r, Col::Start, QString::number(r));
            s->setText(r, Col::End, QString::number(r + 1));
            s->setText(r, Col::Units, QString::number(0.25 * (1 + r * 37 % 11)));
            s->setText(r, Col::LargestDischarge, QString::fromUtf8(discharges[r * 7 % 6]));
            if (r % 3 != 0) {
                s->setText(r, Col::PipeState, QStringLiteral("横管"));
                s->setText(r, Col::Slope, QString::number(0.005 + 0.005 * (r * 5 % 8)));
                s->setText(r, Col::Length, QStringLiteral("2"));
            }
        }
        DrainEquivalentParams p;
        p.material = material;
        p.ventType = vent;
        const RunResult result = runDrainEquivalentMethod(p, *s);
        QCOMPARE(result.messages, CalcMessages{});
        QVERIFY(result.failures.empty());
        verifyNothingNarrows(*s, 150, Col::Flow, Col::Size);
    }

    // Every input place of a run against what a person may type: a text outside what the
    // input can mean is named in the one box, with the place's label or its row and
    // heading, and nothing is computed from it (a box: no cell at all, and the panel's
    // discharge written nowhere; a row: the row and the rows below, which carry its
    // sums); the typed text stays. A text the input can mean computes as its plain
    // number does.
    void inputsNamed_data() {
        addInputColumns();
        const InputPlace places[] = {
            {"alpha", "α值", "应为大于0的数字", "1000", "0.001", false, nullptr},
            {"discharge", "最大一个卫生器具的排水流量", "应为大于0的数字", "10000", "0.001", false, nullptr},
            {"units", "第2行本段当量数", "应为不小于0的数字", "1000000", "0.01", true, "0"},
            {"own", "第2行最大器具排水流量L/s", "应为大于0的数字", "10000", "0.001", false, "2"},
            {"slope", "第2行坡度I", "应为大于0且不大于1的数字", nullptr, "0.0001", false, "0.026"},
            {"length", "第2行管长(m)", "应为不小于0的数字", "10000", "0.001", true, "0"},
            // A stack's length gives no fall, yet tells a carrier from an empty row: read too.
            {"stack length", "第2行管长(m)", "应为不小于0的数字", "10000", "0.001", true, "0"},
        };
        for (const InputPlace &p : places) addFaultRows(p);
        // The pipe state: "横管" or nothing.
        const QString state = QStringLiteral("第2行管道状态应为“横管”或空白（立管）");
        for (const char *text : {"立管", "否", "abc", "1"})
            QTest::addRow("state %s", text) << "state" << QString::fromUtf8(text) << state << "";
        QTest::addRow("state blanks around") << "state"
                                             << " 横管 " << QString() << "横管";
        QTest::addRow("state blanks alone: a stack") << "state"
                                                     << "  " << QString() << "";
        // The sound forms: full-width, blanks around, a unit or a word after the number.
        addSoundRows("alpha", "2.5", {"２．５", " 2.5 ", "2.5(公共建筑)"});
        addSoundRows("discharge", "1.5", {"１．５", " 1.5 ", "1.5L/s"});
        addSoundRows("units", "12.5", {"１２．５", " 12.5 ", "12.5当量"});
        addSoundRows("own", "1.5", {"１．５", " 1.5 ", "1.5L/s"});
        addSoundRows("slope", "0.02", {"０．０２", " 0.02 ", "0.02(i)"});
        addSoundRows("length", "3", {"３", " 3 ", "3m"});
    }

    void inputsNamed() {
        QFETCH(QString, place);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(QString, same);
        // Row 1 a stack, row 2 a drain whose inputs are the places, row 3 a stack.
        const auto sheetWith = [&](const QString &t) {
            auto s = setUpSheet(3);
            typeSegments(*s, {{"1", "2", "3"}, {"2", "3", "2", "", "横管", "0.02", "4"}, {"3", "4", "1"}});
            const std::map<QString, int> cols{{"units", Col::Units},
                                              {"own", Col::LargestDischarge},
                                              {"state", Col::PipeState},
                                              {"slope", Col::Slope},
                                              {"length", Col::Length}};
            if (cols.count(place)) s->setText(2, cols.at(place), t);
            if (place == u"stack length") {
                s->setText(2, Col::PipeState, QString());
                s->setText(2, Col::Length, t);
            }
            return s;
        };
        const auto paramsWith = [&](const QString &t) {
            DrainEquivalentParams p;
            if (place == u"alpha") p.alpha = t;
            if (place == u"discharge") p.largestDischarge = t;
            return p;
        };

        auto s = sheetWith(text);
        const SheetData typed = s->data();
        const auto before = sheetWith(text);
        const RunResult result = runDrainEquivalentMethod(paramsWith(text), *s);
        if (line.isEmpty()) {
            QCOMPARE(texts(result.messages), QStringList{});
            auto plain = sheetWith(same);
            QCOMPARE(runDrainEquivalentMethod(paramsWith(same), *plain).messages, CalcMessages{});
            for (int r = 1; r <= 3; ++r)
                for (int c : kComputed) QCOMPARE(s->text(r, c), plain->text(r, c));
            return;
        }
        QCOMPARE(texts(result.messages), QStringList{line});
        QVERIFY(result.messages[0].id == &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QVERIFY(result.failures.empty());
        const bool box = place == u"alpha" || place == u"discharge";
        if (box) {
            QVERIFY(computedEmptyFrom(*s, 1));
            QVERIFY(s->data() == typed);
        } else {
            QCOMPARE(rowTexts(*s, 1, Col::Ng, Col::Size), (QStringList{"3", "1", "d110"}));
            QVERIFY(computedEmptyFrom(*s, 2));
            for (int c = Col::Start; c <= Col::TotalFall; ++c)
                if (c != Col::LargestDischarge) QCOMPARE(s->text(2, c), before->text(2, c));
            QCOMPARE(s->text(2, Col::LargestDischarge), place == u"own" ? text : QString());
        }
    }
};

QTEST_GUILESS_MAIN(TestDrainEquivalentMethod)
#include "test_drain_equivalent_method.moc"
