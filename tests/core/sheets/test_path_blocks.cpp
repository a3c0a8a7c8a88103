// Blocks of rows that are one path, and those typed as a tree: where a block ends, which
// start nodes break it, and how node numbers are compared.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/path_blocks.h"

#include <QTest>

using namespace quorvel;

class TestPathBlocks : public QObject {
    Q_OBJECT

private slots:
    void breaks_data() {
        QTest::addColumn<QStringList>("rows");  // "start,end" per row; "" a blank row
        QTest::addColumn<QList<int>>("breaks");
        QTest::addColumn<QList<int>>("offPath");
        QTest::addRow("one path") << QStringList{"1,2", "2,3", "3,4"} << QList<int>{} << QList<int>{};
        QTest::addRow("no node numbers") << QStringList{",", ",", ","} << QList<int>{} << QList<int>{};
        QTest::addRow("start nodes left empty") << QStringList{"1,2", ",3", ",4"} << QList<int>{} << QList<int>{};
        QTest::addRow("end node above empty") << QStringList{"1,", "5,3", "3,4"} << QList<int>{} << QList<int>{};
        QTest::addRow("two risers to one node")
            << QStringList{"a1,a2", "a2,J", "b1,b2", "b2,J", "J,M"} << QList<int>{3} << QList<int>{1, 2, 3, 4, 5};
        QTest::addRow("a blank row starts a block")
            << QStringList{"a1,a2", "a2,J", "", "b1,b2", "b2,J"} << QList<int>{} << QList<int>{};
        QTest::addRow("only the broken block")
            << QStringList{"1,2", "2,3", "", "5,6", "7,8", "", "9,10"} << QList<int>{5} << QList<int>{4, 5};
        QTest::addRow("nodes read as a person reads them")
            << QStringList{"1,2", QStringLiteral("２ ,3"), QStringLiteral("\u200B3,4")} << QList<int>{} << QList<int>{};
        QTest::addRow("case counts") << QStringList{"j0,J1", "j1,J2"} << QList<int>{2} << QList<int>{1, 2};
    }
    void breaks() {
        QFETCH(QStringList, rows);
        QFETCH(QList<int>, breaks);
        QFETCH(QList<int>, offPath);
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(static_cast<int>(rows.size()) + 1, 4));
        for (int r = 1; r <= rows.size(); ++r) {
            const QString &row = rows[r - 1];
            if (row.isEmpty()) continue;
            sheet.setText(r, 1, row.section(u',', 0, 0));
            sheet.setText(r, 2, row.section(u',', 1, 1));
            sheet.setText(r, 3, QStringLiteral("x"));
        }
        const PathBreaks found = findPathBreaks(
            sheet, [&](int r) { return !sheet.isEmpty(r, 3); }, 1, 2);
        QCOMPARE(QList<int>(found.breaks.begin(), found.breaks.end()), breaks);
        QCOMPARE(QList<int>(found.rows.begin(), found.rows.end()), offPath);
        QCOMPARE(found.empty(), breaks.isEmpty());
        for (int r = 1; r <= rows.size(); ++r) QCOMPARE(found.contains(r), offPath.contains(r));
    }
};

QTEST_GUILESS_MAIN(TestPathBlocks)
#include "test_path_blocks.moc"
