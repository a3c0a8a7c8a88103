// The hot-water fixture-unit dialog "rsdljs" and its owner: the catalogue at the first
// opening, the presets, the result written back into sheets 5 and 6 by a double-click
// on column 3, the tool that sets nothing, and hiding against unloading.

#include "core/hotwater/hot_fixture_catalog.h"
#include "core/hydraulics/fixture_units.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/hotwater/hot_water_tool_dialogs.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/water/water_dialog_test_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

Q_DECLARE_METATYPE(quorvel::ToolDialogResult)

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

const QString kApp = QStringLiteral("zotvr");
const QString kSection = QStringLiteral("tool\\rsjs");

void press(QDialog &d, const char *button) { control<QPushButton>(&d, button)->click(); }

FixtureUnitDialog &dialogOf(QDialog &d) { return static_cast<FixtureUnitDialog &>(d); }

// The list entries that carry a tick, counted from 1.
QList<int> tickedEntries(QDialog &d) {
    QList<int> out;
    auto *list = control<QTreeWidget>(&d, "ListView1");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->checkState(0) == Qt::Checked) out << i + 1;
    return out;
}

// Two basins and a bath: 2 x 0.50 + 1.00 = 2 units.
void pickTwoUnits(QDialog &d) {
    CalcSheet &grid = dialogOf(d).grid();
    grid.setText(1, kFixtureName, QStringLiteral("洗脸盆(混合水嘴)"));
    grid.setText(1, kFixtureUnits, QStringLiteral("0.50"));
    grid.setText(1, kFixtureCount, QStringLiteral("2"));
    grid.setText(2, kFixtureName, QStringLiteral("浴盆(混合水嘴、含带淋浴转换器)"));
    grid.setText(2, kFixtureUnits, QStringLiteral("1.00"));
    grid.setText(2, kFixtureCount, QStringLiteral("1"));
    press(d, "Command1");
}

struct HotSheet {
    CalcSheet sheet;
    explicit HotSheet(int index) : sheet(index) {
        setUpSheet(sheet, {});
        sheet.setText(4, 1, QStringLiteral("3"));
        sheet.setText(4, 2, QStringLiteral("5"));
        sheet.setText(4, 3, QStringLiteral("1"));
        sheet.setText(4, 4, QStringLiteral("7"));
    }
};

}  // namespace

class TestHotWaterToolDialogs : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() { clearSettings(kSection); }

    // Nothing stored yet: an empty grid, no tick, no preset, the design multiplier, and
    // the sums of nothing.
    void firstOpening() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            seen << d.windowTitle() << control<QComboBox>(&d, "Combo1")->currentText()
                 << control<QComboBox>(&d, "Combo2")->currentText() << control<QLineEdit>(&d, "Text3")->text()
                 << control<QLineEdit>(&d, "Text2")->text() << control<QLineEdit>(&d, "Text4")->text()
                 << control<QLabel>(&d, "ljll")->text();
            QCOMPARE(tickedEntries(d), QList<int>{});
            QVERIFY(control<QCheckBox>(&d, "Check1")->isChecked());
            auto *list = control<QTreeWidget>(&d, "ListView1");
            QCOMPARE(list->topLevelItemCount(), 6);
            QCOMPARE(list->topLevelItem(3)->text(0), QStringLiteral("浴盆(混合水嘴、含带淋浴转换器)"));
            QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("0.14"));
            QCOMPARE(list->topLevelItem(5)->text(2), QStringLiteral("0.35"));
            QCOMPARE(list->toolTip(), QStringLiteral("双击可添加/删除要计算的给水配件"));
            QCOMPARE(fixtureGridNames(dialogOf(d).grid()), QStringList{});
            press(d, "CancelButton");
        };
        QVERIFY(tools.runTool(QStringLiteral("miRSDLJS")));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].text, QStringLiteral("rsdljs"));
        QCOMPARE(seen, (QStringList{"热水当量计算", "GB50015-2003(热水)", "无", "3", "0", "0", "0 L/s"}));
    }

    // A preset gives what its fittings picked from the list give: a basin 0.50 units and
    // 0.10 L/s, a shower the same, a bath 1.00 and 0.20.
    void presets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QStringList>("results");  // Text2, Text4 (multiplier 3), ljll
        QTest::newRow("普通住宅") << "普通住宅" << QList<int>{2, 4, 5} << QStringList{"2", "6", ".4 L/s"};
        QTest::newRow("普通商铺") << "普通商铺" << QList<int>{2, 5} << QStringList{"1", "3", ".2 L/s"};
    }

    void presets() {
        QFETCH(QString, preset);
        QFETCH(QList<int>, ticked);
        QFETCH(QStringList, results);
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        QStringList seen;
        QList<int> ticks;
        modal.onDialog = [&](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), preset);
            ticks = tickedEntries(d);
            press(d, "Command1");
            seen << control<QLineEdit>(&d, "Text2")->text() << control<QLineEdit>(&d, "Text4")->text()
                 << control<QLabel>(&d, "ljll")->text();
            press(d, "OKButton1");
        };
        const FixtureUnitReturn ret = tools.showFixtureUnits();
        QCOMPARE(ticks, ticked);
        QCOMPARE(seen, results);
        QCOMPARE(ret.units, results[0]);
        QCOMPARE(ret.result, ToolDialogResult::Result);
    }

    // Column 3 of sheet 5 takes the units, or the total with the multiplier into column 4
    // when asked; sheet 6 offers no total return and takes the units only.
    void doubleClickRoundTrip_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("totalReturn");
        QTest::addColumn<QString>("col3");
        QTest::addColumn<QString>("col4");
        QTest::newRow("sheet 5, 结果返回") << 5 << "OKButton1" << true << true << "2"
                                           << "7";
        QTest::newRow("sheet 5, 总当量返回 with households") << 5 << "Command2" << true << true << "6"
                                                             << "3";
        QTest::newRow("sheet 5, 总当量返回 without households") << 5 << "Command2" << false << true << "6"
                                                                << "7";
        QTest::newRow("sheet 5, 取消") << 5 << "CancelButton" << true << true << "1"
                                       << "7";
        QTest::newRow("sheet 5, close box") << 5 << "close" << true << true << "1"
                                            << "7";
        QTest::newRow("sheet 6, 结果返回") << 6 << "OKButton1" << true << false << "2"
                                           << "7";
        QTest::newRow("sheet 6, 取消") << 6 << "CancelButton" << true << false << "1"
                                       << "7";
    }

    void doubleClickRoundTrip() {
        QFETCH(int, sheetIndex);
        QFETCH(QString, button);
        QFETCH(bool, tick);
        QFETCH(bool, totalReturn);
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        HotSheet s(sheetIndex);
        QList<bool> enabled;
        modal.onDialog = [&](QDialog &d) {
            for (const char *name : {"Command2", "Text3", "Text4", "Check1"})
                enabled << control<QWidget>(&d, name)->isEnabled();
            pickTwoUnits(d);
            control<QCheckBox>(&d, "Check1")->setChecked(tick);
            if (button == u"close")
                d.close();
            else
                press(d, button.toUtf8().constData());
        };
        QVERIFY(tools.fillCell(QStringLiteral("rsdljs"), s.sheet, 4, 3));
        QCOMPARE(enabled, QList<bool>(4, totalReturn));
        QTEST(s.sheet.text(4, 3), "col3");
        QTEST(s.sheet.text(4, 4), "col4");
        QCOMPARE(s.sheet.text(5, 3), QString());
        // A dialog that its close box unloaded is gone, with its grid stored; the others
        // stay loaded, hidden.
        QCOMPARE(tools.fixtureUnitDialog() == nullptr, button == u"close");
        if (button == u"close")
            QCOMPARE(SettingsStore::value(kApp, kSection, QStringLiteral("grid20")),
                     QStringLiteral("浴盆(混合水嘴、含带淋浴转换器)"));
    }

    // Another dialog's name is not this owner's.
    void fillCellOfAnotherDialog() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        HotSheet s(5);
        QVERIFY(!tools.fillCell(QStringLiteral("setname"), s.sheet, 4, 3));
        QCOMPARE(modal.shown.size(), 0);
    }

    // The tool sets no enabled state and writes nothing: it shows the dialog as the last
    // double-click left it, and the hidden dialog keeps its grid and boxes.
    void toolKeepsWhatTheLastUseLeft() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        HotSheet s(6);
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通商铺"));
            control<QLineEdit>(&d, "Text3")->setText(QStringLiteral("5"));
            QTest::keyClick(&d, Qt::Key_Escape);
        };
        QVERIFY(tools.fillCell(QStringLiteral("rsdljs"), s.sheet, 4, 3));
        FixtureUnitDialog *first = tools.fixtureUnitDialog();
        QVERIFY(first);

        QStringList seen;
        modal.onDialog = [&](QDialog &d) {
            seen << control<QLineEdit>(&d, "Text3")->text()
                 << (control<QWidget>(&d, "Command2")->isEnabled() ? "on" : "off")
                 << control<QComboBox>(&d, "Combo2")->currentText() << fixtureGridNames(dialogOf(d).grid()).join(u'|');
            press(d, "OKButton1");
        };
        QVERIFY(tools.runTool(QStringLiteral("miRSDLJS")));
        QCOMPARE(seen, (QStringList{"5", "off", "普通商铺", "洗脸盆(混合水嘴)|淋浴器(混合水嘴)"}));
        QCOMPARE(tools.fixtureUnitDialog(), first);
        QVERIFY(!tools.runTool(QStringLiteral("miGSDLJS")));
        QCOMPARE(s.sheet.text(4, 3), QStringLiteral("1"));
    }

    // The close box stores rows 1 to 24 and the next use loads them afresh, with the
    // design multiplier, the tick of Check1, "无" and its ticks back.
    void closeBoxUnloadsAndTheNextUseLoadsAgain() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通住宅"));
            control<QLineEdit>(&d, "Text3")->setText(QStringLiteral("5"));
            control<QCheckBox>(&d, "Check1")->setChecked(false);
            d.close();
        };
        QCOMPARE(tools.showFixtureUnits().result, ToolDialogResult::None);
        QVERIFY(!tools.fixtureUnitDialog());
        QCOMPARE(SettingsStore::value(kApp, kSection, QStringLiteral("grid30")),
                 QStringLiteral("浴盆(混合水嘴、含带淋浴转换器)"));
        QCOMPARE(SettingsStore::value(kApp, kSection, QStringLiteral("grid33")), QStringLiteral("0.20"));
        QVERIFY(SettingsStore::keys(kApp, kSection).contains(QStringLiteral("grid243")));

        QStringList seen;
        QList<int> ticks;
        modal.onDialog = [&](QDialog &d) {
            seen << control<QLineEdit>(&d, "Text3")->text() << control<QLineEdit>(&d, "Text2")->text()
                 << control<QComboBox>(&d, "Combo2")->currentText()
                 << (control<QCheckBox>(&d, "Check1")->isChecked() ? "ticked" : "not");
            ticks = tickedEntries(d);
            press(d, "CancelButton");
        };
        tools.showFixtureUnits();
        QCOMPARE(seen, (QStringList{"3", "2", "无", "ticked"}));
        QCOMPARE(ticks, (QList<int>{2, 4, 5}));
    }

    void formsByName() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        QVERIFY(tools.show(QStringLiteral("rsdljs")));
        QVERIFY(!tools.show(QStringLiteral("setname")));
        QVERIFY(!tools.isVisible(QStringLiteral("rsdljs")));  // hidden, still loaded
        QVERIFY(tools.fixtureUnitDialog());
        QVERIFY(!tools.unload(QStringLiteral("setname")));
        QVERIFY(tools.unload(QStringLiteral("rsdljs")));
        QVERIFY(!tools.fixtureUnitDialog());
        QCOMPARE(modal.shown.size(), 1);
    }

    // The results are those of the grid as it stands: a preset returned without "计算"
    // brings its own 2 units, not the 0 of the grid before it.
    void resultsFollowTheGrid() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        HotSheet s(5);
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通住宅"));
            press(d, "Command2");
        };
        QVERIFY(tools.fillCell(QStringLiteral("rsdljs"), s.sheet, 4, 3));
        QCOMPARE(s.sheet.text(4, 3), QStringLiteral("6"));
        QCOMPARE(s.sheet.text(4, 4), QStringLiteral("3"));
    }

    // The boxes go back as they stand: a units figure typed over the result with an empty
    // grid reaches the sheet as typed.
    void typedResultGoesBackAsTyped() {
        ScriptedModal modal;
        QWidget owner;
        HotWaterToolDialogs tools(&owner);
        HotSheet s(5);
        modal.onDialog = [](QDialog &d) {
            control<QLineEdit>(&d, "Text2")->setText(QStringLiteral("12.5"));
            press(d, "OKButton1");
        };
        QVERIFY(tools.fillCell(QStringLiteral("rsdljs"), s.sheet, 4, 3));
        QCOMPARE(s.sheet.text(4, 3), QStringLiteral("12.5"));
    }
};

QTEST_MAIN(TestHotWaterToolDialogs)
#include "test_hot_water_tool_dialogs.moc"
