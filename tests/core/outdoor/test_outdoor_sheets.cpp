// What the outdoor lists and boxes do to the sheets: the sewage calculation mode on
// sheet 10, the roof options on sheet 14 and the looped network's counts on sheets
// 11 and 12.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/network_counts.h"
#include "core/outdoor/roof_options.h"
#include "core/outdoor/sewage_mode.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>

using namespace quorvel;

namespace {

// Writes each column's own number as its text in columns 11 to 16 of the row. A test can then tell
// which cells a mode switch emptied (12 to 14) and which it left (11, 15 and 16) by comparing the
// text with the column.
void fillSewageRow(CalcSheet &sheet, int row) {
    for (int c = 11; c <= 16; ++c) sheet.setText(row, c, QStringLiteral("%1").arg(c));
}

}  // namespace

// Each slot builds a fresh sheet and gives it its default layout through setUpSheet before acting
// on it. No state passes from one test to the next.
class TestOutdoorSheets : public QObject {
    Q_OBJECT

private slots:
    // The mode list holds exactly the two calculation modes, in this order. sewageModeOf maps each
    // of them to its mode and yields nothing for any other text, such as a number. The switch
    // question names columns 12 to 14, the cells a flow switch clears.
    void sewageModeItems() {
        QCOMPARE(quorvel::sewageModeItems(), (QStringList{QStringLiteral("坡度计算"), QStringLiteral("流量计算")}));
        QCOMPARE(sewageModeOf(QStringLiteral("坡度计算")), SewageMode::Slope);
        QCOMPARE(sewageModeOf(QStringLiteral("流量计算")), SewageMode::Flow);
        QVERIFY(!sewageModeOf(QStringLiteral("0.001")));
        QCOMPARE(sewageModeSwitchQuestion(), QStringLiteral("切换计算方式将清除第12至14列的数据，是否继续?"));
    }

    // A switch asks for confirmation only if one of columns 12 to 14 holds text. Row 150 counts as
    // a data row here. In this sheet, a switch to slope mode does not ask even with row 150
    // filled. Text in the adjacent columns 11 and 15 is ignored.
    void confirmationOnlyWhenCellsWouldBeLost() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        QVERIFY(!sewageModeSwitchNeedsConfirmation(sheet, SewageMode::Flow));
        sheet.setText(150, 14, QStringLiteral("0.55"));  // the last data row counts too
        QVERIFY(sewageModeSwitchNeedsConfirmation(sheet, SewageMode::Flow));
        QVERIFY(!sewageModeSwitchNeedsConfirmation(sheet, SewageMode::Slope));
        sheet.setText(150, 14, QString());
        sheet.setText(3, 11, QStringLiteral("12"));  // neighbours of the columns do not count
        sheet.setText(3, 15, QStringLiteral("0.8"));
        QVERIFY(!sewageModeSwitchNeedsConfirmation(sheet, SewageMode::Flow));
    }

    // After setup, column 16 has width 0. Flow mode with Clear shows it at width 990 and empties
    // columns 12 to 14 on the first and last data rows. It keeps columns 11, 15 and 16, and the
    // heading of column 12.
    void flowModeShowsCapacityAndEmptiesSizes() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        QCOMPARE(sheet.colWidth(16), 0);
        fillSewageRow(sheet, 1);
        fillSewageRow(sheet, 150);
        applySewageMode(sheet, SewageMode::Flow, SewageSizeCells::Clear);
        QVERIFY(sheet.colShown(16));
        QCOMPARE(sheet.colWidth(16), 990);
        for (int row : {1, 150}) {
            for (int c = 12; c <= 14; ++c) QVERIFY(sheet.isEmpty(row, c));
            QCOMPARE(sheet.text(row, 11), QStringLiteral("11"));
            QCOMPARE(sheet.text(row, 15), QStringLiteral("15"));
            QCOMPARE(sheet.text(row, 16), QStringLiteral("16"));
        }
        QCOMPARE(sheet.text(0, 12), QStringLiteral("管径(mm)"));
    }

    // Slope mode hides column 16 again with width 0. Even with Clear, it leaves the cells it
    // finds: row 2 column 13 keeps "13".
    void slopeModeHidesCapacityAndKeepsCells() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        applySewageMode(sheet, SewageMode::Flow, SewageSizeCells::Clear);
        fillSewageRow(sheet, 2);
        applySewageMode(sheet, SewageMode::Slope, SewageSizeCells::Clear);
        QCOMPARE(sheet.colWidth(16), 0);
        QVERIFY(!sheet.colShown(16));
        QCOMPARE(sheet.text(2, 13), QStringLiteral("13"));
    }

    // With Keep, flow mode shows column 16 as Clear does, but it leaves the typed sizes in columns
    // 12 to 14 untouched.
    void restoredFlowModeKeepsTheDocumentsCells() {
        CalcSheet sheet(10);
        setUpSheet(sheet, {});
        fillSewageRow(sheet, 4);
        applySewageMode(sheet, SewageMode::Flow, SewageSizeCells::Keep);
        QCOMPARE(sheet.colWidth(16), 990);
        QCOMPARE(sheet.text(4, 12), QStringLiteral("12"));
        QCOMPARE(sheet.text(4, 14), QStringLiteral("14"));
    }

    // Passing true paints column 7 white on data rows 1, 75 and 150. The heading row 0 stays
    // without a background, and column 6 keeps the computed colour. Passing false repaints column
    // 7 in the computed colour. In both cases the typed "DN100" is not changed.
    void roofOptionsColourTheSizeColumn() {
        CalcSheet sheet(14);
        setUpSheet(sheet, {});
        sheet.setText(5, 7, QStringLiteral("DN100"));
        colourRoofSizeColumn(sheet, true);
        for (int row : {1, 75, 150}) QCOMPARE(sheet.background(row, 7), WhiteCellColor);
        QCOMPARE(sheet.background(0, 7), std::nullopt);
        QCOMPARE(sheet.background(1, 6), ComputedCellColor);
        QCOMPARE(sheet.text(5, 7), QStringLiteral("DN100"));
        colourRoofSizeColumn(sheet, false);
        for (int row : {1, 75, 150}) QCOMPARE(sheet.background(row, 7), ComputedCellColor);
        QCOMPARE(sheet.text(5, 7), QStringLiteral("DN100"));
    }

    // The count drops any fraction ("2.9" gives 2) and takes the magnitude ("-3" gives 3). Zero,
    // empty text, text without a number and values below one all become 1. Anything above 9999 is
    // capped ("1e9" gives 9999). The box text is the count written back.
    void networkCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("whole") << "14" << 14 << "14";
        QTest::newRow("fraction cut") << "2.9" << 2 << "2";
        QTest::newRow("negative") << "-3" << 3 << "3";
        QTest::newRow("zero") << "0" << 1 << "1";
        QTest::newRow("empty") << "" << 1 << "1";
        QTest::newRow("no number") << "x" << 1 << "1";
        QTest::newRow("below one") << "0.7" << 1 << "1";
        QTest::newRow("beyond the bound") << "1e9" << 9999 << "9999";
    }
    void networkCount() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, boxText);
        const NetworkCount result = quorvel::networkCount(text);
        QCOMPARE(result.count, count);
        QCOMPARE(result.text, boxText);
    }

    // Resizing to the present count of 14 returns false. The row count stays at 15 (a heading plus
    // 14 segments) and a painted background survives.
    void unchangedCountLeavesTheSheet() {
        CalcSheet sheet(12);
        setUpSheet(sheet, {});  // 14 segments
        sheet.setBackground(3, 5, 3, 5, WhiteCellColor);
        QVERIFY(!resizeNetworkSheet(sheet, 14));
        QCOMPARE(sheet.rows(), 15);
        QCOMPARE(sheet.background(3, 5), WhiteCellColor);
    }

    // A resize returns true and sets the rows to the count plus one heading row. Typed data and
    // the headings survive it. Growing to 20 numbers each row and gives it the data row height,
    // the choice colour in column 5 and the computed colour in columns 6 to 9.
    void segmentSheetResized() {
        CalcSheet sheet(12);
        setUpSheet(sheet, {});
        sheet.setText(2, 1, QStringLiteral("7"));
        QVERIFY(resizeNetworkSheet(sheet, 3));
        QCOMPARE(sheet.rows(), 4);
        QCOMPARE(sheet.text(2, 1), QStringLiteral("7"));
        QCOMPARE(sheet.text(0, 5), QStringLiteral("阻力系数"));
        QVERIFY(resizeNetworkSheet(sheet, 20));
        QCOMPARE(sheet.rows(), 21);
        for (int r = 1; r <= 20; ++r) {
            QCOMPARE(sheet.text(r, 0), QString::number(r));
            QCOMPARE(sheet.rowHeight(r), kDataRowHeight);
            QCOMPARE(sheet.background(r, 5), ChoiceCellColor);
            for (int c = 6; c <= 9; ++c) QCOMPARE(sheet.background(r, c), ComputedCellColor);
        }
        QCOMPARE(sheet.rowHeight(0), kHeadingRowHeight);
    }

    // The node sheet starts with 10 nodes and shrinks to 2 rows for one node. Grown to 12, it
    // gives columns 4 to 6 the computed colour and leaves column 3 without a background.
    void nodeSheetResized() {
        CalcSheet sheet(11);
        setUpSheet(sheet, {});  // 10 nodes
        QVERIFY(resizeNetworkSheet(sheet, 1));
        QCOMPARE(sheet.rows(), 2);
        QVERIFY(resizeNetworkSheet(sheet, 12));
        for (int r = 1; r <= 12; ++r) {
            QCOMPARE(sheet.text(r, 0), QString::number(r));
            for (int c = 4; c <= 6; ++c) QCOMPARE(sheet.background(r, c), ComputedCellColor);
            QCOMPARE(sheet.background(r, 3), std::nullopt);
        }
    }
};

QTEST_GUILESS_MAIN(TestOutdoorSheets)
#include "test_outdoor_sheets.moc"
