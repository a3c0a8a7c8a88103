// The pressure-tank volumes: regulating volume qb * a1 / 4 / nq and total volume
// beta * Vq1 / (1 - a2), both rounded half to even to 3 decimals; no tank for no flow.

#include "core/water/pressure_tank.h"

#include <QTest>

using namespace quorvel;

class TestPressureTank : public QObject {
    Q_OBJECT

private slots:
    void volumes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("a1");
        QTest::addColumn<QString>("a2");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("regulating");
        QTest::addColumn<QString>("total");
        QTest::newRow("defaults") << "隔膜式气压水罐"
                                  << "1.3"
                                  << "0.7"
                                  << "108(m3/h)"
                                  << "6"
                                  << "5.85(m3)"
                                  << "20.475(m3)";
        QTest::newRow("horizontal make-up-air tank, beta 1.25") << "补气式卧式水罐"
                                                                << "1.3"
                                                                << "0.7"
                                                                << "108(m3/h)"
                                                                << "6"
                                                                << "5.85(m3)"
                                                                << "24.375(m3)";
        QTest::newRow("vertical make-up-air tank, beta 1.10") << "补气式立式水罐"
                                                              << "1.3"
                                                              << "0.7"
                                                              << "108(m3/h)"
                                                              << "6"
                                                              << "5.85(m3)"
                                                              << "21.45(m3)";
        QTest::newRow("unknown type counts as 1.10") << "别的"
                                                     << "1.3"
                                                     << "0.7"
                                                     << "108"
                                                     << "6"
                                                     << "5.85(m3)"
                                                     << "21.45(m3)";
        QTest::newRow("flow without unit") << "隔膜式气压水罐"
                                           << "1.3"
                                           << "0.7"
                                           << "108"
                                           << "6"
                                           << "5.85(m3)"
                                           << "20.475(m3)";
        // 3.92857... is shown 3.929, and the total uses 3.929.
        QTest::newRow("rounded regulating volume") << "隔膜式气压水罐"
                                                   << "1.1"
                                                   << "0.65"
                                                   << "100"
                                                   << "7"
                                                   << "3.929(m3)"
                                                   << "11.787(m3)";
        QTest::newRow("half to even") << "补气式立式水罐"
                                      << "1.0"
                                      << "0.85"
                                      << "50"
                                      << "8"
                                      << "1.562(m3)"
                                      << "11.455(m3)";
        QTest::newRow("below 1 without leading zero") << "隔膜式气压水罐"
                                                      << "1.2"
                                                      << "0.8"
                                                      << "10"
                                                      << "6"
                                                      << ".5(m3)"
                                                      << "2.625(m3)";
        QTest::newRow("beyond double range") << "隔膜式气压水罐"
                                             << "1.3"
                                             << "0.7"
                                             << "1.7E308"
                                             << "6"
                                             << "-"
                                             << "-";
    }

    void volumes() {
        QFETCH(QString, type);
        QFETCH(QString, a1);
        QFETCH(QString, a2);
        QFETCH(QString, flow);
        QFETCH(QString, starts);
        const PressureTankVolumes v = computePressureTank({type, a1, a2, flow, starts});
        QTEST(v.regulating, "regulating");
        QTEST(v.total, "total");
    }

    // A flow that does not read above 0 gives no tank: the box names it, no volume shows.
    void flowNotAboveZero_data() {
        QTest::addColumn<QString>("flow");
        QTest::newRow("not a number") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0(m3/h)";
        QTest::newRow("negative") << "-108";
    }

    void flowNotAboveZero() {
        QFETCH(QString, flow);
        const PressureTankVolumes v = computePressureTank({"隔膜式气压水罐", "1.3", "0.7", flow, "6"});
        QCOMPARE(v.regulating, QString());
        QCOMPARE(v.total, QString());
        QVERIFY(v.refused);
        QCOMPARE(v.refused->text, QStringLiteral("最大小时用水量应为大于0的数字！"));
        QCOMPARE(v.refused->title, QStringLiteral("提示"));
    }

    void lists() {
        QCOMPARE(pressureTankTypes().size(), std::size_t{3});
        QCOMPARE(pressureTankBeta(u"隔膜式气压水罐"), 1.05);
        QCOMPARE(pressureTankBeta(u"补气式卧式水罐"), 1.25);
        QCOMPARE(pressureTankBeta(u"补气式立式水罐"), 1.10);
        QCOMPARE(pressureTankSafetyFactors().size(), std::size_t{4});
        QCOMPARE(pressureTankPressureRatios().size(), std::size_t{4});
        QCOMPARE(pressureTankStarts().size(), std::size_t{3});
    }
};

QTEST_GUILESS_MAIN(TestPressureTank)
#include "test_pressure_tank.moc"
