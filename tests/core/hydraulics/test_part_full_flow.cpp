// Manning part-full flow of a circular pipe against sections worked out by hand, the
// angle of the largest flow, and the search for the filling that carries a flow: every
// flow up to the pipe's capacity has one, above it none.

#include "core/hydraulics/part_full_search.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

using namespace quorvel;

namespace {

constexpr double kPi = std::numbers::pi;

bool near(double actual, double expected, double relative = 1e-9) {
    return std::fabs(actual - expected) <= relative * std::max(1.0, std::fabs(expected));
}

QString text3(double x) { return zf(roundHalfEven(x, 3)); }

}  // namespace

class TestPartFullFlow : public QObject {
    Q_OBJECT

private slots:
    // Sections by hand, R and the wetted area from the circle's geometry:
    //   half full (θ = π): R = D/4, A = π·D²/8; full (θ = 2π): R = D/4, A = π·D²/4;
    //   θ = 120°: h/D = sin²30° = 0.25, R = D/4·(1 − sin 120°/(2π/3)), A = D²/8·(2π/3 − sin 120°).
    //   v = R^(2/3)·√I/n, Q = 1000·A·v.
    void sectionsByHand_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("filling");
        QTest::addColumn<double>("radius");
        QTest::addColumn<double>("area");

        QTest::newRow("half, d110 plastic at 0.026") << 0.1 << 0.009 << 0.026 << kPi << 0.5 << 0.025 << kPi * 0.01 / 8;
        QTest::newRow("full, DN200 iron at 0.01") << 0.2 << 0.012 << 0.01 << 2 * kPi << 1.0 << 0.05 << kPi * 0.04 / 4;
        const double third = 2 * kPi / 3, s120 = std::sqrt(3.0) / 2;
        QTest::newRow("120°, D150 concrete at 0.005")
            << 0.15 << 0.014 << 0.005 << third << 0.25 << 0.15 / 4 * (1 - s120 / third) << 0.0225 / 8 * (third - s120);
    }

    void sectionsByHand() {
        QFETCH(double, d);
        QFETCH(double, n);
        QFETCH(double, slope);
        QFETCH(double, theta);
        QFETCH(double, filling);
        QFETCH(double, radius);
        QFETCH(double, area);
        const PartFullSection s = partFullFlow(d, n, slope, theta);
        const double v = std::pow(radius, 2.0 / 3) * std::sqrt(slope) / n;
        QVERIFY(near(s.filling, filling));
        QVERIFY(near(s.radius, radius));
        QVERIFY(near(s.velocity, v));
        QVERIFY(near(s.flow, 1000 * area * v));
    }

    // The same sections in figures, as an engineer's table gives them.
    void sectionsInFigures() {
        const PartFullSection half = partFullFlow(0.1, 0.009, 0.026, kPi);
        QCOMPARE(text3(half.velocity), QStringLiteral("1.532"));
        QCOMPARE(text3(half.flow), QStringLiteral("6.015"));
        const PartFullSection full = partFullFlow(0.2, 0.012, 0.01, 2 * kPi);
        QCOMPARE(text3(full.velocity), QStringLiteral("1.131"));
        QCOMPARE(text3(full.flow), QStringLiteral("35.532"));
        const PartFullSection sixTenths = partFullFlow(0.3, 0.009, 0.026, *fillingAngle(0.6));
        QCOMPARE(text3(sixTenths.filling), QStringLiteral("0.6"));
        QCOMPARE(text3(sixTenths.velocity), QStringLiteral("3.417"));
        QCOMPARE(text3(sixTenths.flow), QStringLiteral("151.315"));
    }

    void fillingAngles() {
        QVERIFY(near(*fillingAngle(0.5), kPi));
        QVERIFY(near(*fillingAngle(1.0), 2 * kPi));
        QCOMPARE(*fillingAngle(0.0), 0.0);
        QVERIFY(near(partFullFilling(*fillingAngle(0.6)), 0.6));
        QVERIFY(!fillingAngle(-0.1));
        QVERIFY(!fillingAngle(1.1));
        QCOMPARE(partFullRadius(0.1, 0), 0.0);
    }

    // The largest flow stands near h/D 0.938 and is more than the full pipe carries.
    void largestFlow() {
        const double top = partFullMaxFlowAngle();
        QCOMPARE(text3(partFullFilling(top)), QStringLiteral("0.938"));
        const auto q = [](double theta) { return partFullFlow(0.2, 0.012, 0.01, theta).flow; };
        QVERIFY(q(top) > q(top - 0.01));
        QVERIFY(q(top) > q(top + 0.01));
        QVERIFY(q(top) > q(2 * kPi));
        QVERIFY(near(partFullCapacity(0.2, 0.012, 0.01), q(top)));
    }

    void search_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("flow");
        QTest::addColumn<QString>("filling");
        QTest::addColumn<QString>("velocity");
        // d110 plastic at 0.026 carrying 1.00 L/s: θ = 104.80°.
        QTest::newRow("d110, 1.00") << 0.1 << 0.009 << 1.0 << "0.195"
                                    << "0.928";
        // d315 at 0.026 with 93.26 L/s: θ = 168.18°, where a scan in 0.01° steps matching
        // two decimals steps over the flow.
        QTest::newRow("d315, 93.26") << 0.3 << 0.009 << 93.26 << "0.448"
                                     << "3.036";
        QTest::newRow("no flow") << 0.1 << 0.009 << 0.0 << "0"
                                 << "0";
        QTest::newRow("d110 half full") << 0.1 << 0.009 << partFullFlow(0.1, 0.009, 0.026, kPi).flow << "0.5"
                                        << "1.532";
    }

    void search() {
        QFETCH(double, d);
        QFETCH(double, n);
        QFETCH(double, flow);
        QFETCH(QString, filling);
        QFETCH(QString, velocity);
        const std::optional<PartFullSection> s = partFullSearch(d, n, 0.026, flow);
        QVERIFY(s);
        QCOMPARE(text3(s->filling), filling);
        QCOMPARE(text3(s->velocity), velocity);
    }

    void searchStopsBetween100And110Degrees() {
        const std::optional<PartFullSection> s = partFullSearch(0.1, 0.009, 0.026, 1.0);
        QVERIFY(s);
        QVERIFY(s->theta > 100 * kPi / 180 && s->theta < 110 * kPi / 180);
        QVERIFY(near(s->flow, 1.0));
    }

    // Every flow in hundredths of a litre up to the capacity of a d315 at 0.026 finds
    // the angle that carries it, on the lower of the two branches: the first double at
    // which the flow reaches it.
    void everyFlowUpToTheCapacityIsFound() {
        const double capacity = partFullCapacity(0.3, 0.009, 0.026);
        const double top = partFullMaxFlowAngle();
        // Every hundredth of a litre, and flows down to a trickle, where the angle grows as
        // the flow's 3/13th power.
        std::vector<double> flows;
        for (int k = 1; k * 0.01 <= capacity; ++k) flows.push_back(k * 0.01);
        for (double q = 1e-7; q < 0.01; q *= 1.7) flows.push_back(q);
        for (const double q : flows) {
            const std::optional<PartFullSection> s = partFullSearch(0.3, 0.009, 0.026, q);
            QVERIFY2(s, qPrintable(QString::number(q)));
            QVERIFY2(near(s->flow, q, 1e-9), qPrintable(QString::number(q)));
            QVERIFY(s->theta <= top);
            QVERIFY2(s->flow >= q, qPrintable(QString::number(q)));
            QVERIFY2(partFullFlow(0.3, 0.009, 0.026, std::nextafter(s->theta, 0.0)).flow < q,
                     qPrintable(QString::number(q)));
            // The section is the one of its angle, to the last bit.
            const PartFullSection at = partFullFlow(0.3, 0.009, 0.026, s->theta);
            QVERIFY(s->filling == at.filling && s->radius == at.radius && s->velocity == at.velocity &&
                    s->flow == at.flow);
        }
    }

    void flowsWithoutAFilling_data() {
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("flow");
        const double capacity = partFullCapacity(0.3, 0.009, 0.026);
        QTest::newRow("above the capacity") << 0.3 << 0.009 << 0.026 << capacity * (1 + 1e-9);
        QTest::newRow("negative flow") << 0.3 << 0.009 << 0.026 << -0.01;
        QTest::newRow("negative slope") << 0.3 << 0.009 << -0.026 << 1.0;
        QTest::newRow("level pipe, some flow") << 0.3 << 0.009 << 0.0 << 0.01;
        QTest::newRow("no n") << 0.3 << 0.0 << 0.026 << 1.0;
        QTest::newRow("no diameter") << 0.0 << 0.009 << 0.026 << 1.0;
    }

    void flowsWithoutAFilling() {
        QFETCH(double, d);
        QFETCH(double, n);
        QFETCH(double, slope);
        QFETCH(double, flow);
        QVERIFY(!partFullSearch(d, n, slope, flow));
    }

    void capacityIsFound() {
        const double capacity = partFullCapacity(0.3, 0.009, 0.026);
        const std::optional<PartFullSection> s = partFullSearch(0.3, 0.009, 0.026, capacity);
        QVERIFY(s);
        QCOMPARE(text3(s->filling), QStringLiteral("0.938"));
        // A level pipe carries nothing, and nothing has no filling.
        const std::optional<PartFullSection> level = partFullSearch(0.3, 0.009, 0.0, 0.0);
        QVERIFY(level);
        QCOMPARE(level->filling, 0.0);
    }

    // A caller that keeps its pipes within a range of angles finds no filling outside it.
    void narrowedRange() {
        const PartFullRange range{110 * kPi / 180, 260 * kPi / 180};
        const double low = partFullFlow(0.3, 0.009, 0.026, range.firstAngle).flow;
        const double high = partFullFlow(0.3, 0.009, 0.026, range.lastAngle).flow;
        QVERIFY(near(partFullCapacity(0.3, 0.009, 0.026, range), high));
        QVERIFY(!partFullSearch(0.3, 0.009, 0.026, low * 0.99, range));
        QVERIFY(!partFullSearch(0.3, 0.009, 0.026, high * 1.01, range));
        const std::optional<PartFullSection> mid = partFullSearch(0.3, 0.009, 0.026, (low + high) / 2, range);
        QVERIFY(mid);
        QVERIFY(mid->theta >= range.firstAngle && mid->theta <= range.lastAngle);
    }
};

QTEST_GUILESS_MAIN(TestPartFullFlow)
#include "test_part_full_flow.moc"
