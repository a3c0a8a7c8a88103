// Side branches balanced at their junction, measured against an exact hydraulic solve of
// the same pipes (exact_tree_solve.h): along the path that sets the pressures, every
// flow, side-branch inflow and end pressure of the sheet agrees with the network as it
// really delivers, heights inside the side branches included.

#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "exact_tree_solve.h"
#include "sprinkler_sheet_fixture.h"

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_formulas.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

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

// The exact solve with the least favourable head at the end pressure: of the solves
// with one head fixed there, the one in which no head has less. `head` names it.
TreeSolution governingSolve(const std::vector<TreePipe> &pipes, double p0, QString &head) {
    for (const TreePipe &fixed : pipes) {
        if (!(fixed.k > 0)) continue;
        TreeSolution s = solveTree(pipes, fixed.start, p0);
        if (!s.converged) continue;
        const bool least = std::all_of(pipes.begin(), pipes.end(), [&](const TreePipe &p) {
            return !(p.k > 0) || s.pressure.value(p.start) >= p0 - 1e-9;
        });
        if (least) {
            head = fixed.start;
            return s;
        }
    }
    return {};
}

// The pressure at the start node of row r as the sheet computes with it: the highest end
// pressure of the rows ending there, none at the first head of a line.
std::optional<double> startPressure(const CalcSheet &sheet, const std::vector<TreePipe> &pipes, std::size_t i) {
    std::optional<double> p;
    for (std::size_t j = 0; j < pipes.size(); ++j)
        if (pipes[j].end == pipes[i].start)
            p = std::max(p.value_or(-1e300), sheet.number(static_cast<int>(j) + 1, SprinklerCol::EndPressure));
    return p;
}

// The rows down the path from `head` to the outlet, by their index in `pipes`.
std::vector<std::size_t> pathFrom(const std::vector<TreePipe> &pipes, const QString &head) {
    std::vector<std::size_t> path;
    for (QString node = head;;) {
        const auto it =
            std::find_if(pipes.begin(), pipes.end(), [&node](const TreePipe &p) { return p.start == node; });
        if (it == pipes.end()) return path;
        path.push_back(static_cast<std::size_t>(it - pipes.begin()));
        node = it->end;
    }
}

// Down the path, each row's balanced inflow of the side branches joining it, its flow
// and its end pressure against the exact solve; with `discharges`, also what its head
// discharges at the exact pressure of its start node.
void compareDownPath(const CalcSheet &sheet, const std::vector<TreePipe> &pipes, const TreeSolution &exact,
                     const std::vector<std::size_t> &path, bool discharges) {
    for (std::size_t k = 0; k < path.size(); ++k) {
        const std::size_t i = path[k];
        const int r = static_cast<int>(i) + 1;
        const QString where = QStringLiteral("row %1 (%2→%3)").arg(r).arg(pipes[i].start, pipes[i].end);
        double sideFlow = 0;
        for (std::size_t j = 0; j < pipes.size(); ++j)
            if (pipes[j].end == pipes[i].start && (k == 0 || j != path[k - 1])) sideFlow += exact.flow[j];
        QVERIFY2(std::fabs(sheet.number(r, Col::Inflow) - sideFlow) <= kFlowTolerance, qPrintable(where));
        if (discharges)
            QVERIFY2(
                std::fabs(sheet.number(r, Col::Discharge) -
                          pipes[i].k * std::sqrt(10 * exact.pressure.value(pipes[i].start)) / 60) <= kFlowTolerance,
                qPrintable(where));
        QVERIFY2(std::fabs(sheet.number(r, Col::Flow) - exact.flow[i]) <= kFlowTolerance, qPrintable(where));
        QVERIFY2(
            std::fabs(sheet.number(r, Col::EndPressure) - exact.pressure.value(pipes[i].end)) <= kPressureTolerance,
            qPrintable(where));
    }
}

// Typed upside down, every segment has the same cells as on `sheet`.
void compareReversed(const SprinklerParams &params, const QStringList &segments, const CalcSheet &sheet) {
    auto reversed = sprinklerSheet(params.waterSpray ? 13 : 7);
    typeSegments(*reversed, QStringList(segments.rbegin(), segments.rend()));
    runSprinklerCalculation(params, *reversed);
    for (int r = 1; r <= segments.size(); ++r)
        QCOMPARE(results(*reversed, static_cast<int>(segments.size()) + 1 - r), results(sheet, r));
}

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
        const std::vector<std::size_t> path = pathFrom(pipes, remoteHead);
        QVERIFY(!path.empty());
        compareDownPath(*sheet, pipes, exact, path, false);
        if (QTest::currentTestFailed()) return;

        compareReversed(params, segments, *sheet);
    }

    // The least favourable head governs: a head standing above the first head of its line
    // would work below the end pressure, so the line starts higher, until its lowest head
    // works at the end pressure. Against the exact solve with that head fixed there
    // (found as the head no other head has less than), down the line from its first head:
    // flows, balanced inflows and end pressures. The side branches of a raised line have
    // their heads on one level, where the balance is exact.
    void leastFavourableHeadGoverns_data() {
        QTest::addColumn<SprinklerParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("lineHead");  // the first head of the line that is raised

        // Light hazard (K 80, 0.10 MPa, 5.0 m/s): the first head d1 stands 3 m below c1.
        // Started at d1 with 0.10 MPa, c1 would work at 0.09947; every head at 0.10 or more
        // needs 4.2094 L/s at 0.41104 MPa at the riser's base (checked below).
        const QStringList issueLine{"d1,c1,3.2,,,-3", "c1,c2,3", "c2,c3,3", "c3,RR,8,,无出流,3.5"};
        QTest::newRow("head above the first head of its line") << sprinkler() << issueLine << QStringLiteral("d1");
        QTest::newRow("the same, water spray") << waterSpray() << issueLine << QStringLiteral("d1");
        // A node 20 m above the first head: 0.10 MPa there would leave -0.07 MPa at the
        // head at node 2, which now starts the line some 0.17 MPa higher.
        QTest::newRow("head 20 m above") << sprinkler() << QStringList{"1,2,3,,,-20", "2,3,3", "3,R,6,,无出流,20"}
                                         << QStringLiteral("1");
        // A line climbing 4 m at every head: h2 would work below the end pressure, h3
        // further below, h4 above it again; the line is raised once, for h3.
        QTest::newRow("climbing line") << sprinkler()
                                       << QStringList{"h1,h2,3,,,-4", "h2,h3,3,,,-4", "h3,h4,3,,,-4", "h4,h5,3,,,-4",
                                                      "h5,R,10,,无出流,16"}
                                       << QStringLiteral("h1");
        // The raised line continues at J, where a level side branch joins it and is
        // balanced up to the raised pressure.
        QTest::newRow("raised main, level side branch")
            << sprinkler() << QStringList{"a1,a2,3,,,-3", "a2,a3,3", "a3,a4,3", "a4,J,3", "b1,J,2", "J,R,6,,无出流,3"}
            << QStringLiteral("a1");
        // Two level lines meet at J; the main then climbs 25 m to the heads K and M, which
        // raise the line continued at J, and the side line's balance follows it.
        QTest::newRow("raised below a junction")
            << sprinkler() << QStringList{"a1,a2,3", "a2,a3,3",           "a3,J,3", "b1,b2,3",
                                          "b2,J,3",  "J,K,3,,无出流,-25", "K,M,3",  "M,R,8,,无出流,25"}
            << QStringLiteral("a1");
    }

    void leastFavourableHeadGoverns() {
        QFETCH(SprinklerParams, params);
        QFETCH(QStringList, segments);
        QFETCH(QString, lineHead);
        auto sheet = sprinklerSheet(params.waterSpray ? 13 : 7);
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(run.messages, CalcMessages{});

        const std::vector<TreePipe> pipes = pipesOf(*sheet);
        QCOMPARE(pipes.size(), static_cast<std::size_t>(segments.size()));
        const double p0 = leadingNumber(params.endPressure);
        QString governing;
        const TreeSolution exact = governingSolve(pipes, p0, governing);
        QVERIFY(exact.converged);
        QVERIFY(governing != lineHead);

        // Every head works at the end pressure or more, and the lowest at it, as far as the
        // rounding of the cells lets a step of the start show: the line is raised no
        // further than its lowest head needs.
        double lowest = 1e300;
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            if (!(pipes[i].k > 0)) continue;
            const int r = static_cast<int>(i) + 1;
            if (const auto p = startPressure(*sheet, pipes, i)) {
                QVERIFY2(*p >= p0, qPrintable(pipes[i].start));
                lowest = std::min(lowest, *p);
            } else {
                QVERIFY2(sheet->number(r, Col::Discharge) >= *nodeDischarge(pipes[i].k, p0),
                         qPrintable(pipes[i].start));
            }
        }
        QVERIFY(lowest <= p0 + kPressureTolerance);

        // Down the raised line from its first head to the outlet.
        compareDownPath(*sheet, pipes, exact, pathFrom(pipes, lineHead), true);
        if (QTest::currentTestFailed()) return;

        // The network of the issue, light hazard: the riser's base as every head at 0.10
        // MPa or more needs it.
        if (QByteArray(QTest::currentDataTag()) == "head above the first head of its line") {
            QVERIFY(std::fabs(exact.flow[3] - 4.2094) < 0.00005);
            QVERIFY(std::fabs(exact.pressure.value(QStringLiteral("RR")) - 0.41104) < 0.000005);
            QVERIFY(std::fabs(sheet->number(4, Col::Flow) - 4.2094) <= kFlowTolerance);
            QVERIFY(std::fabs(sheet->number(4, Col::EndPressure) - 0.41104) <= kPressureTolerance);
        }

        compareReversed(params, segments, *sheet);
    }

    // Random trees of heads on every level: after "计算" no head works below the end
    // pressure, whatever the heights, row order and panel.
    void noHeadBelowTheEndPressure() {
        QRandomGenerator random(20240566);
        const QString pressures[] = {QStringLiteral("0.05"), QStringLiteral("0.10(MPa)"), QStringLiteral("0.35(MPa)")};
        for (int tree = 0; tree < 200; ++tree) {
            // Grown from the outlet: each new node drains into a node already there.
            QStringList segments;
            QStringList nodes{QStringLiteral("R")};
            const int size = 3 + static_cast<int>(random.bounded(20));
            for (int k = 1; k <= size; ++k) {
                const QString into = nodes[static_cast<qsizetype>(random.bounded(static_cast<int>(nodes.size())))];
                const QString node = QStringLiteral("n%1").arg(k);
                nodes << node;
                const double length = 1 + random.bounded(60) / 10.0;
                const double height = (static_cast<int>(random.bounded(161)) - 80) / 10.0;
                const bool dry = random.bounded(5) == 0;
                segments << QStringLiteral("%1,%2,%3,%4,%5,%6")
                                .arg(node, into)
                                .arg(length)
                                .arg(random.bounded(3) == 0 ? QStringLiteral("115") : QString())
                                .arg(dry ? QStringLiteral("无出流") : QString())
                                .arg(height);
            }
            if (random.bounded(2) == 0) std::reverse(segments.begin(), segments.end());
            SprinklerParams params = sprinkler(QStringLiteral("5.0(m/s)"), pressures[tree % 3]);
            auto sheet = sprinklerSheet();
            typeSegments(*sheet, segments);
            const RunResult run = runSprinklerCalculation(params, *sheet);
            const QString where = QStringLiteral("tree %1: %2").arg(tree).arg(segments.join(u' '));
            QVERIFY2(run.messages.empty() ||
                         (run.messages.size() == 1 && run.messages.front().id == &FireMessage::SecondOutlet),
                     qPrintable(where));

            const std::vector<TreePipe> pipes = pipesOf(*sheet);
            QCOMPARE(pipes.size(), static_cast<std::size_t>(segments.size()));
            const double p0 = leadingNumber(params.endPressure);
            for (std::size_t i = 0; i < pipes.size(); ++i) {
                if (!(pipes[i].k > 0)) continue;
                const int r = static_cast<int>(i) + 1;
                if (const auto p = startPressure(*sheet, pipes, i))
                    QVERIFY2(*p >= p0, qPrintable(where));
                else
                    QVERIFY2(sheet->number(r, Col::Discharge) >= *nodeDischarge(pipes[i].k, p0), qPrintable(where));
            }
        }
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
