// The clipboard of the sheets as the user reaches it: through the Edit tools, the keys
// and the pop-up; Delete and cut on the recorded selection; the sheet on screen with the
// root selected.

#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "support/scripted_modal.h"
#include "ui/base/list_control.h"
#include "ui/sheets/sheet_test_window.h"
#include "ui/shell/command_bars.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Every test reads and writes the one application clipboard through this reference, so a test sees
// what the sheet code put there and can set what a paste will find.
QClipboard &clipboard() { return *QGuiApplication::clipboard(); }

// Cells (r, c) of a rectangle hold "r.c".
void fillBlock(CalcSheet &s, int top, int left, int bottom, int right) {
    // Each cell gets its own coordinates as text, so a test can tell from a cell's value which
    // source cell it came from, and where a paste or cut moved it.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) s.setText(r, c, QStringLiteral("%1.%2").arg(r).arg(c));
}

// Which cells of a rectangle are empty, as "r.c" texts.
QStringList emptyCells(const CalcSheet &s, int top, int left, int bottom, int right) {
    // The names come out row by row, left to right, in the same order cellNames builds them, so
    // the two lists can be compared whole.
    QStringList out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c)
            if (s.text(r, c).isEmpty()) out << QStringLiteral("%1.%2").arg(r).arg(c);
    return out;
}

// Gives the names of every cell in the rectangle, in the same row-major order as emptyCells, so a
// cleared rectangle can be written as its corners.
QStringList cellNames(int top, int left, int bottom, int right) {
    QStringList out;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) out << QStringLiteral("%1.%2").arg(r).arg(c);
    return out;
}

// The pop-up as the user would use it: a right press in the sheet, one item chosen.
void chooseFromPopup(MainWindow &window, SheetView &view, const QString &item) {
    // The runner takes the place of showing the menu: it fires the item whose object name matches.
    // The lambda holds item by reference, so it is only good while this call runs.
    window.sheetBehaviour().setPopupRunner(
        [&item](QMenu &menu, const QPoint &) { menu.findChild<QAction *>(item)->trigger(); });
    // The right press lands on cell (row 2, column 2); cellPoint takes the row before the column.
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, cellPoint(view, 2, 2));
}

}  // namespace

// Each slot is a Qt Test case. The data functions ending in _data feed their namesake one row at a
// time, and init runs before each case.
class TestSheetClipboard : public QObject {
    Q_OBJECT

private slots:
    // The clipboard outlives every window, so it is emptied before each case; otherwise a paste
    // could pick up text a previous case left behind.
    void init() { clipboard().clear(); }

    // --- Clipboard ---

    void clipboardRoundTrip() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        SheetBehaviour &b = window->sheetBehaviour();
        fillBlock(s, 3, 2, 4, 4);
        v.selectRange(3, 2, 4, 4);
        b.copy(0);
        // Copy joins cells with tabs and rows with LF, with no line break after the last row.
        QCOMPARE(clipboard().text(), QStringLiteral("3.2\t3.3\t3.4\n4.2\t4.3\t4.4"));

        v.setCurrentCell(7, 2);
        // The block lands with its top-left at the current cell, four rows lower than where it was
        // copied: 3.2 goes to (7,2), 3.4 to (7,4) and 4.3 to (8,3).
        b.paste(0);
        QCOMPARE(QStringList({s.text(7, 2), s.text(7, 4), s.text(8, 3)}), QStringList({"3.2", "3.4", "4.3"}));

        // What a spreadsheet program puts on the clipboard: CR LF, a final line break.
        clipboard().setText(QStringLiteral("1.5\tDN25\r\n\t0.3\r\n"));
        // The CRs are dropped, so (10,6) reads "DN25". The leading tab leaves (11,5) empty and
        // puts 0.3 in (11,6). The final line break adds no row, so (12,5) stays empty.
        v.setCurrentCell(10, 5);
        b.paste(0);
        QCOMPARE(QStringList({s.text(10, 5), s.text(10, 6), s.text(11, 5), s.text(11, 6), s.text(12, 5)}),
                 QStringList({"1.5", "DN25", "", "0.3", ""}));
    }

    // A paste below the last row grows the sheet by the rows it needs, set up as "添加一排"
    // sets them up; nothing goes beyond the last column, which the box says, or into the
    // headings.
    void pasteBelowTheLastRowGrowsTheSheet() {
        // Message boxes raised during the case are recorded by this object and not shown, so
        // messageTexts can be checked afterwards.
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        // A copy taken before the paste, to check that the cells around the pasted block keep
        // their text.
        const SheetData before = s.data();
        clipboard().setText(QStringLiteral("a\tb\tc\nd\te\tf\ng\th\ti"));
        // The sheet has 17 columns, 0 to 16. Three columns starting at 15 reach column 17, so "c",
        // "f" and "i" are dropped and the box counts one column. Three rows starting at 150 need
        // rows up to 152, so the row count grows to 153.
        v.setCurrentCell(150, 15);
        window->sheetBehaviour().paste(0);
        QCOMPARE(s.rows(), 153);
        QCOMPARE(s.cols(), 17);
        QCOMPARE(modal.messageTexts(), QStringList{QStringLiteral("粘贴的数据超出了表格的最后一列，最后1列未粘贴。")});
        QCOMPARE(QStringList({s.text(150, 15), s.text(150, 16), s.text(151, 15), s.text(152, 16)}),
                 QStringList({"a", "b", "d", "h"}));
        // The cells are stored row by row, 17 to a row, so row 149, column 15 sits at index 149 ×
        // 17 + 15. The row just above the paste is untouched.
        QCOMPARE(s.text(149, 15), before.cells[149 * 17 + 15].text);
        // Index 15 is row 0, column 15: the heading row keeps its text.
        QCOMPARE(s.text(0, 15), before.cells[15].text);  // heading

        // A second window is grown by the same two rows through the menu command, so the pasted
        // rows' row number, height, hidden state and every background can be compared with rows
        // made the usual way.
        const auto appended = makeMainWindow();
        appended->dispatch(QStringLiteral("miGr"));
        appended->dispatch(QStringLiteral("miGr"));
        const CalcSheet &a = appended->sheet(0);
        QCOMPARE(a.rows(), s.rows());
        for (int r = 151; r <= 152; ++r) {
            QCOMPARE(s.text(r, 0), a.text(r, 0));
            QCOMPARE(s.rowHeight(r), a.rowHeight(r));
            QCOMPARE(s.rowHidden(r), a.rowHidden(r));
            for (int c = 0; c < s.cols(); ++c) QCOMPARE(s.background(r, c), a.background(r, c));
        }
    }

    // 200 rows copied from a spreadsheet into a sheet of 150 land whole; the document keeps
    // them, and a clear-all and its undo take in every row.
    void pasteOf200RowsLandsWhole() {
        ScriptedModal modal;
        QTemporaryDir dir;
        // The file lives in a temporary directory that is removed with dir at the end of the case.
        const QString path = dir.filePath(QStringLiteral("200.tvr"));
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        QStringList lines;
        // Each line holds its line number in its first field and the next number in its second, so
        // a row's first cell tells which clipboard line it came from.
        for (int r = 1; r <= 200; ++r) lines << QStringLiteral("%1\t%2\t10.4\t2").arg(r).arg(r + 1);
        // CR LF between lines and after the last one, as in the round-trip case; the final break
        // must not add a row 201.
        clipboard().setText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        window->sheetView(0)->setCurrentCell(1, 1);
        window->dispatch(QStringLiteral("miEPaste"));
        QCOMPARE(s.lastRow(), 200);
        QStringList landed;
        for (int r = 1; r <= 200; ++r)
            landed << QStringList({s.text(r, 1), s.text(r, 2), s.text(r, 3), s.text(r, 4)}).join(u'\t');
        QCOMPARE(landed, lines);
        // Column 0 of the new rows carries the row number, so row 200 reads "200".
        QCOMPARE(s.text(200, 0), QStringLiteral("200"));
        QVERIFY(window->isModified());

        // Saving and reopening must keep all 200 rows, so the reopened sheet's data has to equal
        // the pasted one.
        QVERIFY(window->saveProject(path));
        const auto opened = makeMainWindow();
        QVERIFY(opened->openProject(path));
        CalcSheet &o = opened->sheet(0);
        QVERIFY(o.data() == s.data());

        // The button asks first; the scripted Ok answers the box so the clear goes ahead.
        modal.answers << MessageAnswer::Ok;
        control<QPushButton>(*opened, QStringLiteral("Command1_1"))->click();
        // Row 200, past the sheet's first 150 rows, is cleared too.
        QCOMPARE(o.text(200, 1), QString());
        // Undo brings back every row, up to the last, so the data again equals the saved sheet.
        opened->dispatch(QStringLiteral("miEUndo"));
        QVERIFY(o.data() == s.data());
    }

    // A sheet holds at most 9,999 rows: a paste that needs more says how many of its rows
    // it left out; one that fits, however close, says nothing.
    void pasteBeyondTheLastRowSaysWhatItLeftOut_data() {
        // lines is the number of clipboard lines, atRow the row the paste starts at, boxes the
        // message texts expected.
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("atRow");
        QTest::addColumn<QStringList>("boxes");
        // Rows 1 to 10,010 would be needed; 10,010 − 9,999 = 11 rows are left out.
        QTest::newRow("10,010 rows at row 1")
            << 10010 << 1 << QStringList{QStringLiteral("粘贴的数据超出了9999行，最后11行未粘贴。")};
        QTest::newRow("9,999 rows at row 1") << 9999 << 1 << QStringList{};
        // Rows 5 to 5 + 9,995 − 1 = 9,999 fit exactly, so no box appears.
        QTest::newRow("9,995 rows at row 5") << 9995 << 5 << QStringList{};
        // 5 + 9,996 − 1 = 10,000 is one row past the limit, so one row is left out.
        QTest::newRow("9,996 rows at row 5")
            << 9996 << 5 << QStringList{QStringLiteral("粘贴的数据超出了9999行，最后1行未粘贴。")};
    }
    void pasteBeyondTheLastRowSaysWhatItLeftOut() {
        QFETCH(int, lines);
        QFETCH(int, atRow);
        QFETCH(QStringList, boxes);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        QStringList text;
        for (int r = 1; r <= lines; ++r) text << QStringLiteral("%1\t%2\t10.4\t2").arg(r).arg(r + 1);
        // Plain LF line breaks, with no final break, so the clipboard holds exactly lines rows.
        clipboard().setText(text.join(u'\n'));
        window->sheetView(0)->setCurrentCell(atRow, 1);
        window->dispatch(QStringLiteral("miEPaste"));
        QCOMPARE(modal.messageTexts(), boxes);
        if (!boxes.isEmpty()) QCOMPARE(modal.shown.first().title, QStringLiteral("提示"));
        // The last row filled is the paste's end row, cut at 9,999: 5 + 9,996 − 1 = 10,000 becomes
        // 9,999.
        QCOMPARE(s.lastRow(), std::min(atRow + lines - 1, 9999));
        QCOMPARE(s.text(atRow, 1), QStringLiteral("1"));
        // The first field of each line is its line number, so the last row holds lastRow − atRow +
        // 1; in the 9,996-line case that is 9,999 − 5 + 1 = 9,995.
        QCOMPARE(s.text(s.lastRow(), 1), QString::number(s.lastRow() - atRow + 1));
    }

    // A floor the sprinkler run computed (the K it wrote is the panel's) copied as the
    // floor above keeps following the panel: after 仓库危险级Ⅲ级-发泡类 is picked, the
    // next press gives the pasted heads K 200 as it gives the copied ones. The same text
    // pasted from elsewhere is typed, and its K stays.
    void copiedRunDefaultsFollowThePanel_data() {
        QTest::addColumn<bool>("fromElsewhere");
        QTest::newRow("copied in the program") << false;
        QTest::newRow("the same text from another program") << true;
    }
    void copiedRunDefaultsFollowThePanel() {
        QFETCH(bool, fromElsewhere);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        // Sheet 7 is the one this module's calculate button works on in this case.
        window->selectModule(kSprinklerModule);
        CalcSheet &s = window->sheet(7);
        SheetView &v = *window->sheetView(7);
        // Two rows of node numbers and one value each; the run fills column 4.
        const QStringList floor[] = {{"1", "2", "3.5"}, {"2", "3", "3.0"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 3; ++c) s.setText(r, c, floor[r - 1][c - 1]);
        auto *calculate = control<QPushButton>(*window, QStringLiteral("Commandzp_0"));
        calculate->click();
        QCOMPARE(s.text(1, 4), QStringLiteral("80"));
        // The 80 in column 4 is marked as written by the run, not typed.
        QVERIFY(s.holdsRunDefault(1, 4));

        // Columns 1 to 7 are copied, so the marked column 4 goes along.
        v.selectRange(1, 1, 2, 7);
        window->dispatch(QStringLiteral("miECopy"));
        // Putting the text back through setText replaces whatever else the copy put on the
        // clipboard, so the paste then gets only plain text, as it would from another program.
        if (fromElsewhere) clipboard().setText(clipboard().text());
        v.setCurrentCell(3, 1);
        window->dispatch(QStringLiteral("miEPaste"));
        QCOMPARE(s.text(3, 4), QStringLiteral("80"));
        // The pasted 80 keeps the run's mark only when it was copied within the program.
        QCOMPARE(s.holdsRunDefault(3, 4), !fromElsewhere);
        // The floor above: its own node numbers, below the copied floor's outlet.
        const QStringList above[] = {{"3", "4"}, {"4", "5"}};
        // Renumbered so rows 3 and 4 form their own floor, joined to the copied one.
        for (int r = 3; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c) s.setText(r, c, above[r - 3][c - 1]);

        // Picking this class sets the panel's K to 200, as the next check shows.
        QVERIFY(setListText(control<QComboBox>(*window, QStringLiteral("Combo3_5")),
                            QStringLiteral("仓库危险级Ⅲ级-发泡类")));
        QCOMPARE(control<QLineEdit>(*window, QStringLiteral("Textzp_1"))->text(), QStringLiteral("200"));
        calculate->click();
        for (int r = 1; r <= 2; ++r) QCOMPARE(s.text(r, 4), QStringLiteral("200"));
        // Rows still marked as run defaults follow the new K; the typed 80 from another program
        // stays.
        for (int r = 3; r <= 4; ++r)
            QCOMPARE(s.text(r, 4), fromElsewhere ? QStringLiteral("80") : QStringLiteral("200"));
    }

    // The water-spray sheet hides its head-coefficient column (the panel's K serves every
    // nozzle): a paste of sprinkler rows, marked or typed, leaves it as it was and fills
    // the columns on either side.
    void pasteLeavesAHiddenColumnAlone_data() {
        QTest::addColumn<bool>("marked");
        QTest::newRow("copied in the program, K a run's default") << true;
        QTest::newRow("text from elsewhere") << false;
    }
    void pasteLeavesAHiddenColumnAlone() {
        QFETCH(bool, marked);
        ScriptedModal modal;
        const auto window = makeMainWindow();
        CalcSheet &sprinklers = window->sheet(7);
        CalcSheet &spray = window->sheet(13);
        // Column 4 of the spray sheet is hidden from the start; the case depends on that.
        QVERIFY(!spray.colShown(4));
        window->selectModule(kSprinklerModule);
        const QStringList row{"1", "2", "3.5", "80", "有出流", "0.5", "1.2"};
        for (int c = 1; c <= 7; ++c) sprinklers.setText(1, c, row[c - 1]);
        // In the marked row the 80 in column 4 counts as a run default, as after a calculate.
        if (marked) sprinklers.setRunDefault(1, 4, QStringLiteral("80"));
        window->sheetView(7)->selectRange(1, 1, 1, 7);
        window->dispatch(QStringLiteral("miECopy"));
        // Without the mark, the text is sent through the clipboard again as plain text.
        if (!marked) clipboard().setText(clipboard().text());

        window->selectModule(kWaterSprayModule);
        // A value in the hidden column before the paste, to show the paste leaves it as it was.
        spray.setText(2, 4, QStringLiteral("typed before"));
        // Pasted once at row 1 and once at row 2, so one row starts with column 4 empty and the
        // other with text in it.
        for (int r : {1, 2}) {
            window->sheetView(13)->setCurrentCell(r, 1);
            window->dispatch(QStringLiteral("miEPaste"));
        }
        for (int r : {1, 2}) {
            // Columns 3 and 5 on either side of the hidden one get their values from the same
            // clipboard columns, so the paste skips column 4 and does not shift the rest left.
            for (int c : {1, 2, 3, 5, 6, 7}) QCOMPARE(spray.text(r, c), row[c - 1]);
            QVERIFY(!spray.holdsRunDefault(r, 4));
        }
        QCOMPARE(spray.text(1, 4), QString());
        QCOMPARE(spray.text(2, 4), QStringLiteral("typed before"));
    }

    void pasteBeforeAnyCellStartsAtTheFirstDataCell() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        const QString heading = s.text(0, 1);
        clipboard().setText(QStringLiteral("x\ty"));
        // No current cell has been set, and the paste still starts at (1,1) rather than on the
        // heading row.
        window->sheetBehaviour().paste(0);
        QCOMPARE(s.text(0, 1), heading);
        // Column 0 of row 1 gets its row number, as in the pasted rows of the 200-row case.
        QCOMPARE(s.text(1, 0), QStringLiteral("1"));
        QCOMPARE(s.text(1, 1), QStringLiteral("x"));
        QCOMPARE(s.text(1, 2), QStringLiteral("y"));
    }

    void pasteOfAnEmptyClipboardChangesNothing() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        s.setText(1, 1, QStringLiteral("5"));
        window->sheetView(0)->setCurrentCell(1, 1);
        // Emptied again right before the paste, although init already did this.
        clipboard().clear();
        window->sheetBehaviour().paste(0);
        QCOMPARE(s.text(1, 1), QStringLiteral("5"));
    }

    void selectAllReachesEveryDataCell() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        SheetBehaviour &b = window->sheetBehaviour();
        // (150, 16) is the last data cell of the sheet, which has 150 data rows and 16 data
        // columns.
        s.setText(150, 16, QStringLiteral("last"));
        s.setText(1, 1, QStringLiteral("first"));
        for (int r = 51; r <= 150; ++r) s.setRowHidden(r, true);  // rows shown "50"
        window->dispatch(QStringLiteral("miESelectAll"));
        // The bounds cover all 150 data rows, hidden ones included, and start at (1,1) below the
        // headings and right of the row numbers.
        QCOMPARE(b.selectionBounds(), (SelectionBounds{1, 1, 150, 16}));
        // QRect takes x as the column and y as the row, so (16,150) is column 16, row 150.
        QCOMPARE(v.selectedRange(), QRect(QPoint(1, 1), QPoint(16, 150)));
        QVERIFY(v.highlight());
        // After select all the current cell is the first data cell.
        QCOMPARE(v.row(), 1);
        QCOMPARE(v.col(), 1);

        window->dispatch(QStringLiteral("miECut"));
        const QStringList lines = clipboard().text().split(u'\n');
        // One line for each of the 150 rows, hidden ones included.
        QCOMPARE(lines.size(), 150);
        QVERIFY(lines.first().startsWith(QStringLiteral("first\t")));
        QVERIFY(lines.last().endsWith(QStringLiteral("\tlast")));
        // All 150 × 16 data cells are emptied by the cut.
        QCOMPARE(emptyCells(s, 1, 1, 150, 16).size(), 150 * 16);
        // The heading in row 0 and the row number in column 0 are outside the data cells and
        // survive the cut.
        QCOMPARE(s.text(0, 1), QStringLiteral("前节点编号"));
        QCOMPARE(s.text(150, 0), QStringLiteral("150"));
    }

    void deleteClearsTheRecordedRange_data() {
        // from and to hold the row in x and the column in y, as given to cellPoint.
        QTest::addColumn<QPoint>("from");  // (row, col) pressed
        QTest::addColumn<QPoint>("to");    // (row, col) released
        QTest::addColumn<QRect>("cleared");
        // Turns (top, left, bottom, right) into a QRect whose x is the column and y the row.
        const auto cells = [](int top, int left, int bottom, int right) {
            return QRect(QPoint(left, top), QPoint(right, bottom));
        };
        QTest::newRow("drag down") << QPoint(3, 2) << QPoint(5, 4) << cells(3, 2, 5, 4);
        // A drag upwards still clears the same block, so the bounds are taken in order whatever
        // the direction.
        QTest::newRow("drag up") << QPoint(5, 4) << QPoint(3, 2) << cells(3, 2, 5, 4);
        QTest::newRow("plain click") << QPoint(6, 3) << QPoint(6, 3) << cells(6, 3, 6, 3);
        // A release on the heading row stops the block at row 1: rows 1 to 5 of column 4 are
        // cleared.
        QTest::newRow("released on the heading row") << QPoint(5, 4) << QPoint(0, 4) << cells(1, 4, 5, 4);
    }

    void deleteClearsTheRecordedRange() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, cleared);
        // A window on screen, so real mouse events reach the grid.
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        // Rows 1 to 8 and columns 1 to 6 are filled, so any cell cleared outside the expected
        // block would show.
        fillBlock(s, 1, 1, 8, 6);
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, cellPoint(v, from.x(), from.y()));
        // A release on row 0 is made 5 pixels above the viewport's top edge, in the x of the
        // target column, where the heading row is.
        const QPoint release = to.x() == 0 ? QPoint(cellPoint(v, 1, to.y()).x(), -5) : cellPoint(v, to.x(), to.y());
        QTest::mouseMove(v.viewport(), release);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, release);
        QTest::keyClick(&v, Qt::Key_Delete);
        // The check starts at row 0 and column 0, so it also requires the headings and row numbers
        // to stay filled.
        QCOMPARE(emptyCells(s, 0, 0, 8, 6),
                 cellNames(cleared.top(), cleared.left(), cleared.bottom(), cleared.right()));
    }

    void deleteBeforeAnyMouseSelection() {
        const auto window = makeMainWindow();
        CalcSheet &s = window->sheet(0);
        fillBlock(s, 1, 1, 3, 3);
        // No cell was ever clicked, so the recorded selection is only the first data cell, (1,1).
        window->sheetBehaviour().deleteSelection(0);
        QCOMPARE(emptyCells(s, 1, 1, 3, 3), QStringList{QStringLiteral("1.1")});
    }

    // A block dragged past the last row or column shown is clipped to the sheet: the
    // release there records -1, and Delete and cut act on the block highlighted.
    void dragPastTheSheetActsOnWhatIsHighlighted_data() {
        QTest::addColumn<QString>("past");
        QTest::addColumn<QString>("key");
        // x is the column and y the row; each block starts at row 4, column 3, where the drag is
        // pressed.
        QTest::addColumn<QRect>("block");  // x = column, y = row
        // rows covers rows 4 and 5 of column 3, cols covers columns 3 to 5 of row 4, and both
        // covers rows 4 and 5 of columns 3 to 5.
        const QRect rows(QPoint(3, 4), QPoint(3, 5)), cols(QPoint(3, 4), QPoint(5, 4)),
            both(QPoint(3, 4), QPoint(5, 5));
        // Each way past the grid is tried with Delete and with Ctrl+X.
        for (const char *key : {"Delete", "Ctrl+X"}) {
            QTest::addRow("past the last row, %s", key) << "row" << key << rows;
            QTest::addRow("past the last column, %s", key) << "column" << key << cols;
            QTest::addRow("past both, %s", key) << "both" << key << both;
        }
    }
    void dragPastTheSheetActsOnWhatIsHighlighted() {
        QFETCH(QString, past);
        QFETCH(QString, key);
        QFETCH(QRect, block);
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        // Row 6 and column 6 are filled too, but hidden below, so the checks show that neither is
        // touched.
        fillBlock(s, 1, 1, 6, 6);
        // Rows shown "5", and columns after the fifth out of sight: the grid ends there.
        for (int r = 6; r <= 150; ++r) s.setRowHidden(r, true);
        // Column 0 holds the row numbers, so columns 1 to 5 stay in view.
        for (int c = 6; c < s.cols(); ++c) s.setColHidden(c, true);
        // 300 pixels to the right and 200 down from the last cell shown (row 5, column 5) lands
        // past the grid.
        const QPoint beyond = cellPoint(v, 5, 5) +
                              QPoint(past == QLatin1String("row") ? 0 : 300, past == QLatin1String("column") ? 0 : 200);
        // Past the row only, x stays in column 3. Past the column only, y stays in row 4. Past
        // both, both move.
        const QPoint release = QPoint(past == QLatin1String("row") ? cellPoint(v, 5, 3).x() : beyond.x(),
                                      past == QLatin1String("column") ? cellPoint(v, 4, 3).y() : beyond.y());
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, cellPoint(v, 4, 3));
        QTest::mouseMove(v.viewport(), release);
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, release);
        const SelectionBounds &bounds = window->sheetBehaviour().selectionBounds();
        // The bounds record -1 on each side the release passed, and the real row or column on the
        // other side.
        QCOMPARE(bounds.endRow, past == QLatin1String("column") ? 4 : -1);
        QCOMPARE(bounds.endCol, past == QLatin1String("row") ? 3 : -1);
        QVERIFY(v.highlight());
        // The highlight is still clipped to the last row and column shown, so it gives the block
        // the keys act on.
        QCOMPARE(v.selectedRange(), block);

        if (key == QLatin1String("Delete"))
            QTest::keyClick(&v, Qt::Key_Delete);
        else
            QTest::keyClick(&v, Qt::Key_X, Qt::ControlModifier);
        // Exactly the highlighted block is emptied, never the hidden row 6 or column 6.
        QCOMPARE(emptyCells(s, 1, 1, 6, 6), cellNames(block.top(), block.left(), block.bottom(), block.right()));
        // A cut also puts the block's own text, tab and LF joined, on the clipboard.
        if (key != QLatin1String("Delete")) {
            QStringList lines;
            for (int r = block.top(); r <= block.bottom(); ++r) {
                QStringList cells;
                for (int c = block.left(); c <= block.right(); ++c) cells << QStringLiteral("%1.%2").arg(r).arg(c);
                lines << cells.join(u'\t');
            }
            QCOMPARE(clipboard().text(), lines.join(u'\n'));
        }
    }

    void keyboardSelectionAfterAMouseSelection() {
        const auto window = shownMainWindow();
        CalcSheet &s = window->sheet(0);
        SheetView &v = *window->sheetView(0);
        fillBlock(s, 1, 1, 8, 6);
        // The click records (3,2); each shifted arrow then widens the block by one row or one
        // column.
        clickCell(v, 3, 2);
        QTest::keyClick(&v, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&v, Qt::Key_C, Qt::ControlModifier);
        // The copy covers the 2 × 2 block grown by the keys, not only the clicked cell.
        QCOMPARE(clipboard().text(), QStringLiteral("3.2\t3.3\n4.2\t4.3"));
        // Delete keeps to the selection the user now sees.
        QTest::keyClick(&v, Qt::Key_Delete);
        QCOMPARE(emptyCells(s, 1, 1, 8, 6), QStringList({"3.2", "3.3", "4.2", "4.3"}));
        // Arrows alone leave one cell selected elsewhere: that cell is what Delete empties.
        // (Row 5's start node "5.1" was never carried down from row 4, so it stays.)
        QTest::keyClick(&v, Qt::Key_Down);
        // From the current cell (4,3), two plain Down presses move to (6,3) and leave only that
        // cell selected.
        QTest::keyClick(&v, Qt::Key_Down);
        QTest::keyClick(&v, Qt::Key_Delete);
        QCOMPARE(emptyCells(s, 1, 1, 8, 6), QStringList({"3.2", "3.3", "4.2", "4.3", "6.3"}));
    }

    void keysInASheet_data() {
        // key is a Qt::Key value, modifiers a Qt::KeyboardModifiers value as int, and action which
        // result is expected.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << "copy";
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << ctrl << "copy";
        QTest::newRow("Ctrl+X") << int(Qt::Key_X) << ctrl << "cut";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << ctrl << "paste";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << shift << "paste";
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "delete";
        QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << shift << "delete";
        QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << "delete";
        // With an extra modifier the key does nothing, so the clipboard and the cells stay as they
        // were.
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
        // The drag selects rows 3 and 4, columns 2 and 3.
        dragCells(v, 3, 2, 4, 3);
        // "P" on the clipboard shows whether a key wrote it or pasted it.
        clipboard().setText(QStringLiteral("P"));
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
            // The one-cell clipboard only replaces the current cell (3,2); (3,3) keeps its text.
            QCOMPARE(s.text(3, 2), QStringLiteral("P"));
            QCOMPARE(s.text(3, 3), QStringLiteral("3.3"));
        } else if (action == QLatin1String("delete")) {
            // Delete empties the block without putting anything on the clipboard.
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
        // Unlike the keys above, Ctrl+A is handled through the window's Edit tools: the spy sees
        // exactly one click, of the select-all tool.
        QTest::keyClick(&v, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(tools.count(), 1);
        QCOMPARE(tools.first().first().toString(), QStringLiteral("miESelectAll"));
        // Select all covers the whole data area whichever cell was clicked.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{1, 1, 150, 16}));
    }

    void editToolsActOnTheCurrentSheet() {
        const auto window = makeMainWindow();
        window->selectModule(kWaterSprayModule);
        // Both sheets get the same text, so only the emptied cells show which sheet the tools
        // acted on.
        fillBlock(window->sheet(13), 1, 1, 2, 2);
        fillBlock(window->sheet(7), 1, 1, 2, 2);
        window->sheetView(13)->selectRange(1, 1, 2, 2);
        window->dispatch(QStringLiteral("miECopy"));
        // The copy reads sheet 13, the one shown for the selected module.
        QCOMPARE(clipboard().text(), QStringLiteral("1.1\t1.2\n2.1\t2.2"));
        window->dispatch(QStringLiteral("miESelectAll"));
        window->dispatch(QStringLiteral("miECut"));
        QCOMPARE(emptyCells(window->sheet(13), 1, 1, 2, 2).size(), 4);
        // Sheet 7 keeps all its text.
        QVERIFY(emptyCells(window->sheet(7), 1, 1, 2, 2).isEmpty());
    }

    void popupActsOnTheSheetShown() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        // Sheet 3 is this module's sheet.
        window->selectModule(kDrainEquivalentModule);
        CalcSheet &s = window->sheet(3);
        SheetView &v = *window->sheetView(3);
        // Columns 3 to 5 of sheet 3 are filled, and columns 1 and 2 are left empty for the fill at
        // the end.
        fillBlock(s, 1, 3, 3, 5);
        fillBlock(window->sheet(0), 1, 1, 3, 3);
        dragCells(v, 1, 3, 2, 4);
        chooseFromPopup(*window, v, QStringLiteral("mnuECopy"));
        QCOMPARE(clipboard().text(), QStringLiteral("1.3\t1.4\n2.3\t2.4"));
        // Each right press starts the recorded selection again at the current cell.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{2, 4, 2, 4}));
        // The drag is done again because the right press reset the recorded selection.
        dragCells(v, 1, 3, 2, 4);
        chooseFromPopup(*window, v, QStringLiteral("mnuECut"));
        QCOMPARE(emptyCells(s, 1, 3, 3, 5), QStringList({"1.3", "1.4", "2.3", "2.4"}));
        v.setCurrentCell(3, 5);
        // The clipboard still holds the 2 × 2 block, so its last cell 2.4 lands at (4,6), one row
        // and one column past (3,5).
        chooseFromPopup(*window, v, QStringLiteral("mnuEPaste"));
        QCOMPARE(s.text(4, 6), QStringLiteral("2.4"));
        chooseFromPopup(*window, v, QStringLiteral("mnuESelectAll"));
        // Sheet 3 has columns up to 14, so select all ends there.
        QCOMPARE(window->sheetBehaviour().selectionBounds(), (SelectionBounds{1, 1, 150, 14}));
        // The answer given to the input box the fill item opens.
        modal.inputs << QStringLiteral("2");
        chooseFromPopup(*window, v, QStringLiteral("mnutc"));
        QCOMPARE(modal.shown.last().title, QStringLiteral("提示-输入要填充的行数"));
        // The fill writes these numbers into rows 1 and 2 of columns 1 and 2, which held nothing
        // before.
        QCOMPARE(QStringList({s.text(1, 1), s.text(1, 2), s.text(2, 1), s.text(2, 2)}),
                 QStringList({"1", "2", "2", "3"}));
        // Sheet 0, filled in the same way but not on screen, stays as it was.
        QVERIFY(emptyCells(window->sheet(0), 1, 1, 3, 3).isEmpty());  // the hidden sheet
    }

    // With the root selected the last module's sheet stays on screen, and the Edit tools
    // act on it as they do while its module is selected; no other sheet changes.
    void rootSelectedToolsEditTheSheetShown() {
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kDrainEquivalentModule);
        SheetView &v = *window->sheetView(3);
        CalcSheet &s = window->sheet(3);
        fillBlock(s, 1, 1, 3, 3);
        fillBlock(window->sheet(0), 1, 1, 3, 3);
        // The drag is made while the drain module is selected, before the root is chosen.
        dragCells(v, 1, 1, 2, 2);
        // "a" is the root's key; selecting it leaves sheet 3 on screen.
        window->selectModule(QStringLiteral("a"));
        QCOMPARE(window->moduleKey(), QStringLiteral("a"));
        // A copy of sheet 0 to check at the end that nothing reached it.
        const SheetData first = window->sheet(0).data();
        const QStringList block{"1.1", "1.2", "2.1", "2.2"};

        window->dispatch(QStringLiteral("miECopy"));
        QCOMPARE(clipboard().text(), QStringLiteral("1.1\t1.2\n2.1\t2.2"));
        window->dispatch(QStringLiteral("miECut"));
        QCOMPARE(emptyCells(s, 1, 1, 3, 3), block);
        window->dispatch(QStringLiteral("miEPaste"));
        // The paste fills all four cut cells again, so it lands on 1.1.
        QCOMPARE(emptyCells(s, 1, 1, 3, 3), QStringList());
        window->dispatch(QStringLiteral("miESelectAll"));
        // Select all reaches the last column and the last row of sheet 3.
        QCOMPARE(v.selectedRange(), QRect(QPoint(1, 1), QPoint(s.cols() - 1, s.lastRow())));
        QVERIFY(window->sheet(0).data() == first);
    }

    // Keys and the pop-up act on the sheet in which they are pressed, also with the root
    // selected; no other sheet changes. Sheet 3 is on screen with 1.1 to 2.2 selected,
    // the clipboard holds "P", and the current cell is 3.3.
    void rootSelectedKeysAndPopupActOnTheirSheet_data() {
        QTest::addColumn<QString>("action");
        // clipboardAfter is the clipboard text expected at the end, and cell33 the expected text
        // of (3,3).
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QStringList>("emptied");  // cells of 1.1 to 4.4 empty afterwards
        QTest::addColumn<QString>("cell33");
        const QStringList none;
        const QStringList block{"1.1", "1.2", "2.1", "2.2"};
        QTest::newRow("Delete") << "Delete"
                                << "P" << block << "3.3";
        QTest::newRow("Ctrl+C") << "Ctrl+C"
                                << "1.1\t1.2\n2.1\t2.2" << none << "3.3";
        QTest::newRow("Ctrl+X") << "Ctrl+X"
                                << "1.1\t1.2\n2.1\t2.2" << block << "3.3";
        // Paste at (3,3) replaces its text with "P" and empties no cell.
        QTest::newRow("Ctrl+V") << "Ctrl+V"
                                << "P" << none << "P";
        QTest::newRow("pop-up copy") << "mnuECopy"
                                     << "1.1\t1.2\n2.1\t2.2" << none << "3.3";
        QTest::newRow("pop-up cut") << "mnuECut"
                                    << "1.1\t1.2\n2.1\t2.2" << block << "3.3";
        QTest::newRow("pop-up paste") << "mnuEPaste"
                                      << "P" << none << "P";
    }
    void rootSelectedKeysAndPopupActOnTheirSheet() {
        QFETCH(QString, action);
        QFETCH(QString, clipboardAfter);
        QFETCH(QStringList, emptied);
        QFETCH(QString, cell33);
        ScriptedModal modal;
        const auto window = shownMainWindow();
        window->selectModule(kDrainEquivalentModule);
        SheetView &v = *window->sheetView(3);
        CalcSheet &s = window->sheet(3);
        fillBlock(s, 1, 1, 4, 4);
        fillBlock(window->sheet(0), 1, 1, 3, 3);
        // The root is selected after the fill, so every action below runs with the root selected.
        window->selectModule(QStringLiteral("a"));
        QVERIFY(!v.isHidden());  // the root leaves the last module's sheet on screen
        clipboard().setText(QStringLiteral("P"));
        // Sheet 0's data before the action, for the last check.
        const SheetData first = window->sheet(0).data();
        // Gives sheet 3 the focus, as a press in it would, before the keys and presses arrive.
        v.setFocus();
        if (action.startsWith(QLatin1String("mnuE"))) {
            // Paste lays the clipboard at the current cell; copy and cut take the
            // selection dragged before the right press.
            const bool paste = action == QLatin1String("mnuEPaste");
            if (paste)
                v.setCurrentCell(3, 3);
            else
                dragCells(v, 1, 1, 2, 2);
            window->sheetBehaviour().setPopupRunner(
                [&action](QMenu &menu, const QPoint &) { menu.findChild<QAction *>(action)->trigger(); });
            // Copy and cut are pressed inside the dragged block, at (2,2); paste at the current
            // cell (3,3).
            const QPoint at = cellPoint(v, paste ? 3 : 2, paste ? 3 : 2);
            QTest::mousePress(v.viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(v.viewport(), Qt::RightButton, {}, at);
        } else {
            if (action == QLatin1String("Ctrl+V"))
                v.setCurrentCell(3, 3);
            else
                v.selectRange(1, 1, 2, 2);
            // Maps the action to its key: Delete, C, X, or otherwise V.
            const int key = action == QLatin1String("Delete")   ? Qt::Key_Delete
                            : action == QLatin1String("Ctrl+C") ? Qt::Key_C
                            : action == QLatin1String("Ctrl+X") ? Qt::Key_X
                                                                : Qt::Key_V;
            // Every key but Delete is pressed with Ctrl.
            QTest::keyClick(&v, static_cast<Qt::Key>(key),
                            key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
        }
        QCOMPARE(clipboard().text(), clipboardAfter);
        // Only rows 1 to 2 of columns 1 to 2 are checked for emptying; (3,3) is checked apart.
        QCOMPARE(emptyCells(s, 1, 1, 2, 2), emptied);
        QCOMPARE(s.text(3, 3), cell33);
        // No action, key or pop-up, changes sheet 0.
        QVERIFY(window->sheet(0).data() == first);
    }
};

// Creates the QApplication the clipboard and widgets need, then runs every slot of the class.
QTEST_MAIN(TestSheetClipboard)
#include "test_sheet_clipboard.moc"
