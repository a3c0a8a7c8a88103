// The water fixture-unit dialog "setname" driven through its controls: load, list picks,
// presets, row commands, the result buttons, the ticks that follow the grid, the grid
// cell behaviour, and the grid stored under "tool\gsjs".

#include "core/drainage/drain_fixture_catalog.h"
#include "core/hotwater/hot_fixture_catalog.h"
#include "core/hydraulics/fixture_units.h"
#include "core/water/water_fixture_catalog.h"
#include "support/scripted_modal.h"
#include "support/settings_file_writes.h"
#include "ui/base/heading_lines.h"
#include "ui/base/list_control.h"
#include "ui/hydraulics/fixture_unit_dialog.h"
#include "ui/sheets/sheet_view.h"
#include "ui/water/water_dialog_test_util.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeWidget>
#include <memory>

Q_DECLARE_METATYPE(quorvel::ToolDialogResult)
Q_DECLARE_METATYPE(const quorvel::FixtureUnitCatalog *)

using namespace quorvel;
using quorvel::testing::clearSettings;
using quorvel::testing::control;

namespace {

const QString kSection = QStringLiteral("tool\\gsjs");
const QString kBasin = QStringLiteral("洗脸盆(单阀水嘴)");
const QString kShower = QStringLiteral("淋浴器(混合水嘴)");
const QString kBath = QStringLiteral("浴盆(混合水嘴、含带淋浴转换器)");
const QString kCistern = QStringLiteral("大便器(冲洗水箱浮球阀)");

struct Dialog {
    std::unique_ptr<FixtureUnitDialog> d = std::make_unique<FixtureUnitDialog>(waterFixtureCatalog());

    Dialog() {
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get())) qFatal("dialog not shown");
    }
    QTreeWidget *list() const { return control<QTreeWidget>(d.get(), "ListView1"); }
    SheetView *fa() const { return control<SheetView>(d.get(), "fa"); }
    QString text(const char *box) const { return control<QLineEdit>(d.get(), box)->text(); }
    QString ljll() const { return control<QLabel>(d.get(), "ljll")->text(); }
    void press(const char *button) const { control<QPushButton>(d.get(), button)->click(); }
    void preset(const char *name) const { setListText(control<QComboBox>(d.get(), "Combo2"), QString::fromUtf8(name)); }

    QTreeWidgetItem *item(const QString &name) const {
        const auto items = list()->findItems(name, Qt::MatchExactly);
        if (items.size() != 1) qFatal("no single list item");
        return items.front();
    }
    void doubleClick(const QString &name) const {
        QTreeWidgetItem *i = item(name);
        list()->scrollToItem(i);
        const QPoint at = list()->visualItemRect(i).center();
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, at);
    }
    QStringList ticked() const {
        QStringList out;
        for (int i = 0; i < list()->topLevelItemCount(); ++i)
            if (list()->topLevelItem(i)->checkState(0) == Qt::Checked) out << list()->topLevelItem(i)->text(0);
        return out;
    }
    QString cell(int row, int col) const { return d->grid().text(row, col); }
};

QStringList sorted(QStringList l) {
    l.sort();
    return l;
}

void storeRow(int row, const QString &name, const QString &units, const QString &count, const QString &flow) {
    const QString app = QStringLiteral("zotvr");
    SettingsStore::setValue(app, kSection, fixtureGridKey(row, 0), name);
    SettingsStore::setValue(app, kSection, fixtureGridKey(row, 1), units);
    SettingsStore::setValue(app, kSection, fixtureGridKey(row, 2), count);
    SettingsStore::setValue(app, kSection, fixtureGridKey(row, 3), flow);
}

}  // namespace

class TestFixtureUnitDialog : public QObject {
    Q_OBJECT

    quorvel::testing::IsolatedSettings m_settings;

private slots:
    void init() { clearSettings(kSection); }

    // The list of every owner's dialog shows the fittings' names and values whole and
    // each heading on at most two lines, without a scroll bar across, and the dialog fits
    // on a screen of 1280 by 800.
    void listReadsWhole_data() {
        QTest::addColumn<const FixtureUnitCatalog *>("catalog");
        QTest::newRow("water") << &waterFixtureCatalog();
        QTest::newRow("drainage") << &drainFixtureCatalog();
        QTest::newRow("hot water") << &hotWaterFixtureCatalog();
    }

    void listReadsWhole() {
        QFETCH(const FixtureUnitCatalog *, catalog);
        FixtureUnitDialog dialog(*catalog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *list = control<QTreeWidget>(&dialog, "ListView1");
        const QAbstractItemView *view = list;
        QHeaderView *header = list->header();
        QStyleOptionHeader option;
        option.initFrom(header);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
        int total = 0;
        for (int c = 0; c < list->columnCount(); ++c) {
            const QString heading = list->headerItem()->text(c);
            QVERIFY2(list->columnWidth(c) >= view->sizeHintForColumn(c), qPrintable(heading));
            QVERIFY2(headingLines(heading, header->font(), list->columnWidth(c) - 2 * margin).size() <= 2,
                     qPrintable(heading));
            total += list->columnWidth(c);
        }
        QVERIFY(total <= list->viewport()->width());
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        QVERIFY(dialog.width() <= 1280);
        QVERIFY(dialog.height() <= 800);
    }

    void firstLoad() {
        Dialog t;
        QCOMPARE(t.d->objectName(), QStringLiteral("setname"));
        QCOMPARE(t.d->windowTitle(), QStringLiteral("给水当量计算"));
        QCOMPARE(control<QComboBox>(t.d.get(), "Combo1")->currentText(), QStringLiteral("GB50015-2003(给水)"));
        QCOMPARE(control<QComboBox>(t.d.get(), "Combo2")->currentText(), QStringLiteral("无"));
        QCOMPARE(t.list()->topLevelItemCount(), 25);
        QCOMPARE(t.list()->headerItem()->text(4), QStringLiteral("最低工作压力(MPa)"));
        QCOMPARE(t.list()->topLevelItem(11)->text(2), QStringLiteral("6.00"));
        QCOMPARE(t.list()->toolTip(), QStringLiteral("双击可添加/删除要计算的给水配件"));
        QCOMPARE(t.fa()->gridToolTip(), QStringLiteral("请确认给水配件的当量及数量"));
        QCOMPARE(t.d->grid().rows(), 26);
        QCOMPARE(t.cell(0, kFixtureFlow), QStringLiteral("额定流量(L/s)"));
        QVERIFY(t.ticked().isEmpty());
        QCOMPARE(t.text("Text2"), QStringLiteral("0"));
        QCOMPARE(t.text("Text3"), QStringLiteral("3"));
        QCOMPARE(t.text("Text4"), QStringLiteral("0"));
        QCOMPARE(t.ljll(), QStringLiteral("0 L/s"));
        QVERIFY(control<QCheckBox>(t.d.get(), "Check1")->isChecked());
        QVERIFY(control<QPushButton>(t.d.get(), "Command1")->isDefault());
        for (const char *name : {"Text3", "Text4", "Check1", "Command2"})
            QVERIFY(control<QWidget>(t.d.get(), name)->isEnabled());
    }

    void presets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("flow");
        QTest::newRow("普通住宅") << "普通住宅" << QStringList{kBasin, kShower, kBath, kCistern} << "3.2"
                                  << "9.6"
                                  << ".64 L/s";
        QTest::newRow("普通商铺") << "普通商铺"
                                  << QStringList{kBasin, kShower, QStringLiteral("大便器(延时自闭式冲洗阀)")} << "7.5"
                                  << "22.5"
                                  << "1.5 L/s";
    }

    void presets() {
        QFETCH(QString, preset);
        QFETCH(QStringList, names);
        Dialog t;
        t.doubleClick(QStringLiteral("饮水器喷嘴"));  // dropped by the preset
        t.preset(preset.toUtf8().constData());
        QCOMPARE(fixtureGridNames(t.d->grid()), names);
        QCOMPARE(sorted(t.ticked()), sorted(names));
        // The boxes follow the grid at once; "计算" finds them as they are.
        QTEST(t.text("Text2"), "units");
        QTEST(t.text("Text4"), "total");
        QTEST(t.ljll(), "flow");
        t.press("Command1");
        QTEST(t.text("Text2"), "units");
        QTEST(t.text("Text4"), "total");
        QTEST(t.ljll(), "flow");
        t.preset("无");  // changes nothing
        QCOMPARE(fixtureGridNames(t.d->grid()), names);
    }

    void listDoubleClickPicksAndDrops() {
        Dialog t;
        const QString b = QStringLiteral("洗涤盆、拖布盆、盥洗槽(单阀水嘴B)");
        t.doubleClick(b);
        QCOMPARE(t.cell(1, kFixtureName), b);
        QCOMPARE(t.cell(1, kFixtureUnits), QStringLiteral("1.50~2.00"));
        QCOMPARE(t.ticked(), QStringList{b});
        t.press("Command1");
        QCOMPARE(t.text("Text2"), QStringLiteral("1.5"));
        QCOMPARE(t.ljll(), QStringLiteral(".3 L/s"));
        t.doubleClick(b);
        QVERIFY(t.cell(1, kFixtureName).isEmpty());
        QVERIFY(t.ticked().isEmpty());

        // After the preset, the bath stands in row 3: it is dropped, then picked back
        // into row 3 with the list's texts.
        t.preset("普通住宅");
        t.doubleClick(kBath);
        QVERIFY(t.cell(3, kFixtureName).isEmpty());
        QVERIFY(!t.ticked().contains(kBath));
        t.doubleClick(kBath);
        QCOMPARE(t.cell(3, kFixtureName), kBath);
        QCOMPARE(t.cell(3, kFixtureFlow), QStringLiteral("0.24(0.20)"));
        QVERIFY(t.ticked().contains(kBath));
    }

    // The ticks show exactly the fittings that stand in the grid, gaps or not.
    void ticksFollowTheGrid() {
        Dialog t;
        t.preset("普通住宅");
        t.fa()->setCurrentCell(2, kFixtureCount);
        t.press("sc1");
        QVERIFY(t.cell(2, kFixtureName).isEmpty());
        QCOMPARE(sorted(t.ticked()), sorted({kBasin, kBath, kCistern}));
        // The next pick fills the gap.
        t.doubleClick(kShower);
        QCOMPARE(t.cell(2, kFixtureName), kShower);
        t.fa()->setCurrentCell(2, kFixtureName);
        t.press("sc1");
        t.press("sc2");
        QVERIFY(t.ticked().isEmpty());
        QVERIFY(fixtureGridNames(t.d->grid()).isEmpty());
        QCOMPARE(t.cell(0, kFixtureName), QStringLiteral("给水配件名称"));
    }

    void reloadTicksRowsBelowAGap() {
        storeRow(1, kBasin, QStringLiteral("0.75"), QStringLiteral("1"), QStringLiteral("0.15"));
        storeRow(3, kCistern, QStringLiteral("0.50"), QStringLiteral("2"), QStringLiteral("0.1"));
        storeRow(5, QStringLiteral("自定义配件"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.2"));
        Dialog t;
        QCOMPARE(sorted(t.ticked()), sorted({kBasin, kCistern}));  // a name the list lacks ticks nothing
        QCOMPARE(t.text("Text2"), QStringLiteral("2.75"));         // load calculates
        QCOMPARE(t.ljll(), QStringLiteral(".55 L/s"));
        // The fitting below the gap is in the grid: a double-click drops it, no second row.
        t.doubleClick(kCistern);
        QVERIFY(t.cell(3, kFixtureName).isEmpty());
        QCOMPARE(fixtureGridNames(t.d->grid()), (QStringList{kBasin, QStringLiteral("自定义配件")}));
    }

    void pickIntoAFullGrid() {
        for (int r = 1; r <= 24; ++r) storeRow(r, kBasin, QStringLiteral("0.75"), QStringLiteral("1"), {});
        Dialog t;
        const SheetData before = t.d->grid().data();
        t.doubleClick(kShower);
        QCOMPARE(t.d->grid().data(), before);
        QVERIFY(!t.ticked().contains(kShower));
        // A double-click on the ticked basin drops only its first row.
        t.doubleClick(kBasin);
        QVERIFY(t.cell(1, kFixtureName).isEmpty());
        QCOMPARE(t.cell(2, kFixtureName), kBasin);
        QVERIFY(t.ticked().contains(kBasin));
    }

    void deleteNeedsATextInTheCurrentCell() {
        Dialog t;
        t.preset("普通住宅");
        t.d->grid().setText(2, kFixtureFlow, {});
        t.fa()->setCurrentCell(2, kFixtureFlow);
        t.press("sc1");
        QCOMPARE(t.cell(2, kFixtureName), kShower);
        QVERIFY(t.ticked().contains(kShower));
    }

    void resultButtons_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<ToolDialogResult>("result");
        QTest::newRow("结果返回") << "OKButton1" << ToolDialogResult::Result;
        QTest::newRow("总当量返回") << "Command2" << ToolDialogResult::Total;
        QTest::newRow("取消") << "CancelButton" << ToolDialogResult::Cancel;
        QTest::newRow("Esc") << "Esc" << ToolDialogResult::Cancel;
        QTest::newRow("close box") << "close" << ToolDialogResult::None;
    }

    // The results go back as the boxes stand; they followed the grid and the multiplier.
    void resultButtons() {
        QFETCH(QString, button);
        ScriptedModal modal;
        Dialog t;
        t.press("Command1");
        t.preset("普通住宅");
        control<QLineEdit>(t.d.get(), "Text3")->setText(QStringLiteral("4"));
        modal.onDialog = [&](QDialog &d) {
            if (button == u"Esc")
                QTest::keyClick(&d, Qt::Key_Escape);
            else if (button == u"close")
                d.close();
            else
                control<QPushButton>(&d, button.toUtf8().constData())->click();
        };
        QTEST(t.d->showModal(), "result");
        QVERIFY(!t.d->isVisible());
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown[0].text, QStringLiteral("setname"));
        if (button == u"OKButton1" || button == u"Command2") {
            QCOMPARE(t.d->text2(), QStringLiteral("3.2"));
            QCOMPARE(t.d->text3(), QStringLiteral("4"));
            QCOMPARE(t.d->text4(), QStringLiteral("12.8"));
            QVERIFY(t.d->check1Ticked());
        } else {
            QCOMPARE(t.d->text2(), QStringLiteral("3.2"));  // the boxes stay as they stood
        }
        QCOMPARE(t.d->isUnloaded(), button == u"close");
    }

    // The return buttons hand back the boxes as they stand, a typed text included; the
    // boxes follow every change of the grid and of the multiplier, so nothing stale goes
    // back either.
    void boxesReturnAsTheyStand_data() {
        QTest::addColumn<QString>("steps");  // ";"-separated: "preset:…", "pick:…", "type:Box=text"
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("boxes");  // Text2, Text3, Text4 as returned
        QTest::newRow("units typed into an empty grid's box") << "type:Text2=12.5"
                                                              << "OKButton1" << QStringList{"12.5", "3", "37.5"};
        QTest::newRow("total typed") << "preset:普通住宅;type:Text4=40"
                                     << "Command2" << QStringList{"3.2", "3", "40"};
        QTest::newRow("a preset without 计算") << "preset:普通商铺"
                                               << "OKButton1" << QStringList{"7.5", "3", "22.5"};
        QTest::newRow("a pick without 计算") << "pick:洗脸盆(单阀水嘴)"
                                             << "OKButton1" << QStringList{".75", "3", "2.25"};
        QTest::newRow("multiplier typed") << "preset:普通住宅;type:Text3=4"
                                          << "Command2" << QStringList{"3.2", "4", "12.8"};
        QTest::newRow("typed units, then the grid changes") << "type:Text2=99;preset:普通商铺"
                                                            << "OKButton1" << QStringList{"7.5", "3", "22.5"};
    }

    void boxesReturnAsTheyStand() {
        QFETCH(QString, steps);
        QFETCH(QString, button);
        QFETCH(QStringList, boxes);
        ScriptedModal modal;
        Dialog t;
        t.press("sc2");  // an empty grid, whatever the settings held
        for (const QString &step : steps.split(u';')) {
            const QString what = step.section(u':', 0, 0), arg = step.section(u':', 1);
            if (what == u"preset") t.preset(arg.toUtf8().constData());
            if (what == u"pick") t.doubleClick(arg);
            if (what == u"type") {
                auto *box = control<QLineEdit>(t.d.get(), arg.section(u'=', 0, 0).toUtf8().constData());
                box->selectAll();
                QTest::keyClicks(box, arg.section(u'=', 1));
            }
        }
        modal.onDialog = [&button](QDialog &d) { control<QPushButton>(&d, button.toUtf8().constData())->click(); };
        QVERIFY(t.d->showModal() != ToolDialogResult::None);
        QCOMPARE((QStringList{t.d->text2(), t.d->text3(), t.d->text4()}), boxes);
    }

    void totalReturnSwitch() {
        Dialog t;
        t.d->setTotalReturnEnabled(false);
        for (const char *name : {"Text3", "Text4", "Check1", "Command2"})
            QVERIFY(!control<QWidget>(t.d.get(), name)->isEnabled());
        QVERIFY(control<QWidget>(t.d.get(), "OKButton1")->isEnabled());
        t.d->setTotalReturnEnabled(true);
        for (const char *name : {"Text3", "Text4", "Check1", "Command2"})
            QVERIFY(control<QWidget>(t.d.get(), name)->isEnabled());
        control<QCheckBox>(t.d.get(), "Check1")->setChecked(false);
        QVERIFY(!t.d->check1Ticked());
    }

    void unloadStoresRows1To24() {
        {
            Dialog t;
            t.preset("普通住宅");
            t.d->grid().setText(2, kFixtureCount, QStringLiteral("3"));
            t.d->grid().setText(25, kFixtureUnits, QStringLiteral("5"));  // row 25 is not kept
            t.d->grid().setText(25, kFixtureCount, QStringLiteral("1"));
            control<QLineEdit>(t.d.get(), "Text3")->setText(QStringLiteral("7"));
            t.d->close();
            QVERIFY(t.d->isUnloaded());
        }
        const QString app = QStringLiteral("zotvr");
        QCOMPARE(SettingsStore::keys(app, kSection).size(), 96);  // empty cells too
        QCOMPARE(SettingsStore::value(app, kSection, QStringLiteral("grid10")), kBasin);
        QCOMPARE(SettingsStore::value(app, kSection, QStringLiteral("grid22")), QStringLiteral("3"));
        QCOMPARE(SettingsStore::value(app, kSection, QStringLiteral("grid243"), QStringLiteral("x")), QString());

        Dialog again;
        QCOMPARE(fixtureGridNames(again.d->grid()), (QStringList{kBasin, kShower, kBath, kCistern}));
        QVERIFY(again.cell(25, kFixtureUnits).isEmpty());
        QCOMPARE(again.text("Text3"), QStringLiteral("3"));
        QCOMPARE(again.text("Text2"), QStringLiteral("4.7"));  // 0.75 + 3 * 0.75 + 1.2 + 0.5
        QCOMPARE(control<QComboBox>(again.d.get(), "Combo2")->currentText(), QStringLiteral("无"));

        // A cleared grid overwrites the stored rows.
        again.press("sc2");
        again.d->unload();
        QCOMPARE(SettingsStore::value(app, kSection, QStringLiteral("grid10"), QStringLiteral("x")), QString());
    }

    // Closing stores the whole grid in one write of the settings file, however many cells
    // it keeps: a long settings file is not written again for every cell. The dialog of
    // every owner, and once unloaded nothing is written again.
    void closeWritesSettingsOnce_data() { listReadsWhole_data(); }

    void closeWritesSettingsOnce() {
        QFETCH(const FixtureUnitCatalog *, catalog);
        const QString app = QStringLiteral("zotvr");
        const QString section = QString::fromUtf8(catalog->settingsSection);
        SettingsStore::setValue(app, QStringLiteral("other"), QStringLiteral("kept"), QStringLiteral("1"));
        FixtureUnitDialog dialog(*catalog);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        setListText(control<QComboBox>(&dialog, "Combo2"), QString::fromUtf8(catalog->presets.front().name));
        quorvel::test::SettingsFileWrites writes(app);
        dialog.close();
        QVERIFY(dialog.isUnloaded());
        QCOMPARE(writes.count(), 1);
        QCOMPARE(SettingsStore::keys(app, section).size(), 96);
        QCOMPARE(SettingsStore::value(app, section, fixtureGridKey(1, 0)),
                 QString::fromUtf8(catalog->presets.front().rows.front().name));
        QCOMPARE(SettingsStore::value(app, QStringLiteral("other"), QStringLiteral("kept")), QStringLiteral("1"));
        dialog.unload();
        QCOMPARE(writes.count(), 0);
    }

    void row25CountsUntilUnload() {
        Dialog t;
        t.d->grid().setText(25, kFixtureUnits, QStringLiteral("2"));
        t.d->grid().setText(25, kFixtureCount, QStringLiteral("3"));
        t.d->grid().setText(25, kFixtureFlow, QStringLiteral("1"));
        t.press("Command1");
        QCOMPARE(t.text("Text2"), QStringLiteral("6"));
        QCOMPARE(t.ljll(), QStringLiteral("0 L/s"));
    }

    // Cells or a multiplier the sums cannot take: the boxes they feed are emptied, and one
    // box names them when the grid changes (once for the cells as typed) and at every
    // "计算"; a return button that would hand back an emptied box keeps the dialog open
    // and names what it lacks. What was typed stays; sound forms count as their numbers.
    void inputsNotTaken() {
        ScriptedModal modal;
        Dialog t;
        t.preset("普通住宅");
        t.d->grid().setText(2, kFixtureCount, QStringLiteral("二"));
        QCOMPARE(modal.messageTexts(), QStringList{"第2行数量应为不小于0的数字"});
        QCOMPARE(t.text("Text2"), QString());
        QCOMPARE(t.text("Text4"), QString());
        QCOMPARE(t.ljll(), QString());
        t.d->grid().setText(5, kFixtureUnits, QStringLiteral("1"));  // the grid changes, the same cell fails
        QCOMPARE(modal.shown.size(), 1);
        t.press("Command1");
        QCOMPARE(modal.shown.size(), 2);

        bool stayed = false;
        modal.onDialog = [&](QDialog &d) {
            control<QPushButton>(&d, "OKButton1")->click();
            stayed = d.isVisible();
            d.close();
        };
        QCOMPARE(t.d->showModal(), ToolDialogResult::None);
        QVERIFY(stayed);
        QCOMPARE(modal.messageTexts().last(), QStringLiteral("第2行数量应为不小于0的数字"));
        QCOMPARE(t.cell(2, kFixtureCount), QStringLiteral("二"));
    }

    void multiplierNotTaken() {
        ScriptedModal modal;
        Dialog t;
        t.preset("普通住宅");
        control<QLineEdit>(t.d.get(), "Text3")->setText(QStringLiteral("1,5"));
        QVERIFY(modal.shown.isEmpty());  // typing tells nothing
        QCOMPARE(t.text("Text2"), QStringLiteral("3.2"));
        QCOMPARE(t.text("Text4"), QString());
        t.press("Command1");
        QCOMPARE(modal.messageTexts(),
                 QStringList{"当量倍数应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）"});
        QCOMPARE(t.text("Text2"), QStringLiteral("3.2"));
        QCOMPARE(t.ljll(), QStringLiteral(".64 L/s"));

        // The units go back; the total does not while its multiplier holds none.
        ToolDialogResult result = ToolDialogResult::None;
        modal.onDialog = [&](QDialog &d) {
            control<QPushButton>(&d, "Command2")->click();
            result = d.isVisible() ? ToolDialogResult::None : ToolDialogResult::Total;
            control<QLineEdit>(&d, "Text3")->setText(QStringLiteral("４户"));
            control<QPushButton>(&d, "Command2")->click();
        };
        QCOMPARE(t.d->showModal(), ToolDialogResult::Total);
        QCOMPARE(result, ToolDialogResult::None);
        QCOMPARE(modal.shown.size(), 3);  // "计算", the dialog, the refused return
        QCOMPARE(t.text("Text4"), QStringLiteral("12.8"));
        modal.onDialog = [&](QDialog &d) { control<QPushButton>(&d, "OKButton1")->click(); };
        QCOMPARE(t.d->showModal(), ToolDialogResult::Result);
    }

    void gridCellBehaviour() {
        Dialog t;
        t.preset("普通住宅");
        SheetView *fa = t.fa();
        fa->setCurrentCell(1, kFixtureName);
        QVERIFY(!fa->isEditable());  // names come only from the list
        QVERIFY(fa->currentCellFrame());
        QVERIFY(t.d->grid().bold(0, kFixtureName));
        fa->setCurrentCell(1, kFixtureCount);
        QVERIFY(fa->isEditable());
        QVERIFY(!t.d->grid().bold(0, kFixtureName));
        QVERIFY(t.d->grid().bold(0, kFixtureCount));

        const QPoint over = fa->cellRect(3, kFixtureName).center() - fa->viewport()->geometry().topLeft();
        QMouseEvent move(QEvent::MouseMove, over, fa->viewport()->mapToGlobal(over), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(fa->viewport(), &move);
        QCOMPARE(fa->gridToolTip(), kBath);
    }
};

QTEST_MAIN(TestFixtureUnitDialog)
#include "test_fixture_unit_dialog.moc"
