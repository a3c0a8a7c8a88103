// The hot-water ladder: its rows against the flows that fill each bore, the sizes at the
// edges of each bracket in every series, the range ends, the diameters that a label
// looks up, and the two plastic copies of the two sheets.

#include "core/hydraulics/hot_supply_pipe.h"

#include <QTest>
#include <cmath>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::SupplyPipeMaterial)
Q_DECLARE_METATYPE(quorvel::HotLadder)

namespace {
const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");
}  // namespace

class TestHotSupplyPipe : public QObject {
    Q_OBJECT

private slots:
    // Every bound is the flow that fills its bore at its velocity limit (pi = 3.1415926),
    // the limits are 0.8 m/s for the two smallest sizes, 1.0 for the next three and 1.2
    // above, and every size has an outer diameter of its own, larger than its bore.
    void laddersHoldTheirSizes_data() {
        QTest::addColumn<SupplyPipeMaterial>("material");
        QTest::addColumn<HotLadder>("ladder");
        QTest::addColumn<QStringList>("labels");
        const QStringList dn{"DN15", "DN20",  "DN25",  "DN32",  "DN40",  "DN50",  "DN65",
                             "DN80", "DN100", "DN125", "DN150", "DN200", "DN250", "DN300"};
        const QStringList de{"De20",  "De25",  "De32",  "De40",  "De50",  "De63",  "De75",  "De90",
                             "De110", "De125", "De160", "De225", "De250", "De315", "De355", "De400"};
        QTest::newRow("steel") << SupplyPipeMaterial::Steel << HotLadder::Probability << dn;
        QTest::newRow("copper, equivalent sheet") << SupplyPipeMaterial::Copper << HotLadder::Equivalent << dn;
        QTest::newRow("plastic, probability sheet") << SupplyPipeMaterial::Plastic << HotLadder::Probability << de;
        QTest::newRow("plastic, equivalent sheet: up to De315")
            << SupplyPipeMaterial::Plastic << HotLadder::Equivalent << de.mid(0, 14);
    }

    void laddersHoldTheirSizes() {
        QFETCH(SupplyPipeMaterial, material);
        QFETCH(HotLadder, ladder);
        QFETCH(QStringList, labels);
        const auto sizes = hotSupplyPipeTable(material, ladder);
        QCOMPARE(static_cast<qsizetype>(sizes.size()), labels.size());
        double previous = 0;
        for (std::size_t k = 0; k < sizes.size(); ++k) {
            const HotPipeSize &s = sizes[k];
            QCOMPARE(QString::fromUtf8(s.label), labels[static_cast<qsizetype>(k)]);
            const double dj = static_cast<double>(s.dj);
            const double capacity = 3.1415926 / 4 * dj * dj * s.vmax / 1000;
            QVERIFY2(std::fabs(capacity - s.bound()) < 1e-8 * capacity, s.label);
            QCOMPARE(s.vmax, k < 2 ? 0.8 : k < 5 ? 1.0 : 1.2);
            QVERIFY(s.bound() > previous);
            previous = s.bound();
            QVERIFY2(s.od > 0, s.label);
            QVERIFY2(s.dc > 0, s.label);
        }
    }

    // The rule of the smallest size whose bound covers the flow, at the brackets' edges.
    void select_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<HotLadder>("ladder");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("label");  // empty: out of range
        const auto p = HotLadder::Probability;
        const auto e = HotLadder::Equivalent;
        QTest::newRow("steel 0") << kSteel << p << 0.0 << "DN15";
        QTest::newRow("steel 0.094") << kSteel << p << 0.094 << "DN15";
        QTest::newRow("steel 0.095") << kSteel << p << 0.095 << "DN20";
        QTest::newRow("steel on the DN125 bound") << kSteel << p << kHotDnLadder[9].bound() << "DN125";
        QTest::newRow("steel above DN125") << kSteel << p << 14.963 << "DN150";
        QTest::newRow("steel 5 on DN80") << kSteel << e << 5.0 << "DN80";
        QTest::newRow("copper 87.673") << kCopper << p << 87.673 << "DN300";
        QTest::newRow("copper 87.674") << kCopper << p << 87.674 << "";
        QTest::newRow("steel negative") << kSteel << p << -0.001 << "";
        QTest::newRow("plastic 0.114") << kPlastic << p << 0.114 << "De20";
        QTest::newRow("plastic 0.115") << kPlastic << p << 0.115 << "De25";
        QTest::newRow("plastic 133.243") << kPlastic << p << 133.243 << "De400";
        QTest::newRow("plastic 133.244") << kPlastic << p << 133.244 << "";
        QTest::newRow("plastic 82.576, equivalent sheet") << kPlastic << e << 82.576 << "De315";
        QTest::newRow("plastic 82.577, equivalent sheet") << kPlastic << e << 82.577 << "";
        QTest::newRow("plastic 82.577, probability sheet") << kPlastic << p << 82.577 << "De355";
        QTest::newRow("plastic 5 on the equivalent sheet") << kPlastic << e << 5.0 << "De90";
        // De125 fills its 113.6 mm bore at 1.2 m/s with 12.163 L/s; 14.5 L/s would run at
        // 1.43 m/s in it and goes to De160.
        QTest::newRow("plastic 12.162") << kPlastic << p << 12.162 << "De125";
        QTest::newRow("plastic 12.163") << kPlastic << p << 12.163 << "De160";
        QTest::newRow("plastic 14.5") << kPlastic << p << 14.5 << "De160";
        QTest::newRow("plastic 12.162, equivalent sheet") << kPlastic << e << 12.162 << "De125";
        QTest::newRow("plastic 14.5, equivalent sheet") << kPlastic << e << 14.5 << "De160";
        QTest::newRow("empty material sizes as copper") << QString() << p << 87.673 << "DN300";
    }

    void select() {
        QFETCH(QString, material);
        QFETCH(HotLadder, ladder);
        QFETCH(double, q);
        QFETCH(QString, label);
        const HotPipeSize *size = selectHotSupplyPipe(q, supplyPipeMaterialFromText(material), ladder);
        QCOMPARE(size ? QString::fromUtf8(size->label) : QString(), label);
    }

    // The series and coefficient of each material text: steel first, then plastic, and any
    // other text (the copper item, an empty text) as copper.
    void materials_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("smallest");
        QTest::addColumn<int>("c");
        QTest::newRow("steel") << kSteel << "DN15" << 100;
        QTest::newRow("copper") << kCopper << "DN15" << 130;
        QTest::newRow("plastic") << kPlastic << "De20" << 140;
        QTest::newRow("empty") << QString() << "DN15" << 130;
    }

    void materials() {
        QFETCH(QString, material);
        QFETCH(QString, smallest);
        QFETCH(int, c);
        const SupplyPipeMaterial m = supplyPipeMaterialFromText(material);
        QCOMPARE(QString::fromUtf8(hotSupplyPipeTable(m, HotLadder::Probability).front().label), smallest);
        QCOMPARE(hazenWilliamsC(m), c);
    }

    // What a label looks up: the loss bore (other than the sizing bore for DN15 and DN20),
    // the outer diameter and the circumference diameter.
    void lookUp_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<HotLadder>("ladder");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("sizingBore");
        QTest::addColumn<double>("lossBore");
        QTest::addColumn<double>("od");
        QTest::addColumn<double>("dc");
        const auto p = HotLadder::Probability;
        const auto e = HotLadder::Equivalent;
        QTest::newRow("DN15: its loss bore; the steel series' own outer diameter")
            << kSteel << p << "DN15" << 12.25 << 13.25 << 21.25 << 0.01225;
        QTest::newRow("DN20") << kSteel << p << "DN20" << 15.25 << 17.75 << 26.75 << 0.01525;
        QTest::newRow("DN25") << kCopper << e << "DN25" << 23.5 << 23.5 << 33.5 << 0.0235;
        QTest::newRow("DN250: outside its bore, not 250") << kSteel << p << "DN250" << 252.0 << 252.0 << 273.0 << 0.252;
        QTest::newRow("De20: the outer diameter of its name")
            << kPlastic << p << "De20" << 13.5 << 13.5 << 20.0 << 0.02;
        QTest::newRow("De20, equivalent sheet") << kPlastic << e << "De20" << 13.5 << 13.5 << 20.0 << 0.0135;
        QTest::newRow("De25: 25 mm outside") << kPlastic << p << "De25" << 19.5 << 19.5 << 25.0 << 0.025;
        // De125's bore has De110's bore-to-outside ratio: 125 · 100/110.
        QTest::newRow("De125: 125 mm outside, 113.6 mm inside")
            << kPlastic << p << "De125" << double(113.6f) << 113.6 << 125.0 << 0.125;
        QTest::newRow("De125, equivalent sheet")
            << kPlastic << e << "De125" << double(113.6f) << 113.6 << 125.0 << 0.1136;
        QTest::newRow("De400: velocity and loss in its bore")
            << kPlastic << p << "De400" << 376.0 << 376.0 << 400.0 << 0.4;
    }

    void lookUp() {
        QFETCH(QString, material);
        QFETCH(HotLadder, ladder);
        QFETCH(QString, label);
        QFETCH(double, sizingBore);
        QFETCH(double, lossBore);
        QFETCH(double, od);
        QFETCH(double, dc);
        const HotPipeSize *size = findHotSupplyPipe(label, supplyPipeMaterialFromText(material), ladder);
        QVERIFY(size);
        QCOMPARE(static_cast<double>(size->dj), sizingBore);
        QCOMPARE(size->lossBore, lossBore);
        QCOMPARE(static_cast<double>(size->od), od);
        QCOMPARE(size->dc, dc);
    }

    // A plastic pipe "De n" is n mm across outside, on both sheets; the probability sheet
    // lays its insulation over that diameter.
    void plasticOuterDiameterIsItsName_data() {
        QTest::addColumn<HotLadder>("ladder");
        QTest::newRow("probability sheet") << HotLadder::Probability;
        QTest::newRow("equivalent sheet") << HotLadder::Equivalent;
    }

    void plasticOuterDiameterIsItsName() {
        QFETCH(HotLadder, ladder);
        for (const HotPipeSize &size : hotSupplyPipeTable(SupplyPipeMaterial::Plastic, ladder)) {
            const QString label = QString::fromUtf8(size.label);
            QVERIFY(label.startsWith(u"De"));
            const double n = label.mid(2).toDouble();
            QVERIFY2(static_cast<double>(size.od) == n, size.label);
            if (ladder == HotLadder::Probability) QVERIFY2(size.dc == n / 1000, size.label);
        }
    }

    // Labels are matched exactly and within the series.
    void unknownLabels() {
        for (const char *label : {"", "DN 20", "dn20", "De355 ", "DN10"})
            QVERIFY2(!findHotSupplyPipe(QString::fromUtf8(label), SupplyPipeMaterial::Steel, HotLadder::Probability),
                     label);
        QVERIFY(!findHotSupplyPipe(u"De25", SupplyPipeMaterial::Steel, HotLadder::Probability));
        QVERIFY(!findHotSupplyPipe(u"DN25", SupplyPipeMaterial::Plastic, HotLadder::Probability));
        QVERIFY(!findHotSupplyPipe(u"De400", SupplyPipeMaterial::Plastic, HotLadder::Equivalent));
    }

    // The velocity takes the sizing bore: 133.243 L/s in De400 (bore 376) is 1.2 m/s.
    void velocity_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("q");
        QTest::addColumn<float>("v");
        QTest::newRow("De400 at its bound") << "De400" << 133.2437386 << 1.2f;
        QTest::newRow("DN15 at its bound") << "DN15" << 0.094287048 << 0.8f;
        QTest::newRow("zero flow") << "DN15" << 0.0 << 0.0f;
    }

    void velocity() {
        QFETCH(QString, label);
        QFETCH(double, q);
        QFETCH(float, v);
        const SupplyPipeMaterial m = label.startsWith(u"De") ? SupplyPipeMaterial::Plastic : SupplyPipeMaterial::Steel;
        const HotPipeSize *size = findHotSupplyPipe(label, m, HotLadder::Probability);
        QVERIFY(size);
        QVERIFY(std::fabs(hotPipeVelocity(q, *size) - v) < 1e-6f);
    }
};

QTEST_GUILESS_MAIN(TestHotSupplyPipe)
#include "test_hot_supply_pipe.moc"
