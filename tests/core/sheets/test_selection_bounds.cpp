// The cells that cut and Delete empty from the recorded mouse selection: corners in
// either order, bounds of 0 kept off the headings, nothing outside the sheet.

#include "core/sheets/selection_bounds.h"

#include <QTest>

using namespace quorvel;

// Registering both types with QMetaType lets them serve as QTest data columns and be read back
// with QFETCH.
Q_DECLARE_METATYPE(SelectionBounds)
Q_DECLARE_METATYPE(std::optional<CellRange>)

class TestSelectionBounds : public QObject {
    Q_OBJECT

private slots:
    void clearedRange_data() {
        QTest::addColumn<SelectionBounds>("bounds");
        QTest::addColumn<std::optional<CellRange>>("cleared");
        // The lambda takes top, left, bottom and right, and wraps the range in an optional so it
        // compares directly with the result.
        const auto cells = [](int t, int l, int b, int r) { return std::optional<CellRange>(CellRange{t, l, b, r}); };
        // Zero bounds are moved off the headings, so the untouched start selection clears only
        // cell 1,1.
        QTest::newRow("start of the program") << SelectionBounds{0, 0, 0, 0} << cells(1, 1, 1, 1);
        QTest::newRow("drag down and right") << SelectionBounds{3, 2, 5, 4} << cells(3, 2, 5, 4);
        // Reversed corners are sorted, giving the same rows 3 to 5 and columns 2 to 4 as the row
        // above.
        QTest::newRow("drag up and left") << SelectionBounds{5, 4, 3, 2} << cells(3, 2, 5, 4);
        QTest::newRow("released on the heading row") << SelectionBounds{5, 4, 0, 4} << cells(1, 4, 5, 4);
        QTest::newRow("released on the row numbers") << SelectionBounds{5, 4, 5, 0} << cells(5, 1, 5, 4);
        QTest::newRow("select all") << SelectionBounds{1, 1, 150, 16} << cells(1, 1, 150, 16);
        // A coordinate of -1 yields no range at all, not a clamped one.
        QTest::newRow("released over no row") << SelectionBounds{3, 2, -1, 4} << std::optional<CellRange>();
        QTest::newRow("released over no column") << SelectionBounds{3, 2, 5, -1} << std::optional<CellRange>();
        QTest::newRow("recorded in a larger sheet") << SelectionBounds{1, 1, 151, 16} << std::optional<CellRange>();
        QTest::newRow("column beyond the sheet") << SelectionBounds{1, 1, 5, 17} << std::optional<CellRange>();
    }

    void clearedRange() {
        QFETCH(SelectionBounds, bounds);
        QFETCH(std::optional<CellRange>, cleared);
        // With 151 rows and 17 columns, indexes run from 0 to 150 and 0 to 16, so 151 or 17 falls
        // outside the sheet.
        QCOMPARE(quorvel::clearedRange(bounds, 151, 17), cleared);
    }
};

QTEST_GUILESS_MAIN(TestSelectionBounds)
#include "test_selection_bounds.moc"
