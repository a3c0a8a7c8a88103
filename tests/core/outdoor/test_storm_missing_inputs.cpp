// Storm rows that cannot be computed are named, never silently blank: a manual row
// whose pipe is not given would carry nothing, and every row below needs its pipe time;
// both passes take their depths from the ground levels (the automatic design its slopes
// too), and a row without one would be computed on a ground of 0 m.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_test_util.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = StormCol;

Q_DECLARE_METATYPE(quorvel::StormParams)

class TestStormMissingInputs : public QObject {
    Q_OBJECT

private slots:
    // A manual row without its diameter or slope (empty or 0) would show a velocity and a
    // capacity of 0 beside its flow, and leave the rows below without a time of
    // concentration. "计算" names it with the run's inputs, its place in the line, and
    // computes nothing, not even the rows above; a click while the user types computes
    // the rows above it and raises no box.
    void manualRowWithoutItsPipe_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("clickComputes");
        QTest::newRow("no diameter") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,,0.003,0",
                                                    "3,4,40,1,,300,0.003,0"}
                                     << "第2行未输入管径(mm)" << 1;
        QTest::newRow("no slope") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,,0", "3,4,40,1,,300,0.003,0"}
                                  << "第2行未输入坡度i" << 1;
        QTest::newRow("rows 1 and 2") << QStringList{"1,2,40,1,,,,0", "2,3,40,1,,,0.003,0", "3,4,40,1,,300,0.003,0"}
                                      << "以下输入数据有误，未计算：\n第1、2行未输入管径(mm)\n第1行未输入坡度i" << 0;
        QTest::newRow("slope 0") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,0,0", "3,4,40,1,,300,0.003,0"}
                                 << "第2行坡度i应为大于0的数字" << 1;
        QTest::newRow("diameter 0") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,0,0.003,0",
                                                   "3,4,40,1,,300,0.003,0"}
                                    << "第2行管径(mm)应为大于0的数字" << 1;
        // Nothing below needs the pipe time of the last row; it is named all the same.
        QTest::newRow("last row") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,0.003,0", "3,4,40,1,,,,0"}
                                  << "以下输入数据有误，未计算：\n第3行未输入管径(mm)\n第3行未输入坡度i" << 2;
    }
    void manualRowWithoutItsPipe() {
        QFETCH(QStringList, segments);
        QFETCH(QString, named);
        QFETCH(int, clickComputes);
        auto sheet = stormSheet(8);
        fillOldResults(*sheet, kManualComputed, 3);
        typeStormSegments(*sheet, segments);
        const RunResult click = runManualStorm(StormParams{}, *sheet, StormStart::Click);
        QVERIFY(click.messages.empty());
        QCOMPARE(click.failures.messages(), CalcMessages{});
        QCOMPARE(click.rowsComputed, clickComputes);
        for (int r = 1; r <= 3; ++r) {
            QCOMPARE(computedEmpty(*sheet, kManualComputed, r), r > clickComputes);
            // No row shows a velocity or a capacity of 0.
            QVERIFY(sheet->text(r, Col::Velocity) != QStringLiteral("0"));
            QVERIFY(sheet->text(r, Col::Capacity) != QStringLiteral("0"));
        }

        const RunResult result = runManualStorm(StormParams{}, *sheet);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].text, named);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QCOMPARE(result.rowsComputed, 0);
        for (int r = 1; r <= 3; ++r) QVERIFY(computedEmpty(*sheet, kManualComputed, r));
    }

    // Rows of the pass without a ground level are named in one message before the run,
    // and nothing is computed: no depth or cover below a ground of 0 m, no automatic
    // design on it, no result of an earlier run.
    void withoutGround_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        const QString rows13 =
            QStringLiteral("以下输入数据有误，未计算：\n第1行未输入地面标高(m)\n第3行地面标高(m)应为数字");
        QTest::newRow("manual, row 2") << 8
                                       << QStringList{"1,2,40,0.5,,300,0.003,50", "2,3,40,0.5,,300,0.003,",
                                                      "3,4,40,0.5,,300,0.003,49.8"}
                                       << "第2行未输入地面标高(m)";
        QTest::newRow("manual, rows 1 and 3, a text")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,", "2,3,40,0.5,,300,0.003,50", "3,4,40,0.5,,300,0.003,m"}
            << rows13;
        QTest::newRow("manual, a level of 0 is a level")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,0", "2,3,40,0.5,,300,0.003,0"} << "";
        QTest::newRow("automatic, row 2")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,40,0.5,,,,", "3,4,40,0.5,,,,49.8"} << "第2行未输入地面标高(m)";
        QTest::newRow("automatic, rows 1 and 3, a text")
            << 9 << QStringList{"1,2,40,0.5,,,,", "2,3,40,0.5,,,,50", "3,4,40,0.5,,,,m"} << rows13;
        // A segment without an area of its own is one of the line.
        QTest::newRow("automatic, rows without an area")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,40,,,,,", "3,4,40,0.5,,,,"} << "第2、3行未输入地面标高(m)";
        QTest::newRow("automatic, a level of 0 is a level")
            << 9 << QStringList{"1,2,40,0.5,,,,0", "2,3,40,0.5,,,,0"} << "";
    }
    void withoutGround() {
        QFETCH(int, sheet);
        QFETCH(QStringList, segments);
        QFETCH(QString, named);
        const QList<int> &computed = sheet == 8 ? kManualComputed : kAutomaticComputed;
        auto s = stormSheet(sheet);
        fillOldResults(*s, computed, 3);
        typeStormSegments(*s, segments);
        const RunResult result = sheet == 8 ? runManualStorm(StormParams{}, *s) : runAutomaticStorm(StormParams{}, *s);
        if (named.isEmpty()) {
            // D300 at 0.003 does not carry the manual line's flow, which "计算" names.
            if (sheet == 8) {
                QCOMPARE(result.messages.size(), std::size_t{1});
                QCOMPARE(result.messages[0].id, &StormMessage::CapacityBelowFlow);
            } else {
                QVERIFY(result.messages.empty());
            }
            QVERIFY(!s->isEmpty(1, Col::Cover));
            return;
        }
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
        QCOMPARE(result.messages[0].text, named);
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(result.rowsComputed, 0);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QVERIFY(!result.panel.headGround);
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(computedEmpty(*s, computed, r));
            QVERIFY(s->isEmpty(r, Col::Runoff));
        }
    }

    // A pass ends at a row that is no segment (the manual one at an end node that reads no
    // number, the automatic one at a row with neither a length nor an area). "计算" names
    // in one box the rows below that hold data, which the pass left without results; a
    // ground level missing there is not asked for. Node numbers alone, as the sheet
    // chains them ahead of the data, are no data; a click while typing names nothing.
    void rowsBelowThePassNamed_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<int>("computed");
        QTest::addColumn<QString>("named");
        const QString manual = QStringLiteral("第%1行未计算：第%2行的后端编号为空或不以数字开头，计算在该行之前结束。");
        const QString automatic =
            QStringLiteral("第%1行未计算：第%2行的长度和本段汇水面积均为空，计算在该行之前结束。");
        QTest::newRow("manual, below an empty row")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,50", ",,,,,,,", "3,4,40,0.5,,300,0.003,", "4,5,,,,,,49.8"} << 1
            << manual.arg(QStringLiteral("3、4"), QStringLiteral("2"));
        QTest::newRow("manual, an end node that is no number")
            << 8
            << QStringList{"1,2,40,0.5,,300,0.003,50", "2,Y3,40,0.5,,300,0.003,49.9", "Y3,4,40,0.5,,300,0.003,49.8"}
            << 1 << manual.arg(QStringLiteral("2、3"), QStringLiteral("2"));
        QTest::newRow("manual, row 1 without its end node")
            << 8 << QStringList{"1,,40,0.5,,300,0.003,50", "2,3,40,0.5,,300,0.003,49.9"} << 0
            << manual.arg(QStringLiteral("1、2"), QStringLiteral("1"));
        QTest::newRow("manual, node numbers only below")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,50", "2,,,,,,,", "3,4,,,,,,"} << 1 << QString();
        QTest::newRow("automatic, below an empty row")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,,,,,,", "3,4,40,0.5,,,,49.8"} << 1
            << automatic.arg(QStringLiteral("3"), QStringLiteral("2"));
        QTest::newRow("automatic, a ground level below") << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,,,,,,49.9"} << 1
                                                         << automatic.arg(QStringLiteral("2"), QStringLiteral("2"));
        QTest::newRow("automatic, node numbers only below")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,,,,,,", "3,4,,,,,,"} << 1 << QString();
    }
    void rowsBelowThePassNamed() {
        QFETCH(int, sheet);
        QFETCH(QStringList, segments);
        QFETCH(int, computed);
        QFETCH(QString, named);
        auto s = stormSheet(sheet);
        typeStormSegments(*s, segments);
        StormParams params;
        params.headGround = QStringLiteral("50");
        const RunResult result = sheet == 8 ? runManualStorm(params, *s) : runAutomaticStorm(params, *s);
        QCOMPARE(result.rowsComputed, computed);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        if (named.isEmpty()) {
            QVERIFY(withoutPipeNotes(result.messages).empty());
        } else {
            const CalcMessages boxes = withoutPipeNotes(result.messages);
            QCOMPARE(boxes.size(), std::size_t{1});
            QCOMPARE(boxes[0].text, named);
            QCOMPARE(boxes[0].title, QStringLiteral("提示"));
        }
        const QList<int> &columns = sheet == 8 ? kManualComputed : kAutomaticComputed;
        for (int r = 1; r <= segments.size(); ++r) QCOMPARE(computedEmpty(*s, columns, r), r > computed);
        if (sheet == 8) {
            const RunResult click = runManualStorm(params, *s, StormStart::Click);
            QVERIFY(click.messages.empty());
            QCOMPARE(click.rowsComputed, computed);
        }
    }

    // The levels hang from the cover at the head of the line: one that is no number above
    // 0 would lay the first crown at the ground or above it. "计算" names it before the run
    // and computes nothing, on both sheets; a click computes all but the levels and raises
    // no box.
    void headCoverNotAboveZero_data() {
        QTest::addColumn<QString>("cover");
        QTest::newRow("empty") << "";
        QTest::newRow("0") << "0";
        QTest::newRow("0.00") << "0.00";
        QTest::newRow("negative") << "-1";
        QTest::newRow("a text") << "一米";
    }
    void headCoverNotAboveZero() {
        QFETCH(QString, cover);
        StormParams params;
        params.headGround = QStringLiteral("50");
        params.cover = cover;
        for (int index : {8, 9}) {
            const QList<int> &computed = index == 8 ? kManualComputed : kAutomaticComputed;
            auto sheet = stormSheet(index);
            fillOldResults(*sheet, computed, 3);
            typeStormSegments(*sheet, {"1,2,40,1,,300,0.003,49.8", "2,3,40,1,,300,0.003,49.7"});
            const RunResult result = index == 8 ? runManualStorm(params, *sheet) : runAutomaticStorm(params, *sheet);
            QCOMPARE(result.messages.size(), std::size_t{1});
            QCOMPARE(result.messages[0].id, &InputMessage::InputsNotTaken);
            QCOMPARE(result.messages[0].text, QStringLiteral("管道起点覆土(m)应为大于0的数字"));
            QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
            QCOMPARE(result.rowsComputed, 0);
            for (int r = 1; r <= 3; ++r) QVERIFY(computedEmpty(*sheet, computed, r));
            if (index == 9) continue;
            const RunResult click = runManualStorm(params, *sheet, StormStart::Click);
            QVERIFY(click.messages.empty());
            QCOMPARE(click.failures.messages(), CalcMessages{});
            QCOMPARE(click.rowsComputed, 2);
            for (int r = 1; r <= 2; ++r) {
                QVERIFY(!sheet->isEmpty(r, Col::Flow));
                QVERIFY(!sheet->isEmpty(r, Col::Velocity));
                for (int c : {Col::UpperInvert, Col::LowerInvert, Col::Depth, Col::Cover})
                    QVERIFY(sheet->isEmpty(r, c));
            }
        }
    }

    // While the storm formula has no value (a city without parameters empties A, C, b and
    // n; P 0), a click computes what does not need it and names nothing: times of rows
    // whose pipes are given, velocities, falls and levels, with the intensities and flows
    // empty. "计算" names the parameters once and computes nothing.
    void clickWithoutAUsableFormula_data() {
        QTest::addColumn<StormParams>("params");
        QTest::addColumn<QString>("message");
        StormParams noCity;
        noCity.a = noCity.c = noCity.b = noCity.n = QString();
        StormParams noPeriod;
        noPeriod.p = QStringLiteral("0");
        StormParams noDuration;
        noDuration.t1 = QStringLiteral("-2(min)");
        for (StormParams *p : {&noCity, &noPeriod, &noDuration}) p->headGround = QStringLiteral("50");
        QTest::newRow("no city parameters") << noCity << "暴雨强度公式的参数A、C、b、n不能为空，请选择城市或输入参数！";
        QTest::newRow("P 0") << noPeriod << "重现期P应为大于0的数字";
        QTest::newRow("t1 below 0") << noDuration << "集流时间t1应为大于0的数字";
    }
    void clickWithoutAUsableFormula() {
        QFETCH(StormParams, params);
        QFETCH(QString, message);
        auto sheet = stormSheet(8);
        fillOldResults(*sheet, kManualComputed, 3);
        typeStormSegments(*sheet, {"1,2,40,1,,300,0.003,49.8", "2,3,40,1,,300,0.003,49.7"});
        const RunResult click = runManualStorm(params, *sheet, StormStart::Click);
        QVERIFY(click.messages.empty());
        QCOMPARE(click.failures.messages(), CalcMessages{});
        QCOMPARE(click.rowsComputed, 2);
        for (int r = 1; r <= 2; ++r) {
            QVERIFY(sheet->isEmpty(r, Col::Intensity));
            QVERIFY(sheet->isEmpty(r, Col::Flow));
            QCOMPARE(sheet->text(r, Col::Velocity), QStringLiteral("0.749"));
        }
        // 50 − 0.3 − 1 = 48.7, 0.12 m of fall a row.
        QCOMPARE(sheet->text(2, Col::LowerInvert), QStringLiteral("48.46"));
        QCOMPARE(sheet->text(2, Col::Cover), QStringLiteral("0.94"));

        const RunResult calculate = runManualStorm(params, *sheet);
        QCOMPARE(calculate.messages.size(), std::size_t{1});
        QCOMPARE(calculate.messages[0].text, message);
        QVERIFY(computedEmpty(*sheet, kManualComputed, 1));
    }
};

QTEST_GUILESS_MAIN(TestStormMissingInputs)
#include "test_storm_missing_inputs.moc"
