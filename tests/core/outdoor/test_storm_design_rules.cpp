// The automatic storm design's rules: the slope limits by the pipe above and the flow,
// the slope that follows the ground, the diameter ladder by full-bore capacity, and the
// segment formulas of the code (GB50014) that both storm modules share.

#include "core/outdoor/manhole_levels.h"
#include "core/outdoor/storm_design_rules.h"
#include "core/outdoor/storm_hydraulics.h"

#include <QTest>
#include <cmath>
#include <optional>

using namespace quorvel;

Q_DECLARE_METATYPE(std::optional<int>)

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

    void diameters_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<float>("slope");
        QTest::addColumn<float>("roughness");
        QTest::addColumn<std::optional<int>>("diameter");
        const float s = 0.003f;
        const float n = 0.013f;
        QTest::newRow("52.965") << 52.965 << s << n << std::optional<int>(300);
        // Column 14 of that row will show 52.944, less than the flow: the capacity is
        // taken from the unrounded velocity.
        QTest::newRow("52.95") << 52.95 << s << n << std::optional<int>(300);
        QTest::newRow("52.966") << 52.966 << s << n << std::optional<int>(400);
        QTest::newRow("52.97") << 52.97 << s << n << std::optional<int>(400);
        QTest::newRow("114.067") << 114.067 << s << n << std::optional<int>(400);
        QTest::newRow("114.068") << 114.068 << s << n << std::optional<int>(500);
        QTest::newRow("20452.915") << 20452.915 << s << n << std::optional<int>(2800);
        QTest::newRow("20452.916") << 20452.916 << s << n << std::optional<int>(2900);
        QTest::newRow("22459.244") << 22459.244 << s << n << std::optional<int>(2900);
        QTest::newRow("22459.245: beyond the ladder") << 22459.245 << s << n << std::optional<int>(3000);
        QTest::newRow("0") << 0.0 << s << n << std::optional<int>(300);
        QTest::newRow("negative flow") << -5.0 << s << n << std::optional<int>(3000);
        QTest::newRow("zero slope, a flow") << 10.0 << 0.0f << n << std::optional<int>(3000);
        QTest::newRow("zero slope, no flow") << 0.0 << 0.0f << n << std::optional<int>(300);
        // No capacity can be computed: no diameter, rather than 300 whatever the flow.
        QTest::newRow("negative slope") << 500.0 << -0.003f << n << std::optional<int>();
        QTest::newRow("roughness 0") << 500.0 << s << 0.0f << std::optional<int>();
        QTest::newRow("negative roughness") << 10.0 << s << -0.013f << std::optional<int>();
    }
    void diameters() {
        QFETCH(double, flow);
        QFETCH(float, slope);
        QFETCH(float, roughness);
        QFETCH(std::optional<int>, diameter);
        QCOMPARE(chooseStormDiameter(flow, slope, roughness), diameter);
    }

    // The segment formulas, with the numbers of a D600 at 0.002 (n 0.013) carrying
    // 239.782 L/s over 150 m below a head ground of 50 m with 1 m cover.
    void segmentFormulas() {
        QCOMPARE(fixed(stormDesignFlow(0.8, 0.85, 352.62), 3), QStringLiteral("239.782"));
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
