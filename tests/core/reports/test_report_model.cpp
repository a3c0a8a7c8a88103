// The printed report's content: which rows of a sheet it prints (the roof module's
// summary rows included), the copied table with its widths, heights and alignments, the
// header and footer fields, the scale of a wide sheet and the page breaks of a long one.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_sheet.h"
#include "core/reports/report_model.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>

using namespace quorvel;

namespace {

// "row,col,text" per cell.
void fill(CalcSheet &sheet, const QStringList &cells) {
    // Each entry splits at commas: the first two parts are the row and the column, and the rest is
    // joined back with commas so a text may hold commas of its own, e.g. "5,10,0.36" writes "0.36"
    // to row 5, column 10.
    for (const QString &cell : cells) {
        const QStringList parts = cell.split(u',');
        sheet.setText(parts[0].toInt(), parts[1].toInt(), parts.mid(2).join(u','));
    }
}

// Turns the k-th UTF-8 roof caption into a QString, so the tests can place the very texts the roof
// writes in column 9.
QString roofCaption(std::size_t k) { return QString::fromUtf8(kRoofSummaryCaptions[k]); }

// "first-last" per page, "-" for a page that carries no part of the table.
QStringList slices(const std::vector<TableSlice> &pages) {
    // A page whose heading flag is false becomes "-"; otherwise "first-last", so a heading with no
    // data rows reads "1-0".
    QStringList out;
    for (const TableSlice &s : pages)
        out << (s.heading ? QStringLiteral("%1-%2").arg(s.first).arg(s.last) : QStringLiteral("-"));
    return out;
}

}  // namespace

// Each slot named with "_data" supplies rows through QTest::newRow, and the slot of the same name
// without it runs once per row, fetching the columns by name.
class TestReportModel : public QObject {
    Q_OBJECT

private slots:
    // The expected count is the heading row plus every data row down to the last end node in
    // column 2, or 0 when there is none; e.g. an end node in row 5 gives 6.
    void rowCount_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("rows");

        // Texts in columns 1 and 3 only, so column 2 holds no end node and not even the heading is
        // counted.
        QTest::newRow("no end node: no table at all") << "child11" << QStringList{"3,1,A", "4,3,5"} << 0;
        QTest::newRow("one end node in row 5: heading and rows 1 to 5") << "child11" << QStringList{"5,2,B"} << 6;
        // A cell of blanks still counts as an end node: row 3 gives 3 + 1 = 4.
        QTest::newRow("blanks count as an end node") << "child11" << QStringList{"3,2,  "} << 4;
        // The last end node is in row 2, giving 3; rows 7 and 9 lie below it and only hold other
        // columns.
        QTest::newRow("rows below the last end node are left out")
            << "child11" << QStringList{"1,2,B", "2,2,C", "7,1,X", "9,5,3"} << 3;
        QTest::newRow("the last row of the sheet") << "child12" << QStringList{"150,2,Z"} << 151;

        // The roof writes three summary rows under its pipes, with no end node.
        const QStringList summaryAt5{"5,9," + roofCaption(0), "6,9," + roofCaption(1),
                                     "7,9," + roofCaption(2), "5,10,0.36",
                                     "6,10,无排出管",         "7,10,12.5"};
        // End nodes in rows 1 to 4, then the summary in rows 5 to 7: the heading plus 7 rows makes
        // 8.
        QTest::newRow("roof: the summary rows are printed")
            << "child81" << QStringList{"1,2,2", "2,2,3", "3,2,4", "4,2,5"} + summaryAt5 << 8;
        // Column 2 is empty here, so only the summary rows 5 to 7 set the count of 8.
        QTest::newRow("roof: pipes without end nodes still print with their summary")
            << "child81" << QStringList{"1,3,10", "2,3,12", "3,3,8", "4,3,4"} + summaryAt5 << 8;
        // A second set of captions in rows 11 to 13 does not raise the count past the set in rows
        // 5 to 7.
        QTest::newRow("roof: an older, longer run's summary further down is left out")
            << "child81"
            << summaryAt5 + QStringList{"11,9," + roofCaption(0), "12,9," + roofCaption(1), "13,9," + roofCaption(2)}
            << 8;
        QTest::newRow("roof: a calculated empty sheet prints its summary in rows 1 to 3")
            << "child81" << QStringList{"1,9," + roofCaption(0), "2,9," + roofCaption(1), "3,9," + roofCaption(2)} << 4;
        // The end node in row 149 and a lone caption in row 150 give 151, the sheet's last row
        // plus the heading.
        QTest::newRow("roof: a summary cut short at the sheet's end")
            << "child81" << QStringList{"149,2,9", "150,9," + roofCaption(0)} << 151;
        // An end node in row 9 under the summary still sets the count: 9 + 1 = 10.
        QTest::newRow("roof: the end node still counts below the summary")
            << "child81" << summaryAt5 + QStringList{"9,2,7"} << 10;
        // Outside the roof module the captions count for nothing; only the end node in row 1 does,
        // giving 2.
        QTest::newRow("storm: summary texts in another sheet are data like any other")
            << "child51" << QStringList{"1,2,2"} + summaryAt5 << 2;
    }

    // The sheet is set up before it is filled, so the texts of fill are written after the setup's
    // own.
    void rowCount() {
        QFETCH(QString, key);
        QFETCH(QStringList, cells);
        QFETCH(int, rows);
        CalcSheet sheet(moduleByKey(key)->sheet.index);
        setUpSheet(sheet, SheetSetupInputs{});
        fill(sheet, cells);
        QCOMPARE(reportRowCount(sheet, key), rows);
    }

    // The table copies every column at its stored width, but for those the sheet hides
    // (the working columns "vvvv" and "f"), which print at width 0, that is not at all;
    // every row's height, and the texts unchanged.
    void tableCopiesTheSheet() {
        CalcSheet sheet(5);
        setUpSheet(sheet, SheetSetupInputs{});
        fill(sheet, {"1,1,J1", "1,2,J2", "2,2,J3", "1,25,0.82", "2,4, 12 "});
        // Row 2's height of 400 shows up as the third entry of rowHeights, after the heading's and
        // row 1's defaults.
        sheet.setRowHeight(2, 400);
        const ModuleSummaryLines summary{5, {"用水定额：150", "", "管材类型:铜管"}};
        const ReportModel model =
            buildReport(QStringLiteral("概率法→热水计算"), QStringLiteral("Quorvel"), summary, sheet, u"child31");
        QCOMPARE(model.header, QStringLiteral("概率法→热水计算"));
        // The footer's fields are split at '|': an empty left, a blank centre and the name with a
        // "%d" that pageFields later replaces by the page number.
        QCOMPARE(model.footer, QStringLiteral("| |Quorvel   第 %d 页"));
        QCOMPARE(model.lines, summary.lines);

        const ReportTable &t = model.table;
        // End nodes J2 and J3 stand in rows 1 and 2, so the table has the heading plus two rows.
        QCOMPARE(t.rows, 3);
        QCOMPARE(t.cols, sheet.cols());
        // Column 25 is hidden yet keeps a stored width above 0; only the printed width drops to 0.
        QVERIFY(sheet.colHidden(25));
        QVERIFY(sheet.colWidth(25) > 0);
        QCOMPARE(t.colWidths[25], 0);
        QCOMPARE(t.colWidths[26], 0);
        for (int c = 0; c < t.cols; ++c)
            QCOMPARE(t.colWidths[static_cast<std::size_t>(c)], sheet.colShown(c) ? sheet.colWidth(c) : 0);
        QCOMPARE(t.rowHeights, (std::vector<int>{kHeadingRowHeight, kDataRowHeight, 400}));
        // A hidden column's heading text is still copied; hiding changes its width alone.
        QCOMPARE(t.text(0, 25), QStringLiteral("vvvv"));
        QCOMPARE(t.text(0, 1), sheet.text(0, 1));
        QCOMPARE(t.text(1, 25), QStringLiteral("0.82"));
        QCOMPARE(t.text(2, 4), QStringLiteral(" 12 "));
        // Column 0 carries the row number, here 2 for the sheet's row 2.
        QCOMPARE(t.text(2, 0), QStringLiteral("2"));
        QCOMPARE(t.font, kSheetFont);
        // The table's width is the plain sum of its column widths, so hidden columns add nothing.
        QCOMPARE(t.width(), std::accumulate(t.colWidths.begin(), t.colWidths.end(), 0));
    }

    // No module's report prints a column its sheet hides (the working columns "vvvv" and
    // "f" of both hot-water sheets, the spray's K): each prints at width 0, and every
    // column shown at its own width.
    void noReportPrintsAHiddenColumn() {
        // Counts hidden columns over every module so the check below proves hidden columns were
        // met at all.
        int hidden = 0;
        for (const ModuleSpec &m : moduleCatalog()) {
            // Entries with no group or with a negative sheet index have no sheet to report and are
            // skipped.
            if (!m.group || m.sheet.index < 0) continue;
            CalcSheet sheet(m.sheet.index);
            setUpSheet(sheet, SheetSetupInputs{});
            // An end node in row 1 gives each report at least one data row.
            sheet.setText(1, 2, QStringLiteral("J1"));
            const ReportModel model = buildReport(QString(), QString(), {}, sheet, QString::fromLatin1(m.key));
            for (int c = 1; c < sheet.cols(); ++c) {
                const int width = model.table.colWidths[static_cast<std::size_t>(c)];
                QCOMPARE(width, sheet.colShown(c) ? sheet.colWidth(c) : 0);
                hidden += sheet.colHidden(c) ? 1 : 0;
            }
        }
        QVERIFY(hidden >= 5);  // vvvv and f on both hot-water sheets, the spray's K
    }

    // Sheet 0 with no end node gives a table of 0 rows and no texts, and empty summary lines stay
    // three empty strings.
    void emptySheetGivesNoTable() {
        CalcSheet sheet(0);
        setUpSheet(sheet, SheetSetupInputs{});
        const ReportModel model =
            buildReport(QStringLiteral("原始数据"), QStringLiteral("Quorvel"), ModuleSummaryLines{}, sheet, u"a");
        QCOMPARE(model.table.rows, 0);
        QVERIFY(model.table.texts.empty());
        QCOMPARE(model.lines, (std::array<QString, 3>{}));
    }

    void alignment_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("align");
        // Cell (0,0) is both a heading and a row number; the row-number column's alignment
        // applies.
        QTest::newRow("the corner: the row-number column wins") << 0 << 0 << int(CellAlign::RightBottom);
        QTest::newRow("a heading") << 0 << 3 << int(CellAlign::LeftBottom);
        QTest::newRow("a row number") << 7 << 0 << int(CellAlign::RightBottom);
        QTest::newRow("a data cell") << 7 << 3 << int(CellAlign::CentreBottom);
    }

    void alignment() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, align);
        QCOMPARE(int(reportCellAlign(row, col)), align);
    }

    // A number is never broken over two lines; other texts wrap; the row numbers stay as
    // they are.
    void cellFit_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fit");
        // Column 0 keeps its text as it is whatever it holds.
        QTest::newRow("a row number") << 0 << "12" << int(CellFit::AsItIs);
        QTest::newRow("a decimal") << 3 << "3.545" << int(CellFit::Shrink);
        QTest::newRow("a fraction without its zero") << 3 << ".2748893" << int(CellFit::Shrink);
        QTest::newRow("a negative number") << 3 << "-0.25" << int(CellFit::Shrink);
        QTest::newRow("a whole number") << 3 << "1753" << int(CellFit::Shrink);
        // Texts that are not a bare number, such as "DN25", a range or a unit in brackets, wrap
        // instead of shrinking.
        QTest::newRow("a pipe size") << 3 << "DN25" << int(CellFit::Wrap);
        QTest::newRow("a range") << 3 << "60~100" << int(CellFit::Wrap);
        QTest::newRow("a number with its unit") << 3 << "50(℃)" << int(CellFit::Wrap);
        QTest::newRow("a fixture's name") << 3 << "小便器自闭式冲洗阀" << int(CellFit::Wrap);
    }

    void cellFit() {
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(int, fit);
        QCOMPARE(int(reportCellFit(col, text)), fit);
    }

    void fields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("the footer: left empty, a blank in the centre, the name and page right")
            << reportFooter(QStringLiteral("Quorvel")) << 3 << QStringList{"", " ", "Quorvel   第 3 页"};
        // Text without '|' goes wholly into the left field.
        QTest::newRow("a header without fields is all left") << "原始数据" << 1 << QStringList{"原始数据", "", ""};
        QTest::newRow("page 12") << reportFooter(QStringLiteral("Quorvel")) << 12
                                 << QStringList{"", " ", "Quorvel   第 12 页"};
    }

    void fields() {
        QFETCH(QString, text);
        QFETCH(int, page);
        QFETCH(QStringList, fields);
        const PageFields f = pageFields(text, page);
        QCOMPARE((QStringList{f.left, f.centre, f.right}), fields);
    }

    void scale_data() {
        QTest::addColumn<double>("table");
        QTest::addColumn<double>("page");
        QTest::addColumn<double>("scale");
        // The scale is 1 unless the table is wider than the page; 30000 against 15000 gives 15000
        // / 30000 = 0.5.
        QTest::newRow("narrower than the page: as it is") << 9000.0 << 15000.0 << 1.0;
        QTest::newRow("as wide as the page") << 15000.0 << 15000.0 << 1.0;
        QTest::newRow("wider: scaled to the page's width") << 30000.0 << 15000.0 << 0.5;
        // A table of width 0 keeps scale 1.
        QTest::newRow("no columns") << 0.0 << 15000.0 << 1.0;
    }

    void scale() {
        QFETCH(double, table);
        QFETCH(double, page);
        QFETCH(double, scale);
        QCOMPARE(tableScale(table, page), scale);
    }

    void pages_data() {
        QTest::addColumn<QList<double>>("heights");
        QTest::addColumn<double>("firstRoom");
        QTest::addColumn<double>("pageRoom");
        QTest::addColumn<QStringList>("pages");

        // A heading of 600 followed by the given number of rows of 280 each.
        auto sheetRows = [](int rows) {
            QList<double> h{600};
            for (int r = 1; r <= rows; ++r) h << 280;
            return h;
        };
        QTest::newRow("no table") << QList<double>{} << 8000.0 << 10000.0 << QStringList{};
        QTest::newRow("a heading alone") << QList<double>{600} << 8000.0 << 10000.0 << QStringList{"1-0"};
        // 600 + 10 × 280 = 3400 fits the first page's 8000.
        QTest::newRow("all on the first page") << sheetRows(10) << 8000.0 << 10000.0 << QStringList{"1-10"};
        // 26 rows under the heading fit 8000, 33 fit 10000; the heading stands on every page.
        QTest::newRow("150 rows") << sheetRows(150) << 8000.0 << 10000.0
                                  << QStringList{"1-26", "27-59", "60-92", "93-125", "126-150"};
        // 600 + 2 × 280 = 1160 equals the room exactly, and a row that just fits stays on the
        // page.
        QTest::newRow("a row that exactly fills the page") << sheetRows(2) << 1160.0 << 10000.0 << QStringList{"1-2"};
        // The heading of 600 fits 700 but heading plus one row, 880, does not, so page 1 carries
        // no table and all three rows go on page 2.
        QTest::newRow("no room under the lines: the table starts on page 2")
            << sheetRows(3) << 700.0 << 10000.0 << QStringList{"-", "1-3"};
        // 600 + 280 fits page 1; the row of 20000 exceeds any page and stands alone; the last row
        // follows on a fresh page.
        QTest::newRow("a row taller than a page gets a page of its own")
            << QList<double>{600, 280, 20000, 280} << 8000.0 << 10000.0 << QStringList{"1-1", "2-2", "3-3"};
        // A heading of 20000 never fits, yet each page still takes one row, so paging ends instead
        // of looping.
        QTest::newRow("a heading taller than a page still moves on")
            << QList<double>{20000, 280, 280} << 8000.0 << 10000.0 << QStringList{"-", "1-1", "2-2"};
    }

    void pages() {
        QFETCH(QList<double>, heights);
        QFETCH(double, firstRoom);
        QFETCH(double, pageRoom);
        QFETCH(QStringList, pages);
        // paginateTable takes a std::vector, so the fetched QList is copied into one.
        const std::vector<double> h(heights.begin(), heights.end());
        QCOMPARE(slices(paginateTable(h, firstRoom, pageRoom)), pages);
    }
};

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(TestReportModel)
#include "test_report_model.moc"
