// Storm rows that cannot be computed are named, never silently blank: a manual row
// whose pipe is not given has no pipe time, which every row below needs; the automatic
// design takes its slopes and depths from the ground levels, and a row without one
// would be designed on a ground of 0 m.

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
    // and nothing is computed: no design on a ground of 0 m, no result of an earlier run.
    void automaticWithoutGround_data() {
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QString>("named");
        QTest::newRow("row 2") << QStringList{"1,2,40,0.5,,,,50", "2,3,40,0.5,,,,", "3,4,40,0.5,,,,49.8"} << "2";
        QTest::newRow("rows 1 and 3, a text")
            << QStringList{"1,2,40,0.5,,,,", "2,3,40,0.5,,,,50", "3,4,40,0.5,,,,m"} << "1、3";
        // Below the first row without an area the pass does not go.
        QTest::newRow("below the pass") << QStringList{"1,2,40,0.5,,,,50", "2,3,40,,,,,", "3,4,40,0.5,,,,"} << "";
        QTest::newRow("a level of 0 is a level") << QStringList{"1,2,40,0.5,,,,0", "2,3,40,0.5,,,,0"} << "";
    }
    void automaticWithoutGround() {
        QFETCH(QStringList, segments);
        QFETCH(QString, named);
        auto sheet = stormSheet(9);
        fillOldResults(*sheet, kAutomaticComputed, 3);
        typeStormSegments(*sheet, segments);
        const RunResult result = runAutomaticStorm(StormParams{}, *sheet);
        if (named.isEmpty()) {
            QVERIFY(result.messages.empty());
            QVERIFY(!sheet->isEmpty(1, Col::Cover));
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
            QVERIFY(computedEmpty(*sheet, kAutomaticComputed, r));
            QVERIFY(sheet->isEmpty(r, Col::Runoff));
        }
    }
};

QTEST_GUILESS_MAIN(TestStormMissingInputs)
#include "test_storm_missing_inputs.moc"
