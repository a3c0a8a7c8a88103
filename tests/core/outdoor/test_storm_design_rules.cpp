// The automatic storm design's rules: the slope limits by the pipe above and the flow,
// the slope that follows the ground, the velocities of GB 50014 (0.75 m/s at least, the
// material's greatest at most), the diameter ladder by full-bore capacity no more than two
// sizes below the pipe above, and the segment formulas of the code that both storm
// modules share. Expected pipes were worked out apart from this program from Manning's
// full-bore formula, the slope table and the ladder.

#include "core/outdoor/manhole_levels.h"
#include "core/outdoor/storm_design_rules.h"
#include "core/outdoor/storm_hydraulics.h"

#include <QTest>
#include <cmath>
#include <optional>

using namespace quorvel;

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<float>)

namespace {

// Compared as the sheet would show them.
QString fixed(double x, int decimals) { return QString::number(x, 'f', decimals); }

}  // namespace

class TestStormDesignRules : public QObject {
    Q_OBJECT

private slots:
    void slopeLimits_data() {
        QTest::addColumn<double>("diameterAbove");
        QTest::addColumn<double>("flow");
        QTest::addColumn<int>("kMin");
        QTest::addColumn<int>("kMax");
        QTest::newRow("D300, small flow") << 300.0 << 40.0 << 30 << 500;
        QTest::newRow("D300 at 52.944 inclusive") << 300.0 << 52.944 << 30 << 500;
        QTest::newRow("D300, Q 60") << 300.0 << 60.0 << 20 << 500;
        QTest::newRow("D300, Q 146.28") << 300.0 << 146.28 << 15 << 500;
        QTest::newRow("D300, Q 150: 22, not the smallest") << 300.0 << 150.0 << 22 << 500;
        QTest::newRow("D400, Q 200") << 400.0 << 200.0 << 12 << 500;
        QTest::newRow("D400, larger") << 400.0 << 300.0 << 15 << 500;
        QTest::newRow("D500 tests 146.25") << 500.0 << 146.26 << 12 << 300;
        QTest::newRow("D500, larger") << 500.0 << 400.0 << 12 << 300;
        QTest::newRow("D600, Q 300") << 600.0 << 300.0 << 6 << 250;
        QTest::newRow("D600, larger") << 600.0 << 400.0 << 10 << 250;
        QTest::newRow("D700, Q 100") << 700.0 << 100.0 << 8 << 250;
        QTest::newRow("D700, Q 300") << 700.0 << 300.0 << 6 << 250;
        QTest::newRow("D700, larger") << 700.0 << 400.0 << 8 << 250;
        QTest::newRow("D850 within 800 to 900") << 850.0 << 1.0 << 6 << 250;
        QTest::newRow("D950 between the rows") << 950.0 << 1.0 << 5 << 30;
        QTest::newRow("D1000") << 1000.0 << 1.0 << 5 << 200;
        QTest::newRow("D1200") << 1200.0 << 1.0 << 5 << 180;
        QTest::newRow("D1400") << 1400.0 << 1.0 << 5 << 150;
        QTest::newRow("D1500") << 1500.0 << 1.0 << 5 << 120;
        QTest::newRow("D1800") << 1800.0 << 1.0 << 5 << 110;
        QTest::newRow("D1900") << 1900.0 << 1.0 << 5 << 95;
        QTest::newRow("D2200") << 2200.0 << 1.0 << 5 << 85;
        QTest::newRow("D2300") << 2300.0 << 1.0 << 5 << 75;
        QTest::newRow("D2600") << 2600.0 << 1.0 << 5 << 65;
        QTest::newRow("D2900") << 2900.0 << 1.0 << 5 << 30;
        QTest::newRow("D3000") << 3000.0 << 1.0 << 5 << 30;
        QTest::newRow("none") << 0.0 << 60.0 << 5 << 30;
    }
    void slopeLimits() {
        QFETCH(double, diameterAbove);
        QFETCH(double, flow);
        QFETCH(int, kMin);
        QFETCH(int, kMax);
        const SlopeLimits limits = stormSlopeLimits(diameterAbove, flow);
        QCOMPARE(fixed(limits.min, 4), fixed(kMin / 10000.0, 4));
        QCOMPARE(fixed(limits.max, 4), fixed(kMax / 10000.0, 4));
    }

    // Below a D300 with 60 L/s the limits are 0.002 and 0.05.
    void slopeFollowsTheGround_data() {
        QTest::addColumn<double>("groundSlope");
        QTest::addColumn<QString>("slope");
        QTest::newRow("0.1 m over 40 m") << 0.0025 << "0.0025";
        QTest::newRow("3 m over 40 m") << 0.075 << "0.0500";
        QTest::newRow("rising ground") << -0.0125 << "0.0020";
        QTest::newRow("flat") << 0.0 << "0.0020";
        QTest::newRow("at the smallest") << 0.002 << "0.0020";
        QTest::newRow("at the largest") << 0.05 << "0.0500";
        // A hair above the smallest slope takes the smallest, never the slope of the row above.
        QTest::newRow("within a millionth above the smallest") << 0.0020000004 << "0.0020";
    }
    void slopeFollowsTheGround() {
        QFETCH(double, groundSlope);
        QFETCH(QString, slope);
        QCOMPARE(fixed(chooseStormSlope(stormSlopeLimits(300, 60), groundSlope), 4), slope);
    }

    // Full-bore capacities at 0.003 and 0.013, both held as singles.
    void ladderCapacities_data() {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QString>("capacity");
        QTest::newRow("300") << 300 << "52.965185";
        QTest::newRow("400") << 400 << "114.067115";
        QTest::newRow("2800") << 2800 << "20452.915839";
        QTest::newRow("2900") << 2900 << "22459.244451";
    }
    void ladderCapacities() {
        QFETCH(int, diameter);
        QFETCH(QString, capacity);
        const auto c = ladderCapacity(diameter, 0.003f, 0.013f);
        QVERIFY(c);
        QCOMPARE(fixed(*c, 6), capacity);
    }

    // The least and greatest slope of a pipe between 0.75 m/s and its material's greatest
    // velocity, to four decimals: at the least, v = (D/4)^(2/3)·√s/n is at least 0.75 m/s
    // and a ten-thousandth less falls below it; at the greatest, v is at most the limit and
    // a ten-thousandth more exceeds it. (n 0.013: D700 0.0010, D800 0.0009, D900 0.0007,
    // D1000 0.0007, since at 0.0006 it runs 0.748 m/s, D1100 0.0006.)
    void velocitySlopes_data() {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<float>("roughness");
        QTest::addColumn<double>("maxVelocity");
        QTest::addColumn<QString>("least");
        QTest::addColumn<QString>("greatest");
        QTest::newRow("D300 concrete") << 300 << 0.013f << 5.0 << "0.0031"
                                       << "0.1335";
        QTest::newRow("D700 concrete") << 700 << 0.013f << 5.0 << "0.0010"
                                       << "0.0431";
        QTest::newRow("D800 concrete") << 800 << 0.013f << 5.0 << "0.0009"
                                       << "0.0361";
        QTest::newRow("D900 concrete") << 900 << 0.013f << 5.0 << "0.0007"
                                       << "0.0308";
        QTest::newRow("D1000 concrete") << 1000 << 0.013f << 5.0 << "0.0007"
                                        << "0.0268";
        QTest::newRow("D1100 concrete") << 1100 << 0.013f << 5.0 << "0.0006"
                                        << "0.0236";
        QTest::newRow("D1400 concrete") << 1400 << 0.013f << 5.0 << "0.0004"
                                        << "0.0171";
        QTest::newRow("D500 plastic") << 500 << 0.009f << 5.0 << "0.0008"
                                      << "0.0323";
        QTest::newRow("D3000 plastic") << 3000 << 0.009f << 5.0 << "0.0001"
                                       << "0.0029";
        QTest::newRow("D800 metal") << 800 << 0.013f << 10.0 << "0.0009"
                                    << "0.1444";
    }
    void velocitySlopes() {
        QFETCH(int, diameter);
        QFETCH(float, roughness);
        QFETCH(double, maxVelocity);
        QFETCH(QString, least);
        QFETCH(QString, greatest);
        const auto limits = velocitySlopeLimits(diameter, roughness, maxVelocity);
        QVERIFY(limits);
        QCOMPARE(fixed(limits->min, 4), least);
        QCOMPARE(fixed(limits->max, 4), greatest);
        const double n = roughness;
        const auto v = [&](double s) { return std::pow(diameter / 4000.0, 2.0 / 3) * std::sqrt(s) / n; };
        QVERIFY(v(least.toDouble()) >= kStormMinVelocity && v(least.toDouble() - 0.0001) < kStormMinVelocity);
        QVERIFY(v(greatest.toDouble()) <= maxVelocity && v(greatest.toDouble() + 0.0001) > maxVelocity);
    }

    // One segment's pipe, 100 m long. The first takes the panel's slope (0.003) within its
    // velocities, from a head at 50 m with 1 m of cover; a later one the ground's within
    // the least slope below the pipe above, the steepest of its own diameter and its
    // velocities, no more than two sizes below the pipe above, whose lower invert lies at
    // 48 m; every pipe keeps 0.7 m over its crown at its lower end. A diameter that does
    // not carry the flow there is tried on steeper slopes; of those that carry it, the one
    // that ends highest. Capacities 3.1415926·D²·(D/4000)^(2/3)·√s/n/4000 with s and n
    // held as singles.
    void pipeDesign_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<std::optional<float>>("firstSlope");
        QTest::addColumn<double>("diameterAbove");
        QTest::addColumn<double>("groundSlope");
        QTest::addColumn<double>("groundBelow");
        QTest::addColumn<float>("roughness");
        QTest::addColumn<std::optional<int>>("diameter");
        QTest::addColumn<QString>("slope");
        const std::optional<float> s = 0.003f;
        const std::optional<float> later;
        const float n = 0.013f;
        const float plastic = 0.009f;
        // D300 runs 0.749 m/s at 0.003: it is laid at 0.0031 and carries 53.841 L/s.
        QTest::newRow("first, D300 raised")
            << 52.965 << s << 0.0 << 0.0 << 49.7 << n << std::optional<int>(300) << "0.0031";
        // D300 on 0.0032 carries 54.7 L/s and ends at 48.7 − 0.32 = 48.38, above a D400 on
        // 0.003 (48.6 − 0.3).
        QTest::newRow("first, beyond D300 at 0.0031")
            << 53.842 << s << 0.0 << 0.0 << 49.7 << n << std::optional<int>(300) << "0.0032";
        QTest::newRow("first, 114.067") << 114.067 << s << 0.0 << 0.0 << 49.7 << n << std::optional<int>(400)
                                        << "0.003";
        // D400 on 0.0031 (115.95 L/s) ends at 48.29, above a D500 on 0.003 (48.2).
        QTest::newRow("first, 114.068") << 114.068 << s << 0.0 << 0.0 << 49.7 << n << std::optional<int>(400)
                                        << "0.0031";
        QTest::newRow("first, 0") << 0.0 << s << 0.0 << 0.0 << 49.7 << n << std::optional<int>(300) << "0.0031";
        QTest::newRow("first slope 0: raised")
            << 10.0 << std::optional<float>(0.0f) << 0.0 << 0.0 << 49.7 << n << std::optional<int>(300) << "0.0031";
        // Plastic D300 at 0.05 runs 4.419 m/s, within 5, under ground falling 6 m.
        QTest::newRow("first, steep plastic") << 300.0 << std::optional<float>(0.05f) << 0.0 << 0.0 << 44.0 << plastic
                                              << std::optional<int>(300) << "0.05";
        // Flat ground below a D800: D600 carries 400 L/s from 0.0043 (ending at 47.57), D700
        // from 0.0019 (47.81), D800 from 0.001 (47.9, crown to crown at 48), D900 on its
        // 0.0007 from 47.9 (47.83): D800.
        QTest::newRow("flat, below D800")
            << 400.0 << later << 800.0 << 0.0001 << 49.49 << n << std::optional<int>(800) << "0.001";
        // Below a D1100, 1100 L/s: D900 on 0.0037 ends at 47.63, D1000 on 0.0022 at 47.78,
        // D1100 on 0.0013 at 47.7, D1400 on 0.0005 at 47.4: D1000.
        QTest::newRow("flat, below D1100")
            << 1100.0 << later << 1100.0 << 0.0 << 49.5 << n << std::optional<int>(1000) << "0.0022";
        // A small flow on steep ground below a D1200: D1000, two sizes down, at 0.02.
        QTest::newRow("two sizes below D1200")
            << 100.0 << later << 1200.0 << 0.02 << 47.5 << n << std::optional<int>(1000) << "0.02";
        QTest::newRow("two sizes below D3000")
            << 10.0 << later << 3000.0 << 0.01 << 48.5 << n << std::optional<int>(2800) << "0.003";
        // Plastic D400 below a D600 on ground falling 0.06: 5 m/s at 0.0436.
        QTest::newRow("plastic, steepest by velocity")
            << 300.0 << later << 600.0 << 0.06 << 43.5 << plastic << std::optional<int>(400) << "0.0436";
        // Below a D800 (steepest 0.025) a jump to D1400 takes D1400's steepest, 0.015
        // (4.68 m/s), not 0.025 (6.04 m/s).
        QTest::newRow("jump in size, steepest of the pipe laid")
            << 6000.0 << later << 800.0 << 0.03 << 46.5 << n << std::optional<int>(1400) << "0.015";
        QTest::newRow("beyond the ladder")
            << 30000.0 << later << 2900.0 << 0.0 << 49.5 << n << std::optional<int>(3000) << "0.0005";
        QTest::newRow("negative flow") << -5.0 << later << 400.0 << 0.003 << 49.2 << n << std::optional<int>(3000)
                                       << "0.003";
        // No capacity can be computed: no pipe, rather than 300 whatever the flow.
        QTest::newRow("negative first slope")
            << 500.0 << std::optional<float>(-0.003f) << 0.0 << 0.0 << 49.7 << n << std::optional<int>() << "";
        QTest::newRow("roughness 0") << 500.0 << s << 0.0 << 0.0 << 49.7 << 0.0f << std::optional<int>() << "";
        QTest::newRow("negative roughness")
            << 10.0 << later << 400.0 << 0.003 << 49.2 << -0.013f << std::optional<int>() << "";
    }
    void pipeDesign() {
        QFETCH(double, flow);
        QFETCH(std::optional<float>, firstSlope);
        QFETCH(double, diameterAbove);
        QFETCH(double, groundSlope);
        QFETCH(double, groundBelow);
        QFETCH(float, roughness);
        QFETCH(std::optional<int>, diameter);
        QFETCH(QString, slope);
        StormSegment seg;
        seg.flow = flow;
        seg.roughness = roughness;
        seg.maxVelocity = 5;
        seg.firstSlope = firstSlope;
        seg.diameterAbove = diameterAbove;
        seg.groundSlope = groundSlope;
        seg.length = 100;
        seg.groundBelow = groundBelow;
        seg.minCover = 0.7;
        if (firstSlope)
            seg.manhole = StormUpperManhole{std::nullopt, 50, 1};
        else
            seg.manhole.above = StormUpperManhole::PipeAbove{48, diameterAbove};
        const std::optional<StormPipe> pipe = designStormPipe(seg);
        QCOMPARE(pipe.has_value(), diameter.has_value());
        if (!pipe) return;
        QCOMPARE(pipe->diameterMm, *diameter);
        QCOMPARE(QString::number(static_cast<double>(pipe->slope), 'g', 4), slope);
    }

    // The segment formulas, with the numbers of a D600 at 0.002 (n 0.013) carrying
    // 239.782 L/s over 150 m below a head ground of 50 m with 1 m cover.
    void segmentFormulas() {
        QCOMPARE(fixed(stormDesignFlow(runoffArea(0.8, 0.85), 352.62), 3), QStringLiteral("239.782"));
        const auto v = fullBoreVelocity(600, 0.002, 0.013);
        QVERIFY(v);
        QCOMPARE(fixed(*v, 5), QStringLiteral("0.97118"));  // 0.15^(2/3)·√0.002/0.013
        QCOMPARE(fixed(fullBoreCapacity(600, 0.971), 3), QStringLiteral("274.544"));
        QCOMPARE(fixed(*pipeFlowTime(150, 0.971), 4), QStringLiteral("2.5747"));
        QCOMPARE(fixed(nextConcentrationTime(10, 2, 2.57), 2), QStringLiteral("15.14"));
        QCOMPARE(fixed(headInvert(50, 600, 1), 3), QStringLiteral("48.400"));
        // A pipe leaves its manhole crown to crown with the pipe above, never above its invert.
        QCOMPARE(fixed(leavingInvert(47.86, 600, 800), 3), QStringLiteral("47.660"));
        QCOMPARE(fixed(leavingInvert(48.1, 600, 600), 3), QStringLiteral("48.100"));
        QCOMPARE(fixed(leavingInvert(78.5, 400, 300), 3), QStringLiteral("78.500"));
        QCOMPARE(fixed(invertDepth(49.1, 47.51), 3), QStringLiteral("1.590"));
        QCOMPARE(fixed(crownCover(1.59, 800), 3), QStringLiteral("0.790"));
    }

    void formulasWithoutValue() {
        QVERIFY(!fullBoreVelocity(300, -0.001, 0.013));
        QVERIFY(!fullBoreVelocity(-300, 0.003, 0.013));
        QVERIFY(!fullBoreVelocity(300, 0.003, 0));
        QVERIFY(!fullBoreVelocity(300, 0.003, -0.013));
        QCOMPARE(*fullBoreVelocity(0, 0.003, 0.013), 0.0);
        QVERIFY(!pipeFlowTime(40, 0));
        QVERIFY(!ladderCapacity(300, -0.003, 0.013));
        QVERIFY(!ladderCapacity(300, 0.003, 0));
    }
};

QTEST_GUILESS_MAIN(TestStormDesignRules)
#include "test_storm_design_rules.moc"
