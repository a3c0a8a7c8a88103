// The percentage panels through the main window: the category lists and what they show,
// picks by "选定->" and by double-click with the category lock, the strips' "<-删除",
// "清空->" with undo, "<-隐藏" and "<-显示", and both "计算" buttons.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// The water and drainage spellings of the industrial category differ in one character, and each
// combo is compared against its own spelling (see industrialListsAtStart), so neither constant can
// stand in for the other.
const QString kWaterIndustrial = QStringLiteral("工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室");
const QString kDrainIndustrial = QStringLiteral("工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室");
// The kitchen category is also named differently on the two panels; only the laboratory name below
// is shared by both combos.
const QString kWaterKitchen = QStringLiteral("职工食堂、营业餐馆厨房");
const QString kDrainKitchen = QStringLiteral("职工食堂、营业餐馆");
const QString kLaboratory = QStringLiteral("实验室");

// What one picker is made of, by object name.
struct Strip {
    // Key passed to selectModule to bring this panel's module forward before its controls are
    // used.
    const char *module;
    // Index into window->sheet() and window->sheetView(); lockedBy also reads it, treating 2 as
    // the water panel and any other value as drainage.
    int sheet;
    // Object name of the QTreeWidget holding the fixture catalogue for the current category.
    const char *list;
    const char *category;
    // The "选定->" button that pickByButton presses after setting the list's current item.
    const char *pick;
    // The "<-删除" button; it acts on the sheet's current cell, which tests set with setCurrentCell
    // first.
    const char *remove;
    const char *clear;
    const char *hide;
    const char *show;
    const char *calculate;
};

// Positional initialisation in field order: the drainage strip's buttons are not numbered in the
// same order as the water strip's (pick is _7, remove _9, clear _8), so reordering a field means
// rewriting both initialisers.
constexpr Strip kWater{"child13",     2,
                       "ListView1",   "Combogygs1",
                       "gygszjsc1_2", "gygszjsc1_0",
                       "gygszjsc1_1", "gygszjsc1_3",
                       "gygszjsc1_4", "Commandgygs"};
constexpr Strip kDrain{
    "child22",     4,         "ListViewps", "Combops_0", "gygszjsc1_7", "gygszjsc1_9", "gygszjsc1_8", "gygszjsc1_6",
    "gygszjsc1_5", "Command8"};

// Latin-1 is enough for the ASCII object names in Strip; fixture names with Chinese text are
// converted with fromUtf8 instead, as in removeKeepsTheRunningFlow.
QString name(const char *text) { return QString::fromLatin1(text); }

QTreeWidget *listOf(const QWidget &w, const Strip &p) { return control<QTreeWidget>(w, name(p.list)); }

// Scans only top-level items and compares column 0 exactly, returning the first match or nullptr
// when no item carries that text.
QTreeWidgetItem *itemNamed(QTreeWidget *list, const QString &fixture) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(0) == fixture) return list->topLevelItem(i);
    return nullptr;
}

// An absent fixture and an unticked one both give false; only Qt::Checked counts, so a partially
// checked item also reads as not ticked.
bool ticked(QTreeWidget *list, const QString &fixture) {
    const QTreeWidgetItem *item = itemNamed(list, fixture);
    return item && item->checkState(0) == Qt::Checked;
}

// click() does nothing on a disabled button, so pressing a locked control leaves the window
// unchanged rather than failing here.
void press(const QWidget &w, const char *button) { control<QPushButton>(w, name(button))->click(); }

// Makes the fixture the list's current item and presses "选定->".
void pickByButton(const QWidget &w, const Strip &p, const QString &fixture) {
    QTreeWidget *list = listOf(w, p);
    // When the fixture is not in the list, itemNamed returns nullptr and setCurrentItem clears the
    // current item, so the press that follows has nothing to pick.
    list->setCurrentItem(itemNamed(list, fixture));
    press(w, p.pick);
}

// Sets the radio button directly rather than clicking it; in an exclusive group this unchecks the
// sibling options.
void check(const QWidget &w, const QString &option) { control<QRadioButton>(w, option)->setChecked(true); }

// isEnabled is also false when any ancestor is disabled, so a control inside a disabled frame
// reads as locked here.
bool enabled(const QWidget &w, const QString &name) { return control<QWidget>(w, name)->isEnabled(); }

// Both bounds are inclusive: rowTexts(s, 1, 3, 6) gives the four texts of columns 3, 4, 5 and 6,
// matching the four-entry expected lists in picks_data.
QStringList rowTexts(const CalcSheet &s, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << s.text(row, c);
    return out;
}

// The controls a pick locks on each panel.
QStringList lockedBy(const Strip &p) {
    // The water panel locks only its category combo and Frame3, while the drainage panel also
    // locks both option frames and each of its six option buttons.
    if (p.sheet == 2) return {"Combogygs1", "Frame3"};
    return {"Combops_0",  "Frame5_0",   "Frame5_1",   "Optionps_2", "Optionps_3",
            "Optionps_4", "Optionps_5", "Optionps_6", "Optionps_7"};
}

// locked and unlocked are not negations of each other: a mix of enabled and disabled controls
// fails both, so each assertion covers the whole set.
bool locked(const QWidget &w, const Strip &p) {
    for (const QString &n : lockedBy(p))
        if (enabled(w, n)) return false;
    return true;
}

bool unlocked(const QWidget &w, const Strip &p) {
    for (const QString &n : lockedBy(p))
        if (!enabled(w, n)) return false;
    return true;
}

// Shared body for the _data slots that fetch only the bool "water"; it has to run from inside a
// _data slot, because addColumn and newRow fill the table of the test being set up.
void waterAndDrainage() {
    QTest::addColumn<bool>("water");
    QTest::newRow("water") << true;
    QTest::newRow("drainage") << false;
}

}  // namespace

// Each private slot is a test case; a slot named X_data supplies the rows that X runs once per
// row, with QFETCH reading the current row's columns.
class TestPercentagePanels : public QObject {
    Q_OBJECT

private slots:
    // --- Category lists ---

    void categoryShowsItsCatalogue_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("fixtures");
        // Frames of options that must be visible once the category is chosen; hiddenFrames lists
        // the ones that must be hidden.
        QTest::addColumn<QStringList>("shownFrames");
        QTest::addColumn<QStringList>("hiddenFrames");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("lastColumn");  // the flows, top down
        // The laboratory row expects Frame4 visible and Frame3 hidden on the water panel, a
        // four-column list with two fixtures, and flows 0.07 and 0.20.
        QTest::newRow("water laboratory") << "Combogygs1" << kLaboratory << "ListView1" << QStringList{"Frame4"}
                                          << QStringList{"Frame3"} << 4 << 2 << QStringList{"0.07", "0.20"};
        QTest::newRow("drainage laboratory") << "Combops_0" << kLaboratory << "ListViewps" << QStringList{"Frame5_1"}
                                             << QStringList{"Frame5_0"} << 4 << 2 << QStringList{"0.20", "0.20"};
        // A kitchen hides both option frames, which is why the kitchen row in picks_data chooses
        // no option.
        QTest::newRow("water kitchen") << "Combogygs1" << kWaterKitchen << "ListView1" << QStringList{}
                                       << QStringList{"Frame3", "Frame4"} << 3 << 8
                                       << QStringList{"0.20", "0.20", "0.20", "0.20", "0.20", "0.20", "0.20", "0.20"};
        QTest::newRow("drainage kitchen")
            << "Combops_0" << kDrainKitchen << "ListViewps" << QStringList{} << QStringList{"Frame5_0", "Frame5_1"} << 3
            << 8 << QStringList{"0.33", "0.33", "0.20", "0.20", "0.20", "0.20", "0.20", "0.20"};
    }

    void categoryShowsItsCatalogue() {
        QFETCH(QString, list);
        QFETCH(QString, category);
        QFETCH(QString, fixtures);
        QFETCH(QStringList, shownFrames);
        QFETCH(QStringList, hiddenFrames);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QStringList, lastColumn);
        const auto window = makeMainWindow();
        auto *l = control<QTreeWidget>(*window, fixtures);
        // The first item is ticked before the category changes, so the check at the end shows the
        // new catalogue arrives with every item unticked instead of carrying the old tick over.
        l->topLevelItem(0)->setCheckState(0, Qt::Checked);
        // QVERIFY fails the test if setListText returns false, so a category missing from the
        // combo is reported here rather than as wrong frames later.
        QVERIFY(setListText(control<QComboBox>(*window, list), category));
        for (const QString &f : shownFrames) QVERIFY(!control<QWidget>(*window, f)->isHidden());
        for (const QString &f : hiddenFrames) QVERIFY(control<QWidget>(*window, f)->isHidden());
        QCOMPARE(l->columnCount(), columns);
        QCOMPARE(l->topLevelItemCount(), rows);
        for (int i = 0; i < rows; ++i) {
            // The flow sits in the last column, at index columns - 1, whatever the category's
            // column count.
            QCOMPARE(l->topLevelItem(i)->text(columns - 1), lastColumn[i]);
            QCOMPARE(l->topLevelItem(i)->checkState(0), Qt::Unchecked);
        }
    }

    // The start-up lists: both industrial catalogues, their differing cells and the third
    // header without "(%)".
    void industrialListsAtStart() {
        const auto window = makeMainWindow();
        QTreeWidget *water = listOf(*window, kWater);
        QTreeWidget *drain = listOf(*window, kDrain);
        QCOMPARE(control<QComboBox>(*window, QStringLiteral("Combogygs1"))->currentText(), kWaterIndustrial);
        QCOMPARE(control<QComboBox>(*window, QStringLiteral("Combops_0"))->currentText(), kDrainIndustrial);
        for (QTreeWidget *l : {water, drain}) {
            QCOMPARE(l->columnCount(), 6);
            QCOMPARE(l->topLevelItemCount(), 13);
            // Column 2's header text is compared exactly, so a header ending in "(%)" would fail
            // this check.
            QCOMPARE(l->headerItem()->text(2), QStringLiteral("公共浴室"));
        }
        // Texts are compared as strings, so the formatting matters: the same hand basin shows
        // "0.10" in the water list and "0.1" in the drainage list.
        QCOMPARE(itemNamed(water, QStringLiteral("洗手盆"))->text(5), QStringLiteral("0.10"));
        QCOMPARE(itemNamed(drain, QStringLiteral("洗手盆"))->text(5), QStringLiteral("0.1"));
        QCOMPARE(itemNamed(water, QStringLiteral("浴盆"))->text(5), QStringLiteral("0.20"));
        // The bath's flow differs between the lists, 0.20 for water and 1.00 for drainage.
        QCOMPARE(itemNamed(drain, QStringLiteral("浴盆"))->text(5), QStringLiteral("1.00"));
        QTreeWidgetItem *w = itemNamed(water, QStringLiteral("大便器冲洗水箱"));
        QTreeWidgetItem *d = itemNamed(drain, QStringLiteral("大便器冲洗水箱"));
        // Columns 1 to 4 hold the per-category percentages; the flush tank's figures differ
        // between the two catalogues.
        QCOMPARE((QStringList{w->text(1), w->text(2), w->text(3), w->text(4)}), (QStringList{"30", "20", "20", "20"}));
        QCOMPARE((QStringList{d->text(1), d->text(2), d->text(3), d->text(4)}), (QStringList{"12", "12", "12", "12"}));
        QCOMPARE(water->toolTip(), QStringLiteral("双击可添加要计算的给水配件"));
        QCOMPARE(drain->toolTip(), QStringLiteral("双击可以添加排水设备"));
    }

    void ventTypeDecidesTheHeight_data() {
        QTest::addColumn<QString>("vent");
        QTest::addColumn<bool>("heightEnabled");
        // Only the no-vent type leaves the height combo and its label enabled.
        QTest::newRow("no vent") << "无通气管" << true;
        QTest::newRow("stack vent") << "仅设伸顶通气管" << false;
        QTest::newRow("dedicated vent") << "有专用通气立管或主通气立管" << false;
    }

    void ventTypeDecidesTheHeight() {
        QFETCH(QString, vent);
        QFETCH(bool, heightEnabled);
        const auto window = makeMainWindow();
        auto *height = control<QComboBox>(*window, QStringLiteral("Combops_3"));
        // Starts from no vent so the height combo is enabled while "5米" is set; the checks then
        // show that disabling it keeps the chosen text.
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_1")), QStringLiteral("无通气管"));
        setListText(height, QStringLiteral("5米"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_1")), vent);
        QCOMPARE(height->isEnabled(), heightEnabled);
        QCOMPARE(enabled(*window, QStringLiteral("Labelps_11")), heightEnabled);
        QCOMPARE(height->currentText(), QStringLiteral("5米"));
        // A change of pipe material must not re-enable the height for a vented type.
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_2")), QStringLiteral("排水铸铁管"));
        QCOMPARE(height->isEnabled(), heightEnabled);
    }

    // --- Picking ---

    void picks_data() {
        QTest::addColumn<bool>("water");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");  // columns 3 to 6
        QTest::newRow("water, theatre dressing rooms")
            << true << kWaterIndustrial << "Option3"
            << "有间隔淋浴器" << QStringList{"有间隔淋浴器", "60~80", "1", "0.15"};
        // An empty option means picks() skips check(), as a kitchen shows no option frame.
        QTest::newRow("water, kitchen") << true << kWaterKitchen << ""
                                        << "煮锅" << QStringList{"煮锅", "60", "1", "0.20"};
        QTest::newRow("drainage, production laboratory")
            << false << kLaboratory << "Optionps_7"
            << "单联化验水嘴" << QStringList{"单联化验水嘴", "30", "1", "0.20"};
        QTest::newRow("drainage, athletes' rooms")
            << false << kDrainIndustrial << "Optionps_5"
            << "有间隔淋浴器" << QStringList{"有间隔淋浴器", "60~100", "1", "0.15"};
    }

    // "选定->" and a double-click give the same row; each pick ticks the fixture, locks the
    // category and makes the module's "计算" the default button.
    void picks() {
        QFETCH(bool, water);
        QFETCH(QString, category);
        QFETCH(QString, option);
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        const Strip &p = water ? kWater : kDrain;
        const auto window = shownMainWindow();
        window->selectModule(name(p.module));
        setListText(control<QComboBox>(*window, name(p.category)), category);
        if (!option.isEmpty()) check(*window, option);
        CalcSheet &s = window->sheet(p.sheet);

        // The first pick lands in row 1, and its texts for columns 3 to 6 are compared with the
        // expected list.
        pickByButton(*window, p, fixture);
        QCOMPARE(rowTexts(s, 1, 3, 6), expected);
        QVERIFY(ticked(listOf(*window, p), fixture));
        QVERIFY(locked(*window, p));
        // The pick makes this module's calculate button the dialog default, which is what lets
        // Return trigger it (see returnAfterAPickCalculates).
        QVERIFY(control<QPushButton>(*window, name(p.calculate))->isDefault());
        QVERIFY(enabled(*window, name(p.calculate)));

        // Taken out again, the fixture comes back by a double-click into the same row.
        window->sheetView(p.sheet)->setCurrentCell(1, 3);
        press(*window, p.remove);
        QVERIFY(!ticked(listOf(*window, p), fixture));
        QTreeWidget *list = listOf(*window, p);
        const QRect at = list->visualItemRect(itemNamed(list, fixture));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());  // a double-click's first press
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QCOMPARE(rowTexts(s, 1, 3, 6), expected);
        QVERIFY(ticked(list, fixture));
        // The double-click refilled row 1 instead of appending, so row 2 is still empty.
        QCOMPARE(s.text(2, 3), QString());

        // Picked again: counted up in its row.
        press(*window, p.pick);
        QCOMPARE(s.text(1, 5), QStringLiteral("2"));
    }

    // After a pick Return calculates wherever the focus is in the module: in its list,
    // its strip, its panel or its sheet.
    void returnAfterAPickCalculates_data() {
        QTest::addColumn<bool>("water");
        QTest::addColumn<QString>("focus");  // object name; empty: the sheet
        // An empty name stands for the sheet view; *name is false only for "", which labels the
        // row "sheet".
        for (const char *name : {"ListView1", "gygszjsc1_2", "Combogygs3", ""})
            QTest::addRow("water, %s", *name ? name : "sheet") << true << QString::fromLatin1(name);
        for (const char *name : {"ListViewps", "gygszjsc1_9", "Combops_2", "Check1", ""})
            QTest::addRow("drainage, %s", *name ? name : "sheet") << false << QString::fromLatin1(name);
    }

    void returnAfterAPickCalculates() {
        QFETCH(bool, water);
        QFETCH(QString, focus);
        const Strip &p = water ? kWater : kDrain;
        // The design flow is column 8 on the water sheet and column 9 on the drainage sheet.
        const int flowCol = water ? 8 : 9;
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(name(p.module));
        pickByButton(*window, p, QStringLiteral("洗手盆"));
        CalcSheet &s = window->sheet(p.sheet);
        // A pick alone fills no flow; only the calculation triggered by Return may do that.
        QVERIFY(s.isEmpty(1, flowCol));
        QWidget *w =
            focus.isEmpty() ? static_cast<QWidget *>(window->sheetView(p.sheet)) : control<QWidget>(*window, focus);
        w->setFocus();
        // QTRY_VERIFY lets events run until focus has really moved, since setFocus on a shown
        // window may not take effect at once.
        QTRY_VERIFY(w->hasFocus());
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(modal.shown.isEmpty());
        QVERIFY(!s.isEmpty(1, flowCol));
    }

    // The laboratory options stay free on the water panel, and a later pick takes the
    // percentage of the option chosen then.
    void waterLaboratoryOptionsStayFree() {
        const auto window = makeMainWindow();
        window->selectModule(kPercentWaterModule);
        setListText(control<QComboBox>(*window, QStringLiteral("Combogygs1")), kLaboratory);
        pickByButton(*window, kWater, QStringLiteral("单联化验水嘴"));
        // The category combo locks after the pick while Option5 and Option6 stay enabled, so the
        // option can still change between picks.
        QVERIFY(!enabled(*window, QStringLiteral("Combogygs1")));
        QVERIFY(enabled(*window, QStringLiteral("Option5")) && enabled(*window, QStringLiteral("Option6")));
        check(*window, QStringLiteral("Option6"));
        pickByButton(*window, kWater, QStringLiteral("双联或三联化验水嘴"));
        CalcSheet &s = window->sheet(2);
        // Row 1 keeps 20 and 0.07 from the option in force at its pick; changing to Option6
        // afterwards only affects row 2.
        QCOMPARE(rowTexts(s, 1, 3, 6), (QStringList{"单联化验水嘴", "20", "1", "0.07"}));
        QCOMPARE(rowTexts(s, 2, 3, 6), (QStringList{"双联或三联化验水嘴", "50", "1", "0.20"}));
    }

    // A sheet whose every row names another fixture: the pick says so and changes nothing.
    void fullSheetSaysSo_data() { waterAndDrainage(); }

    void fullSheetSaysSo() {
        QFETCH(bool, water);
        const Strip &p = water ? kWater : kDrain;
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(name(p.module));
        CalcSheet &s = window->sheet(p.sheet);
        // Every row up to lastRow gets a distinct fixture name in column 3, so there is no empty
        // row left for the pick.
        for (int r = 1; r <= s.lastRow(); ++r) s.setText(r, 3, QStringLiteral("器具%1").arg(r));
        const SheetData before = s.data();
        pickByButton(*window, p, QStringLiteral("洗手盆"));
        QCOMPARE(modal.messageTexts(),
                 QStringList{QStringLiteral("表中已没有空行，无法添加“洗手盆”，请先删除不用的卫生器具！")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        // The refused pick must leave the sheet exactly as it was, compared cell by cell through
        // SheetData.
        QVERIFY(s.data() == before);
        QVERIFY(!ticked(listOf(*window, p), QStringLiteral("洗手盆")));
        // A refused pick neither ticks the fixture nor locks the category, and the calculate
        // button does not become the default.
        QVERIFY(unlocked(*window, p));
        QVERIFY(!control<QPushButton>(*window, name(p.calculate))->isDefault());
    }

    // With no fixture chosen in the list there is nothing to pick.
    void noCurrentFixturePicksNothing_data() { waterAndDrainage(); }

    void noCurrentFixturePicksNothing() {
        QFETCH(bool, water);
        const Strip &p = water ? kWater : kDrain;
        const auto window = makeMainWindow();
        // No selectModule call here: the check only concerns the list and sheet of the strip under
        // test.
        listOf(*window, p)->setCurrentItem(nullptr);
        press(*window, p.pick);
        QCOMPARE(window->sheet(p.sheet).text(1, 3), QString());
        QVERIFY(unlocked(*window, p));
    }

    // --- "<-删除" ---

    void removeNeedsATextInTheCurrentCell_data() { waterAndDrainage(); }

    void removeNeedsATextInTheCurrentCell() {
        QFETCH(bool, water);
        const Strip &p = water ? kWater : kDrain;
        const auto window = makeMainWindow();
        window->selectModule(name(p.module));
        pickByButton(*window, p, QStringLiteral("洗手盆"));
        CalcSheet &s = window->sheet(p.sheet);
        const SheetData before = s.data();
        // Column 1 holds the start node, which a pick leaves empty; remove on an empty cell
        // changes nothing and keeps the fixture ticked.
        window->sheetView(p.sheet)->setCurrentCell(1, 1);  // the empty start node
        press(*window, p.remove);
        QVERIFY(s.data() == before);
        QVERIFY(ticked(listOf(*window, p), QStringLiteral("洗手盆")));
    }

    // After "<-删除" and a new "计算" the running design flow below goes on from the row
    // above the emptied one; the last fixture gone, the category stays locked.
    void removeKeepsTheRunningFlow_data() {
        QTest::addColumn<bool>("water");
        QTest::addColumn<int>("flowCol");
        QTest::addColumn<QStringList>("before");  // design flows of rows 1 to 3
        QTest::addColumn<QStringList>("after");
        // 0.09, 0.05 and 0.066 L/s of rated flows 0.15, 0.10 and 0.20: shown never below
        // the largest rated flow so far, which the sum carried down never takes in.
        QTest::newRow("water") << true << 8 << QStringList{"0.15", "0.15", "0.206"} << QStringList{"0.15", "", "0.2"};
        QTest::newRow("drainage") << false << 9 << QStringList{"0.198", "0.248", "0.357"}
                                  << QStringList{"0.198", "", "0.307"};
    }

    void removeKeepsTheRunningFlow() {
        QFETCH(bool, water);
        QFETCH(int, flowCol);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        const Strip &p = water ? kWater : kDrain;
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(name(p.module));
        for (const char *f : {"洗脸盆、盥洗槽水嘴", "洗手盆", "洗涤盆(池)"})
            pickByButton(*window, p, QString::fromUtf8(f));
        CalcSheet &s = window->sheet(p.sheet);
        // The basins' "60~100": the designer types the percentage taken (column 4 on both
        // sheets).
        QCOMPARE(s.text(1, 4), QStringLiteral("60~100"));
        press(*window, p.calculate);
        // The message names both the row and the range text; value(0) yields an empty string if no
        // box was shown, so the check fails instead of crashing.
        QVERIFY(modal.messageTexts().value(0).contains(QStringLiteral("第1行")));
        QVERIFY(modal.messageTexts().value(0).contains(QStringLiteral("“60~100”是一个范围，请输入所取的数值")));
        modal.shown.clear();
        // Replacing the range with a single number lets the calculation run without any message
        // box.
        s.setText(1, 4, QStringLiteral("60"));
        press(*window, p.calculate);
        QVERIFY(modal.shown.isEmpty());
        QCOMPARE((QStringList{s.text(1, flowCol), s.text(2, flowCol), s.text(3, flowCol)}), before);

        window->sheetView(p.sheet)->setCurrentCell(2, 3);
        press(*window, p.remove);
        QCOMPARE(s.text(2, 3), QString());
        // Right after the remove, before any new calculation, the emptied row's flow cell shows
        // row 1's flow.
        QCOMPARE(s.text(2, flowCol), before[0]);
        QVERIFY(!ticked(listOf(*window, p), QStringLiteral("洗手盆")));
        press(*window, p.calculate);
        QCOMPARE((QStringList{s.text(1, flowCol), s.text(2, flowCol), s.text(3, flowCol)}), after);

        // Removing the remaining two fixtures empties row 1's flow; the category stays locked even
        // with no fixture left.
        for (int r : {1, 3}) {
            window->sheetView(p.sheet)->setCurrentCell(r, 3);
            press(*window, p.remove);
        }
        QCOMPARE(s.text(1, flowCol), QString());
        QVERIFY(locked(*window, p));
    }

    // --- "清空->" and undo ---

    void clearAllAndUndo_data() {
        QTest::addColumn<bool>("water");
        // Columns whose inputs undo brings back; kept lists columns that survive the clear itself,
        // apart from node columns 1 and 2.
        QTest::addColumn<QList<int>>("saved");
        QTest::addColumn<QList<int>>("kept");  // besides the saved node numbers
        // Drainage also keeps columns 15 and 16 through the clear, which water has none of.
        QTest::newRow("water") << true << QList<int>{1, 2, 3, 4, 5, 6, 12} << QList<int>{};
        QTest::newRow("drainage") << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 14} << QList<int>{15, 16};
    }

    void clearAllAndUndo() {
        QFETCH(bool, water);
        QFETCH(QList<int>, saved);
        QFETCH(QList<int>, kept);
        const Strip &p = water ? kWater : kDrain;
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(name(p.module));
        CalcSheet &s = window->sheet(p.sheet);
        // Public baths, where the bath has its percentage (工业企业生活间 gives none: "-",
        // which the run names).
        check(*window, water ? QStringLiteral("Option2") : QStringLiteral("Optionps_3"));
        for (const char *f : {"洗手盆", "浴盆"}) pickByButton(*window, p, QString::fromUtf8(f));
        // Rows 1 and 2 get node numbers 1→2 and 2→3, a value in column 12 (water) or 14
        // (drainage), and on drainage also "横管" and 0.02 in columns 7 and 11, so the calculation
        // runs without any box.
        for (int r : {1, 2}) {
            s.setText(r, 1, QString::number(r));
            s.setText(r, 2, QString::number(r + 1));
            s.setText(r, water ? 12 : 14, QStringLiteral("3"));
            if (!water) {
                s.setText(r, 7, QStringLiteral("横管"));
                s.setText(r, 11, QStringLiteral("0.02"));
            }
        }
        press(*window, p.calculate);
        QVERIFY(modal.shown.isEmpty());
        const SheetData calculatedData = s.data();
        // Slot 0 is left empty so calculated[r] lines up with sheet row r; each row covers columns
        // 0 to cols()-1.
        const QStringList calculated[] = {{}, rowTexts(s, 1, 0, s.cols() - 1), rowTexts(s, 2, 0, s.cols() - 1)};

        // The queued Cancel answers the confirmation box, which must be an OK/Cancel question and
        // must leave data, lock and ticks untouched.
        modal.answers << MessageAnswer::Cancel;
        press(*window, p.clear);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("是否删除所有数据?")});
        QCOMPARE(modal.shown.first().buttons, MessageButtons::OkCancel);
        QVERIFY(s.data() == calculatedData);
        QVERIFY(locked(*window, p));
        QVERIFY(ticked(listOf(*window, p), QStringLiteral("浴盆")));
        // Undo with no confirmed clear behind it must leave the computed sheet unchanged.
        window->dispatch(QStringLiteral("miEUndo"));  // no clear confirmed yet: nothing to undo
        QVERIFY(s.data() == calculatedData);

        modal.answers << MessageAnswer::Ok;
        press(*window, p.clear);
        for (int r : {1, 2})
            for (int c = 1; c < s.cols(); ++c) {
                // After a confirmed clear only node columns 1 and 2 and the kept columns keep
                // their computed text; every other cell is empty.
                const bool stays = c <= 2 || kept.contains(c);
                QCOMPARE(s.text(r, c), stays ? calculated[r][c] : QString());
            }
        QVERIFY(unlocked(*window, p));
        QVERIFY(!ticked(listOf(*window, p), QStringLiteral("洗手盆")));
        QVERIFY(!ticked(listOf(*window, p), QStringLiteral("浴盆")));

        // Undo brings back the inputs, not the results, and ticks nothing.
        window->dispatch(QStringLiteral("miEUndo"));
        for (int r : {1, 2})
            for (int c = 1; c < s.cols(); ++c) {
                // Undo restores the saved input columns and the kept ones, never the computed
                // results.
                const bool back = saved.contains(c) || kept.contains(c);
                QCOMPARE(s.text(r, c), back ? calculated[r][c] : QString());
            }
        QVERIFY(!ticked(listOf(*window, p), QStringLiteral("浴盆")));
        // Only the water panel is asserted to relock on undo.
        if (water) QVERIFY(locked(*window, p));

        // A new "计算" fills the results again.
        press(*window, p.calculate);
        // Recalculating the restored inputs reproduces the computed sheet exactly.
        QVERIFY(s.data() == calculatedData);
    }

    // --- "<-隐藏" and "<-显示" ---

    // "<-显示" shows the list of the strip on screen, though the tree's root is selected.
    void hideAndShowTheList_data() {
        QTest::addColumn<bool>("water");
        QTest::addColumn<bool>("rootSelected");
        // Four rows: each panel, with the module or the tree's root ("a") selected when "<-显示" is
        // pressed.
        for (const bool root : {false, true}) {
            const char *selected = root ? "root selected" : "module selected";
            QTest::addRow("water, %s", selected) << true << root;
            QTest::addRow("drainage, %s", selected) << false << root;
        }
    }

    void hideAndShowTheList() {
        QFETCH(bool, water);
        QFETCH(bool, rootSelected);
        const Strip &p = water ? kWater : kDrain;
        const auto window = shownMainWindow();
        window->selectModule(name(p.module));
        SheetView *view = window->sheetView(p.sheet);
        auto *strip = control<QFrame>(*window, water ? QStringLiteral("Framegygszj") : QStringLiteral("Framepszj"));
        // The geometry is saved before hiding so the right edge can be compared afterwards.
        const QRect shownGeometry = view->geometry();
        QVERIFY(shown(*window, name(p.list)));
        QVERIFY(shown(*window, name(p.hide)));
        QVERIFY(!shown(*window, name(p.show)));

        press(*window, p.hide);
        QVERIFY(!shown(*window, name(p.hide)));
        QVERIFY(shown(*window, name(p.show)));
        // Collapsed, the strip moves to x 0 and the view starts right after it with its right edge
        // unchanged, so the view gains the list's width.
        QCOMPARE(strip->x(), 0);
        QCOMPARE(view->x(), strip->width());
        QCOMPARE(view->geometry().right(), shownGeometry.right());
        QVERIFY(!listOf(*window, p)->isVisible() || listOf(*window, p)->width() == 0);

        // A resize and a switch to another module and back keep it collapsed.
        window->resize(1200, 760);
        window->selectModule(kProbabilityModule);
        window->selectModule(name(p.module));
        QVERIFY(shown(*window, name(p.show)));
        QCOMPARE(view->x(), strip->width());

        // "a" selects the tree's root, and "<-显示" must still show this strip's list.
        if (rootSelected) window->selectModule(QStringLiteral("a"));
        press(*window, p.show);
        QVERIFY(shown(*window, name(p.list)));
        QVERIFY(shown(*window, name(p.hide)));
        QVERIFY(!shown(*window, name(p.show)));
        // Shown again, the list sits at the left, the strip right after it, and the view right
        // after the strip.
        QCOMPARE(view->x(), strip->x() + strip->width());
        QCOMPARE(strip->x(), listOf(*window, p)->width());
        QVERIFY(listOf(*window, p)->width() > 0);
    }

    // Beside its sheet the list is as wide as its names, values and headings need, up to
    // two fifths of the area: on a screen of 1280 pixels the fixtures' names read whole,
    // for every category, the columns within the list.
    void namesReadWhole_data() {
        QTest::addColumn<bool>("water");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("width");
        // Ten rows: five categories at window widths 1600 and 1280.
        for (int width : {1600, 1280}) {
            QTest::addRow("water industrial %d", width) << true << kWaterIndustrial << width;
            QTest::addRow("water kitchen %d", width) << true << kWaterKitchen << width;
            QTest::addRow("water laboratory %d", width) << true << kLaboratory << width;
            QTest::addRow("drainage industrial %d", width) << false << kDrainIndustrial << width;
            QTest::addRow("drainage kitchen %d", width) << false << kDrainKitchen << width;
        }
    }

    void namesReadWhole() {
        QFETCH(bool, water);
        QFETCH(QString, category);
        QFETCH(int, width);
        const Strip &p = water ? kWater : kDrain;
        const auto window = shownMainWindow();
        // The height is five eighths of the width: 1280 gives 800 and 1600 gives 1000.
        window->resize(width, width * 5 / 8);
        window->selectModule(name(p.module));
        setListText(control<QComboBox>(*window, name(p.category)), category);
        QTreeWidget *list = listOf(*window, p);
        const QAbstractItemView *view = list;
        // Waits until the layout after the resize and category change has widened column 0 to its
        // size hint.
        QTRY_VERIFY(list->columnWidth(0) >= view->sizeHintForColumn(0));
        int total = 0;
        for (int c = 0; c < list->columnCount(); ++c) {
            QVERIFY(list->columnWidth(c) >= view->sizeHintForColumn(c));
            total += list->columnWidth(c);
        }
        // The columns' total width has to fit the viewport, so every column is visible within the
        // list.
        QVERIFY(total <= list->viewport()->width());
        // The sheet keeps the rest, beside the strip.
        auto *strip = control<QFrame>(*window, water ? QStringLiteral("Framegygszj") : QStringLiteral("Framepszj"));
        QCOMPARE(strip->x(), list->width());
        // geometry().right() is inclusive, so +1 places the view on the first pixel past the
        // strip.
        QCOMPARE(window->sheetView(p.sheet)->x(), strip->geometry().right() + 1);
    }

    // A column a pick fills widens, as a computed one, to show the longest name whole; the
    // width the sheet keeps is its own.
    void pickedNamesShowWhole_data() { waterAndDrainage(); }

    void pickedNamesShowWhole() {
        QFETCH(bool, water);
        const Strip &p = water ? kWater : kDrain;
        const auto window = shownMainWindow();
        window->selectModule(name(p.module));
        setListText(control<QComboBox>(*window, name(p.category)), water ? kWaterIndustrial : kDrainIndustrial);
        const QString longest = QStringLiteral("小便器自闭式冲洗阀");
        // Guards that the longest name belongs to the industrial catalogue before it is picked.
        QVERIFY(itemNamed(listOf(*window, p), longest));
        pickByButton(*window, p, longest);
        const CalcSheet &s = window->sheet(p.sheet);
        QCOMPARE(s.text(1, 3), longest);
        SheetView *view = window->sheetView(p.sheet);
        // View column c - 1 shows sheet column c, so sheet columns 3 to 6 are checked through view
        // columns 2 to 5.
        for (int c = 3; c <= 6; ++c)
            QVERIFY2(view->columnWidth(c - 1) >= view->shownTextWidth(1, c),
                     qPrintable(QStringLiteral("column %1: %2 < %3")
                                    .arg(c)
                                    .arg(view->columnWidth(c - 1))
                                    .arg(view->shownTextWidth(1, c))));
        // The sheet's own stored width for column 3 stays 1500 however far the view widens it.
        QCOMPARE(s.colWidth(3), 1500);
        // Back from another module, as a document puts it there.
        window->selectModule(kProbabilityModule);
        window->selectModule(name(p.module));
        // Rebuilding the view when the module comes back must widen the name column again.
        QVERIFY(view->columnWidth(2) >= view->shownTextWidth(1, 3));
    }

    // "新建(N)" hides the water strip's "<-显示": a collapsed list is shown again with its
    // "<-隐藏", never left without either button.
    void newDocumentShowsACollapsedListAgain() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kPercentWaterModule);
        press(*window, kWater.hide);
        // Marks the window unmodified so "miFNew" proceeds without asking to save first.
        window->setModified(false);
        window->dispatch(QStringLiteral("miFNew"));
        window->selectModule(kPercentWaterModule);
        QVERIFY(shown(*window, name(kWater.hide)));
        QVERIFY(!shown(*window, name(kWater.show)));
        QVERIFY(shown(*window, name(kWater.list)));
        QVERIFY(listOf(*window, kWater)->width() > 0);
        window->resize(1300, 800);  // "新建(N)" put back the stored window size
        QCOMPARE(window->sheetView(2)->x(),
                 control<QFrame>(*window, QStringLiteral("Framegygszj"))->geometry().right() + 1);
    }

    // --- "计算" ---

    // The water button reads the material list and shows the range message with its title.
    void waterCalculation() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kPercentWaterModule);
        CalcSheet &s = window->sheet(2);
        // Each entry holds the texts for columns 4, 5, 6 and 12 of rows 1 and 2.
        const QStringList rows[] = {{"50", "1", "0.2", "10"}, {"30", "2", "0.1", "5"}};
        for (int r = 1; r <= 2; ++r) {
            s.setText(r, 4, rows[r - 1][0]);
            s.setText(r, 5, rows[r - 1][1]);
            s.setText(r, 6, rows[r - 1][2]);
            s.setText(r, 12, rows[r - 1][3]);
        }
        press(*window, "Commandgygs");
        QVERIFY(modal.shown.isEmpty());
        // No override cursor may be left behind once the run returns.
        QVERIFY(!QApplication::overrideCursor());
        // Row 2's results span columns 7 to 14; column 9 shows "DN20" with the default material.
        QCOMPARE(rowTexts(s, 2, 7, 14), (QStringList{"0.06", "0.2", "DN20", "0.62", "0.532", "5", "2.659", "7.978"}));

        setListText(control<QComboBox>(*window, QStringLiteral("Combogygs3")),
                    QStringLiteral("各种塑料管、内衬(涂)塑管"));
        press(*window, "Commandgygs");
        // Choosing the plastic material changes the size in column 9 to "De20".
        QCOMPARE(s.text(2, 9), QStringLiteral("De20"));
        s.setText(2, 6, QStringLiteral("300"));
        press(*window, "Commandgygs");
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("数据输入超出了用水范围，请检查输入的当量数值！")});
        // Out-of-range input is reported under the title "警告", not "提示", and columns 9 and 10 are
        // left empty.
        QCOMPARE(modal.shown.first().title, QStringLiteral("警告"));
        QCOMPARE(rowTexts(s, 2, 8, 10), (QStringList{"300", "", ""}));

        modal.shown.clear();
        // Emptying row 1's column 5 makes the run ask for the first row's data.
        s.setText(1, 5, QString());
        press(*window, "Commandgygs");
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("请输入第一行数据！")});
    }

    // The drainage button reads vent type, material, height and "排出管放大一号", and writes
    // the floating "横管" box into its cell before it reads the sheet.
    void drainageCalculation() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kPercentDrainModule);
        check(*window, QStringLiteral("Optionps_3"));
        pickByButton(*window, kDrain, QStringLiteral("浴盆"));  // 1.00 L/s at 50 % in public baths
        CalcSheet &s = window->sheet(4);
        s.setText(1, 5, QStringLiteral("22"));  // 11 L/s
        s.setText(1, 14, QStringLiteral("2"));
        press(*window, "Command8");
        // Columns 8 to 10 read 11, 11 and d160 at 22 in column 5 with Check1 ticked.
        QCOMPARE(rowTexts(s, 1, 8, 10), (QStringList{"11", "11", "d160"}));
        // With Check1 unticked the same input exceeds the stack-vent range, and the size in column
        // 10 is cleared.
        control<QCheckBox>(*window, QStringLiteral("Check1"))->setChecked(false);
        press(*window, "Command8");
        QCOMPARE(modal.messageTexts(),
                 QStringList{
                     QStringLiteral("数据输入超出了仅设伸顶通气管的排水范围，请检查输入的当量数值或采用专用通气管！")});
        QCOMPARE(s.text(1, 10), QString());
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_2")), QStringLiteral("排水铸铁管"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_1")),
                    QStringLiteral("有专用通气立管或主通气立管"));
        // Cast iron with a dedicated vent gives DN150 for the same row.
        press(*window, "Command8");
        QCOMPARE(s.text(1, 10), QStringLiteral("DN150"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_1")), QStringLiteral("无通气管"));
        setListText(control<QComboBox>(*window, QStringLiteral("Combops_3")), QStringLiteral("≥8米"));
        // With no vent and a height of ≥8米, a count of 2 in column 5 gives DN125.
        s.setText(1, 5, QStringLiteral("2"));  // 1 L/s
        press(*window, "Command8");
        QCOMPARE(s.text(1, 10), QStringLiteral("DN125"));

        SheetView &v = *window->sheetView(4);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Check10"));
        // A click in column 7 shows the floating Check10 box over the sheet.
        clickCell(v, 1, 7);
        QVERIFY(box->isVisible());
        box->setChecked(true);
        // The run hides the box and has already written "横管" into column 7, which the results in
        // columns 10 to 16 then reflect.
        press(*window, "Command8");
        QVERIFY(!box->isVisible());
        QCOMPARE(s.text(1, 7), QStringLiteral("横管"));
        QCOMPARE(rowTexts(s, 1, 10, 16), (QStringList{"DN100", "0.026", "0.234", "0.715", "2", "0.052", "0.052"}));
        QVERIFY(!QApplication::overrideCursor());
    }
};

// QTEST_MAIN creates the application object and runs every private slot of the class in turn, each
// _data slot before its test.
QTEST_MAIN(TestPercentagePanels)
#include "test_percentage_panels.moc"
