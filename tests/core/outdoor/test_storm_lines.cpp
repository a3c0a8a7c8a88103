// How a storm line is typed and what both storm sheets make of it: one line in flow order,
// each row starting where the row above ends; two lines joining at a manhole are named
// and not computed; a segment carries at least the flow arriving from upstream; and the
// runoff coefficient the run writes into an empty cell follows the panel. Expected flows
// are worked out here from the rational method, Q = ψ·F·A(1 + C·lgP)/(t + b)^n.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_test_util.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace quorvel;
using namespace quorvel::test;
using Col = StormCol;

namespace {

RunResult run(int sheet, const StormParams &params, CalcSheet &s, StormStart start = StormStart::Calculate) {
    return sheet == kManualStormSheet ? runManualStorm(params, s, start) : runAutomaticStorm(params, s);
}

const QList<int> &computedOf(int sheet) { return sheet == kManualStormSheet ? kManualComputed : kAutomaticComputed; }

// The computed cells of the rows, and ψ, as one list.
QStringList cells(const CalcSheet &sheet, int rows) {
    QStringList out;
    for (int r = 1; r <= rows; ++r)
        for (int c = Col::TotalArea; c <= Col::Cover; ++c) out << sheet.text(r, c);
    return out;
}

QString flowText(double q) { return QString::number(std::round(q * 1000) / 1000, 'f', 3); }

}  // namespace

class TestStormLines : public QObject {
    Q_OBJECT

private slots:
    // A line 1→2→3→4 with a second line 5→6→3 typed between its rows: the passes would
    // take row 3, the head of the second line, as the pipe below row 2, and sum both lines
    // into row 5. "计算" names the line in one box and computes none of it, nor keeps an
    // earlier run's results; a click while typing computes the rows above the break.
    void branchedLineNamed_data() {
        QTest::addColumn<int>("sheet");
        QTest::newRow("manual") << kManualStormSheet;
        QTest::newRow("automatic") << kAutomaticStormSheet;
    }
    void branchedLineNamed() {
        QFETCH(int, sheet);
        auto s = stormSheet(sheet);
        fillOldResults(*s, computedOf(sheet), 5);
        typeStormSegments(*s, {"1,2,50,1,,600,0.003,19.8", "2,3,50,1,,600,0.003,19.6", "5,6,50,1,,600,0.003,19.9",
                               "6,3,50,1,,600,0.003,19.6", "3,4,50,1,,600,0.003,19.4"});
        StormParams params;
        params.headGround = QStringLiteral("20");
        const RunResult result = run(sheet, params, *s);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &StormMessage::NotOneLine);
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("第3行的前端编号不是上一行的后端编号，管段不在一条管线上。"
                                "雨水管线按水流方向逐段输入为一条管线，每行从上一行的后端编号开始；"
                                "支线的汇水面积计入从汇合检查井流出的一行的本段汇水面积。第1至5行未计算。"));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(result.rowsComputed, 0);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        for (int r = 1; r <= 5; ++r) {
            QVERIFY(computedEmpty(*s, computedOf(sheet), r));
            QVERIFY(s->isEmpty(r, Col::Runoff));
        }
        if (sheet != kManualStormSheet) return;
        const RunResult click = run(sheet, params, *s, StormStart::Click);
        QVERIFY(click.messages.empty());
        QCOMPARE(click.rowsComputed, 2);
        QVERIFY(!s->isEmpty(2, Col::Cover));
        QVERIFY(computedEmpty(*s, kManualComputed, 3));
    }

    // The same line typed with node numbers, with numbers as a person may type them, and
    // without any gives the same cells; the junction's tributary area is typed on the row
    // that leaves the junction (3→4).
    void oneLineWithOrWithoutNodes_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("starts");
        QTest::addColumn<QStringList>("ends");
        for (int sheet : {kManualStormSheet, kAutomaticStormSheet}) {
            const char *name = sheet == kManualStormSheet ? "manual" : "automatic";
            QTest::addRow("%s, node numbers", name)
                << sheet << QStringList{"1", "2", "3", "4"} << QStringList{"2", "3", "4", "5"};
            QTest::addRow("%s, blanks and full-width digits", name)
                << sheet << QStringList{"1", "2 ", "３", " 4"} << QStringList{"2", " 3", "4 ", "５"};
            QTest::addRow("%s, end nodes only", name)
                << sheet << QStringList{"", "", "", ""} << QStringList{"2", "3", "4", "5"};
            QTest::addRow("%s, start nodes of some rows", name)
                << sheet << QStringList{"1", "", "3", ""} << QStringList{"2", "3", "4", "5"};
        }
    }
    void oneLineWithOrWithoutNodes() {
        QFETCH(int, sheet);
        QFETCH(QStringList, starts);
        QFETCH(QStringList, ends);
        const QStringList line{"1,2,50,1,,600,0.003,19.8", "2,3,50,1,,600,0.003,19.6", "3,4,50,3,,800,0.003,19.4",
                               "4,5,60,0.5,,800,0.003,19.3"};
        StormParams params;
        params.headGround = QStringLiteral("20");
        auto reference = stormSheet(sheet);
        typeStormSegments(*reference, line);
        QVERIFY(withoutPipeNotes(run(sheet, params, *reference).messages).empty());
        auto s = stormSheet(sheet);
        typeStormSegments(*s, line);
        for (int r = 1; r <= 4; ++r) {
            s->setText(r, Col::Start, starts[r - 1]);
            s->setText(r, Col::End, ends[r - 1]);
        }
        const RunResult result = run(sheet, params, *s);
        QVERIFY(withoutPipeNotes(result.messages).empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, 4);
        QCOMPARE(cells(*s, 4), cells(*reference, 4));
    }

    // A published exam: A 1500, C 0.69, P 1, b 5, n 0.6, t1 15 min, m 1.2, ψ 0.6; 1→2
    // 1025.4 m, 15 ha, D1400 at 0.002; 2→3 200 m without an area of its own.
    //   1: q = 1500/20^0.6 = 248.584, Q = 0.6·15·q = 2237.256 L/s. D1400 at 0.002 runs
    //      0.35^(2/3)·√0.002/0.013 = 1.709 m/s: t2 = 1025.4/(60·1.709) = 10.
    //   2: t = 15 + 1.2·10 = 27, q = 1500/32^0.6 = 187.5, ψ·F·q = 1687.5 < 2237.256: the
    //      segment only carries what arrives, and keeps 2237.256 L/s.
    // The automatic design, the first slope 0.002, lays a pipe that carries it: below the
    // D1400 on ground falling 0.1 m over 200 m the least slope is 0.0005, at which D1700
    // carries 2207 L/s and D1800 2570, from 5.149 down to 5.049; the D1400 carries it from
    // 0.0015 (2,278 L/s at 1.48 m/s) and ends 0.2 m higher, at 5.249.
    void publishedExam_data() {
        QTest::addColumn<int>("sheet");
        QTest::newRow("manual") << kManualStormSheet;
        QTest::newRow("automatic") << kAutomaticStormSheet;
    }
    void publishedExam() {
        QFETCH(int, sheet);
        StormParams params;
        params.a = QStringLiteral("1500");
        params.c = QStringLiteral("0.69");
        params.p = QStringLiteral("1");
        params.b = QStringLiteral("5");
        params.n = QStringLiteral("0.6");
        params.t1 = QStringLiteral("15");
        params.m = QStringLiteral("1.2");
        params.runoff = QStringLiteral("0.6");
        params.firstSlope = QStringLiteral("0.002");
        params.headGround = QStringLiteral("10");
        auto s = stormSheet(sheet);
        typeStormSegments(*s, {"1,2,1025.4,15,,1400,0.002,9.0", "2,3,200,,,1400,0.002,8.9"});
        const RunResult result = run(sheet, params, *s);
        QVERIFY(withoutPipeNotes(result.messages).empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});

        const double q1 = 1500 / std::pow(15 + 5, 0.6);
        const double q2 = 1500 / std::pow(15 + 1.2 * 10 + 5, 0.6);
        QCOMPARE(s->text(1, Col::Intensity), flowText(q1));
        QCOMPARE(s->text(1, Col::Flow), flowText(0.6 * 15 * q1));
        QCOMPARE(s->text(1, Col::Flow), QStringLiteral("2237.256"));
        QCOMPARE(s->text(1, Col::Diameter), QStringLiteral("1400"));
        QCOMPARE(s->text(2, Col::Concentration), QStringLiteral("27"));
        QCOMPARE(s->text(2, Col::Intensity), QStringLiteral("187.5"));
        QVERIFY(0.6 * 15 * q2 < 2237);
        QCOMPARE(s->text(2, Col::Flow), QStringLiteral("2237.256"));
        const double d = s->number(2, Col::Diameter) / 1000;
        const double v = std::pow(d / 4, 2.0 / 3) * std::sqrt(s->number(2, Col::Slope)) / 0.013;
        QVERIFY(v * std::numbers::pi * d * d / 4 * 1000 >= 2237.256);
        QVERIFY(s->number(2, Col::Capacity) >= 2237.256);
        if (sheet == kAutomaticStormSheet)
            QCOMPARE((QStringList{s->text(2, Col::Diameter), s->text(2, Col::Slope)}), (QStringList{"1400", "0.0015"}));
    }

    // A row's runoff coefficient belongs to its own area: a segment carries q·Σψ·F, the
    // catchment's coefficient being the area-weighted mean of its surfaces (GB 50014). A
    // school yard (北京: A 2001, C 0.811, b 8, n 0.711; P 3, ψ0 0.6): 1.0 ha of paving at
    // 0.9, then 0.2 ha of lawn at 0.15, then 0.5 ha at the default; 57.1 m segments, D600
    // at 0.003 running 1.189 m/s (t2 0.8, so t 10, 11.6, 13.2 on the manual sheet, where
    // row 3 is a D700). q(13.2) = 2001·(1 + 0.811·lg3)/21.2^0.711 = 316.433, and row 3
    // carries (0.9·1.0 + 0.15·0.2 + 0.6·0.5)·316.433 = 389.213 L/s, not 0.6·1.7·316.433 =
    // 322.762; rows 1 and 2 carry 0.9·355.474 = 319.927, which the lawn does not lower.
    // The automatic design lays pipes that carry the weighted flows (row 3 at t 13.26:
    // 1.23·315.798 = 388.432 in D600 on 0.0041, 393.296 L/s full). Column 6 keeps each
    // row's own coefficient.
    void eachAreaItsOwnRunoff_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("flows");
        QTest::newRow("manual") << kManualStormSheet << QStringList{"319.927", "319.927", "389.213"};
        QTest::newRow("automatic") << kAutomaticStormSheet << QStringList{"319.927", "319.927", "388.432"};
    }
    void eachAreaItsOwnRunoff() {
        QFETCH(int, sheet);
        QFETCH(QStringList, flows);
        StormParams params;
        params.a = QStringLiteral("2001");
        params.c = QStringLiteral("0.811");
        params.b = QStringLiteral("8");
        params.n = QStringLiteral("0.711");
        params.p = QStringLiteral("3");
        params.runoff = QStringLiteral("0.6");
        params.headGround = QStringLiteral("50");
        auto s = stormSheet(sheet);
        typeStormSegments(*s, {"1,2,57.1,1.0,0.9,600,0.003,49.85", "2,3,57.1,0.2,0.15,600,0.003,49.7",
                               "3,4,57.1,0.5,,700,0.003,49.55"});
        const RunResult result = run(sheet, params, *s);
        QVERIFY(result.messages.empty());
        QCOMPARE(result.failures.messages(), CalcMessages{});
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(s->text(r, Col::Flow), flows[r - 1]);
            QVERIFY(s->number(r, Col::Capacity) >= s->number(r, Col::Flow));
        }
        QCOMPARE((QStringList{s->text(1, Col::Runoff), s->text(2, Col::Runoff), s->text(3, Col::Runoff)}),
                 (QStringList{"0.9", "0.15", "0.6"}));
        if (sheet == kManualStormSheet) QCOMPARE(s->text(3, Col::Intensity), QStringLiteral("316.433"));
    }

    // A line of one coefficient computes as ψ·F·q with F the summed area, as it always did:
    // each row's flow is ψ·F·q of its own cells, or the flow of the row above where that
    // is larger.
    void lineOfOneRunoff_data() {
        QTest::addColumn<int>("sheet");
        QTest::newRow("manual") << kManualStormSheet;
        QTest::newRow("automatic") << kAutomaticStormSheet;
    }
    void lineOfOneRunoff() {
        QFETCH(int, sheet);
        StormParams params;
        params.headGround = QStringLiteral("50");
        auto s = stormSheet(sheet);
        typeStormSegments(*s, {"1,2,60,0.7,0.7,600,0.003,49.8", "2,3,45,0.35,0.7,700,0.003,49.7",
                               "3,4,80,0.05,0.7,700,0.003,49.5", "4,5,70,1.3,0.7,1000,0.003,49.3"});
        run(sheet, params, *s);
        double above = 0;
        for (int r = 1; r <= 4; ++r) {
            const double own = std::round(0.7 * s->number(r, Col::TotalArea) * s->number(r, Col::Intensity) * 1000);
            QCOMPARE(s->number(r, Col::Flow), std::max(own / 1000, above));
            above = s->number(r, Col::Flow);
        }
    }

    // The coefficient the run wrote into an empty cell follows the panel at every run; a
    // coefficient the user typed, also one equal to the default, stays. With the panel's
    // defaults (q 291.974 at t 10) a row of 1 ha carries 0.85·291.974 = 248.178 L/s, and
    // 0.7·291.974 = 204.382 once the panel reads 0.7.
    void runoffDefaultFollowsThePanel_data() {
        QTest::addColumn<int>("sheet");
        QTest::newRow("manual") << kManualStormSheet;
        QTest::newRow("automatic") << kAutomaticStormSheet;
    }
    void runoffDefaultFollowsThePanel() {
        QFETCH(int, sheet);
        auto s = stormSheet(sheet);
        typeStormSegments(*s,
                          {"1,2,40,1,,600,0.003,49.8", "2,3,40,1,0.85,600,0.003,49.7", "3,4,40,1,0.9,600,0.003,49.6"});
        StormParams params;
        params.headGround = QStringLiteral("50");
        run(sheet, params, *s);
        QCOMPARE(s->text(1, Col::Runoff), QStringLiteral("0.85"));
        QCOMPARE(s->text(1, Col::Flow), flowText(0.85 * 291.974));
        params.runoff = QStringLiteral("0.70");
        const RunResult again = run(sheet, params, *s);
        QVERIFY(withoutPipeNotes(again.messages).empty());
        // The manual sheet writes the box's text as it reads, the automatic one its number.
        QCOMPARE(s->text(1, Col::Runoff), sheet == kManualStormSheet ? QStringLiteral("0.70") : QStringLiteral("0.7"));
        QCOMPARE(s->text(1, Col::Flow), flowText(0.7 * 291.974));
        QCOMPARE(s->text(2, Col::Runoff), QStringLiteral("0.85"));
        QCOMPARE(s->text(3, Col::Runoff), QStringLiteral("0.9"));
        // A cell the user types over is the user's from then on.
        s->setText(1, Col::Runoff, QStringLiteral("0.70"));
        params.runoff = QStringLiteral("0.5");
        run(sheet, params, *s);
        QCOMPARE(s->text(1, Col::Runoff), QStringLiteral("0.70"));
    }

    // A coefficient cell holding only blanks is left to the panel's default as an empty
    // one is: the run writes the default into it and the row carries ψ·q·F with it, never
    // a flow of 0 from the blank read as a number.
    void blankRunoffTakesTheDefault_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("blank");
        QTest::newRow("manual, a space") << kManualStormSheet << QStringLiteral(" ");
        QTest::newRow("automatic, a space") << kAutomaticStormSheet << QStringLiteral(" ");
        QTest::newRow("manual, a tab and an ideographic space") << kManualStormSheet << QStringLiteral("\t\u3000");
        QTest::newRow("automatic, a tab and an ideographic space")
            << kAutomaticStormSheet << QStringLiteral("\t\u3000");
    }
    void blankRunoffTakesTheDefault() {
        QFETCH(int, sheet);
        QFETCH(QString, blank);
        auto s = stormSheet(sheet);
        typeStormSegments(*s, {"1,2,40,1,,600,0.003,49.8", "2,3,40,1,0.9,600,0.003,49.7"});
        s->setText(1, Col::Runoff, blank);
        StormParams params;
        params.headGround = QStringLiteral("50");
        const RunResult result = run(sheet, params, *s);
        QVERIFY(withoutPipeNotes(result.messages).empty());
        QCOMPARE(s->text(1, Col::Runoff), QStringLiteral("0.85"));
        QVERIFY(s->holdsRunDefault(1, Col::Runoff));
        QCOMPARE(s->text(1, Col::Flow), flowText(0.85 * 291.974));
        // It follows the panel at the next run, as a default the run wrote does.
        params.runoff = QStringLiteral("0.70");
        run(sheet, params, *s);
        QCOMPARE(s->text(1, Col::Flow), flowText(0.7 * 291.974));
    }
};

QTEST_GUILESS_MAIN(TestStormLines)
#include "test_storm_lines.moc"
