// What the automatic storm design guarantees: it carries every row of the line, a
// segment without a catchment area of its own included, at no less than the flow above;
// its pipes run full between 0.75 m/s and their material's greatest velocity, none more
// than two sizes below the pipe above; it keeps every pipe under at least the minimum
// cover at both ends, leaving a manhole lower where the ground falls faster than the
// steepest slope allowed; and it names the rows whose flow no pipe of its ladder carries. The cells of the worked
// sheets were computed apart from this program, from GB 50014's formulas (q = A(1 + C·lgP)/(t + b)^n, Q = ψ·q·F,
// Manning's full-bore v = (D/4)^(2/3)·√s/n), its slope table and the ladder, each column rounded as the sheet shows it.

#include "core/outdoor/pipe_material_table.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QTest>
#include <algorithm>
#include <cmath>

using namespace quorvel;
using namespace quorvel::test;
using Col = StormCol;

Q_DECLARE_METATYPE(quorvel::StormParams)

namespace {

// Columns 5 to 20 of a row.
QStringList results(const CalcSheet &sheet, int row) {
    QStringList out;
    for (int c = Col::TotalArea; c <= Col::Cover; ++c) out << sheet.text(row, c);
    return out;
}

StormParams headAt(const QString &ground) {
    StormParams params;
    params.headGround = ground;
    return params;
}

// A 1350, C 1, P 1, b 5, n 0.65, ψ0 0.5: the steep line of the issue.
StormParams steepLineParams() {
    StormParams params = headAt(QStringLiteral("20"));
    params.a = QStringLiteral("1350");
    params.c = QStringLiteral("1");
    params.b = QStringLiteral("5");
    params.n = QStringLiteral("0.65");
    params.runoff = QStringLiteral("0.5");
    return params;
}

}  // namespace

class TestStormAutomatic : public QObject {
    Q_OBJECT

private slots:
    // A segment that only carries the flow from upstream: row 2 has no area of its own.
    // With the panel's defaults and a head at 50 m:
    //   1: q 291.974, Q 248.178: at 0.003 D500 carries 206.8, D600 336.2; a D500 carries it
    //      from 0.0044 (250.542 L/s) and ends at 48.5 − 0.176 = 48.324, above the D600's
    //      48.4 − 0.12 = 48.28: D500, v 1.276, t2 0.52.
    //   2: t 11.04, q 276.107, 0.85·1·276.107 = 234.69 falls below the 248.178 arriving,
    //      which stays its design flow; the ground falls 0.1 m over 40 m (0.0025), where a
    //      D600 carries it from 48.224 to 48.124; the D500 on 0.0044 ends higher, at 48.148.
    //   3: t 12.08, q 262.278, Q 1.7·262.278 = 445.873: a D600 would need 0.0053 and end at
    //      47.836; a D700 carries it on the ground's 0.0025 (462.969 L/s) from
    //      48.148 − 0.2 = 47.948 down to 47.848.
    void segmentWithoutItsOwnArea_data() {
        QTest::addColumn<QString>("area");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
    }
    void segmentWithoutItsOwnArea() {
        QFETCH(QString, area);
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {"1,2,40,1,,,,49.8", "2,3,40,,,,,49.7", "3,4,40,1,,,,49.6"});
        sheet->setText(2, Col::Area, area);
        const RunResult result = runAutomaticStorm(headAt(QStringLiteral("50")), *sheet);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, 3);
        QCOMPARE(results(*sheet, 1),
                 (QStringList{"1", "0.85", "10", "0.52", "291.974", "248.178", "500", "0.0044", "1.276", "250.542",
                              "0.176", "48.5", "48.324", "49.8", "1.476", "0.976"}));
        QCOMPARE(results(*sheet, 2),
                 (QStringList{"1", "0.85", "11.04", "0.52", "276.107", "248.178", "500", "0.0044", "1.276", "250.542",
                              "0.176", "48.324", "48.148", "49.7", "1.552", "1.052"}));
        QCOMPARE(results(*sheet, 3),
                 (QStringList{"2", "0.85", "12.08", "0.55", "262.278", "445.873", "700", "0.0025", "1.203", "462.969",
                              "0.1", "47.948", "47.848", "49.6", "1.752", "1.052"}));
    }

    // The pass ends at the first row with neither a length nor an area; a row with an
    // area and no length is still a segment, as it always was, and its missing length is
    // named before the run, as a length of 0 is: every segment is a pipe.
    void automaticPassEnds_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("computed");
        QTest::addColumn<QString>("named");
        QTest::newRow("blank row") << QStringList{"1,2,40,0.5,,,,50", ",,,,,,,", "3,4,40,0.5,,,,49.8"} << 1
                                   << "第3行未计算：第2行的长度和本段汇水面积均为空，计算在该行之前结束。";
        QTest::newRow("length 0, area 0")
            << QStringList{"1,2,40,0.5,,,,50", "2,3,0,0,,,,49.9"} << 0 << "第2行长度(m)应为大于0的数字";
        QTest::newRow("node numbers only") << QStringList{"1,2,40,0.5,,,,50", "2,3,,,,,,"} << 1 << "";
        QTest::newRow("area without length")
            << QStringList{"1,2,40,0.5,,,,50", "2,3,,0.5,,,,49.9"} << 0 << "第2行未输入长度(m)";
    }
    void automaticPassEnds() {
        QFETCH(QStringList, segments);
        QFETCH(int, computed);
        QFETCH(QString, named);
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, segments);
        const RunResult result = runAutomaticStorm(headAt(QStringLiteral("50")), *sheet);
        QCOMPARE(result.rowsComputed, computed);
        for (int r = 1; r <= segments.size(); ++r) QCOMPARE(!sheet->isEmpty(r, Col::Flow), r <= computed);
        QStringList boxes;
        for (const CalcMessage &m : result.messages) boxes << m.text;
        QCOMPARE(boxes.join(u'\n'), named);
    }

    // The ground falls 4 m over row 2, faster than the steepest slope of the D500 laid
    // there (0.03). Without the cover rule the pipe came out of the ground. Cover kept: the
    // lesser of ys(8) 1.00 and 0.7 m. The flow never falls below the 464.414 L/s of row 1.
    //   1: q 1350/15^0.65 = 232.207, Q 0.5·4·232.207 = 464.414: D700 at 0.003, from
    //      20 − 0.7 − 1 = 18.3 down to 18.0.
    //   2: t 12.52, q 209.912, ψ·q·F 440.815 < 464.414: D500 (two sizes below D700) at its
    //      steepest 0.03 (v 0.125^(2/3)·√0.03/0.013 = 3.331 m/s) carries 654 L/s and falls
    //      3 m; crown to crown it would start at 18.2, invert to invert 18.0, its crown
    //      above the ground at its lower end. It leaves manhole 2 at
    //      15.7 − 0.7 − 0.5 + 3 = 17.5, a drop of 0.5 m, down to 14.5: cover 0.7.
    //   3: t 12.52 + 2·0.5 = 13.52, q 202.473, Q 464.414: D300 to D500 at the ground's 0.01
    //      carry at most 378 L/s, D600 614.119; crown to crown at 14.4, down to 13.6:
    //      cover 14.9 − 13.6 − 0.6 = 0.7.
    void pipesStayUnderTheGround() {
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {"1,2,100,4,,,,19.7", "2,3,100,0.2,,,,15.7", "3,4,80,0.1,,,,14.9"});
        const RunResult result = runAutomaticStorm(steepLineParams(), *sheet);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(results(*sheet, 1), (QStringList{"4", "0.5", "10", "1.26", "232.207", "464.414", "700", "0.003",
                                                  "1.318", "507.226", "0.3", "18.3", "18", "19.7", "1.7", "1"}));
        QCOMPARE(results(*sheet, 2), (QStringList{"4.2", "0.5", "12.52", "0.5", "209.912", "464.414", "500", "0.03",
                                                  "3.331", "654.04", "3", "17.5", "14.5", "15.7", "1.2", "0.7"}));
        QCOMPARE(results(*sheet, 3), (QStringList{"4.3", "0.5", "13.52", "0.61", "202.473", "464.414", "600", "0.01",
                                                  "2.172", "614.119", "0.8", "14.4", "13.6", "14.9", "1.3", "0.7"}));
    }

    // GB 50014 lets one drop in a drop manhole be at most 4 m behind an inflow pipe of 300
    // to 600 mm. With the panel's defaults and a head at 50 m, a D300 (24.818 L/s on 0.0031,
    // from 48.7 to 48.545) is followed on ground falling 8 m over 50 m by a D300 at its
    // steepest 0.05 (3.059 m/s), falling 2.5 m; to keep 0.7 m over its crown at 41.8 it
    // leaves its upper manhole at 41.8 − 0.7 − 0.3 + 2.5 = 43.3, 5.245 m below the pipe
    // arriving. The levels stand as laid, and the drop is named after the run.
    void dropBeyondTheCodeNamed() {
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {"1,2,50,0.1,,,,49.8", "2,3,50,0.05,,,,41.8"});
        const RunResult result = runAutomaticStorm(headAt(QStringLiteral("50")), *sheet);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(
            (QStringList{sheet->text(2, Col::Diameter), sheet->text(2, Col::Slope), sheet->text(2, Col::UpperInvert),
                         sheet->text(2, Col::LowerInvert), sheet->text(2, Col::Cover)}),
            (QStringList{"300", "0.05", "43.3", "40.8", "0.7"}));
        QCOMPARE(sheet->text(1, Col::LowerInvert), QStringLiteral("48.545"));
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("第2行管道起点跌水5.245m，超过一次跌水高度的限值（进水管管径不大于200mm时为6m，"
                                "300～600mm时为4m），请增设跌水井。"));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
    }

    // What the design guarantees on every ground: flat lines (ground falling 0.01 to 0.05 m
    // a row), saw-tooth, steep and rising grounds, mixed ones, with a head cover below and
    // above 0.7 m and every pipe material. Checked from the sheet's own cells with the
    // code's rules, computed here:
    // - Manning's full-bore v = (1/n)·(D/4)^(2/3)·S^(1/2) (D in m) lies between 0.75 m/s
    //   and the material's greatest (GB 50014: 10 m/s for metal pipes, 5 m/s for others;
    //   every item of the list names a non-metal pipe, so 5 m/s throughout);
    // - no pipe is more than two sizes of the ladder (100 mm apart) below the pipe above;
    // - every pipe carries its flow full (column 14 at least column 10), and no flow falls
    //   below the flow above;
    // - every crown lies at least the minimum cover (the lesser of ys(8) and 0.7 m) below
    //   the ground at both ends, and a pipe leaves its upper manhole neither above the
    //   arriving crown nor above the arriving invert;
    // - the run's one box names exactly the drops higher than GB 50014 allows behind the
    //   pipe above (6 m behind up to D200, 4 m behind D300 to D600), each with its height.
    void designGuarantees_data() {
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        // One row a fall (negative: rising ground), lengths 60, 80, 100 in turn.
        const auto line = [](double head, const QList<double> &falls, double area, int length = 0) {
            QStringList rows;
            double ground = head;
            for (qsizetype k = 0; k < falls.size(); ++k) {
                ground -= falls[k];
                rows << QStringLiteral("%1,%2,%3,%4,,,,%5")
                            .arg(k + 1)
                            .arg(k + 2)
                            .arg(length ? length : 60 + 20 * (k % 3))
                            .arg(area)
                            .arg(ground, 0, 'f', 2);
            }
            return rows;
        };
        const auto params = [](const QString &head, const QString &cover, const QString &material) {
            StormParams p;
            p.headGround = head;
            p.cover = cover;
            p.material = material;
            if (const auto n = stormRoughnessText(material)) p.roughness = *n;
            return p;
        };
        const QString concrete = QStringLiteral("混凝土管、钢筋混凝土管");
        const QStringList materials = stormMaterialItems();

        // The flat lines of A 1350, C 1, b 5, n 0.65, ψ 0.5, a head at 10 m: ground
        // falling 0.01 to 0.05 m a row over 60 to 120 m.
        StormParams flatCity = params(QStringLiteral("10"), QStringLiteral("1.00"), concrete);
        flatCity.a = QStringLiteral("1350");
        flatCity.c = QStringLiteral("1");
        flatCity.b = QStringLiteral("5");
        flatCity.n = QStringLiteral("0.65");
        flatCity.runoff = QStringLiteral("0.5");
        const QList<double> gentle{0.01, 0.03, 0.05, 0.02, 0.04, 0.01, 0.05, 0.03, 0.02, 0.04, 0.01, 0.05};
        for (double area : {0.3, 1.0, 2.5, 6.0}) {
            QStringList rows;
            double ground = 10;
            for (qsizetype k = 0; k < gentle.size(); ++k) {
                ground -= gentle[k];
                rows << QStringLiteral("%1,%2,%3,%4,,,,%5")
                            .arg(k + 1)
                            .arg(k + 2)
                            .arg(60 + 20 * (k % 4))
                            .arg(area)
                            .arg(ground, 0, 'f', 2);
            }
            QTest::addRow("flat, %g ha a row", area) << flatCity << rows;
        }
        // Saw-tooth ground below a head at 25 m, twelve rows of 50 m and 0.6 ha, the panel's
        // defaults: the steep rows invited pipes six sizes below the pipe above.
        QStringList saw;
        const QStringList sawGround{"23.80", "24.60", "23.40", "24.20", "23.00", "23.80",
                                    "22.60", "23.40", "22.20", "23.00", "21.80", "22.60"};
        for (int k = 0; k < sawGround.size(); ++k)
            saw << QStringLiteral("%1,%2,50,0.6,,,,%3").arg(k + 1).arg(k + 2).arg(sawGround[k]);
        for (const QString &material : materials)
            QTest::addRow("saw-tooth, %s", qPrintable(material))
                << params(QStringLiteral("25"), QStringLiteral("1.00"), material) << saw;

        // Falls per row from a head at 50 m.
        const QList<double> steep{3, 4, 2.5, 6, 3.5};
        const QList<double> flat{0, 0, 0, 0, 0};
        const QList<double> rising{-0.3, -0.5, -0.2, -0.6};
        const QList<double> mixed{2, -0.5, 5, 0, -1.2, 0.05, 8};
        for (const QString &material : materials) {
            for (const QString cover : {"1.00", "0.5", "1.5"}) {
                const StormParams p = params(QStringLiteral("50"), cover, material);
                const QByteArray mb = material.toUtf8();
                const QByteArray cb = cover.toUtf8();
                const char *m = mb.constData();
                const char *c = cb.constData();
                QTest::addRow("steep, cover %s, %s", c, m) << p << line(50, steep, 0.8);
                QTest::addRow("flat, cover %s, %s", c, m) << p << line(50, flat, 0.8);
                QTest::addRow("rising, cover %s, %s", c, m) << p << line(50, rising, 0.8);
                QTest::addRow("mixed, cover %s, %s", c, m) << p << line(50, mixed, 0.8);
                QTest::addRow("steep, large flows, cover %s, %s", c, m) << p << line(50, steep, 6);
                QTest::addRow("mixed, small flows, cover %s, %s", c, m) << p << line(50, mixed, 0.05);
            }
            // Long steep lines of growing flows, where the pipes jump in size on ground
            // falling 3 % (plastic D500 ran 6.2 m/s at 0.05, concrete D1400 6.0 m/s at 0.025).
            QTest::addRow("steep, growing, %s", qPrintable(material))
                << params(QStringLiteral("80"), QStringLiteral("1.00"), material)
                << line(80, QList<double>(10, 3), 3, 100);
            QTest::addRow("steep 5 %%, %s", qPrintable(material))
                << params(QStringLiteral("80"), QStringLiteral("1.00"), material)
                << line(80, QList<double>(8, 5), 0.6, 100);
        }
        // Large flows on level and gentle ground (P 3, ψ0 0.9), where no diameter carries
        // the flow on the ground's slope and the design lays one on a steeper slope; the
        // issue's flat line among them.
        StormParams bigCity = params(QStringLiteral("20"), QStringLiteral("1.00"), concrete);
        bigCity.p = QStringLiteral("3");
        bigCity.runoff = QStringLiteral("0.9");
        for (double area : {8.0, 15.0}) {
            QTest::addRow("large flows, level ground, %g ha a row", area) << bigCity << line(20, flat, area, 200);
            QTest::addRow("large flows, 0.1 m a row, %g ha a row", area)
                << bigCity << line(20, QList<double>(5, 0.1), area, 200);
        }
        QTest::newRow("the issue's flat line")
            << bigCity
            << QStringList{"1,2,200,40,,,,19.9", "2,3,200,30,,,,19.8", "3,4,200,5,,,,19.7", "4,5,200,0,,,,19.6"};
        // The head's ground lies above row 1's steep fall too.
        QTest::newRow("steep first segment") << params(QStringLiteral("50"), QStringLiteral("1.00"), concrete)
                                             << QStringList{"1,2,50,1,,,,44", "2,3,60,1,,,,43.9"};
    }
    void designGuarantees() {
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, segments);
        const RunResult result = runAutomaticStorm(params, *sheet);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, static_cast<int>(segments.size()));
        QStringList drops;
        const double minCover = std::min(params.cover.toDouble(), 0.7);
        const double n = params.roughness.toDouble();
        constexpr double kMaxVelocity = 5;
        constexpr double kMm = 1e-9;
        const double head = params.headGround.toDouble();
        for (int r = 1; r <= segments.size(); ++r) {
            const double d = sheet->number(r, Col::Diameter) / 1000;
            const double slope = sheet->number(r, Col::Slope);
            const double upper = sheet->number(r, Col::UpperInvert);
            const double lower = sheet->number(r, Col::LowerInvert);
            const double groundAbove = r == 1 ? head : sheet->number(r - 1, Col::Ground);
            const QString where = QStringLiteral("row %1: %2").arg(r).arg(results(*sheet, r).join(u' '));
            const double v = std::pow(d / 4, 2.0 / 3) * std::sqrt(slope) / n;
            QVERIFY2(v >= 0.75 && v <= kMaxVelocity, qPrintable(where));
            QVERIFY2(sheet->number(r, Col::Capacity) >= sheet->number(r, Col::Flow), qPrintable(where));
            QVERIFY2(sheet->number(r, Col::Cover) >= minCover - kMm, qPrintable(where));
            QVERIFY2(sheet->number(r, Col::Ground) - lower - d >= minCover - kMm, qPrintable(where));
            QVERIFY2(groundAbove - upper - d >= minCover - kMm, qPrintable(where));
            if (r == 1) continue;
            const double dAbove = sheet->number(r - 1, Col::Diameter) / 1000;
            QVERIFY2(d >= dAbove - 0.2 - kMm, qPrintable(where));
            QVERIFY2(sheet->number(r, Col::Flow) >= sheet->number(r - 1, Col::Flow), qPrintable(where));
            const double arriving = sheet->number(r - 1, Col::LowerInvert);
            QVERIFY2(upper <= arriving + kMm, qPrintable(where));
            QVERIFY2(upper + d <= arriving + dAbove + kMm, qPrintable(where));
            const double drop = std::round((std::min(arriving, arriving + dAbove - d) - upper) * 1000) / 1000;
            if (drop > (dAbove <= 0.2 ? 6 : dAbove <= 0.6 ? 4 : 1e9))
                drops << QStringLiteral("第%1行管道起点跌水%2m，").arg(r).arg(numberText(drop));
        }
        if (drops.isEmpty()) {
            QVERIFY(result.messages.empty());
            return;
        }
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        const QStringList lines = result.messages[0].text.split(u'\n');
        QCOMPARE(lines.size(), drops.size());
        for (qsizetype i = 0; i < lines.size(); ++i) QVERIFY2(lines[i].startsWith(drops[i]), qPrintable(lines[i]));
    }

    // 42 ha at ψ 0.9 need 12,677.855 L/s below a D1600, where the smallest slope is
    // 0.0005 and the ground falls 0.0002: no diameter from D1400 up carries the flow on
    // the slope the ground gives (D2900 carries 9,169 L/s at 0.0005). Each carries it on a
    // steeper slope within its own limit in the table and 5 m/s full, and ends the 250 m
    // lower the steeper it is: D1900 on 0.0092 (4.492 m/s) at 4.2, D2000 on 0.007 at 4.65,
    // D2200 on 0.0042 at 5.15, D2400 on 0.0027 at 5.325; D2500 on 0.0022 (0.625^(2/3)·
    // √0.0022/0.013 = 2.637 m/s, 2500²·2.637·π/4000 = 12,944.343 L/s) leaves crown to
    // crown at 6.8 + 1.6 − 2.5 = 5.9 and ends highest, at 5.35, as D2600 and D2700 on
    // flatter slopes do: the smallest of them is laid, 1.15 m above the D1900.
    //   1: 12 ha at P 3: q 1386·(1 + 0.69·lg3)/11.4^0.64 = 388.096, Q 4191.437: D1600 at
    //      0.003 (D1500 would need 0.0036 and end at 6.78, 2 cm below).
    //   2: t 10 + 2·1.46 = 12.92, q 335.393, Q 0.9·42·335.393 = 12677.855; fall
    //      250·0.0022 = 0.55: depth 4.55, cover 2.05.
    void shallowestOfThePipesThatCarry() {
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {"1,2,200,12,0.9,,,9.95", "2,3,250,30,0.9,,,9.9"});
        StormParams params = headAt(QStringLiteral("10"));
        params.p = QStringLiteral("3");
        const RunResult result = runAutomaticStorm(params, *sheet);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(results(*sheet, 1), (QStringList{"12", "0.9", "10", "1.46", "388.096", "4191.437", "1600", "0.003",
                                                  "2.287", "4598.286", "0.6", "7.4", "6.8", "9.95", "3.15", "1.55"}));
        QCOMPARE(results(*sheet, 2),
                 (QStringList{"42", "0.9", "12.92", "1.58", "335.393", "12677.855", "2500", "0.0022", "2.637",
                              "12944.343", "0.55", "5.9", "5.35", "9.9", "4.55", "2.05"}));
    }

    // The flat line of the issue: P 3, ψ0 0.9, the head at 20 m, 200 m segments of 40, 30,
    // 5 and 0 ha on ground falling 0.1 m each (0.0005). Row 1 (q 388.096, Q 13,971.456)
    // takes D2400 on 0.0032 (14,005.974 L/s), which ends at 16.6 − 0.64 = 15.96, above a
    // D2500 on the panel's 0.003 (16.5 − 0.6 = 15.9). Row 2 (t 12.16, q 347.306) needs
    // 0.9·70·347.306 = 21,880.278 L/s, which no diameter carries at the ground's 0.0005
    // (D3000 10,037.388); D2500 carries it from 0.0063 (15.86 − 1.26 = 14.6), D2900 from
    // 0.0029 (0.725^(2/3)·√0.0029/0.013 = 3.343 m/s, 2900²·3.343·π/4000 = 22,081.178 L/s),
    // leaving 0.5 m lower crown to crown, at 15.46, and ending highest, at 14.88. Rows 3
    // and 4 carry the same flow (the larger areas give less at their longer times) on the
    // same pipe. No D3000, no box, and every crown at least 0.7 m under the ground.
    void flatLineNeedsNoD3000() {
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet,
                          {"1,2,200,40,,,,19.9", "2,3,200,30,,,,19.8", "3,4,200,5,,,,19.7", "4,5,200,0,,,,19.6"});
        StormParams params = headAt(QStringLiteral("20"));
        params.p = QStringLiteral("3");
        params.runoff = QStringLiteral("0.9");
        const RunResult result = runAutomaticStorm(params, *sheet);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        const QList<QStringList> rows{{"13971.456", "2400", "0.0032", "3.096", "14005.974", "15.96"},
                                      {"21880.278", "2900", "0.0029", "3.343", "22081.178", "14.88"},
                                      {"21880.278", "2900", "0.0029", "3.343", "22081.178", "14.3"},
                                      {"21880.278", "2900", "0.0029", "3.343", "22081.178", "13.72"}};
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE((QStringList{sheet->text(r, Col::Flow), sheet->text(r, Col::Diameter), sheet->text(r, Col::Slope),
                                  sheet->text(r, Col::Velocity), sheet->text(r, Col::Capacity),
                                  sheet->text(r, Col::LowerInvert)}),
                     rows[r - 1]);
            QVERIFY(sheet->number(r, Col::Cover) >= 0.7);
        }
    }

    // D3000 stands in only where no ladder diameter carries the flow within its limits;
    // only a row it does not carry either is named, in a box titled "提示" as the sheet's
    // other boxes. With the panel's defaults (q 291.974 at t 10) 96.7 ha give 0.85·96.7·q
    // = 23,998.803 L/s: D2900 carries 22,459 at the first slope 0.003, but D2600 on its
    // table's 0.0065 carries 25,3xx, and on 0.0062: 0.65^(2/3)·√0.0062/0.013 = 4.545 m/s,
    // 2600²·4.545·π/4000 = 24,130.73 L/s. 101 ha give 25,065.968, more than D2600 carries
    // on its steepest (D2700 to D2900 may be no steeper than 0.003): D3000 at 0.003 runs
    // 0.75^(2/3)·√0.003/0.013 = 3.478 m/s, 3000²·3.478·π/4000 = 24,584.533 L/s, and the
    // row is named.
    void largestPipeNamedOnlyWhereItFallsShort_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QStringList>("pipe");
        QTest::addColumn<bool>("named");
        QTest::newRow("carried by D2600 on a steeper slope")
            << "96.7"
            << "23998.803" << QStringList{"2600", "0.0062", "4.545", "24130.73"} << false;
        QTest::newRow("beyond every pipe") << "101"
                                           << "25065.968" << QStringList{"3000", "0.003", "3.478", "24584.533"} << true;
    }
    void largestPipeNamedOnlyWhereItFallsShort() {
        QFETCH(QString, area);
        QFETCH(QString, flow);
        QFETCH(QStringList, pipe);
        QFETCH(bool, named);
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {QStringLiteral("1,2,100,%1,,,,49.7").arg(area)});
        const RunResult result = runAutomaticStorm(headAt(QStringLiteral("50")), *sheet);
        QCOMPARE(sheet->text(1, Col::Flow), flow);
        QCOMPARE((QStringList{sheet->text(1, Col::Diameter), sheet->text(1, Col::Slope), sheet->text(1, Col::Velocity),
                              sheet->text(1, Col::Capacity)}),
                 pipe);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.messages.size(), std::size_t{named ? 1u : 0u});
        if (!named) return;
        QCOMPARE(result.messages[0].id, &StormMessage::FlowBeyondPipe);
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("第1行设计流量超出了所选管道的过流范围：在坡度和流速的限值内没有管径能排除该流量，"
                                "管径取3000，其设计流量(L/s)小于汇水流量(L/s)。"));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
    }
};

QTEST_GUILESS_MAIN(TestStormAutomatic)
#include "test_storm_automatic.moc"
