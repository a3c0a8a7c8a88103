// The storm-intensity formula q = A(1 + C·lgP)/(t + b)^n and the text of the roof
// module's design intensity, including where the formula has no value.

#include "core/outdoor/storm_formula.h"

#include <QTest>

using namespace quorvel;

namespace {

// The start-up texts: 南昌's parameters, P 5, t "5(min)".
StormFormulaTexts startTexts() {
    StormFormulaTexts t;
    t.a = QStringLiteral("1386");
    t.c = QStringLiteral("0.69");
    t.p = QStringLiteral("5");
    t.t = QStringLiteral("5(min)");
    t.b = QStringLiteral("1.4");
    t.n = QStringLiteral("0.64");
    return t;
}

}  // namespace

class TestStormFormula : public QObject {
    Q_OBJECT

private slots:
    void intensityText_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("expected");
        QTest::newRow("start texts") << "1386"
                                     << "1.4"
                                     << "0.69"
                                     << "0.64"
                                     << "5"
                                     << "5(min)"
                                     << "626.24(L/s/ha)";
        QTest::newRow("P 1, lg P = 0") << "1386"
                                       << "1.4"
                                       << "0.69"
                                       << "0.64"
                                       << "1"
                                       << "5(min)"
                                       << "422.482(L/s/ha)";
        QTest::newRow("t 10(min), third decimal 0") << "1386"
                                                    << "1.4"
                                                    << "0.69"
                                                    << "0.64"
                                                    << "5"
                                                    << "10(min)"
                                                    << "432.79(L/s/ha)";
        QTest::newRow("t 10 reads as 10(min)") << "1386"
                                               << "1.4"
                                               << "0.69"
                                               << "0.64"
                                               << "5"
                                               << "10"
                                               << "432.79(L/s/ha)";
        QTest::newRow("北京, P 5, t 5") << "2001"
                                        << "8"
                                        << "0.811"
                                        << "0.711"
                                        << "5"
                                        << "5"
                                        << "506.133(L/s/ha)";
        QTest::newRow("b 0 is valid") << "1386"
                                      << "0"
                                      << "0.69"
                                      << "0.64"
                                      << "5"
                                      << "5"
                                      << "733.424(L/s/ha)";
        QTest::newRow("fraction keeps its zero") << "195"
                                                 << "7.8"
                                                 << "0.82"
                                                 << "0.63"
                                                 << "1"
                                                 << "99999"
                                                 << "0.138(L/s/ha)";
        QTest::newRow("P below 1 gives a negative sum") << "1386"
                                                        << "1.4"
                                                        << "0.69"
                                                        << "0.64"
                                                        << "0.01"
                                                        << "5"
                                                        << "-160.543(L/s/ha)";
        // (t + b)^n overflows: the intensity vanishes, it does not become a number error.
        QTest::newRow("vanishing intensity") << "1386"
                                             << "0"
                                             << "0.69"
                                             << "9999"
                                             << "5"
                                             << "10"
                                             << "0(L/s/ha)";
    }
    void intensityText() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, n);
        QFETCH(QString, p);
        QFETCH(QString, t);
        QFETCH(QString, expected);
        StormFormulaTexts texts{a, c, p, t, b, n};
        QCOMPARE(roofDesignIntensityText(texts), expected);
        QCOMPARE(stormIntensityText(stormFormulaInputs(texts)), expected);
    }

    void boxesAreReadByRole() {
        StormFormulaTexts texts = startTexts();
        const StormFormulaInputs in = stormFormulaInputs(texts);
        QCOMPARE(in.a, 1386.0);
        QCOMPARE(in.b, 1.4);
        QCOMPARE(in.c, 0.69);
        QCOMPARE(in.n, 0.64);
        QCOMPARE(in.p, 5.0);
        QCOMPARE(in.t, 5.0);
        const std::optional<double> q = stormIntensity(in);
        QVERIFY(q);
        QVERIFY(qAbs(*q - 626.2403) < 1e-3);
    }

    void noValue_data() {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("t");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("n");
        QTest::newRow("P 0") << "0"
                             << "5"
                             << "1.4"
                             << "0.64";
        QTest::newRow("P negative") << "-5"
                                    << "5"
                                    << "1.4"
                                    << "0.64";
        QTest::newRow("P empty") << ""
                                 << "5"
                                 << "1.4"
                                 << "0.64";
        QTest::newRow("P no number") << "x"
                                     << "5"
                                     << "1.4"
                                     << "0.64";
        QTest::newRow("t + b = 0") << "5"
                                   << "0"
                                   << "0"
                                   << "0.64";
        QTest::newRow("t + b < 0") << "5"
                                   << "-5(min)"
                                   << "1.4"
                                   << "0.64";
        QTest::newRow("t + b < 0, whole n") << "5"
                                            << "-5"
                                            << "1.4"
                                            << "1";
        // (t + b)^n underflows to 0: the quotient would be infinite.
        QTest::newRow("infinite quotient") << "5"
                                           << "0.5"
                                           << "0"
                                           << "9999";
    }
    void noValue() {
        QFETCH(QString, p);
        QFETCH(QString, t);
        QFETCH(QString, b);
        QFETCH(QString, n);
        StormFormulaTexts texts = startTexts();
        texts.p = p;
        texts.t = t;
        texts.b = b;
        texts.n = n;
        QVERIFY(!stormIntensity(stormFormulaInputs(texts)));
        QVERIFY(!stormIntensityText(stormFormulaInputs(texts)));
        QCOMPARE(roofDesignIntensityText(texts), intensityNoValueText());
        QVERIFY(!intensityNoValueText().contains(QLatin1String("inf")));
    }

    // A place without parameters empties A, b, C and n: no intensity of 0 beside it.
    void emptyBoxHasNoValue_data() {
        QTest::addColumn<int>("box");
        for (int i = 0; i < 6; ++i) QTest::addRow("box %d", i) << i;
    }
    void emptyBoxHasNoValue() {
        QFETCH(int, box);
        StormFormulaTexts texts = startTexts();
        QString *boxes[] = {&texts.a, &texts.c, &texts.p, &texts.t, &texts.b, &texts.n};
        *boxes[box] = QStringLiteral(" ");
        QCOMPARE(roofDesignIntensityText(texts), intensityNoValueText());
        StormFormulaTexts cleared = startTexts();
        cleared.a = cleared.b = cleared.c = cleared.n = QString();
        QCOMPARE(roofDesignIntensityText(cleared), intensityNoValueText());
    }

    // A box that holds no number by the input rule shows no intensity either, where its
    // leading number would have shown one: P "1,5" read 1, "abc" read 0; "５" and
    // "5(年)" are the 5 they show.
    void boxWithoutANumberHasNoValue_data() {
        QTest::addColumn<QString>("p");
        QTest::addColumn<bool>("shown");
        QTest::newRow("1,5") << "1,5" << false;
        QTest::newRow("abc") << "abc" << false;
        QTest::newRow("12。5") << "12。5" << false;
        QTest::newRow("full width") << "５" << true;
        QTest::newRow("a unit") << "5(年)" << true;
    }
    void boxWithoutANumberHasNoValue() {
        QFETCH(QString, p);
        QFETCH(bool, shown);
        StormFormulaTexts texts = startTexts();
        texts.p = p;
        QCOMPARE(roofDesignIntensityText(texts), shown ? QStringLiteral("626.24(L/s/ha)") : intensityNoValueText());
    }

    void zeroNumeratorOverZeroDivisorHasNoValue() {
        StormFormulaInputs in;
        in.a = 0;
        in.c = 0.69;
        in.p = 5;
        in.t = 0.5;
        in.n = 9999;  // 0.5^9999 is 0 in double precision: 0/0
        QVERIFY(!stormIntensity(in));
    }
};

QTEST_GUILESS_MAIN(TestStormFormula)
#include "test_storm_formula.moc"
