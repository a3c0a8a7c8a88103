// Side branches balanced at their junction, measured against an exact hydraulic solve of
// the same pipes (exact_tree_solve.h): along the path that sets the pressures, every
// flow, side-branch inflow and end pressure of the sheet agrees with the network as it
// really delivers, heights inside the side branches included.

#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "exact_tree_solve.h"
#include "sprinkler_sheet_fixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

namespace {

// The calculation bores of the sizes, mm, as the pipe table of sprinkler steel pipe gives
// them.
double boreOf(const QString &size) {
    static const QHash<QString, double> bores{{"DN25", 26},   {"DN32", 34.75}, {"DN40", 40},   {"DN50", 52},
                                              {"DN65", 67},   {"DN80", 79.5},  {"DN100", 100}, {"DN150", 155},
                                              {"DN200", 198}, {"DN250", 252},  {"DN300", 305}, {"DN400", 400}};
    return bores.value(size);
}

// The pipes as the sheet sized them: bore, length with fittings (column 14), the K of
// the head at the start node unless it has no outflow, and the height difference.
std::vector<TreePipe> pipesOf(const CalcSheet &sheet) {
    std::vector<TreePipe> pipes;
    for (int r = 1; r <= sheet.lastRow() && !sheet.isEmpty(r, Col::Size); ++r)
        pipes.push_back({sheet.text(r, Col::Start), sheet.text(r, Col::End),
                         sheet.isEmpty(r, Col::NoOutflow) ? sheet.number(r, Col::Coefficient) : 0,
                         boreOf(sheet.text(r, Col::Size)), sheet.number(r, Col::CalcLength),
                         sheet.number(r, Col::Height)});
    return pipes;
}

constexpr double kPressureTolerance = 0.0002;  // MPa
constexpr double kFlowTolerance = 0.01;        // L/s

}  // namespace

class TestSprinklerBalance : public QObject {
    Q_OBJECT

private slots:
    // Networks typed in flow order; the remote head is the head at the start of the path
    // that sets the pressures, which stands at the end pressure.
    void againstAnExactSolve_data() {
        QTest::addColumn<SprinklerParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("remoteHead");

        // No heights inside the side branches: Q·√(P/Pj) is exact.
        QTest::newRow("light-hazard floor")
            << sprinkler()
            << QStringList{"a1,a2,3", "a2,a3,3", "a3,J1,3",         "b1,b2,3",           "b2,b3,3",          "b3,J2,2",
                           "c1,c2,3", "c2,J3,4", "J1,J2,3,,无出流", "J2,J3,3.6,,无出流", "J3,R,12,,无出流,3"}
            << QStringLiteral("a1");
        // A branch line 16 m below the junction, fed by a drop from it; the floor above
        // sets the pressure, and the low branch has 0.16 MPa of static head to spare.
        QTest::newRow("16 m drop to a low branch")
            << sprinkler()
            << QStringList{"a1,a2,3",          "a2,a3,3", "a3,J,3", "b1,b2,3", "b2,L,3", "L,J,16,,无出流,-16",
                           "J,R,10,,无出流,10"}
            << QStringLiteral("a1");
        // Two heads 8 m above the main they join; the main's five heads set the pressure.
        QTest::newRow("side heads 8 m above their junction")
            << sprinkler() << QStringList{"m1,m2,3", "m2,m3,3", "m3,m4,3",         "m4,m5,3",      "m5,M,3",
                                          "s1,s2,3", "s2,S,2",  "S,M,8,,无出流,8", "M,R,6,,无出流"}
            << QStringLiteral("m1");
        // A roof tank feeding down: a roof line, and a floor 30 m lower whose line ends
        // below zero pressure at the roof (F→T at −0.16814 MPa), a legitimate value.
        QTest::newRow("roof-tank down-feed") << sprinkler(QStringLiteral("1.5(m/s)"))
                                             << QStringList{"t1,t2,3",       "t2,t3,3", "t3,t4,3", "t4,T,3",
                                                            "f1,f2,3",       "f2,f3,3", "f3,F,3",  "F,T,30,,无出流,-30",
                                                            "T,TK,6,,无出流"}
                                             << QStringLiteral("t1");
        // A nozzle 20 m below the junction of its branch, on the water-spray sheet.
        QTest::newRow("water spray, nozzle 20 m below its junction")
            << waterSpray() << QStringList{"1,2,3", "2,3,3", "5,2,2,,,-20"} << QStringLiteral("1");
    }

    void againstAnExactSolve() {
        QFETCH(SprinklerParams, params);
        QFETCH(QStringList, segments);
        QFETCH(QString, remoteHead);
        auto sheet = sprinklerSheet(params.waterSpray ? 13 : 7);
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(run.messages, CalcMessages{});

        const std::vector<TreePipe> pipes = pipesOf(*sheet);
        QCOMPARE(pipes.size(), static_cast<std::size_t>(segments.size()));
        const double p0 = leadingNumber(params.endPressure);
        const TreeSolution exact = solveTree(pipes, remoteHead, p0);
        QVERIFY(exact.converged);
        // The remote head is the one that needs the pressure: every other head has more.
        for (const TreePipe &p : pipes)
            if (p.k > 0) QVERIFY2(exact.pressure.value(p.start) >= p0 - 1e-12, qPrintable(p.start));

        // Down the path from the remote head: the segment flows, the balanced inflow of
        // the side branches joining it, and the end pressures.
        std::vector<std::size_t> path;
        for (QString node = remoteHead;;) {
            const auto it =
                std::find_if(pipes.begin(), pipes.end(), [&node](const TreePipe &p) { return p.start == node; });
            if (it == pipes.end()) break;
            path.push_back(static_cast<std::size_t>(it - pipes.begin()));
            node = it->end;
        }
        QVERIFY(!path.empty());
        for (std::size_t k = 0; k < path.size(); ++k) {
            const std::size_t i = path[k];
            const int r = static_cast<int>(i) + 1;
            const QString where = QStringLiteral("row %1 (%2→%3)").arg(r).arg(pipes[i].start, pipes[i].end);
            double sideFlow = 0;
            for (std::size_t j = 0; j < pipes.size(); ++j)
                if (pipes[j].end == pipes[i].start && (k == 0 || j != path[k - 1])) sideFlow += exact.flow[j];
            QVERIFY2(std::fabs(sheet->number(r, Col::Inflow) - sideFlow) <= kFlowTolerance, qPrintable(where));
            QVERIFY2(std::fabs(sheet->number(r, Col::Flow) - exact.flow[i]) <= kFlowTolerance, qPrintable(where));
            QVERIFY2(std::fabs(sheet->number(r, Col::EndPressure) - exact.pressure.value(pipes[i].end)) <=
                         kPressureTolerance,
                     qPrintable(where));
        }

        // Typed upside down, every segment has the same cells.
        auto reversed = sprinklerSheet(params.waterSpray ? 13 : 7);
        typeSegments(*reversed, QStringList(segments.rbegin(), segments.rend()));
        runSprinklerCalculation(params, *reversed);
        for (int r = 1; r <= segments.size(); ++r)
            QCOMPARE(results(*reversed, static_cast<int>(segments.size()) + 1 - r), results(*sheet, r));
    }

    // The roof-tank down-feed as an independent model of the sheet computes it: the lower
    // floor's line ends at −0.16814 MPa at the roof, is balanced there on 0.16814 + 0.30 of
    // pressure less height, and the tank row carries 12.887 L/s in DN150 (12.887 L/s needs
    // 104.6 mm at 1.5 m/s, above DN100's bore) to 0.11924 MPa.
    void roofTankDownFeed() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"t1,t2,3", "t2,t3,3", "t3,t4,3", "t4,T,3", "f1,f2,3", "f2,f3,3", "f3,F,3",
                              "F,T,30,,无出流,-30", "T,TK,6,,无出流"});
        const RunResult run = runSprinklerCalculation(sprinkler(QStringLiteral("1.5(m/s)")), *sheet);
        QCOMPARE(run.messages, CalcMessages{});
        QCOMPARE(sheet->text(8, Col::EndPressure), QStringLiteral("-0.16814"));
        QCOMPARE(rowTexts(*sheet, 9, Col::Flow, Col::Velocity), (QStringList{"12.887", "7.336", "DN150", ".683"}));
        QCOMPARE(sheet->text(9, Col::EndPressure), QStringLiteral("0.11924"));
    }
};

QTEST_GUILESS_MAIN(TestSprinklerBalance)
#include "test_sprinkler_balance.moc"
