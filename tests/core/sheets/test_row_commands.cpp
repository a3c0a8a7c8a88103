// The row commands on a standard sheet: node numbers filled down, rows shown, rows
// appended, inserted and deleted with their numbers and colours, and the end node of a
// row carried into the next row when a cell is left.

#include "core/modules/module_catalog.h"
#include "core/modules/node_chaining.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_commands.h"

#include <QTest>

using namespace quorvel;

namespace {

// A standard sheet whose rows all carry marks in columns 1 and 2, so that every write
// of a command shows.
void setUpMarked(CalcSheet &s) {
    // Marks go only in data rows 1 to lastRow and never in heading row 0. Row r reads "a" plus r
    // in column 1 and "b" plus r in column 2, so a later check can tell an untouched row from one
    // a command wrote.
    setUpSheet(s, {});
    for (int r = 1; r <= s.lastRow(); ++r) {
        s.setText(r, 1, QStringLiteral("a%1").arg(r));
        s.setText(r, 2, QStringLiteral("b%1").arg(r));
    }
}

// Lists the visible data rows from 1 to lastRow in ascending order, so the result compares
// directly with range(1, n); heading row 0 is checked on its own.
QList<int> shownRows(const CalcSheet &s) {
    QList<int> rows;
    for (int r = 1; r <= s.lastRow(); ++r)
        if (!s.rowHidden(r)) rows << r;
    return rows;
}

// Both ends are included, so range(1, 3) gives 1, 2, 3, and a first above last gives an empty
// list.
QList<int> range(int first, int last) {
    QList<int> rows;
    for (int r = first; r <= last; ++r) rows << r;
    return rows;
}

}  // namespace

class TestRowCommands : public QObject {
    Q_OBJECT

private slots:
    // Each answer goes through leadingNumber before fillNodeNumbers. The count stops at 150, the
    // last data row of this sheet, so 151 and 200 both number 150 rows. Answers of 2.5 and 3.5
    // both expect three numbered rows. A count that comes to no row, a negative number, text and a
    // cancelled (empty) answer number nothing.
    void fillAnswers_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("numbered");  // rows 1..numbered read r | r + 1
        QTest::newRow("default 3") << "3" << 3;
        QTest::newRow("2.5 rounds up to the even 2, plus one") << "2.5" << 3;
        QTest::newRow("3.5 rounds down to the even 2, plus one") << "3.5" << 3;
        QTest::newRow("150") << "150" << 150;
        QTest::newRow("151") << "151" << 150;
        QTest::newRow("200 numbers every data row") << "200" << 150;
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("0.3 rounds to no row") << "0.3" << 0;
        QTest::newRow("-5") << "-5" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("cancel") << "" << 0;
    }

    // Row r must read r as its start node and r + 1 as its end node, so row 3 reads 3 | 4. The
    // first row past the numbered ones must keep its marks, which shows the fill stopped there.
    void fillAnswers() {
        QFETCH(QString, answer);
        QFETCH(int, numbered);
        CalcSheet s(0);
        setUpMarked(s);
        fillNodeNumbers(s, leadingNumber(answer));
        for (int r = 1; r <= numbered; ++r) {
            QCOMPARE(s.text(r, 1), QString::number(r));
            QCOMPARE(s.text(r, 2), QString::number(r + 1));
        }
        // This is skipped when every data row was numbered (150 equals lastRow), because then no
        // following row exists to check.
        if (numbered < s.lastRow()) {
            QCOMPARE(s.text(numbered + 1, 1), QStringLiteral("a%1").arg(numbered + 1));
            QCOMPARE(s.text(numbered + 1, 2), QStringLiteral("b%1").arg(numbered + 1));
        }
        QCOMPARE(s.text(1, 3), QString());  // no other column is written
    }

    // Without marks the fill writes into empty cells. Three rows give 1|2, 2|3 and 3|4, and row 4
    // stays empty in both columns.
    void fillOnEmptySheet() {
        CalcSheet s(0);
        setUpSheet(s, {});
        fillNodeNumbers(s, 3);
        QCOMPARE(QStringList({s.text(1, 1), s.text(1, 2), s.text(2, 1), s.text(2, 2), s.text(3, 1), s.text(3, 2)}),
                 QStringList({"1", "2", "2", "3", "3", "4"}));
        QCOMPARE(s.text(4, 1), QString());
        QCOMPARE(s.text(4, 2), QString());
        // A second fill over the first, with a count above lastRow, stops at row 150. Its end node
        // reads 151, one past the last data row.
        fillNodeNumbers(s, 151);
        QCOMPARE(s.text(150, 1), QStringLiteral("150"));
        QCOMPARE(s.text(150, 2), QStringLiteral("151"));
    }

    // Each answer replaces the one before instead of adding to it, so 80 then 50 leaves 50 rows
    // shown. A negative count uses its size, and a count above 150 shows every data row. An answer
    // of 0, an empty answer or text leaves the rows the earlier answer showed.
    void rowsShownAnswers_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("shownTo");  // rows 1..shownTo shown, the rest hidden
        QTest::newRow("50") << QStringList{"50"} << 50;
        QTest::newRow("50 then 80") << QStringList{"50", "80"} << 80;
        QTest::newRow("80 then 50") << QStringList{"80", "50"} << 50;
        QTest::newRow("-30 counts as 30") << QStringList{"-30"} << 30;
        QTest::newRow("200 after 50 shows every row") << QStringList{"50", "200"} << 150;
        QTest::newRow("150 after 50") << QStringList{"50", "150"} << 150;
        QTest::newRow("0 changes nothing") << QStringList{"50", "0"} << 50;
        QTest::newRow("cancel changes nothing") << QStringList{"50", ""} << 50;
        QTest::newRow("text changes nothing") << QStringList{"50", "abc"} << 50;
    }

    void rowsShownAnswers() {
        QFETCH(QStringList, answers);
        QFETCH(int, shownTo);
        CalcSheet s(0);
        setUpMarked(s);
        // The answers are applied in order to one sheet, so the last answer that takes effect
        // decides which rows are shown.
        for (const QString &a : answers) showRows(s, leadingNumber(a));
        QCOMPARE(shownRows(s), range(1, shownTo));
        // Heading row 0 must stay visible after every one of these answer sequences.
        QVERIFY(!s.rowHidden(0));
        QCOMPARE(s.text(150, 1), QStringLiteral("a150"));  // hidden rows keep their cells
    }

    // Appending to the 150-row sheet makes row 151 and gives the sheet 152 rows in all. Column 0
    // gets the row's number. Columns from 3 copy the background of row 150, while columns 0 to 2
    // have none. The new row takes the standard data row height.
    void appendCarriesColoursOfTheRowAbove() {
        CalcSheet s(3);  // drainage: tint in 4, 5 and 9, grey elsewhere from 6
        setUpSheet(s, {});
        appendSheetRow(s);
        QCOMPARE(s.rows(), 152);
        QCOMPARE(s.text(151, 0), QStringLiteral("151"));
        for (int c = 0; c < s.cols(); ++c) {
            const std::optional<Rgb> expected = c >= 3 ? s.background(150, c) : std::nullopt;
            QCOMPARE(s.background(151, c), expected);
        }
        // Beyond matching row 150, the copied colours must be the choice colour in column 5 and
        // the computed colour in column 6.
        QCOMPARE(s.background(151, 5), std::optional<Rgb>(ChoiceCellColor));
        QCOMPARE(s.background(151, 6), std::optional<Rgb>(ComputedCellColor));
        QCOMPARE(s.rowHeight(151), kDataRowHeight);
    }

    // What a paste needs below the last row is appended row by row as "添加一排" does; a
    // sheet never grows past the longest a document holds.
    void growForAPaste_data() {
        // row is the row a paste needs, and last is the lastRow expected afterwards. A row already
        // inside leaves 150, a row below makes the last row that row, and anything past
        // kMaxDataRows stops at kMaxDataRows.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("last");
        QTest::newRow("inside the sheet") << 100 << 150;
        QTest::newRow("50 rows below") << 200 << 200;
        QTest::newRow("beyond the longest sheet") << kMaxDataRows + 50 << kMaxDataRows;
    }

    void growForAPaste() {
        QFETCH(int, row);
        CalcSheet grown(3);
        setUpSheet(grown, {});
        // growSheetTo must give exactly the data that appending row by row gives. So a second
        // sheet gets grown.lastRow() minus 150 appends, which is none when the row is 100, and the
        // whole data is compared.
        growSheetTo(grown, row);
        QTEST(grown.lastRow(), "last");
        CalcSheet appended(3);
        setUpSheet(appended, {});
        for (int r = 151; r <= grown.lastRow(); ++r) appendSheetRow(appended);
        QVERIFY(grown.data() == appended.data());
    }

    // Inserting at row 5 adds an empty row there and returns 6, the row the old row 5 moved to.
    // Column 0 is renumbered down to row 151, which holds the old row 150. Rows above 5 are
    // untouched. The new row gets the standard backgrounds: the computed colour in column 6 and
    // none in columns 1 and 14.
    void insertMovesRowsDownAndRenumbers() {
        CalcSheet s(0);
        setUpMarked(s);
        const int current = insertSheetRow(s, 5);
        QCOMPARE(current, 6);
        QCOMPARE(s.rows(), 152);
        QCOMPARE(s.text(5, 0), QStringLiteral("5"));
        QCOMPARE(s.text(5, 1), QString());
        QCOMPARE(s.text(6, 0), QStringLiteral("6"));
        QCOMPARE(s.text(6, 1), QStringLiteral("a5"));  // the old row 5 keeps its nodes
        QCOMPARE(s.text(6, 2), QStringLiteral("b5"));
        QCOMPARE(s.text(151, 0), QStringLiteral("151"));
        QCOMPARE(s.text(151, 1), QStringLiteral("a150"));
        QCOMPARE(s.text(4, 1), QStringLiteral("a4"));
        QCOMPARE(s.background(5, 6), std::optional<Rgb>(ComputedCellColor));
        QCOMPARE(s.background(5, 14), std::nullopt);
        QCOMPARE(s.background(5, 1), std::nullopt);
    }

    // Deleting row 10 moves every row below up by one and renumbers column 0. The sheet shrinks
    // from 151 rows to 150, so the old row 150 ends as row 149, and rows above 10 keep their
    // marks.
    void deleteMovesRowsUpAndRenumbers() {
        CalcSheet s(0);
        setUpMarked(s);
        QVERIFY(deleteSheetRow(s, 10));
        QCOMPARE(s.rows(), 150);
        QCOMPARE(s.text(10, 0), QStringLiteral("10"));
        QCOMPARE(s.text(10, 1), QStringLiteral("a11"));
        QCOMPARE(s.text(9, 1), QStringLiteral("a9"));
        QCOMPARE(s.text(149, 0), QStringLiteral("149"));
        QCOMPARE(s.text(149, 1), QStringLiteral("a150"));
    }

    // 149 deletions from the top leave only the heading row and one data row, which holds the old
    // row 150's marks renumbered 1. A further delete returns false and changes nothing, so the
    // last data row stays.
    void deleteKeepsTheLastDataRow() {
        CalcSheet s(0);
        setUpMarked(s);
        for (int i = 0; i < 149; ++i) QVERIFY(deleteSheetRow(s, 1));
        QCOMPARE(s.rows(), 2);
        QCOMPARE(s.text(1, 1), QStringLiteral("a150"));
        QCOMPARE(s.text(1, 0), QStringLiteral("1"));
        QVERIFY(!deleteSheetRow(s, 1));
        QCOMPARE(s.rows(), 2);
        QCOMPARE(s.text(1, 1), QStringLiteral("a150"));
    }

    // Row `row` holds start 3 and `endNode`; the next row's start node holds `nextStart`,
    // and the row's end node was `carried` when the cursor entered it.
    void endNodeChainsDown_data() {
        // sheet picks the sheet type passed to CalcSheet, and row is the row the cursor leaves.
        // The next row's start takes the end node when the start is empty, blank or made only of
        // invisible characters, or when it still equals carried. A start that differs from carried
        // stays. Sheet 11 and heading row 0 never chain.
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("endNode");
        QTest::addColumn<QString>("nextStart");
        QTest::addColumn<QString>("carried");
        QTest::addColumn<QString>("nextStartAfter");
        QTest::newRow("an empty start takes the end node") << 0 << 4 << "5"
                                                           << ""
                                                           << ""
                                                           << "5";
        QTest::newRow("a chained start follows a changed end node") << 0 << 4 << "5"
                                                                    << "4"
                                                                    << "4"
                                                                    << "5";
        QTest::newRow("a start typed for a branch stays") << 0 << 4 << "5"
                                                          << "9"
                                                          << "5"
                                                          << "9";
        QTest::newRow("a typed start stays when the end node changes") << 0 << 4 << "5"
                                                                       << "9"
                                                                       << "4"
                                                                       << "9";
        QTest::newRow("an emptied end node empties a chained start") << 0 << 4 << ""
                                                                     << "4"
                                                                     << "4"
                                                                     << "";
        QTest::newRow("an empty end node keeps a typed start") << 0 << 4 << ""
                                                               << "9"
                                                               << ""
                                                               << "9";
        QTest::newRow("a blank start is an empty one") << 0 << 4 << "5"
                                                       << "  "
                                                       << ""
                                                       << "5";
        QTest::newRow("invisible characters alone are an empty start") << 0 << 4 << "5"
                                                                       << "\u200B\u3164"
                                                                       << ""
                                                                       << "5";
        QTest::newRow("every pipe sheet chains") << 13 << 4 << "7"
                                                 << ""
                                                 << ""
                                                 << "7";
        QTest::newRow("looped-network segments chain") << 12 << 4 << "7"
                                                       << ""
                                                       << ""
                                                       << "7";
        QTest::newRow("looped-network nodes never chain") << 11 << 4 << "7"
                                                          << ""
                                                          << ""
                                                          << "";
        QTest::newRow("the heading row does not chain") << 0 << 0 << "7"
                                                        << "9"
                                                        << "9"
                                                        << "9";
    }

    void endNodeChainsDown() {
        QFETCH(int, sheet);
        QFETCH(int, row);
        QFETCH(QString, endNode);
        QFETCH(QString, nextStart);
        QFETCH(QString, carried);
        QFETCH(QString, nextStartAfter);
        CalcSheet s(sheet);
        setUpSheet(s, {});
        s.setText(row, 1, QStringLiteral("3"));
        s.setText(row, 2, endNode);
        s.setText(row + 1, 1, nextStart);
        // This is called as the cursor leaves the row: the row, and carried as the end node's
        // value when the cursor entered it.
        chainNodes(s, row, carried);
        QCOMPARE(s.text(row + 1, 1), nextStartAfter);
    }

    // Row 150 is the last data row, so chaining from it has no next start node to write. It must
    // neither add a row nor change any cell.
    void lastRowChainsNowhere() {
        CalcSheet s(0);
        setUpSheet(s, {});
        s.setText(150, 2, QStringLiteral("7"));
        const SheetData before = s.data();
        chainNodes(s, 150, QString());
        QCOMPARE(s.rows(), 151);
        QVERIFY(s.data() == before);
    }
};

QTEST_GUILESS_MAIN(TestRowCommands)
#include "test_row_commands.moc"
