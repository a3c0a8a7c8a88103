// Copying a computed cell and the running sums down the rows: the copy keeps the text
// as it stands and reads as its source does; a sum starts from row 1's own cell.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/result_cell.h"

#include <QTest>
#include <limits>

using namespace quorvel;

class TestResultCell : public QObject {
    Q_OBJECT

private slots:
    void copyKeepsTextAndNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("as typed") << "0.50" << 0.5;
        QTest::newRow("with a unit") << "12(m)" << 12.0;
        QTest::newRow("no number") << "DN25" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void copyKeepsTextAndNumber() {
        QFETCH(QString, text);
        QFETCH(double, number);
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(4, 4));
        sheet.setText(1, 1, text);
        sheet.setRunDefault(2, 2, QStringLiteral("9"));
        copyResult(sheet, 2, 2, 1, 1);
        QCOMPARE(sheet.text(2, 2), text);
        QCOMPARE(sheet.number(2, 2), number);
        // A result is not a default of the run.
        QVERIFY(!sheet.holdsRunDefault(2, 2));
    }

    void copyOfAWrittenNumber() {
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(4, 4));
        writeResult(sheet, 1, 1, 1.0 / 3, kUnrounded, NumberForm::Plain);
        copyResult(sheet, 3, 2, 1, 1);
        QCOMPARE(sheet.text(3, 2), QStringLiteral(".333333333333333"));
        QCOMPARE(sheet.number(3, 2), 0.333333333333333);
    }

    void runningSumDownTheRows() {
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(5, 3));
        sheet.setText(1, 1, QStringLiteral("2.50"));
        sheet.setText(2, 1, QStringLiteral("1.25"));
        // An empty cell adds nothing.
        sheet.setText(4, 1, QStringLiteral("0.1"));
        for (int r = 1; r <= 4; ++r) QVERIFY(writeRunningSum(sheet, r, 2, 1, 1));
        // Row 1 copies its own text, unrounded; the later rows are sums to the decimals.
        QCOMPARE(sheet.text(1, 2), QStringLiteral("2.50"));
        QCOMPARE(sheet.text(2, 2), QStringLiteral("3.8"));
        QCOMPARE(sheet.text(3, 2), QStringLiteral("3.8"));
        QCOMPARE(sheet.text(4, 2), QStringLiteral("3.9"));
        // The row above counts with whatever it holds, typed over or not.
        sheet.setText(2, 2, QStringLiteral("10(m)"));
        QVERIFY(writeRunningSum(sheet, 3, 2, 1, kUnrounded, NumberForm::Plain));
        QCOMPARE(sheet.text(3, 2), QStringLiteral("10"));
        // A sum beyond a double empties the cell.
        sheet.setText(2, 2, QStringLiteral("1E308"));
        sheet.setText(3, 1, QStringLiteral("1E308"));
        QVERIFY(!writeRunningSum(sheet, 3, 2, 1, kUnrounded));
        QVERIFY(sheet.isEmpty(3, 2));
    }
};

QTEST_GUILESS_MAIN(TestResultCell)
#include "test_result_cell.moc"
