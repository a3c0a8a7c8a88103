// The outdoor bars through their controls: province and city fill the storm parameters,
// the roof intensity follows them (and shows nothing while one fails), the two displays
// take no typing, the sewage standard and average flow give the peak
// factor, the materials their coefficients, and the sewage mode asks before it clears.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;

namespace {

QString box(const MainWindow &w, int i) { return control<QLineEdit>(w, QStringLiteral("ys_%1").arg(i))->text(); }

QStringList stormBoxes(const MainWindow &w) { return {box(w, 0), box(w, 3), box(w, 1), box(w, 9)}; }

// Types a text into a box and leaves it, as the user does.
void typeAndLeave(MainWindow &w, int i, const QString &text) {
    QLineEdit *edit = control<QLineEdit>(w, QStringLiteral("ys_%1").arg(i));
    edit->setFocus();
    edit->selectAll();
    edit->insert(text);  // as typed: the box counts as edited
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

class TestOutdoorPanels : public QObject {
    Q_OBJECT

private slots:
    void provinceAndCity_data() {
        QTest::addColumn<QString>("province");
        QTest::addColumn<QString>("city");       // empty: the province's first city
        QTest::addColumn<QStringList>("boxes");  // A, b, C, n
        QTest::newRow("南昌") << "江西"
                              << "" << QStringList{"1386", "1.4", "0.69", "0.64"};
        QTest::newRow("北京") << "北京"
                              << "" << QStringList{"2001", "8", "0.811", "0.711"};
        QTest::newRow("上海") << "上海"
                              << "" << QStringList{"2968.67", "10.472", "0.823", "0.796"};
        QTest::newRow("海口") << "海南"
                              << "" << QStringList{"2338", "9", "0.4", "0.65"};
        QTest::newRow("银川") << "宁夏"
                              << "" << QStringList{"242", "0", "0.83", "0.477"};
        QTest::newRow("西宁") << "青海"
                              << "" << QStringList{"308", "0", "1.39", "0.58"};
        QTest::newRow("吉林, second item") << "吉林"
                                           << "吉林" << QStringList{"860.5", "0", "0.70", "0.60"};
    }

    void provinceAndCity() {
        QFETCH(QString, province);
        QFETCH(QString, city);
        QFETCH(QStringList, boxes);
        static const auto window = makeMainWindow();
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys1_0")), province);
        if (!city.isEmpty()) {
            auto *cities = control<QComboBox>(*window, QStringLiteral("Comboys2_0"));
            // "吉林" lists its namesake twice; both items are the same city.
            if (province == QLatin1String("吉林")) QCOMPARE(cities->findText(city), 1);
            cities->setCurrentIndex(6);
            QCOMPARE(cities->currentText(), city);
            runListHandler(cities);
        }
        QCOMPARE(stormBoxes(*window), boxes);
    }

    void cityWithoutParametersEmptiesTheBoxes() {
        const auto window = makeMainWindow();
        auto *cities = control<QComboBox>(*window, QStringLiteral("Comboys2_0"));
        setListText(cities, QStringLiteral("庐山"));  // listed, but no parameters in the table
        QCOMPARE(stormBoxes(*window), QStringList(4, QString()));
        QVERIFY(window->statusPanelText(2).contains(QStringLiteral("参数")));
        QCOMPARE(box(*window, 28), QString());
        setListText(cities, QStringLiteral("南昌"));
        QCOMPARE(stormBoxes(*window), (QStringList{"1386", "1.4", "0.69", "0.64"}));
        QCOMPARE(box(*window, 28), QStringLiteral("626.24(L/s/ha)"));
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys1_0")), QStringLiteral("重庆"));
        QCOMPARE(stormBoxes(*window), QStringList(4, QString()));
    }

    // The note asking for the local formula goes once A, b, C and n all hold numbers,
    // typed or loaded with a document; a box left empty or holding no number keeps it.
    void stormNoteGoesWhenTheFormulaIsGiven_data() {
        QTest::addColumn<QStringList>("typed");  // A, b, C, n
        QTest::addColumn<bool>("noteStays");
        QTest::newRow("all four") << QStringList{"1200", "6", "0.8", "0.7"} << false;
        QTest::newRow("b of 0 is a number") << QStringList{"242", "0", "0.83", "0.477"} << false;
        QTest::newRow("fractions without their zero") << QStringList{"1200", "6", ".8", ".7"} << false;
        QTest::newRow("n missing") << QStringList{"1200", "6", "0.8", ""} << true;
        QTest::newRow("C no number") << QStringList{"1200", "6", "C", "0.7"} << true;
    }
    void stormNoteGoesWhenTheFormulaIsGiven() {
        QFETCH(QStringList, typed);
        QFETCH(bool, noteStays);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kManualStormModule);
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys2_0")), QStringLiteral("庐山"));
        const QString note = window->statusPanelText(2);
        QVERIFY(note.startsWith(QStringLiteral("未收录该城市的暴雨强度公式参数")));
        const int boxes[] = {0, 3, 1, 9};
        for (int k = 0; k < 4; ++k) typeAndLeave(*window, boxes[k], typed[k]);
        QCOMPARE(window->statusPanelText(2) == note, noteStays);

        // The same boxes saved and opened in another window whose city has no formula.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("storm.tvr"));
        QVERIFY(window->saveProject(path));
        const auto other = makeMainWindow();
        QVERIFY(other->openProject(path));
        QCOMPARE(stormBoxes(*other), typed);
        QCOMPARE(other->statusPanelText(2) == note, noteStays);
    }

    void roofIntensityFollowsItsBoxes() {
        const auto window = makeMainWindow();
        QCOMPARE(box(*window, 28), QStringLiteral("626.24(L/s/ha)"));  // 南昌, P 5, t 5
        window->selectModule(kRoofModule);
        typeAndLeave(*window, 24, QStringLiteral("1"));
        typeAndLeave(*window, 25, QStringLiteral("10(min)"));
        QCOMPARE(box(*window, 28), QStringLiteral("291.974(L/s/ha)"));
        typeAndLeave(*window, 24, QStringLiteral("5"));
        typeAndLeave(*window, 25, QStringLiteral("5"));
        // Choosing another city recomputes it: the report never shows 南昌's intensity.
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys1_0")), QStringLiteral("北京"));
        QCOMPARE(box(*window, 28), QStringLiteral("506.133(L/s/ha)"));
        typeAndLeave(*window, 24, QStringLiteral("0"));
        QCOMPARE(box(*window, 28), QString());
    }

    // The design intensity is written only from boxes the storm formula's rule takes and
    // stays empty while one fails, whichever it is; corrected, the figure comes back.
    void roofIntensityEmptyWhileABoxFails_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("A 1e308") << 0 << "1e308";
        QTest::newRow("A abc") << 0 << "abc";
        QTest::newRow("C -1") << 1 << "-1";
        QTest::newRow("b 1,5") << 3 << "1,5";
        QTest::newRow("n 3") << 9 << "3";
        QTest::newRow("P 0.03") << 24 << "0.03";  // 1 + 0.69·lg 0.03 < 0
        QTest::newRow("P empty") << 24 << "";
        QTest::newRow("t 0") << 25 << "0";
    }
    void roofIntensityEmptyWhileABoxFails() {
        QFETCH(int, index);
        QFETCH(QString, text);
        const auto window = makeMainWindow();
        window->selectModule(kRoofModule);
        QLineEdit *edit = control<QLineEdit>(*window, QStringLiteral("ys_%1").arg(index));
        const QString sound = edit->text();
        edit->setText(text);
        QCOMPARE(box(*window, 28), QString());
        QCOMPARE(control<QLineEdit>(*window, QStringLiteral("ys_28"))->toolTip(), QString());
        edit->setText(sound);
        QCOMPARE(box(*window, 28), QStringLiteral("626.24(L/s/ha)"));
    }

    // The two displays no run reads, the sewage peak factor and the roof's design
    // intensity, take no typing; the panel still writes them.
    void displaysTakeNoTyping() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        for (const auto &[module, index] : {std::pair{kSewageModule, 12}, std::pair{kRoofModule, 28}}) {
            window->selectModule(module);
            QLineEdit *display = control<QLineEdit>(*window, QStringLiteral("ys_%1").arg(index));
            const QString shown = display->text();
            QVERIFY(!shown.isEmpty());
            QVERIFY(display->isReadOnly());
            display->setFocus();
            QTest::keyClick(display, Qt::Key_End);
            QTest::keyClicks(display, QStringLiteral("99"));
            QTest::keyClick(display, Qt::Key_Backspace);
            QCOMPARE(display->text(), shown);
        }
        typeAndLeave(*window, 24, QStringLiteral("1"));
        QCOMPARE(box(*window, 28), QStringLiteral("422.482(L/s/ha)"));
    }

    // A document that kept an intensity beside boxes that give none (as an earlier program
    // wrote "4.5183283807718E+307(L/s/ha)" beside A 1e308) opens with the box empty, on
    // the roof module and once the roof is shown after another module.
    void openedIntensityFollowsItsBoxes() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roof.tvr"));
        {
            const auto window = makeMainWindow();
            window->selectModule(kRoofModule);
            control<QLineEdit>(*window, QStringLiteral("ys_0"))->setText(QStringLiteral("1e308"));
            control<QLineEdit>(*window, QStringLiteral("ys_28"))
                ->setText(QStringLiteral("4.5183283807718E+307(L/s/ha)"));
            QVERIFY(window->saveProject(path));
        }
        for (const QString &shownFirst : {QString(kRoofModule), QString(kManualStormModule)}) {
            ScriptedModal modal;
            const auto window = makeMainWindow();
            window->selectModule(shownFirst);
            QVERIFY(window->openProject(path));
            window->selectModule(kRoofModule);
            QCOMPARE(box(*window, 0), QStringLiteral("1e308"));
            QCOMPARE(box(*window, 28), QString());
        }
    }

    void averageFlowAndPeakFactor_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("kz");
        QTest::newRow("5") << "5"
                           << "2.3";
        QTest::newRow("5.01") << "5.01"
                              << "2.26";
        QTest::newRow("999") << "999"
                             << "1.26";
        QTest::newRow("1000") << "1000"
                              << "1.3";
        QTest::newRow("130 per person") << "130(L/人.d)"
                                        << "1.58";
    }

    void averageFlowAndPeakFactor() {
        QFETCH(QString, flow);
        QFETCH(QString, kz);
        ScriptedModal modal;
        static const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        typeAndLeave(*window, 11, flow);
        QCOMPARE(box(*window, 12), kz);
        QVERIFY(modal.shown.isEmpty());
    }

    void zeroFlowIsRefusedWhenLeavingTheBox() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSewageModule);
        QLineEdit *flow = control<QLineEdit>(*window, QStringLiteral("ys_11"));
        flow->setFocus();
        flow->selectAll();
        // Typing "0.5" is not interrupted at its first "0".
        QTest::keyClicks(flow, QStringLiteral("0.5"));
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(flow->text(), QStringLiteral("0.5"));
        QCOMPARE(box(*window, 12), QStringLiteral("2.3"));
        flow->selectAll();
        QTest::keyClicks(flow, QStringLiteral("0"));
        QTest::keyClick(flow, Qt::Key_Return);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("平均日流量不可为0！")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("错误"));
        QCOMPARE(flow->text(), QStringLiteral("200(L/s)"));
        QCOMPARE(box(*window, 12), QStringLiteral("1.51"));
    }

    void sewageStandards_data() {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("kz");
        QTest::newRow("一区无淋浴") << "一区无淋浴"
                                    << "80(L/人.d)"
                                    << "1.67";
        QTest::newRow("三区有淋浴") << "三区有淋浴"
                                    << "130(L/人.d)"
                                    << "1.58";
        QTest::newRow("四区有淋浴") << "四区有淋浴"
                                    << "140(L/人.d))"
                                    << "1.57";
        QTest::newRow("五区无淋浴") << "五区无淋浴"
                                    << "73(L/人.d)"
                                    << "1.68";
    }

    void sewageStandards() {
        QFETCH(QString, standard);
        QFETCH(QString, quota);
        QFETCH(QString, kz);
        static const auto window = makeMainWindow();
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys1_1")), standard);
        QCOMPARE(box(*window, 11), quota);
        QCOMPARE(box(*window, 12), kz);
    }

    void materials() {
        const auto window = makeMainWindow();
        auto *storm = control<QComboBox>(*window, QStringLiteral("Comboys_0"));
        setListText(storm, QStringLiteral("双壁波纹管"));
        QCOMPARE(box(*window, 6), QStringLiteral("0.010"));
        setListText(storm, QStringLiteral("其他各种塑料管"));
        QCOMPARE(box(*window, 6), QStringLiteral("0.009"));
        auto *roof = control<QComboBox>(*window, QStringLiteral("Comboys_3"));
        setListText(roof, QStringLiteral("不锈钢(SS)管"));
        QCOMPARE(box(*window, 23), QStringLiteral("130"));
        setListText(roof, QStringLiteral("铸铁(CI)管"));
        QCOMPARE(box(*window, 23), QStringLiteral("100"));
        auto *network = control<QComboBox>(*window, QStringLiteral("Comboys_2"));
        setListText(network, QStringLiteral("普通钢管、铸铁管"));
        QCOMPARE(box(*window, 17), QStringLiteral("100"));
        setListText(control<QComboBox>(*window, QStringLiteral("Comboys2_3")), QStringLiteral("巴甫洛夫公式"));
        QCOMPARE(box(*window, 17), QStringLiteral("0.013"));
    }

    void sewageModeSwitch() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(10);
        auto *mode = control<QComboBox>(*window, QStringLiteral("Comboys2_1"));

        // Nothing to clear: no question.
        setListText(mode, QStringLiteral("流量计算"));
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.colWidth(16), 990);
        setListText(mode, QStringLiteral("坡度计算"));
        QCOMPARE(s.colWidth(16), 0);

        s.setText(3, 12, QStringLiteral("300"));
        s.setText(3, 13, QStringLiteral("0.003"));
        modal.answers << MessageAnswer::Cancel;
        setListText(mode, QStringLiteral("流量计算"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("切换计算方式将清除第12至14列的数据，是否继续?")});
        QCOMPARE(mode->currentText(), QStringLiteral("坡度计算"));
        QCOMPARE(s.text(3, 12), QStringLiteral("300"));
        QCOMPARE(s.colWidth(16), 0);

        modal.answers << MessageAnswer::Ok;
        setListText(mode, QStringLiteral("流量计算"));
        QCOMPARE(s.text(3, 12), QString());
        QCOMPARE(s.text(3, 13), QString());
        QCOMPARE(s.colWidth(16), 990);
    }

    void clearButtons() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // The storm "删除" empties at once, without a question; a sheet with no input
        // typed leaves undo nothing to keep.
        window->sheet(8).setText(4, 20, QStringLiteral("1.2"));
        window->selectModule(kManualStormModule);
        control<QPushButton>(*window, QStringLiteral("Commandys_1"))->click();
        QCOMPARE(window->sheet(8).text(4, 20), QString());
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(!window->undoStore().find(kManualStormModule));
        // The sewage "全部删除" asks and keeps its inputs for undo on OK.
        window->sheet(10).setText(2, 18, QStringLiteral("12.5"));
        window->sheet(10).setText(2, 19, QStringLiteral("11"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Commandys_6"))->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("是否删除所有数据?")});
        QCOMPARE(window->sheet(10).text(2, 18), QString());
        QCOMPARE(window->sheet(10).text(2, 19), QString());
        QVERIFY(window->undoStore().find(kSewageModule));
    }

    void roofOptionsColourTheSizeColumn() {
        const auto window = makeMainWindow();
        control<QRadioButton>(*window, QStringLiteral("yl_0"))->setChecked(true);
        QVERIFY(window->sheet(14).background(150, 7) == WhiteCellColor);
        control<QRadioButton>(*window, QStringLiteral("yl_1"))->setChecked(true);
        QVERIFY(window->sheet(14).background(1, 7) == ComputedCellColor);
    }

    // The looped network's sheets take their rows from the count boxes as they stand when
    // first used, a count not yet confirmed read as its nearest whole number.
    void networkSheetsFollowCountBoxes_data() {
        QTest::addColumn<QString>("nodes");
        QTest::addColumn<QString>("segments");
        QTest::addColumn<int>("nodeRows");
        QTest::addColumn<int>("segmentRows");
        QTest::newRow("design texts") << "10"
                                      << "14" << 11 << 15;
        QTest::newRow("nearest whole") << "3.6"
                                       << "2.5" << 5 << 3;
        QTest::newRow("not a number keeps one row") << "abc"
                                                    << "0" << 2 << 2;
        QTest::newRow("absurd count bounded") << "1E9"
                                              << "-4" << 10000 << 2;
    }
    void networkSheetsFollowCountBoxes() {
        QFETCH(QString, nodes);
        QFETCH(QString, segments);
        QFETCH(int, nodeRows);
        QFETCH(int, segmentRows);
        const auto window = makeMainWindow();
        control<QLineEdit>(*window, QStringLiteral("ys_18"))->setText(nodes);
        control<QLineEdit>(*window, QStringLiteral("ys_19"))->setText(segments);
        QCOMPARE(window->sheet(11).rows(), nodeRows);
        QCOMPARE(window->sheet(12).rows(), segmentRows);
    }
};

QTEST_MAIN(TestOutdoorPanels)
#include "test_outdoor_panels.moc"
