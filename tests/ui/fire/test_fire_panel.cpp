// The fire panel Frame14 through its controls: "计算" on the sheet of the module on
// screen, the nozzle-count box (also after a document is opened), the messages, the pipe-state box, "清除数据" with an
// undo per module, and the presets of the hazard classes and protection purposes.

#include "core/fire/fire_presets.h"
#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"
#include "ui/sheets/sheet_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Two heads on a branch line: 1→2 over 3.5 m, 2→3 over 3 m.
void typeTwoHeads(CalcSheet &s) {
    const QStringList rows[] = {{"1", "2", "3.5"}, {"2", "3", "3.0"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) s.setText(r + 1, c + 1, rows[r][c]);
}

QStringList inputs(const CalcSheet &s, int row) {
    QStringList out;
    for (int c = 1; c <= 7; ++c) out << s.text(row, c);
    return out;
}

}  // namespace

class TestFirePanel : public QObject {
    Q_OBJECT

private slots:
    void sprinklerRunsFromTheButton() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSprinklerModule);
        auto *calculate = control<QPushButton>(*window, QStringLiteral("Commandzp_0"));
        QVERIFY(calculate->isEnabled());
        auto *count = control<QLineEdit>(*window, QStringLiteral("Textzp_6"));
        count->setText(QStringLiteral("12(只)"));
        CalcSheet &s = window->sheet(7);
        typeTwoHeads(s);
        calculate->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, 4), QStringLiteral("80"));
        QCOMPARE(s.text(1, 8), QStringLiteral("1.333"));
        QCOMPARE(s.text(2, 11), QStringLiteral("DN32"));
        QCOMPARE(s.text(2, 17), QStringLiteral("0.17027"));
        // The sprinkler face has no nozzle count: its box keeps what it showed.
        QCOMPARE(count->text(), QStringLiteral("12(只)"));
        QCOMPARE(window->sheet(13).text(1, 8), QString());

        // The panel's values are what the calculation reads.
        setListText(control<QComboBox>(*window, QStringLiteral("Combo3_3")), QStringLiteral("1.5(m/s)"));
        calculate->click();
        QCOMPARE(s.text(1, 11), QStringLiteral("DN32"));  // 1.333 L/s at 1.5 m/s needs 33.64 mm
    }

    void waterSprayRunsOnItsOwnSheet() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kWaterSprayModule);
        auto *calculate = control<QPushButton>(*window, QStringLiteral("Commandzp_0"));
        // The estimate stands even when there is nothing to compute.
        calculate->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入数据再计算!")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Textzp_6"))->text(), QStringLiteral("66.81(只)"));

        typeTwoHeads(window->sheet(13));
        calculate->click();
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(window->sheet(13).text(1, 4), QStringLiteral("32"));
        QCOMPARE(window->sheet(13).text(1, 8), QStringLiteral(".998"));  // 32·√3.5/60
        QCOMPARE(window->sheet(7).text(1, 8), QString());
    }

    // A protected area that the run cannot take gives no estimate and is named, as the
    // panel's other values are, in the one box of inputs.
    void protectedAreaNamed_data() {
        QTest::addColumn<QString>("area");
        QTest::newRow("negative") << "-150";
        QTest::newRow("no number") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0(㎡)";
    }
    void protectedAreaNamed() {
        QFETCH(QString, area);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kWaterSprayModule);
        auto *count = control<QLineEdit>(*window, QStringLiteral("Textzp_6"));
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(count->text(), QStringLiteral("66.81(只)"));
        control<QLineEdit>(*window, QStringLiteral("Textzp_4"))->setText(area);
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(count->text(), QString());
        QCOMPARE(modal.messageTexts().mid(1),
                 (QStringList{QStringLiteral("请输入数据再计算!"), QStringLiteral("保护面积应为大于0的数字")}));
        // With no working pressure either, both are named in one box.
        control<QLineEdit>(*window, QStringLiteral("Textzp_5"))->setText(QString());
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(modal.messageTexts().last(),
                 QStringLiteral("以下输入数据有误，未计算：\n工作压力应为大于0的数字\n保护面积应为大于0的数字"));
    }

    // After "打开" the nozzle count is what the opened document's boxes give, or nothing,
    // never the estimate of the document on screen before. 150 m² at 0.4 MPa with K 32
    // and 20 L/(min·m²): qn = 32·√4 = 64 L/min, N = 150·20/64 = 46.875, 46.88 to the even
    // digit. An empty area opens as the default 200: qn = 32·√3.5 = 59.867, N = 66.81.
    void openedDocumentShowsItsOwnEstimate_data() {
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("estimate");
        QTest::newRow("its own") << "150"
                                 << "0.4(MPa)"
                                 << "46.88(只)";
        QTest::newRow("negative area") << "-150"
                                       << "0.35(MPa)"
                                       << "";
        QTest::newRow("area no number") << "abc"
                                        << "0.35(MPa)"
                                        << "";
        QTest::newRow("no working pressure") << "150"
                                             << "0"
                                             << "";
        QTest::newRow("empty area opens as 200") << ""
                                                 << "0.35(MPa)"
                                                 << "66.81(只)";
    }
    void openedDocumentShowsItsOwnEstimate() {
        QFETCH(QString, area);
        QFETCH(QString, pressure);
        QFETCH(QString, estimate);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const auto window = makeMainWindow();
        window->selectModule(kWaterSprayModule);
        auto *areaBox = control<QLineEdit>(*window, QStringLiteral("Textzp_4"));
        auto *pressureBox = control<QLineEdit>(*window, QStringLiteral("Textzp_5"));
        auto *count = control<QLineEdit>(*window, QStringLiteral("Textzp_6"));
        areaBox->setText(area);
        pressureBox->setText(pressure);
        QVERIFY(window->saveProject(path));

        // Another estimate on screen: 300 m² at 0.35 MPa gives 100.22.
        areaBox->setText(QStringLiteral("300"));
        pressureBox->setText(QStringLiteral("0.35(MPa)"));
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(count->text(), QStringLiteral("100.22(只)"));
        const qsizetype shown = modal.shown.size();
        QVERIFY(window->openProject(path));
        QCOMPARE(count->text(), estimate);
        // Opening raises no box of its own for it.
        QCOMPARE(modal.shown.size(), shown);
    }

    // A height that is no number is named in the box of inputs; its row and the row it
    // feeds stay empty; a pipe that no size carries is named in the box of what could
    // not be computed.
    void failuresReachTheUser() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kSprinklerModule);
        CalcSheet &s = window->sheet(7);
        typeTwoHeads(s);
        s.setText(1, 6, QStringLiteral("1.5米高"));
        s.setText(2, 6, QStringLiteral("abc"));
        s.setText(4, 2, QStringLiteral("9"));
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(modal.messageTexts(),
                 (QStringList{QStringLiteral("请输入第4行前节点编号!"), QStringLiteral("请输入第4行管道长度!"),
                              QStringLiteral("第2行高差应为数字")}));
        QCOMPARE(modal.shown[2].title, QStringLiteral("提示"));
        QCOMPARE(s.text(1, 17), QStringLiteral("0.1468"));  // 0.1318 + 1.5/100
        QCOMPARE(s.text(2, 8), QString());
        QCOMPARE(s.text(2, 6), QStringLiteral("abc"));
        QCOMPARE(s.text(4, 2), QStringLiteral("9"));

        // Two heads of K 1000 at 10 MPa: 166.667 L/s fits DN400 at 1.5 m/s, 333 L/s no size.
        modal.shown.clear();
        s.setText(2, 6, QString());
        s.setText(4, 2, QString());
        s.setText(1, 4, QStringLiteral("1000"));
        s.setText(2, 4, QStringLiteral("1000"));
        control<QLineEdit>(*window, QStringLiteral("Textzp_0"))->setText(QStringLiteral("10(MPa)"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combo3_3")), QStringLiteral("1.5(m/s)"));
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(
            modal.messageTexts(),
            QStringList{QStringLiteral(
                "以下数据未能算出，已留空：\n第2行“管径DN”：管段流量在控制流速下所需管径超过DN400，无法选择管径")});
        QCOMPARE(modal.shown[0].title, QStringLiteral("Quorvel"));
        QCOMPARE(s.text(1, 11), QStringLiteral("DN400"));
        QCOMPARE(s.text(2, 11), QString());
    }

    // The K that "计算" put into the sheet follows the panel at the next press, also in a
    // document saved and opened in between; a typed K stays. A light-hazard floor under
    // 中危险级Ⅱ级 (K 80) has its riser at 15.005 L/s in DN65; under 仓库危险级Ⅲ级-发泡类 (K 200,
    // 0.68 MPa) at 73.008 L/s in DN150.
    void coefficientFollowsTheHazardClass() {
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const QStringList floor[] = {{"a1", "a2", "3"}, {"a2", "a3", "3"},   {"a3", "J1", "3"}, {"b1", "b2", "3"},
                                     {"b2", "b3", "3"}, {"b3", "J2", "2"},   {"c1", "c2", "3"}, {"c2", "J3", "4"},
                                     {"J1", "J2", "3"}, {"J2", "J3", "3.6"}, {"J3", "R", "12"}};
        const auto a = makeMainWindow();
        a->selectModule(kSprinklerModule);
        CalcSheet &first = a->sheet(7);
        for (int r = 1; r <= 11; ++r)
            for (int c = 0; c < 3; ++c) first.setText(r, c + 1, floor[r - 1][c]);
        for (int r = 9; r <= 11; ++r) first.setText(r, 5, QStringLiteral("无出流"));
        first.setText(11, 6, QStringLiteral("3"));
        control<QPushButton>(*a, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE((QStringList{first.text(11, 9), first.text(11, 11)}), (QStringList{"15.005", "DN65"}));
        QVERIFY(a->saveProject(path));

        const auto b = makeMainWindow();
        QVERIFY(b->openProject(path));
        b->selectModule(kSprinklerModule);
        CalcSheet &s = b->sheet(7);
        QCOMPARE(s.text(1, 4), QStringLiteral("80"));
        QVERIFY(
            setListText(control<QComboBox>(*b, QStringLiteral("Combo3_5")), QStringLiteral("仓库危险级Ⅲ级-发泡类")));
        control<QPushButton>(*b, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(s.text(1, 4), QStringLiteral("200"));
        QCOMPARE((QStringList{s.text(11, 9), s.text(11, 11)}), (QStringList{"73.008", "DN150"}));

        s.setText(1, 4, QStringLiteral("115"));
        QVERIFY(setListText(control<QComboBox>(*b, QStringLiteral("Combo3_5")), QStringLiteral("中危险级Ⅱ级")));
        control<QPushButton>(*b, QStringLiteral("Commandzp_0"))->click();
        QCOMPARE(s.text(1, 4), QStringLiteral("115"));
        QCOMPARE(s.text(2, 4), QStringLiteral("80"));
        QVERIFY(modal.shown.isEmpty());
    }

    // An end pressure that reads as no number above 0 is named, on either face, and the
    // sheet keeps no result.
    void endPressureOfNoNumberIsNamed() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        for (const auto &[module, sheet, box] :
             {std::tuple{kSprinklerModule, 7, "Textzp_0"}, std::tuple{kWaterSprayModule, 13, "Textzp_2"}}) {
            window->selectModule(module);
            CalcSheet &s = window->sheet(sheet);
            typeTwoHeads(s);
            control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
            QVERIFY(!s.isEmpty(2, 17));
            control<QLineEdit>(*window, QString::fromLatin1(box))->setText(QStringLiteral("O.10"));
            modal.shown.clear();
            control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
            QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("末端压力应为大于0的数字")});
            QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
            QCOMPARE(s.text(2, 17), QString());
            QCOMPARE(s.text(2, 3), QStringLiteral("3.0"));
        }
    }

    // A tick still floating over a pipe-state cell counts in the calculation.
    void pipeStateBoxIsCommittedFirst() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kSprinklerModule);
        CalcSheet &s = window->sheet(7);
        typeTwoHeads(s);
        clickCell(*window->sheetView(7), 2, 5);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Checkzp"));
        QVERIFY(box->isVisible());
        box->setChecked(true);
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        QVERIFY(!box->isVisible());
        QCOMPARE(s.text(2, 5), QStringLiteral("无出流"));
        QCOMPARE(s.text(2, 8), QStringLiteral("0"));
        QCOMPARE(s.text(2, 9), QStringLiteral("1.333"));
    }

    // Each module keeps its own clear-all snapshot: undo puts back what that module's
    // own clear took, into its own sheet.
    void clearAndUndoPerModule() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        auto *clear = control<QPushButton>(*window, QStringLiteral("Commandzp_1"));
        CalcSheet &sprinklers = window->sheet(7);
        CalcSheet &spray = window->sheet(13);

        window->selectModule(kSprinklerModule);
        typeTwoHeads(sprinklers);
        control<QPushButton>(*window, QStringLiteral("Commandzp_0"))->click();
        const QStringList sprinklerRow = inputs(sprinklers, 1);
        modal.answers << MessageAnswer::Ok;
        clear->click();
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("是否删除所有数据?"));
        QCOMPARE(inputs(sprinklers, 1), QStringList(7, QString()));
        QCOMPARE(sprinklers.text(2, 17), QString());

        // Water spray's undo before its own clear: nothing to put back.
        window->selectModule(kWaterSprayModule);
        spray.setText(1, 1, QStringLiteral("A"));
        spray.setText(1, 2, QStringLiteral("B"));
        spray.setText(1, 3, QStringLiteral("7"));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(inputs(spray, 1), (QStringList{"A", "B", "7", "", "", "", ""}));
        modal.answers << MessageAnswer::Ok;
        clear->click();
        QCOMPARE(spray.text(1, 1), QString());

        // A cancelled clear keeps sheet and snapshot (anything typed after the clear would
        // end the snapshot's use: undo never writes over it).
        window->selectModule(kSprinklerModule);
        modal.answers << MessageAnswer::Cancel;
        clear->click();
        QCOMPARE(inputs(sprinklers, 1), QStringList(7, QString()));

        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(inputs(sprinklers, 1), sprinklerRow);
        QCOMPARE(sprinklers.text(2, 3), QStringLiteral("3.0"));
        QCOMPARE(sprinklers.text(1, 8), QString());  // results come back with the next calculation
        QCOMPARE(spray.text(1, 1), QString());

        window->selectModule(kWaterSprayModule);
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(inputs(spray, 1), (QStringList{"A", "B", "7", "", "", "", ""}));
        QCOMPARE(sprinklers.text(1, 1), QStringLiteral("1"));
    }

    void hazardClassPresets_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("fields");  // Combo3(4), Combo3(6), Textzp(0), Textzp(1)
        QTest::newRow("轻危险级") << "轻危险级" << QStringList{"4(L/min*m2)", "160(m2)", "0.10(MPa)", "80"};
        QTest::newRow("中危险级Ⅰ级") << "中危险级Ⅰ级" << QStringList{"6(L/min*m2)", "160(m2)", "0.10(MPa)", "80"};
        QTest::newRow("中危险级Ⅱ级") << "中危险级Ⅱ级" << QStringList{"8(L/min*m2)", "160(m2)", "0.10(MPa)", "80"};
        QTest::newRow("严重危险级Ⅰ级") << "严重危险级Ⅰ级" << QStringList{"12(L/min*m2)", "260(m2)", "0.10(MPa)", "80"};
        QTest::newRow("严重危险级Ⅱ级") << "严重危险级Ⅱ级" << QStringList{"16(L/min*m2)", "260(m2)", "0.10(MPa)", "80"};
        QTest::newRow("仓库危险级Ⅰ级") << "仓库危险级Ⅰ级" << QStringList{"12(L/min*m2)", "200(m2)", "0.10(MPa)", "80"};
        QTest::newRow("仓库危险级Ⅱ级") << "仓库危险级Ⅱ级" << QStringList{"16(L/min*m2)", "300(m2)", "0.10(MPa)", "80"};
        QTest::newRow("仓库危险级Ⅲ级") << "仓库危险级Ⅲ级" << QStringList{"20(L/min*m2)", "260(m2)", "0.10(MPa)", "80"};
        QTest::newRow("快速响应喷头仓库危险级Ⅰ,Ⅱ级")
            << "快速响应喷头仓库危险级Ⅰ,Ⅱ级" << QStringList{"16(L/min*m2)", "300(m2)", "0.34(MPa)", "200"};
        QTest::newRow("仓库危险级Ⅲ级-非发泡类")
            << "仓库危险级Ⅲ级-非发泡类" << QStringList{"20(L/min*m2)", "260(m2)", "0.34(MPa)", "200"};
        QTest::newRow("仓库危险级Ⅰ,Ⅱ,Ⅲ级-非发泡类")
            << "仓库危险级Ⅰ,Ⅱ,Ⅲ级-非发泡类" << QStringList{"20(L/min*m2)", "260(m2)", "0.50(MPa)", "200"};
        QTest::newRow("仓库危险级Ⅲ级-发泡类")
            << "仓库危险级Ⅲ级-发泡类" << QStringList{"20(L/min*m2)", "260(m2)", "0.68(MPa)", "200"};
    }

    // Choosing a class replaces what the user had typed.
    void hazardClassPresets() {
        QFETCH(QString, item);
        QFETCH(QStringList, fields);
        const auto window = makeMainWindow();
        auto *k = control<QLineEdit>(*window, QStringLiteral("Textzp_1"));
        k->setText(QStringLiteral("115"));
        control<QLineEdit>(*window, QStringLiteral("Textzp_0"))->setText(QStringLiteral("0.2"));
        auto *list = control<QComboBox>(*window, QStringLiteral("Combo3_5"));
        QVERIFY(setListText(list, item));
        QCOMPARE(list->currentText().toUtf8(), item.toUtf8());
        QCOMPARE((QStringList{control<QComboBox>(*window, QStringLiteral("Combo3_4"))->currentText(),
                              control<QComboBox>(*window, QStringLiteral("Combo3_6"))->currentText(),
                              control<QLineEdit>(*window, QStringLiteral("Textzp_0"))->text(), k->text()}),
                 fields);
    }

    void sprayPurposePresets_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("fields");  // Combo3(9), Combo3(7), Textzp(2), Textzp(3)
        QTest::newRow("固体火灾") << "灭火-固体火灾" << QStringList{"15(L/min*m2)", "1.0(h)", "0.35(MPa)", "32"};
        QTest::newRow("闪点60～120℃") << "灭火-闪点60～120℃的液体"
                                      << QStringList{"20(L/min*m2)", "0.5(h)", "0.35(MPa)", "32"};
        QTest::newRow("闪点高于120℃") << "灭火-闪点高于120℃的液体"
                                      << QStringList{"13(L/min*m2)", "0.5(h)", "0.35(MPa)", "32"};
        QTest::newRow("变压器、油开关") << "灭火-油浸式电力变压器、油开关"
                                        << QStringList{"20(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"};
        QTest::newRow("变压器集油坑") << "灭火-油浸式电力变压器的集油坑"
                                      << QStringList{"6(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"};
        QTest::newRow("电缆") << "灭火-电缆" << QStringList{"13(L/min*m2)", "0.4(h)", "0.35(MPa)", "32"};
        QTest::newRow("液体设施") << "防护冷却-甲乙丙类液体生产、储存、装卸设施"
                                  << QStringList{"6(L/min*m2)", "4.0(h)", "0.20(MPa)", "32"};
        QTest::newRow("储罐20m以下") << "防护冷却-甲乙丙类液体储罐直径20m以下"
                                     << QStringList{"6(L/min*m2)", "4.0(h)", "0.20(MPa)", "32"};
        QTest::newRow("储罐20m及以上") << "防护冷却-甲乙丙类液体储罐直径20m及以上"
                                       << QStringList{"6(L/min*m2)", "6.0(h)", "0.20(MPa)", "32"};
        QTest::newRow("可燃气体") << "防护冷却-可燃气体生产、输送、装卸、储存设施和灌瓶间、瓶库"
                                  << QStringList{"9(L/min*m2)", "6.0(h)", "0.20(MPa)", "32"};
    }

    void sprayPurposePresets() {
        QFETCH(QString, item);
        QFETCH(QStringList, fields);
        const auto window = makeMainWindow();
        control<QLineEdit>(*window, QStringLiteral("Textzp_3"))->setText(QStringLiteral("46"));
        QVERIFY(setListText(control<QComboBox>(*window, QStringLiteral("Combo3_8")), item));
        QCOMPARE((QStringList{control<QComboBox>(*window, QStringLiteral("Combo3_9"))->currentText(),
                              control<QComboBox>(*window, QStringLiteral("Combo3_7"))->currentText(),
                              control<QLineEdit>(*window, QStringLiteral("Textzp_2"))->text(),
                              control<QLineEdit>(*window, QStringLiteral("Textzp_3"))->text()}),
                 fields);
    }

    // The start-up values, and lists and switches that change no other field.
    void startUpAndQuietLists() {
        const auto window = makeMainWindow();
        const auto fields = [&] {
            QStringList out;
            for (int i = 3; i <= 9; ++i)
                out << control<QComboBox>(*window, QStringLiteral("Combo3_%1").arg(i))->currentText();
            for (int i = 0; i <= 5; ++i) out << control<QLineEdit>(*window, QStringLiteral("Textzp_%1").arg(i))->text();
            return out;
        };
        const QStringList start{
            "5.0(m/s)",     "8(L/min*m2)", "中危险级Ⅱ级", "160(m2)",   "0.5(h)", "灭火-闪点60～120℃的液体",
            "20(L/min*m2)", "0.10(MPa)",   "80",          "0.35(MPa)", "32",     "200",
            "0.35(MPa)"};
        QCOMPARE(fields(), start);

        QStringList expected = start;
        const struct {
            int element;
            const char *item;
        } quiet[] = {{3, "2.5(m/s)"}, {4, "16(L/min*m2)"}, {6, "300(m2)"}, {7, "6.0(h)"}, {9, "9(L/min*m2)"}};
        for (const auto &q : quiet) {
            QVERIFY(setListText(control<QComboBox>(*window, QStringLiteral("Combo3_%1").arg(q.element)),
                                QString::fromUtf8(q.item)));
            expected[q.element - 3] = QString::fromUtf8(q.item);
            QCOMPARE(fields(), expected);
        }
        window->selectModule(kWaterSprayModule);
        window->selectModule(kSprinklerModule);
        QCOMPARE(fields(), expected);
    }
};

QTEST_MAIN(TestFirePanel)
#include "test_fire_panel.moc"
