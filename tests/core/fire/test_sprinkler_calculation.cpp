// The sprinkler and water-spray calculation over a sheet: worked networks computed by
// hand, the inflow of side branches and the second pass, the row check, what an earlier
// run leaves in the sheet, and every failure named in the box at the end.

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "sprinkler_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

Q_DECLARE_METATYPE(quorvel::SprinklerParams)

namespace {

SprinklerParams sprinkler(const QString &velocityLimit = QStringLiteral("5.0(m/s)"),
                          const QString &endPressure = QStringLiteral("0.10(MPa)")) {
    SprinklerParams p;
    p.velocityLimit = velocityLimit;
    p.endPressure = endPressure;
    return p;
}

SprinklerParams waterSpray() {
    SprinklerParams p;
    p.waterSpray = true;
    p.endPressure = QStringLiteral("0.35(MPa)");
    p.coefficient = QStringLiteral("32");
    return p;
}

// A cell that the run could not compute: it stays empty and the box names it by its
// column heading and its reason.
struct CellFailure {
    int row = 0;
    int col = 0;
    const MessageSpec *reason = nullptr;
    QString detail;  // the text or row number the reason names, if any
};
using Failures = std::vector<CellFailure>;

CellFailure failure(int row, int col, const MessageSpec &reason, const char *detail = "") {
    return {row, col, &reason, QString::fromUtf8(detail)};
}

// How the box names a failed cell: "“后压(MPa)”：高差“1.5m”不是数字".
QString namedInBox(const CellFailure &f) {
    QString reason = QString::fromUtf8(f.reason->text);
    if (reason.contains(QLatin1String("%1"))) reason = reason.arg(f.detail);
    return QStringLiteral("“%1”：%2").arg(QString::fromUtf8(kSprinklerColumns[f.col].heading), reason);
}

QString failureBox(const RunResult &run) {
    if (run.messages.empty() || run.messages.back().id != &FireMessage::CellsLeftEmpty) return {};
    return run.messages.back().text;
}

}  // namespace

class TestSprinklerCalculation : public QObject {
    Q_OBJECT

private slots:
    // Columns 7 to 17 of every row after "计算", as the engineer reads them. v = 4Q/(π·dj²),
    // i = 0.0000107·v²/dj^1.3 (dj in m), π taken as 3.1415926.
    void workedNetworks_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<QStringList>>("expected");

        // Two heads on a branch line, K 80 from the panel, end pressure 0.10 MPa, 5 m/s.
        //   row 1: q = 80·√(10·0.10)/60 = 1.33333 -> 1.333, a new branch
        //          d = √(1.333·0.004/π/5)·1000 = 18.42 mm -> DN25 (dj 26)
        //          v = 1.333·0.004/π/0.026² = 2.5107 -> 2.511
        //          i = 0.0000107·2.511²/0.026^1.3 = 0.0077555 -> 0.007756
        //          fittings 0.60 (DN25 after anything): 0.6 + 3.5 = 4.1 m
        //          loss 4.1·0.007756 = 0.0318; end pressure 0.0318 + 0.10 = 0.1318
        //   row 2: q = 80·√(10·0.1318)/60 = 1.53072 -> 1.531; flow 1.333 + 1.531 = 2.864
        //          d = √(2.864·0.004/π/5)·1000 = 27.006 mm -> DN32 (dj 34.75)
        //          v = 3.0198 -> 3.02; i = 0.0000107·3.02²/0.03475^1.3 = 0.0076941 -> 0.007694
        //          fittings 2.00 (DN32 after DN25): 2 + 3 = 5 m; loss 5·0.007694 = 0.03847
        //          cumulative 0.0318 + 0.03847 = 0.07027; end pressure 0.17027
        // Pass 3 keeps every number; column 7 holds the number of the table's text.
        QTest::newRow("two heads") << sprinkler() << QStringList{"1,2,3.5", "2,3,3.0"}
                                   << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                          "4.1", "0.0318", "0.0318", "0.1318"},
                                                         {"2", "1.531", "2.864", "", "DN32", "3.02", "0.007694", "5",
                                                          "0.03847", "0.07027", "0.17027"}};

        // The branches 1→2, 2→3, 3→4 and a side branch 5→3 that joins node 3. The heights
        // are those that bring every node back to the end pressure 0.10 MPa (the heads
        // hang below the pipe by the loss above them), so K 30, 36, 42 and 24 give the
        // discharges 30/60 = .5, .6, .7 and .4 L/s.
        //   pass 1 flows: .5, .5 + .6 = 1.1, 1.1 + .7 = 1.8, .4 (a branch of its own)
        //   pass 2: row 4 also ends at node 3, so row 2 takes .4 into column 10
        //   pass 3: row 3 = .4 + 1.1 + .7 = 2.2; the others as in pass 1
        //   row 3 then: d = √(2.2·0.004/π/5)·1000 = 23.67 mm, DN25; v = 4.1438 -> 4.144;
        //   i = 0.0000107·4.144²/0.026^1.3 = 0.0211231 -> 0.021123; 3.6·0.021123 = 0.07604;
        //   cumulative 0.02294 + 0.07604 = 0.09898; end 0.09898 + 0.1 − 0.07383 = 0.12515
        //   row 4 continues the running sum: 0.09898 + 0.00251 = 0.10149
        QTest::newRow("side branch 5→3")
            << sprinkler() << QStringList{"1,2,3,30,,-0.393", "2,3,3,36,,-2.294", "3,4,3,42,,-7.383", "5,3,3,24"}
            << QList<QStringList>{
                   {"0.6", ".5", ".5", "", "DN25", ".942", "0.001091", "3.6", "0.00393", "0.00393", "0.1"},
                   {"0.6", ".6", "1.1", ".4", "DN25", "2.072", "0.005281", "3.6", "0.01901", "0.02294", "0.1"},
                   {"0.6", ".7", "2.2", "", "DN25", "4.144", "0.021123", "3.6", "0.07604", "0.09898", "0.12515"},
                   {"0.6", ".4", ".4", "", "DN25", ".753", "0.000697", "3.6", "0.00251", "0.10149", "0.20149"}};

        // A riser in large pipe. K 2000: q = 2000/60 = 33.333, d = 92.13 mm, DN100, computed
        // with its bore of 100 mm (v = 4.244); as a first row DN100 has no fittings (0),
        // so the calculation length is the pipe length. Row 2: q = 1000·√1.1154/60 = 17.602,
        // flow 50.935, d = 113.89 mm, DN150, fittings 10.85 after DN100. Row 3:
        // q = 3000·√1.2373/60 = 55.617, flow 106.552, d = 164.72 mm, DN200, which has no
        // entry: it takes the fittings found last, 10.85.
        QTest::newRow("DN100, DN150, DN200")
            << sprinkler() << QStringList{"1,2,3,2000", "2,3,3,1000", "3,4,3,3000"}
            << QList<QStringList>{
                   {"0", "33.333", "33.333", "", "DN100", "4.244", "0.003845", "3", "0.01154", "0.01154", "0.11154"},
                   {"10.85", "17.602", "50.935", "", "DN150", "2.699", "0.00088", "13.85", "0.01219", "0.02373",
                    "0.12373"},
                   {"10.85", "55.617", "106.552", "", "DN200", "3.461", "0.001052", "13.85", "0.01457", "0.0383",
                    "0.1383"}};

        // A main of 110 L/s at 1.5 m/s: d = 305.57 mm, just above DN300, so DN400 with its
        // bore of 400 mm; v = 110·0.004/π/0.4² = 0.8754 -> 0.875; the unit loss
        // 0.0000107·0.875²/0.4^1.3 = 0.00002696 stands in fixed notation, never as 2.7E-05.
        QTest::newRow("DN400, unit loss below 1e-4")
            << sprinkler(QStringLiteral("1.5(m/s)")) << QStringList{"1,2,50,6600"}
            << QList<QStringList>{
                   {"0", "110", "110", "", "DN400", ".875", "0.000027", "50", "0.00135", "0.00135", "0.10135"}};

        // "无出流": the head at node 2 gives nothing, so the flow runs through unchanged; a
        // branch of its own without discharge has no flow at all: an empty flow, DN25,
        // velocity and loss 0. The running sum still adds the rows above.
        QTest::newRow("no outflow, no flow")
            << sprinkler() << QStringList{"1,2,3", "2,3,3,,无出流", "7,8,2,,无出流"}
            << QList<QStringList>{
                   {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "0.02792", "0.12792"},
                   {"0.6", "0", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "0.05584", "0.15584"},
                   {"0.6", "0", "", "", "DN25", "0", "0", "2.6", "0", "0.05584", "0.15584"}};

        // Water spray at 0.35 MPa with K 32: q = 32·√3.5/60 = 0.99778 -> .998; 5 m of pipe,
        // 1.5 m higher: d = √(.998·0.004/π/5)·1000 = 15.94 mm, DN25; v = 1.88; i = 0.0000107·
        // 1.88²/0.026^1.3 = 0.0043473 -> 0.004347; 5.6·0.004347 = 0.02434; end pressure
        // 0.02434 + 0.35 + 1.5/100 = 0.38934.
        QTest::newRow("water spray") << waterSpray() << QStringList{"1,2,5,,,1.5"}
                                     << QList<QStringList>{{"0.6", ".998", ".998", "", "DN25", "1.88", "0.004347",
                                                            "5.6", "0.02434", "0.02434", "0.38934"}};
    }

    void workedNetworks() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(QList<QStringList>, expected);
        auto sheet = sprinklerSheet(panel.waterSpray ? 13 : 7);
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        QCOMPARE(run.messages, CalcMessages{});
        for (qsizetype k = 0; k < expected.size(); ++k) QCOMPARE(results(*sheet, static_cast<int>(k) + 1), expected[k]);
        // The defaults: K from the panel and a height of 0 where none was typed.
        QCOMPARE(sheet->text(1, Col::Coefficient).isEmpty(), false);
        QVERIFY(!sheet->text(1, Col::Height).isEmpty());
        QCOMPARE(results(*sheet, static_cast<int>(expected.size()) + 1), QStringList(11, QString()));
    }

    void defaultsComeFromTheModulesFace() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3", "2,3,3,115,,2.5"});
        runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(rowTexts(*sheet, 1, Col::Coefficient, Col::Height), (QStringList{"80", "", "0"}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Coefficient, Col::Height), (QStringList{"115", "", "2.5"}));

        auto spray = sprinklerSheet(13);
        typeSegments(*spray, {"1,2,3"});
        runSprinklerCalculation(waterSpray(), *spray);
        QCOMPARE(spray->text(1, Col::Coefficient), QStringLiteral("32"));
    }

    // Column 10 and the flows of pass 3, by the shape of the network. Rows are
    // "start,end,length"; every head has K 80.
    void sideBranches_data() {
        QTest::addColumn<QStringList>("segments");
        // Per row, the rows whose flows make up its column 10: the other segments ending
        // at its end node, when the segment leaving that node continues this row.
        QTest::addColumn<QList<QList<int>>>("inflows");

        // Row 2 ends at node 3, where rows 4 and 5 end too, and row 3 continues it.
        QTest::newRow("two side branches below")
            << QStringList{"1,2,3", "2,3,3", "3,4,3", "5,3,3", "6,3,3"} << QList<QList<int>>{{}, {4, 5}, {}, {}, {}};
        // Listed above the node's row, a side branch counts all the same.
        QTest::newRow("side branch listed above")
            << QStringList{"5,3,3", "1,2,3", "2,3,3", "3,4,3"} << QList<QList<int>>{{}, {}, {1}, {}};
        // 1→N, a→N, N→x: N→x continues a→N and takes the flow of 1→N too.
        QTest::newRow("1→N, a→N, N→x") << QStringList{"1,N,3", "a,N,3", "N,x,3"} << QList<QList<int>>{{}, {1}, {}};
        QTest::newRow("no shared end node") << QStringList{"1,2,3", "2,3,3", "3,4,3"} << QList<QList<int>>{{}, {}, {}};
    }

    void sideBranches() {
        QFETCH(QStringList, segments);
        QFETCH(QList<QList<int>>, inflows);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        QCOMPARE(runSprinklerCalculation(sprinkler(), *sheet).messages, CalcMessages{});

        const int rows = static_cast<int>(segments.size());
        for (int r = 1; r <= rows; ++r) {
            double sum = 0;
            for (int j : inflows[r - 1]) sum += sheet->number(j, Col::Flow);
            QCOMPARE(sheet->text(r, Col::Inflow), sum == 0 ? QString() : numberText(sum));
        }
        // Every row's flow: its own discharge, plus the row above's inflow and flow when
        // it continues that row's branch.
        for (int r = 1; r <= rows; ++r) {
            double q = sheet->number(r, Col::Discharge);
            if (sheet->text(r, Col::Start) == sheet->text(r - 1, Col::End))
                q = sheet->number(r - 1, Col::Inflow) + sheet->number(r - 1, Col::Flow) + q;
            QCOMPARE(sheet->text(r, Col::Flow), numberText(q));
        }
    }

    // "N→x" carries its own discharge and the flows of both segments that end at N.
    void everyFlowIntoANodeGoesOn() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,N,3", "a,N,3", "N,x,3"});
        runSprinklerCalculation(sprinkler(), *sheet);
        // Row 1: 1.333 at 0.10 MPa, 0.12792 at its end. Row 2, a branch of its own:
        // 80·√1.2792/60 = 1.50803 -> 1.508, 0.16364 at its end (3.6 m at 0.009921 MPa/m
        // after 0.02792). Row 3 continues row 2: 80·√1.6364/60 = 1.70558 -> 1.706; row 1
        // is row 2's side branch, so 1.333 + 1.508 + 1.706 = 4.547.
        QCOMPARE(rowTexts(*sheet, 1, Col::Discharge, Col::Inflow), (QStringList{"1.333", "1.333", ""}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Discharge, Col::Inflow), (QStringList{"1.508", "1.508", "1.333"}));
        QCOMPARE(rowTexts(*sheet, 3, Col::Discharge, Col::Inflow), (QStringList{"1.706", "4.547", ""}));
    }

    // One network, main 1→2→3→4→5→6 and side branch 7→8→4, in the rows of the
    // sheet in several orders: the side branch's flow reaches 4→5 wherever it stands.
    // Panel of 中危险级Ⅱ级 (K 80, 0.10 MPa) at 2.5 m/s; 3 m of pipe each; nodes 4 and 5
    // hold no head ("无出流"). Columns 8 to 12: discharge, flow, inflow, size, velocity.
    //   The discharges are those of pass 1, from the pressure of the row above on the
    //   sheet, so they follow the order of the rows: listed first, 7→8 and 8→4 take
    //   1.333 and 1.376 (80·√(10·0.12511)/60), the main 1.491, 1.561 and 1.69.
    //   Side branch first: 8→4 carries 1.333 + 1.376 = 2.709, the main up to 4
    //   1.491 + 1.561 + 1.69 = 4.742; 4→5 continues 3→4, whose column 10 shows the
    //   2.709 of 8→4: 2.709 + 4.742 + 0 = 7.451 L/s. d = √(7.451·0.004/π/2.5)·1000 =
    //   61.6 mm -> DN65 (dj 67), v = 7.451·0.004/π/0.067² = 2.113 m/s. (The side branch
    //   left out, 4.742 L/s would take DN50 at 2.233 m/s.)
    //   Side branch last: 3→4 shows 1.694 + 1.778 = 3.472 of the rows below it, and
    //   4→5 carries 3.472 + 4.2 = 7.672 L/s, DN65 at 2.176 m/s.
    //   Side branch between 3→4 and 4→5: 4→5 continues 8→4, whose column 10 shows the
    //   4.2 of 3→4: 4.2 + 3.209 = 7.409 L/s.
    //   A side branch 9→10→8 of the side branch, listed on top: 8→4 continues 7→8, which
    //   shows 10→8's 2.709; 8→4 carries 2.709 + 1.491 + 1.561 = 5.761 into node 4, and
    //   4→5 carries 5.761 + 5.269 = 11.03 L/s: d = 74.9 mm, DN80, v = 2.222 m/s.
    //   A side branch 7→8→5 listed before 4→5: 4→5 continues no row but still takes the
    //   4.2 that ends at its start node; 5→6 continues 4→5, which shows 8→5's 3.209:
    //   3.209 + 4.2 = 7.409.
    void branchFlowsWhereverListed_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QList<QStringList>>("expected");

        const QString main45 = QStringLiteral("4,5,3,,无出流");
        const QString main56 = QStringLiteral("5,6,3,,无出流");
        QTest::newRow("side branch listed last")
            << QStringList{"1,2,3", "2,3,3", "3,4,3", main45, main56, "7,8,3", "8,4,3"}
            << QList<QStringList>{{"1.333", "1.333", "", "DN32", "1.405"},    {"1.376", "2.709", "", "DN40", "2.156"},
                                  {"1.491", "4.2", "3.472", "DN50", "1.978"}, {"0", "7.672", "", "DN65", "2.176"},
                                  {"0", "7.672", "", "DN65", "2.176"},        {"1.694", "1.694", "", "DN32", "1.786"},
                                  {"1.778", "3.472", "", "DN50", "1.635"}};
        const QList<QStringList> sideFirst{
            {"1.333", "1.333", "", "DN32", "1.405"},     {"1.376", "2.709", "", "DN40", "2.156"},
            {"1.491", "1.491", "", "DN32", "1.572"},     {"1.561", "3.052", "", "DN40", "2.429"},
            {"1.69", "4.742", "2.709", "DN50", "2.233"}, {"0", "7.451", "", "DN65", "2.113"},
            {"0", "7.451", "", "DN65", "2.113"}};
        QTest::newRow("side branch listed first")
            << QStringList{"7,8,3", "8,4,3", "1,2,3", "2,3,3", "3,4,3", main45, main56} << sideFirst;
        // Node numbers as people type them: blanks around, full-width digits.
        QTest::newRow("side branch listed first, typed with blanks and full-width digits")
            << QStringList{"7,８,3", "８ ,４,3", "1,2,3", "2,3,3", "3,4,3", QStringLiteral(" 4,5,3,,无出流"), main56}
            << sideFirst;
        QTest::newRow("side branch between the main's rows")
            << QStringList{"1,2,3", "2,3,3", "3,4,3", "7,8,3", "8,4,3", main45, main56}
            << QList<QStringList>{{"1.333", "1.333", "", "DN32", "1.405"},    {"1.376", "2.709", "", "DN40", "2.156"},
                                  {"1.491", "4.2", "", "DN50", "1.978"},      {"1.564", "1.564", "", "DN32", "1.649"},
                                  {"1.645", "3.209", "4.2", "DN50", "1.511"}, {"0", "7.409", "", "DN65", "2.101"},
                                  {"0", "7.409", "", "DN65", "2.101"}};
        QTest::newRow("side branch of the side branch")
            << QStringList{"9,10,3", "10,8,3", "7,8,3", "8,4,3", "1,2,3", "2,3,3", "3,4,3", main45, main56}
            << QList<QStringList>{{"1.333", "1.333", "", "DN32", "1.405"},      {"1.376", "2.709", "", "DN40", "2.156"},
                                  {"1.491", "1.491", "2.709", "DN32", "1.572"}, {"1.561", "5.761", "", "DN65", "1.634"},
                                  {"1.69", "1.69", "", "DN32", "1.782"},        {"1.768", "3.458", "", "DN50", "1.628"},
                                  {"1.811", "5.269", "5.761", "DN50", "2.481"}, {"0", "11.03", "", "DN80", "2.222"},
                                  {"0", "11.03", "", "DN80", "2.222"}};
        QTest::newRow("segment continuing no row")
            << QStringList{"1,2,3", "2,3,3", "3,4,3", "7,8,3", "8,5,3", main45, main56}
            << QList<QStringList>{{"1.333", "1.333", "", "DN32", "1.405"}, {"1.376", "2.709", "", "DN40", "2.156"},
                                  {"1.491", "4.2", "", "DN50", "1.978"},   {"1.564", "1.564", "", "DN32", "1.649"},
                                  {"1.645", "3.209", "", "DN50", "1.511"}, {"0", "4.2", "3.209", "DN50", "1.978"},
                                  {"0", "7.409", "", "DN65", "2.101"}};
    }

    void branchFlowsWhereverListed() {
        QFETCH(QStringList, segments);
        QFETCH(QList<QStringList>, expected);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        QCOMPARE(runSprinklerCalculation(sprinkler(QStringLiteral("2.5(m/s)")), *sheet).messages, CalcMessages{});
        for (qsizetype k = 0; k < expected.size(); ++k)
            QCOMPARE(rowTexts(*sheet, static_cast<int>(k) + 1, Col::Discharge, Col::Velocity), expected[k]);
    }

    // The row check: which rows are named, in which words, and that nothing typed goes.
    void rowCheck_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("computed");  // rows with results

        QTest::newRow("end node only") << QStringList{"1,2,3", ",5", "6,7,3"}
                                       << QStringList{"请输入2前节点编号!", "请输入2节点管道长度!"} << QList<int>{1, 3};
        // A segment without its length: the flow it passes on is unknown too.
        QTest::newRow("no length") << QStringList{"1,2,3", "2,3", "3,4,3"} << QStringList{"请输入2节点管道长度!"}
                                   << QList<int>{1};
        QTest::newRow("no start node") << QStringList{"1,2,3", ",3,0"} << QStringList{"请输入2前节点编号!"}
                                       << QList<int>{1};
        QTest::newRow("length 0") << QStringList{"1,2,3", "2,3,0", "3,4,3"} << QStringList{} << QList<int>{1, 3};
        // A start node with no end node is named and kept, with or without a length.
        QTest::newRow("start node only") << QStringList{"1,2,3", "9", "3,4,3"} << QStringList{"请输入2后节点编号!"}
                                         << QList<int>{1, 3};
        // With a length it is a segment whose end pressure is unknown, and so is the
        // discharge below it.
        QTest::newRow("start node and length")
            << QStringList{"1,2,3", "2,,3", "3,4,3"} << QStringList{"请输入2后节点编号!"} << QList<int>{1};
        QTest::newRow("length only") << QStringList{"1,2,3", ",,3"} << QStringList{"请输入2后节点编号!"}
                                     << QList<int>{1};
        // The start node that the sheet chains below the last segment is no omission.
        QTest::newRow("chained start below the last row")
            << QStringList{"1,2,3", "2,3,3", "3"} << QStringList{} << QList<int>{1, 2};
        QTest::newRow("other start below the last row")
            << QStringList{"1,2,3", "2,3,3", "8"} << QStringList{"请输入3后节点编号!"} << QList<int>{1, 2};
    }

    void rowCheck() {
        QFETCH(QStringList, segments);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, computed);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(sprinkler(), *sheet);
        QStringList shown;
        for (const CalcMessage &m : run.messages)
            if (m.id != &FireMessage::CellsLeftEmpty) shown << m.text;
        QCOMPARE(shown, messages);
        for (const CalcMessage &m : run.messages)
            if (m.id != &FireMessage::CellsLeftEmpty) QCOMPARE(m.title, QStringLiteral("提示"));
        for (qsizetype k = 0; k < segments.size(); ++k) {
            const int r = static_cast<int>(k) + 1;
            const QStringList typed = segments[k].split(u',');
            for (qsizetype i = 0; i < typed.size(); ++i)
                QCOMPARE(sheet->text(r, Col::Start + static_cast<int>(i)), typed[i]);
            QCOMPARE(!sheet->isEmpty(r, Col::Size), computed.contains(r));
        }
    }

    // A row that the check skips leaves no number of an earlier run: the row below takes
    // the end pressure of the panel and starts the running sum afresh.
    void staleResultsAreEmptiedFirst() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3", "2,3,0", "3,4,3"});
        for (int r = 1; r <= 4; ++r)
            for (int c = Col::EquivalentLength; c <= Col::EndPressure; ++c)
                sheet->setText(r, c, QStringLiteral("9.99"));
        runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(results(*sheet, 2), QStringList(11, QString()));
        QCOMPARE(results(*sheet, 4), QStringList(11, QString()));
        // Row 3 as a first row: 1.333 at 0.10 MPa, fittings 0.6 after an empty size.
        QCOMPARE(results(*sheet, 3), (QStringList{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6",
                                                  "0.02792", "0.02792", "0.12792"}));
    }

    // Each failing cell stays empty and is named, with every row that depends on it; the
    // pass goes on. One box at the end names them all.
    void failures_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<Failures>("failures");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QList<QStringList>>("rows");  // columns 7 to 17 of rows 1, 2, ...

        const QStringList empty(11, QString());
        // A height with a unit: that row's end pressure, and with it the discharges below.
        QTest::newRow("height 1.5m") << sprinkler() << QStringList{"1,2,3,,,1.5m", "2,3,3", "3,4,3", "4,5,3", "5,6,3"}
                                     << Failures{failure(1, Col::EndPressure, FireMessage::HeightNotNumber, "1.5m"),
                                                 failure(2, Col::Discharge, FireMessage::PressureBeforeUnknown),
                                                 failure(3, Col::Discharge, FireMessage::PressureBeforeUnknown),
                                                 failure(4, Col::Discharge, FireMessage::PressureBeforeUnknown),
                                                 failure(5, Col::Discharge, FireMessage::PressureBeforeUnknown)}
                                     << QStringLiteral(
                                            "以下数据未能算出，已留空：\n第1行“后压(MPa)”：高差“1.5m”不是数字\n"
                                            "第2~5行“喷头出流量(L/s)”：上一行的后压未算出")
                                     << QList<QStringList>{{"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756",
                                                            "3.6", "0.02792", "0.02792", ""},
                                                           empty,
                                                           empty,
                                                           empty,
                                                           empty};
        // A negative end pressure: no discharge anywhere.
        QTest::newRow("negative end pressure")
            << sprinkler(QStringLiteral("5.0(m/s)"), QStringLiteral("-0.1")) << QStringList{"1,2,3", "2,3,3"}
            << Failures{failure(1, Col::Discharge, FireMessage::PressureNegative),
                        failure(2, Col::Discharge, FireMessage::PressureBeforeUnknown)}
            << QStringLiteral(
                   "以下数据未能算出，已留空：\n第1行“喷头出流量(L/s)”：节点压力为负数，无法计算喷头出流量\n"
                   "第2行“喷头出流量(L/s)”：上一行的后压未算出")
            << QList<QStringList>{empty, empty};
        // A negative K gives a negative flow, which no pipe carries.
        QTest::newRow("negative K") << sprinkler() << QStringList{"1,2,3,-80", "2,3,3"}
                                    << Failures{failure(1, Col::Size, FireMessage::FlowNegative),
                                                failure(2, Col::Discharge, FireMessage::PressureBeforeUnknown)}
                                    << QStringLiteral(
                                           "以下数据未能算出，已留空：\n第1行“管径DN”：管段流量为负数，无法选择管径\n"
                                           "第2行“喷头出流量(L/s)”：上一行的后压未算出")
                                    << QList<QStringList>{{"", "-1.333", "-1.333", "", "", "", "", "", "", "", ""},
                                                          empty};
        QTest::newRow("velocity limit 0")
            << sprinkler(QStringLiteral("0")) << QStringList{"1,2,3"}
            << Failures{failure(1, Col::Size, FireMessage::VelocityLimitNotPositive)}
            << QStringLiteral("以下数据未能算出，已留空：\n第1行“管径DN”：控制流速不大于0，无法选择管径")
            << QList<QStringList>{{"", "1.333", "1.333", "", "", "", "", "", "", "", ""}};
        // A segment without a length has an unknown loss: the running sum below it too.
        QTest::newRow("segment without length above")
            << sprinkler() << QStringList{"1,2,3", "2,3", "7,8,3"}
            << Failures{failure(3, Col::TotalLoss, FireMessage::LossBeforeUnknown)}
            << QStringLiteral("以下数据未能算出，已留空：\n第3行“累计水损(MPa)”：上一行的累计水损未算出")
            << QList<QStringList>{
                   {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "0.02792", "0.12792"},
                   empty,
                   {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "", ""}};
        // A side branch without a length: the inflow it brings is unknown, and so is the
        // flow of the row that takes it on.
        QTest::newRow("side branch without length")
            << sprinkler() << QStringList{"1,2,3", "2,3,3", "3,4,3", "5,3"}
            << Failures{failure(2, Col::Inflow, FireMessage::InflowUnknown, "4"),
                        failure(3, Col::Flow, FireMessage::InflowBeforeUnknown)}
            << QStringLiteral(
                   "以下数据未能算出，已留空：\n第2行“支管流量q(L/s)”：第4行的管段流量未算出\n"
                   "第3行“管段流量(L/s)”：上一行的支管流量未算出")
            << QList<QStringList>{
                   {"0.6", "1.333", "1.333", "", "DN25", "2.511", "0.007756", "3.6", "0.02792", "0.02792", "0.12792"},
                   {"2", "1.508", "2.841", "", "DN32", "2.996", "0.007572", "5", "0.03786", "0.06578", "0.16578"},
                   {"", "1.717", "", "", "", "", "", "", "", "", ""},
                   empty};
        // Segments whose node numbers run round in a ring feed each other: no flow can be
        // added up. Pass 1 still gives the discharges.
        QTest::newRow("nodes in a ring")
            << sprinkler() << QStringList{"1,2,3", "2,1,3"}
            << Failures{failure(1, Col::Flow, FireMessage::FlowInRing), failure(2, Col::Flow, FireMessage::FlowInRing)}
            << QStringLiteral(
                   "以下数据未能算出，已留空：\n第1~2行“管段流量(L/s)”：节点编号首尾相接成环，无法累计管段流量")
            << QList<QStringList>{{"", "1.333", "", "", "", "", "", "", "", "", ""},
                                  {"", "1.508", "", "", "", "", "", "", "", "", ""}};
    }

    void failures() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, segments);
        QFETCH(Failures, failures);
        QFETCH(QString, box);
        QFETCH(QList<QStringList>, rows);
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        const QString shown = failureBox(run);
        QCOMPARE(shown, box);
        // Each failed cell is empty in the sheet and named in the box, with its reason.
        for (const CellFailure &f : failures) {
            QVERIFY2(sheet->isEmpty(f.row, f.col),
                     qPrintable(QStringLiteral("row %1, column %2").arg(f.row).arg(f.col)));
            QVERIFY2(shown.contains(namedInBox(f)), qPrintable(namedInBox(f)));
        }
        QCOMPARE(run.messages.back().title, QStringLiteral("Quorvel"));
        for (qsizetype k = 0; k < rows.size(); ++k) QCOMPARE(results(*sheet, static_cast<int>(k) + 1), rows[k]);
    }

    // No length in the first row: nothing is computed and the sheet stays as it was; the
    // water-spray estimate is written all the same.
    void emptyFirstRow_data() {
        QTest::addColumn<SprinklerParams>("panel");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QVariant>("nozzleCount");
        // qn = 32·√(10·0.35) = 59.8665 -> 59.867 L/min; N = 200·20/59.867 = 66.815 -> 66.81.
        QTest::newRow("water spray") << waterSpray() << QStringList{"请输入数据再计算!"}
                                     << QVariant(QStringLiteral("66.81(只)"));
        SprinklerParams noPressure = waterSpray();
        noPressure.workingPressure = QString();
        QTest::newRow("water spray, no working pressure")
            << noPressure
            << QStringList{"请输入数据再计算!",
                           "以下数据未能算出，已留空：\n喷头计算数量(N)：喷头流量不大于0，请检查特性系数和工作压力"}
            << QVariant(QString());
        // The sprinkler face has no nozzle count; its run leaves the box alone.
        QTest::newRow("sprinklers") << sprinkler() << QStringList{"请输入数据再计算!"} << QVariant();
    }

    void emptyFirstRow() {
        QFETCH(SprinklerParams, panel);
        QFETCH(QStringList, messages);
        QFETCH(QVariant, nozzleCount);
        auto sheet = sprinklerSheet(panel.waterSpray ? 13 : 7);
        sheet->setText(1, Col::Start, QStringLiteral("1"));
        sheet->setText(1, Col::End, QStringLiteral("2"));
        sheet->setText(1, Col::Discharge, QStringLiteral("0.5"));
        const RunResult run = runSprinklerCalculation(panel, *sheet);
        QStringList shown;
        for (const CalcMessage &m : run.messages) shown << m.text;
        QCOMPARE(shown, messages);
        QCOMPARE(run.messages.front().id, &FireMessage::InputMissing);
        QCOMPARE(run.panel.resultText.has_value(), nozzleCount.isValid());
        if (run.panel.resultText) QCOMPARE(*run.panel.resultText, nozzleCount.toString());
        QCOMPARE(sheet->text(1, Col::Discharge), QStringLiteral("0.5"));
        QCOMPARE(sheet->text(1, Col::Coefficient), QString());
    }

    // One calculation serves both sheets: they differ only in the hidden coefficient column.
    void bothSheetsShareTheirColumns() {
        QCOMPARE(computedColumns(kSprinklerColumns), computedColumns(kWaterSprayColumns));
        QCOMPARE(computedColumns(kSprinklerColumns), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
        QCOMPARE(undoColumns(kWaterSprayColumns), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
        for (std::size_t c = 0; c < std::size(kSprinklerColumns); ++c) {
            QCOMPARE(QString::fromUtf8(kWaterSprayColumns[c].heading), QString::fromUtf8(kSprinklerColumns[c].heading));
            QCOMPARE(kWaterSprayColumns[c].hidden, c == Col::Coefficient);
        }
    }

    // "0" is a length as far as the first row's check goes.
    void firstRowLengthZeroRuns() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,0", "2,3,3"});
        const RunResult run = runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(run.messages, CalcMessages{});
        QCOMPARE(sheet->text(2, Col::Size), QStringLiteral("DN25"));
    }
};

QTEST_GUILESS_MAIN(TestSprinklerCalculation)
#include "test_sprinkler_calculation.moc"
