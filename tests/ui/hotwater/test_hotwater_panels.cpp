// The hot-water panels through their controls: "计算" of both modules fills their sheets
// and shows the calculation's messages, the mode options show and hide the heat-loss
// columns and boxes, and the insulation boxes keep what they are given for "计算" to name.

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Writes the given texts into one row from left to right, starting at firstCol (column 1 by
// default), so {"1", "2", "10", "10"} fills columns 1 to 4 and an empty list writes nothing.
void typeRow(CalcSheet &s, int row, const QStringList &cells, int firstCol = 1) {
    for (int k = 0; k < cells.size(); ++k) s.setText(row, firstCol + k, cells[k]);
}

// Collects the widths of columns first to last, both included, so an eight-column range gives
// eight entries that can be compared with QList<int>(8, w). A last below first gives an empty
// list.
QList<int> widths(const CalcSheet &s, int first, int last) {
    QList<int> out;
    for (int c = first; c <= last; ++c) out << s.colWidth(c);
    return out;
}

}  // namespace

// Each slot builds its own main window with makeMainWindow and its own ScriptedModal, so no slot
// sees another's sheets or messages. The assertions read the boxes the modal collected through
// shown and messageTexts.
class TestHotWaterPanels : public QObject {
    Q_OBJECT

private slots:
    // Sheet 5 is run twice from its button. The first press, in the panel's starting mode, fills
    // flow, size, total loss and start temperature and leaves the circulation flow empty. The
    // second press comes after a change of pipe material and a switch to heat-loss mode, and fills
    // the circulation flow.
    void probabilityRunsFromTheButton() {
        using Col = HotProbabilityCol;
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(5);
        typeRow(s, 1, {"1", "2", "10", "10"});
        s.setText(1, Col::Length, QStringLiteral("4"));
        // The enabled check comes first because QPushButton::click does nothing on a disabled
        // button. Without it, a disabled button would only show up later as empty result cells.
        auto *calculate = control<QPushButton>(*window, QStringLiteral("Commandrs_0"));
        QVERIFY(calculate->isEnabled());
        calculate->click();
        // No message at all is required, so the row passed every input check before the results
        // below were written.
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("0.727"));
        QCOMPARE(s.text(1, Col::Size), QStringLiteral("DN32"));
        QCOMPARE(s.text(1, Col::TotalLoss), QStringLiteral("2.4"));
        QCOMPARE(s.text(1, Col::StartTemp), QStringLiteral("50(℃)"));
        QCOMPARE(s.text(1, Col::CirculationFlow), QString());

        // What the panel holds is what the calculation reads: plastic sizes as De, and the
        // heat-loss mode with its boxes.
        setListText(control<QComboBox>(*window, QStringLiteral("Combors1_1")),
                    QStringLiteral("各种塑料管、内衬(涂)塑管"));
        // gwrsjs is sheet 5's heat-loss option, the same mapping that
        // modeColumnsFollowTheOptionOnOpen uses.
        control<QRadioButton>(*window, QStringLiteral("gwrsjs"))->setChecked(true);
        control<QLineEdit>(*window, QStringLiteral("textrs_5"))->setText(QStringLiteral("45(℃)"));
        calculate->click();
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(s.text(1, Col::Size).startsWith(u"De"));
        // The start temperature is taken from textrs_5 exactly as typed, unit suffix included. It
        // is not recomputed.
        QCOMPARE(s.text(1, Col::StartTemp), QStringLiteral("45(℃)"));
        QCOMPARE(s.text(1, Col::EndTemp), QStringLiteral("60"));
        // Only the presence of a circulation flow is checked, not its value.
        QVERIFY(!s.isEmpty(1, Col::CirculationFlow));
    }

    void equivalentRunsFromTheButton() {
        using Col = HotEquivalentCol;
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(6);
        // Fills columns 1 to 3 of row 1. The 100 in column 3 is the figure under the square root
        // in the flow comment below.
        typeRow(s, 1, {"1", "2", "100"});
        s.setText(1, Col::Length, QStringLiteral("100"));
        auto *calculate = control<QPushButton>(*window, QStringLiteral("Command4"));
        QVERIFY(calculate->isEnabled());
        calculate->click();
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("5"));  // 0.2 · 2.5 · √100
        QCOMPARE(s.text(1, Col::SegmentLoss), QStringLiteral("31.684"));
        // The building type sets α, the calculation reads it.
        setListText(control<QComboBox>(*window, QStringLiteral("Combors2_0")),
                    QStringLiteral("幼儿园、托儿所、养老院"));
        // The same row is pressed again after only the building type has changed. The flow
        // therefore drops from 5 to 2.4, which shows that the combo is read at every press.
        calculate->click();
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("2.4"));  // 0.2 · 1.2 · √100
    }

    void messagesReachTheUser() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // Both buttons are pressed on empty sheets. Each gives the first-row prompt once, in the
        // order they were pressed, so two identical texts are expected.
        control<QPushButton>(*window, QStringLiteral("Command4"))->click();
        control<QPushButton>(*window, QStringLiteral("Commandrs_0"))->click();
        QCOMPARE(modal.messageTexts(), (QStringList{"请输入第一行数据！", "请输入第一行数据！"}));

        // Heat-loss mode, equal temperatures: the circulation flow is named, not divided by 0.
        modal.shown.clear();
        CalcSheet &s = window->sheet(6);
        typeRow(s, 1, {"1", "2", "4"});
        s.setText(1, HotEquivalentCol::Length, QStringLiteral("10"));
        // rsrsjs2 is sheet 6's heat-loss option. In its mode only rsaz_1 is changed from the
        // panel's values before the press.
        control<QRadioButton>(*window, QStringLiteral("rsrsjs2"))->setChecked(true);
        control<QLineEdit>(*window, QStringLiteral("rsaz_1"))->setText(QStringLiteral("50"));
        control<QPushButton>(*window, QStringLiteral("Command4"))->click();
        QCOMPARE(modal.messageTexts(), QStringList{"最高水温与最低水温相同，无法计算循环流量！"});
        // The title is read from the first box recorded, which is the only one after the clear
        // above.
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
    }

    // The coefficient and ambient temperature that a run put into the sheet follow the
    // panel at the next run, also in a document saved and opened in between. One DN32
    // segment of 10 m: qs (0.04225 + 0.05)·π·10·41.9·(1 − η)·(55 − tj).
    void runDefaultsFollowThePanel() {
        using Col = HotProbabilityCol;
        ScriptedModal modal;
        // QTemporaryDir deletes its directory when the slot ends, so the saved document does not
        // outlive the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.tvr"));
        const auto a = makeMainWindow();
        control<QRadioButton>(*a, QStringLiteral("gwrsjs"))->setChecked(true);
        typeRow(a->sheet(5), 1, {"1", "2", "10", "10"});
        a->sheet(5).setText(1, Col::Length, QStringLiteral("10"));
        // Window a never touches textrs_6 or textrs_7, so the 0.7 and 20 checked next are what the
        // panel starts with.
        control<QPushButton>(*a, QStringLiteral("Commandrs_0"))->click();
        CalcSheet &first = a->sheet(5);
        QCOMPARE(first.text(1, Col::Insulation), QStringLiteral("0.7"));
        QCOMPARE(first.text(1, Col::AmbientTemp), QStringLiteral("20"));
        QCOMPARE(first.text(1, Col::HeatLoss), QStringLiteral("1275.028"));
        QVERIFY(a->saveProject(path));

        const auto b = makeMainWindow();
        QVERIFY(b->openProject(path));
        control<QRadioButton>(*b, QStringLiteral("gwrsjs"))->setChecked(true);
        // In the second window, textrs_6 feeds the ambient temperature and textrs_7 the
        // coefficient. The row takes these new values instead of the 0.7 and 20 saved in the
        // document. Worked through the formula above, (1 − 0.7)·(55 − 20) = 10.5 becomes (1 −
        // 0.5)·(55 − 10) = 22.5. So 1275.028 · 22.5 / 10.5 = 2732.202.
        control<QLineEdit>(*b, QStringLiteral("textrs_6"))->setText(QStringLiteral("10"));
        control<QLineEdit>(*b, QStringLiteral("textrs_7"))->setText(QStringLiteral("0.5"));
        control<QPushButton>(*b, QStringLiteral("Commandrs_0"))->click();
        CalcSheet &s = b->sheet(5);
        QCOMPARE(s.text(1, Col::Insulation), QStringLiteral("0.5"));
        QCOMPARE(s.text(1, Col::AmbientTemp), QStringLiteral("10"));
        QCOMPARE(s.text(1, Col::HeatLoss), QStringLiteral("2732.202"));
        QVERIFY(modal.shown.isEmpty());
    }

    // The heat-loss option shows columns 17 to 24 of sheet 5 and hides the hydraulic
    // results, enabling the boxes; the hydraulic option puts column 5 back at 500 twips.
    void probabilityModes() {
        using Col = HotProbabilityCol;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(5);
        // A value is written before any switch so that the last check can show that changing mode
        // alters widths and enabled states only.
        s.setText(1, Col::Flow, QStringLiteral("0.5"));
        // In the starting mode the eight heat-loss columns, Insulation through CirculationFlow,
        // have width 0. A shown column is 990 wide throughout.
        QCOMPARE(widths(s, Col::Insulation, Col::CirculationFlow), QList<int>(8, 0));
        control<QRadioButton>(*window, QStringLiteral("gwrsjs"))->setChecked(true);
        QCOMPARE(widths(s, Col::Insulation, Col::CirculationFlow), QList<int>(8, 990));
        QCOMPARE(widths(s, Col::Persons, Col::Flow), QList<int>(6, 0));
        QCOMPARE(widths(s, Col::Velocity, Col::UnitLoss), (QList<int>{0, 0}));
        QCOMPARE(widths(s, Col::Start, Col::Households), QList<int>(4, 990));
        QCOMPARE(s.colWidth(Col::Size), 990);
        QCOMPARE(s.colWidth(Col::Length), 990);
        for (int i = 4; i <= 8; ++i) QVERIFY(control(*window, QStringLiteral("textrs_%1").arg(i))->isEnabled());
        for (int i = 7; i <= 11; ++i) QVERIFY(control(*window, QStringLiteral("Labelrs_%1").arg(i))->isEnabled());
        // These two columns are checked with colHidden, not by width. They stay hidden in
        // heat-loss mode while the columns around them show.
        QVERIFY(s.colHidden(Col::Circumference) && s.colHidden(Col::Surface));

        control<QRadioButton>(*window, QStringLiteral("gwsljs"))->setChecked(true);
        // Persons comes back at 500, the only hydraulic column that is not 990. The eleven from Ng
        // to TotalLoss are 990.
        QCOMPARE(s.colWidth(Col::Persons), 500);
        QCOMPARE(widths(s, Col::Ng, Col::TotalLoss), QList<int>(11, 990));
        QCOMPARE(widths(s, Col::Insulation, Col::CirculationFlow), QList<int>(8, 0));
        for (int i = 4; i <= 8; ++i) QVERIFY(!control(*window, QStringLiteral("textrs_%1").arg(i))->isEnabled());
        QCOMPARE(s.text(1, Col::Flow), QStringLiteral("0.5"));  // switching writes no cell
    }

    void equivalentModes() {
        using Col = HotEquivalentCol;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(6);
        // Heat-loss mode on sheet 6 hides three pairs of hydraulic columns, Ng–Flow,
        // Velocity–UnitLoss and SegmentLoss–TotalLoss, and enables all five rsaz boxes.
        control<QRadioButton>(*window, QStringLiteral("rsrsjs2"))->setChecked(true);
        QCOMPARE(widths(s, Col::Insulation, Col::CirculationFlow), QList<int>(8, 990));
        QCOMPARE(widths(s, Col::Ng, Col::Flow), (QList<int>{0, 0}));
        QCOMPARE(widths(s, Col::Velocity, Col::UnitLoss), (QList<int>{0, 0}));
        QCOMPARE(widths(s, Col::SegmentLoss, Col::TotalLoss), (QList<int>{0, 0}));
        QCOMPARE(widths(s, Col::Start, Col::Units), QList<int>(3, 990));
        QCOMPARE(s.colWidth(Col::Size), 990);
        QCOMPARE(s.colWidth(Col::Length), 990);
        for (int i = 1; i <= 5; ++i) QVERIFY(control(*window, QStringLiteral("rsaz_%1").arg(i))->isEnabled());
        QVERIFY(control(*window, QStringLiteral("Labelbwhd2"))->isEnabled());

        control<QRadioButton>(*window, QStringLiteral("rssljs2"))->setChecked(true);
        QCOMPARE(widths(s, Col::Ng, Col::TotalLoss), QList<int>(8, 990));
        QCOMPARE(widths(s, Col::Insulation, Col::CirculationFlow), QList<int>(8, 0));
        for (int i = 1; i <= 5; ++i) QVERIFY(!control(*window, QStringLiteral("rsaz_%1").arg(i))->isEnabled());
        // In each mode the test checks a different label: Labelbwhd2 enabled in heat-loss mode,
        // labelzgsw2 disabled in hydraulic mode.
        QVERIFY(!control(*window, QStringLiteral("labelzgsw2"))->isEnabled());
    }

    // The document keeps the mode with the columns' widths, since it decides what a press
    // computes: opened under the other option, the option the document was saved in is
    // selected again, with its boxes and the columns it shows.
    void modeColumnsFollowTheOptionOnOpen_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<bool>("savedInHeatLoss");
        // Makes four rows: sheets 5 and 6, each saved in either mode.
        for (int sheet : {5, 6})
            for (bool heatLoss : {true, false})
                QTest::addRow("sheet %d, saved in %s", sheet, heatLoss ? "heat loss" : "hydraulics")
                    << sheet << heatLoss;
    }

    void modeColumnsFollowTheOptionOnOpen() {
        QFETCH(int, sheet);
        QFETCH(bool, savedInHeatLoss);
        ScriptedModal modal;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hot.tvr"));
        // Gives each sheet its heat-loss option, its hydraulic option and one box that only
        // heat-loss mode enables.
        const QString heatLoss = sheet == 5 ? QStringLiteral("gwrsjs") : QStringLiteral("rsrsjs2");
        const QString hydraulics = sheet == 5 ? QStringLiteral("gwsljs") : QStringLiteral("rssljs2");
        const QString box = sheet == 5 ? QStringLiteral("textrs_4") : QStringLiteral("rsaz_1");
        const int first = sheet == 5 ? int(HotProbabilityCol::Insulation) : int(HotEquivalentCol::Insulation);
        const int last = sheet == 5 ? int(HotProbabilityCol::CirculationFlow) : int(HotEquivalentCol::CirculationFlow);

        const auto a = makeMainWindow();
        control<QRadioButton>(*a, savedInHeatLoss ? heatLoss : hydraulics)->setChecked(true);
        // Up to the circulation flow: the working columns behind it never show.
        const QList<int> saved = widths(a->sheet(sheet), 1, last);
        QVERIFY(a->saveProject(path));

        const auto b = makeMainWindow();
        const QString selected = savedInHeatLoss ? hydraulics : heatLoss;
        // The second window is switched to the opposite option before opening. The inequality
        // proves that opening has widths to change; without it, the later equality could pass with
        // nothing restored.
        control<QRadioButton>(*b, selected)->setChecked(true);
        const QList<int> shown = widths(b->sheet(sheet), 1, last);
        QVERIFY(shown != saved);
        QVERIFY(b->openProject(path));
        QVERIFY(modal.shown.isEmpty());
        // The widths from column 1 to CirculationFlow must equal the saved ones. The heat-loss
        // columns alone must be all 990 or all 0, depending on the saved mode.
        QCOMPARE(widths(b->sheet(sheet), 1, last), saved);
        QCOMPARE(widths(b->sheet(sheet), first, last), QList<int>(last - first + 1, savedInHeatLoss ? 990 : 0));
        QVERIFY(control<QRadioButton>(*b, savedInHeatLoss ? heatLoss : hydraulics)->isChecked());
        QCOMPARE(control(*b, box)->isEnabled(), savedInHeatLoss);
        // Opening and restoring the mode must not mark the document as modified.
        QVERIFY(!b->isModified());
    }

    // The insulation boxes of both panels keep what is typed, a coefficient above 1 and a
    // thickness of 1 m or more too; "计算" in the heat-loss mode names them with the
    // panel's other inputs and computes nothing.
    void insulationBoxesKeepWhatIsTyped_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("sheet");
        // Each row gives the option to select, the button to press, the box to type into, its
        // text, the single message expected and the sheet whose row 1 is filled.
        QTest::newRow("probability coefficient 1.01") << "gwrsjs"
                                                      << "Commandrs_0"
                                                      << "textrs_7"
                                                      << "1.01"
                                                      << "保温系数应为不小于0且不大于1的数字" << 5;
        QTest::newRow("probability thickness 1") << "gwrsjs"
                                                 << "Commandrs_0"
                                                 << "textrs_8"
                                                 << "1"
                                                 << "保温层厚度应为不小于0且小于1的数字" << 5;
        // The thickness box is read in metres, so 25 fails the check for values below 1 just as 1
        // does.
        QTest::newRow("probability thickness 25 mm typed as 25") << "gwrsjs"
                                                                 << "Commandrs_0"
                                                                 << "textrs_8"
                                                                 << "25"
                                                                 << "保温层厚度应为不小于0且小于1的数字" << 5;
        QTest::newRow("equivalent coefficient 1.01") << "rsrsjs2"
                                                     << "Command4"
                                                     << "rsaz_4"
                                                     << "1.01"
                                                     << "保温系数应为不小于0且不大于1的数字" << 6;
        // The two panels word the thickness message differently. The comparison is exact, so each
        // row carries its own text.
        QTest::newRow("equivalent thickness 1") << "rsrsjs2"
                                                << "Command4"
                                                << "rsaz_5"
                                                << "1"
                                                << "保温厚度应为不小于0且小于1的数字" << 6;
    }

    void insulationBoxesKeepWhatIsTyped() {
        QFETCH(QString, option);
        QFETCH(QString, button);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, line);
        QFETCH(int, sheet);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(sheet);
        typeRow(s, 1, sheet == 5 ? QStringList{"1", "2", "10", "10"} : QStringList{"1", "2", "4"});
        s.setText(1, sheet == 5 ? int{HotProbabilityCol::Length} : int{HotEquivalentCol::Length}, QStringLiteral("10"));
        control<QRadioButton>(*window, option)->setChecked(true);
        auto *edit = control<QLineEdit>(*window, box);
        edit->setText(text);
        // Typing an out-of-range value shows no message, and the box keeps it. The check happens
        // only at the press.
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE(edit->text(), text);
        control<QPushButton>(*window, button)->click();
        QCOMPARE(modal.messageTexts(), QStringList{line});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(edit->text(), text);
        const int flow = sheet == 5 ? int{HotProbabilityCol::Flow} : int{HotEquivalentCol::Flow};
        // An empty flow in row 1 shows that the press stopped at the input check and wrote no
        // result.
        QCOMPARE(s.text(1, flow), QString());
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestHotWaterPanels)
#include "test_hotwater_panels.moc"
