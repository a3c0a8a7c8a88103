// The drainage subsystem's owner of its tool dialogs: the drainage fixture-unit dialog and
// its result in sheet 3, the concentrated flow in sheet 10, hiding against unloading,
// what is stored when the dialogs unload, and the tools and forms it answers to.

#include "core/drainage/drain_fixture_catalog.h"
#include "core/hydraulics/fixture_units.h"
#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/drainage/concentrated_flow_dialog.h"
#include "ui/drainage/drain_hydraulics_dialog.h"
#include "ui/drainage/drainage_tool_dialogs.h"
#include "ui/drainage/septic_tank_dialog.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/water/water_dialog_test_util.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

Q_DECLARE_METATYPE(quorvel::ToolDialogResult)
Q_DECLARE_METATYPE(quorvel::ConcentratedFlowReturn)

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

const QString kApp = QStringLiteral("zotvr");

void press(QDialog &d, const char *button) { control<QPushButton>(&d, button)->click(); }

// A sheet set up as the program sets it up, with a row to write into.
struct Sheet {
    CalcSheet sheet;
    explicit Sheet(int index) : sheet(index) {
        setUpSheet(sheet, {});
        for (int c = 1; c <= 9; ++c) sheet.setText(4, c, QStringLiteral("k%1").arg(c));
    }
};

// 2 x 4.50 + 0.75: 9.75 units.
void pickUnits(QDialog &d) {
    auto &dialog = static_cast<FixtureUnitDialog &>(d);
    CalcSheet &grid = dialog.grid();
    setUpFixtureGrid(grid, dialog.catalog());
    grid.setText(1, kFixtureName, QStringLiteral("大便器(自闭式冲洗阀)"));
    grid.setText(1, kFixtureUnits, QStringLiteral("4.50"));
    grid.setText(1, kFixtureCount, QStringLiteral("2"));
    grid.setText(2, kFixtureName, QStringLiteral("洗脸盆"));
    grid.setText(2, kFixtureUnits, QStringLiteral("0.75"));
    grid.setText(2, kFixtureCount, QStringLiteral("1"));
    press(d, "Command1");
}

}  // namespace

class TestDrainageToolDialogs : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() {
        for (const char *section : {"tool\\psjs", "tool\\pssl", "tool\\jzll"})
            clearSettings(QString::fromUtf8(section));
    }

    void toolsAndForms() {
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        QCOMPARE(tools.toolNames(), (QStringList{"miPSDLJS", "miPSJS", "mijzlljs", "miHFCJS"}));
        for (const char *form : {"psdljs", "pssljs", "jzll", "hfcjs"}) QVERIFY(tools.isForm(form));
        QVERIFY(!tools.isForm(QStringLiteral("setname")));
        QVERIFY(!tools.runTool(QStringLiteral("miGSJS")));
        QVERIFY(!tools.show(QStringLiteral("gssljs")));
        QVERIFY(!tools.unload(QStringLiteral("qygjs")));
        QVERIFY(modal.shown.isEmpty());
        const char *tools4[] = {"miPSDLJS", "miPSJS", "mijzlljs", "miHFCJS"};
        const char *forms4[] = {"psdljs", "pssljs", "jzll", "hfcjs"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(tools.runTool(QString::fromUtf8(tools4[i])));
            QCOMPARE(modal.shown.last().text, QString::fromUtf8(forms4[i]));
        }
        QCOMPARE(modal.shown.size(), 4);
        QVERIFY(!tools.isVisible(QStringLiteral("jzll")));
        QVERIFY(tools.concentratedFlowDialog());  // hidden, kept
    }

    // The drainage dialog's own design: no total return, a grey tick, and "计算" the
    // default button only from the first double-click on the list.
    void fixtureUnitsDesign() {
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        bool checked = false;
        modal.onDialog = [&](QDialog &d) {
            checked = true;
            QCOMPARE(d.windowTitle(), QStringLiteral("排水当量计算"));
            QVERIFY(!control<QPushButton>(&d, "Command2")->isEnabled());
            QVERIFY(!control<QLineEdit>(&d, "Text4")->isEnabled());
            QCOMPARE(control<QCheckBox>(&d, "Check1")->checkState(), Qt::PartiallyChecked);
            QVERIFY(!control<QPushButton>(&d, "Command1")->isDefault());
            auto *list = control<QTreeWidget>(&d, "ListView1");
            QCOMPARE(list->topLevelItemCount(), 22);
            QCOMPARE(list->columnCount(), 4);
            QCOMPARE(list->toolTip(), QStringLiteral("双击可添加/删除要计算的卫生器具"));
            QTreeWidgetItem *basin = list->findItems(QStringLiteral("盥洗槽(每个水嘴)"), Qt::MatchExactly).front();
            emit list->itemDoubleClicked(basin, 0);
            QVERIFY(control<QPushButton>(&d, "Command1")->isDefault());
            const CalcSheet &grid = static_cast<FixtureUnitDialog &>(d).grid();
            QCOMPARE(grid.text(1, kFixtureUnits), QStringLiteral("1.0"));
            QCOMPARE(grid.text(1, kFixtureFlow), QStringLiteral("0.33"));
            press(d, "CancelButton");
        };
        QCOMPARE(tools.showFixtureUnits(), ToolDialogResult::Cancel);
        QVERIFY(checked);
    }

    // "结果返回" writes the summed units into column 3 of the row and nothing else.
    void fixtureUnitsIntoSheetThree_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ToolDialogResult>("result");
        QTest::addColumn<QString>("col3");
        QTest::newRow("结果返回") << "OKButton1" << ToolDialogResult::Result << "9.75";
        QTest::newRow("取消") << "CancelButton" << ToolDialogResult::Cancel << "k3";
        QTest::newRow("close box") << "close" << ToolDialogResult::None << "k3";
    }

    void fixtureUnitsIntoSheetThree() {
        QFETCH(QString, button);
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        Sheet s(3);
        const QStringList before = [&] {
            QStringList out;
            for (int c = 1; c <= 9; ++c) out << s.sheet.text(4, c);
            return out;
        }();
        modal.onDialog = [&](QDialog &d) {
            pickUnits(d);
            if (button == u"close")
                d.close();
            else
                press(d, button.toUtf8().constData());
        };
        QVERIFY(tools.fillCell(QStringLiteral("psdljs"), s.sheet, 4, 3));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].text, QStringLiteral("psdljs"));
        QTEST(s.sheet.text(4, 3), "col3");
        for (int c = 1; c <= 9; ++c)
            if (c != 3) QCOMPARE(s.sheet.text(4, c), before[c - 1]);  // column 4 is never written
        QCOMPARE(tools.fixtureUnitDialog() == nullptr, button == u"close");
        if (button == u"close")
            QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\psjs"), fixtureGridKey(1, 0)),
                     QStringLiteral("大便器(自闭式冲洗阀)"));
    }

    // The grid comes back from "tool\psjs" with its ticks.
    void fixtureGridStored() {
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        modal.onDialog = [](QDialog &d) {
            setListText(control<QComboBox>(&d, "Combo2"), QStringLiteral("普通住宅"));
            d.close();
        };
        tools.showFixtureUnits();
        QVERIFY(!tools.fixtureUnitDialog());
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\psjs"), fixtureGridKey(3, 0)),
                 QStringLiteral("大便器(虹吸式、喷射虹吸式)"));
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\psjs"), fixtureGridKey(3, 1)),
                 QStringLiteral("6.00"));
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\psjs"), fixtureGridKey(24, 3)), QString());
        modal.onDialog = [](QDialog &d) {
            const auto &dialog = static_cast<FixtureUnitDialog &>(d);
            QCOMPARE(dialog.grid().text(2, kFixtureName), QStringLiteral("浴盆"));
            QCOMPARE(dialog.text2(), QStringLiteral("9.75"));
            QCOMPARE(dialog.text3(), QStringLiteral("3"));
            auto *list = control<QTreeWidget>(&d, "ListView1");
            QCOMPARE(list->findItems(QStringLiteral("浴盆"), Qt::MatchExactly).front()->checkState(0), Qt::Checked);
            d.hide();
        };
        tools.showFixtureUnits();
    }

    // "结果返回" writes the flow of the inputs as they stand into column 9; nothing
    // else ever does, and inputs that give no flow leave the cell.
    void concentratedFlowIntoSheetTen_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("output");  // 产品的平均日产量M
        QTest::addColumn<ConcentratedFlowReturn>("result");
        QTest::addColumn<QString>("col9");
        QTest::newRow("结果返回") << "Command1_1"
                                  << "20000" << ConcentratedFlowReturn::Result << "12.01(L/s)";
        QTest::newRow("结果返回 recalculates") << "Command1_1"
                                               << "0" << ConcentratedFlowReturn::Result << "3.91(L/s)";
        // An output no flow is formed from to a figure is named and keeps the dialog open:
        // nothing comes back.
        QTest::newRow("结果返回, output refused") << "Command1_1"
                                                  << "1e45" << ConcentratedFlowReturn::None << "k9";
        QTest::newRow("取消") << "Command1_2"
                              << "20000" << ConcentratedFlowReturn::Cancel << "k9";
        QTest::newRow("close box") << "close"
                                   << "20000" << ConcentratedFlowReturn::None << "k9";
    }

    void concentratedFlowIntoSheetTen() {
        QFETCH(QString, button);
        QFETCH(QString, output);
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        Sheet s(10);
        modal.onDialog = [&](QDialog &d) {
            control<QLineEdit>(&d, "jzll")->setText(QStringLiteral("typed"));
            control<QLineEdit>(&d, "ybrs_16")->setText(output);
            if (button == u"close")
                d.close();
            else
                press(d, button.toUtf8().constData());
        };
        QTEST(tools.concentratedFlowForCell(s.sheet, 4, 9), "result");
        QTEST(s.sheet.text(4, 9), "col9");
        QCOMPARE(s.sheet.text(4, 8), QStringLiteral("k8"));
        QCOMPARE(tools.concentratedFlowDialog() == nullptr, button == u"close");
        if (button == u"close")
            QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\jzll"), QStringLiteral("jzll")),
                     QStringLiteral("typed"));
    }

    // The cells filled through its dialogs; another dialog's name is not this owner's.
    void fillCell_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("acts");
        QTest::newRow("fixture units") << 3 << 3 << "psdljs" << true;
        QTest::newRow("concentrated flow") << 10 << 9 << "jzll" << true;
        QTest::newRow("the water dialog") << 0 << 3 << "setname" << false;
    }

    void fillCell() {
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, form);
        QFETCH(bool, acts);
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        Sheet s(sheet);
        QCOMPARE(tools.fillCell(form, s.sheet, 2, col), acts);
        QCOMPARE(modal.shown.size(), acts ? 1 : 0);
        if (acts) QCOMPARE(modal.shown[0].text, form);
    }

    // "pssljs" is there, hidden, from the start; unloading everything stores each
    // dialog's settings and deletes them all.
    void startAndEnd() {
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        tools.loadHydraulics();
        DrainHydraulicsDialog *hydraulics = tools.hydraulicsDialog();
        QVERIFY(hydraulics);
        QVERIFY(!hydraulics->isVisible());
        QVERIFY(modal.shown.isEmpty());
        tools.loadHydraulics();
        QCOMPARE(tools.hydraulicsDialog(), hydraulics);
        modal.onDialog = [](QDialog &d) { d.hide(); };
        tools.show("jzll");
        tools.show("hfcjs");
        QVERIFY(tools.septicTankDialog());
        QVERIFY(!tools.toolNames().isEmpty());
        tools.unloadAll();
        QVERIFY(!tools.hydraulicsDialog());
        QVERIFY(!tools.concentratedFlowDialog());
        QVERIFY(!tools.septicTankDialog());
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\pssl"), QStringLiteral("check")),
                 QStringLiteral("1"));
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\pssl"), QStringLiteral("tx4")),
                 QStringLiteral("0.005"));
        QCOMPARE(SettingsStore::value(kApp, QStringLiteral("tool\\jzll"), QStringLiteral("co")),
                 QStringLiteral("食品工业"));
    }

    // The close box writes the settings file once for a dialog that keeps its inputs, and
    // not at all for one that keeps none.
    void closeBoxWritesOnce_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("writes");
        QTest::newRow("psdljs") << QStringLiteral("psdljs") << 1;
        QTest::newRow("pssljs") << QStringLiteral("pssljs") << 1;
        QTest::newRow("jzll") << QStringLiteral("jzll") << 1;
        QTest::newRow("hfcjs") << QStringLiteral("hfcjs") << 0;
    }

    void closeBoxWritesOnce() {
        QFETCH(QString, form);
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        QTEST(quorvel::testing::closeBoxWrites(tools, form), "writes");
    }

    // The septic-tank dialog keeps nothing: after its close box the next opening has the
    // defaults again; hidden, it keeps its inputs.
    void septicTankStartsAfresh() {
        ScriptedModal modal;
        QWidget owner;
        DrainageToolDialogs tools(&owner);
        modal.onDialog = [](QDialog &d) {
            control<QLineEdit>(&d, "Text1")->setText(QStringLiteral("150"));
            d.hide();
        };
        tools.show("hfcjs");
        modal.onDialog = [](QDialog &d) {
            QCOMPARE(control<QLineEdit>(&d, "Text1")->text(), QStringLiteral("150"));
            d.close();
        };
        tools.show("hfcjs");
        QVERIFY(!tools.septicTankDialog());
        modal.onDialog = [](QDialog &d) {
            QCOMPARE(control<QLineEdit>(&d, "Text1")->text(), QStringLiteral("200"));
            d.hide();
        };
        tools.show("hfcjs");
    }
};

QTEST_MAIN(TestDrainageToolDialogs)
#include "test_drainage_tool_dialogs.moc"
