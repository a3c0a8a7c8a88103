// The row commands with their questions and the undo of each module's clear-all, as the
// menus and the panels' buttons run them in the main window.

#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/sheets/sheet_test_window.h"
#include "ui/shell/command_bars.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <tuple>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Whether "撤消" (or "重做") is offered, in the Edit menu and on the toolbar alike.
bool offered(MainWindow &window, const char *tool) {
    const QString name = QString::fromLatin1(tool);
    const bool inMenu = window.commandBars().tool(QStringLiteral("popEdit"), name)->isEnabled();
    const bool onBar = window.commandBars().tool(QStringLiteral("barStandard"), name)->isEnabled();
    if (inMenu != onBar) qWarning("%s is offered in one place only", tool);
    return inMenu && onBar;
}
bool undoOffered(MainWindow &window) { return offered(window, "miEUndo"); }
bool redoOffered(MainWindow &window) { return offered(window, "miERedo"); }

}  // namespace

class TestSheetRowsAndUndo : public QObject {
    Q_OBJECT

private slots:

    void fillAsksThenNumbers() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        modal.inputs << QStringLiteral("3");
        window->dispatch(QStringLiteral("miZdtc"));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().kind, QStringLiteral("input"));
        QCOMPARE(modal.shown.first().text, QStringLiteral("    请输入要自动填充的行数，填充部分将使用数字编号！"));
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示-输入要填充的行数"));
        QCOMPARE(QStringList({s.text(1, 1), s.text(1, 2), s.text(2, 1), s.text(2, 2), s.text(3, 1), s.text(3, 2)}),
                 QStringList({"1", "2", "2", "3", "3", "4"}));
        QCOMPARE(s.text(4, 1), QString());

        modal.inputs << QStringLiteral("2.5");
        window->selectModule(kEquivalentModule);
        window->dispatch(QStringLiteral("miZdtc"));
        CalcSheet &s1 = window->sheet(1);
        QCOMPARE(QStringList({s1.text(3, 1), s1.text(3, 2), s1.text(4, 1)}), QStringList({"3", "4", ""}));
    }

    void rowsShownAsksThenHides() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        SheetView &v = *window->sheetView(0);
        modal.inputs << QStringLiteral("50");
        window->dispatch(QStringLiteral("miSz"));
        QCOMPARE(modal.shown.first().text, QStringLiteral("    请输入表格要显示的行数！"));
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示-输入表格要显示的行数"));
        QVERIFY(!v.isRowHidden(49));  // sheet row 50
        QVERIFY(v.isRowHidden(50));
        QVERIFY(v.isRowHidden(149));
        modal.inputs << QStringLiteral("200");
        window->dispatch(QStringLiteral("miSz"));
        QVERIFY(!v.isRowHidden(149));
        window->dispatch(QStringLiteral("miSz"));  // cancelled
        QVERIFY(!v.isRowHidden(149));
    }

    // The two counts follow the input rule: a text that holds no number, or a count of less
    // than one row, is named and changes nothing ("1e-300" hid every row, "1,5" showed one);
    // the sound forms count as their numbers; 0, a negative count and an empty answer act
    // as the commands have them.
    void rowCountsFollowTheInputRule_data() {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("named");  // empty: nothing named
        QTest::addColumn<int>("rows");       // rows shown, or rows numbered
        const QString shown = QStringLiteral("表格要显示的行数");
        const QString filled = QStringLiteral("要自动填充的行数");
        const QString runsOn = QStringLiteral("应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）");
        const QString notation =
            QStringLiteral("应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）");
        const QString tooSmall = QStringLiteral("的数值太小，无法计算（应为0或绝对值不小于1）");
        for (const auto &[tool, name, untouched] : {std::tuple{"miSz", shown, 150}, std::tuple{"miZdtc", filled, 0}}) {
            const auto row = [&](const char *answer, const QString &named, int rows) {
                QTest::addRow("%s %s", tool, answer) << QString::fromLatin1(tool) << QString::fromUtf8(answer)
                                                     << (named.isEmpty() ? named : name + named) << rows;
            };
            row("1e-300", tooSmall, untouched);
            row("0.4", tooSmall, untouched);
            row("1,5", runsOn, untouched);
            row("0x10", notation, untouched);
            row("abc", QStringLiteral("应为数字"), untouched);
            row("二百", QStringLiteral("应为数字"), untouched);
            row("1e308", QStringLiteral("的数值太大，无法计算（绝对值应不大于1000000000）"), untouched);
            row("", QString(), untouched);
            row("0", QString(), untouched);
            row("50", QString(), 50);
            row("５０", QString(), 50);
            row(" 50 ", QString(), 50);
            row("50行", QString(), 50);
            row("+50", QString(), 50);
        }
        QTest::newRow("miSz -30") << "miSz"
                                  << "-30" << QString() << 30;
        QTest::newRow("miZdtc -5") << "miZdtc"
                                   << "-5" << QString() << 0;
        QTest::newRow("miZdtc 2.5") << "miZdtc"
                                    << "2.5" << QString() << 3;
    }

    void rowCountsFollowTheInputRule() {
        QFETCH(QString, tool);
        QFETCH(QString, answer);
        QFETCH(QString, named);
        QFETCH(int, rows);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        modal.inputs << answer;
        window->dispatch(tool);
        QCOMPARE(modal.messageTexts(), named.isEmpty() ? QStringList{} : QStringList{named});
        if (!named.isEmpty()) QCOMPARE(modal.shown.last().title, QStringLiteral("提示"));
        int counted = 0;
        for (int r = 1; r <= 150; ++r) counted += tool == u"miSz" ? !v.isRowHidden(r - 1) : !s.isEmpty(r, 1);
        QCOMPARE(counted, rows);
    }

    void appendInsertDelete() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        for (int r = 1; r <= 150; ++r) {
            s.setText(r, 1, QStringLiteral("a%1").arg(r));
            s.setText(r, 2, QStringLiteral("b%1").arg(r));
        }
        v.setCurrentCell(5, 3);

        window->dispatch(QStringLiteral("miGr"));
        QCOMPARE(s.rows(), 152);
        QCOMPARE(s.text(151, 0), QStringLiteral("151"));
        QCOMPARE(v.row(), 5);

        window->dispatch(QStringLiteral("miCr"));
        QCOMPARE(s.rows(), 153);
        QCOMPARE(s.text(5, 0), QStringLiteral("5"));
        QCOMPARE(s.text(5, 1), QString());
        QCOMPARE(v.row(), 6);
        QCOMPARE(v.col(), 3);
        QVERIFY(v.rowHeadingBold(6));
        QVERIFY(!v.rowHeadingBold(5));
        // The moved rows keep their nodes: no row was left by the user.
        QCOMPARE(s.text(6, 1), QStringLiteral("a5"));
        QCOMPARE(s.text(7, 1), QStringLiteral("a6"));

        v.setCurrentCell(10, 3);  // leaving row 6 chains b5 into row 7, as any move does
        window->dispatch(QStringLiteral("miSr"));
        QCOMPARE(s.rows(), 152);
        QCOMPARE(v.row(), 10);
        QCOMPARE(s.text(10, 0), QStringLiteral("10"));
        QCOMPARE(s.text(10, 1), QStringLiteral("a10"));  // the old row 11, start node kept
        QCOMPARE(s.text(9, 1), QStringLiteral("a8"));
        QCOMPARE(s.text(151, 0), QStringLiteral("151"));
        QVERIFY(modal.shown.isEmpty());
    }

    void deleteUntilOneRowIsLeft() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        window->sheetView(0)->setCurrentCell(1, 1);
        for (int i = 0; i < 149; ++i) window->dispatch(QStringLiteral("miSr"));
        QCOMPARE(s.rows(), 2);
        QVERIFY(modal.shown.isEmpty());
        window->dispatch(QStringLiteral("miSr"));
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("不能再删除排！")});
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        QCOMPARE(s.rows(), 2);
        QCOMPARE(s.text(1, 0), QStringLiteral("1"));
    }

    void rowCommandsWithTheRootSelected() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(QStringLiteral("a"));
        const SheetData before = window->sheet(0).data();
        modal.inputs << QStringLiteral("3") << QStringLiteral("20");
        for (const char *tool : {"miZdtc", "miSz", "miGr", "miCr", "miSr"}) window->dispatch(QString::fromLatin1(tool));
        QCOMPARE(modal.shown.size(), 2);  // the two questions are still asked
        QVERIFY(window->sheet(0).data() == before);
    }

    void shownBoxBelongsToItsRowBeforeAnInsert() {
        const auto window = shownMainWindow();
        window->selectModule(kDrainEquivalentModule);
        clickCell(*window->sheetView(3), 3, 5);
        auto *box = control<QCheckBox>(*window, QStringLiteral("Check4"));
        QVERIFY(box->isVisible());
        box->setChecked(true);
        window->dispatch(QStringLiteral("miCr"));
        QVERIFY(!box->isVisible());
        QCOMPARE(window->sheet(3).text(3, 5), QString());
        QCOMPARE(window->sheet(3).text(4, 5), QStringLiteral("横管"));
    }

    // --- Undo of clear-all ---

    // Every module whose button clears its sheet: every column a user types (on the
    // sewage sheet the size and slope of "流量计算", on the hot-water sheet η and tj, on
    // the sprinkler sheets the equivalent length, on the roof sheet the size) comes back
    // with undo in every row, and nothing else does. The storm sheets' "删除" asks nothing.
    void undoAfterClearAll_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QList<int>>("typed");
        QTest::addColumn<bool>("asks");
        QTest::newRow("child11") << "child11"
                                 << "Command1_1" << 0 << QList<int>{1, 2, 3, 4, 14} << true;
        QTest::newRow("child12") << "child12"
                                 << "Command2_1" << 1 << QList<int>{1, 2, 3, 9} << true;
        QTest::newRow("child13") << "child13"
                                 << "gygszjsc1_1" << 2 << QList<int>{1, 2, 3, 4, 5, 6, 12} << true;
        QTest::newRow("child21") << "child21"
                                 << "Commandps_1" << 3 << QList<int>{1, 2, 3, 4, 5, 9, 12} << true;
        QTest::newRow("child22") << "child22"
                                 << "gygszjsc1_8" << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 14} << true;
        QTest::newRow("child31") << "child31"
                                 << "Commandrs_1" << 5 << QList<int>{1, 2, 3, 4, 14, 17, 21} << true;
        QTest::newRow("child41") << "child41"
                                 << "Commandzp_1" << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("child42") << "child42"
                                 << "Commandzp_1" << 13 << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
        QTest::newRow("child51") << "child51"
                                 << "Commandys_1" << 8 << QList<int>{1, 2, 3, 4, 6, 11, 12, 18} << false;
        QTest::newRow("child52") << "child52"
                                 << "Commandys_3" << 9 << QList<int>{1, 2, 3, 4, 6, 18} << false;
        QTest::newRow("child61") << "child61"
                                 << "Commandys_6" << 10 << QList<int>{1, 2, 3, 4, 9, 12, 13, 18} << true;
        QTest::newRow("child81") << "child81"
                                 << "Commandys_8" << 14 << QList<int>{1, 2, 3, 4, 5, 7} << true;
    }

    void undoAfterClearAll() {
        QFETCH(QString, module);
        QFETCH(QString, button);
        QFETCH(int, sheet);
        QFETCH(QList<int>, typed);
        QFETCH(bool, asks);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        auto *clear = control<QPushButton>(*window, button);
        const ColumnRange cleared = clearRange(sheetColumns(sheet));
        const auto text = [](int r, int c) { return QStringLiteral("%1:%2").arg(r).arg(c); };
        const QString result = QStringLiteral("9.99");
        for (int r = 1; r < s.rows(); ++r)
            for (int c = 1; c < s.cols(); ++c) s.setText(r, c, typed.contains(c) ? text(r, c) : result);
        const auto press = [&](MessageAnswer answer) {
            if (asks) modal.answers << answer;
            clear->click();
        };

        // Undo before any clear-all leaves the sheet as it is.
        const SheetData before = s.data();
        window->dispatch(QStringLiteral("miEUndo"));
        QVERIFY(s.data() == before);

        press(MessageAnswer::Ok);
        QCOMPARE(modal.messageTexts(), asks ? QStringList{QStringLiteral("是否删除所有数据?")} : QStringList{});
        for (int c = cleared.first; c <= cleared.last; ++c) QCOMPARE(s.text(150, c), QString());

        // A second clear-all of the emptied sheet keeps what the first one took, and so
        // does a clear-all answered Cancel: neither changes the sheet.
        press(MessageAnswer::Ok);
        if (asks) press(MessageAnswer::Cancel);

        QVERIFY(undoOffered(*window));
        window->dispatch(QStringLiteral("miEUndo"));
        for (int r = 1; r < s.rows(); ++r)
            for (int c = 1; c < s.cols(); ++c) {
                const bool kept = c < cleared.first || c > cleared.last;
                const QString expected = typed.contains(c) ? text(r, c) : kept ? result : QString();
                if (s.text(r, c) != expected)
                    QFAIL(qPrintable(QStringLiteral("row %1, column %2: \"%3\"").arg(r).arg(c).arg(s.text(r, c))));
            }
        // The snapshot is used: a second undo changes nothing and is not offered.
        const SheetData once = s.data();
        QVERIFY(!undoOffered(*window));
        window->dispatch(QStringLiteral("miEUndo"));
        QVERIFY(s.data() == once);

        if (asks) {
            // New texts typed after a clear-all: undo would write over them, so it offers
            // nothing and a clear-all answered Cancel leaves them.
            press(MessageAnswer::Ok);
            s.setText(1, 3, QStringLiteral("new"));
            press(MessageAnswer::Cancel);
            QVERIFY(!undoOffered(*window));
            const SheetData typedSince = s.data();
            window->dispatch(QStringLiteral("miEUndo"));
            QVERIFY(s.data() == typedSince);
            QCOMPARE(s.text(1, 3), QStringLiteral("new"));
        }
    }

    // "概率法→给水计算": row 1 typed, "全部删除" and "撤消" bring it back. What is typed
    // next is the user's: a second "撤消" (Ctrl+Z for a typo) writes nothing over it, and
    // neither "撤消" nor "重做" is offered while it would change nothing.
    void undoNeverWritesOverWhatWasTypedSince() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        const auto row = [&s](int r) { return QStringList{s.text(r, 1), s.text(r, 2), s.text(r, 3), s.text(r, 4)}; };
        const auto type = [&s](int r, const QStringList &cells) {
            for (int c = 0; c < cells.size(); ++c) s.setText(r, c + 1, cells[c]);
        };
        QVERIFY(!undoOffered(*window));
        QVERIFY(!redoOffered(*window));
        type(1, {"1", "2", "8", "2"});
        QVERIFY(!undoOffered(*window));

        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        QCOMPARE(row(1), (QStringList{"", "", "", ""}));
        QVERIFY(undoOffered(*window));
        QVERIFY(!redoOffered(*window));
        window->commandBars().tool(QStringLiteral("barStandard"), QStringLiteral("miEUndo"))->trigger();
        QCOMPARE(row(1), (QStringList{"1", "2", "8", "2"}));
        QVERIFY(!undoOffered(*window));

        type(1, {"1", "2", "12", "2"});
        type(2, {"2", "3", "4", "1"});
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(row(1), (QStringList{"1", "2", "12", "2"}));
        QCOMPARE(row(2), (QStringList{"2", "3", "4", "1"}));
        QVERIFY(!undoOffered(*window));
        QVERIFY(!redoOffered(*window));

        // The first edit after a clear-all ends its undo too: Delete, a paste, a row
        // inserted. Rows appended below the last one move nothing and keep it.
        // Whether undo is offered after the clear, and after the edit that follows it.
        const auto clearThen = [&](const std::function<void()> &edit) {
            modal.answers << MessageAnswer::Ok;
            control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
            const bool afterClear = undoOffered(*window);
            edit();
            return std::pair(afterClear, undoOffered(*window));
        };
        QCOMPARE(clearThen([&] { s.setText(5, 14, QStringLiteral("3")); }), std::pair(true, false));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(5, 14), QStringLiteral("3"));
        s.setText(1, 1, QStringLiteral("1"));
        QCOMPARE(clearThen([&] { window->dispatch(QStringLiteral("miCr")); }), std::pair(true, false));
        s.setText(1, 1, QStringLiteral("1"));
        QCOMPARE(clearThen([&] { s.setText(4, 8, QStringLiteral("result typed over")); }), std::pair(true, false));
        s.setText(1, 1, QStringLiteral("1"));
        QCOMPARE(clearThen([&] { window->dispatch(QStringLiteral("miGr")); }), std::pair(true, true));
        // Another module's sheet changing leaves this one's undo alone; on screen, that
        // module offers none of its own.
        window->sheet(1).setText(1, 1, QStringLiteral("x"));
        QVERIFY(undoOffered(*window));
        window->selectModule(kEquivalentModule);
        QVERIFY(!undoOffered(*window));
        window->selectModule(kProbabilityModule);
        QVERIFY(undoOffered(*window));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 1), QStringLiteral("1"));
        // A new document drops every snapshot.
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        QVERIFY(undoOffered(*window));
        window->setUp();
        QVERIFY(!undoOffered(*window));
    }

    // The percentage sheets keep their node numbers through a clear-all; a click that
    // leaves row 1 carries its end node down into row 2's empty start node. That is the
    // sheet's doing, not the user's: undo still brings back the fixtures, and row 2's
    // start node as it was.
    void clickAfterClearLeavesTheUndo_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sheet");
        QTest::newRow("百分比法→给水计算") << "child13"
                                           << "gygszjsc1_1" << 2;
        QTest::newRow("百分比法→排水计算") << "child22"
                                           << "gygszjsc1_8" << 4;
    }
    void clickAfterClearLeavesTheUndo() {
        QFETCH(QString, module);
        QFETCH(QString, button);
        QFETCH(int, sheet);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        SheetView &view = *window->sheetView(sheet);
        // One segment 1→2 with two fixtures: the second on a row of its own, without nodes.
        s.setText(1, 1, QStringLiteral("1"));
        s.setText(1, 2, QStringLiteral("2"));
        s.setText(1, 3, QStringLiteral("洗脸盆"));
        s.setText(2, 3, QStringLiteral("淋浴器"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, button)->click();
        QCOMPARE(s.text(1, 3), QString());
        QVERIFY(undoOffered(*window));

        clickCell(view, 1, 2);
        clickCell(view, 2, 2);
        clickCell(view, 3, 2);
        QCOMPARE(s.text(2, 1), QStringLiteral("2"));  // carried down by the sheet
        QVERIFY(undoOffered(*window));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 3), QStringLiteral("洗脸盆"));
        QCOMPARE(s.text(2, 3), QStringLiteral("淋浴器"));
        QCOMPARE(s.text(2, 1), QString());
    }

    // Text typed into a cell since the clear, still in its editor, is an edit: "撤消" is
    // not offered while the editor holds it; given up (Esc) it changed nothing, and undo
    // is offered again; written into the cell (Enter), it ends the undo.
    void typedTextInAnEditorWithholdsTheUndo() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &view = *window->sheetView(0);
        s.setText(1, 1, QStringLiteral("1"));
        s.setText(1, 3, QStringLiteral("8"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        QVERIFY(undoOffered(*window));

        clickCell(view, 1, 3);
        QVERIFY(undoOffered(*window));  // an editor not typed into holds nothing new
        QTest::keyClicks(&view, QStringLiteral("5"));
        QVERIFY(view.isEditing());
        QVERIFY(!undoOffered(*window));
        QTest::keyClick(view.indexWidget(view.currentIndex()), Qt::Key_Escape);
        QVERIFY(!view.isEditing());
        QCOMPARE(s.text(1, 3), QString());
        QVERIFY(undoOffered(*window));

        QTest::keyClicks(&view, QStringLiteral("5"));
        QVERIFY(view.isEditing());
        QVERIFY(!undoOffered(*window));
        QTest::keyClick(view.indexWidget(view.currentIndex()), Qt::Key_Return);
        QTRY_VERIFY(!view.isEditing());  // the grid closes its editor once back in the event loop
        QCOMPARE(s.text(1, 3), QStringLiteral("5"));
        QVERIFY(!undoOffered(*window));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 1), QString());
    }

    // A pipe-state box still ticked over its cell when the sheet is cleared: the tick is
    // part of what the clear-all keeps, the box goes with the rows, and the next click
    // writes nothing into the cleared sheet.
    void clearAllTakesAShownBox_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("box");
        QTest::newRow("child21 全部删除") << "child21"
                                          << "Commandps_1" << 3 << 5 << "Check4";
        QTest::newRow("child22 清空->") << "child22"
                                        << "gygszjsc1_8" << 4 << 7 << "Check10";
        QTest::newRow("child41 清除数据") << "child41"
                                          << "Commandzp_1" << 7 << 5 << "Checkzp";
        QTest::newRow("child42 清除数据") << "child42"
                                          << "Commandzp_1" << 13 << 5 << "Checkzp";
    }
    void clearAllTakesAShownBox() {
        QFETCH(QString, module);
        QFETCH(QString, button);
        QFETCH(int, sheet);
        QFETCH(int, col);
        QFETCH(QString, box);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        for (int r = 1; r <= 3; ++r) {
            s.setText(r, 1, QString::number(r));
            s.setText(r, 2, QString::number(r + 1));
        }
        SheetView &v = *window->sheetView(sheet);
        clickCell(v, 2, col);
        auto *b = control<QCheckBox>(*window, box);
        QVERIFY(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(b->isChecked());
        const QString caption = b->text();

        modal.answers << MessageAnswer::Ok;
        QTest::mouseClick(control<QPushButton>(*window, button), Qt::LeftButton);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("是否删除所有数据?")});
        QVERIFY(!b->isVisible());
        clickCell(v, 3, 1);
        for (int r = 1; r <= 3; ++r) QCOMPARE(s.text(r, col), QString());

        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(2, col), caption);
        QCOMPARE(s.text(2, 1), QStringLiteral("2"));
        QCOMPARE(s.text(3, col), QString());
    }

    void undoLocksThePickersAgain() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        for (const char *module : {"child13", "child22"}) {
            const bool water = module == kPercentWaterModule;
            window->selectModule(QString::fromLatin1(module));
            CalcSheet &s = window->sheet(water ? 2 : 4);
            s.setText(1, 3, QStringLiteral("洗脸盆"));
            modal.answers << MessageAnswer::Ok;
            control<QPushButton>(*window, water ? QStringLiteral("gygszjsc1_1") : QStringLiteral("gygszjsc1_8"))
                ->click();
            QCOMPARE(s.text(1, 3), QString());
            window->dispatch(QStringLiteral("miEUndo"));
            QCOMPARE(s.text(1, 3), QStringLiteral("洗脸盆"));
        }
        QVERIFY(!control<QComboBox>(*window, QStringLiteral("Combogygs1"))->isEnabled());
        QVERIFY(!control<QFrame>(*window, QStringLiteral("Frame3"))->isEnabled());
        QVERIFY(!control<QComboBox>(*window, QStringLiteral("Combops_0"))->isEnabled());
        QVERIFY(!control<QFrame>(*window, QStringLiteral("Frame5_0"))->isEnabled());
        QVERIFY(!control<QFrame>(*window, QStringLiteral("Frame5_1"))->isEnabled());
        for (int i = 2; i <= 7; ++i)
            QVERIFY(!control<QRadioButton>(*window, QStringLiteral("Optionps_%1").arg(i))->isEnabled());
    }

    void undoWithoutFixturesLeavesThePickerUnlocked() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(kPercentWaterModule);
        window->sheet(2).setText(2, 3, QStringLiteral("洗脸盆"));  // row 1 holds none
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("gygszjsc1_1"))->click();
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(window->sheet(2).text(2, 3), QStringLiteral("洗脸盆"));
        QVERIFY(control<QComboBox>(*window, QStringLiteral("Combogygs1"))->isEnabled());
    }

    void sprinklerAndSprayKeepTheirOwnSnapshots() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        auto *clear = control<QPushButton>(*window, QStringLiteral("Commandzp_1"));
        window->sheet(7).setText(1, 3, QStringLiteral("sprinkler"));
        window->sheet(13).setText(1, 3, QStringLiteral("spray"));

        window->selectModule(kSprinklerModule);
        modal.answers << MessageAnswer::Ok;
        clear->click();
        window->selectModule(kWaterSprayModule);
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(window->sheet(13).text(1, 3), QStringLiteral("spray"));
        QCOMPARE(window->sheet(7).text(1, 3), QString());

        modal.answers << MessageAnswer::Ok;
        clear->click();
        window->selectModule(kSprinklerModule);
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(window->sheet(7).text(1, 3), QStringLiteral("sprinkler"));
        QCOMPARE(window->sheet(13).text(1, 3), QString());
    }

    // Rows appended after a clear-all move no row: undo brings rows 1 to 150 back and the
    // new rows stay empty. Something typed into them is an edit, which undo keeps.
    void undoAfterRowsWereAppended() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        for (int r = 1; r <= 150; ++r) s.setText(r, 1, QStringLiteral("n%1").arg(r));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        for (int i = 0; i < 3; ++i) window->dispatch(QStringLiteral("miGr"));
        QCOMPARE(s.rows(), 154);
        window->dispatch(QStringLiteral("miEUndo"));
        for (int r : {1, 75, 150}) QCOMPARE(s.text(r, 1), QStringLiteral("n%1").arg(r));
        for (int r = 151; r <= 153; ++r) QCOMPARE(s.text(r, 1), QString());

        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        window->dispatch(QStringLiteral("miGr"));
        s.setText(154, 1, QStringLiteral("x154"));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 1), QString());
        QCOMPARE(s.text(154, 1), QStringLiteral("x154"));
    }

    void newDocumentDropsTheSnapshots() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        s.setText(1, 1, QStringLiteral("old document"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        window->setUp();  // what "新建(N)" runs on the window
        window->selectModule(kProbabilityModule);
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 1), QString());
    }

    void modulesWithoutSnapshotUndoNothing() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->sheet(0).setText(1, 1, QStringLiteral("1"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        for (const char *key : {"child32", "child51", "child52", "child61", "child81", "a"}) {
            window->selectModule(QString::fromLatin1(key));
            window->dispatch(QStringLiteral("miEUndo"));
        }
        QCOMPARE(window->sheet(0).text(1, 1), QString());
    }
};

QTEST_MAIN(TestSheetRowsAndUndo)
#include "test_sheet_rows_undo.moc"
