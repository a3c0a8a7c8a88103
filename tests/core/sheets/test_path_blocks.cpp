// Blocks of rows that are one path, and those typed as a tree: where a block ends, which
// start nodes break it, and how node numbers are compared.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/sheet_messages.h"

#include <QTest>
#include <algorithm>

using namespace quorvel;

// Each slot builds a small CalcSheet, types node numbers into it and checks what the path-block
// routines report, so nothing here depends on a file or on the calc that follows.
class TestPathBlocks : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the typed rows and the expected rows, all counted from 1: where a block
    // breaks, every row of a broken block, and rows whose node number holds a direction control.
    void breaks_data() {
        QTest::addColumn<QStringList>("rows");  // "start,end" per row; "" a blank row
        QTest::addColumn<QList<int>>("breaks");
        QTest::addColumn<QList<int>>("offPath");
        QTest::addColumn<QList<int>>("direction");
        QTest::addRow("one path") << QStringList{"1,2", "2,3", "3,4"} << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::addRow("no node numbers") << QStringList{",", ",", ","} << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::addRow("start nodes left empty")
            << QStringList{"1,2", ",3", ",4"} << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::addRow("end node above empty")
            << QStringList{"1,", "5,3", "3,4"} << QList<int>{} << QList<int>{} << QList<int>{};
        // Row 3 starts at b1 where row 2 ended at J, so row 3 breaks, and all five rows are one
        // block and go unread.
        QTest::addRow("two risers to one node") << QStringList{"a1,a2", "a2,J", "b1,b2", "b2,J", "J,M"} << QList<int>{3}
                                                << QList<int>{1, 2, 3, 4, 5} << QList<int>{};
        QTest::addRow("a blank row starts a block")
            << QStringList{"a1,a2", "a2,J", "", "b1,b2", "b2,J"} << QList<int>{} << QList<int>{} << QList<int>{};
        // Row 5 starts at 7 after row 4 ended at 6; the blanks at rows 3 and 6 keep rows 1–2 and
        // row 7 out of the off-path list.
        QTest::addRow("only the broken block") << QStringList{"1,2", "2,3", "", "5,6", "7,8", "", "9,10"}
                                               << QList<int>{5} << QList<int>{4, 5} << QList<int>{};
        // A full-width digit with a trailing blank, and a zero-width space before a digit, still
        // match the plain node number above them.
        QTest::addRow("nodes read as a person reads them")
            << QStringList{"1,2", QStringLiteral("２ ,3"), QStringLiteral("\u200B3,4")} << QList<int>{} << QList<int>{}
            << QList<int>{};
        // A no-break space matches a plain space, and é typed as one character matches e followed
        // by a combining accent.
        QTest::addRow("spaces and accents read as drawn")
            << QStringList{QStringLiteral("1,J 2"), QStringLiteral("J\u00A02,J\u00E93"), QStringLiteral("Je\u03013,4")}
            << QList<int>{} << QList<int>{} << QList<int>{};
        // A node number drawn in another order than it reads breaks its block, wherever it
        // stands in it, and nothing else.
        QTest::addRow("a direction control")
            << QStringList{"1,2", "2,3", "", QStringLiteral("5,J\u202E12"), "J12,7", "", "8,9"} << QList<int>{}
            << QList<int>{4, 5} << QList<int>{4};
        // The isolate marks around the first start node put row 1 in the direction list, and the
        // whole block of rows 1–2 goes unread beside the broken block of rows 4–5.
        QTest::addRow("a direction control and a break")
            << QStringList{QStringLiteral("\u20661\u2069,2"), "2,3", "", "5,6", "7,8"} << QList<int>{5}
            << QList<int>{1, 2, 4, 5} << QList<int>{1};
        // j1 and J1 differ only in case, yet they do not match, so row 2 breaks.
        QTest::addRow("case counts") << QStringList{"j0,J1", "j1,J2"} << QList<int>{2} << QList<int>{1, 2}
                                     << QList<int>{};
    }
    void breaks() {
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, breaks);
        QFETCH(QList<int>, offPath);
        QFETCH(QList<int>, direction);
        CalcSheet sheet(0);
        // One spare row past the last typed row, and a fourth column past the three the test
        // writes.
        sheet.setData(SheetData::blank(static_cast<int>(rows.size()) + 1, 4));
        for (int r = 1; r <= rows.size(); ++r) {
            const QString &row = rows[r - 1];
            if (row.isEmpty()) continue;
            sheet.setText(r, 1, row.section(u',', 0, 0));
            sheet.setText(r, 2, row.section(u',', 1, 1));
            // Column 3 marks the row as in use; the predicate below reads only this column, so a
            // blank row is one this loop skipped.
            sheet.setText(r, 3, QStringLiteral("x"));
        }
        const PathBreaks found = findPathBreaks(
            sheet, [&](int r) { return !sheet.isEmpty(r, 3); }, 1, 2);
        QCOMPARE(QList<int>(found.breaks.begin(), found.breaks.end()), breaks);
        QCOMPARE(QList<int>(found.rows.begin(), found.rows.end()), offPath);
        QCOMPARE(QList<int>(found.unread.direction.begin(), found.unread.direction.end()), direction);
        // Off-path rows alone do not make the result non-empty: only breaks or direction rows do.
        QCOMPARE(found.empty(), breaks.isEmpty() && direction.isEmpty());
        for (int r = 1; r <= rows.size(); ++r) QCOMPARE(found.contains(r), offPath.contains(r));
        if (!found.empty()) {
            // 1 << 30 is larger than any row here, so an empty list never wins the min; in "a
            // direction control and a break" min(5, 1) gives 1.
            const int first = std::min(breaks.isEmpty() ? 1 << 30 : breaks.front(),
                                       direction.isEmpty() ? 1 << 30 : direction.front());
            QCOMPARE(found.firstStop(), first);
        }
    }

    // One box names what was found, in the sheet's own words for a path that breaks.
    void message() {
        static constexpr MessageSpec notOnePath{"第%1行断开，第%2行未计算。"};
        const auto box = [](std::vector<int> breaks, std::vector<int> direction, std::vector<int> rows) {
            PathBreaks found;
            found.breaks = std::move(breaks);
            found.unread.direction = std::move(direction);
            found.rows = std::move(rows);
            return pathBreaksMessage(found, notOnePath);
        };
        // No breaks and no direction rows give no box at all.
        QVERIFY(!box({}, {}, {}));
        // Three rows in a run are written as a span, while the two-row runs below are listed one
        // by one.
        QCOMPARE(box({3}, {}, {1, 2, 3})->text, QStringLiteral("第3行断开，第1至3行未计算。"));
        QCOMPARE(box({3}, {}, {1, 2, 3})->id, &notOnePath);
        const QString direction = QString::fromUtf8(SheetMessage::NodeDirection.text).arg(QStringLiteral("5"));
        QVERIFY(direction.startsWith(QStringLiteral("第5行的节点编号含有改变文字方向的控制字符")));
        // With a direction row the box takes that message's id, puts it first, and adds the unread
        // rows on a line of their own.
        QCOMPARE(box({}, {5}, {4, 5})->text, direction + QStringLiteral("\n第4、5行未计算。"));
        QCOMPARE(box({}, {5}, {4, 5})->id, &SheetMessage::NodeDirection);
        QCOMPARE(box({2}, {5}, {1, 2, 4, 5})->text, direction + QStringLiteral("\n第2行断开，第1、2、4、5行未计算。"));
    }

    // A sheet computed by its node numbers names every row holding a direction control,
    // a direction mark or a separator, one line per kind.
    void directionControlRowsOfASheet() {
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(10, 4));
        sheet.setText(2, 1, QStringLiteral("\u202DA"));
        sheet.setText(5, 2, QStringLiteral("B\u2067"));
        // Column 3 is not passed as a node column, so row 6 is never reported.
        sheet.setText(6, 3, QStringLiteral("\u202E"));  // not a node column
        sheet.setText(7, 1, QStringLiteral("1\u200F-2"));
        sheet.setText(8, 2, QStringLiteral("J\u20292"));
        const UnreadNodeRows rows = unreadNodeRows(sheet, 1, 2);
        // U+202D, U+2067 and U+200F all count as direction controls; the paragraph separator at
        // row 8 is reported on its own.
        QCOMPARE(rows.direction, (std::vector<int>{2, 5, 7}));
        QCOMPARE(rows.separator, (std::vector<int>{8}));
        QCOMPARE(directionControlMessage(sheet, 1, 2)->text,
                 QString::fromUtf8(SheetMessage::NodeDirection.text).arg(QStringLiteral("2、5、7")) + u'\n' +
                     QString::fromUtf8(SheetMessage::NodeSeparator.text).arg(QStringLiteral("8")));
        // Once every flagged cell is overwritten with plain text, no message remains.
        for (const auto &[row, col] : {std::pair{2, 1}, {5, 2}, {7, 1}, {8, 2}}) sheet.setText(row, col, "A");
        QVERIFY(!directionControlMessage(sheet, 1, 2));
    }
};

QTEST_GUILESS_MAIN(TestPathBlocks)
#include "test_path_blocks.moc"
