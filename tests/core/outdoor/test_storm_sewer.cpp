// The storm-sewer passes on sheets 8 and 9: a three-segment line computed by hand from
// the national code's formulas (GB50014), the worked rows of both modules, and what a
// run does with stale results, failing steps and meaningless storm parameters.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_pass.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/sheet_columns.h"

#include <QTest>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;
using Col = StormCol;

Q_DECLARE_METATYPE(quorvel::StormParams)

namespace {

// Columns 5 to 20 of a row, for one-line comparisons.
QStringList results(const CalcSheet &sheet, int row) {
    QStringList out;
    for (int c = Col::TotalArea; c <= Col::Cover; ++c) out << sheet.text(row, c);
    return out;
}

StormParams withHead(const QString &ground, const QString &p = QStringLiteral("1")) {
    StormParams params;
    params.headGround = ground;
    params.p = p;
    return params;
}

// A school's yard line on the manual sheet (A 1800, C 0.75, b 10, n 0.7, P 3, ψ0 0.6,
// head ground 35.20, cover 1.20): rows 2 to 5 carry less than their flow.
StormParams schoolParams() {
    StormParams school;
    school.a = QStringLiteral("1800");
    school.c = QStringLiteral("0.75");
    school.b = QStringLiteral("10");
    school.n = QStringLiteral("0.7");
    school.p = QStringLiteral("3");
    school.runoff = QStringLiteral("0.6");
    school.headGround = QStringLiteral("35.20");
    school.cover = QStringLiteral("1.20");
    return school;
}

const QStringList kSchoolLine{"1,2,45,0.6,,400,0.003,35.05", "2,3,50,0.8,0.7,500,0.0025,34.9",
                              "3,4,40,0.3,,600,0.002,34.85", "4,5,55,1.1,,700,0.0018,34.6",
                              "5,6,30,0,,700,0.0018,34.5"};

}  // namespace

class TestStormSewer : public QObject {
    Q_OBJECT

private slots:
    // GB50014: q = A(1 + C·lgP)/(t + b)^n; Q = q·Σψ·F, each area with its own coefficient
    // (the catchment's coefficient is their area-weighted mean); full-bore velocity by Manning
    // v = R^(2/3)·i^(1/2)/n with R = D/4; capacity v·πD²/4; pipe flow time t2 = L/(60v);
    // the next segment's t = t + m·t2; crowns matched at the manholes. Panel: A 1386,
    // C 0.69, P 2, b 1.4, n 0.64, t1 10 min, m 2, n 0.013, head ground 50.00, cover 1.00,
    // ψ0 0.85. Each row reads the rounded texts of the row above.
    //   1: F 0.8; t 10; q = 1386·(1 + 0.69·0.30103)/11.4^0.64 = 1673.88/4.74704 = 352.620
    //      Q = 0.85·352.62·0.8 = 239.782; D600 i 0.002: v = 0.15^(2/3)·0.0447214/0.013
    //      = 0.282311·0.0447214/0.013 = 0.97118 -> 0.971; capacity 600²·0.971·π/4000
    //      = 274.544; fall 0.3; t2 = 150/(60·0.971) = 2.575 -> 2.57; inverts 50 − 0.6 − 1
    //      = 48.4 and 48.1; depth 49.6 − 48.1 = 1.5; cover 1.5 − 0.6 = 0.9.
    //   2: F 1.5; t = 10 + 2·2.57 = 15.14; q = 1673.88/16.54^0.64 = 277.884;
    //      Σψ·F = 0.85·0.8 + 0.3·0.7 = 0.89, Q = 0.89·277.884 = 247.317 (0.3 on the whole
    //      1.5 ha would give 125.05); D600 i 0.002 as above: v 0.971, 274.544; fall
    //      0.24; t2 = 120/58.26 = 2.06; upper invert 48.1 − 0.6 + 0.6 = 48.1, lower 47.86;
    //      depth 1.44; cover 0.84.
    //   3: F 2.4; t = 15.14 + 2·2.06 = 19.26; q = 1673.88/20.66^0.64 = 241.014;
    //      Σψ·F = 0.89 + 0.85·0.9 = 1.655, Q = 398.878; D800 i 0.0015: v = 0.2^(2/3)·0.0387298/0.013
    //      = 0.341995·0.0387298/0.013 = 1.01888 -> 1.019; capacity 800²·1.019·π/4000 =
    //      512.205; fall 0.15; t2 = 100/61.14 = 1.64; upper invert 47.86 − 0.8 + 0.6 =
    //      47.66, lower 47.51; depth 1.59; cover 0.79.
    void manualLineByHand() {
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, {"1,2,150,0.8,,600,0.002,49.60", "2,3,120,0.7,0.30,600,0.002,49.30",
                                   "3,4,100,0.9,,800,0.0015,49.10"});
        const RunResult result = runManualStorm(withHead("50.00", "2"), *sheet);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, 3);
        QCOMPARE(results(*sheet, 1), (QStringList{"0.8", "0.85", "10", "2.57", "352.62", "239.782", "600", "0.002",
                                                  "0.971", "274.544", "0.3", "48.4", "48.1", "49.60", "1.5", "0.9"}));
        QCOMPARE(results(*sheet, 2),
                 (QStringList{"1.5", "0.30", "15.14", "2.06", "277.884", "247.317", "600", "0.002", "0.971", "274.544",
                              "0.24", "48.1", "47.86", "49.30", "1.44", "0.84"}));
        QCOMPARE(results(*sheet, 3),
                 (QStringList{"2.4", "0.85", "19.26", "1.64", "241.014", "398.878", "800", "0.0015", "1.019", "512.205",
                              "0.15", "47.66", "47.51", "49.10", "1.59", "0.79"}));
        QVERIFY(computedEmpty(*sheet, kManualComputed, 4));
        QVERIFY(result.panel.headGround && !result.panel.headGround->far);
    }

    // The same line designed automatically, the first slope 0.003 from the panel. Of the
    // diameters that carry a flow (within their slopes), the one whose lower invert lies
    // highest is laid:
    //   1: Q 239.782 as above; at 0.003 (held as a single) D500 carries
    //      3.1415926·500²·0.125^(2/3)·√0.003/0.013/4000 = 206.817, D600 336.308: D600,
    //      from 48.4 down to 47.95 (a D500 would need 0.0041 and end at 47.885);
    //      v = 0.282311·0.0547723/0.013 = 1.189; t2 = 150/71.34 = 2.1.
    //   2: t = 10 + 2·2.1 = 14.2; q = 1673.88/15.6^0.64 = 288.487; Q = 0.89·288.487 =
    //      256.753 below a D600 (at most 262.08: smallest slope 0.0008, largest 0.025); the
    //      ground falls 0.3 m over 120 m: 0.0025, within the limits. D500 carries 188.798,
    //      D600 307.006: D600 (a D500 would need 0.0047 and end 0.26 m lower);
    //      v = 0.282311·0.05/0.013 = 1.0858 -> 1.086; t2 = 120/65.16 = 1.84.
    //   3: t = 14.2 + 2·1.84 = 17.88; q = 251.917; Q = 1.655·251.917 = 416.923 below a
    //      D600 (above 323.71: smallest 0.001); ground 0.2 m over 100 m: 0.002. D700
    //      carries 414.206 there, on 0.0021 424.3, ending at 47.55 − 0.21 = 47.34; D800
    //      carries it on 0.002 from 47.45 to 47.25: D700 at 0.0021;
    //      v = 0.312815·0.0458258/0.013 = 1.1027 -> 1.103; t2 = 100/66.18 = 1.51.
    void automaticLineByHand() {
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, {"1,2,150,0.8,,,,49.60", "2,3,120,0.7,0.30,,,49.30", "3,4,100,0.9,,,,49.10"});
        const RunResult result = runAutomaticStorm(withHead("50.00", "2"), *sheet);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(results(*sheet, 1),
                 (QStringList{"0.8", "0.85", "10", "2.1", "352.62", "239.782", "600", "0.003", "1.189", "336.182",
                              "0.45", "48.4", "47.95", "49.60", "1.65", "1.05"}));
        QCOMPARE(results(*sheet, 2),
                 (QStringList{"1.5", "0.30", "14.2", "1.84", "288.487", "256.753", "600", "0.0025", "1.086", "307.059",
                              "0.3", "47.95", "47.65", "49.30", "1.65", "1.05"}));
        QCOMPARE(results(*sheet, 3),
                 (QStringList{"2.4", "0.85", "17.88", "1.51", "251.917", "416.923", "700", "0.0021", "1.103", "424.484",
                              "0.21", "47.55", "47.34", "49.10", "1.76", "1.06"}));
        QVERIFY(computedEmpty(*sheet, kAutomaticComputed, 4));
    }

    void manualWorkedRows_data() {
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("cols");
        QTest::addColumn<QStringList>("texts");

        // With the panel defaults: q = 1386/11.4^0.64 = 291.974; Q = 2.5·0.85·291.974.
        QTest::newRow("defaults") << StormParams{} << QStringList{"1,2,40,2.5,,300,0.003,0"} << 1
                                  << QList<int>{6, 7, 9, 10} << QStringList{"0.85", "10", "291.974", "620.445"};
        QTest::newRow("P 2") << withHead("0.00m", "2") << QStringList{"1,2,40,2.5,,300,0.003,0"} << 1 << QList<int>{9}
                             << QStringList{"352.62"};
        // A coefficient typed stays as typed.
        QTest::newRow("typed runoff") << StormParams{} << QStringList{"1,2,40,1,0.9,300,0.003,0"} << 1
                                      << QList<int>{6, 10} << QStringList{"0.9", "262.777"};
        // Pipe times 1.5 and 2 (D1000 at 0.00107: v 0.999) give 10, 13 and 17.
        QTest::newRow("times of concentration")
            << StormParams{}
            << QStringList{"1,2,90,1,,1000,0.00107,0", "2,3,120,1,,1000,0.00107,0", "3,4,90,1,,1000,0.00107,0"} << 3
            << QList<int>{7} << QStringList{"17"};
        QTest::newRow("times of concentration, row 2")
            << StormParams{} << QStringList{"1,2,90,1,,1000,0.00107,0", "2,3,120,1,,1000,0.00107,0"} << 2
            << QList<int>{7, 8} << QStringList{"13", "2"};
        // Cover and depth: 50 − 0.3 − 1 = 48.7; 48.7 − 0.12 = 48.58; 49.8 − 48.58; − 0.3.
        QTest::newRow("cover and depth") << withHead("50") << QStringList{"1,2,40,1,,300,0.003,49.8"} << 1
                                         << QList<int>{16, 17, 19, 20} << QStringList{"48.7", "48.58", "1.22", "0.92"};
        // No diameter or slope: named before the run (test_storm_missing_inputs), never a
        // velocity, capacity and fall of 0.
        QTest::newRow("no diameter or slope") << StormParams{} << QStringList{"1,2,40,1,,,,0"} << 1
                                              << QList<int>{13, 14, 15, 8} << QStringList{"", "", "", ""};
        // Row 1's time is the box's number as it stands.
        StormParams t1;
        t1.t1 = QStringLiteral("12.345(min)");
        QTest::newRow("time of row 1 unrounded")
            << t1 << QStringList{"1,2,40,1,,300,0.003,0"} << 1 << QList<int>{7} << QStringList{"12.345"};
    }

    void manualWorkedRows() {
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QList<int>, cols);
        QFETCH(QStringList, texts);
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, segments);
        const RunResult result = runManualStorm(params, *sheet);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        for (qsizetype i = 0; i < cols.size(); ++i) QCOMPARE(sheet->text(row, cols[i]), texts[i]);
    }

    // Where a pipe leaves a manhole (GB 50014): crown to crown with the pipe above, and a
    // smaller pipe invert to invert, never above the arriving invert. Both modules, the
    // cells of the pipe above (its diameter and lower invert) and of the pipe leaving
    // (diameter, upper and lower invert, depth).
    //   manual, ys(22) 81.5, ys(8) 2.1: D400 at 0.005 over 100 m from 81.5 − 0.4 − 2.1 =
    //   79.0 down to 78.5. A D500 follows at 78.5 + 0.4 − 0.5 = 78.4 down to 77.9 (2.1 m
    //   below 80); a D400 at 78.5 down to 78; a D300 at 0.025 at 78.5, not 78.6, down to
    //   76.0, 2.5 m below 78.5 (the published answer: 78.5, 76.0, 2.5).
    //   automatic, the line worked above (head 50, P 2): D600 to D600 at 47.95; D600 to
    //   D700 at 47.65 − 0.1 = 47.55. With the panel's defaults (q 291.974 at t 10), 1.6 ha
    //   give 397.083 L/s, D700 at 0.003 (D600 carries 336.3, D700 507.2) from 50 − 0.7 −
    //   1 = 48.3 down to 48.0; 0.1 ha more below it at t 10 + 2·100/(60·1.318) = 11.26
    //   give 0.85·1.7·q = 371 L/s on ground falling 2.5 m over 100 m: the largest slope
    //   below a D700, 0.025, where a D500 carries 597 L/s (a D400 329): the D500 leaves
    //   at 48.0, not 48.2, down to 45.5, 1.7 m below 47.2.
    void leavingInvert_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        StormParams repro = withHead("81.5");
        repro.cover = QStringLiteral("2.1");
        const QString first = QStringLiteral("1,2,100,1,,400,0.005,80.5");
        QTest::newRow("manual, larger below") << 8 << repro << QStringList{first, "2,3,100,1,,500,0.005,80"} << 2
                                              << QStringList{"400", "78.5", "500", "78.4", "77.9", "2.1"};
        QTest::newRow("manual, equal below") << 8 << repro << QStringList{first, "2,3,100,1,,400,0.005,80"} << 2
                                             << QStringList{"400", "78.5", "400", "78.5", "78", "2"};
        QTest::newRow("manual, smaller below") << 8 << repro << QStringList{first, "2,3,100,1,,300,0.025,78.5"} << 2
                                               << QStringList{"400", "78.5", "300", "78.5", "76", "2.5"};
        const QStringList line{"1,2,150,0.8,,,,49.60", "2,3,120,0.7,0.30,,,49.30", "3,4,100,0.9,,,,49.10"};
        QTest::newRow("automatic, equal below")
            << 9 << withHead("50.00", "2") << line << 2 << QStringList{"600", "47.95", "600", "47.95", "47.65", "1.65"};
        QTest::newRow("automatic, larger below")
            << 9 << withHead("50.00", "2") << line << 3 << QStringList{"600", "47.65", "700", "47.55", "47.34", "1.76"};
        QTest::newRow("automatic, smaller below")
            << 9 << withHead("50") << QStringList{"1,2,100,1.6,,,,49.7", "2,3,100,0.1,,,,47.2"} << 2
            << QStringList{"700", "48", "500", "48", "45.5", "1.7"};
    }
    void leavingInvert() {
        QFETCH(int, sheet);
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QStringList, texts);
        auto s = stormSheet(sheet);
        typeStormSegments(*s, segments);
        const RunResult result = sheet == 8 ? runManualStorm(params, *s) : runAutomaticStorm(params, *s);
        QVERIFY(withoutPipeNotes(result.messages).empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE((QStringList{s->text(row - 1, Col::Diameter), s->text(row - 1, Col::LowerInvert),
                              s->text(row, Col::Diameter), s->text(row, Col::UpperInvert),
                              s->text(row, Col::LowerInvert), s->text(row, Col::Depth)}),
                 texts);
    }

    // The manual pass ends at the first end node that reads no number; an empty one in
    // row 1 runs nothing at all.
    void manualPassEnds_data() {
        QTest::addColumn<QStringList>("ends");
        QTest::addColumn<int>("computed");
        QTest::newRow("1, 2, Y3") << QStringList{"1", "2", "Y3", "4"} << 2;
        QTest::newRow("0 ends") << QStringList{"1", "0", "3"} << 1;
        QTest::newRow("empty row 1") << QStringList{"", "2", "3"} << 0;
        QTest::newRow("all") << QStringList{"1", "2", "3"} << 3;
    }
    void manualPassEnds() {
        QFETCH(QStringList, ends);
        QFETCH(int, computed);
        auto sheet = stormSheet(8);
        for (int r = 1; r <= ends.size(); ++r) {
            sheet->setText(r, Col::End, ends[r - 1]);
            sheet->setText(r, Col::Length, QStringLiteral("40"));
            sheet->setText(r, Col::Area, QStringLiteral("1"));
            sheet->setText(r, Col::Diameter, QStringLiteral("300"));
            sheet->setText(r, Col::Slope, QStringLiteral("0.003"));
            sheet->setText(r, Col::Ground, QStringLiteral("0"));
        }
        const RunResult result = runManualStorm(StormParams{}, *sheet);
        QCOMPARE(result.rowsComputed, computed);
        for (int r = 1; r <= ends.size(); ++r) {
            QCOMPARE(!sheet->isEmpty(r, Col::Flow), r <= computed);
            QCOMPARE(!sheet->isEmpty(r, Col::Runoff), r <= computed);
        }
        QCOMPARE(result.panel.headGround.has_value(), computed > 0);
    }

    void headGroundCheck_data() {
        QTest::addColumn<QString>("head");
        QTest::addColumn<QStringList>("grounds");
        QTest::addColumn<bool>("far");
        QTest::addColumn<int>("row");
        QTest::newRow("default head, ground near 50") << "0.00m" << QStringList{"50.2", "49.9", "49.5"} << true << 3;
        QTest::newRow("only row 1 off") << "40" << QStringList{"55", "49.5", "48"} << false << 3;
        QTest::newRow("exactly 10 m") << "60" << QStringList{"50"} << false << 1;
        QTest::newRow("just beyond") << "60" << QStringList{"49.99"} << true << 1;
    }
    void headGroundCheck() {
        QFETCH(QString, head);
        QFETCH(QStringList, grounds);
        QFETCH(bool, far);
        QFETCH(int, row);
        for (int sheetIndex : {8, 9}) {
            auto sheet = stormSheet(sheetIndex);
            for (int r = 1; r <= grounds.size(); ++r) {
                for (const auto &[c, t] :
                     {std::pair{Col::End, "9"}, std::pair{Col::Length, "40"}, std::pair{Col::Area, "1"},
                      std::pair{Col::Diameter, "300"}, std::pair{Col::Slope, "0.003"}})
                    sheet->setText(r, c, QString::fromLatin1(t));
                sheet->setText(r, Col::Ground, grounds[r - 1]);
            }
            const RunResult result =
                sheetIndex == 8 ? runManualStorm(withHead(head), *sheet) : runAutomaticStorm(withHead(head), *sheet);
            QVERIFY(result.panel.headGround);
            QCOMPARE(result.panel.headGround->far, far);
            QCOMPARE(result.panel.headGround->row, row);
        }
    }

    void automaticWorkedRows_data() {
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<int>>("cols");
        QTest::addColumn<QStringList>("texts");
        StormParams runoff;
        runoff.runoff = QStringLiteral("0.850");
        // Row 1 takes the panel's slope whatever the ground does, raised to the 0.0031 at
        // which a D300 runs 0.762 m/s full (at 0.003 it runs 0.749); ψ0 goes in as a number.
        QTest::newRow("first slope, default runoff")
            << runoff << QStringList{"1,2,40,0.1,,,,30"} << 1 << QList<int>{6, 7, 11, 12, 13}
            << QStringList{"0.85", "10", "300", "0.0031", "0.762"};
        // A first slope of 0 is raised as well, rather than laying a pipe that stands still.
        StormParams flatFirst;
        flatFirst.firstSlope = QStringLiteral("0");
        QTest::newRow("first slope 0") << flatFirst << QStringList{"1,2,40,0.1,,,,30"} << 1 << QList<int>{11, 12, 13}
                                       << QStringList{"300", "0.0031", "0.762"};
        // Row 2 below that D300 (t2 40/(60·0.762) = 0.87) with Q = 0.25·0.85·266.601 =
        // 56.653 at t 11.74, under a head at 50 m: smallest slope 0.002, and D300 at its
        // least slope 0.0031 carries only 53.8 L/s. On ground falling 0.16 m over 40 m it
        // follows the ground: 53.863·√(40/31) = 61.2 L/s on 0.004.
        const StormParams head = withHead("50");
        QTest::newRow("ground slope within") << head << QStringList{"1,2,40,0.1,,,,50", "2,3,40,0.15,,,,49.84"} << 2
                                             << QList<int>{10, 11, 12} << QStringList{"56.653", "300", "0.004"};
        // On ground falling 3 m it runs at its steepest, 0.05 (216 L/s at 3.059 m/s), and
        // leaves its upper manhole 0.576 m lower so that its crown is 0.7 m under the
        // ground at its lower end: 47 − 0.7 − 0.3 + 2 = 48.
        QTest::newRow("steep ground") << head << QStringList{"1,2,40,0.1,,,,50", "2,3,40,0.15,,,,47"} << 2
                                      << QList<int>{11, 12, 13, 16} << QStringList{"300", "0.05", "3.059", "48"};
        // On rising ground no pipe follows it: D300 carries the flow from 0.0035 (57.185 L/s)
        // and ends at 48.576 − 0.14 = 48.436, above a D400 on its least slope 0.0021, which
        // leaves 0.1 m lower and ends at 48.392.
        QTest::newRow("rising ground") << head << QStringList{"1,2,40,0.1,,,,50", "2,3,40,0.15,,,,50.5"} << 2
                                       << QList<int>{11, 12, 13} << QStringList{"300", "0.0035", "0.809"};
        // A flow above 146.28 L/s below a D300: smallest slope 0.0022.
        QTest::newRow("larger flow below D300") << head << QStringList{"1,2,40,0.1,,,,50", "2,3,40,0.6,,,,50"} << 2
                                                << QList<int>{10, 12} << QStringList{"158.628", "0.0022"};
        // A row whose own flow is smaller (ψ 0.1) carries the 179.929 L/s of the D500 above
        // (0.725·0.85·291.974); on the same level ground a D500 on its least slope 0.0016
        // (0.769 m/s) carries 151 L/s, on 0.0023 181.0 and ends at 48.288; a D400 would
        // need 0.0075.
        QTest::newRow("flow of the row above kept")
            << head << QStringList{"1,2,40,0.725,,,,50", "2,3,40,0.01,0.1,,,50"} << 2 << QList<int>{10, 11, 12}
            << QStringList{"179.929", "500", "0.0023"};
        // On ground falling 0.02 a smaller pipe carries it: D400 at 0.02 (294.6 L/s) below
        // the D500, leaving invert to invert as a D500 would, and the smaller of the two.
        QTest::newRow("smaller pipe below a larger on steeper ground")
            << head << QStringList{"1,2,40,0.725,,,,50", "2,3,40,0.01,,,,49.2"} << 2 << QList<int>{11, 12, 16}
            << QStringList{"400", "0.02", "48.38"};
        // Below a D600 (210.951 L/s on the panel's first slope 0.0012 over 100 m, ending at
        // 48.28, where a D500 would need 0.0032 and end at 48.18) on ground falling 2 m over
        // 40 m: a D400 (two sizes smaller, D300 is not tried) at its steepest 0.05 would end
        // at 46.28; a D500 at its steepest 0.03 leaves 0.28 m lower (its crown 0.7 m under
        // the ground at 48: 48 − 0.7 − 0.5 + 1.2 = 48) and ends highest, at 46.8.
        StormParams shallowFirst = head;
        shallowFirst.firstSlope = QStringLiteral("0.0012");
        QTest::newRow("steep ground below a larger pipe: the pipe that ends highest")
            << shallowFirst << QStringList{"1,2,100,0.85,,,,50", "2,3,40,0.001,,,,48"} << 2
            << QList<int>{10, 11, 12, 16, 17} << QStringList{"210.951", "500", "0.03", "48", "46.8"};
    }

    void automaticWorkedRows() {
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        QFETCH(int, row);
        QFETCH(QList<int>, cols);
        QFETCH(QStringList, texts);
        auto sheet = stormSheet(9);
        typeStormSegments(*sheet, segments);
        runAutomaticStorm(params, *sheet);
        for (qsizetype i = 0; i < cols.size(); ++i) QCOMPARE(sheet->text(row, cols[i]), texts[i]);
    }

    // Every run starts by emptying the computed columns: no row below the end of the
    // pass keeps a result, and no row reads the pipe time, slope, diameter or level that
    // an earlier run left in the row above.
    void staleResultsAreEmptied() {
        for (int index : {8, 9}) {
            auto sheet = stormSheet(index);
            const QList<int> &computed = index == 8 ? kManualComputed : kAutomaticComputed;
            fillOldResults(*sheet, computed, 150);
            typeStormSegments(*sheet, {"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,0.003,0", "3,4,40,1,,300,0.003,0"});
            const RunResult result =
                index == 8 ? runManualStorm(StormParams{}, *sheet) : runAutomaticStorm(StormParams{}, *sheet);
            QCOMPARE(result.failures.messages(), CalcMessages{});
            QVERIFY(!computedEmpty(*sheet, computed, 3));
            for (int r = 4; r <= 150; ++r) QVERIFY(computedEmpty(*sheet, computed, r));
        }
    }

    // "计算" of the manual check names, in one box, one line each kind, the rows whose
    // full-bore capacity (column 14) is below their flow (column 10), and those whose
    // crown stands above the ground (a cover below 0); the rows keep their figures. A
    // click computes the same and names nothing.
    // - The school line (A 1800, C 0.75, b 10, n 0.7, P 3, ψ0 0.6, head 35.20, cover
    //   1.20): row 2 (0.8 ha at ψ 0.7 below 0.6 ha at 0.6) needs (0.36 + 0.56)·283.897 =
    //   261.185 L/s where D500 at 0.0025 carries 0.125^(2/3)·√0.0025/0.013·500²·π/4000 =
    //   188.888; row 3's D600 at 0.002 carries 274.544 of 1.1·268.949 = 295.844; rows 4 and
    //   5 need 1.76·258.375 = 454.74, D700 at 0.0018 carries 392.927. Every crown stays
    //   under the ground.
    // - Ground falling 1.2 m in 40 m under D300s at 0.003 from 50 − 0.3 − 1.0 = 48.7: the
    //   crown comes out at 48.88 under a ground of 48.8 (cover −0.08), then −1.16.
    // - Both in row 1: 3 ha need 3·0.85·291.974 = 744.5 L/s of a D300.
    void failingPipesNamed_data() {
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("text");
        const StormParams school = schoolParams();
        const QString capacity =
            QStringLiteral("第%1行管道的设计流量小于汇水流量，管道排不尽设计雨水量，请加大管径或坡度。");
        const QString cover =
            QStringLiteral("第%1行管道埋深小于0：后点覆土为负，管顶高出地面，请检查管径、坡度和地面标高。");
        QTest::newRow("the school line") << school << kSchoolLine << capacity.arg(QStringLiteral("2至5"));
        QTest::newRow("crowns above the ground")
            << withHead("50") << QStringList{"1,2,40,0.01,,300,0.003,48.8", "2,3,40,0.01,,300,0.003,47.6"}
            << cover.arg(QStringLiteral("1、2"));
        QTest::newRow("both in one row") << withHead("50") << QStringList{"1,2,40,3,,300,0.003,48.8"}
                                         << capacity.arg(1) + u'\n' + cover.arg(1);
        QTest::newRow("every pipe carries, under the ground")
            << withHead("50.00", "2")
            << QStringList{"1,2,150,0.8,,600,0.002,49.60", "2,3,120,0.7,0.30,600,0.002,49.30",
                           "3,4,100,0.9,,800,0.0015,49.10"}
            << QString();
    }
    void failingPipesNamed() {
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        QFETCH(QString, text);
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, segments);
        const RunResult click = runManualStorm(params, *sheet, StormStart::Click);
        QVERIFY(click.messages.empty());
        const SheetData clicked = sheet->data();
        const RunResult result = runManualStorm(params, *sheet);
        QVERIFY(sheet->data() == clicked);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        if (text.isEmpty()) {
            QVERIFY(result.messages.empty());
            return;
        }
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, text);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
    }

    // The school line's figures: each area with its own coefficient.
    void schoolLineFigures() {
        const StormParams school = schoolParams();
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, kSchoolLine);
        runManualStorm(school, *sheet);
        const QStringList flows{"108.069", "261.185", "295.844", "454.74", "454.74"};
        const QStringList capacities{"114.103", "188.888", "274.544", "392.927", "392.927"};
        const QStringList covers{"1.185", "1.16", "1.19", "1.039", "0.993"};
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(sheet->text(r, Col::Flow), flows[r - 1]);
            QCOMPARE(sheet->text(r, Col::Capacity), capacities[r - 1]);
            QCOMPARE(sheet->text(r, Col::Cover), covers[r - 1]);
        }
    }

    // Inputs from which a step would have no value (a roughness not above 0, a negative
    // slope, a length of 0 below which no ground slope follows, a storm formula without a
    // value) are named before the run in its one box, and nothing is computed: no result
    // of other inputs is left standing either.
    void inputsNoStepCanTake_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("text");

        StormParams noRoughness;
        noRoughness.roughness = QStringLiteral("0");
        StormParams negativeRoughness;
        negativeRoughness.roughness = QStringLiteral("-0.013");
        StormParams negativeFirst;
        negativeFirst.firstSlope = QStringLiteral("-0.003");
        const QStringList line{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,0.003,0", "3,4,40,1,,300,0.003,0"};

        QTest::newRow("manual, roughness 0") << 8 << noRoughness << line << "粗糙系数应为大于0的数字";
        QTest::newRow("manual, negative slope")
            << 8 << StormParams{} << QStringList{"1,2,40,1,,300,-0.003,0", "2,3,40,1,,300,0.003,0"}
            << "第1行坡度i应为大于0的数字";
        QTest::newRow("automatic, roughness 0") << 9 << noRoughness << line << "粗糙系数应为大于0的数字";
        QTest::newRow("automatic, negative roughness") << 9 << negativeRoughness << line << "粗糙系数应为大于0的数字";
        QTest::newRow("automatic, negative first slope")
            << 9 << negativeFirst << line << "起段水力坡度i应为不小于0的数字";
        QTest::newRow("automatic, a length of 0 below row 1")
            << 9 << StormParams{} << QStringList{"1,2,40,0.5,,,,50", "2,3,0,0.5,,,,49.9", "3,4,40,0.5,,,,49.8"}
            << "第2行长度(m)应为大于0的数字";
        StormParams period0;
        period0.p = QStringLiteral("0");
        StormParams periodEmpty;
        periodEmpty.p = QString();
        StormParams t1Negative;
        t1Negative.t1 = QStringLiteral("-5");
        StormParams noA;
        noA.a = QString();
        StormParams blankN;
        blankN.n = QStringLiteral(" ");
        StormParams hugeN;
        hugeN.n = QStringLiteral("-400");
        StormParams shortPeriod;
        shortPeriod.p = QStringLiteral("0.01");
        // A negative reduction factor would let the time of concentration fall below -b.
        StormParams negativeM;
        negativeM.m = QStringLiteral("-10");
        for (int sheet : {8, 9}) {
            const char *module = sheet == 8 ? "manual" : "automatic";
            const auto row = [&](const char *name) { return QStringLiteral("%1, %2").arg(module, name).toUtf8(); };
            QTest::newRow(row("P 0").constData()) << sheet << period0 << line << "重现期P应为大于0的数字";
            QTest::newRow(row("P empty").constData()) << sheet << periodEmpty << line << "重现期P应为大于0的数字";
            QTest::newRow(row("t1 negative").constData()) << sheet << t1Negative << line << "集流时间t1应为大于0的数字";
            QTest::newRow(row("A empty").constData())
                << sheet << noA << line << "暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！";
            QTest::newRow(row("n blank").constData())
                << sheet << blankN << line << "暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！";
            QTest::newRow(row("n negative").constData()) << sheet << hugeN << line << "参数n应为大于0且不大于2的数字";
            // 1 + 0.69·lg 0.01 = −0.38: the formula has no value.
            QTest::newRow(row("m negative").constData()) << sheet << negativeM << line << "折减系数应为大于0的数字";
            QTest::newRow(row("P too short").constData())
                << sheet << shortPeriod << line << "重现期P过小：1+C·lgP不大于0，暴雨强度无法计算！";
        }
    }
    void inputsNoStepCanTake() {
        QFETCH(int, sheet);
        QFETCH(StormParams, params);
        QFETCH(QStringList, segments);
        QFETCH(QString, text);
        const QList<int> &computed = sheet == 8 ? kManualComputed : kAutomaticComputed;
        auto s = stormSheet(sheet);
        fillOldResults(*s, computed, 5);
        typeStormSegments(*s, segments);
        const RunResult result = sheet == 8 ? runManualStorm(params, *s) : runAutomaticStorm(params, *s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].text, text);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, 0);
        QVERIFY(!result.panel.headGround);
        for (int r = 1; r <= 5; ++r) QVERIFY(computedEmpty(*s, computed, r));
        QVERIFY(s->isEmpty(1, Col::Runoff));
    }

    void stormFormulaMessages() {
        // An empty sheet asks nothing of the boxes.
        StormParams bad;
        bad.p = QStringLiteral("0");
        auto sheet = stormSheet(8);
        QVERIFY(runManualStorm(bad, *sheet).messages.empty());
        QVERIFY(runAutomaticStorm(bad, *sheet).messages.empty());
    }

    // Repeated runs give the same sheet, and a full sheet never grows.
    void repeatedRunsOnAFullSheet() {
        for (int index : {8, 9}) {
            auto sheet = stormSheet(index);
            QStringList rows;
            for (int r = 1; r <= 150; ++r)
                rows << QStringLiteral("%1,%2,50,0.2,,400,0.003,%3").arg(r).arg(r + 1).arg(100 - 0.1 * r);
            typeStormSegments(*sheet, rows);
            const auto run = [&] {
                return index == 8 ? runManualStorm(withHead("100"), *sheet)
                                  : runAutomaticStorm(withHead("100"), *sheet);
            };
            const RunResult first = run();
            QCOMPARE(first.rowsComputed, 150);
            const SheetData once = sheet->data();
            run();
            run();
            QCOMPARE(sheet->rows(), kStandardRows);
            QCOMPARE(sheet->text(150, 0), QStringLiteral("150"));
            QVERIFY(sheet->data() == once);
            QVERIFY(!sheet->isEmpty(150, Col::Cover));
        }
    }

    void clearEmptiesEveryDataCell() {
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, {"1,2,40,1,,300,0.003,0"});
        runManualStorm(StormParams{}, *sheet);
        sheet->setText(150, 20, QStringLiteral("x"));
        // "删除": the clear range of the column table.
        const ColumnRange range = clearRange(kManualStormColumns);
        sheet->clearColumns(range.first, range.last);
        for (int r : {1, 150})
            for (int c = 1; c <= 20; ++c) QVERIFY(sheet->isEmpty(r, c));
        QCOMPARE(sheet->text(1, 0), QStringLiteral("1"));
        // A click after the clear changes nothing further: row 1 has no end node.
        const SheetData cleared = sheet->data();
        runManualStorm(StormParams{}, *sheet);
        QVERIFY(sheet->data() == cleared);
    }

    void rowLists_data() {
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << QList<int>{3} << "3";
        QTest::newRow("two neighbours") << QList<int>{3, 4} << "3、4";
        QTest::newRow("a run") << QList<int>{2, 5, 6, 7} << "2、5至7";
        QTest::newRow("runs") << QList<int>{1, 2, 3, 9, 11, 12, 13, 14} << "1至3、9、11至14";
    }
    void rowLists() {
        QFETCH(QList<int>, rows);
        QFETCH(QString, text);
        const std::vector<int> v(rows.begin(), rows.end());
        QCOMPARE(CalcMessage::of(StormMessage::OutOfRange, rowListText(v)).text,
                 QStringLiteral("第%1行有数值超出计算范围，无法计算。").arg(text));
    }
};

QTEST_GUILESS_MAIN(TestStormSewer)
#include "test_storm_sewer.moc"
