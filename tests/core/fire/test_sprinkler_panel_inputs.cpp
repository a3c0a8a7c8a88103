// What the sprinkler and water-spray calculation takes from the panel: the K and the
// height that a press puts into empty cells follow the panel at every press while a typed
// value stays, and an end pressure that the run cannot take refuses the press.

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "sprinkler_sheet_fixture.h"

#include <QTest>

using namespace quorvel;
using namespace quorvel::test;
using Col = SprinklerCol;

namespace {

// The sprinkler face as a hazard class fills it (the limit stays 5.0(m/s)).
SprinklerParams hazardClass(const char *endPressure, const char *coefficient) {
    SprinklerParams p = sprinkler(QStringLiteral("5.0(m/s)"), QString::fromUtf8(endPressure));
    p.coefficient = QString::fromUtf8(coefficient);
    return p;
}

// A light-hazard floor: branch lines of heads a, b and c, a dry cross main and a dry riser
// J3→R of 12 m falling 3 m.
const QStringList kFloor{"a1,a2,3", "a2,a3,3", "a3,J1,3",         "b1,b2,3",           "b2,b3,3",          "b3,J2,2",
                         "c1,c2,3", "c2,J3,4", "J1,J2,3,,无出流", "J2,J3,3.6,,无出流", "J3,R,12,,无出流,3"};

QList<QStringList> sheetRows(const CalcSheet &sheet, int rows) {
    QList<QStringList> out;
    for (int r = 1; r <= rows; ++r) out << rowTexts(sheet, r, Col::Start, Col::EndPressure);
    return out;
}

}  // namespace

class TestSprinklerPanelInputs : public QObject {
    Q_OBJECT

private slots:
    void defaultsComeFromTheModulesFace() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2,3", "2,3,3,115,,2.5"});
        runSprinklerCalculation(sprinkler(), *sheet);
        QCOMPARE(rowTexts(*sheet, 1, Col::Coefficient, Col::Height), (QStringList{"80", "", "0"}));
        QCOMPARE(rowTexts(*sheet, 2, Col::Coefficient, Col::Height), (QStringList{"115", "", "2.5"}));
        QVERIFY(sheet->holdsRunDefault(1, Col::Coefficient));
        QVERIFY(sheet->holdsRunDefault(1, Col::Height));
        QVERIFY(!sheet->holdsRunDefault(2, Col::Coefficient));
        QVERIFY(!sheet->holdsRunDefault(2, Col::Height));

        auto spray = sprinklerSheet(13);
        typeSegments(*spray, {"1,2,3"});
        runSprinklerCalculation(waterSpray(), *spray);
        QCOMPARE(spray->text(1, Col::Coefficient), QStringLiteral("32"));
    }

    // A sheet computed with one panel and then with another equals the same sheet computed
    // afresh with the second: the K that the first press wrote follows the panel.
    void defaultsFollowThePanel_data() {
        QTest::addColumn<SprinklerParams>("before");
        QTest::addColumn<SprinklerParams>("after");
        QTest::addColumn<QStringList>("segments");
        QTest::addColumn<QStringList>("riser");  // flow and size of the last row, before and after

        const SprinklerParams middle = hazardClass("0.10(MPa)", "80");    // 中危险级Ⅱ级
        const SprinklerParams foaming = hazardClass("0.68(MPa)", "200");  // 仓库危险级Ⅲ级-发泡类
        QTest::newRow("hazard class changed")
            << middle << foaming << kFloor << QStringList{"15.005", "DN65", "73.008", "DN150"};
        // K 115 typed for the head at b1 stays through the change of class.
        QStringList typed = kFloor;
        typed[3] = QStringLiteral("b1,b2,3,115");
        QTest::newRow("typed K stays") << middle << foaming << typed << QStringList{};
        // A panel K of 0 typed by mistake is named and written nowhere; corrected, it is
        // every head's K.
        QTest::newRow("panel K 0 corrected")
            << hazardClass("0.10(MPa)", "0") << middle << kFloor << QStringList{"", "", "15.005", "DN65"};
        SprinklerParams spray43 = waterSpray();
        spray43.coefficient = QStringLiteral("43");
        QTest::newRow("water spray K 32 to 43") << waterSpray() << spray43 << kFloor << QStringList{};
    }

    void defaultsFollowThePanel() {
        QFETCH(SprinklerParams, before);
        QFETCH(SprinklerParams, after);
        QFETCH(QStringList, segments);
        QFETCH(QStringList, riser);
        const int index = after.waterSpray ? 13 : 7;
        const int last = static_cast<int>(segments.size());
        auto sheet = sprinklerSheet(index);
        typeSegments(*sheet, segments);
        runSprinklerCalculation(before, *sheet);
        if (!riser.isEmpty())
            QCOMPARE((QStringList{sheet->text(last, Col::Flow), sheet->text(last, Col::Size)}), riser.mid(0, 2));
        const RunResult again = runSprinklerCalculation(after, *sheet);

        auto fresh = sprinklerSheet(index);
        typeSegments(*fresh, segments);
        const RunResult first = runSprinklerCalculation(after, *fresh);
        QCOMPARE(boxTexts(again), boxTexts(first));
        QCOMPARE(sheetRows(*sheet, last), sheetRows(*fresh, last));
        if (!riser.isEmpty())
            QCOMPARE((QStringList{sheet->text(last, Col::Flow), sheet->text(last, Col::Size)}), riser.mid(2, 2));
        // What was typed stays the user's.
        for (int r = 1; r <= last; ++r) {
            const QStringList cells = segments[r - 1].split(u',');
            QCOMPARE(sheet->holdsRunDefault(r, Col::Coefficient), cells.size() <= 3 || cells[3].isEmpty());
        }
    }

    // An end pressure that the run cannot take is named in the one box of inputs, and
    // nothing is computed: no result of an earlier press stays, and every typed cell does.
    void endPressureRefused_data() {
        QTest::addColumn<bool>("waterSpray");
        QTest::addColumn<QString>("endPressure");
        QTest::addColumn<QString>("box");
        const QString notAbove0 = QStringLiteral("末端压力应为大于0的数字");
        for (const bool spray : {false, true}) {
            const char *face = spray ? "water spray" : "sprinklers";
            for (const char *text : {"", "0", "O.10", "-0.1", "0(MPa)"})
                QTest::addRow("%s, \"%s\"", face, text) << spray << QString::fromUtf8(text) << notAbove0;
            QTest::addRow("%s, \"0,1\"", face)
                << spray << QStringLiteral("0,1")
                << QStringLiteral("末端压力应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）");
        }
    }

    void endPressureRefused() {
        QFETCH(bool, waterSpray);
        QFETCH(QString, endPressure);
        QFETCH(QString, box);
        SprinklerParams params = waterSpray ? quorvel::test::waterSpray() : sprinkler();
        auto sheet = sprinklerSheet(waterSpray ? 13 : 7);
        typeSegments(*sheet, {"1,2,3", "2,3,3", "3,R,10,,无出流,9", "4,5,3"});
        runSprinklerCalculation(params, *sheet);
        QVERIFY(!sheet->isEmpty(3, Col::EndPressure));
        const QList<QStringList> inputs{rowTexts(*sheet, 1, Col::Start, Col::Height),
                                        rowTexts(*sheet, 4, Col::Start, Col::Height)};

        params.endPressure = endPressure;
        const RunResult run = runSprinklerCalculation(params, *sheet);
        QCOMPARE(boxTexts(run), QStringList{box});
        QCOMPARE(run.messages.front().id, &InputMessage::InputsNotTaken);
        QCOMPARE(run.messages.front().title, QStringLiteral("提示"));
        for (int r = 1; r <= 4; ++r) QCOMPARE(results(*sheet, r), QStringList(11, QString()));
        QCOMPARE((QList<QStringList>{rowTexts(*sheet, 1, Col::Start, Col::Height),
                                     rowTexts(*sheet, 4, Col::Start, Col::Height)}),
                 inputs);

        // On a sheet never computed, not even the defaults are written.
        auto fresh = sprinklerSheet(waterSpray ? 13 : 7);
        typeSegments(*fresh, {"1,2,3"});
        QCOMPARE(boxTexts(runSprinklerCalculation(params, *fresh)), QStringList{box});
        QCOMPARE(rowTexts(*fresh, 1, Col::Coefficient, Col::EndPressure), QStringList(14, QString()));
    }

    // An empty first row is the first thing named.
    void emptyFirstRowBeforeTheEndPressure() {
        auto sheet = sprinklerSheet();
        typeSegments(*sheet, {"1,2"});
        const RunResult run = runSprinklerCalculation(sprinkler(QStringLiteral("5.0(m/s)"), QString()), *sheet);
        QCOMPARE(boxTexts(run), QStringList{QStringLiteral("请输入数据再计算!")});
    }
};

QTEST_GUILESS_MAIN(TestSprinklerPanelInputs)
#include "test_sprinkler_panel_inputs.moc"
