// The pipe-size ladder of both series, the material rule, velocity and Hazen-Williams
// loss, and the two number functions whose digits reach the cells.

#include "core/hydraulics/supply_pipe.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace quorvel;

// Registers the enum with Qt's meta-type system, so that QTest::addColumn and QFETCH can carry a
// material in the data-driven rows below.
Q_DECLARE_METATYPE(quorvel::SupplyPipeMaterial)

namespace {
// The exact item texts that supplyPipeMaterialFromText maps to Steel, Copper and Plastic; any
// other text, even part of one of them, maps to Copper.
const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kCopper = QStringLiteral("铜管、不锈钢管");
const QString kPlastic = QStringLiteral("各种塑料管、内衬(涂)塑管");
}  // namespace

// The cell texts a sized segment gets, as the sheets write them.
QString velocityCell(double v) {
    // Sizes the sheet to two rows and two columns so that cell (1,1) exists, then returns the text
    // writeSupplyVelocity leaves there, which lets the tests compare the digits exactly as a sheet
    // shows them.
    CalcSheet sheet(0);
    sheet.setRows(2);
    sheet.setCols(2);
    writeSupplyVelocity(sheet, 1, 1, v);
    return sheet.text(1, 1);
}

// Takes a float because hazenWilliamsLoss returns one, so the cell text goes through the
// single-precision rounding path and not the double one.
QString unitLossCell(float i) {
    CalcSheet sheet(0);
    sheet.setRows(2);
    sheet.setCols(2);
    writeSupplyUnitLoss(sheet, 1, 1, i);
    return sheet.text(1, 1);
}

class TestSupplyPipe : public QObject {
    Q_OBJECT

private slots:
    // The ladders as the sheets print them, and bounds that are the flow filling each
    // bore at its velocity limit (pi = 3.1415926), so a typo in a row shows here.
    void laddersHoldTheirSizes() {
        // DN125 is absent from the steel and copper ladder, so a flow just above DN100 goes
        // straight to DN150.
        const QStringList dn{"DN15", "DN20",  "DN25",  "DN32",  "DN40",  "DN50", "DN65",
                             "DN80", "DN100", "DN150", "DN200", "DN250", "DN300"};
        const QStringList de{"De20",  "De25",  "De32",  "De40",  "De50",  "De63",  "De75", "De90",
                             "De110", "De160", "De225", "De250", "De315", "De355", "De400"};
        // Steel and copper share the DN labels, while plastic uses the De series; each ladder must
        // match its list in count and in order.
        for (const auto &[material, labels] :
             {std::pair{SupplyPipeMaterial::Steel, dn}, std::pair{SupplyPipeMaterial::Copper, dn},
              std::pair{SupplyPipeMaterial::Plastic, de}}) {
            const auto ladder = supplyPipeTable(material);
            QCOMPARE(static_cast<qsizetype>(ladder.size()), labels.size());
            double previous = 0;
            for (std::size_t k = 0; k < ladder.size(); ++k) {
                const SupplyPipeSize &s = ladder[k];
                QCOMPARE(QString::fromUtf8(s.label), labels[static_cast<qsizetype>(k)]);
                const double dj = static_cast<double>(s.dj);
                // dj is in mm and vmax in m/s, so dj²·vmax is in mm²·m/s, which is 1e-3 L/s per
                // unit; dividing by 1000 gives L/s. For DN15, dj 14.75 and vmax 1.0 give
                // π/4·217.5625/1000 = 0.170873 L/s.
                const double capacity = 3.1415926 / 4 * dj * dj * s.vmax / 1000;
                QVERIFY2(std::fabs(capacity - s.bound()) < 1e-8 * capacity, s.label);
                // Bounds must rise strictly from one size to the next; previous starts at 0, so
                // the first bound must also be positive.
                QVERIFY(s.bound() > previous);
                previous = s.bound();
            }
        }
    }

    // Flows are in L/s, and each case sits on a bound, just below it or just above it; an empty
    // label means selectSupplyPipe returned no size.
    void selectSupplyPipeCases_data() {
        QTest::addColumn<SupplyPipeMaterial>("material");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("label");  // empty: out of range
        const auto steel = SupplyPipeMaterial::Steel;
        const auto copper = SupplyPipeMaterial::Copper;
        const auto plastic = SupplyPipeMaterial::Plastic;
        QTest::newRow("steel zero") << steel << 0.0 << "DN15";
        QTest::newRow("steel 0.170") << steel << 0.170 << "DN15";
        // A flow equal to the full-precision bound keeps the size, while one that only exceeds it
        // past the printed digits already moves up a size.
        QTest::newRow("steel on the DN15 bound") << steel << 0.170873185 << "DN15";
        QTest::newRow("steel past the printed digits") << steel << 0.1708731855 << "DN20";
        QTest::newRow("steel 0.171") << steel << 0.171 << "DN20";
        QTest::newRow("steel 1.0") << steel << 1.0 << "DN32";
        // Uses the fifth ladder entry's own bound(), so the case on the DN40 bound holds exactly,
        // with no digits typed in.
        QTest::newRow("steel on the DN40 bound") << steel << kDnLadder[4].bound() << "DN40";
        QTest::newRow("steel above DN40 at 1.2 m/s") << steel << 1.508 << "DN50";
        QTest::newRow("steel above DN100: no DN125") << steel << 15.587 << "DN150";
        QTest::newRow("steel 131.510") << steel << 131.510 << "DN300";
        QTest::newRow("steel on the DN300 bound") << steel << 131.5109932 << "DN300";
        // A flow above the largest bound has no size, and a negative flow likewise has none.
        QTest::newRow("steel 131.511") << steel << 131.511 << "";
        QTest::newRow("steel negative") << steel << -0.001 << "";
        QTest::newRow("copper 1.0") << copper << 1.0 << "DN32";
        QTest::newRow("copper 131.511") << copper << 131.511 << "";
        QTest::newRow("plastic zero") << plastic << 0.0 << "De20";
        QTest::newRow("plastic on the De20 bound") << plastic << 0.201061926 << "De20";
        QTest::newRow("plastic just above De20") << plastic << 0.201061927 << "De25";
        QTest::newRow("plastic 1.0") << plastic << 1.0 << "De40";
        QTest::newRow("plastic 10.0") << plastic << 10.0 << "De110";
        QTest::newRow("plastic above De110") << plastic << 15.0 << "De160";
        QTest::newRow("plastic 199.865") << plastic << 199.865 << "De400";
        QTest::newRow("plastic 199.866") << plastic << 199.866 << "";
        QTest::newRow("plastic negative") << plastic << -1.0 << "";
        // NaN and infinity must also produce no size and must not fall through to the last entry.
        QTest::newRow("no number") << steel << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("infinite") << plastic << std::numeric_limits<double>::infinity() << "";
    }

    void selectSupplyPipeCases() {
        QFETCH(SupplyPipeMaterial, material);
        QFETCH(double, q);
        QFETCH(QString, label);
        const auto size = selectSupplyPipe(q, material);
        // With no size the label becomes an empty QString, which matches the empty expected label
        // of the out-of-range rows.
        QCOMPARE(size ? QString::fromUtf8(size->label) : QString(), label);
    }

    // Each text must give its material, the Hazen-Williams C of that material, and the first size
    // of the ladder it uses.
    void materialFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<SupplyPipeMaterial>("material");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("smallest");
        QTest::newRow("steel") << kSteel << SupplyPipeMaterial::Steel << 100 << "DN15";
        QTest::newRow("copper") << kCopper << SupplyPipeMaterial::Copper << 130 << "DN15";
        QTest::newRow("plastic") << kPlastic << SupplyPipeMaterial::Plastic << 140 << "De20";
        // Anything else sizes on the DN ladder with copper's coefficient.
        QTest::newRow("empty") << QString() << SupplyPipeMaterial::Copper << 130 << "DN15";
        // Matching is made on the whole text, so a prefix of the steel item counts as an unknown
        // text.
        QTest::newRow("part of the steel item")
            << QStringLiteral("普通钢管") << SupplyPipeMaterial::Copper << 130 << "DN15";
        QTest::newRow("velocity item") << QStringLiteral("调用给水水力计算工具") << SupplyPipeMaterial::Copper << 130
                                       << "DN15";
    }

    void materialFromText() {
        QFETCH(QString, text);
        QFETCH(SupplyPipeMaterial, material);
        QFETCH(int, c);
        QFETCH(QString, smallest);
        const SupplyPipeMaterial got = supplyPipeMaterialFromText(text);
        QCOMPARE(got, material);
        QCOMPARE(hazenWilliamsC(got), c);
        QCOMPARE(QString::fromUtf8(supplyPipeTable(got).front().label), smallest);
    }

    // Velocity texts: the cut to five characters, then half-even to two decimals.
    void velocityText_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("velocity");
        // Steel and copper pick the same DN32 at 1.0 L/s and show the same velocity, so the two
        // share bores.
        QTest::newRow("steel 1.0") << kSteel << 1.0 << "DN32"
                                   << "1.05";
        QTest::newRow("copper 1.0") << kCopper << 1.0 << "DN32"
                                    << "1.05";
        QTest::newRow("plastic 1.0") << kPlastic << 1.0 << "De40"
                                     << "0.98";
        // At 10.0 L/s the velocity text drops its trailing zero and reads "1.2".
        QTest::newRow("plastic 10.0") << kPlastic << 10.0 << "De110"
                                      << "1.2";
        QTest::newRow("steel 1.581") << kSteel << 1.581 << "DN50"
                                     << "0.74";
        QTest::newRow("zero") << kSteel << 0.0 << "DN15"
                              << "0";
        // 4000 * 199.865 / (pi * 376^2) = 1.79998...: the De400 bore, cut to 1.799.
        QTest::newRow("plastic 199.865") << kPlastic << 199.865 << "De400"
                                         << "1.8";
    }

    void velocityText() {
        QFETCH(QString, material);
        QFETCH(double, q);
        QFETCH(QString, label);
        QFETCH(QString, velocity);
        // The material passes through its text, as it does on a sheet, before the size is chosen
        // and the velocity is computed from q and that size's bore.
        const auto size = selectSupplyPipe(q, supplyPipeMaterialFromText(material));
        QVERIFY(size);
        QCOMPARE(QString::fromUtf8(size->label), label);
        QCOMPARE(velocityCell(supplyPipeVelocity(q, static_cast<double>(size->dj))), velocity);
    }

    void velocityCut_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("text");
        // 0.78353204 is cut to 0.7835 first; half-even to two decimals then gives 0.78.
        QTest::newRow("cut before rounding") << 0.78353204 << "0.78";
        QTest::newRow("cut to .8459, then up") << 0.84599 << "0.85";
        // 0.84500001 cuts to .8450, a half that goes to the even 0.84.
        QTest::newRow("half after the cut") << 0.84500001 << "0.84";
        // 0.8550004 is cut to .8550, a half whose kept digit 5 is odd, so it rounds up to 0.86.
        QTest::newRow("odd half goes up") << 0.8550004 << "0.86";
        QTest::newRow("above one") << 1.0413842 << "1.04";
        // A whole value is written without decimals.
        QTest::newRow("whole") << 2.0 << "2";
    }

    void velocityCut() {
        QFETCH(double, v);
        QFETCH(QString, text);
        QCOMPARE(velocityCell(v), text);
    }

    // i = 105 C^-1.85 dj^-4.87 q^1.85 (dj in m, q in m3/s), kept in single precision.
    void hazenWilliams_data() {
        QTest::addColumn<int>("c");
        QTest::addColumn<float>("dj");
        QTest::addColumn<double>("q");
        QTest::addColumn<QString>("single");  // the float's own seven-digit text
        QTest::addColumn<QString>("cell");
        // 105 * 100^-1.85 * 0.026^-4.87 * 0.0004165^1.85 = 0.61172588
        QTest::newRow("steel DN25") << 100 << 26.0f << 0.4165 << ".6117259"
                                    << "0.612";
        // 105 * 140^-1.85 * 0.029^-4.87 * 0.0005836^1.85 = 0.35998753
        QTest::newRow("plastic De32") << 140 << 29.0f << 0.5836 << ".3599875"
                                      << "0.36";
        // 105 * 130^-1.85 * 0.052^-4.87 * 0.002313^1.85 = 0.30703136
        QTest::newRow("copper DN50") << 130 << 52.0f << 2.313 << ".3070314"
                                     << "0.307";
        // Zero flow gives zero loss whatever C and bore are used.
        QTest::newRow("no flow") << 100 << 14.75f << 0.0 << "0"
                                 << "0";
    }

    void hazenWilliams() {
        QFETCH(int, c);
        QFETCH(float, dj);
        QFETCH(double, q);
        QFETCH(QString, single);
        QFETCH(QString, cell);
        // The loss is checked twice: as the float's seven-digit text, with no leading zero, and as
        // the cell, rounded half-even to three decimals, so 0.3599875 gives 0.360 and shows as
        // "0.36".
        const float i = hazenWilliamsLoss(c, dj, q);
        QCOMPARE(numberText(i), single);
        QCOMPARE(unitLossCell(i), cell);
    }

    // Each row gives a value and the number that fiveCharCut must return; an infinity marks a
    // value whose whole part cannot fit into five characters.
    void fiveCharCutCases_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("cut");
        QTest::newRow("four decimals below 1") << 0.59855 << 0.5985;
        QTest::newRow("three below 10") << 1.58113883 << 1.581;
        QTest::newRow("two below 100") << 12.3456 << 12.34;
        QTest::newRow("one below 1000") << 123.456 << 123.4;
        QTest::newRow("whole from 1000") << 1234.56 << 1234.0;
        QTest::newRow("whole number kept") << 99999.0 << 99999.0;
        QTest::newRow("short text whole") << 0.5 << 0.5;
        QTest::newRow("truncates, never rounds") << 0.99999 << 0.9999;
        QTest::newRow("zero") << 0.0 << 0.0;
        // The value is first written to fifteen significant digits, here "1", so the cut starts
        // from 1 and not from 0.9999.
        QTest::newRow("fifteen digits first") << 0.99999999999999994 << 1.0;
        QTest::newRow("negative keeps its sign") << -0.5985 << -0.598;
        QTest::newRow("below -10000 the whole part still fits") << -9999.5 << -9999.0;
        // Whole parts that five characters cannot hold have no cut: "1.58113883008419E+15"
        // would read 1.581 and size a pipe for it.
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("exponent form") << 1.58113883008419e15 << inf;
        // 99999 still fits in five characters, while 100000 needs six and so has no cut.
        QTest::newRow("100000") << 100000.0 << inf;
        QTest::newRow("six whole digits") << 123456.7 << inf;
        // -9999.5 keeps -9999, but -10000 has no cut and returns negative infinity.
        QTest::newRow("-10000") << -10000.0 << -inf;
        QTest::newRow("infinity stays") << inf << inf;
        // Far below the fourth decimal: written out in full, it cuts to 0.
        QTest::newRow("tiny") << 2e-17 << 0.0;
        QTest::newRow("tiny, with digits") << 1.58113883e-16 << 0.0;
    }

    void fiveCharCutCases() {
        QFETCH(double, x);
        QFETCH(double, cut);
        QCOMPARE(fiveCharCut(x), cut);
    }

    // Single-precision values round on their own seven-digit text.
    void roundHalfEvenSingle_data() {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The seven-digit text of 0.0125f is an exact half, so it rounds to the even digit 2;
        // 0.0135f goes to 4 by the same rule.
        QTest::newRow("half to even down") << 0.0125f << 3 << "0.012";
        QTest::newRow("half to even up") << 0.0135f << 3 << "0.014";
        QTest::newRow("2.5 to whole") << 2.5f << 0 << "2";
        QTest::newRow("3.5 to whole") << 3.5f << 0 << "4";
        QTest::newRow("0.2345 is a half") << 0.2345f << 3 << "0.234";
        QTest::newRow("off the half") << 0.6117259f << 3 << "0.612";
        // 3.544560 is past the half at the third decimal, so it rounds up to 3.545.
        QTest::newRow("U0 of a flat") << 3.544560f << 3 << "3.545";
        // A value that rounds to zero is shown as "0", with no minus sign.
        QTest::newRow("negative") << -0.0004f << 3 << "0";
        QTest::newRow("nothing to drop") << 0.5f << 3 << "0.5";
    }

    void roundHalfEvenSingle() {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(zf(roundHalfEven(value, decimals)), text);
    }

    // Why the single overload exists: the float 0.0125f is 0.01250000018626... as a
    // double, which is no half and would show 0.013 beside an i of "0.0125".
    void singleAndDoubleDiffer() {
        // As a double, 0.0125f is just above the half, so it rounds up to 0.013; the float
        // overload reads its seven-digit text and gives 0.012.
        QCOMPARE(zf(roundHalfEven(static_cast<double>(0.0125f), 3)), QStringLiteral("0.013"));
        QCOMPARE(zf(roundHalfEven(0.0125f, 3)), QStringLiteral("0.012"));
    }
};

// Builds a main function that runs the test object with no GUI application.
QTEST_GUILESS_MAIN(TestSupplyPipe)
#include "test_supply_pipe.moc"
