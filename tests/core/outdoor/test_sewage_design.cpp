// The design rules of the outdoor sewage sewers: the total peak factor of a segment,
// the ladder of diameters and slopes and its bounds for other roughnesses, the standard
// slope and filling of a typed diameter, and the pipe check at that filling.

#include "core/hydraulics/part_full_search.h"
#include "core/outdoor/sewage_design.h"
#include "core/sheets/number_text.h"

#include <QTest>

using namespace quorvel;

// Each private slot is a Qt Test case, and a slot whose name ends in _data fills the table that
// the slot of the same name without the suffix reads row by row through QFETCH.
class TestSewageDesign : public QObject {
    Q_OBJECT

private slots:
    void roughness_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<int>("thousandths");
        QTest::newRow("plastic") << "各种塑料管、玻璃钢管" << 9;
        QTest::newRow("concrete") << "钢筋混凝土管" << 13;
        QTest::newRow("steel and iron") << "普通钢管、铸铁管" << 12;
        // A name that is only part of a listed material gives no roughness, and value_or(0) turns
        // that empty result into the expected 0.
        QTest::newRow("not an item") << "钢管" << 0;
    }
    void roughness() {
        QFETCH(QString, material);
        QFETCH(int, thousandths);
        QCOMPARE(sewageRoughnessThousandths(material).value_or(0), thousandths);
    }

    // 130 L/person/d for 3000 persons: 4.514 L/s.
    void averageFlow() {
        // The figure traces as 130·3000/86400 = 4.5139 L/s, and the 100-person row as
        // 130·100/86400 = 0.1505.
        QCOMPARE(zf(sewageAverageFlow(130.f, 3000)), QStringLiteral("4.514"));
        QCOMPARE(zf(sewageAverageFlow(130.f, 100)), QStringLiteral("0.15"));
        QCOMPARE(zf(sewageAverageFlow(130.f, 0)), QStringLiteral("0"));
    }

    // 2.3 up to 5 L/s, 1.3 from 1000, 2.7/Qa^0.11 to three decimals between.
    void peakFactor_data() {
        QTest::addColumn<double>("averageFlow");
        QTest::addColumn<QString>("kz");
        QTest::newRow("5") << 5.0 << "2.3";
        // Just above 5 the formula applies: 2.7/5.001^0.11 = 2.7/1.1937 = 2.262, below the flat
        // 2.3.
        QTest::newRow("just above 5") << 5.001 << "2.262";
        QTest::newRow("10") << 10.0 << "2.096";
        QTest::newRow("100") << 100.0 << "1.627";
        // At 999, 2.7/999^0.11 = 2.7/2.1375 = 1.263, while the next row at 1000 takes the flat
        // 1.3, so these two rows pin the step between the formula and the constant.
        QTest::newRow("999") << 999.0 << "1.263";
        QTest::newRow("1000") << 1000.0 << "1.3";
        QTest::newRow("small") << 0.5 << "2.3";
        // Zero and negative averages take the same 2.3 as any flow up to 5 L/s.
        QTest::newRow("0") << 0.0 << "2.3";
        QTest::newRow("negative") << -3.0 << "2.3";
    }
    void peakFactor() {
        QFETCH(double, averageFlow);
        QFETCH(QString, kz);
        QCOMPARE(numberText(sewagePeakFactor(averageFlow)), kz);
    }

    // The bounds hold for n = 0.013 and scale with 0.013/n: 13.934 becomes 20.127 for
    // plastic pipes.
    void ladder_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<int>("thousandths");
        QTest::addColumn<int>("diameter");
        QTest::addColumn<QString>("slope");
        // A flow equal to a bound still stays on the smaller diameter; 13.94 on the next row
        // already moves to D300 at 0.003.
        QTest::newRow("first bound") << 13.934 << 13 << 200 << "0.004";
        QTest::newRow("above the first bound") << 13.94 << 13 << 300 << "0.003";
        QTest::newRow("0") << 0.0 << 13 << 200 << "0.004";
        // For n = 0.009 the first bound is 13.934·13/9 = 20.127, so 20.12 stays on D200 and 20.13
        // moves to D300.
        QTest::newRow("plastic, 20.12") << 20.12 << 9 << 200 << "0.004";
        QTest::newRow("plastic, 20.13") << 20.13 << 9 << 300 << "0.003";
        QTest::newRow("1204.8") << 1204.8 << 13 << 1400 << "0.001";
        QTest::newRow("900 row") << 571.681 << 13 << 900 << "0.0012";
        QTest::newRow("last bound") << 4208.493 << 13 << 2000 << "0.0008";
        // Past the last bound the ladder gives D2500 on 0.0008, and the negative row below lands
        // there as well.
        QTest::newRow("beyond") << 4208.5 << 13 << 2500 << "0.0008";
        // At n = 0.012 the last bound grows to 4208.493·13/12 = 4559.2, so 4208.5 still fits
        // D2000.
        QTest::newRow("steel, beyond the concrete ladder") << 4208.5 << 12 << 2000 << "0.0008";
        QTest::newRow("negative") << -1.0 << 13 << 2500 << "0.0008";
    }
    void ladder() {
        QFETCH(double, flow);
        QFETCH(int, thousandths);
        QFETCH(int, diameter);
        QFETCH(QString, slope);
        // The ladder takes a float, so each double flow in the table is narrowed before the call.
        const SewagePipe pipe = sewageLadderPipe(static_cast<float>(flow), thousandths);
        QCOMPARE(pipe.diameter, diameter);
        QCOMPARE(zf(pipe.slope), slope);
    }

    // numberText shows the scaled bound 13.934·13/9 to five decimals, which is more than the
    // ladder rows resolve.
    void plasticBound() { QCOMPARE(numberText(sewageLadderBound(13.934, 9)), QStringLiteral("20.12689")); }

    // Each ladder bound is what its pipe carries at the standard filling of its diameter
    // at n = 0.013, so the check of that pipe gives the bound back.
    void ladderBoundsAreCapacitiesAtTheStandardFilling_data() {
        QTest::addColumn<int>("diameter");
        QTest::addColumn<double>("slope");
        QTest::addColumn<QString>("capacity");
        QTest::newRow("200") << 200 << 0.004 << "13.934";
        // These are the same capacity figures as the first ladder bounds, so the D300 row also
        // matches the flowCheck table below.
        QTest::newRow("300") << 300 << 0.003 << "35.603";
        QTest::newRow("400") << 400 << 0.002 << "77.984";
    }
    void ladderBoundsAreCapacitiesAtTheStandardFilling() {
        QFETCH(int, diameter);
        QFETCH(double, slope);
        QFETCH(QString, capacity);
        const auto check = sewageFlowCheck(diameter, sewageStandardFilling(diameter), slope, 0.013);
        QVERIFY(check);
        QCOMPARE(zf(check->capacity), capacity);
    }

    void standardSlopeAndFilling_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("slope");
        QTest::addColumn<QString>("filling");
        QTest::newRow("150") << 150.0 << "0.004"
                             << "0.5";
        QTest::newRow("200") << 200.0 << "0.004"
                             << "0.6";
        // A typed 200.5 gets the slope and filling of D200, and the 550 row further down likewise
        // pins how a size that is not on the ladder is classed.
        QTest::newRow("200.5") << 200.5 << "0.004"
                               << "0.6";
        QTest::newRow("250") << 250.0 << "0.003"
                             << "0.6";
        QTest::newRow("300") << 300.0 << "0.003"
                             << "0.6";
        QTest::newRow("350") << 350.0 << "0.002"
                             << "0.5";
        QTest::newRow("400") << 400.0 << "0.002"
                             << "0.7";
        QTest::newRow("500") << 500.0 << "0.002"
                             << "0.75";
        QTest::newRow("550") << 550.0 << "0.004"
                             << "0.75";
        QTest::newRow("600") << 600.0 << "0.0015"
                             << "0.75";
        QTest::newRow("900") << 900.0 << "0.0015"
                             << "0.75";
        QTest::newRow("1000") << 1000.0 << "0.0015"
                              << "0.8";
    }
    void standardSlopeAndFilling() {
        QFETCH(double, diameter);
        QFETCH(QString, slope);
        QFETCH(QString, filling);
        QCOMPARE(zf(sewageStandardSlope(diameter)), slope);
        QCOMPARE(zf(sewageStandardFilling(diameter)), filling);
    }

    void flowCheck_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("slope");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("capacity");
        QTest::newRow("550 at 0.004") << 550.0 << 0.004 << "1.469"
                                      << "280.778";
        QTest::newRow("350 at 0.002") << 350.0 << 0.002 << "0.678"
                                      << "32.616";
        QTest::newRow("300 at 0.003") << 300.0 << 0.003 << "0.804"
                                      << "35.603";
    }
    void flowCheck() {
        QFETCH(double, diameter);
        QFETCH(double, slope);
        QFETCH(QString, velocity);
        QFETCH(QString, capacity);
        // Velocity and capacity are worked out at the standard filling of the diameter with n
        // fixed at 0.013.
        const auto check = sewageFlowCheck(diameter, sewageStandardFilling(diameter), slope, 0.013);
        QVERIFY(check);
        QCOMPARE(zf(check->velocity), velocity);
        QCOMPARE(zf(check->capacity), capacity);
    }

    void flowCheckWithoutMeaning() {
        // A negative diameter, a negative slope, a zero roughness or a filling of 1 all yield an
        // empty result instead of numbers.
        QVERIFY(!sewageFlowCheck(-300, 0.6, 0.003, 0.013));
        QVERIFY(!sewageFlowCheck(300, 0.6, -0.003, 0.013));
        QVERIFY(!sewageFlowCheck(300, 0.6, 0.003, 0));
        QVERIFY(!sewageFlowCheck(300, 1, 0.003, 0.013));
    }

    // A scan of the filling angle in hundredths of a degree that waits for the flow to
    // match to 0.1 L/s steps over 1204.8 L/s in D1400 at 0.001 (1204.7 to 1204.9 between
    // neighbouring angles); the solver finds the filling of every flow the pipe carries.
    void fillingOfALargePipe() {
        // The call passes the diameter in metres (1.4 for D1400) and the flow in L/s, and the
        // result is empty if no filling is found.
        const auto section = partFullSearch(1.4, 0.013, 0.001, 1204.8);
        QVERIFY(section);
        // Filling and velocity are rounded half-even to three decimals before they are compared.
        QCOMPARE(zf(roundHalfEven(section->filling, 3)), QStringLiteral("0.586"));
        QCOMPARE(zf(roundHalfEven(section->velocity, 3)), QStringLiteral("1.285"));
    }
};

// Because the class uses Q_OBJECT inside a .cpp file, the moc output must be included after it,
// and main runs without a GUI application.
QTEST_GUILESS_MAIN(TestSewageDesign)
#include "test_sewage_design.moc"
