// The editing commands of the sheets as the user reaches them: the clipboard through
// the Edit tools, the keys and the pop-up; Delete and cut on the recorded selection; the
// row commands with their questions; and undo of each module's clear-all.

#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/sheets/sheet_test_window.h"
#include "ui/shell/command_bars.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Dereferences the application's clipboard pointer, so it needs the application object that the
// main function at the end of the file creates before any slot runs.
QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

// Cells (r, c) of a rectangle hold "r.c".
void fillBlock(CalcSheet &s, int top, int left, int bottom, int right) {
    // Each cell gets its own position as text; for example, (3, 2) holds "3.2". Later comparisons
    // can then name cells by their expected text, and an emptied cell shows up by its name.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) s.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
}

// Which cells of a rectangle are empty, as "r.c" texts.
QStringList emptyCells(const CalcSheet &s, int top, int left, int bottom, int right) {
    // Collects names row by row, left to right within a row. Comparisons against cellNames or
    // literal lists rely on this order.
    QStringList out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (s.text(r, c).isEmpty()) out << QStringLiteral("%1.%2").arg(r).arg(c);
    return out;
}

// Lists every name of the rectangle in the same row-major order as emptyCells. When the two lists
// are equal, exactly that rectangle is empty and nothing else inside the scanned area is.
QStringList cellNames(int top, int left, int bottom, int right) {
    QStringList out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) out << QStringLiteral("%1.%2").arg(r).arg(c);
    return out;
}

// The pop-up as the user would use it: a right press in the sheet, one item chosen.
void chooseFromPopup(MainWindow &window, SheetView &view, const QString &item) {
    // The menu is never shown. The runner finds the action by its object name and triggers it. The
    // right press always lands on row 2, column 2, whatever the current cell is.
    window.sheetBehaviour().setPopupRunner(
        [&item](QMenu &menu, const QPoint &) { menu.findChild<QAction *>(item)->trigger(); });
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, cellPoint(view, 2, 2));
}

}  // namespace

// QtTest runs each private slot as one case. Most cases build a fresh window, so sheet contents do
// not carry over between them; only the shared clipboard does, which is why init empties it.
class TestSheetEditing : public QObject {
    Q_OBJECT

private slots:
    // Runs before every case, so a later copy check cannot see text left by an earlier case, and a
    // paste cannot pick it up.
    void init() { clipboard().clear(); }

    // --- Clipboard ---

    void clipboardRoundTrip() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        SheetBehaviour &b = window->sheetBehaviour();
        fillBlock(s, 3, 2, 4, 4);
        v.selectRange(3, 2, 4, 4);
        // Copy joins columns with a tab and rows with a newline, with no break after the last row:
        // two rows of three cells give "3.2\t3.3\t3.4\n4.2\t4.3\t4.4".
        b.copy(0);
        QCOMPARE(clipboard().text(), QStringLiteral("3.2\t3.3\t3.4\n4.2\t4.3\t4.4"));

        // Paste puts the clipboard's top-left cell at the current cell. With (7, 2) current, "3.4"
        // lands two columns right at (7, 4) and "4.3" one row down and one column right at (8, 3).
        v.setCurrentCell(7, 2);
        b.paste(0);
        QCOMPARE(QStringList({s.text(7, 2), s.text(7, 4), s.text(8, 3)}), QStringList({"3.2", "3.4", "4.3"}));

        // What a spreadsheet program puts on the clipboard: CR LF, a final line break.
        clipboard().setText(QStringLiteral("1.5\tDN25\r\n\t0.3\r\n"));
        // CR LF counts as one line break, and the final break adds no third row. The leading tab
        // of the second line leaves (11, 5) empty while "0.3" goes to (11, 6).
        v.setCurrentCell(10, 5);
        b.paste(0);
        QCOMPARE(QStringList({s.text(10, 5), s.text(10, 6), s.text(11, 5), s.text(11, 6), s.text(12, 5)}),
                 QStringList({"1.5", "DN25", "", "0.3", ""}));
    }

    // Sheet 0 is 151 rows by 17 columns, counting the heading row and the row-number column. A 3×3
    // paste at (150, 15) fits only its first two cells, and the sheet does not grow.
    void pasteNeverWritesOutsideTheSheet() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        // SheetData keeps cells row-major with 17 per row, so index 149 * 17 + 15 below is cell
        // (149, 15) and index 15 is heading cell (0, 15).
        const SheetData before = s.data();
        clipboard().setText(QStringLiteral("a\tb\tc\nd\te\tf\ng\th\ti"));
        v.setCurrentCell(150, 15);
        window->sheetBehaviour().paste(0);
        // Row 0 is the heading and rows 1 to 150 hold data. Columns 1 to 16 hold data after the
        // row-number column 0.
        QCOMPARE(s.rows(), 151);
        QCOMPARE(s.cols(), 17);
        QCOMPARE(QStringList({s.text(150, 15), s.text(150, 16)}), QStringList({"a", "b"}));
        QCOMPARE(s.text(149, 15), before.cells[149 * 17 + 15].text);
        QCOMPARE(s.text(0, 15), before.cells[15].text);  // heading
    }

    // No current cell is set before this paste. It still starts at (1, 1), so the heading row and
    // the row number "1" in column 0 are left as they were.
    void pasteBeforeAnyCellStartsAtTheFirstDataCell() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        const QString heading = s.text(0, 1);
        clipboard().setText(QStringLiteral("x\ty"));
        window->sheetBehaviour().paste(0);
        QCOMPARE(s.text(0, 1), heading);
        QCOMPARE(s.text(1, 0), QStringLiteral("1"));
        QCOMPARE(s.text(1, 1), QStringLiteral("x"));
        QCOMPARE(s.text(1, 2), QStringLiteral("y"));
    }

    // Clearing the clipboard again after setting the current cell makes sure the paste finds no
    // text. The cell it would write, (1, 1), keeps "5".
    void pasteOfAnEmptyClipboardChangesNothing() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        s.setText(1, 1, QStringLiteral("5"));
        window->sheetView(0)->setCurrentCell(1, 1);
        clipboard().clear();
        window->sheetBehaviour().paste(0);
        QCOMPARE(s.text(1, 1), QStringLiteral("5"));
    }

    // Sets texts in the first and last data cells, so the later cut can be checked at both ends of
    // the clipboard text.
    void selectAllReachesEveryDataCell() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        SheetBehaviour &b = window->sheetBehaviour();
        s.setText(150, 16, QStringLiteral("last"));
        s.setText(1, 1, QStringLiteral("first"));
        // Hiding rows 51 to 150 does not shrink select-all: the bounds still reach row 150.
        for (int r = 51; r <= 150; ++r) s.setRowHidden(r, true);  // rows shown "50"
        window->dispatch(QStringLiteral("miESelectAll"));
        QCOMPARE(b.selectionBounds(), (SelectionBounds{1, 1, 150, 16}));
        // The view's QRect holds columns as x and rows as y, so rows 1 to 150 by columns 1 to 16
        // become the points (1, 1) and (16, 150).
        QCOMPARE(v.selectedRange(), QRect(QPoint(1, 1), QPoint(16, 150)));
        QVERIFY(v.highlight());
        QCOMPARE(v.row(), 1);
        QCOMPARE(v.col(), 1);

        // Cutting after select-all copies the hidden rows too, giving 150 lines, and empties all
        // 150 × 16 data cells. The heading row and the row numbers stay.
        window->dispatch(QStringLiteral("miECut"));
        const QStringList lines = clipboard().text().split(u'\n');
        QCOMPARE(lines.size(), 150);
        QVERIFY(lines.first().startsWith(QStringLiteral("first\t")));
        QVERIFY(lines.last().endsWith(QStringLiteral("\tlast")));
        QCOMPARE(emptyCells(s, 1, 1, 150, 16).size(), 150 * 16);
        QCOMPARE(s.text(0, 1), QStringLiteral("前节点编号"));
        QCOMPARE(s.text(150, 0), QStringLiteral("150"));
    }

    // The QPoints in this table hold (row, col) in x and y, but the QRect for cleared cells keeps
    // Qt's x = column. The cells lambda swaps the order when building it.
    void deleteClearsTheRecordedRange_data() {
        QTest::addColumn<QPoint>("from");  // (row, col) pressed
        QTest::addColumn<QPoint>("to");    // (row, col) released
        QTest::addColumn<QRect>("cleared");
        const auto cells = [](int top, int left, int bottom, int right) {
            return QRect(QPoint(left, top), QPoint(right, bottom));
        };
        QTest::newRow("drag down") << QPoint(3, 2) << QPoint(5, 4) << cells(3, 2, 5, 4);
        QTest::newRow("drag up") << QPoint(5, 4) << QPoint(3, 2) << cells(3, 2, 5, 4);
        QTest::newRow("plain click") << QPoint(6, 3) << QPoint(6, 3) << cells(6, 3, 6, 3);
        // The press is at (5, 4) and the release is above row 1. The recorded range is cut off at
        // the first data row, so rows 1 to 5 of column 4 are cleared.
        QTest::newRow("released on the heading row") << QPoint(5, 4) << QPoint(0, 4) << cells(1, 4, 5, 4);
    }

    void deleteClearsTheRecordedRange() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, cleared);
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        fillBlock(s, 1, 1, 8, 6);
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, cellPoint(v, from.x(), from.y()));
        // A heading-row release becomes y = -5 in the viewport, just above the first data row,
        // keeping the x of the target column.
        const QPoint release = to.x() == 0 ? QPoint(cellPoint(v, 1, to.y()).x(), -5) : cellPoint(v, to.x(), to.y());
        QTest::mouseMove(v.viewport(), release);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, release);
        QTest::keyClick(&v, Qt::Key_Delete);
        // The scan includes the heading row and column 0. Those hold text, so the empty list can
        // only name the rectangle Delete cleared.
        QCOMPARE(emptyCells(s, 0, 0, 8, 6),
                 cellNames(cleared.top(), cleared.left(), cleared.bottom(), cleared.right()));
    }

    // With no mouse selection recorded, Delete empties only the first data cell (1, 1) of the
    // block.
    void deleteBeforeAnyMouseSelection() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        fillBlock(s, 1, 1, 3, 3);
        window->sheetBehaviour().deleteSelection(0);
        QCOMPARE(emptyCells(s, 1, 1, 3, 3), QStringList{QStringLiteral("1.1")});
    }

    // Rows 6 to 150 are hidden, so 200 pixels below row 5 is over no row. The release records an
    // end row of -1.
    void releaseOverNoRowCutsWithoutClearing() {
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        fillBlock(s, 1, 1, 6, 4);
        for (int r = 6; r <= 150; ++r) s.setRowHidden(r, true);
        const QPoint below = cellPoint(v, 5, 3) + QPoint(0, 200);
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, cellPoint(v, 4, 3));
        QTest::mouseMove(v.viewport(), below);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, below);
        QCOMPARE(window->sheetBehaviour().selectionBounds().endRow, -1);
        // Ctrl+X with that recorded range still copies to the clipboard, which init left empty,
        // but empties no cell.
        QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(!clipboard().text().isEmpty());  // the copy stands
        QVERIFY(emptyCells(s, 1, 1, 6, 4).isEmpty());
    }

    void keyboardSelectionAfterAMouseSelection() {
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        fillBlock(s, 1, 1, 8, 6);
        clickCell(v, 3, 2);
        // Shift+Down, then Shift+Right, grows the selection from (3, 2) to (4, 3), leaving (4, 3)
        // as the current cell.
        QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard().text(), QStringLiteral("3.2\t3.3\n4.2\t4.3"));
        // Delete keeps to the selection the user now sees.
        QTest::keyClick(&v, Qt::Key_Delete);
        QCOMPARE(emptyCells(s, 1, 1, 8, 6), QStringList({"3.2", "3.3", "4.2", "4.3"}));
        // Arrows alone leave one cell selected elsewhere: that cell is what Delete empties.
        // (Leaving row 4 carries its emptied end node into row 5's start node.)
        QTest::keyClick(&v, Qt::Key_Down);
        QTest::keyClick(&v, Qt::Key_Down);
        // Two plain Down presses from (4, 3) leave (6, 3) current, and only that cell is emptied
        // here.
        QTest::keyClick(&v, Qt::Key_Delete);
        QCOMPARE(emptyCells(s, 1, 1, 8, 6), QStringList({"3.2", "3.3", "4.2", "4.3", "5.1", "6.3"}));
    }

    void keysInASheet_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        // The modifiers are kept as plain ints so they can travel through the data table. The rows
        // marked "none" show that an extra Shift or Alt stops the shortcut.
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "copy";
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << "copy";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "cut";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "paste";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << "paste";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "delete";
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << "delete";
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << "delete";
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << (ctrl | shift) << "none";
        QTest::newRow("Ctrl+Alt+V") << int(Qt::Key_V) << (ctrl | alt) << "none";
    }

    void keysInASheet() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        fillBlock(s, 1, 1, 6, 6);
        // The drag records the 2×2 block from (3, 2) to (4, 3) as the selection every key acts on.
        dragCells(v, 3, 2, 4, 3);
        // The single-cell clipboard text tells a paste apart from a copy. A copy or cut replaces
        // "P", while Delete and the "none" keys leave it.
        clipboard().setText(QStringLiteral("P"));
        // Counts runs of the window's Edit tools. The key must act once, inside the sheet, and not
        // also through a tool.
        QSignalSpy tools(&window->commandBars(), &CommandBars::toolClicked);
        QTest::keyClick(&v, static_cast<Qt::Key>(key), Qt::KeyboardModifiers::fromInt(modifiers));

        const QString block = QStringLiteral("3.2\t3.3\n4.2\t4.3");
        const QStringList blockCells{"3.2", "3.3", "4.2", "4.3"};
        // One key press, one action: the window's Edit tools did not run it again.
        QCOMPARE(tools.count(), 0);
        if (action == QLatin1String("copy")) {
            QCOMPARE(clipboard().text(), block);
            QVERIFY(emptyCells(s, 1, 1, 6, 6).isEmpty());
        } else if (action == QLatin1String("cut")) {
            QCOMPARE(clipboard().text(), block);
            QCOMPARE(emptyCells(s, 1, 1, 6, 6), blockCells);
        } else if (action == QLatin1String("paste")) {
            // A one-cell paste writes only the block's top-left cell (3, 2). It is not repeated
            // over the selection, so (3, 3) keeps "3.3".
            QCOMPARE(s.text(3, 2), QStringLiteral("P"));
            QCOMPARE(s.text(3, 3), QStringLiteral("3.3"));
        } else if (action == QLatin1String("delete")) {
            // Delete empties the same block as cut, but it leaves the clipboard alone.
            QCOMPARE(clipboard().text(), QStringLiteral("P"));
            QCOMPARE(emptyCells(s, 1, 1, 6, 6), blockCells);
        } else {
            QCOMPARE(clipboard().text(), QStringLiteral("P"));
            QVERIFY(emptyCells(s, 1, 1, 6, 6).isEmpty());
        }
    }

    void selectAllKeyIsTheEditTool() {
        const auto window = shownMainWindow();
        SheetView &v = *window->sheetView(0);
        clickCell(v, 4, 4);
        QSignalSpy tools(&window->commandBars(), &CommandBars::toolClicked);
        // Unlike the other editing keys, Ctrl+A goes through the Edit tool. The spy sees exactly
        // one click, carrying the tool's name.
        QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tools.count(), 1);
        QCOMPARE(tools.first().first().toString(), QStringLiteral("miESelectAll"));
        // The earlier click at (4, 4) does not limit select-all, which covers all 150 rows and 16
        // columns.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{1, 1, 150, 16}));
    }

    void editToolsActOnTheCurrentSheet() {
        const auto window = makeMainWindow();
        // This module shows sheet 13. Sheet 7 is filled the same way only to prove the tools never
        // reach it.
        window->selectModule(QStringLiteral("child42"));
        fillBlock(window->sheet(13), 1, 1, 2, 2);
        fillBlock(window->sheet(7), 1, 1, 2, 2);
        window->sheetView(13)->selectRange(1, 1, 2, 2);
        window->dispatch(QStringLiteral("miECopy"));
        QCOMPARE(clipboard().text(), QStringLiteral("1.1\t1.2\n2.1\t2.2"));
        window->dispatch(QStringLiteral("miESelectAll"));
        window->dispatch(QStringLiteral("miECut"));
        // Select-all followed by cut on the current sheet empties all four filled cells of sheet
        // 13.
        QCOMPARE(emptyCells(window->sheet(13), 1, 1, 2, 2).size(), 4);
        QVERIFY(emptyCells(window->sheet(7), 1, 1, 2, 2).isEmpty());
    }

    void popupActsOnTheSheetShown() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(QStringLiteral("child21"));
        CalcSheet &s = window->sheet(3);
        SheetView &v = *window->sheetView(3);
        // The module child21 shows sheet 3. Sheet 0 is filled too, so the final check can prove
        // the popup never wrote to it.
        fillBlock(s, 1, 3, 3, 5);
        fillBlock(window->sheet(0), 1, 1, 3, 3);
        dragCells(v, 1, 3, 2, 4);
        chooseFromPopup(*window, v, QStringLiteral("mnuECopy"));
        QCOMPARE(clipboard().text(), QStringLiteral("1.3\t1.4\n2.3\t2.4"));
        // Each right press starts the recorded selection again at the current cell.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{2, 4, 2, 4}));
        dragCells(v, 1, 3, 2, 4);
        chooseFromPopup(*window, v, QStringLiteral("mnuECut"));
        QCOMPARE(emptyCells(s, 1, 3, 3, 5), QStringList({"1.3", "1.4", "2.3", "2.4"}));
        v.setCurrentCell(3, 5);
        chooseFromPopup(*window, v, QStringLiteral("mnuEPaste"));
        // The cut block "1.3 1.4 / 2.3 2.4" pasted at (3, 5) puts its bottom-right "2.4" one row
        // down and one column right, at (4, 6).
        QCOMPARE(s.text(4, 6), QStringLiteral("2.4"));
        chooseFromPopup(*window, v, QStringLiteral("mnuESelectAll"));
        // Sheet 3 has 14 data columns, so select-all there ends at column 14 rather than 16.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{1, 1, 150, 14}));
        // The queued answer "2" is taken by the fill command's input question. Rows 1 and 2 then
        // get numbers r and r + 1 in columns 1 and 2.
        modal.inputs << QStringLiteral("2");
        chooseFromPopup(*window, v, QStringLiteral("mnutc"));
        QCOMPARE(modal.shown.last().title, QStringLiteral("提示-输入要填充的行数"));
        QCOMPARE(QStringList({s.text(1, 1), s.text(1, 2), s.text(2, 1), s.text(2, 2)}),
                 QStringList({"1", "2", "2", "3"}));
        QVERIFY(emptyCells(window->sheet(0), 1, 1, 3, 3).isEmpty());  // the hidden sheet
    }

    // With the root selected, the sheet on screen belongs to no module: every clipboard
    // and Delete command leaves every sheet alone.
    void rootSelectedEditsNothing() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(QStringLiteral("child21"));
        SheetView &v = *window->sheetView(3);
        fillBlock(window->sheet(3), 1, 1, 3, 3);
        fillBlock(window->sheet(0), 1, 1, 3, 3);
        dragCells(v, 1, 1, 2, 2);
        // Selecting the root leaves sheet 3 on screen with the range dragged earlier still
        // recorded. Every command below must ignore it.
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(window->moduleKey(), QStringLiteral("a"));
        clipboard().setText(QStringLiteral("P"));
        // Whole-sheet snapshots let the final checks compare every cell at once, not only the
        // filled block.
        const SheetData shown = window->sheet(3).data();
        const SheetData first = window->sheet(0).data();

        for (const char *tool : {"miECut", "miECopy", "miEPaste", "miESelectAll"})
            window->dispatch(QString::fromLatin1(tool));
        QTest::keyClick(&v, Qt::Key_Delete);
        QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(&v, Qt::Key_V, Qt::ControlModifier);
        for (const char *item : {"mnuECut", "mnuEPaste", "mnuESelectAll"})
            chooseFromPopup(*window, v, QString::fromLatin1(item));

        QVERIFY(window->sheet(3).data() == shown);
        QVERIFY(window->sheet(0).data() == first);
        // The clipboard still holding "P" shows that neither copy nor cut reached it, and that
        // nothing was pasted over the sheets.
        QCOMPARE(clipboard().text(), QStringLiteral("P"));
    }

    // --- Row commands ---

    void fillAsksThenNumbers() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        // Answer "3" numbers rows 1 to 3 with their own row number in column 1 and the next one in
        // column 2, and leaves row 4 empty.
        modal.inputs << QStringLiteral("3");
        window->dispatch(QStringLiteral("miZdtc"));
        QCOMPARE(modal.shown.size(), 1);
        QCOMPARE(modal.shown.first().kind, QStringLiteral("input"));
        QCOMPARE(modal.shown.first().text, QStringLiteral("    请输入要自动填充的行数，填充部分将使用数字编号！"));
        QCOMPARE(modal.shown.first().title, QStringLiteral("提示-输入要填充的行数"));
        QCOMPARE(QStringList({s.text(1, 1), s.text(1, 2), s.text(2, 1), s.text(2, 2), s.text(3, 1), s.text(3, 2)}),
                 QStringList({"1", "2", "2", "3", "3", "4"}));
        QCOMPARE(s.text(4, 1), QString());

        // The answer "2.5" is given in module child12, on sheet 1. It fills through row 3 and not
        // row 4.
        modal.inputs << QStringLiteral("2.5");
        window->selectModule(QStringLiteral("child12"));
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
        // View rows count from 0, so view row 49 is sheet row 50, the last one shown after the
        // answer "50".
        QVERIFY(!v.isRowHidden(49));  // sheet row 50
        QVERIFY(v.isRowHidden(50));
        QVERIFY(v.isRowHidden(149));
        // An answer larger than the 150 data rows shows every row again.
        modal.inputs << QStringLiteral("200");
        window->dispatch(QStringLiteral("miSz"));
        QVERIFY(!v.isRowHidden(149));
        // No answer is queued, so the question counts as cancelled, and the rows shown do not
        // change.
        window->dispatch(QStringLiteral("miSz"));  // cancelled
        QVERIFY(!v.isRowHidden(149));
    }

    void appendInsertDelete() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        // Gives every row different node texts, so the checks below can tell which old row ended
        // up where after an insert or a delete.
        for (int r = 1; r <= 150; ++r) {
            s.setText(r, 1, QStringLiteral("a%1").arg(r));
            s.setText(r, 2, QStringLiteral("b%1").arg(r));
        }
        v.setCurrentCell(5, 3);

        // Append adds row 151 at the end: rows() goes from 151 to 152, counting the heading, and
        // the current row stays 5.
        window->dispatch(QStringLiteral("miGr"));
        QCOMPARE(s.rows(), 152);
        QCOMPARE(s.text(151, 0), QStringLiteral("151"));
        QCOMPARE(v.row(), 5);

        // Insert adds an empty row at the current row 5 and pushes the old row 5 down to 6. The
        // current cell and the bold row heading follow it to row 6.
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
        // After the insert, row r above 5 holds "a(r-1)", so row 10 holds "a9". Deleting it lifts
        // "a10" from row 11 to row 10 and renumbers the rows, so the last number is again 151.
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
        // 149 deletions take the 150 data rows down to one, with no box shown.
        for (int i = 0; i < 149; ++i) window->dispatch(QStringLiteral("miSr"));
        QCOMPARE(s.rows(), 2);
        QVERIFY(modal.shown.isEmpty());
        // The 150th delete is refused with one box, and the single data row and its number stay.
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
        // Five tools run with the root selected. Only the fill and rows-shown tools take the two
        // queued answers; the sheet stays unchanged.
        for (const char *tool : {"miZdtc", "miSz", "miGr", "miCr", "miSr"}) window->dispatch(QString::fromLatin1(tool));
        QCOMPARE(modal.shown.size(), 2);  // the two questions are still asked
        QVERIFY(window->sheet(0).data() == before);
    }

    void shownBoxBelongsToItsRowBeforeAnInsert() {
        const auto window = shownMainWindow();
        window->selectModule(QStringLiteral("child21"));
        clickCell(*window->sheetView(3), 3, 5);
        // The box belongs to cell (3, 5) of sheet 3 and only shows for that cell.
        auto *box = control<QCheckBox>(*window, QStringLiteral("Check4"));
        QVERIFY(box->isVisible());
        box->setChecked(true);
        window->dispatch(QStringLiteral("miCr"));
        QVERIFY(!box->isVisible());
        QCOMPARE(window->sheet(3).text(3, 5), QString());
        // The checked box's text ends up in row 4, where its row moved, while the inserted row 3
        // is empty. The box was hidden by the insert.
        QCOMPARE(window->sheet(3).text(4, 5), QStringLiteral("横管"));
    }

    // --- Undo of clear-all ---

    void undoAfterClearAll_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("sheet");
        // These are the columns whose texts undo brings back. The computed column is emptied by
        // clear-all but not restored. Modules child41 and child42 share one clear button but clear
        // different sheets.
        QTest::addColumn<QList<int>>("saved");
        QTest::addColumn<int>("computed");  // emptied, not saved
        QTest::newRow("child11") << "child11"
                                 << "Command1_1" << 0 << QList<int>{1, 2, 3, 4, 14} << 10;
        QTest::newRow("child12") << "child12"
                                 << "Command2_1" << 1 << QList<int>{1, 2, 3, 9} << 5;
        QTest::newRow("child13") << "child13"
                                 << "gygszjsc1_1" << 2 << QList<int>{1, 2, 3, 4, 5, 6, 12} << 8;
        QTest::newRow("child21") << "child21"
                                 << "Commandps_1" << 3 << QList<int>{1, 2, 3, 4, 5, 9, 12} << 7;
        QTest::newRow("child22") << "child22"
                                 << "gygszjsc1_8" << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 14} << 9;
        QTest::newRow("child31") << "child31"
                                 << "Commandrs_1" << 5 << QList<int>{1, 2, 3, 4, 14} << 10;
        QTest::newRow("child41") << "child41"
                                 << "Commandzp_1" << 7 << QList<int>{1, 2, 3, 4, 5, 6, 7} << 9;
        QTest::newRow("child42") << "child42"
                                 << "Commandzp_1" << 13 << QList<int>{1, 2, 3, 4, 5, 6, 7} << 9;
    }

    void undoAfterClearAll() {
        QFETCH(QString, module);
        QFETCH(QString, button);
        QFETCH(int, sheet);
        QFETCH(QList<int>, saved);
        QFETCH(int, computed);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->selectModule(module);
        CalcSheet &s = window->sheet(sheet);
        auto *clear = control<QPushButton>(*window, button);
        const auto text = [](int r, int c) { return QStringLiteral("%1:%2").arg(r).arg(c); };
        // Fills all 150 rows, so the restore checks at rows 1, 2 and 150 cover the top and bottom
        // of the sheet.
        for (int r = 1; r <= 150; ++r) {
            for (int c : saved) s.setText(r, c, text(r, c));
            s.setText(r, computed, QStringLiteral("9.99"));
        }

        // Undo before any clear-all leaves the sheet as it is.
        const SheetData before = s.data();
        // With no clear-all yet there is nothing to undo, and the whole sheet compares equal.
        window->dispatch(QStringLiteral("miEUndo"));
        QVERIFY(s.data() == before);

        // The queued Ok answers the clear-all question, and clear-all empties computed and saved
        // columns alike; column 3 is saved in every row of the table.
        modal.answers << MessageAnswer::Ok;
        clear->click();
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("是否删除所有数据?")});
        QCOMPARE(s.text(1, computed), QString());
        QCOMPARE(s.text(150, 3), QString());

        // New texts, then a clear-all answered Cancel: the sheet and the snapshot stay.
        s.setText(1, 3, QStringLiteral("new"));
        // Cancel keeps "new" and also keeps the first clear-all's snapshot. The undo below
        // therefore still brings back "1:3" over "new".
        modal.answers << MessageAnswer::Cancel;
        clear->click();
        QCOMPARE(s.text(1, 3), QStringLiteral("new"));

        window->dispatch(QStringLiteral("miEUndo"));
        for (int r : {1, 2, 150})
            for (int c : saved) QCOMPARE(s.text(r, c), text(r, c));
        QCOMPARE(s.text(1, computed), QString());
        const SheetData once = s.data();
        // The snapshot is used up by the first undo, so a second undo changes nothing.
        window->dispatch(QStringLiteral("miEUndo"));
        QVERIFY(s.data() == once);
    }

    void undoLocksThePickersAgain() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        for (const char *module : {"child13", "child22"}) {
            const bool water = module == QLatin1String("child13");
            window->selectModule(QString::fromLatin1(module));
            // Module child13 uses sheet 2 and child22 uses sheet 4. Each gets one fixture name in
            // row 1 before its own clear-all.
            CalcSheet &s = window->sheet(water ? 2 : 4);
            s.setText(1, 3, QStringLiteral("洗脸盆"));
            modal.answers << MessageAnswer::Ok;
            control<QPushButton>(*window, water ? QStringLiteral("gygszjsc1_1") : QStringLiteral("gygszjsc1_8"))
                ->click();
            QCOMPARE(s.text(1, 3), QString());
            window->dispatch(QStringLiteral("miEUndo"));
            QCOMPARE(s.text(1, 3), QStringLiteral("洗脸盆"));
        }
        // After both undos restore a fixture in row 1, every picker control of both modules is
        // disabled again.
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
        window->selectModule(QStringLiteral("child13"));
        // The fixture goes into row 2 only. After undo, the picker below is still enabled, unlike
        // after the restores in undoLocksThePickersAgain.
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

        window->selectModule(QStringLiteral("child41"));
        modal.answers << MessageAnswer::Ok;
        // Clear-all in child41 empties sheet 7 only. Undo from child42 then restores nothing, and
        // sheet 13 keeps its text.
        clear->click();
        window->selectModule(QStringLiteral("child42"));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(window->sheet(13).text(1, 3), QStringLiteral("spray"));
        QCOMPARE(window->sheet(7).text(1, 3), QString());

        modal.answers << MessageAnswer::Ok;
        // The same button in child42 now empties sheet 13. Undo back in child41 restores sheet 7
        // from its own snapshot and leaves sheet 13 empty.
        clear->click();
        window->selectModule(QStringLiteral("child41"));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(window->sheet(7).text(1, 3), QStringLiteral("sprinkler"));
        QCOMPARE(window->sheet(13).text(1, 3), QString());
    }

    void undoAfterRowsWereAppended() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        for (int r = 1; r <= 150; ++r) s.setText(r, 1, QStringLiteral("n%1").arg(r));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        // Three appends after the clear give 153 data rows, 154 counting the heading. The new rows
        // 151 to 153 are not in the snapshot.
        for (int i = 0; i < 3; ++i) window->dispatch(QStringLiteral("miGr"));
        QCOMPARE(s.rows(), 154);
        for (int r = 151; r <= 153; ++r) s.setText(r, 1, QStringLiteral("x%1").arg(r));
        // Undo restores rows 1 to 150 from the snapshot and keeps the texts typed into the
        // appended rows.
        window->dispatch(QStringLiteral("miEUndo"));
        for (int r : {1, 75, 150}) QCOMPARE(s.text(r, 1), QStringLiteral("n%1").arg(r));
        for (int r = 151; r <= 153; ++r) QCOMPARE(s.text(r, 1), QStringLiteral("x%1").arg(r));
    }

    void newDocumentDropsTheSnapshots() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        s.setText(1, 1, QStringLiteral("old document"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        // After the window's setUp, undo in child11 leaves (1, 1) empty: the clear-all snapshot
        // from before is no longer restored.
        window->setUp();  // what "新建(N)" runs on the window
        window->selectModule(QStringLiteral("child11"));
        window->dispatch(QStringLiteral("miEUndo"));
        QCOMPARE(s.text(1, 1), QString());
    }

    void modulesWithoutSnapshotUndoNothing() {
        ScriptedModal modal;
        const auto window = makeMainWindow();
        window->sheet(0).setText(1, 1, QStringLiteral("1"));
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*window, QStringLiteral("Command1_1"))->click();
        // None of these modules, the root included, restores sheet 0 from child11's snapshot, so
        // its cell stays empty.
        for (const char *key : {"child32", "child51", "child52", "child61", "child81", "a"}) {
            window->selectModule(QString::fromLatin1(key));
            window->dispatch(QStringLiteral("miEUndo"));
        }
        QCOMPARE(window->sheet(0).text(1, 1), QString());
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestSheetEditing)
#include "test_sheet_editing.moc"
