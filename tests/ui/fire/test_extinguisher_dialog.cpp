// The extinguisher sizing dialog "mhqjs": its first state, the options and the area box
// that rebuild and recompute the table, the area as a real number, storing on unload and
// restoring at the next load; and its owner, which loads it on first use and drops it
// when its close box unloaded it.

#include "core/fire/extinguisher.h"
#include "core/water/water_hydraulics.h"
#include "support/scripted_modal.h"
#include "support/settings_file_writes.h"
#include "ui/fire/extinguisher_dialog.h"
#include "ui/fire/fire_tool_dialogs.h"
#include "ui/sheets/sheet_view.h"
#include "ui/water/water_dialog_test_util.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <memory>

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;
using Col = ExtinguisherCol;

namespace {

// Application name under which the dialog's settings live; stored() reads with it and
// closeWritesOnce counts file writes for it.
const QString kApp = QStringLiteral("zotvr");
// Section holding the dialog's stored inputs; init() clears it before every test so one test's
// stored state never leaks into the next load.
const QString kSection = QStringLiteral("tool\\mhqjs");

QString stored(const QString &key) { return SettingsStore::value(kApp, kSection, key, QStringLiteral("<none>")); }

// Owns one loaded dialog per scope. The constructor shows it and waits until it is exposed,
// because typeArea relies on real focus changes; if exposure fails, qFatal stops the whole run.
struct Dialog {
    // Destroyed at the end of the enclosing scope; storedOnUnloadAndRestored relies on this to end
    // the first dialog before a second one loads the stored values.
    std::unique_ptr<ExtinguisherDialog> d = std::make_unique<ExtinguisherDialog>();

    Dialog() {
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get())) qFatal("dialog not shown");
    }
    // Finds the radio button named "Op1_<i>"; op() below does the same for the separate "Op_<i>"
    // group.
    QRadioButton *op1(int i) const {
        return control<QRadioButton>(d.get(), QStringLiteral("Op1_%1").arg(i).toUtf8().constData());
    }
    QRadioButton *op(int i) const {
        return control<QRadioButton>(d.get(), QStringLiteral("Op_%1").arg(i).toUtf8().constData());
    }
    QLineEdit *tx() const { return control<QLineEdit>(d.get(), "tx"); }
    QCheckBox *check1() const { return control<QCheckBox>(d.get(), "Check1"); }
    SheetView *fa() const { return control<SheetView>(d.get(), "fa"); }
    // Clicks an option as the user does.
    void choose(QRadioButton *option) const { QTest::mouseClick(option, Qt::LeftButton); }
    // Types into the area box and leaves it.
    void typeArea(const QString &text) const {
        // The order matters: focus enters the box, the text changes, then focus moves to the grid
        // so the dialog sees the box being left; setText alone computes nothing (see areaBox).
        tx()->setFocus();
        tx()->setText(text);
        fa()->setFocus();
    }
    // Reads rows 1 to kExtinguisherRows and skips hidden ones, so the list length is the number of
    // models the current table shows, e.g. 13 for the default table and 6 in underground500.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= kExtinguisherRows; ++r)
            if (!d->grid().rowHidden(r)) out << d->grid().text(r, col);
        return out;
    }
    // A row counts as marked when its Count cell has the InBandColor background; hidden rows are
    // skipped even if they kept that colour.
    QList<int> marked() const {
        QList<int> rows;
        for (int r = 1; r <= kExtinguisherRows; ++r)
            if (!d->grid().rowHidden(r) && d->grid().background(r, Col::Count) == std::optional<Rgb>(InBandColor))
                rows << r;
        return rows;
    }
};

// Inclusive range: span(2, 13) yields the 12 rows 2..13.
QList<int> span(int first, int last) {
    QList<int> rows;
    for (int r = first; r <= last; ++r) rows << r;
    return rows;
}

}  // namespace

class TestExtinguisherDialog : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    // Runs before each test slot; without it, inputs stored by one test would come back at the
    // next test's load.
    void init() { clearSettings(kSection); }

    // Checks the state of a load with empty settings. The ScriptedModal records every box, so an
    // empty list at the end shows that loading raises none.
    void firstLoad() {
        ScriptedModal modal;
        Dialog t;
        QCOMPARE(t.d->objectName(), QStringLiteral("mhqjs"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("灭火器配置计算"));
        for (int i : {0, 4, 7}) QVERIFY(t.op1(i)->isChecked());
        for (int i : {4, 7}) QVERIFY(t.op(i)->isChecked());
        // With the default class option Op1_0 checked, Op_0 and Op_2 start disabled;
        // classAReplacesAgentsThatCannotServe shows they stay disabled after a return to that
        // class.
        QVERIFY(!t.op(0)->isEnabled());
        QVERIFY(!t.op(2)->isEnabled());
        QVERIFY(t.op(1)->isEnabled());
        QCOMPARE(t.op(5)->toolTip(), QStringLiteral("此产品以作报废"));
        QCOMPARE(t.op1(9)->text(), QStringLiteral("设有消火栓和灭火系统或.."));
        QVERIFY(t.op1(9)->toolTip().startsWith(QStringLiteral(" 设有消火栓和灭火系统或为可燃物露天堆垛")));
        QCOMPARE(t.op1(0)->toolTip(), QStringLiteral("指含碳固体可燃物，如木材、棉、毛、麻、纸张等燃烧的火灾"));
        QVERIFY(t.check1()->isChecked());
        QCOMPARE(t.tx()->text(), QStringLiteral("1000"));
        QCOMPARE(t.d->grid().text(0, Col::Rating), QStringLiteral("灭火级别 (A类 )"));
        // 0.7·1.0·1000/15 = 46.667 A; the 3A model 15.556, the 5A models 9.333, the 55A 0.848.
        QCOMPARE(t.column(Col::Required), QStringList(13, QStringLiteral("46.667")));
        // Each count is the required 46.667 divided by the model's rating: 46.667/3 = 15.556,
        // 46.667/5 = 9.333, 46.667/55 = 0.848.
        const QStringList counts = t.column(Col::Count);
        QCOMPARE(counts.mid(0, 3), (QStringList{"15.556", "9.333", "9.333"}));
        QCOMPARE(counts.last(), QStringLiteral("0.848"));
        // Row 1, the 3A model, stays unmarked; every row from the first 5A model down is marked.
        QCOMPARE(t.marked(), span(2, 13));
        QCOMPARE(t.d->grid().background(1, Col::Charge), std::optional<Rgb>(ToolGridGrey));
        QVERIFY(!t.fa()->isEditable());
        QVERIFY(modal.shown.isEmpty());
    }

    // Underground, 500 m², class B, severe, no hydrants, carbon dioxide:
    // 1.0·1.3·500/5 = 130 B; 130 extinguishers of 1B down to 13 of 10B.
    void underground500() {
        // The class option Op1_1 must be chosen before Op_0, since Op_0 is enabled only once the
        // class changes, as the check on the next lines shows.
        Dialog t;
        t.choose(t.op(6));
        t.choose(t.op1(1));
        t.choose(t.op1(5));
        t.choose(t.op1(6));
        QVERIFY(t.op(0)->isEnabled());
        t.choose(t.op(0));
        t.typeArea(QStringLiteral("500"));
        QCOMPARE(t.d->grid().text(0, Col::Rating), QStringLiteral("灭火级别 (B类 )"));
        QCOMPARE(t.column(Col::Required), QStringList(6, QStringLiteral("130")));
        QCOMPARE(t.column(Col::Count), (QStringList{"130", "65", "43.333", "32.5", "16.25", "13"}));
        // Counts 16.25 and 13 mean ratings of 8B and 10B (130/16.25 = 8, 130/13 = 10); only those
        // two rows are marked.
        QCOMPARE(t.marked(), span(5, 6));
    }

    // 0.3·1.0·10/20 = 0.15 A without its leading zero; 0.15/3 = 0.05 with it.
    void smallArea() {
        Dialog t;
        t.choose(t.op1(9));
        t.choose(t.op1(3));
        t.typeArea(QStringLiteral("10"));
        // The required rating loses its leading zero, while the count keeps it: the two columns
        // are formatted differently.
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral(".15"));
        QCOMPARE(t.column(Col::Count).first(), QStringLiteral("0.05"));
    }

    void classAReplacesAgentsThatCannotServe() {
        Dialog t;
        t.choose(t.op1(1));
        t.choose(t.op(0));
        // After the class and agent change, the table has shrunk to the agent's 6 models;
        // returning to Op1_0 must bring back the 13-row table.
        QCOMPARE(t.column(Col::Charge).size(), 6);
        t.choose(t.op1(0));
        QVERIFY(t.op(4)->isChecked());
        QVERIFY(!t.op(0)->isEnabled());
        QVERIFY(!t.op(2)->isEnabled());
        // The agent falls back to Op_4's dry powder because Op_0's agent cannot serve class A, so
        // the reset is visible in agent() as well as in the buttons.
        QCOMPARE(t.d->agent(), Agent::AmmoniumPhosphate);
        QCOMPARE(t.column(Col::Charge).size(), 13);
        QCOMPARE(t.d->grid().text(0, Col::Rating), QStringLiteral("灭火级别 (A类 )"));
    }

    void halonAndTableSwitches() {
        Dialog t;
        t.choose(t.op(1));
        // The halon option shows "-" in its first row's rating and count, so the dialog does not
        // compute that row.
        QCOMPARE(t.column(Col::Rating), (QStringList{"-", "3A"}));
        QCOMPARE(t.column(Col::Count).first(), QStringLiteral("-"));
        QCOMPARE(t.marked(), QList<int>{});  // 3A is below the 5A of the medium level
        t.choose(t.op(4));
        QCOMPARE(t.column(Col::Charge).size(), 13);
        QCOMPARE(t.marked(), span(2, 13));
        // The building options refresh the table of the chosen agent: 1.3 times the rating.
        t.choose(t.op(6));
        // The building option multiplies the rating by 1.3: 46.667·1.3 = 60.667, in the table of
        // the agent already chosen.
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral("60.667"));
    }

    // Typing alone computes nothing, and leaves no counts of the area before; leaving the
    // box computes the new ones. Areas above 32767 m² and
    // fractions are areas; a negative, wordy, boundless or run-on area is told once and
    // leaves no counts.
    void areaBox() {
        ScriptedModal modal;
        Dialog t;
        // Focus goes into the box first so that the setText below counts as typing that has not
        // yet left the box.
        t.tx()->setFocus();
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral("46.667"));
        t.tx()->setText(QStringLiteral("40000"));
        // Changing the text clears the old results at once, before anything is computed.
        QCOMPARE(t.column(Col::Required).first(), QString());
        QCOMPARE(t.column(Col::Count).first(), QString());
        t.fa()->setFocus();
        // 40000 is accepted even though it is above 32767: the area is a real number, not a 16-bit
        // integer.
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral("1866.667"));  // 0.7·40000/15

        t.typeArea(QStringLiteral("12.5"));
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral(".583"));  // 0.7·12.5/15 = 0.58333

        t.typeArea(QStringLiteral("-200"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("建筑面积应为大于0的数字!")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(t.column(Col::Required).first(), QString());
        QCOMPARE(t.column(Col::Count).first(), QString());
        // A change of option recomputes with the same invalid text, but the message for that text
        // is not raised a second time.
        t.choose(t.op1(5));  // the same text again: no second box
        QCOMPARE(modal.shown.size(), 1);
        t.typeArea(QStringLiteral("一千"));
        QCOMPARE(modal.shown.size(), 2);
        // 1e400 parses but exceeds the 1000000000 limit, so it gets its own message rather than
        // the "not a number" one.
        t.typeArea(QStringLiteral("1e400"));
        QCOMPARE(modal.shown.size(), 3);
        QCOMPARE(modal.shown.last().text, QStringLiteral("建筑面积的数值太大，无法计算（绝对值应不大于1000000000）"));
        QCOMPARE(t.column(Col::Count).first(), QString());
        t.typeArea(QStringLiteral("12。5"));
        QCOMPARE(modal.shown.size(), 4);
        QCOMPARE(modal.shown.last().text,
                 QStringLiteral("建筑面积应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）"));
        // An invalid entry is left in the box as typed; it is not replaced or cleared.
        QCOMPARE(t.tx()->text(), QStringLiteral("12。5"));
        // Full-width digits and decimal point read as 12.5; since Op1_5 was chosen on the line
        // above, the divisor is 10: 0.7·12.5/10 = 0.875, shown as ".875".
        t.typeArea(QStringLiteral("１２．５"));
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral(".875"));  // 0.7·12.5/10, severe
        t.typeArea(QStringLiteral("100"));
        // 0.7·100/10 = 7 is shown with no decimals.
        QCOMPARE(t.column(Col::Required).first(), QStringLiteral("7"));  // 0.7·100/10
    }

    // Its twenty values go into the settings file in one write.
    void closeWritesOnce() {
        Dialog t;
        // Created after the dialog has loaded, so only writes made from here on, i.e. those of
        // close(), are counted.
        quorvel::test::SettingsFileWrites writes(kApp);
        t.d->close();
        QCOMPARE(writes.count(), 1);
        // The single write stores twenty keys, the inputs together with the tick.
        QCOMPARE(SettingsStore::keys(kApp, kSection).size(), 20);
    }

    void storedOnUnloadAndRestored() {
        {
            Dialog t;
            t.choose(t.op1(2));
            t.choose(t.op1(3));
            t.choose(t.op1(8));
            t.choose(t.op(3));
            t.choose(t.op(6));
            t.typeArea(QStringLiteral("250.4"));
            t.d->close();
            QVERIFY(t.d->isUnloaded());
        }
        // Keys are "op1<i>" for Op1_<i> and "op<i>" for Op_<i>; buttons are stored as
        // "True"/"False", and the tick as "1"/"0".
        QCOMPARE(stored(QStringLiteral("tx")), QStringLiteral("250.4"));
        QCOMPARE(stored(QStringLiteral("op12")), QStringLiteral("True"));
        QCOMPARE(stored(QStringLiteral("op10")), QStringLiteral("False"));
        QCOMPARE(stored(QStringLiteral("op13")), QStringLiteral("True"));
        QCOMPARE(stored(QStringLiteral("op18")), QStringLiteral("True"));
        QCOMPARE(stored(QStringLiteral("op19")), QStringLiteral("False"));
        QCOMPARE(stored(QStringLiteral("op3")), QStringLiteral("True"));
        QCOMPARE(stored(QStringLiteral("op6")), QStringLiteral("True"));
        QCOMPARE(stored(QStringLiteral("op7")), QStringLiteral("False"));
        QCOMPARE(stored(QStringLiteral("check")), QStringLiteral("1"));

        Dialog again;
        QVERIFY(again.op1(2)->isChecked());
        QVERIFY(again.op1(3)->isChecked());
        QVERIFY(again.op1(8)->isChecked());
        QVERIFY(again.op(3)->isChecked());
        QVERIFY(again.op(6)->isChecked());
        // Op_0 is enabled after the restore because the restored class is no longer Op1_0.
        QVERIFY(again.op(0)->isEnabled());
        QCOMPARE(again.tx()->text(), QStringLiteral("250.4"));
        QCOMPARE(again.d->grid().text(0, Col::Rating), QStringLiteral("灭火级别 (B类 )"));
        // The foam table for class C, light, with an extinguishing system, underground:
        // 0.5·1.3·250.4/10 = 16.276 B.
        QCOMPARE(again.column(Col::Rating), (QStringList{"2B", "4B", "18B", "25B", "35B"}));
        QCOMPARE(again.column(Col::Required).first(), QStringLiteral("16.276"));
        // All five rows of the restored table are marked, 2B included.
        QCOMPARE(again.marked(), span(1, 5));
    }

    // With "保存当前数据退出" cleared only the tick is stored; the next load shows the
    // inputs stored before.
    void untickedKeepsOlderInputs() {
        // Pre-stores an older area, so the test can show that it outlives an unticked close.
        SettingsStore::setValue(kApp, kSection, QStringLiteral("tx"), QStringLiteral("300"));
        {
            Dialog t;
            QCOMPARE(t.tx()->text(), QStringLiteral("300"));
            t.typeArea(QStringLiteral("999"));
            t.choose(t.op(5));
            // With the tick cleared, close() stores only the tick: the typed 999 and the Op_5
            // choice are not written.
            t.check1()->setChecked(false);
            t.d->close();
        }
        QCOMPARE(stored(QStringLiteral("tx")), QStringLiteral("300"));
        QCOMPARE(stored(QStringLiteral("op5")), QStringLiteral("<none>"));
        QCOMPARE(stored(QStringLiteral("check")), QStringLiteral("0"));
        Dialog again;
        QVERIFY(!again.check1()->isChecked());
        QCOMPARE(again.tx()->text(), QStringLiteral("300"));
        QVERIFY(again.op(4)->isChecked());
    }

    // A stored agent that the stored class cannot use comes back as dry powder.
    void restoredStateIsConsistent() {
        // Stores Op_0 checked and Op_4 unchecked while the class stays at the default Op1_0, which
        // cannot use Op_0; the load must still come back with Op_4 and the 13-row table.
        SettingsStore::setValue(kApp, kSection, QStringLiteral("op0"), QStringLiteral("True"));
        SettingsStore::setValue(kApp, kSection, QStringLiteral("op4"), QStringLiteral("False"));
        Dialog t;
        QVERIFY(t.op1(0)->isChecked());
        QVERIFY(t.op(4)->isChecked());
        QVERIFY(!t.op(0)->isEnabled());
        QCOMPARE(t.column(Col::Charge).size(), 13);
    }

    void ownerLoadsOnFirstUseAndDropsOnUnload() {
        ScriptedModal modal;
        QWidget owner;
        FireToolDialogs tools(&owner);
        // A different tool command returns false and loads no extinguisher dialog.
        QVERIFY(!tools.runTool(QStringLiteral("miGSJS")));
        QVERIFY(!tools.extinguisherDialog());

        // Shown and hidden again: loaded, inputs kept for the next use.
        modal.onDialog = [](QDialog &d) {
            static_cast<ExtinguisherDialog &>(d)
                .findChild<QLineEdit *>(QStringLiteral("tx"))
                ->setText(QStringLiteral("75"));
            d.hide();
        };
        QVERIFY(tools.runTool(QStringLiteral("mimhqjs")));
        // The recorded modal entry carries the dialog's object name.
        QCOMPARE(modal.shown.last().text, QStringLiteral("mhqjs"));
        // QPointer becomes null once the dialog object is deleted, which is what the check after
        // the close relies on.
        QPointer<ExtinguisherDialog> first = tools.extinguisherDialog();
        QVERIFY(first);
        QCOMPARE(first->parentWidget(), &owner);
        QVERIFY(!tools.isVisible(QStringLiteral("mhqjs")));

        // The close box unloads it: stored, and gone after the modal call.
        modal.onDialog = [](QDialog &d) { d.close(); };
        QVERIFY(tools.show(QStringLiteral("mhqjs")));
        QVERIFY(!first);
        QVERIFY(!tools.extinguisherDialog());
        // The tick is still set from the defaults, so the unload stores the 75 typed during the
        // first run.
        QCOMPARE(stored(QStringLiteral("tx")), QStringLiteral("75"));

        modal.onDialog = nullptr;
        tools.runTool(QStringLiteral("mimhqjs"));
        // The freshly loaded dialog restores 75 from the settings written on the earlier unload.
        QCOMPARE(tools.extinguisherDialog()->input().area, QStringLiteral("75"));
        tools.extinguisherDialog()->findChild<QLineEdit *>(QStringLiteral("tx"))->setText(QStringLiteral("80"));
        // unloadAll also stores the current inputs before dropping the dialog, as the stored 80
        // shows.
        tools.unloadAll();
        QVERIFY(!tools.extinguisherDialog());
        QCOMPARE(stored(QStringLiteral("tx")), QStringLiteral("80"));
    }
};

QTEST_MAIN(TestExtinguisherDialog)
#include "test_extinguisher_dialog.moc"
