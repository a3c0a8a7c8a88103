// The drainage panel Frameps1 through its controls: "计算" reads the panel, commits the
// floating "横管" box into its cell first, fills sheet 3 and shows the messages;
// "全部删除" asks first and keeps the inputs for undo only on OK.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Start, end and units, then the pipe state, slope and length.
void typeSegment(CalcSheet &s, int row, const QStringList &cells) {
    constexpr int kCols[] = {1, 2, 3, 5, 9, 12};
    for (qsizetype k = 0; k < cells.size(); ++k) s.setText(row, kCols[k], cells[k]);
}

QStringList rowTexts(const CalcSheet &s, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << s.text(row, c);
    return out;
}

}  // namespace

class TestDrainagePanel : public QObject {
    Q_OBJECT

private slots:
    void calculateFillsTheSheet() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        auto *calc = control<QPushButton>(*window, QStringLiteral("Commandps_0"));
        QVERIFY(calc->isEnabled());
        CalcSheet &s = window->sheet(3);
        typeSegment(s, 1, {"1", "2", "3"});
        typeSegment(s, 2, {"2", "3", "2", "横管", "", "4"});
        calc->click();
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
        // The panel's largest discharge, 2.0 L/s, is a water closet's: at least d110. The
        // stack's table takes its outlet one size up (排出管放大一号): the drain below it is a
        // d160, 1.67 L/s at h/D 0.1477 and 1.0275 m/s (n 0.009, 0.026).
        QCOMPARE(rowTexts(s, 1, 4, 8), (QStringList{"2", "", "3", "1", "d110"}));
        QCOMPARE(rowTexts(s, 2, 6, 14),
                 (QStringList{"5", "1.67", "d160", "0.026", "0.148", "1.027", "4", "0.104", "0.104"}));
    }

    void messagesReachTheUser() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        auto *calc = control<QPushButton>(*window, QStringLiteral("Commandps_0"));
        calc->click();
        QCOMPARE(modal.messageTexts(), QStringList{"请输入第一行数据！"});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));

        // Plastic without a vent at 5 m: 0.18·√30 + 2 = 2.99 L/s is beyond the d160's 2.8.
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_1")), QStringLiteral("无通气管"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_3")), QStringLiteral("5米"));
        CalcSheet &s = window->sheet(3);
        typeSegment(s, 1, {"1", "2", "30"});
        modal.shown.clear();
        calc->click();
        QCOMPARE(modal.messageTexts(),
                 QStringList{"数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"});
        QCOMPARE(rowTexts(s, 1, 6, 8), (QStringList{"30", "", ""}));
        QVERIFY(!QApplication::overrideCursor());

        // At "≤2米" the run goes on past such stacks, and one box names them all: Ng 1000
        // gives 0.18·√1000 + 2 = 7.69 L/s, beyond the d160's 7.0, and the rows below more.
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_3")), QStringLiteral("≤2米"));
        typeSegment(s, 1, {"1", "2", "1000"});
        typeSegment(s, 2, {"2", "3", "300"});
        typeSegment(s, 3, {"3", "4", "300"});
        modal.shown.clear();
        calc->click();
        QCOMPARE(modal.messageTexts(),
                 QStringList{"第1至3行数据输入超出了无通气立管排水范围，请检查输入的当量数值或设置通气立管！"});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
    }

    // What the run reads of the panel: material, vent type, height, the box and both
    // text boxes.
    void panelIsRead() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(3);
        auto *calc = control<QPushButton>(*window, QStringLiteral("Commandps_0"));
        typeSegment(s, 1, {"1", "2", "64"});
        s.setText(1, 4, QStringLiteral("1.19"));  // no water closet
        typeSegment(s, 2, {"2", "3", "0", "横管"});
        s.setText(2, 12, QStringLiteral("3"));  // a drain that carries the stack

        // 0.18·√64 + 1.19 = 2.63 L/s: a d75 with the outlet enlarged (3.0), a d110 without (2.5).
        calc->click();
        QCOMPARE(s.text(1, 8), QStringLiteral("d75"));
        control<QCheckBox>(*window, QStringLiteral("Checkps"))->setChecked(false);
        calc->click();
        QCOMPARE(s.text(1, 8), QStringLiteral("d110"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_2")), QStringLiteral("排水铸铁管"));
        calc->click();
        QCOMPARE(s.text(1, 8), QStringLiteral("DN100"));
        QCOMPARE(s.text(2, 8), QStringLiteral("DN100"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_1")), QStringLiteral("无通气管"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_3")), QStringLiteral("3米"));
        calc->click();
        QCOMPARE(s.text(1, 8), QStringLiteral("DN125"));  // above 2.4
        // α and the largest discharge, which a row takes where its own is empty:
        // 0.12·2.5·√64 + 0.5 = 2.9 L/s.
        control<QLineEdit>(*window, QStringLiteral("Textps_0"))->setText(QStringLiteral("2.5"));
        control<QLineEdit>(*window, QStringLiteral("Textps_1"))->setText(QStringLiteral("0.5"));
        s.setText(1, 4, QString());
        calc->click();
        QCOMPARE(rowTexts(s, 1, 4, 8), (QStringList{".5", "", "64", "2.9", "DN125"}));
        QVERIFY(modal.shown.isEmpty());
    }

    // The boxes are read by the input rule: what they cannot take is named in one box with
    // the rows' inputs, nothing is computed, and the panel's discharge is written nowhere.
    void refusedBoxesNamed() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(3);
        typeSegment(s, 1, {"1", "2", "3"});
        typeSegment(s, 2, {"2", "3", "二百", "立管"});
        control<QLineEdit>(*window, QStringLiteral("Textps_0"))->setText(QStringLiteral("abc"));
        control<QLineEdit>(*window, QStringLiteral("Textps_1"))->setText(QStringLiteral("0"));
        control<QPushButton>(*window, QStringLiteral("Commandps_0"))->click();
        QCOMPARE(modal.messageTexts(), QStringList{"以下输入数据有误，未计算：\n"
                                                   "α值应为大于0的数字\n"
                                                   "最大一个卫生器具的排水流量应为大于0的数字\n"
                                                   "第2行本段当量数应为不小于0的数字\n"
                                                   "第2行管道状态应为“横管”或空白（立管）"});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(rowTexts(s, 1, 4, 8), (QStringList{"", "", "", "", ""}));
        QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Textps_0"))->text(), QStringLiteral("abc"));
        QVERIFY(!QApplication::overrideCursor());
    }

    // The "横管" box floating over a pipe-state cell is written into the cell before the
    // run reads it, ticked or not.
    void pipeStateBoxCommitsFirst() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kDrainEquivalentModule);
        CalcSheet &s = window->sheet(3);
        typeSegment(s, 1, {"1", "2", "3"});
        typeSegment(s, 2, {"2", "3", "2", "横管", "0.01"});
        SheetView &v = *window->sheetView(3);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Check4"));
        auto *calc = control<QPushButton>(*window, QStringLiteral("Commandps_0"));

        clickCell(v, 1, 5);
        QVERIFY(box->isVisible());
        box->setChecked(true);
        calc->click();
        QVERIFY(!box->isVisible());
        QCOMPARE(s.text(1, 5), QStringLiteral("横管"));
        QCOMPARE(rowTexts(s, 1, 8, 9), (QStringList{"d110", "0.026"}));

        clickCell(v, 2, 5);
        QVERIFY(box->isChecked());
        box->setChecked(false);
        calc->click();
        QCOMPARE(s.text(2, 5), QString());
        // Now a stack, draining the panel's water closet: its typed slope stays, its
        // hydraulic results are gone.
        QCOMPARE(rowTexts(s, 2, 8, 11), (QStringList{"d110", "0.01", "", ""}));
        QVERIFY(modal.shown.isEmpty());
    }

    void clearAllKeepsSnapshotOnlyOnOk() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(3);
        typeSegment(s, 1, {"1", "2", "3", "横管", "0.02", "5"});
        control<QPushButton>(*window, QStringLiteral("Commandps_0"))->click();
        auto *clear = control<QPushButton>(*window, QStringLiteral("Commandps_1"));

        modal.answers << MessageAnswer::Cancel;
        clear->click();
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("是否删除所有数据?"));
        QCOMPARE(s.text(1, 8), QStringLiteral("d110"));
        QVERIFY(!window->undoStore().find(kDrainEquivalentModule));

        modal.answers << MessageAnswer::Ok;
        clear->click();
        for (int c = 1; c <= 14; ++c) QCOMPARE(s.text(1, c), QString());
        const UndoSnapshot *snap = window->undoStore().find(kDrainEquivalentModule);
        QVERIFY(snap);
        snap->restore(s);
        QCOMPARE(rowTexts(s, 1, 1, 14),
                 (QStringList{"1", "2", "3", "2", "横管", "", "", "", "0.02", "", "", "5", "", ""}));
    }
};

QTEST_MAIN(TestDrainagePanel)
#include "test_drainage_panel.moc"
