// Side lines balanced at their junction and lines started as their lowest head needs,
// measured against an exact hydraulic solve of the same pipes (exact_tree_solve.h): every
// row's flow, side lines' inflow and end pressure agree with the network as it really
// delivers when its least favourable head works at the end pressure, on lines that
// climb, fall and stand level; no head works below the end pressure, neither on the sheet
// nor in the network held at the riser pressure the sheet shows; no velocity shown
// exceeds the limit; and the cells are the same in any row order.

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "exact_tree_solve.h"
#include "sprinkler_sheet_fixture.h"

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
// the head at the start node unless it has no outflow, and the height difference; the
// solve starts from the discharges the sheet shows.
std::vector<TreePipe> pipesOf(const CalcSheet &sheet) {
    std::vector<TreePipe> pipes;
    for (int r = 1; r <= sheet.lastRow() && !sheet.isEmpty(r, Col::Size); ++r)
        pipes.push_back({sheet.text(r, Col::Start), sheet.text(r, Col::End),
                         sheet.isEmpty(r, Col::NoOutflow) ? sheet.number(r, Col::Coefficient) : 0,
                         boreOf(sheet.text(r, Col::Size)), sheet.number(r, Col::CalcLength),
                         sheet.number(r, Col::Height), sheet.number(r, Col::Discharge)});
    return pipes;
}

// The exact solve held first at the head the sheet has work least (the least discharge
// for its K).
TreeSolution governingSolveOf(const std::vector<TreePipe> &pipes, double p0) {
    QString head;
    double least = 1e300;
    for (const TreePipe &p : pipes)
        if (p.k > 0 && p.guess / p.k < least) {
            least = p.guess / p.k;
            head = p.start;
        }
    return governingSolve(pipes, p0, head);
}

// The riser's base within a few of the last digit a pressure cell shows; every other row
// within what the heads' discharges, shown to 3 decimals, move a junction by (one step of
// a discharge moves a six-head line's junction by up to 0.0005 MPa).
constexpr double kRiserPressureTolerance = 0.0002;  // MPa
constexpr double kRowPressureTolerance = 0.0007;    // MPa
constexpr double kFlowTolerance = 0.01;             // L/s

// The pressure the head at the start node of pipe i works at on the sheet: that of the
// branch continued there, the least end pressure of the rows ending there (the others
// were balanced up to it); none at the first head of a line.
std::optional<double> sheetPressureAt(const CalcSheet &sheet, const std::vector<TreePipe> &pipes, std::size_t i) {
    std::optional<double> p;
    for (std::size_t j = 0; j < pipes.size(); ++j)
        if (pipes[j].end == pipes[i].start)
            p = std::min(p.value_or(1e300), sheet.number(static_cast<int>(j) + 1, Col::EndPressure));
    return p;
}

// No head of the sheet works below the end pressure: at a junction or further down a
// line by the pressure it is computed with, at the first head of a line by what it
// discharges.
void everyHeadAtTheEndPressure(const CalcSheet &sheet, const std::vector<TreePipe> &pipes, double p0,
                               const QString &where) {
    for (std::size_t i = 0; i < pipes.size(); ++i) {
        if (!(pipes[i].k > 0)) continue;
        const int r = static_cast<int>(i) + 1;
        if (const auto p = sheetPressureAt(sheet, pipes, i))
            QVERIFY2(*p >= p0, qPrintable(where + u' ' + pipes[i].start));
        else
            QVERIFY2(sheet.number(r, Col::Discharge) >= *nodeDischarge(pipes[i].k, p0),
                     qPrintable(where + u' ' + pipes[i].start));
    }
}

// Every velocity shown within the limit the rows were sized for.
void everyVelocityWithinTheLimit(const CalcSheet &sheet, std::size_t rows, double limit, const QString &where) {
    for (int r = 1; r <= static_cast<int>(rows); ++r)
        QVERIFY2(sheet.number(r, Col::Velocity) <= limit, qPrintable(where + QStringLiteral(" row %1").arg(r)));
}

// Typed upside down, every segment has the same cells as on `sheet`.
void compareReversed(const SprinklerParams &params, const QStringList &segments, const CalcSheet &sheet) {
    auto reversed = sprinklerSheet(params.waterSpray ? 13 : 7);
    typeSegments(*reversed, QStringList(segments.rbegin(), segments.rend()));
    runSprinklerCalculation(params, *reversed);
    for (int r = 1; r <= segments.size(); ++r)
        QCOMPARE(results(*reversed, static_cast<int>(segments.size()) + 1 - r), results(sheet, r));
}

// The end nodes that no pipe leaves.
QStringList outlets(const std::vector<TreePipe> &pipes) {
    QStringList out;
    for (const TreePipe &p : pipes)
        if (std::none_of(pipes.begin(), pipes.end(), [&p](const TreePipe &q) { return q.start == p.end; }) &&
            !out.contains(p.end))
            out << p.end;
    return out;
}

// A ridge roof: `lines` branch lines of `heads` heads (3 m apart, the last 1.5 m from
// the main), each head `climb` m higher toward the ridge main, which runs 3 m between
// lines and falls 12 m to the riser's base.
QStringList ridgeRoof(int lines, int heads, double climb) {
    QStringList rows;
    const QString height = QString::number(-climb);
    for (int l = 0; l < lines; ++l) {
        for (int k = 1; k < heads; ++k)
            rows << QStringLiteral("r%1.%2,r%1.%3,3,,,%4").arg(l).arg(k).arg(k + 1).arg(height);
        rows << QStringLiteral("r%1.%2,M%1,1.5,,,%3").arg(l).arg(heads).arg(height);
        rows << QStringLiteral("M%1,M%2,3,,无出流").arg(l).arg(l + 1);
    }
    rows << QStringLiteral("M%1,R,12,,无出流,12").arg(lines);
    return rows;
}

// A level line of four heads joined at J by a side line of six heads that climbs
// `climb` m from its first head to its last, and the riser J→R.
QStringList climbingSideLine(double climb) {
    QStringList rows{"a1,a2,3", "a2,a3,3", "a3,a4,3", "a4,J,3"};
    for (int k = 1; k < 6; ++k) rows << QStringLiteral("s%1,s%2,3,,,%3").arg(k).arg(k + 1).arg(-climb / 5);
    rows << QStringLiteral("s6,J,2") << QStringLiteral("J,R,8,,无出流,3");
    return rows;
}

}  // namespace

class TestSprinklerBalance : public QObject {
    Q_OBJECT

private slots:
    void againstAnExactSolve_data() {
        QTest::addColumn<SprinklerParams>("params");
        QTest::addColumn<QStringList>("segments");

        // No heights inside the side lines.
        QTest::newRow("light-hazard floor")
            << sprinkler()
            << QStringList{"a1,a2,3", "a2,a3,3", "a3,J1,3",         "b1,b2,3",           "b2,b3,3",          "b3,J2,2",
                           "c1,c2,3", "c2,J3,4", "J1,J2,3,,无出流", "J2,J3,3.6,,无出流", "J3,R,12,,无出流,3"};
        // A branch line 16 m below the junction, fed by a drop from it; the floor above
        // sets the pressure, and the low branch has 0.16 MPa of static head to spare.
        QTest::newRow("16 m drop to a low branch")
            << sprinkler()
            << QStringList{"a1,a2,3",          "a2,a3,3", "a3,J,3", "b1,b2,3", "b2,L,3", "L,J,16,,无出流,-16",
                           "J,R,10,,无出流,10"};
        // Two heads 8 m above the main they join; the main's five heads set the pressure.
        QTest::newRow("side heads 8 m above their junction")
            << sprinkler() << QStringList{"m1,m2,3", "m2,m3,3", "m3,m4,3",         "m4,m5,3",      "m5,M,3",
                                          "s1,s2,3", "s2,S,2",  "S,M,8,,无出流,8", "M,R,6,,无出流"};
        // A roof tank feeding down: a roof line, and a floor 30 m lower that reaches the
        // roof line's pressure at T from 0.4028 MPa.
        QTest::newRow("roof-tank down-feed") << sprinkler(QStringLiteral("1.5(m/s)"))
                                             << QStringList{"t1,t2,3",       "t2,t3,3", "t3,t4,3", "t4,T,3",
                                                            "f1,f2,3",       "f2,f3,3", "f3,F,3",  "F,T,30,,无出流,-30",
                                                            "T,TK,6,,无出流"};
        // A nozzle 20 m below the junction of its branch, on the water-spray sheet.
        QTest::newRow("water spray, nozzle 20 m below its junction")
            << waterSpray() << QStringList{"1,2,3", "2,3,3", "5,2,2,,,-20"};

        // Light hazard: a side line whose second head stands 6 m above its first. The
        // exact solve gives 5.9028 L/s at 0.36267 MPa at R (checked below); the balance
        // by √((Ps − Zj)/(Pj − Zj)) read 5.861 at 0.35989 and left a1 at 0.0992 MPa.
        const QStringList climbingSix{"a1,a2,3", "a2,J,3", "b1,b2,3,,,-6", "b2,J,3", "J,R,10,,无出流"};
        QTest::newRow("side line climbing 6 m") << sprinkler() << climbingSix;
        QTest::newRow("side line climbing 6 m, water spray") << waterSpray() << climbingSix;
        // Ten lines of six heads, each head 1.5 m, and then 3 m, higher toward the ridge.
        QTest::newRow("ridge roof, 1.5 m per head") << sprinkler(QStringLiteral("2.5(m/s)")) << ridgeRoof(10, 6, 1.5);
        QTest::newRow("ridge roof, 3 m per head") << sprinkler(QStringLiteral("2.5(m/s)")) << ridgeRoof(10, 6, 3);
        // A side line of six heads climbing 50 m to a level line.
        QTest::newRow("side line climbing 50 m") << sprinkler(QStringLiteral("2.5(m/s)")) << climbingSideLine(50);
        QTest::newRow("side line climbing 50 m, water spray")
            << waterSpray(QStringLiteral("2.5(m/s)")) << climbingSideLine(50);

        // Lines whose heads further down stand higher than their first head, and start
        // higher for them. Light hazard: the first head d1 stands 3 m below c1; every head
        // at 0.10 MPa or more needs 4.2094 L/s at 0.41104 MPa at the riser's base (checked
        // below).
        const QStringList headAbove{"d1,c1,3.2,,,-3", "c1,c2,3", "c2,c3,3", "c3,RR,8,,无出流,3.5"};
        QTest::newRow("head above the first head of its line") << sprinkler() << headAbove;
        QTest::newRow("the same, water spray") << waterSpray() << headAbove;
        // A node 20 m above the first head: 0.10 MPa there would leave -0.07 MPa at the
        // head at node 2.
        QTest::newRow("head 20 m above") << sprinkler() << QStringList{"1,2,3,,,-20", "2,3,3", "3,R,6,,无出流,20"};
        // A line climbing 4 m at every head.
        QTest::newRow("climbing line") << sprinkler()
                                       << QStringList{"h1,h2,3,,,-4", "h2,h3,3,,,-4", "h3,h4,3,,,-4", "h4,h5,3,,,-4",
                                                      "h5,R,10,,无出流,16"};
        // The raised line continues at J, where a level side line joins it.
        QTest::newRow("raised main, level side line")
            << sprinkler() << QStringList{"a1,a2,3,,,-3", "a2,a3,3", "a3,a4,3", "a4,J,3", "b1,J,2", "J,R,6,,无出流,3"};
        // Two level lines meet at J; the main then climbs 25 m to the heads K and M, which
        // raise the line continued at J, and the side line is balanced to it again.
        QTest::newRow("raised below a junction")
            << sprinkler() << QStringList{"a1,a2,3", "a2,a3,3",           "a3,J,3", "b1,b2,3",
                                          "b2,J,3",  "J,K,3,,无出流,-25", "K,M,3",  "M,R,8,,无出流,25"};
    }

    void againstAnExactSolve() {
        QFETCH(SprinklerParams, params);
        QFETCH(QStringList, segments);
        auto sheet = sprinklerSheet(params.waterSpray ? 13 : 7);
        typeSegments(*sheet, segments);
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(run.messages, CalcMessages{});

        const std::vector<TreePipe> pipes = pipesOf(*sheet);
        QCOMPARE(pipes.size(), static_cast<std::size_t>(segments.size()));
        const double p0 = leadingNumber(params.endPressure);
        const TreeSolution exact = governingSolveOf(pipes, p0);
        QVERIFY(exact.converged);

        // Every row, side lines' included: its flow and its end pressure; the riser's base
        // closer.
        const QStringList outletNodes = outlets(pipes);
        QCOMPARE(outletNodes.size(), 1);
        for (std::size_t i = 0; i < pipes.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            const QString where = QStringLiteral("row %1 (%2→%3)").arg(r).arg(pipes[i].start, pipes[i].end);
            QVERIFY2(std::fabs(sheet->number(r, Col::Flow) - exact.flow[i]) <= kFlowTolerance, qPrintable(where));
            const bool riser = pipes[i].end == outletNodes.front();
            QVERIFY2(std::fabs(sheet->number(r, Col::EndPressure) - exact.pressure.value(pipes[i].end)) <=
                         (riser ? kRiserPressureTolerance : kRowPressureTolerance),
                     qPrintable(where));
        }
        if (QTest::currentTestFailed()) return;

        const QString where = QString::fromLatin1(QTest::currentDataTag());
        everyHeadAtTheEndPressure(*sheet, pipes, p0, where);
        everyVelocityWithinTheLimit(*sheet, pipes.size(), leadingNumber(params.velocityLimit), where);
        // Held at the riser pressure the sheet shows, no head of the network works below
        // the end pressure, but for what the riser's own tolerance lets it.
        const int riserRow =
            static_cast<int>(std::find_if(pipes.begin(), pipes.end(),
                                          [&](const TreePipe &p) { return p.end == outletNodes.front(); }) -
                             pipes.begin()) +
            1;
        const TreeSolution held = solveTree(pipes, outletNodes.front(), sheet->number(riserRow, Col::EndPressure));
        QVERIFY(held.converged);
        QVERIFY2(held.pressure.value(leastHead(pipes, held)) >= p0 - kRiserPressureTolerance, qPrintable(where));

        // The networks whose figures were named: the riser's base as every head at 0.10
        // MPa or more needs it.
        if (where == u"side line climbing 6 m") {
            QVERIFY(std::fabs(exact.flow[4] - 5.9028) < 0.00005);
            QVERIFY(std::fabs(exact.pressure.value(QStringLiteral("R")) - 0.36267) < 0.000005);
            QCOMPARE(rowTexts(*sheet, 5, Col::Flow, Col::Flow), QStringList{"5.903"});
            QCOMPARE(sheet->text(5, Col::EndPressure), QStringLiteral("0.36264"));
        }
        if (where == u"head above the first head of its line") {
            QVERIFY(std::fabs(exact.flow[3] - 4.2094) < 0.00005);
            QVERIFY(std::fabs(exact.pressure.value(QStringLiteral("RR")) - 0.41104) < 0.000005);
        }

        compareReversed(params, segments, *sheet);
    }

    // Random trees of heads on every level, in either row order: after "计算" no head works
    // below the end pressure, no velocity shown exceeds the limit, and every row agrees
    // with the exact solve of the pipes the sheet chose.
    void randomTrees() {
        QRandomGenerator random(20240566);
        const QString pressures[] = {QStringLiteral("0.05"), QStringLiteral("0.10(MPa)"), QStringLiteral("0.35(MPa)")};
        const QString limits[] = {QStringLiteral("5.0(m/s)"), QStringLiteral("2.0(m/s)")};
        for (int tree = 0; tree < 200; ++tree) {
            // Grown from the outlet: each new node drains into a node already there. A
            // pipe without a head leads from a node that others drain into: a dry pipe that
            // nothing feeds would start its line at the end pressure though no head needs it.
            const int size = 3 + static_cast<int>(random.bounded(20));
            std::vector<int> into(static_cast<std::size_t>(size) + 1, 0);  // by node, 0 the outlet R
            std::vector<bool> fed(into.size(), false);
            for (int k = 1; k <= size; ++k) {
                into[static_cast<std::size_t>(k)] = static_cast<int>(random.bounded(k));
                fed[static_cast<std::size_t>(into[static_cast<std::size_t>(k)])] = true;
            }
            auto name = [](int node) { return node == 0 ? QStringLiteral("R") : QStringLiteral("n%1").arg(node); };
            QStringList segments;
            for (int k = 1; k <= size; ++k) {
                const double length = 1 + random.bounded(60) / 10.0;
                const double height = (static_cast<int>(random.bounded(161)) - 80) / 10.0;
                const bool dry = fed[static_cast<std::size_t>(k)] && random.bounded(4) == 0;
                segments << QStringLiteral("%1,%2,%3,%4,%5,%6")
                                .arg(name(k), name(into[static_cast<std::size_t>(k)]))
                                .arg(length)
                                .arg(random.bounded(3) == 0 ? QStringLiteral("115") : QString())
                                .arg(dry ? QStringLiteral("无出流") : QString())
                                .arg(height);
            }
            if (random.bounded(2) == 0) std::reverse(segments.begin(), segments.end());
            const SprinklerParams params = sprinkler(limits[tree % 2], pressures[tree % 3]);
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
            everyHeadAtTheEndPressure(*sheet, pipes, p0, where);
            everyVelocityWithinTheLimit(*sheet, pipes.size(), leadingNumber(params.velocityLimit), where);
            if (QTest::currentTestFailed()) return;

            // Every branch ending where a segment leaves reaches the pressure that segment
            // starts from, its end pressure less its loss and height.
            for (std::size_t i = 0; i < pipes.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                const double start = sheet->number(r, Col::EndPressure) - sheet->number(r, Col::Loss) -
                                     sheet->number(r, Col::Height) / 100;
                for (std::size_t j = 0; j < pipes.size(); ++j)
                    if (pipes[j].end == pipes[i].start)
                        QVERIFY2(sheet->number(static_cast<int>(j) + 1, Col::EndPressure) >= start - 0.000015,
                                 qPrintable(where + QStringLiteral(" row %1 into row %2").arg(j + 1).arg(r)));
            }
            // Where lines meet, the branch continued there has the least end pressure, and
            // every other reaches it. One reaches it by more than the rows' tolerance where
            // no start balances it: a pipe of a line of its own grows a size as that line
            // reaches the pressure it joins, and then needs a much higher start, and flow;
            // the branch is then walked from the least start that reaches, and the exact
            // solve of the sizes chosen lies further off.
            bool sizeStep = false;
            for (const TreePipe &p : pipes) {
                std::vector<double> ends;
                for (std::size_t j = 0; j < pipes.size(); ++j)
                    if (pipes[j].end == p.end) ends.push_back(sheet->number(static_cast<int>(j) + 1, Col::EndPressure));
                const auto [least, most] = std::minmax_element(ends.begin(), ends.end());
                sizeStep = sizeStep || *most - *least > kRowPressureTolerance;
            }
            if (sizeStep) continue;
            const TreeSolution exact = governingSolveOf(pipes, p0);
            QVERIFY2(exact.converged, qPrintable(where));
            for (std::size_t i = 0; i < pipes.size(); ++i) {
                const int r = static_cast<int>(i) + 1;
                QVERIFY2(std::fabs(sheet->number(r, Col::Flow) - exact.flow[i]) <= kFlowTolerance,
                         qPrintable(where + QStringLiteral(" row %1").arg(r)));
                QVERIFY2(std::fabs(sheet->number(r, Col::EndPressure) - exact.pressure.value(pipes[i].end)) <=
                             kRowPressureTolerance,
                         qPrintable(where + QStringLiteral(" row %1").arg(r)));
            }
        }
    }

    // A side line whose heads stand on one level and whose rows keep their sizes brings
    // the flow the handbooks' scaling gives, Q·√(Ps/P) of its flow Q and end pressure P
    // when it starts at the end pressure (as a sheet of its own computes them) and the
    // pressure Ps it joins, within the rounding of its heads' discharges.
    void levelSideLinesAsScaled_data() {
        QTest::addColumn<SprinklerParams>("params");
        QTest::addColumn<QStringList>("main");  // typed first, ending at J
        QTest::addColumn<QStringList>("side");  // ending at J
        QTest::newRow("one head") << sprinkler() << QStringList{"1,2,3", "2,J,3"} << QStringList{"5,J,2"};
        QTest::newRow("three heads, 1.5 m/s")
            << sprinkler(QStringLiteral("1.5(m/s)")) << QStringList{"a1,a2,3", "a2,a3,3", "a3,a4,3", "a4,J,3"}
            << QStringList{"b1,b2,3", "b2,b3,3", "b3,J,2"};
        QTest::newRow("four nozzles, water spray") << waterSpray(QStringLiteral("2.5(m/s)"))
                                                   << QStringList{"a1,a2,2", "a2,a3,2", "a3,a4,2", "a4,a5,2", "a5,J,4"}
                                                   << QStringList{"b1,b2,2", "b2,b3,2", "b3,b4,2", "b4,J,1.5"};
    }

    void levelSideLinesAsScaled() {
        QFETCH(SprinklerParams, params);
        QFETCH(QStringList, main);
        QFETCH(QStringList, side);
        const int sheetIndex = params.waterSpray ? 13 : 7;
        auto alone = sprinklerSheet(sheetIndex);
        typeSegments(*alone, side);
        QCOMPARE(runSprinklerCalculation(params, *alone).messages, CalcMessages{});
        const int sideEnd = static_cast<int>(side.size());
        const double q = alone->number(sideEnd, Col::Flow);
        const double p = alone->number(sideEnd, Col::EndPressure);

        auto sheet = sprinklerSheet(sheetIndex);
        typeSegments(*sheet, main + side + QStringList{"J,R,8,,无出流,3"});
        QCOMPARE(runSprinklerCalculation(params, *sheet).messages, CalcMessages{});
        const int mainEnd = static_cast<int>(main.size());
        const int riser = mainEnd + sideEnd + 1;
        for (int r = 1; r <= sideEnd; ++r) QCOMPARE(sheet->text(mainEnd + r, Col::Size), alone->text(r, Col::Size));
        const double ps = sheet->number(mainEnd, Col::EndPressure);
        QVERIFY(ps > p);
        const double scaled = q * std::sqrt(ps / p);
        QVERIFY2(std::fabs(sheet->number(riser, Col::Inflow) - scaled) <= 0.0005 * (sideEnd + 1),
                 qPrintable(QStringLiteral("%1 against %2").arg(sheet->text(riser, Col::Inflow)).arg(scaled)));
    }

    // The roof-tank down-feed as a model of the sheet written apart computes it: the
    // lower floor, 30 m below the roof line's end at T (0.1183 MPa), reaches it from
    // 0.4028 MPa, its heads discharging 80·√4.028/60 = 2.676 L/s and more, its rows sized
    // on those flows (DN50, DN80, DN100); the tank row carries 5.551 + 8.053 = 13.604 L/s
    // in DN150 to 0.11936 MPa.
    void roofTankDownFeed() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"t1,t2,3", "t2,t3,3", "t3,t4,3", "t4,T,3", "f1,f2,3", "f2,f3,3", "f3,F,3",
                              "F,T,30,,无出流,-30", "T,TK,6,,无出流"});
        const RunResult run = runSprinklerCalculation(sprinkler(QStringLiteral("1.5(m/s)")), *sheet);
        QCOMPARE(run.messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 5, Col::Discharge, Col::Flow), (QStringList{"2.676", "2.676"}));
        QCOMPARE(rowTexts(*sheet, 7, Col::Flow, Col::Size), (QStringList{"8.053", "", "DN100"}));
        QCOMPARE(sheet->text(8, Col::EndPressure), QStringLiteral("0.1183"));
        QCOMPARE(rowTexts(*sheet, 9, Col::Flow, Col::Velocity), (QStringList{"13.604", "8.053", "DN150", ".721"}));
        QCOMPARE(sheet->text(9, Col::EndPressure), QStringLiteral("0.11936"));
    }
};

QTEST_GUILESS_MAIN(TestSprinklerBalance)
#include "test_sprinkler_balance.moc"
