// The main window as the user meets it: every control's default after start-up, the
// module switch for each tree node, and the shared bars' faces.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "platform/settings_store.h"
#include "support/main_window_fixture.h"
#include "support/scripted_modal.h"
#include "support/settings_file_writes.h"
#include "ui/base/list_control.h"
#include "ui/base/program_info.h"
#include "ui/base/twips.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Tries a line edit, then a combo box, then a label under the name, and the first kind that
// `control` finds gives the text. A name with none of the three yields a marker naming it, so a
// QCOMPARE fails with the missing name in its message instead of dereferencing a null pointer.
QString textOf(const QWidget &window, const QString &name) {
    if (auto *box = control<QLineEdit>(window, name)) return box->text();
    if (auto *list = control<QComboBox>(window, name)) return list->currentText();
    if (auto *label = control<QLabel>(window, name)) return label->text();
    return QStringLiteral("<no control %1>").arg(name);
}

// The twelve panels that switchModules checks together: exactly the panel a row names must be
// shown and the other eleven hidden. No row names Frame7, so it is expected hidden for every node.
const QStringList kPanels{"Frame1_0", "Frame2", "Framegygs", "Frameps1",  "Frameps",   "Frame1_1",
                          "Frame6",   "Frame7", "Frame14",   "Frameys_0", "Frameys_1", "Frameys_2"};

}  // namespace

// QTest runs the slots in the order they are declared. Most build their own window, but defaults
// and switchModules each keep one static window across all their data rows.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // One row per control, tagged with the control's own name, giving the text it shows right
    // after start-up. A failing row therefore names the control that drifted.
    void defaults_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Names are kept as Latin-1 and texts as UTF-8 byte strings. The loop below converts each
        // pair, because newRow takes a plain C string as the row tag.
        const QList<QPair<const char *, const char *>> rows{
            {"Comboys1_0", "江西"},
            {"Comboys2_0", "南昌"},
            {"ys_0", "1386"},
            {"ys_3", "1.4"},
            {"ys_1", "0.69"},
            {"ys_9", "0.64"},
            {"ys_28", "626.24(L/s/ha)"},
            {"ys_6", "0.013"},
            {"ys_23", "140"},
            {"ys_11", "130(L/人.d)"},
            {"ys_12", "1.58"},
            {"ys_17", "150"},
            {"ys_18", "10"},
            {"ys_19", "14"},
            {"combo1_1", "DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s"},
            {"combo1_0", "普通钢管、铸铁管"},
            {"de_0", "250"},
            {"de_1", "2.8"},
            {"de_2", "24"},
            {"de_3", "3.5"},
            {"Combo3_0", "DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s"},
            {"Combo3_1", "集体宿舍、旅馆、招待所、宾馆"},
            {"Combo3_2", "普通钢管、铸铁管"},
            {"az", "2.5"},
            {"Combogygs1", "工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室"},
            {"Combors1_0", "DN15-DN20≤0.80m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s"},
            {"textrs_0", "80"},
            {"textrs_4", "60(℃)"},
            {"Combors2_0", "集体宿舍、旅馆、招待所、宾馆"},
            {"rsaz_0", "2.5"},
            {"Combops1_0", "住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间"},
            {"Combops1_1", "仅设伸顶通气管"},
            {"Combops1_2", "排水塑料管"},
            {"Combops1_3", "≤2米"},
            {"Textps_0", "1.50"},
            {"Textps_1", "2.0"},
            {"Combops_0", "工业企业生活间、公共浴室、剧院化妆间、体育场馆运动员休息室"},
            {"Combops_2", "排水塑料管"},
            {"Combo3_3", "5.0(m/s)"},
            {"Combo3_5", "中危险级Ⅱ级"},
            {"Combo3_4", "8(L/min*m2)"},
            {"Combo3_6", "160(m2)"},
            {"Textzp_0", "0.10(MPa)"},
            {"Textzp_1", "80"},
            {"Combo3_8", "灭火-闪点60～120℃的液体"},
            {"Combo3_9", "20(L/min*m2)"},
            {"Combo3_7", "0.5(h)"},
            {"Textzp_2", "0.35(MPa)"},
            {"Textzp_3", "32"},
            {"Textzp_4", "200"},
            {"Textzp_5", "0.35(MPa)"},
            {"Comboys1_1", "三区有淋浴"},
            {"Comboys_1", "钢筋混凝土管"},
            {"Comboys2_1", "坡度计算"},
            {"Comboys2_2", "0.001"},
            {"Comboys2_3", "海曾-威廉公式"},
            {"Comboys_2", "各种塑料管"},
            {"Comboys_3", "高密度聚乙烯(HDPE)管"},
            {"Comboys_0", "混凝土管、钢筋混凝土管"},
        };
        // The structured binding splits each pair. The raw name serves both as the row tag and,
        // converted, as the "name" column.
        for (const auto &[name, text] : rows)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
    }

    void defaults() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // The static window is built on the first row and read by every later row. The rows only
        // read texts, so each one sees the same start-up state without paying for a new window.
        static const auto window = makeMainWindow();
        QCOMPARE(textOf(*window, name), text);
    }

    // Checks flags and counts the defaults table cannot express. isHidden is the widget's own
    // hidden flag, so it can be checked while the window itself has never been shown.
    void stateAfterDefaults() {
        const auto window = makeMainWindow();
        const MainWindow &w = *window;
        for (const char *name : {"Combops1_3", "Labelps_0", "Combops_3", "Labelps_11"})
            QVERIFY2(!control(w, QString::fromLatin1(name))->isEnabled(), name);
        for (const char *name : {"Frame3", "Frame5_0", "Framers31"})
            QVERIFY2(!control(w, QString::fromLatin1(name))->isHidden(), name);
        for (const char *name : {"Frame4", "Frame5_1", "Framers32", "gygszjsc1_4"})
            QVERIFY2(control(w, QString::fromLatin1(name))->isHidden(), name);
        // Both lists start with 13 top-level entries.
        QCOMPARE(control<QTreeWidget>(w, QStringLiteral("ListView1"))->topLevelItemCount(), 13);
        QCOMPARE(control<QTreeWidget>(w, QStringLiteral("ListViewps"))->topLevelItemCount(), 13);
        QCOMPARE(control<QTreeWidget>(w, QStringLiteral("ListView1"))->headerItem()->text(5),
                 QStringLiteral("额定流量(L/s)"));
        // A zero width on sheet 10's column 16 is part of the start-up layout.
        QCOMPARE(window->sheet(10).colWidth(16), 0);
        QVERIFY(!window->commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("todwg"))->isEnabled());
        QVERIFY(control<QCheckBox>(w, QStringLiteral("Checkps"))->isChecked());
        QVERIFY(control<QRadioButton>(w, QStringLiteral("gwsljs"))->isChecked());
        QVERIFY(control<QRadioButton>(w, QStringLiteral("yl_1"))->isChecked());
        QVERIFY(!window->isModified());
        QCOMPARE(window->moduleKey(), kProbabilityModule);
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态"));
        QVERIFY(shown(w, QStringLiteral("Frame1_0")) && shown(w, QStringLiteral("fa_0")));
        for (int i = 1; i <= 14; ++i) QVERIFY(!shown(w, QStringLiteral("fa_%1").arg(i)));
        // Placement defaults: 7200 x 6300 twips at left and top 100.
        QCOMPARE(window->width(), twipsToPixelsX(window.get(), 7200));
        QCOMPARE(window->height(), twipsToPixelsY(window.get(), 6300));
    }

    // One in-place check box for each box that the catalogue's pipe-state columns name,
    // however many modules share it.
    void onePipeStateBoxEach() {
        // Many catalogue cells can share one box name. The names are gathered without duplicates
        // first, and each distinct name must then match exactly one QCheckBox anywhere under the
        // window.
        const auto window = makeStartWindow();
        QStringList boxes;
        for (const PipeStateSpec &cell : pipeStateCells())
            if (!boxes.contains(QLatin1String(cell.box))) boxes << QString::fromLatin1(cell.box);
        for (const QString &box : boxes) QVERIFY2(window->findChildren<QCheckBox *>(box).size() == 1, qPrintable(box));
    }

    // Each row names a tree node and what selecting it must give: the module key, the full status
    // text, the one panel shown, the fa_ sheets shown, extra widgets that must also be shown, and
    // the profile flag.
    void switchModules_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QList<int>>("sheets");
        QTest::addColumn<QStringList>("alsoShown");
        QTest::addColumn<bool>("profile");
        // The lambda prefixes each status with "状态  " (two spaces) so the column holds the whole
        // panel text. It also uses the node as the row tag, so each node appears once.
        auto row = [](const char *node, const char *module, const char *text, const char *panel, QList<int> sheets,
                      QStringList also, bool profile) {
            QTest::newRow(node) << QString::fromLatin1(node) << QString::fromLatin1(module)
                                << QStringLiteral("状态  ") + QString::fromUtf8(text) << QString::fromLatin1(panel)
                                << sheets << also << profile;
        };
        // child1 and child11 are expected to give the same module. The same pattern holds for the
        // other group rows: child2 gives child21, child5 gives child51, and so on.
        row("child1", "child11", "概率法→给水计算", "Frame1_0", {0}, {}, false);
        row("child11", "child11", "概率法→给水计算", "Frame1_0", {0}, {}, false);
        row("child12", "child12", "当量法→给水计算", "Frame2", {1}, {}, false);
        row("child13", "child13", "百分比法→给水计算", "Framegygs", {2}, {"Framegygszj", "ListView1"}, false);
        row("child2", "child21", "当量法→排水计算", "Frameps1", {3}, {}, false);
        row("child22", "child22", "百分比法→排水计算", "Frameps", {4}, {"Framepszj", "ListViewps"}, false);
        // The rows run in table order on one window, so this row switches away from child22 and
        // must hide its Frameps panel and its ListViewps picker.
        row("child8", "child81", "压力流→雨水计算", "Frameys_0", {14}, {"Commandys_9", "Commandys_8", "yl_0"}, false);
        row("child3", "child31", "概率法→热水计算", "Frame1_1", {5}, {}, false);
        row("child32", "child32", "当量法→热水计算", "Frame6", {6}, {}, false);
        row("child4", "child41", "特性系数→喷淋计算", "Frame14", {7}, {"Combo3_5", "Textzp_0"}, false);
        row("child42", "child42", "水喷雾系统计算", "Frame14", {13}, {"Frame1_2", "Combo3_8", "Textzp_2"}, false);
        row("child5", "child51", "手动计算→雨水计算", "Frameys_0", {8}, {"Commandys_0", "Commandys_1", "ys_22"}, true);
        row("child52", "child52", "自动计算→雨水计算", "Frameys_0", {9}, {"Commandys_2", "Commandys_3"}, true);
        // Only three rows expect the profile flag: child5, child52 and child6.
        row("child6", "child61", "手动计算→污水计算", "Frameys_1", {10}, {}, true);
    }

    void switchModules() {
        QFETCH(QString, node);
        QFETCH(QString, module);
        QFETCH(QString, status);
        QFETCH(QString, panel);
        QFETCH(QList<int>, sheets);
        QFETCH(QStringList, alsoShown);
        QFETCH(bool, profile);
        // Sharing one window means every row starts on the module the previous row left. The
        // checks below therefore prove that switching hides what came before, not just that a
        // fresh window shows the right panel.
        static const auto window = makeMainWindow();
        const MainWindow &w = *window;
        window->selectModule(node);
        QCOMPARE(window->moduleKey(), module);
        QCOMPARE(window->statusPanelText(1), status);
        // Exactly one entry of kPanels may be shown, and it must be the row's panel.
        for (const QString &p : kPanels) QCOMPARE(shown(w, p), p == panel);
        // Each row lists a single sheet, so exactly one of fa_0 to fa_14 is on screen after any
        // switch.
        for (int i = 0; i <= 14; ++i) QCOMPARE(shown(w, QStringLiteral("fa_%1").arg(i)), sheets.contains(i));
        for (const QString &name : alsoShown) QVERIFY2(shown(w, name), qPrintable(name));
        // The two percentage pickers and their lists must appear only on rows that list them.
        // Leaving child13 or child22 must hide them again.
        for (const char *picker : {"Framegygszj", "ListView1", "Framepszj", "ListViewps"})
            QCOMPARE(shown(w, QString::fromLatin1(picker)), alsoShown.contains(QString::fromLatin1(picker)));
        // These six widgets stay hidden whichever module is selected.
        for (const char *never : {"Frame7", "Frame7zj", "ListViewrs", "Check4", "Check10", "Checkzp"})
            QVERIFY(!shown(w, QString::fromLatin1(never)));
        QCOMPARE(window->profileModuleSelected(), profile);
    }

    // However the current node changes (here as a right-click or type-ahead changes it,
    // without a click), the module on screen follows, so commands never act on a sheet
    // that is not shown.
    void everyNodeChangeSwitches() {
        const auto window = makeMainWindow();
        QTreeWidget *tree = window->tree();
        QTreeWidgetItem *spray = nullptr;
        // The loop finds the spray node by its visible text. If more than one item matched, the
        // last one would be kept.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0) == QStringLiteral("水喷雾系统计算")) spray = *it;
        QVERIFY(spray);
        // setCurrentItem changes the current node without a click, yet the module, sheet and
        // status must already follow it.
        tree->setCurrentItem(spray);
        QCOMPARE(window->moduleKey(), kWaterSprayModule);
        QVERIFY(shown(*window, QStringLiteral("fa_13")));
        QVERIFY(!shown(*window, QStringLiteral("fa_0")));
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态  水喷雾系统计算"));
        // Key_Up moves to the item just above in the tree, which this test expects to be the
        // sprinkler node.
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(window->moduleKey(), kSprinklerModule);
        QVERIFY(shown(*window, QStringLiteral("fa_7")) && !shown(*window, QStringLiteral("fa_13")));
    }

    // In a font wider than the one the tree's first width was laid out for, the longest
    // names ("百分比法→给水计算") were cut short at start.
    void treeShowsEveryNameWhole() {
        // The font is enlarged by half before the window is made, so the tree lays itself out in
        // the wider font from the start.
        QFont wide = QApplication::font();
        wide.setPointSizeF(wide.pointSizeF() * 1.5);
        QApplication::setFont(wide);
        const auto window = makeMainWindow();
        window->show();
        // Item rectangles and the viewport width are read only after the window is exposed, when
        // the layout has real sizes.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeWidget *tree = window->tree();
        const QFontMetrics metrics(tree->font());
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // visualItemRect's left edge already includes the indentation. The text's advance from
            // there must end inside the viewport, or the name is cut.
            const QRect cell = tree->visualItemRect(*it);
            QVERIFY2(cell.left() + metrics.horizontalAdvance((*it)->text(0)) <= tree->viewport()->width(),
                     qPrintable((*it)->text(0)));
        }
        // The default font is restored so that slots after this one build windows in the usual
        // font.
        QApplication::setFont(QFont());
    }

    // Selecting the root "a" after the manual storm module must change only the status text. The
    // storm panel, sheet fa_8 and the profile flag stay as they were.
    void rootChangesOnlyTheStatus() {
        const auto window = makeMainWindow();
        window->selectModule(kManualStormModule);
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(window->statusPanelText(1), QStringLiteral("状态  原始数据"));
        QVERIFY(shown(*window, QStringLiteral("Frameys_0")) && shown(*window, QStringLiteral("fa_8")));
        QVERIFY(window->profileModuleSelected());
    }

    void stormAndRoofFaces() {
        const auto window = makeMainWindow();
        const MainWindow &w = *window;
        // One expected face per storm module: four label texts, plus whether the roof fields
        // replace the storm fields. Only child81 sets roof.
        struct Face {
            const char *module, *label4, *label8, *label9, *label10;
            bool roof;
        };
        for (const Face &f : {Face{"child51", "粗糙系数", "折减系数", "默认径流系数ψ", "管道起点覆土(m)", false},
                              Face{"child81", "海曾系数", "径流系数ψ", "雨水斗流量(L/s)", "设计降雨强度qj", true},
                              Face{"child52", "粗糟系数", "折减系数", "默认径流系数ψ", "管道起点覆土(m)", false}}) {
            window->selectModule(QString::fromLatin1(f.module));
            QCOMPARE(textOf(w, QStringLiteral("Label4_0")), QString::fromUtf8(f.label4));
            QCOMPARE(textOf(w, QStringLiteral("Labelys_8")), QString::fromUtf8(f.label8));
            QCOMPARE(textOf(w, QStringLiteral("Labelys_9")), QString::fromUtf8(f.label9));
            QCOMPARE(textOf(w, QStringLiteral("Labelys_10")), QString::fromUtf8(f.label10));
            // The storm fields and the roof fields are mutually exclusive. Each module must show
            // exactly one of the two sets, along with the matching pipe list.
            for (int storm : {6, 2, 4, 5, 21, 8}) QCOMPARE(shown(w, QStringLiteral("ys_%1").arg(storm)), !f.roof);
            for (int roof : {23, 24, 25, 26, 27, 28}) QCOMPARE(shown(w, QStringLiteral("ys_%1").arg(roof)), f.roof);
            QCOMPARE(shown(w, QStringLiteral("Comboys_0")), !f.roof);
            QCOMPARE(shown(w, QStringLiteral("Comboys_3")), f.roof);
            QCOMPARE(shown(w, QStringLiteral("yl_1")), f.roof);
            QCOMPARE(shown(w, QStringLiteral("ys_10")), !f.roof);
        }
        QVERIFY(control(w, QStringLiteral("ys_10"))->isEnabled());  // "child52" last
        // Coming back to the manual storm module disables ys_10 again, so its enabled state
        // follows the selected module.
        window->selectModule(kManualStormModule);
        QVERIFY(!control(w, QStringLiteral("ys_10"))->isEnabled());
    }

    // Sprinkler and spray share Frame14. Switching between them relabels three captions and swaps
    // the fields under them, and Frame1_2 appears only for spray.
    void sprinklerAndSprayFaces() {
        const auto window = makeMainWindow();
        const MainWindow &w = *window;
        window->selectModule(kWaterSprayModule);
        QCOMPARE(textOf(w, QStringLiteral("Label2_7")), QStringLiteral("防护目的"));
        QCOMPARE(textOf(w, QStringLiteral("Label2_5")), QStringLiteral("设计强度"));
        QCOMPARE(textOf(w, QStringLiteral("Label2_9")), QStringLiteral("持续时间"));
        for (const char *name : {"Combo3_8", "Combo3_9", "Combo3_7", "Textzp_2", "Textzp_3", "Frame1_2"})
            QVERIFY2(shown(w, QString::fromLatin1(name)), name);
        window->selectModule(kSprinklerModule);
        QCOMPARE(textOf(w, QStringLiteral("Label2_7")), QStringLiteral("危险等级"));
        QCOMPARE(textOf(w, QStringLiteral("Label2_5")), QStringLiteral("喷水强度"));
        QCOMPARE(textOf(w, QStringLiteral("Label2_9")), QStringLiteral("作用面积"));
        for (const char *name : {"Combo3_5", "Combo3_4", "Combo3_6", "Textzp_0", "Textzp_1"})
            QVERIFY2(shown(w, QString::fromLatin1(name)), name);
        QVERIFY(!shown(w, QStringLiteral("Frame1_2")));
        QVERIFY(!shown(w, QStringLiteral("Combo3_8")));
    }

    // Each picker strip shows exactly one of "<-隐藏" and "<-显示", the one that matches
    // its list: collapsed, switched away and back, and after "新建(N)", which shows the
    // water list again.
    void pickerStripMatchesItsList_data() {
        // Each row gives a module, its hide and show buttons, and its list. collapsedAfterNew says
        // whether the list is still collapsed after a new document: the water list opens again,
        // while the drainage list stays collapsed.
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("hide");
        QTest::addColumn<QString>("show");
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("collapsedAfterNew");
        QTest::newRow("water") << "child13"
                               << "gygszjsc1_3"
                               << "gygszjsc1_4"
                               << "ListView1" << false;
        QTest::newRow("drainage") << "child22"
                                  << "gygszjsc1_6"
                                  << "gygszjsc1_5"
                                  << "ListViewps" << true;
    }
    void pickerStripMatchesItsList() {
        QFETCH(QString, module);
        QFETCH(QString, hide);
        QFETCH(QString, show);
        QFETCH(QString, list);
        QFETCH(bool, collapsedAfterNew);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // Exactly one button is shown. The show button is shown only when collapsed, and the list
        // only when not.
        const auto check = [&](bool collapsed) {
            QVERIFY(shown(*window, hide) != shown(*window, show));
            QCOMPARE(shown(*window, show), collapsed);
            QCOMPARE(shown(*window, list), !collapsed);
        };
        window->selectModule(module);
        check(false);
        control<QPushButton>(*window, hide)->click();
        check(true);
        // Switching to another module and back must keep the collapsed state.
        window->selectModule(kEquivalentModule);
        window->selectModule(module);
        check(true);
        // Typing into sheet 0 gives the document content. newDocument then runs with the scripted
        // modal holding one No answer.
        window->sheet(0).setText(1, 1, QStringLiteral("1"));
        modal.answers << MessageAnswer::No;
        window->newDocument();
        window->selectModule(module);
        check(collapsedAfterNew);
        // Clicks whichever button the current state shows, and the state must flip to the other
        // one.
        control<QPushButton>(*window, collapsedAfterNew ? show : hide)->click();
        check(!collapsedAfterNew);
    }

    void collapsedPickerStaysCollapsed() {
        const auto window = makeMainWindow();
        window->selectModule(kPercentWaterModule);
        // Clicking gygszjsc1_3 collapses ListView1, which must stay collapsed after a round trip
        // through another module, with gygszjsc1_4 offered instead.
        control<QPushButton>(*window, QStringLiteral("gygszjsc1_3"))->click();
        window->selectModule(kEquivalentModule);
        window->selectModule(kPercentWaterModule);
        QVERIFY(!shown(*window, QStringLiteral("ListView1")));
        QVERIFY(shown(*window, QStringLiteral("gygszjsc1_4")));
    }

    void setUpAgainRestoresDefaultsAndKeepsTypedBoxes() {
        const auto window = makeMainWindow();
        auto *province = control<QComboBox>(*window, QStringLiteral("Comboys1_0"));
        // Choosing a province fills ys_0 from it, for example 北京 gives 2001. This is what setUp is
        // later expected to undo.
        setListText(province, QStringLiteral("北京"));
        QCOMPARE(textOf(*window, QStringLiteral("ys_0")), QStringLiteral("2001"));
        control<QLineEdit>(*window, QStringLiteral("de_0"))->setText(QStringLiteral("300"));
        control<QRadioButton>(*window, QStringLiteral("gwrsjs"))->setChecked(true);
        // setUp must put the province, city and ys_0 back to their defaults while keeping the
        // value typed into de_0.
        window->setUp();
        QCOMPARE(textOf(*window, QStringLiteral("Comboys1_0")), QStringLiteral("江西"));
        QCOMPARE(textOf(*window, QStringLiteral("Comboys2_0")), QStringLiteral("南昌"));
        QCOMPARE(textOf(*window, QStringLiteral("ys_0")), QStringLiteral("1386"));
        QCOMPARE(textOf(*window, QStringLiteral("de_0")), QStringLiteral("300"));
        // With the heat-loss mode selected the set-up keeps the heat-loss columns in sight.
        for (int c = 0; c <= 24; ++c) QVERIFY(window->sheet(5).colWidth(c) > 0);
        QVERIFY(window->sheet(5).colHidden(25) && window->sheet(5).colHidden(26));
    }

    void hazardPresetsFollowTheList() {
        const auto window = makeMainWindow();
        // Picking a hazard class fills the four fields beside it; the expected values are listed
        // below.
        setListText(control<QComboBox>(*window, QStringLiteral("Combo3_5")), QStringLiteral("仓库危险级Ⅲ级-发泡类"));
        QCOMPARE(textOf(*window, QStringLiteral("Combo3_4")), QStringLiteral("20(L/min*m2)"));
        QCOMPARE(textOf(*window, QStringLiteral("Combo3_6")), QStringLiteral("260(m2)"));
        QCOMPARE(textOf(*window, QStringLiteral("Textzp_0")), QStringLiteral("0.68(MPa)"));
        QCOMPARE(textOf(*window, QStringLiteral("Textzp_1")), QStringLiteral("200"));
        // Choosing 学校 sets az to 1.8.
        setListText(control<QComboBox>(*window, QStringLiteral("Combo3_1")), QStringLiteral("学校"));
        QCOMPARE(textOf(*window, QStringLiteral("az")), QStringLiteral("1.8"));
        // Choosing 无通气管 enables Combops1_3, which starts out disabled.
        setListText(control<QComboBox>(*window, QStringLiteral("Combops1_1")), QStringLiteral("无通气管"));
        QVERIFY(control(*window, QStringLiteral("Combops1_3"))->isEnabled());
    }

    // A damaged or foreign placement opens the window within the available screen, and
    // closing stores that size, not the damaged one.
    void placementKeptWithinTheScreen_data() {
        // The values are stored as strings, as they would be read from the settings. 2147483647 is
        // the largest 32-bit int, standing for a damaged value.
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("top");
        QTest::newRow("damaged") << "2147483647"
                                 << "2147483647"
                                 << "100"
                                 << "100";
        // This row is both larger than any screen and placed far off to the right and above it.
        QTest::newRow("larger than the screen, off to the right") << "90000"
                                                                  << "70000"
                                                                  << "500000"
                                                                  << "-3000";
        // Only the width is damaged here. The normal height of 6300 must survive as it is.
        QTest::newRow("wide only") << "2147483647"
                                   << "6300"
                                   << "100"
                                   << "100";
    }

    void placementKeptWithinTheScreen() {
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, left);
        QFETCH(QString, top);
        isolateSettings();
        const QString section = QStringLiteral("frmMain");
        const QStringList keys{QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Left"),
                               QStringLiteral("Top")};
        const QStringList stored{width, height, left, top};
        // The four keys go into the frmMain section before the window is made, so start-up reads
        // them.
        for (int i = 0; i < 4; ++i) SettingsStore::setValue(kProgramTitle, section, keys[i], stored[i]);
        const auto window = makeStartWindow();
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole frame rectangle must lie inside the available area. On failure, the message
        // gives the geometry as width x height + x + y.
        QVERIFY2(avail.contains(window->geometry()), qPrintable(QStringLiteral("%1x%2+%3+%4")
                                                                    .arg(window->width())
                                                                    .arg(window->height())
                                                                    .arg(window->x())
                                                                    .arg(window->y())));
        // Only the "wide only" row stores 6300, and that height must convert just as it does at
        // default placement.
        if (height == QLatin1String("6300")) QCOMPARE(window->height(), twipsToPixelsY(window.get(), 6300));
        // The placement is stored in one write of the settings file.
        SettingsFileWrites writes(kProgramTitle);
        QVERIFY(window->close());
        QCOMPARE(writes.count(), 1);
        const auto twips = [&](const QString &key) {
            return SettingsStore::value(kProgramTitle, section, key).toLongLong();
        };
        // The stored width is the clamped on-screen width, not the damaged one, converted back to
        // twips at the window's DPI and rounded. A twip is 1/1440 inch, so 800 px at 96 dpi is
        // stored as 12000.
        QCOMPARE(twips(QStringLiteral("Width")), std::lround(pixelsToTwips(window->width(), window->logicalDpiX())));
        // Neither stored dimension may exceed the available area in twips, whichever row was used.
        QVERIFY(twips(QStringLiteral("Width")) <= std::lround(pixelsToTwips(avail.width(), window->logicalDpiX())));
        QVERIFY(twips(QStringLiteral("Height")) <= std::lround(pixelsToTwips(avail.height(), window->logicalDpiY())));
        // The keys are removed so that later slots do not start from this row's placement.
        for (const QString &key : keys) SettingsStore::remove(kProgramTitle, section, key);
    }
};

// Creates the QApplication the windows need, then runs the slots in order.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
