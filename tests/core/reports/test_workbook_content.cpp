// The workbook's content: which cell texts become numbers and with which format, which
// sheet rows the table holds (gaps and a full sheet included), and where the title, the
// summary lines, the table and the signature row stand with their fonts and borders.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/reports/workbook_content.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>
#include <memory>

using namespace quorvel;

namespace {

std::unique_ptr<CalcSheet> setUpSheet(int index) {
    auto sheet = std::make_unique<CalcSheet>(index);
    setUpSheet(*sheet, {});
    return sheet;
}

const WorkbookCell *cellAt(const WorkbookContent &book, int row, int col) {
    for (const WorkbookCell &c : book.cells)
        if (c.row == row && c.col == col) return &c;
    return nullptr;
}

QString textOf(const WorkbookCell *cell) {
    if (!cell) return QStringLiteral("<none>");
    if (const auto *t = std::get_if<QString>(&cell->value)) return *t;
    if (std::holds_alternative<std::monostate>(cell->value)) return {};
    return QStringLiteral("<not text>");
}

}  // namespace

class TestWorkbookContent : public QObject {
    Q_OBJECT

private slots:
    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("format");

        QTest::newRow("two decimals") << "0.52" << true << 0.52 << "0.00";
        QTest::newRow("trailing zero kept") << "1.50" << true << 1.5 << "0.00";
        QTest::newRow("whole number") << "12" << true << 12.0 << "0";
        QTest::newRow("zero") << "0" << true << 0.0 << "0";
        QTest::newRow("zero with decimals") << "0.000" << true << 0.0 << "0.000";
        QTest::newRow("negative") << "-0.25" << true << -0.25 << "0.00";
        QTest::newRow("negative whole") << "-3" << true << -3.0 << "0";
        QTest::newRow("fraction without leading zero") << ".5" << true << 0.5 << "#.0";
        QTest::newRow("negative fraction without leading zero") << "-.25" << true << -0.25 << "#.00";
        QTest::newRow("large whole number keeps its digits") << "123456789012345" << true << 123456789012345.0 << "0";
        QTest::newRow("fifteen significant digits")
            << "0.000123456789012345" << true << 0.000123456789012345 << "0.000000000000000000";
        QTest::newRow("sixteen significant digits stay text") << "1234567890123456" << false << 0.0 << "";
        QTest::newRow("sixteen digits of a fraction stay text") << "0.1234567890123456" << false << 0.0 << "";
        QTest::newRow("pipe size") << "DN25" << false << 0.0 << "";
        QTest::newRow("number with unit") << "5(min)" << false << 0.0 << "";
        QTest::newRow("range") << "60~100" << false << 0.0 << "";
        QTest::newRow("blank before") << " 1" << false << 0.0 << "";
        QTest::newRow("blank after") << "1 " << false << 0.0 << "";
        QTest::newRow("point at the end") << "1." << false << 0.0 << "";
        QTest::newRow("point alone") << "." << false << 0.0 << "";
        QTest::newRow("minus alone") << "-" << false << 0.0 << "";
        QTest::newRow("two points") << "1.2.3" << false << 0.0 << "";
        QTest::newRow("exponent") << "1.5E+20" << false << 0.0 << "";
        QTest::newRow("plus sign") << "+5" << false << 0.0 << "";
        QTest::newRow("leading zeros") << "007" << false << 0.0 << "";
        QTest::newRow("negative zero") << "-0" << false << 0.0 << "";
        QTest::newRow("negative zero with decimals") << "-0.00" << false << 0.0 << "";
        QTest::newRow("comma decimal") << "0,52" << false << 0.0 << "";
        QTest::newRow("empty") << "" << false << 0.0 << "";
        QTest::newRow("full-width digits") << "１２" << false << 0.0 << "";
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, value);
        QFETCH(QString, format);
        const std::optional<WorkbookNumber> number = workbookNumber(text);
        QCOMPARE(number.has_value(), isNumber);
        if (!number) return;
        QCOMPARE(number->value, value);
        QCOMPARE(number->format, format);
    }

    // The table holds every row down to the last row with an end node; a gap never cuts it
    // short and a full sheet goes whole.
    void tableRows_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("endNodeRows");
        QTest::addColumn<int>("rows");

        QTest::newRow("no end node: the heading row alone") << "child11" << QList<int>{} << 1;
        QTest::newRow("rows 1 to 10") << "child11" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 11;
        QTest::newRow("a gap of one row does not drop row 12")
            << "child11" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12} << 13;
        QTest::newRow("a gap of three rows does not drop row 14")
            << "child11" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 14} << 15;
        QTest::newRow("an end node only in the last row") << "child21" << QList<int>{150} << 151;
        QList<int> full;
        for (int r = 1; r <= 150; ++r) full << r;
        QTest::newRow("a full sheet goes whole") << "child61" << full << 151;
        QTest::newRow("rows 1 to 146") << "child12" << full.mid(0, 146) << 147;
    }
    void tableRows() {
        QFETCH(QString, key);
        QFETCH(QList<int>, endNodeRows);
        QFETCH(int, rows);
        const auto made = setUpSheet(moduleByKey(key)->sheet.index);
        CalcSheet &sheet = *made;
        for (int r : endNodeRows) sheet.setText(r, 2, QStringLiteral("J%1").arg(r));
        QCOMPARE(workbookTableRows(sheet, key), rows);
        const WorkbookContent book = buildWorkbook(QStringLiteral("x"), {}, sheet, key, QDate(2026, 12, 14));
        QCOMPARE(book.tableRows, rows);
        QCOMPARE(book.signatureRow, rows + 5);
    }

    // The layout of a 17-column sheet: title, lines, table from row 5 and the signature
    // row in columns N, P and Q, with the fonts and borders of each part.
    void layout() {
        const auto made = setUpSheet(0);
        CalcSheet &sheet = *made;
        QCOMPARE(sheet.cols(), 17);
        for (int r = 1; r <= 3; ++r) sheet.setText(r, 2, QStringLiteral("J%1").arg(r));
        sheet.setText(1, 5, QStringLiteral("0.52"));
        sheet.setText(2, 6, QStringLiteral("DN25"));
        sheet.setText(3, 7, QStringLiteral("  "));
        sheet.setColHidden(8, true);
        sheet.setText(2, 8, QStringLiteral("hidden"));
        sheet.setText(4, 9, QStringLiteral("below the table"));
        const std::array<QString, 3> lines{QStringLiteral("用水定额：200"), QStringLiteral("管材:钢管"),
                                           QStringLiteral("")};
        const QDate today(2026, 12, 14);
        const WorkbookContent book = buildWorkbook(QStringLiteral("概率法→给水计算"), lines, sheet, u"child11", today);

        QCOMPARE(book.tableRows, 4);
        QCOMPARE(book.cols, 17);
        QCOMPARE(textOf(cellAt(book, 1, 1)), QStringLiteral("系统名称：概率法→给水计算"));
        QCOMPARE(textOf(cellAt(book, 2, 1)), lines[0]);
        QCOMPARE(textOf(cellAt(book, 3, 1)), lines[1]);
        QCOMPARE(textOf(cellAt(book, 4, 1)), QString());
        for (int c = 1; c <= 17; ++c) {
            QCOMPARE(cellAt(book, 1, c)->style, (WorkbookStyle{QStringLiteral("宋体"), 10, false}));
            for (int r = 2; r <= 4; ++r) QCOMPARE(cellAt(book, r, c)->style, (WorkbookStyle{QString(), 10, false}));
            // The heading row wraps, so that a spreadsheet shows each heading whole.
            QCOMPARE(cellAt(book, 5, c)->style, (WorkbookStyle{QString(), 10, true, true}));
            for (int r = 6; r <= 8; ++r) QCOMPARE(cellAt(book, r, c)->style, (WorkbookStyle{QString(), 10, true}));
        }
        // Each column as wide as the sheet's, the row numbers' too; a hidden column is none of
        // the workbook's: width 0 and no text.
        QCOMPARE(book.colWidths.size(), std::size_t(17));
        QCOMPARE(book.colWidths[0], 500);
        QCOMPARE(book.colWidths[5], 500);  // "累计人数"
        QCOMPARE(book.colWidths[8], 0);
        QCOMPARE(book.colWidths[16], 990);
        QVERIFY(book.cutCells.empty());
        // The table: heading row, row numbers, every column shown, texts unchanged.
        QCOMPARE(textOf(cellAt(book, 5, 1)), sheet.text(0, 0));
        QCOMPARE(textOf(cellAt(book, 5, 3)), QStringLiteral("后节点编号"));
        QVERIFY(std::holds_alternative<WorkbookNumber>(cellAt(book, 6, 1)->value));  // row number 1
        QCOMPARE(std::get<WorkbookNumber>(cellAt(book, 6, 6)->value), (WorkbookNumber{0.52, QStringLiteral("0.00")}));
        QCOMPARE(textOf(cellAt(book, 7, 7)), QStringLiteral("DN25"));
        QCOMPARE(textOf(cellAt(book, 8, 8)), QStringLiteral("  "));
        QCOMPARE(textOf(cellAt(book, 7, 9)), QString());
        QCOMPARE(textOf(cellAt(book, 5, 9)), QString());
        QVERIFY(!cellAt(book, 9, 10) || textOf(cellAt(book, 9, 10)) != QStringLiteral("below the table"));
        QVERIFY(!cellAt(book, 5, 18));

        // The signature row directly under the table: N, P and Q, size 9, O empty.
        QCOMPARE(book.signatureRow, 9);
        const WorkbookStyle nine{QString(), 9, false};
        QCOMPARE(textOf(cellAt(book, 9, 14)), QStringLiteral("计算编制："));
        QCOMPARE(textOf(cellAt(book, 9, 15)), QString());
        QCOMPARE(textOf(cellAt(book, 9, 16)), QStringLiteral("日期："));
        QCOMPARE(std::get<QDate>(cellAt(book, 9, 17)->value), today);
        for (int c = 14; c <= 17; ++c) QCOMPARE(cellAt(book, 9, c)->style, nine);
        for (int c = 1; c <= 13; ++c) QVERIFY(!cellAt(book, 9, c));
    }

    // A number wider than its column widens it, as the grid does, so that a spreadsheet
    // shows its digits instead of "###": 7 pixels a digit and 5 of margin.
    void columnWidensToItsTexts() {
        const auto sheet = setUpSheet(0);
        QCOMPARE(sheet->colWidth(5), 500);  // "累计人数"
        sheet->setText(1, 2, QStringLiteral("2"));
        sheet->setText(1, 5, QStringLiteral("1050.5"));
        sheet->setText(1, 6, QStringLiteral("不够"));
        const WorkbookContent book = buildWorkbook(QString(), {}, *sheet, u"child11", QDate(2026, 1, 1));
        QCOMPARE(book.colWidths[5], (7 * 6 + 5) * 15);
        QCOMPARE(book.colWidths[6], sheet->colWidth(6));
        QCOMPARE(book.colWidths[4], sheet->colWidth(4));
    }

    // A column out of sight (width 0) stays out of sight in the workbook.
    void widthZeroColumn() {
        const auto sheet = setUpSheet(2);
        QCOMPARE(sheet->colWidth(7), 0);  // "累计"
        const WorkbookContent book = buildWorkbook(QString(), {}, *sheet, u"child13", QDate(2026, 1, 1));
        QCOMPARE(book.colWidths[7], 0);
        QCOMPARE(book.colWidths[3], 1500);
    }

    // The signature row stands in the last four columns a spreadsheet shows.
    void signatureColumns_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QList<int>>("cols");
        QTest::newRow("every column shown") << QList<int>{500, 990, 990, 990, 990, 990} << QList<int>{3, 4, 5, 6};
        QTest::newRow("the last three out of sight")
            << QList<int>{500, 990, 990, 990, 990, 990, 0, 0, 0} << QList<int>{3, 4, 5, 6};
        QTest::newRow("one out of sight between them")
            << QList<int>{500, 990, 990, 990, 0, 990, 990} << QList<int>{3, 4, 6, 7};
        QTest::newRow("fewer columns than four: past the sheet's") << QList<int>{500, 990} << QList<int>{1, 2, 3, 4};
        QTest::newRow("two shown: two out of sight beside them")
            << QList<int>{500, 0, 0, 0, 990} << QList<int>{1, 3, 4, 5};
    }
    void signatureColumns() {
        QFETCH(QList<int>, widths);
        QFETCH(QList<int>, cols);
        const std::vector<int> given(widths.begin(), widths.end());
        const std::array<int, 4> sign = quorvel::signatureColumns(given);
        QCOMPARE((QList<int>{sign[0], sign[1], sign[2], sign[3]}), cols);
    }

    // "当量法→热水计算" in its hydraulic mode puts its heat-loss columns out of sight: the
    // signature row stands in the last columns shown.
    void signatureInShownColumns() {
        const auto sheet = setUpSheet(6);
        QCOMPARE(sheet->colWidth(21), 0);
        sheet->setText(1, 2, QStringLiteral("2"));
        const WorkbookContent book = buildWorkbook(QString(), {}, *sheet, u"child32", QDate(2026, 1, 1));
        const int row = book.signatureRow;
        for (const WorkbookCell &cell : book.cells) {
            if (cell.row != row || std::holds_alternative<std::monostate>(cell.value)) continue;
            QVERIFY2(book.colWidths[static_cast<std::size_t>(cell.col - 1)] > 0, qPrintable(QString::number(cell.col)));
        }
        QCOMPARE(textOf(cellAt(book, row, 9)), QStringLiteral("计算编制："));
        QCOMPARE(textOf(cellAt(book, row, 11)), QStringLiteral("日期："));
        QVERIFY(std::holds_alternative<QDate>(cellAt(book, row, 12)->value));
    }

    void cellNames_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("name");
        QTest::newRow("A1") << 1 << 1 << "A1";
        QTest::newRow("C7") << 7 << 3 << "C7";
        QTest::newRow("Z") << 1 << 26 << "Z1";
        QTest::newRow("AA") << 2 << 27 << "AA2";
        QTest::newRow("AZ") << 5 << 52 << "AZ5";
        QTest::newRow("BA") << 5 << 53 << "BA5";
        QTest::newRow("ZZ") << 1 << 702 << "ZZ1";
        QTest::newRow("AAA") << 156 << 703 << "AAA156";
    }
    void cellNames() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, name);
        QCOMPARE(workbookCellName(row, col), name);
    }

    // A text longer than a cell holds is cut to the limit and the cell named; a character
    // of two UTF-16 units at the limit is left out whole. Shorter texts and numbers stay.
    void overlongTexts() {
        const auto made = setUpSheet(0);
        CalcSheet &sheet = *made;
        sheet.setText(1, 2, QStringLiteral("J2"));
        sheet.setText(2, 2, QStringLiteral("J3"));
        const QString exact(kWorkbookCellLimit, u'管');
        const QString over = QString(kWorkbookCellLimit + 10, u'x');
        // 32766 units, then a character of two units across the limit.
        const QString pair = QString(kWorkbookCellLimit - 1, u'y') + QString::fromUtf8("\xF0\x9F\x98\x80") + u'z';
        sheet.setText(1, 3, exact);
        sheet.setText(1, 4, over);
        sheet.setText(2, 14, pair);
        const std::array<QString, 3> lines{QString(40000, u'线'), QString(), QString()};
        const WorkbookContent book = buildWorkbook(QStringLiteral("概率法→给水计算"), lines, sheet, u"child11", {});

        const std::vector<std::pair<int, int>> cut{{2, 1}, {6, 5}, {7, 15}};
        QCOMPARE(book.cutCells, cut);
        QCOMPARE(textOf(cellAt(book, 2, 1)), QString(kWorkbookCellLimit, u'线'));
        QCOMPARE(textOf(cellAt(book, 6, 4)), exact);
        QCOMPARE(textOf(cellAt(book, 6, 5)), QString(kWorkbookCellLimit, u'x'));
        QCOMPARE(textOf(cellAt(book, 7, 15)), QString(kWorkbookCellLimit - 1, u'y'));
        QCOMPARE(textOf(cellAt(book, 7, 3)), QStringLiteral("J3"));
        // The sheet keeps its text.
        QCOMPARE(sheet.text(1, 4), over);
    }
};

QTEST_GUILESS_MAIN(TestWorkbookContent)
#include "test_workbook_content.moc"
