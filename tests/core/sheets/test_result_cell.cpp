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
        // Row 1 writes the number its cell reads as, the later rows sums, all to the decimals.
        QCOMPARE(sheet.text(1, 2), QStringLiteral("2.5"));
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

    // Row 1 of a running sum of fixture units shows the number the input rule read, never
    // the text as typed: full-width digits, a unit, trailing zeros.
    void runningSumStartsWithTheNumberRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("read");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("leadingZero");
        QTest::newRow("full width") << QStringLiteral("５．５") << 5.5 << "5.5"
                                    << "5.5";
        QTest::newRow("a unit") << "3m" << 3.0 << "3"
                                << "3";
        QTest::newRow("trailing zeros") << "12.50" << 12.5 << "12.5"
                                        << "12.5";
        QTest::newRow("below one") << "0.50" << 0.5 << ".5"
                                   << "0.5";
    }
    void runningSumStartsWithTheNumberRead() {
        QFETCH(QString, typed);
        QFETCH(double, read);
        QFETCH(QString, plain);
        QFETCH(QString, leadingZero);
        CalcSheet sheet(0);
        sheet.setData(SheetData::blank(4, 4));
        sheet.setText(1, 1, typed);
        QVERIFY(writeRunningSumOf(sheet, 1, 2, read, kUnrounded, NumberForm::Plain));
        QVERIFY(writeRunningSumOf(sheet, 1, 3, read, kUnrounded, NumberForm::LeadingZero));
        QCOMPARE(sheet.text(1, 2), plain);
        QCOMPARE(sheet.text(1, 3), leadingZero);
        QCOMPARE(sheet.number(1, 2), read);
        QVERIFY(writeRunningSumOf(sheet, 2, 2, 1, kUnrounded, NumberForm::Plain));
        QCOMPARE(sheet.number(2, 2), read + 1);
    }
};

QTEST_GUILESS_MAIN(TestResultCell)
#include "test_result_cell.moc"
