// The water panels through their controls: "计算" fills the sheet and shows the
// calculation's messages, "全部删除" asks first and keeps the inputs for undo only
// when the user answers OK.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

class TestWaterPanels : public QObject {
    Q_OBJECT

private slots:
    void probabilityRunsFromTheButton() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        using Col = ProbabilityCol;
        s.setText(1, Col::Start, QStringLiteral("1"));
        s.setText(1, Col::End, QStringLiteral("2"));
        s.setText(1, Col::Units, QStringLiteral("4"));
        s.setText(1, Col::Households, QStringLiteral("1"));
        s.setText(1, Col::Length, QStringLiteral("5"));
        control<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("0.416"));
        QCOMPARE(s.text(1, Col::Size), QStringLiteral("DN25"));
        QCOMPARE(s.text(1, Col::TotalLoss), QStringLiteral("3.059"));

        // The panel's values are what the calculation reads: plastic pipe sizes as De.
        setListText(control<QComboBox>(*window, QStringLiteral("combo1_0")),
                    QStringLiteral("各种塑料管、内衬(涂)塑管"));
        control<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
        QVERIFY(s.text(1, Col::Size).startsWith(QStringLiteral("De")));
    }

    // Numbers typed with full-width digits and point, in the panel's boxes as in the sheet,
    // read as the numbers a person sees: the flat of the first test once more.
    void fullWidthNumbers() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        const char *boxes[][2] = {{"de_0", "２５０"}, {"de_1", "２．８"}, {"de_2", "２４"}, {"de_3", "３．５"}};
        for (const auto &[name, text] : boxes)
            control<QLineEdit>(*window, QString::fromLatin1(name))->setText(QString::fromUtf8(text));
        CalcSheet &s = window->sheet(0);
        using Col = ProbabilityCol;
        s.setText(1, Col::Start, QStringLiteral("1"));
        s.setText(1, Col::End, QStringLiteral("2"));
        s.setText(1, Col::Units, QStringLiteral("４"));
        s.setText(1, Col::Households, QStringLiteral("１"));
        s.setText(1, Col::Length, QStringLiteral("５"));
        control<QPushButton>(*window, QStringLiteral("Command1_0"))->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, Col::Persons), QStringLiteral("3.5"));
        QCOMPARE(s.text(1, Col::U0), QStringLiteral("3.545"));
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("0.416"));
        QCOMPARE(s.text(1, Col::Size), QStringLiteral("DN25"));
        QCOMPARE(s.text(1, Col::TotalLoss), QStringLiteral("3.059"));
    }

    void messagesReachTheUser() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        control<QPushButton>(*window, QStringLiteral("Command2_0"))->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入第一行数据！")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
    }

    void equivalentReadsAlphaAndMaterial() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(1);
        using Col = EquivalentCol;
        s.setText(1, Col::Start, QStringLiteral("1"));
        s.setText(1, Col::End, QStringLiteral("2"));
        s.setText(1, Col::Units, QStringLiteral("10"));
        s.setText(1, Col::Length, QStringLiteral("4"));
        control<QPushButton>(*window, QStringLiteral("Command2_0"))->click();
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("1.581"));  // 0.2 · 2.5 · √10
        setListText(control<QComboBox>(*window, QStringLiteral("Combo3_1")), QStringLiteral("幼儿园、托儿所、养老院"));
        control<QPushButton>(*window, QStringLiteral("Command2_0"))->click();
        QCOMPARE(s.text(1, Col::Flow),
                 QStringLiteral("0.7589"));  // 0.2 · 1.2 · √10, cut to five characters of ".758947"
    }

    void velocityListsOpenTheHydraulicsDialog() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        for (const char *name : {"combo1_1", "Combo3_0"}) {
            auto *list = control<QComboBox>(*window, QString::fromLatin1(name));
            setListText(list, QStringLiteral("调用给水水力计算工具"));
            QCOMPARE(modal.shown.last().text, QStringLiteral("gssljs"));
            // The dialog came back hidden: the list shows the velocity limits again.
            QCOMPARE(list->currentText(),
                     QStringLiteral("DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s"));
        }
    }

    void clearAllKeepsSnapshotOnlyOnOk() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        using Col = ProbabilityCol;
        s.setText(2, Col::Start, QStringLiteral("7"));
        s.setText(2, Col::Length, QStringLiteral("3"));
        s.setText(2, Col::Flow, QStringLiteral("0.5"));
        auto *clear = control<QPushButton>(*window, QStringLiteral("Command1_1"));

        modal.answers << MessageAnswer::Cancel;
        clear->click();
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("是否删除所有数据?"));
        QCOMPARE(s.text(2, Col::Start), QStringLiteral("7"));
        QVERIFY(!window->undoStore().find(kProbabilityModule));

        modal.answers << MessageAnswer::Ok;
        clear->click();
        QCOMPARE(s.text(2, Col::Start), QString());
        QCOMPARE(s.text(2, Col::Flow), QString());
        const UndoSnapshot *snap = window->undoStore().find(kProbabilityModule);
        QVERIFY(snap);
        snap->restore(s);
        QCOMPARE(s.text(2, Col::Start), QStringLiteral("7"));
        QCOMPARE(s.text(2, Col::Length), QStringLiteral("3"));
        QCOMPARE(s.text(2, Col::Flow), QString());  // computed columns are not kept

        // The sheet changed since the clear (the restoring is such a change): the snapshot
        // serves no more, so undo never writes over what is typed next; a cancelled
        // clear-all keeps the sheet and takes no snapshot.
        QVERIFY(!window->undoStore().find(kProbabilityModule));
        s.setText(2, Col::Start, QStringLiteral("8"));
        modal.answers << MessageAnswer::Cancel;
        clear->click();
        QCOMPARE(s.text(2, Col::Start), QStringLiteral("8"));
        QVERIFY(!window->undoStore().find(kProbabilityModule));
    }
};

QTEST_MAIN(TestWaterPanels)
#include "test_water_panels.moc"
