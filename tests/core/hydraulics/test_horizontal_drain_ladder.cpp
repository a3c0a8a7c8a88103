// The horizontal-drain ladder: each diameter's capacity at its filling limit against
// Manning worked out by hand, the choice on both sides of every capacity, the labels
// of each material, and the falls.

#include "core/hydraulics/drain_materials.h"
#include "core/hydraulics/horizontal_drain_ladder.h"
#include "core/hydraulics/part_full_search.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::DrainMaterial)

namespace {

// Capacities in L/s of the five diameters, Q = 1000·D²·(θ − sin θ)·v/8 with
// v = R^(2/3)·√I/n at h/D 0.5 (0.10 m) and 0.6 (the others), to four decimals.
struct LadderCase {
    const char *name;
    double n;
    double slope;
    double capacities[5];
};
// clang-format off
constexpr LadderCase kCases[] = {
    {"plastic at 0.026", 0.009, 0.026, {6.0154, 23.8307, 51.3224, 93.0536, 151.3155}},
    {"cast iron at 0.026", 0.013, 0.026, {4.1645, 16.4982, 35.5309, 64.4218, 104.7569}},
    {"steel at 0.026", 0.012, 0.026, {4.5115, 17.8730, 38.4918, 69.7902, 113.4866}},
    {"concrete at 0.026", 0.014, 0.026, {3.8670, 15.3197, 32.9930, 59.8202, 97.2742}},
    {"cast iron at 0.01", 0.013, 0.01, {2.5827, 10.2317, 22.0353, 39.9527, 64.9675}},
    {"plastic at 0.003", 0.009, 0.003, {2.0433, 8.0949, 17.4333, 31.6087, 51.3993}},
};
// clang-format on

QString labelFor(double qp, double n, double slope) {
    const std::optional<HorizontalDrainRow> row = chooseHorizontalDrain(qp, n, slope);
    return row ? QString::fromUtf8(horizontalDrainLabel(*row, DrainMaterial::Plastic)) : QString();
}

}  // namespace

class TestHorizontalDrainLadder : public QObject {
    Q_OBJECT

private slots:
    // Manning's n of GB 50015: cast iron 0.013, steel 0.012; concrete and plastic as the
    // sheets have always taken them.
    void materials_data() {
        QTest::addColumn<DrainMaterial>("material");
        QTest::addColumn<double>("n");
        QTest::newRow("cast iron") << DrainMaterial::CastIron << 0.013;
        QTest::newRow("concrete") << DrainMaterial::Concrete << 0.014;
        QTest::newRow("steel") << DrainMaterial::Steel << 0.012;
        QTest::newRow("plastic") << DrainMaterial::Plastic << 0.009;
    }

    void materials() {
        QFETCH(DrainMaterial, material);
        QTEST(manningN(material), "n");
    }

    void materialTexts() {
        QCOMPARE(drainMaterialFromText(u"排水混凝土管、钢筋混凝土管"), DrainMaterial::Concrete);
        QCOMPARE(drainMaterialFromText(u"排水塑料管"), DrainMaterial::Plastic);
        QVERIFY(!drainMaterialFromText(u"普通钢管、铸铁管"));
    }

    // The published worked example: a DN100 cast-iron drain at 0.02 carrying 3.72 L/s
    // runs about half full at about 0.93 m/s. (Just past half full, the sheets' ladder
    // gives that flow a DN150.)
    void castIronWorkedExample() {
        const std::optional<PartFullSection> s = partFullSearch(0.10, manningN(DrainMaterial::CastIron), 0.02, 3.72);
        QVERIFY(s);
        QVERIFY2(std::fabs(s->filling - 0.5) < 0.01, qPrintable(QString::number(s->filling)));
        QVERIFY2(std::fabs(s->velocity - 0.93) < 0.005, qPrintable(QString::number(s->velocity)));
        QCOMPARE(QString::fromUtf8(sizeHorizontalDrain(3.72, DrainMaterial::CastIron, 0.02)->label),
                 QStringLiteral("DN150"));
    }

    void capacitiesByHand() {
        for (const LadderCase &c : kCases)
            for (std::size_t k = 0; k < HorizontalDrainLadder.size(); ++k) {
                const double q = horizontalDrainCapacity(HorizontalDrainLadder[k], c.n, c.slope);
                QVERIFY2(std::fabs(q - c.capacities[k]) < 6e-5, c.name);
            }
    }

    // Each capacity cut to two decimals takes its row, 0.01 more the next; a flow equal
    // to a capacity takes that row.
    void choiceAtEveryCapacity() {
        const QStringList labels{"d110", "d160", "d225", "d250", "d315"};
        for (const LadderCase &c : kCases)
            for (int k = 0; k < 5; ++k) {
                const double q =
                    horizontalDrainCapacity(HorizontalDrainLadder[static_cast<std::size_t>(k)], c.n, c.slope);
                const double below = std::floor(q * 100) / 100;
                QCOMPARE(labelFor(below, c.n, c.slope), labels[k]);
                QCOMPARE(labelFor(q, c.n, c.slope), labels[k]);
                QCOMPARE(labelFor(below + 0.01, c.n, c.slope), k < 4 ? labels[k + 1] : QString());
            }
    }

    void flowsWithoutARow_data() {
        QTest::addColumn<double>("qp");
        QTest::addColumn<double>("slope");
        QTest::addColumn<QString>("label");
        QTest::newRow("no flow") << 0.0 << 0.026 << "d110";
        QTest::newRow("1.00 at 0.026") << 1.0 << 0.026 << "d110";
        QTest::newRow("negative") << -0.01 << 0.026 << "";
        QTest::newRow("above d315") << 151.32 << 0.026 << "";
        QTest::newRow("level, no flow") << 0.0 << 0.0 << "d110";
        QTest::newRow("level, some flow") << 0.01 << 0.0 << "";
        QTest::newRow("negative slope") << 1.0 << -0.026 << "";
    }

    void flowsWithoutARow() {
        QFETCH(double, qp);
        QFETCH(double, slope);
        QFETCH(QString, label);
        QCOMPARE(labelFor(qp, 0.009, slope), label);
    }

    void labels_data() {
        QTest::addColumn<DrainMaterial>("material");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("cast iron") << DrainMaterial::CastIron
                                   << QStringList{"DN100", "DN150", "DN200", "DN250", "DN300"};
        QTest::newRow("concrete") << DrainMaterial::Concrete << QStringList{"D100", "D150", "D200", "D250", "D300"};
        QTest::newRow("steel") << DrainMaterial::Steel << QStringList{"DN100", "DN150", "DN200", "DN250", "DN300"};
        QTest::newRow("plastic") << DrainMaterial::Plastic << QStringList{"d110", "d160", "d225", "d250", "d315"};
    }

    void labels() {
        QFETCH(DrainMaterial, material);
        QFETCH(QStringList, labels);
        QStringList out;
        for (const HorizontalDrainRow &row : HorizontalDrainLadder)
            out << QString::fromUtf8(horizontalDrainLabel(row, material));
        QCOMPARE(out, labels);
    }

    void falls() {
        QCOMPARE(zf(drainFall(3.3, 0.026)), QStringLiteral("0.0858"));
        QCOMPARE(zf(cumulativeDrainFall(0.0858, drainFall(10, 0.02))), QStringLiteral("0.2858"));
    }
};

QTEST_GUILESS_MAIN(TestHorizontalDrainLadder)
#include "test_horizontal_drain_ladder.moc"
