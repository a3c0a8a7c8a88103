// The size rules of the siphonic roof pipes: the series of a material, the inner
// diameters, the design bands by pipe state and the check bands, with no value falling
// between two bands, and the velocity and unit loss formulas.

#include "core/outdoor/roof_design.h"
#include "core/sheets/number_text.h"

#include <QTest>

using namespace quorvel;

// Registers RoofSeries with Qt's meta-type system, which QTest::addColumn<RoofSeries> and QFETCH
// need in order to hold it in a data table.
Q_DECLARE_METATYPE(quorvel::RoofSeries)

namespace {

// A missing label becomes "-", so "no size" can sit in the same string column as real labels.
QString labelText(const std::optional<const char *> &label) {
    return label ? QString::fromLatin1(*label) : QStringLiteral("-");
}

}  // namespace

// Tests the pure size functions of the roof design. Bores come in tenths of a millimetre, and
// design, check and velocity checks use those same units.
class TestRoofDesign : public QObject {
    Q_OBJECT

private slots:
    // Only the stainless and HDPE materials have series of their own. The coated and plain
    // cast-iron texts, and any other text, all fall to the cast-iron series.
    void series_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<RoofSeries>("series");
        QTest::newRow("stainless") << "不锈钢(SS)管" << RoofSeries::Stainless;
        QTest::newRow("HDPE") << "高密度聚乙烯(HDPE)管" << RoofSeries::Hdpe;
        QTest::newRow("coated cast iron") << "内壁喷塑铸铁(PCI)管" << RoofSeries::CastIron;
        QTest::newRow("cast iron") << "铸铁(CI)管" << RoofSeries::CastIron;
        QTest::newRow("anything else") << "" << RoofSeries::CastIron;
    }
    void series() {
        QFETCH(QString, material);
        QFETCH(RoofSeries, series);
        QCOMPARE(roofSeries(material), series);
    }

    // Bores are in tenths of a millimetre: DN50's 520 is 52.0 mm. An unknown, bare or lower-case
    // label gives no value, which the test reads as 0.
    void bores_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("tenths");
        QTest::newRow("DN50") << "DN50" << 520;
        QTest::newRow("DN80") << "DN80" << 795;
        QTest::newRow("De110") << "De110" << 1030;
        QTest::newRow("DN350") << "DN350" << 3500;
        // HDPE inside its 125 mm and 350 mm: 125 × 4.9 of the drainage series, and 350 with
        // De315's bore-to-outside ratio 296/315.
        QTest::newRow("De125") << "De125" << 1152;
        // 350 × 296 / 315 = 328.89 mm, held as 3289 tenths.
        QTest::newRow("De350") << "De350" << 3289;
        QTest::newRow("DN65, not a size here") << "DN65" << 0;
        QTest::newRow("a number") << "100" << 0;
        QTest::newRow("lower case") << "dn100" << 0;
    }
    void bores() {
        QFETCH(QString, label);
        QFETCH(int, tenths);
        QCOMPARE(roofBore(label).value_or(0), tenths);
    }

    // The riser below a drain by its flow; a flow between 12 and 12.001 belongs to the
    // band above 12, not to the beyond-the-table size.
    void riserBands_data() {
        // The flow is in L/s. Sizes rise with the flow, and one flow gets different labels in the
        // three series: at 12 L/s the labels are DN80, De90 and DN75.
        QTest::addColumn<RoofSeries>("series");
        QTest::addColumn<double>("flow");
        QTest::addColumn<QString>("label");
        // A zero flow still gets the smallest riser size, not "no size".
        QTest::newRow("0") << RoofSeries::Stainless << 0.0 << "DN80";
        QTest::newRow("12") << RoofSeries::Stainless << 12.0 << "DN80";
        QTest::newRow("12.0005") << RoofSeries::Stainless << 12.0005 << "DN100";
        QTest::newRow("12.001") << RoofSeries::Stainless << 12.001 << "DN100";
        QTest::newRow("25.0005") << RoofSeries::Stainless << 25.0005 << "DN125";
        QTest::newRow("80") << RoofSeries::Stainless << 80.0 << "DN150";
        // Just above 80, the last banded flow, the size is DN200. This is the same size that 81
        // gets from beyond the table.
        QTest::newRow("80.0005") << RoofSeries::Stainless << 80.0005 << "DN200";
        QTest::newRow("81") << RoofSeries::Stainless << 81.0 << "DN200";
        QTest::newRow("HDPE 12") << RoofSeries::Hdpe << 12.0 << "De90";
        QTest::newRow("HDPE 40") << RoofSeries::Hdpe << 40.0 << "De125";
        QTest::newRow("HDPE 81") << RoofSeries::Hdpe << 81.0 << "De225";
        QTest::newRow("cast iron 12") << RoofSeries::CastIron << 12.0 << "DN75";
        QTest::newRow("cast iron 50") << RoofSeries::CastIron << 50.0 << "DN150";
    }
    // The riser is the state-0 pipe, so state 0 is passed to the design lookup.
    void riserBands() {
        QFETCH(RoofSeries, series);
        QFETCH(double, flow);
        QFETCH(QString, label);
        QCOMPARE(labelText(roofDesignLabel(0, flow, series)), label);
    }

    // Suspended pipes, downpipes and discharge pipes by the diameter the design velocity
    // asks for: states 1 and 2 the band's size, state 3 the next larger.
    void diameterBands_data() {
        // The state is passed as a double, as it is read from a sheet cell.
        QTest::addColumn<RoofSeries>("series");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("state");
        QTest::addColumn<QString>("label");
        // DN50's band runs from its own 52.0 mm bore up to 79.5 mm, which is DN80's bore in the
        // bores table. A diameter just past 79.5 already needs DN80.
        QTest::newRow("79.50") << RoofSeries::Stainless << 79.50 << 1.0 << "DN50";
        QTest::newRow("79.5005") << RoofSeries::Stainless << 79.5005 << 1.0 << "DN80";
        QTest::newRow("79.51") << RoofSeries::Stainless << 79.51 << 1.0 << "DN80";
        // Below DN50's 52 mm bore there is no band, so the result is no size.
        QTest::newRow("51.99") << RoofSeries::Stainless << 51.99 << 1.0 << "-";
        QTest::newRow("52") << RoofSeries::Stainless << 52.0 << 2.0 << "DN50";
        // 60 mm lies in DN50's band. As a discharge pipe (state 3), it takes the next larger size,
        // DN80.
        QTest::newRow("60, discharge") << RoofSeries::Stainless << 60.0 << 3.0 << "DN80";
        QTest::newRow("252.0005") << RoofSeries::Stainless << 252.0005 << 1.0 << "DN250";
        QTest::newRow("400, discharge") << RoofSeries::Stainless << 400.0 << 3.0 << "DN300";
        QTest::newRow("HDPE 57.99") << RoofSeries::Hdpe << 57.99 << 1.0 << "-";
        QTest::newRow("HDPE 58") << RoofSeries::Hdpe << 58.0 << 1.0 << "De63";
        // De110's band ends on De125's 115.2 mm bore.
        QTest::newRow("HDPE 115.2") << RoofSeries::Hdpe << 115.2 << 1.0 << "De110";
        QTest::newRow("HDPE 115.21") << RoofSeries::Hdpe << 115.21 << 1.0 << "De125";
        // 115.2 mm is in De110's band, so the discharge pipe gets De125. At 115.21 mm the band is
        // De125's, and the next larger size is De160.
        QTest::newRow("HDPE 115.2, discharge") << RoofSeries::Hdpe << 115.2 << 3.0 << "De125";
        QTest::newRow("HDPE 115.21, discharge") << RoofSeries::Hdpe << 115.21 << 3.0 << "De160";
        // 138.2 mm is the diameter that roofRequiredDiameter gives for 24 L/s at 1.6 m/s.
        QTest::newRow("HDPE 138.2") << RoofSeries::Hdpe << 138.2 << 1.0 << "De125";
        QTest::newRow("HDPE 296.0005") << RoofSeries::Hdpe << 296.0005 << 2.0 << "De315";
        QTest::newRow("HDPE 159.6, discharge") << RoofSeries::Hdpe << 159.6 << 3.0 << "De225";
        QTest::newRow("cast iron 67") << RoofSeries::CastIron << 67.0 << 1.0 << "DN50";
        QTest::newRow("cast iron 67.005") << RoofSeries::CastIron << 67.005 << 1.0 << "DN75";
        QTest::newRow("cast iron 310, discharge") << RoofSeries::CastIron << 310.0 << 3.0 << "DN350";
    }
    void diameterBands() {
        QFETCH(RoofSeries, series);
        QFETCH(double, diameter);
        QFETCH(double, state);
        QFETCH(QString, label);
        QCOMPARE(labelText(roofDiameterLabel(diameter, state, series)), label);
    }

    // The diameter comes from inverting the velocity formula: d = 1000·√(0.004·Q/(π·v)) mm. For 24
    // L/s at 1.6 m/s, √(0.096/5.0265) = 0.1382 m, which is 138.2 mm. For 36 L/s at 3.5 m/s, it is
    // 114.44 mm. A negative flow gives no value.
    void requiredDiameter() {
        QCOMPARE(zf(*roofRequiredDiameter(24, 1.6)), QStringLiteral("138.2"));
        QCOMPARE(zf(*roofRequiredDiameter(36, 3.5)), QStringLiteral("114.44"));
        QVERIFY(!roofRequiredDiameter(-1, 1.6));
    }

    // States outside 0 to 3 get no size from the design.
    void otherStates() {
        // Only whole states from 0 to 3 have a band. Both 1.5 and the values outside that range
        // give no label.
        QVERIFY(!roofDesignLabel(4, 12, RoofSeries::Stainless));
        QVERIFY(!roofDesignLabel(1.5, 12, RoofSeries::Stainless));
        QVERIFY(!roofDesignLabel(-1, 12, RoofSeries::Stainless));
    }

    // A nominal size typed as a number; a label typed as such reads 0 and stays.
    void checkBands_data() {
        // Stainless sizes from 1 to 80 all check as DN80, and anything below 1 has no label. A
        // typed label such as "DN80" reads as the number 0, so it also gets none here.
        QTest::addColumn<RoofSeries>("series");
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("label");
        QTest::newRow("50") << RoofSeries::Stainless << 50.0 << "DN80";
        QTest::newRow("1") << RoofSeries::Stainless << 1.0 << "DN80";
        QTest::newRow("0.5") << RoofSeries::Stainless << 0.5 << "-";
        QTest::newRow("0, a typed label") << RoofSeries::Stainless << 0.0 << "-";
        QTest::newRow("80") << RoofSeries::Stainless << 80.0 << "DN80";
        QTest::newRow("80.0005") << RoofSeries::Stainless << 80.0005 << "DN100";
        QTest::newRow("250.0005") << RoofSeries::Stainless << 250.0005 << "DN300";
        QTest::newRow("HDPE 75") << RoofSeries::Hdpe << 75.0 << "De75";
        QTest::newRow("HDPE 110") << RoofSeries::Hdpe << 110.0 << "De110";
        // 400 mm lies past every HDPE band shown and still reads De350.
        QTest::newRow("HDPE 400") << RoofSeries::Hdpe << 400.0 << "De350";
        QTest::newRow("cast iron 100") << RoofSeries::CastIron << 100.0 << "DN100";
        QTest::newRow("cast iron 300.0005") << RoofSeries::CastIron << 300.0005 << "DN350";
    }
    // Unlike the design, the check takes no state: a typed size maps to its own band only.
    void checkBands() {
        QFETCH(RoofSeries, series);
        QFETCH(double, size);
        QFETCH(QString, label);
        QCOMPARE(labelText(roofCheckLabel(size, series)), label);
    }

    // v = 0.004·Q/π/d², i = 105·C^-1.85·d^-4.87·q^1.85 (d in m, q in m³/s).
    void velocityAndLoss() {
        // The bore is in tenths of a millimetre: 840 is 0.084 m. 0.004·12/π/0.084² = 2.1654, which
        // rounds half-even to 2.165 m/s.
        QCOMPARE(zf(roundHalfEven(roofVelocity(12, 840), 3)), QStringLiteral("2.165"));
        QCOMPARE(zf(roundHalfEven(*roofUnitLoss(12, 840, 140), 3)), QStringLiteral("0.545"));
        // 36 L/s in a 1030-tenths bore (De110's) gives 1.54 kPa/m, the downpipe's unit loss in the
        // HDPE roof system.
        QCOMPARE(zf(roundHalfEven(*roofUnitLoss(36, 1030, 140), 3)), QStringLiteral("1.54"));
        // A zero flow gives a loss of exactly 0. A negative flow, or a C of 0, gives no value at
        // all.
        QCOMPARE(*roofUnitLoss(0, 840, 140), 0.0);
        QVERIFY(!roofUnitLoss(-1, 840, 140));
        QVERIFY(!roofUnitLoss(12, 840, 0));
    }
};

QTEST_GUILESS_MAIN(TestRoofDesign)
#include "test_roof_design.moc"
