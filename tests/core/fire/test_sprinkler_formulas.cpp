// The formulas of the sprinkler and water-spray calculation against hand computations,
// the size ladder at its bounds and the fittings table.

#include "core/fire/equivalent_length_table.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/fire/sprinkler_pipe_table.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>

using namespace quorvel;

// A QtTest object: each private slot is a test, and each slot ending in _data builds a table of
// named rows, so the slot of the same name without the suffix runs once per row and reads the
// row's columns with QFETCH.
class TestSprinklerFormulas : public QObject {
    Q_OBJECT

private slots:
    // q = K·√(10P) in L/min (GB 50084), and the node discharge q/60 in L/s as the sheet
    // writes it, rounded to 3 decimals.
    void headFlow_data() {
        // The columns are the K factor, the pressure in MPa, the expected flow in L/min and the
        // expected discharge text in L/s.
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("perMinute");
        QTest::addColumn<QString>("discharge");
        // K 80 at 0.10 MPa: 80·√1 = 80 L/min, 1.3333 L/s.
        QTest::newRow("K80, 0.10 MPa") << 80.0 << 0.10 << 80.0 << "1.333";
        // K 80 at 0.05 MPa: 80·√0.5 = 56.5685 L/min, 0.94281 L/s.
        QTest::newRow("K80, 0.05 MPa") << 80.0 << 0.05 << 56.568542 << ".943";
        // K 115 at 0.10 MPa: 115 L/min, 1.91667 L/s.
        QTest::newRow("K115, 0.10 MPa") << 115.0 << 0.10 << 115.0 << "1.917";
        // K 161 at 0.20 MPa: 161·√2 = 227.688 L/min, 3.79481 L/s.
        QTest::newRow("K161, 0.20 MPa") << 161.0 << 0.20 << 227.688384 << "3.795";
        // K 200 at 0.34 MPa (quick response, storage): 200·√3.4 = 368.782 L/min, 6.14636 L/s.
        QTest::newRow("K200, 0.34 MPa") << 200.0 << 0.34 << 368.781778 << "6.146";
        // Zero pressure still yields a flow, 0 L/min, shown as "0". The slot dereferences both
        // results without checking, so only negative pressure is expected to give no value.
        QTest::newRow("no pressure") << 80.0 << 0.0 << 0.0 << "0";
    }

    void headFlow() {
        QFETCH(double, k);
        QFETCH(double, pressure);
        QFETCH(double, perMinute);
        QFETCH(QString, discharge);
        // The result is optional and is dereferenced here. The tolerance of 1e-5 covers expected
        // flows that are written to six decimals, such as 56.568542.
        QVERIFY(std::fabs(*quorvel::headFlow(k, pressure) - perMinute) < 1e-5);
        // The expected texts show that numberText drops the leading zero of a value below 1. For
        // example 0.94281 L/s is compared as ".943", not "0.943".
        QCOMPARE(numberText(*nodeDischarge(k, pressure)), discharge);
    }

    // Each of the three formulas returns an empty optional for a pressure below zero, rather than
    // a flow.
    void negativePressureHasNoFlow() {
        QVERIFY(!quorvel::headFlow(80, -0.01));
        QVERIFY(!nodeDischarge(80, -0.01));
        QVERIFY(!sprayNozzleFlow(32, -0.35));
    }

    // The water-spray estimate (GB 50219): qn = K·√(10Pw), rounded to 3 decimals;
    // N = S·W/qn, rounded to 2 decimals and not up to whole nozzles.
    void sprayEstimate_data() {
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("area");
        QTest::addColumn<double>("intensity");
        QTest::addColumn<QString>("count");
        // 32·√3.5 = 59.8665 -> 59.867; 200·20/59.867 = 66.8148.
        QTest::newRow("start-up presets") << 32.0 << 0.35 << 200.0 << 20.0 << "66.81";
        // 200·6/59.867 = 20.0444.
        QTest::newRow("cooling, 6 L/(min·m²)") << 32.0 << 0.35 << 200.0 << 6.0 << "20.04";
        // 46·√2 = 65.0538 -> 65.054; 150·15/65.054 = 34.5866.
        QTest::newRow("K46 at 0.2 MPa") << 46.0 << 0.2 << 150.0 << 15.0 << "34.59";
        // 80·√1 = 80; 100·9/80 = 11.25.
        QTest::newRow("K80 at 0.1 MPa") << 80.0 << 0.1 << 100.0 << 9.0 << "11.25";
    }

    void sprayEstimate() {
        QFETCH(double, k);
        QFETCH(double, pressure);
        QFETCH(double, area);
        QFETCH(double, intensity);
        QFETCH(QString, count);
        // The nozzle flow is rounded to 3 decimals before the count divides by it. For example
        // 32·√3.5 = 59.8665 becomes 59.867, and 200·20/59.867 = 66.8148 is written "66.81".
        QCOMPARE(numberText(*sprayNozzleCount(area, intensity, *sprayNozzleFlow(k, pressure))), count);
    }

    void sprayEstimateNeedsANozzleFlow() {
        // A nozzle flow of zero or below gives no count, so the division S·W/qn is never made with
        // such a divisor.
        QVERIFY(!sprayNozzleCount(200, 20, 0.0f));
        QVERIFY(!sprayNozzleCount(200, 20, -59.867f));
    }

    // The ladder at its bores: a size takes d up to the bore its velocity is computed
    // with, so no velocity exceeds the limit; nothing takes d above DN400's 400 mm.
    void pipeLadder_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("size");  // empty: no size
        QTest::addColumn<double>("bore");
        // A diameter of 0 still takes the smallest size, DN25.
        QTest::newRow("0") << 0.0 << "DN25" << 26.0;
        QTest::newRow("26") << 26.0 << "DN25" << 26.0;
        QTest::newRow("just above 26") << 26.001 << "DN32" << 34.75;
        QTest::newRow("34.75") << 34.75 << "DN32" << 34.75;
        QTest::newRow("40") << 40.0 << "DN40" << 40.0;
        QTest::newRow("79.5") << 79.5 << "DN80" << 79.5;
        QTest::newRow("100") << 100.0 << "DN100" << 100.0;
        // The ladder has no DN125, so a diameter just above DN100's bore of 100 mm goes straight
        // to DN150 with its 155 mm bore.
        QTest::newRow("just above 100, no DN125") << 100.01 << "DN150" << 155.0;
        QTest::newRow("105") << 105.0 << "DN150" << 155.0;
        QTest::newRow("305") << 305.0 << "DN300" << 305.0;
        QTest::newRow("just above 305") << 305.01 << "DN400" << 400.0;
        QTest::newRow("400") << 400.0 << "DN400" << 400.0;
        // Above DN400's 400 mm there is no size. The empty size text marks a null result.
        QTest::newRow("just above 400") << 400.01 << "" << 0.0;
    }

    void pipeLadder() {
        QFETCH(double, diameter);
        QFETCH(QString, size);
        QFETCH(double, bore);
        // sprinklerPipeFor takes a float, so each boundary row (26.001, 100.01, 305.01, 400.01)
        // must still land above its bore after the cast.
        const SprinklerPipeSize *s = sprinklerPipeFor(static_cast<float>(diameter));
        // A null pointer is expected exactly when the row's size is empty. The early return keeps
        // the null pointer from being dereferenced.
        QCOMPARE(s != nullptr, !size.isEmpty());
        if (!s) return;
        QCOMPARE(QString::fromLatin1(s->label), size);
        QCOMPARE(s->bore, bore);
    }

    // d = √(4Q/(π·v))·1000: 1.1 L/s at 1.5 m/s needs 30.56 mm, DN32, where it runs at
    // 1.1·0.004/π/0.03475² = 1.1598 m/s; at 5.0 m/s 16.74 mm, DN25, at 2.0718 m/s.
    void sizing_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("velocity");
        QTest::newRow("1.1 L/s at 1.5 m/s") << 1.1 << 1.5 << 30.5567 << "DN32"
                                            << "1.16";
        QTest::newRow("1.1 L/s at 5.0 m/s") << 1.1 << 5.0 << 16.7366 << "DN25"
                                            << "2.072";
        QTest::newRow("no flow") << 0.0 << 5.0 << 0.0 << "DN25"
                                 << "0";
    }

    void sizing() {
        QFETCH(double, flow);
        QFETCH(double, limit);
        QFETCH(double, diameter);
        QFETCH(QString, size);
        QFETCH(QString, velocity);
        // The result is dereferenced without a check because every row has a positive limit and a
        // flow of zero or more. For example 4·0.0011/(π·1.5) = 0.00093371 m², whose root is
        // 0.030557 m, or 30.557 mm.
        const float d = *requiredDiameter(flow, limit);
        QVERIFY(std::fabs(static_cast<double>(d) - diameter) < 1e-3);
        // The pointer is not checked here, because every diameter in these rows is below 400 mm.
        const SprinklerPipeSize *s = sprinklerPipeFor(d);
        QCOMPARE(QString::fromLatin1(s->label), size);
        // The velocity uses the bore of the chosen size, not the required diameter, so it stays
        // under the limit. A flow of 0 gives "0".
        QCOMPARE(numberText(sprinklerVelocity(flow, s->bore)), velocity);
    }

    void sizingNeedsAFlowAndALimit() {
        // A negative flow, or a limit of zero or below, gives no diameter. A zero flow with a
        // positive limit does give one, 0 mm, as the "no flow" row shows.
        QVERIFY(!requiredDiameter(-0.5, 5.0));
        QVERIFY(!requiredDiameter(1.1, 0.0));
        QVERIFY(!requiredDiameter(0.0, 0.0));
        QVERIFY(!requiredDiameter(1.1, -1.5));
    }

    // i = 0.0000107·v²/dj^1.3 with dj in m, rounded to 6 decimals.
    void unitLoss_data() {
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("bore");
        QTest::addColumn<QString>("loss");
        // 0.026^1.3 = 0.0086989; 0.0000107·2.511²/0.0086989 = 0.0077555.
        QTest::newRow("DN25 at 2.511") << 2.511 << 26.0 << "0.007756";
        // 0.03475^1.3 = 0.0126836; 0.0000107·3.02²/0.0126836 = 0.0076941.
        QTest::newRow("DN32 at 3.02") << 3.02 << 34.75 << "0.007694";
        // 0.1^1.3 = 0.0501187; 0.0000107·4.244²/0.0501187 = 0.0038453.
        QTest::newRow("DN100 at 4.244") << 4.244 << 100.0 << "0.003845";
        // 0.4^1.3 = 0.3038631; 0.0000107·0.875²/0.3038631 = 0.00002696: fixed notation.
        QTest::newRow("DN400 at .875") << 0.875 << 400.0 << "0.000027";
        // A velocity of 0 gives a loss of 0, which zf writes as "0" rather than as six zero
        // decimals.
        QTest::newRow("no velocity") << 0.0 << 26.0 << "0";
    }

    void unitLoss() {
        QFETCH(double, velocity);
        QFETCH(double, bore);
        QFETCH(QString, loss);
        QCOMPARE(zf(sprinklerUnitLoss(velocity, bore)), loss);
    }

    // An entry is looked up by the segment's size together with the size typed in the row before
    // it, where "管径DN" stands for the first row. The same size can therefore give different
    // entries: DN32 gives 0.90 first, 2.00 after DN25, and none after DN40 or an empty cell.
    void equivalentLength_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QVariant>("entry");  // invalid: no entry
        QTest::newRow("DN25 first") << "DN25"
                                    << "管径DN" << QVariant("0.60");
        QTest::newRow("DN25 after an empty cell") << "DN25"
                                                  << "" << QVariant("0.60");
        QTest::newRow("DN25 after DN200") << "DN25"
                                          << "DN200" << QVariant("0.60");
        // For DN25, every preceding text tried gives 0.60, including an empty cell and DN125, a
        // label that is not on the ladder.
        QTest::newRow("DN25 after a typed label") << "DN25"
                                                  << "DN125" << QVariant("0.60");
        QTest::newRow("DN32 first") << "DN32"
                                    << "管径DN" << QVariant("0.90");
        QTest::newRow("DN32 after DN25") << "DN32"
                                         << "DN25" << QVariant("2.00");
        QTest::newRow("DN32 after DN40") << "DN32"
                                         << "DN40" << QVariant();
        QTest::newRow("DN32 after an empty cell") << "DN32"
                                                  << "" << QVariant();
        QTest::newRow("DN40 first") << "DN40"
                                    << "管径DN" << QVariant("1.20");
        QTest::newRow("DN50 first") << "DN50"
                                    << "管径DN" << QVariant();
        QTest::newRow("DN50 after DN32") << "DN50"
                                         << "DN32" << QVariant("3.55");
        QTest::newRow("DN80 after DN50") << "DN80"
                                         << "DN50" << QVariant("5.35");
        // Entries come back as stored text, so "6.5" and "7.10" are compared character by
        // character, trailing zeros included.
        QTest::newRow("DN100 after DN25") << "DN100"
                                          << "DN25" << QVariant("6.5");
        QTest::newRow("DN100 after DN50") << "DN100"
                                          << "DN50" << QVariant("7.10");
        QTest::newRow("DN150 after DN100") << "DN150"
                                           << "DN100" << QVariant("10.85");
        QTest::newRow("DN150 after DN150") << "DN150"
                                           << "DN150" << QVariant("9.2");
        QTest::newRow("DN150 after DN200") << "DN150"
                                           << "DN200" << QVariant();
        QTest::newRow("DN200 after DN150") << "DN200"
                                           << "DN150" << QVariant();
        QTest::newRow("DN400 first") << "DN400"
                                     << "管径DN" << QVariant();
    }

    void equivalentLength() {
        QFETCH(QString, size);
        QFETCH(QString, before);
        QFETCH(QVariant, entry);
        // The lookup returns a C string, or null when there is no entry. Its presence must match
        // the validity of the expected QVariant.
        const char *found = quorvel::equivalentLength(size, before);
        QCOMPARE(found != nullptr, entry.isValid());
        if (found) QCOMPARE(QString::fromLatin1(found), entry.toString());
    }

    // Every size of the fittings table is a size of the ladder, in ladder order.
    void tablesAgree() {
        // i walks the ladder alongside the fittings table, so row k of the fittings table must
        // carry the label of ladder row k. The loop also reads as many ladder rows as the fittings
        // table has.
        std::size_t i = 0;
        for (const EquivalentLengthRow &row : kEquivalentLengthTable)
            QCOMPARE(QString::fromLatin1(row.size), QString::fromLatin1(kSprinklerPipeTable[i++].label));
        // Entry 0 of the preceding-size list is not compared. Entry k must equal ladder label k−1.
        for (std::size_t k = 1; k < kEquivalentLengthBefore.size(); ++k)
            QCOMPARE(QString::fromLatin1(kEquivalentLengthBefore[k]),
                     QString::fromLatin1(kSprinklerPipeTable[k - 1].label));
    }

    // wholeNumber accepts the whole text only as one number. Blanks around it, a sign, a missing
    // leading zero and an exponent are allowed, while a unit, a comma, a lone point, blanks alone
    // and two numbers give no value.
    void strictHeight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("whole") << "5" << QVariant(5.0);
        QTest::newRow("blanks around") << "  -1.5 " << QVariant(-1.5);
        QTest::newRow("no leading zero") << ".25" << QVariant(0.25);
        QTest::newRow("plus sign") << "+2" << QVariant(2.0);
        QTest::newRow("exponent") << "1E1" << QVariant(10.0);
        QTest::newRow("unit") << "1.5m" << QVariant();
        QTest::newRow("blank") << " " << QVariant();
        QTest::newRow("point alone") << "." << QVariant();
        QTest::newRow("comma") << "1,5" << QVariant();
        // An exponent too large for a double gives no value instead of an infinite height.
        QTest::newRow("overflow") << "1E999" << QVariant();
        QTest::newRow("two numbers") << "1 2" << QVariant();
    }

    void strictHeight() {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        const auto h = wholeNumber(text);
        QCOMPARE(h.has_value(), value.isValid());
        if (h) QCOMPARE(*h, value.toDouble());
    }
};

// QTEST_GUILESS_MAIN supplies main() with a non-GUI application. The .moc include provides the
// meta-object code that Q_OBJECT needs for a class defined in this .cpp file.
QTEST_GUILESS_MAIN(TestSprinklerFormulas)
#include "test_sprinkler_formulas.moc"
