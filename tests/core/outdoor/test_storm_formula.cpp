// The storm-intensity formula q = A(1 + C·lgP)/(t + b)^n and the text of the roof
// module's design intensity, written only from boxes the storm formula's input rule
// takes and empty while one of them fails (figures worked by hand from the formula).

#include "core/outdoor/storm_formula.h"

#include "core/outdoor/storm_inputs.h"
#include "core/sheets/number_input.h"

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
        // 1 · 1 / 1000^1
        QTest::newRow("fraction keeps its zero") << "1"
                                                 << "0"
                                                 << "0"
                                                 << "1"
                                                 << "1"
                                                 << "1000"
                                                 << "0.001(L/s/ha)";
        // 1 + 0.69·lg 0.04 = 0.0354 (14.965): a return period below 1 year that still gives a value.
        QTest::newRow("P 0.04") << "1386"
                                << "1.4"
                                << "0.69"
                                << "0.64"
                                << "0.04"
                                << "5"
                                << "14.965(L/s/ha)";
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
    }

    void boxesAreReadByRole() {
        InputCheck check;
        const std::optional<StormFormulaInputs> in = readStormFormula(startTexts(), check);
        QVERIFY(in);
        QVERIFY(!check.failed());
        QCOMPARE(in->a, 1386.0);
        QCOMPARE(in->b, 1.4);
        QCOMPARE(in->c, 0.69);
        QCOMPARE(in->n, 0.64);
        QCOMPARE(in->p, 5.0);
        QCOMPARE(in->t, 5.0);
        const std::optional<double> q = stormIntensity(*in);
        QVERIFY(q);
        QVERIFY(qAbs(*q - 626.2403) < 1e-3);
    }

    // A box the storm formula's rule does not take leaves the box empty: no figure beside
    // it, where its leading number, or the formula beyond its ranges, would show one
    // ("1e308" once showed 4.5183283807718E+307, P 0.03 -21.456). The run that reads the
    // same boxes names them (test_roof_rainwater, test_outdoor_inputs).
    void noValueWhileABoxFails_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        const char *const names[] = {"A", "C", "P", "t", "b", "n"};
        const auto add = [&names](int box, const char *text) {
            QTest::addRow("%s %s", names[box], text) << box << QString::fromUtf8(text);
        };
        for (int box = 0; box < 6; ++box)
            for (const char *text : {"", " ", "abc", "1,5", "12。5", "-5", "1e308"}) add(box, text);
        add(0, "0");     // A > 0
        add(2, "0");     // P > 0
        add(2, "0.03");  // 1 + 0.69·lg 0.03 = -0.051
        add(3, "0");     // t > 0
        add(5, "0");     // 0 < n
        add(5, "2.5");   // n ≤ 2
        add(5, "9999");  // (t + b)^n would overflow
    }
    void noValueWhileABoxFails() {
        QFETCH(int, box);
        QFETCH(QString, text);
        StormFormulaTexts texts = startTexts();
        QString *boxes[] = {&texts.a, &texts.c, &texts.p, &texts.t, &texts.b, &texts.n};
        *boxes[box] = text;
        QCOMPARE(roofDesignIntensityText(texts), QString());
        InputCheck check;
        QVERIFY(!readStormFormula(texts, check));
        QVERIFY(check.failed());
    }

    // The forms a person types a sound number in give the intensity the number gives.
    void soundFormsShowTheIntensity_data() {
        QTest::addColumn<QString>("p");
        QTest::newRow("full width") << "５";
        QTest::newRow("a unit") << "5(年)";
        QTest::newRow("blanks") << " 5 ";
    }
    void soundFormsShowTheIntensity() {
        QFETCH(QString, p);
        StormFormulaTexts texts = startTexts();
        texts.p = p;
        QCOMPARE(roofDesignIntensityText(texts), QStringLiteral("626.24(L/s/ha)"));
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
