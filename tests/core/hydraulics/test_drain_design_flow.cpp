// The drainage design flow qp = 0.12·α·√Ng + qmax, never more than the fixtures'
// discharges added up (0.33333·Ng): around the Ng at which the two meet, for several α
// and qmax, and the inputs that have no flow.

#include "core/hydraulics/drain_design_flow.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace quorvel;

namespace {

// The flow as the sheet shows it: two decimals.
QString shown(float qp) { return zf(roundHalfEven(leadingNumber(numberText(qp)), 2)); }

}  // namespace

class TestDrainDesignFlow : public QObject {
    Q_OBJECT

private slots:
    void designFlow_data() {
        QTest::addColumn<double>("ng");
        QTest::addColumn<float>("alpha");
        QTest::addColumn<double>("qmax");
        QTest::addColumn<QString>("flow");
        // The sum: 0.33333·3 = 0.99999.
        QTest::newRow("Ng 3") << 3.0 << 1.5f << 2.0 << "1";
        // Formula 0.18·√7.49 + 2 = 2.49262 below the sum 2.49664.
        QTest::newRow("Ng 7.49") << 7.49 << 1.5f << 2.0 << "2.49";
        // Formula 0.18·√7.5 + 2 = 2.49295 below the sum 2.49998: no drop at 7.5.
        QTest::newRow("Ng 7.5") << 7.5 << 1.5f << 2.0 << "2.49";
        QTest::newRow("Ng 5: the sum 1.66665") << 5.0 << 1.5f << 2.0 << "1.67";
        QTest::newRow("Ng 16: 0.18·4 + 2") << 16.0 << 1.5f << 2.0 << "2.72";
        QTest::newRow("Ng 100: 0.18·10 + 2") << 100.0 << 1.5f << 2.0 << "3.8";
        QTest::newRow("Ng 0") << 0.0 << 1.5f << 2.0 << "0";
        // Formula 0.3·√8 + 2 = 2.84853 above the sum 2.66664: the sum.
        QTest::newRow("α 2.5, Ng 8: the sum") << 8.0 << 2.5f << 2.0 << "2.67";
        // Formula 0.18·√6 + 1 = 1.44091 below the sum 1.99998: the formula.
        QTest::newRow("qmax 1, Ng 6: the formula") << 6.0 << 1.5f << 1.0 << "1.44";
        QTest::newRow("α 2.5, Ng 400: 0.3·20 + 1.5") << 400.0 << 2.5f << 1.5 << "7.5";
        // No alpha (an empty box): the largest fixture, or the sum below it.
        QTest::newRow("α 0, Ng 10") << 10.0 << 0.0f << 2.0 << "2";
        QTest::newRow("α 0, Ng 3") << 3.0 << 0.0f << 2.0 << "1";
    }

    void designFlow() {
        QFETCH(double, ng);
        QFETCH(float, alpha);
        QFETCH(double, qmax);
        QFETCH(QString, flow);
        const std::optional<float> qp = drainDesignFlow(ng, alpha, qmax);
        QVERIFY(qp);
        QCOMPARE(shown(*qp), flow);
    }

    // The flow never falls while Ng grows and never exceeds the fixtures' sum.
    void designFlowRisesAndStaysBelowTheSum() {
        for (float alpha : {1.5f, 2.5f})
            for (double qmax : {0.1, 0.5, 1.0, 1.5, 2.0, 2.5}) {
                float previous = 0;
                for (int k = 0; k <= 5000; ++k) {
                    const double ng = k * 0.01;
                    const float qp = *drainDesignFlow(ng, alpha, qmax);
                    const QByteArray where =
                        QStringLiteral("α %1, qmax %2, Ng %3").arg(alpha).arg(qmax).arg(ng).toUtf8();
                    QVERIFY2(qp >= previous, where.constData());
                    QVERIFY2(static_cast<double>(qp) <= drainFixtureSum(ng) * (1 + 1e-7), where.constData());
                    previous = qp;
                }
            }
    }

    void inputsWithoutAFlow_data() {
        QTest::addColumn<double>("ng");
        QTest::newRow("negative units") << -0.5;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("beyond single precision") << 1e300;
    }

    void inputsWithoutAFlow() {
        QFETCH(double, ng);
        QVERIFY(!drainDesignFlow(ng, 1.5f, 2.0));
    }
};

QTEST_GUILESS_MAIN(TestDrainDesignFlow)
#include "test_drain_design_flow.moc"
