// Storm rows that cannot be computed are named, never silently blank: a manual row
// whose pipe is not given has no pipe time, which every row below needs; both passes
// take their depths from the ground levels (the automatic design its slopes too), and
// a row without one would be computed on a ground of 0 m.

#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_test_util.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = StormCol;

namespace {

const QString kStillWater = QStringLiteral(
    "第%1行管径或坡度为空或为0，设计流速为0，管内时间无法计算，以下各行的汇流时间、强度和流量随之空缺。");

}  // namespace

class TestStormMissingInputs : public QObject {
    Q_OBJECT

private slots:
    // The row is named; its own time, intensity and flow stand, the rows below have
    // none (D300 at 0.003 runs at 0.749 m/s).
    void manualRowWithoutItsPipe_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        QTest::addColumn<int>("firstWithoutTime");
        QTest::newRow("no diameter") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,,0.003,0",
                                                    "3,4,40,1,,300,0.003,0"}
                                     << "2" << 3;
        QTest::newRow("no slope") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,,0", "3,4,40,1,,300,0.003,0"}
                                  << "2" << 3;
        QTest::newRow("rows 1 and 2") << QStringList{"1,2,40,1,,,,0", "2,3,40,1,,,0.003,0", "3,4,40,1,,300,0.003,0"}
                                      << "1、2" << 2;
        // Nothing below needs the pipe time of the last row.
        QTest::newRow("last row") << QStringList{"1,2,40,1,,300,0.003,0", "2,3,40,1,,300,0.003,0", "3,4,40,1,,,,0"}
                                  << "" << 4;
    }
    void manualRowWithoutItsPipe() {
        QFETCH(QStringList, segments);
        QFETCH(QString, named);
        QFETCH(int, firstWithoutTime);
        auto sheet = stormSheet(8);
        typeStormSegments(*sheet, segments);
        const RunResult result = runManualStorm(StormParams{}, *sheet);
        if (named.isEmpty()) {
            QCOMPARE(result.failures.messages(), CalcMessages{});
        } else {
            QCOMPARE(result.failures.messages().size(), std::size_t{1});
            QCOMPARE(result.failures.messages()[0].id, &StormMessage::ZeroVelocity);
            QCOMPARE(result.failures.messages()[0].text, kStillWater.arg(named));
            QCOMPARE(result.failures.messages()[0].title, QStringLiteral("错误"));
        }
        QCOMPARE(result.rowsComputed, 3);
        for (int r = 1; r <= 3; ++r) {
            for (int c : {Col::Concentration, Col::Intensity, Col::Flow})
                QCOMPARE(sheet->isEmpty(r, c), r >= firstWithoutTime);
            QCOMPARE(sheet->text(r, Col::Velocity), segments[r - 1].contains(QStringLiteral("300,0.003"))
                                                        ? QStringLiteral("0.749")
                                                        : QStringLiteral("0"));
        }
    }

    // Rows of the pass without a ground level are named in one message before the run,
    // and nothing is computed: no depth or cover below a ground of 0 m, no automatic
    // design on it, no result of an earlier run.
    void withoutGround_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        QTest::newRow("manual, row 2") << 8
                                       << QStringList{"1,2,40,0.5,,300,0.003,50", "2,3,40,0.5,,300,0.003,",
                                                      "3,4,40,0.5,,300,0.003,49.8"}
                                       << "2";
        QTest::newRow("manual, rows 1 and 3, a text")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,", "2,3,40,0.5,,300,0.003,50", "3,4,40,0.5,,300,0.003,m"}
            << "1、3";
        // Below the first row without an end node the manual pass does not go.
        QTest::newRow("manual, below the pass")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,50", "2,,40,0.5,,300,0.003,", "3,4,40,0.5,,300,0.003,"} << "";
        QTest::newRow("manual, a level of 0 is a level")
            << 8 << QStringList{"1,2,40,0.5,,300,0.003,0", "2,3,40,0.5,,300,0.003,0"} << "";
        QTest::newRow("automatic, row 2")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,40,0.5,,,,", "3,4,40,0.5,,,,49.8"} << "2";
        QTest::newRow("automatic, rows 1 and 3, a text")
            << 9 << QStringList{"1,2,40,0.5,,,,", "2,3,40,0.5,,,,50", "3,4,40,0.5,,,,m"} << "1、3";
        // Below the first row without an area the automatic pass does not go.
        QTest::newRow("automatic, below the pass")
            << 9 << QStringList{"1,2,40,0.5,,,,50", "2,3,40,,,,,", "3,4,40,0.5,,,,"} << "";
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
            QVERIFY(result.messages.empty());
            QVERIFY(!s->isEmpty(1, Col::Cover));
            return;
        }
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].id, &StormMessage::GroundMissing);
        QCOMPARE(result.messages[0].text, QStringLiteral("第%1行没有地面标高(m)，请输入后再计算！").arg(named));
        QCOMPARE(result.messages[0].title, QStringLiteral("提示"));
        QCOMPARE(result.rowsComputed, 0);
        QCOMPARE(result.failures.messages(), CalcMessages{});
        QVERIFY(!result.panel.headGround);
        for (int r = 1; r <= 3; ++r) {
            QVERIFY(computedEmpty(*s, computed, r));
            QVERIFY(s->isEmpty(r, Col::Runoff));
        }
    }
};

QTEST_GUILESS_MAIN(TestStormMissingInputs)
#include "test_storm_missing_inputs.moc"
