// The sheet as a data structure: its shape changes keep cells in place, writes out of
// range are ignored, a batch of writes arrives as one change, and a calculation's
// default stays the runs' until it is typed over.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"

#include <QSignalSpy>
#include <QTest>

using namespace quorvel;

class TestCalcSheet : public QObject {
    Q_OBJECT

private slots:
    void rowsKeepTheirCells() {
        CalcSheet s(0);
        s.setCols(5);
        s.setRows(4);
        s.setText(1, 1, QStringLiteral("a"));
        s.setText(2, 1, QStringLiteral("b"));
        s.setText(3, 4, QStringLiteral("c"));
        s.insertRow(2);
        QCOMPARE(s.rows(), 5);
        QCOMPARE(s.text(1, 1), QStringLiteral("a"));
        QCOMPARE(s.text(2, 1), QString());
        QCOMPARE(s.text(3, 1), QStringLiteral("b"));
        QCOMPARE(s.text(4, 4), QStringLiteral("c"));
        s.removeRow(1);
        QCOMPARE(s.text(2, 1), QStringLiteral("b"));
        s.setCols(3);
        QCOMPARE(s.text(2, 1), QStringLiteral("b"));
        QCOMPARE(s.text(3, 4), QString());
        QVERIFY(s.data().consistent());
    }

    void outOfRangeIsHarmless() {
        CalcSheet s(0);
        s.setCols(3);
        s.setRows(3);
        s.setText(5, 1, QStringLiteral("x"));
        s.setText(-1, 0, QStringLiteral("x"));
        s.setBackground(-3, -3, 99, 99, ComputedCellColor);
        QCOMPARE(s.text(5, 1), QString());
        QVERIFY(s.background(2, 2) == ComputedCellColor);
        QCOMPARE(s.number(9, 9), 0.0);
    }

    void batchSendsOneChange() {
        CalcSheet s(0);
        s.setCols(10);
        s.setRows(10);
        QSignalSpy spy(&s, &CalcSheet::cellsChanged);
        {
            CalcSheet::Batch batch(s);
            s.setText(2, 3, QStringLiteral("1"));
            s.setText(7, 1, QStringLiteral("2"));
            s.setText(4, 8, QStringLiteral("3"));
            QCOMPARE(spy.count(), 0);
        }
        QCOMPARE(spy.count(), 1);
        const QList<QVariant> args = spy.takeFirst();
        QCOMPARE(args.at(0).toInt(), 2);
        QCOMPARE(args.at(1).toInt(), 1);
        QCOMPARE(args.at(2).toInt(), 7);
        QCOMPARE(args.at(3).toInt(), 8);
        s.setText(2, 3, QStringLiteral("1"));  // unchanged text: no signal
        QCOMPARE(spy.count(), 0);
    }

    // A cell's number follows its text through every kind of change: a number written
    // with its text, a text written over it, rows moved, the whole sheet replaced.
    void numbersFollowTheirTexts() {
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(4, 3));
        sheet.setNumber(1, 1, zfCell(2.5));
        QCOMPARE(sheet.number(1, 1), 2.5);
        sheet.setText(1, 1, QStringLiteral("7(m)"));
        QCOMPARE(sheet.number(1, 1), 7.0);
        // 1/3 is written with 15 digits and read as what is written.
        sheet.setNumber(2, 1, numberCell(1.0 / 3));
        QCOMPARE(sheet.text(2, 1), QStringLiteral(".333333333333333"));
        QCOMPARE(sheet.number(2, 1), 0.333333333333333);
        sheet.insertRow(1);
        QCOMPARE(sheet.number(1, 1), 0.0);
        QCOMPARE(sheet.number(2, 1), 7.0);
        sheet.removeRow(1);
        QCOMPARE(sheet.number(1, 1), 7.0);
        sheet.setCols(4);
        QCOMPARE(sheet.number(1, 1), 7.0);
        SheetData data = sheet.data();
        data.cells[static_cast<std::size_t>(1 * data.cols + 1)].text = QStringLiteral("9");
        sheet.setData(data);
        QCOMPARE(sheet.number(1, 1), 9.0);
        sheet.setRows(2);
        sheet.setRows(4);
        QCOMPARE(sheet.number(2, 1), 0.0);
        sheet.clearColumns(1, 1);
        QCOMPARE(sheet.number(1, 1), 0.0);
    }

    // A calculation's default belongs to the runs until anything else writes the cell:
    // typing, even the same text, makes it the user's. The mark moves with its row and
    // comes back with an undo of a clear-all.
    void runDefaultsAreTheRunsUntilTyped() {
        CalcSheet s(0);
        s.setCols(4);
        s.setRows(5);
        s.fillRunDefault(1, 2, QStringLiteral("0.7"));
        s.setText(2, 2, QStringLiteral("0.6"));
        s.fillRunDefault(2, 2, QStringLiteral("0.7"));
        QVERIFY(s.holdsRunDefault(1, 2));
        QCOMPARE(s.text(2, 2), QStringLiteral("0.6"));
        QVERIFY(!s.holdsRunDefault(2, 2));

        s.fillRunDefault(1, 2, QStringLiteral("0.5"));  // the panel's value of the next run
        QCOMPARE(s.text(1, 2), QStringLiteral("0.5"));
        QVERIFY(s.holdsRunDefault(1, 2));

        s.setRunDefault(3, 2, QStringLiteral("0.5"));
        s.setText(3, 2, QStringLiteral("0.5"));  // typed over it, the same text
        QVERIFY(!s.holdsRunDefault(3, 2));
        s.fillRunDefault(3, 2, QStringLiteral("0.4"));
        QCOMPARE(s.text(3, 2), QStringLiteral("0.5"));

        s.insertRow(1);
        QVERIFY(!s.holdsRunDefault(1, 2));
        QVERIFY(s.holdsRunDefault(2, 2));

        const UndoSnapshot snapshot = UndoSnapshot::take(s, {1, 2});
        s.clearColumns(1, 3);
        QVERIFY(!s.holdsRunDefault(2, 2));
        snapshot.restore(s);
        QCOMPARE(s.text(2, 2), QStringLiteral("0.5"));
        QVERIFY(s.holdsRunDefault(2, 2));
        QCOMPARE(s.text(3, 2), QStringLiteral("0.6"));
        QVERIFY(!s.holdsRunDefault(3, 2));
    }

    void setDataRefusesInconsistentValue() {
        CalcSheet s(0);
        s.setCols(2);
        s.setRows(2);
        SheetData bad = SheetData::blank(3, 3);
        bad.cells.pop_back();
        s.setData(bad);
        QCOMPARE(s.rows(), 2);
        s.setData(SheetData::blank(4, 6));
        QCOMPARE(s.rows(), 4);
        QCOMPARE(s.cols(), 6);
    }
};

QTEST_GUILESS_MAIN(TestCalcSheet)
#include "test_calc_sheet.moc"
