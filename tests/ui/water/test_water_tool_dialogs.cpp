// The main window's owner of the water tool dialogs: the fixture-unit result written back
// into a sheet row, the enabled state of the total return, hiding against unloading, and
// the pressure-tank dialog.

#include "core/hydraulics/fixture_units.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/water/pressure_tank_dialog.h"
#include "ui/water/water_dialog_test_util.h"
#include "ui/water/water_hydraulics_dialog.h"
#include "ui/water/water_tool_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

Q_DECLARE_METATYPE(quorvel::ToolDialogResult)

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

// The application name under which every settings value is read back; it is the same name that
// clearSettings and closeBoxWrites use, so the checks look at the values the dialogs stored.
const QString kApp = QStringLiteral("zotvr");

// Fills the grid so that it sums to 12.5 units: 2 x 6.00 + 0.50.
void pickTwelveAndAHalf(QDialog &d) {
    // The cast assumes the dialog being shown is a FixtureUnitDialog. Every caller passes it the
    // "setname" dialog, which is the only one whose callback gets this far.
    CalcSheet &grid = static_cast<FixtureUnitDialog &>(d).grid();
    // Sets the grid up from the dialog's own catalog before any row is written, so the kFixture*
    // column constants refer to a grid that has been set up. Rows 1 and 2 are filled.
    setUpFixtureGrid(grid, static_cast<FixtureUnitDialog &>(d).catalog());
    grid.setText(1, kFixtureName, QStringLiteral("大便器(延时自闭式冲洗阀)"));
    grid.setText(1, kFixtureUnits, QStringLiteral("6.00"));
    grid.setText(1, kFixtureCount, QStringLiteral("2"));
    grid.setText(2, kFixtureName, QStringLiteral("洗手盆(感应水嘴)"));
    grid.setText(2, kFixtureUnits, QStringLiteral("0.50"));
    grid.setText(2, kFixtureCount, QStringLiteral("1"));
}

// control calls qFatal when no child has the name, so a renamed button stops the run instead of
// making the click do nothing.
void press(QDialog &d, const char *button) { control<QPushButton>(&d, button)->click(); }

// A sheet with index 0. Row 4 holds 3, 5, 1 and 7 in columns 1 to 4. Column 3 is the cell that
// results are written into, and column 4 shows whether the households value was written too.
struct Sheet0 {
    CalcSheet sheet{0};
    Sheet0() {
        // setUpSheet runs before the cells are written, so the setText calls land on a sheet that
        // has been set up.
        setUpSheet(sheet, {});
        sheet.setText(4, 1, QStringLiteral("3"));
        sheet.setText(4, 2, QStringLiteral("5"));
        sheet.setText(4, 3, QStringLiteral("1"));
        sheet.setText(4, 4, QStringLiteral("7"));
    }
};

}  // namespace

// QTest runs each private slot as one test, and each data row as one run. init runs before each of
// them.
class TestWaterToolDialogs : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    // Clears both settings sections before every run, so a dialog loaded here never starts from
    // values stored by an earlier test. Later checks read keys such as grid30 and tx1 and depend
    // on this.
    void init() {
        clearSettings(QStringLiteral("tool\\gsjs"));
        clearSettings(QStringLiteral("tool\\gssl"));
    }

    void doubleClickRoundTrip_data() {
        QTest::addColumn<bool>("totalReturn");  // sheet 0 ("child11") or sheet 1 ("child12")
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<ToolDialogResult>("result");
        QTest::addColumn<QString>("col3");
        QTest::addColumn<QString>("col4");
        // Result writes only the grid sum, 12.5, into column 3; column 4 keeps its 7.
        QTest::newRow("结果返回 12.5") << true << "OKButton1" << true << ToolDialogResult::Result << "12.5"
                                       << "7";
        // The expected 37.5 is 3 × 12.5. With Check1 ticked, column 4 also takes the 3; unticked,
        // it keeps 7, as the next row shows.
        QTest::newRow("总当量返回 with households") << true << "Command2" << true << ToolDialogResult::Total << "37.5"
                                                    << "3";
        QTest::newRow("总当量返回 without households")
            << true << "Command2" << false << ToolDialogResult::Total << "37.5"
            << "7";
        QTest::newRow("child12 结果返回") << false << "OKButton1" << true << ToolDialogResult::Result << "12.5"
                                          << "7";
        // Cancel and the close box both leave column 3 at its starting "1". Only the returned
        // result tells them apart.
        QTest::newRow("取消") << true << "CancelButton" << true << ToolDialogResult::Cancel << "1"
                              << "7";
        QTest::newRow("close box") << true << "close" << true << ToolDialogResult::None << "1"
                                   << "7";
    }

    void doubleClickRoundTrip() {
        QFETCH(bool, totalReturn);
        QFETCH(QString, button);
        QFETCH(bool, tick);
        // Declared before the owner and the tools, so it is destroyed after them. Every dialog
        // they show goes through its onDialog.
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        Sheet0 s;
        bool enabledWhileShown = false;
        modal.onDialog = [&](QDialog &d) {
            // Read before anything in the dialog is touched, so it records the enabled state that
            // fixtureUnitsForCell set for this use.
            enabledWhileShown = control<QPushButton>(&d, "Command2")->isEnabled();
            pickTwelveAndAHalf(d);
            control<QCheckBox>(&d, "Check1")->setChecked(tick);
            // The "close" row closes the window itself, as its close box does, and presses no
            // button.
            if (button == u"close")
                d.close();
            else
                press(d, button.toUtf8().constData());
        };
        QTEST(tools.fixtureUnitsForCell(s.sheet, 4, totalReturn), "result");
        QCOMPARE(enabledWhileShown, totalReturn);
        QTEST(s.sheet.text(4, 3), "col3");
        QTEST(s.sheet.text(4, 4), "col4");
        // Row 5 stays empty, so the result is written only into the row that was passed in.
        QCOMPARE(s.sheet.text(5, 3), QString());
        QCOMPARE(modal.shown.size(), 1);
        // The shown record's text is the dialog's object name; unloadAllStoresAndDeletes compares
        // it with d.objectName() too.
        QCOMPARE(modal.shown[0].text, QStringLiteral("setname"));
        // A dialog that its close box unloaded is gone; the others stay loaded, hidden.
        QCOMPARE(tools.fixtureUnitDialog() == nullptr, button == u"close");
    }

    // A cell filled through "setname": dwellings are offered the total with households,
    // public buildings the units only; another dialog's name is not this owner's.
    void fillCell_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("acts");
        QTest::addColumn<bool>("totalReturn");
        QTest::newRow("dwellings") << 0 << "setname" << true << true;
        QTest::newRow("public buildings") << 1 << "setname" << true << false;
        // fillCell returns false for "psdljs", no dialog is shown, and the cell keeps "1".
        QTest::newRow("the drainage dialog") << 0 << "psdljs" << false << false;
    }

    void fillCell() {
        QFETCH(int, sheet);
        QFETCH(QString, form);
        QFETCH(bool, acts);
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        CalcSheet grid(sheet);
        setUpSheet(grid, {});
        grid.setText(4, 3, QStringLiteral("1"));
        bool enabled = false;
        modal.onDialog = [&](QDialog &d) {
            // Text3's enabled state is the flag under test: on for sheet 0, off for sheet 1.
            enabled = control<QWidget>(&d, "Text3")->isEnabled();
            pickTwelveAndAHalf(d);
            press(d, "OKButton1");
        };
        QCOMPARE(tools.fillCell(form, grid, 4, 3), acts);
        QCOMPARE(modal.shown.size(), acts ? 1 : 0);
        QCOMPARE(grid.text(4, 3), QString::fromUtf8(acts ? "12.5" : "1"));
        // Checked only when a dialog was shown; otherwise the callback never ran and enabled is
        // just its initial false.
        if (acts) QTEST(enabled, "totalReturn");
    }

    void toolsByName() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        // Each of the three menu names shows one dialog and returns true. With no onDialog set,
        // each one returns at once and stays loaded, hidden.
        for (const char *tool : {"miGSDLJS", "miGSJS", "miQYGJS"}) QVERIFY(tools.runTool(QString::fromUtf8(tool)));
        // A tool name this owner does not handle returns false and shows nothing, so the shown
        // count stays at 3.
        QVERIFY(!tools.runTool(QStringLiteral("miPSDLJS")));
        QCOMPARE(modal.shown.size(), 3);
        QCOMPARE(modal.shown[0].text, QStringLiteral("setname"));
        QCOMPARE(modal.shown[1].text, QStringLiteral("gssljs"));
        QCOMPARE(modal.shown[2].text, QStringLiteral("qygjs"));
        QVERIFY(!tools.isVisible(QStringLiteral("gssljs")));  // hidden, still loaded
        QVERIFY(tools.hydraulicsDialog());
        // unload returns true only when it had a loaded dialog to drop; a name it does not own
        // gives false.
        QVERIFY(tools.unload(QStringLiteral("gssljs")));
        QVERIFY(!tools.hydraulicsDialog());
        QVERIFY(!tools.unload(QStringLiteral("pssljs")));
        QVERIFY(!tools.show(QStringLiteral("jzll")));
    }

    void hiddenDialogKeepsItsStateBetweenUses() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        Sheet0 s;
        // First use is from a sheet with the total return off. Escape cancels, leaving Combo2 and
        // Text3 as typed inside the dialog, which stays loaded.
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通住宅"));
            control<QLineEdit>(&d, "Text3")->setText(QStringLiteral("5"));
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        QCOMPARE(tools.fixtureUnitsForCell(s.sheet, 4, false), ToolDialogResult::Cancel);
        FixtureUnitDialog *first = tools.fixtureUnitDialog();
        QVERIFY(first);

        // The Tools menu changes no enabled state and reads nothing back.
        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            seen << control<QLineEdit>(&d, "Text3")->text();
            seen << (control<QWidget>(&d, "Command2")->isEnabled() ? "on" : "off");
            // value(0) gives an empty string rather than failing when the grid has no names; here
            // it gives the first fixture in the grid.
            seen << fixtureGridNames(static_cast<FixtureUnitDialog &>(d).grid()).value(0);
            press(d, "OKButton1");
        };
        // This callback fills no grid rows, so the "3.2" read back is the sum of the grid as the
        // dialog already holds it.
        const FixtureUnitReturn ret = tools.showFixtureUnits();
        QCOMPARE(ret.result, ToolDialogResult::Result);
        QCOMPARE(ret.units, QStringLiteral("3.2"));
        QCOMPARE(seen, (QStringList{"5", "off", "洗脸盆(单阀水嘴)"}));
        // The same pointer as before: the menu reused the hidden instance instead of loading a new
        // one.
        QCOMPARE(tools.fixtureUnitDialog(), first);

        // From sheet 0 the total return is switched on again.
        modal.onDialog = [&](QDialog &d) {
            seen = {control<QWidget>(&d, "Command2")->isEnabled() ? "on" : "off"};
            press(d, "Command2");
        };
        // Total now gives 16 = 3.2 × 5, using the 5 that stayed in Text3 since the first use.
        // Column 4 shows that same 5.
        QCOMPARE(tools.fixtureUnitsForCell(s.sheet, 4, true), ToolDialogResult::Total);
        QCOMPARE(seen, QStringList{"on"});
        QCOMPARE(s.sheet.text(4, 3), QStringLiteral("16"));
        QCOMPARE(s.sheet.text(4, 4), QStringLiteral("5"));
    }

    void closeBoxUnloadsAndTheNextUseLoadsAgain() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        Sheet0 s;
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通商铺"));
            control<QLineEdit>(&d, "Text3")->setText(QStringLiteral("5"));
            // Switched off just before the close box, so the next check shows whether a reloaded
            // dialog keeps this state.
            static_cast<FixtureUnitDialog &>(d).setTotalReturnEnabled(false);
            d.close();
        };
        // The close box returns None and unloads the dialog. Its grid rows are stored, as grid30
        // shows.
        QCOMPARE(tools.fixtureUnitsForCell(s.sheet, 4, true), ToolDialogResult::None);
        QVERIFY(!tools.fixtureUnitDialog());
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\gsjs"), QStringLiteral("grid30")),
                 QStringLiteral("大便器(延时自闭式冲洗阀)"));

        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            seen << control<QLineEdit>(&d, "Text3")->text() << control<QLineEdit>(&d, "Text2")->text()
                 << (control<QWidget>(&d, "Command2")->isEnabled() ? "on" : "off");
            press(d, "CancelButton");
        };
        // A new instance: Text3 shows 3 instead of the 5 typed before the close, and Command2 is
        // on although it was switched off.
        tools.showFixtureUnits();
        QCOMPARE(seen, (QStringList{"3", "7.5", "on"}));  // stored rows, design multiplier and state
    }

    void unloadAllStoresAndDeletes() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        modal.onDialog = [](QDialog &d) {
            if (d.objectName() == u"setname") setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通住宅"));
            if (d.objectName() == u"gssljs") control<QLineEdit>(&d, "Tx_0")->setText(QStringLiteral("8"));
            // hide rather than close, so all three dialogs stay loaded for unloadAll to store and
            // delete.
            d.hide();
        };
        tools.showFixtureUnits();
        tools.show("gssljs");
        tools.show("qygjs");
        QVERIFY(tools.fixtureUnitDialog() && tools.hydraulicsDialog() && tools.pressureTankDialog());
        QCOMPARE(modal.shown.size(), 3);
        QCOMPARE(modal.shown[1].text, QStringLiteral("gssljs"));
        QCOMPARE(modal.shown[2].text, QStringLiteral("qygjs"));
        // Afterwards no dialog is loaded, and the values each one held are in settings: the first
        // grid name under grid10 and the "8" typed into Tx_0 under tx0.
        tools.unloadAll();
        QVERIFY(!tools.fixtureUnitDialog() && !tools.hydraulicsDialog() && !tools.pressureTankDialog());
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\gsjs"), QStringLiteral("grid10")),
                 QStringLiteral("洗脸盆(单阀水嘴)"));
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\gssl"), QStringLiteral("tx0")), QStringLiteral("8"));
    }

    // The close box writes the settings file once for a dialog that keeps its inputs, and
    // not at all for one that keeps none.
    void closeBoxWritesOnce_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("writes");
        QTest::newRow("setname") << QStringLiteral("setname") << 1;
        QTest::newRow("gssljs") << QStringLiteral("gssljs") << 1;
        QTest::newRow("qygjs") << QStringLiteral("qygjs") << 0;
    }

    void closeBoxWritesOnce() {
        QFETCH(QString, form);
        QWidget owner;
        WaterToolDialogs tools(&owner);
        // The helper gives -1 when the dialog was not shown or was still loaded after its close
        // box, so such a case fails against both 0 and 1.
        QTEST(quorvel::testing::closeBoxWrites(tools, form), "writes");
    }

    void hydraulicsLifecycle() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        modal.onDialog = [](QDialog &d) {
            control<QLineEdit>(&d, "Tx_1")->setText(QStringLiteral("25"));
            d.close();
        };
        // The close box stores the "25" typed into Tx_1 under tx1 and unloads the dialog.
        tools.show("gssljs");
        QVERIFY(!tools.hydraulicsDialog());
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\gssl"), QStringLiteral("tx1")), QStringLiteral("25"));

        modal.onDialog = {};  // hidden at once
        tools.show("gssljs");
        QVERIFY(tools.hydraulicsDialog());
        tools.unload("gssljs");  // the velocity list shows its velocity text again
        QVERIFY(!tools.hydraulicsDialog());
        tools.unload("gssljs");  // nothing loaded: nothing to do
    }

    void pressureTank() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            // Starting values: the tank type, three list values, a flow in Tx_0 and two empty
            // volume fields, Tx_1 and Tx_2.
            seen = {control<QComboBox>(&d, "Cb_1")->currentText(), control<QComboBox>(&d, "Cb_0")->currentText(),
                    control<QComboBox>(&d, "Cb_2")->currentText(), control<QComboBox>(&d, "Cb_3")->currentText(),
                    control<QLineEdit>(&d, "Tx_0")->text(),        control<QLineEdit>(&d, "Tx_1")->text(),
                    control<QLineEdit>(&d, "Tx_2")->text()};
            // Com_0 is the default button, so Enter runs the calculation.
            QVERIFY(control<QPushButton>(&d, "Com_0")->isDefault());
            press(d, "Com_0");
            // After the first calculation both volumes are filled: "5.85(m3)" and "20.475(m3)".
            seen << control<QLineEdit>(&d, "Tx_1")->text() << control<QLineEdit>(&d, "Tx_2")->text();
            setListText(control<QComboBox>(&d, "Cb_1"), QStringLiteral("补气式卧式水罐"));
            // Recalculating with the other tank type leaves Tx_1 as it was, and Tx_2 becomes
            // "24.375(m3)".
            press(d, "Com_0");
            seen << control<QLineEdit>(&d, "Tx_2")->text();
            QTest::keyClick(&d, Qt::Key_Escape);  // no cancel button
            // Escape neither closes nor hides the dialog.
            QVERIFY(d.isVisible());
            // Com_1 hides the dialog and keeps it loaded, so the next show sees this tank type and
            // volume.
            press(d, "Com_1");
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"隔膜式气压水罐", "1.3", "0.7", "6", "108(m3/h)", "", "", "5.85(m3)", "20.475(m3)",
                                    "24.375(m3)"}));
        QCOMPARE(modal.shown[0].title, QStringLiteral("气压水罐计算"));

        // "关  闭" kept everything for the next display.
        modal.onDialog = [&](QDialog &d) {
            seen = {control<QComboBox>(&d, "Cb_1")->currentText(), control<QLineEdit>(&d, "Tx_2")->text()};
            d.close();
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"补气式卧式水罐", "24.375(m3)"}));
        // This time the close box was used, so the dialog is unloaded once show returns.
        QVERIFY(!tools.pressureTankDialog());

        // The close box unloaded it: the next one starts from the load values.
        modal.onDialog = [&](QDialog &d) {
            seen = {control<QComboBox>(&d, "Cb_1")->currentText(), control<QLineEdit>(&d, "Tx_2")->text()};
            d.hide();
        };
        tools.show("qygjs");
        // A reloaded dialog shows the first tank type again and an empty volume.
        QCOMPARE(seen, (QStringList{"隔膜式气压水罐", ""}));
    }

    // The volumes stand only beside the inputs they were computed from: any of them
    // changed, they go until "计  算".
    void pressureTankVolumesGoWithAChangedInput_data() {
        QTest::addColumn<QString>("input");
        // One data row for each input, named after the control.
        for (const char *input : {"Tx_0", "Cb_0", "Cb_1", "Cb_2", "Cb_3"}) QTest::newRow(input) << input;
    }

    void pressureTankVolumesGoWithAChangedInput() {
        QFETCH(QString, input);
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            press(d, "Com_0");
            seen << control<QLineEdit>(&d, "Tx_2")->text();
            // Lists step to their next item and wrap round: with 3 items, index 2 goes to 0.
            // "Tx_0" is no QComboBox, so findChild returns null and the else branch types 100 into
            // it.
            if (auto *list = d.findChild<QComboBox *>(input))
                setListText(list, list->itemText((list->currentIndex() + 1) % list->count()));
            else
                control<QLineEdit>(&d, "Tx_0")->setText(QStringLiteral("100"));
            // Both volumes are cleared at once by the change, before Com_0 is pressed again.
            seen << control<QLineEdit>(&d, "Tx_1")->text() << control<QLineEdit>(&d, "Tx_2")->text();
            press(d, "Com_0");
            // "1" when the second calculation filled Tx_2 again.
            seen << QString::number(!control<QLineEdit>(&d, "Tx_2")->text().isEmpty());
            press(d, "Com_1");
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"20.475(m3)", "", "", "1"}));
    }

    // A flow that does not read above 0 gives no tank: a box names it, the volumes go; a
    // flow in full-width digits is a flow.
    void pressureTankFlows() {
        ScriptedModal modal;
        QWidget owner;
        WaterToolDialogs tools(&owner);
        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            // The first calculation fills the volumes, so the next one shows that a flow of -108
            // clears them.
            press(d, "Com_0");
            control<QLineEdit>(&d, "Tx_0")->setText(QStringLiteral("-108"));
            press(d, "Com_0");
            seen = {control<QLineEdit>(&d, "Tx_1")->text(), control<QLineEdit>(&d, "Tx_2")->text()};
            press(d, "Com_1");
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"", ""}));
        // Exactly one message box was raised, carrying this text.
        QCOMPARE(modal.messageTexts(), QStringList{"最大小时用水量应为大于0的数字！"});

        // A flow typed in full-width digits is the number a person sees there.
        modal.onDialog = [&](QDialog &d) {
            // Full-width digits and brackets give the same 5.85 and 20.475 as the starting
            // "108(m3/h)".
            control<QLineEdit>(&d, "Tx_0")->setText(QStringLiteral("１０８（m3/h）"));
            press(d, "Com_0");
            seen = {control<QLineEdit>(&d, "Tx_1")->text(), control<QLineEdit>(&d, "Tx_2")->text()};
            press(d, "Com_1");
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"5.85(m3)", "20.475(m3)"}));
        // Still one message: the full-width flow raised no box.
        QCOMPARE(modal.messageTexts().size(), 1);

        // A flow no volume is formed from to a figure is named, the earlier volumes go and
        // the flow stays as typed.
        modal.onDialog = [&](QDialog &d) {
            // 1e308 reads as a number above 0 but is over the limit of 1000000000 named in the
            // message. The volumes are cleared and Tx_0 keeps the text as typed.
            control<QLineEdit>(&d, "Tx_0")->setText(QStringLiteral("1e308"));
            press(d, "Com_0");
            seen = {control<QLineEdit>(&d, "Tx_0")->text(), control<QLineEdit>(&d, "Tx_1")->text(),
                    control<QLineEdit>(&d, "Tx_2")->text()};
            press(d, "Com_1");
        };
        tools.show("qygjs");
        QCOMPARE(seen, (QStringList{"1e308", "", ""}));
        QCOMPARE(modal.messageTexts().last(),
                 QStringLiteral("最大小时用水量的数值太大，无法计算（绝对值应不大于1000000000）"));
    }
};

// QTEST_MAIN creates the application that the widgets need, then runs every private slot, with
// init before each one.
QTEST_MAIN(TestWaterToolDialogs)
#include "test_water_tool_dialogs.moc"
