#pragma once

// The printed report of a module as plain content: a page header with the module's name,
// the page footer with the page number, the three summary lines, and a table that copies
// the module's sheet from its heading row down to its last pipe row. The report's
// renderer (ui/reports) draws this on the preview, the printer and PDF alike.

#include "core/reports/module_summary.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>
#include <vector>

namespace quorvel {

class CalcSheet;

struct ReportFont {
    QString name;
    double points = 0;
    friend bool operator==(const ReportFont &, const ReportFont &) = default;
};

// The text settings of every report.
inline const ReportFont kReportHeaderFont{QStringLiteral("宋体"), 7};  // header and footer
inline const ReportFont kReportLineFont{QStringLiteral("宋体"), 9};    // the summary lines
inline constexpr double kReportLineSpaceAfter = 8;                     // points after each line
// The sheets' own font, which the table takes.
inline const ReportFont kSheetFont{QStringLiteral("宋体"), 9};

// The three texts of a header or footer line: left, centre and right.
struct PageFields {
    QString left;
    QString centre;
    QString right;
    friend bool operator==(const PageFields &, const PageFields &) = default;
};

enum class CellAlign { CentreBottom, LeftBottom, RightBottom };

// The copy of a sheet: table row r and column c are sheet row r and column c, so row 0
// is the heading row and column 0 the row numbers.
struct ReportTable {
    int rows = 0;
    int cols = 0;
    // Twips, whether the sheet shows the column or hides it: the sheet's own widths, which
    // the printed report replaces by those the screen shows (a result shown whole prints whole).
    std::vector<int> colWidths;
    std::vector<int> rowHeights;  // twips
    ReportFont font = kSheetFont;
    std::vector<QString> texts;  // row-major, rows * cols

    const QString &text(int row, int col) const { return texts[static_cast<std::size_t>(row * cols + col)]; }
    int width() const;  // the sum of the column widths
};

struct ReportModel {
    QString header;  // "|" splits it into fields, as the footer
    QString footer;  // "%d" stands for the page number
    std::array<QString, 3> lines;
    // Under the lines where the panel changed since the press they state (changedPanelNote).
    QString note;
    ReportTable table;
};

// "| |<product>   第 %d 页": an empty left field, a blank in the centre, and the product
// name with the page number on the right.
QString reportFooter(const QString &productName);

// Splits a header or footer text at "|" into its fields and puts the page number in
// place of "%d". A text without "|" is all left field.
PageFields pageFields(const QString &text, int page);

// The rows of a sheet the report prints: 1 plus the last row whose end node (column 2)
// is not empty, blanks counting as text; 0 when no row names one. A module with summary
// rows under its pipes (the roof's three) also prints them, though they name no end node.
int reportRowCount(const CalcSheet &sheet, QStringView moduleKey);

// The report of a module: header (the module's node text), footer, the summary lines and
// the table of its sheet.
ReportModel buildReport(const QString &header, const QString &productName, const ModuleSummaryLines &summary,
                        const CalcSheet &sheet, QStringView moduleKey);

// How a cell is aligned: the row numbers right, the heading row left, the rest centred,
// all at the bottom; the row-number column wins where both apply.
CellAlign reportCellAlign(int row, int col);
// How a cell's text is set in its column.
enum class CellFit {
    AsItIs,  // on one line at its size: the row numbers
    Shrink,  // on one line, set smaller until it fits: a number is never broken
    Wrap,    // on as many lines as it needs, a word too wide for them set smaller
};
CellFit reportCellFit(int col, QStringView text);

// Page layout of the table. Widths and heights are in one unit, table units before
// scaling: a table wider than the page is scaled down to the page's width.
double tableScale(double tableWidth, double pageWidth);

// The data rows of the table on one page, first..last; the heading row stands above them
// on every page. A page with `heading` false carries no part of the table.
struct TableSlice {
    int first = 1;
    int last = 0;
    bool heading = true;
    friend bool operator==(const TableSlice &, const TableSlice &) = default;
};

// Breaks the table's rows (row 0 the heading) into pages: `firstRoom` is the height left
// for the table on the first page, under the summary lines, `pageRoom` the height of
// every later page. The first slice belongs to the first page. When the heading and one
// row do not fit under the lines, the table starts on the next page; a row taller than a
// whole page still gets a page of its own. No rows give no slices.
std::vector<TableSlice> paginateTable(std::span<const double> rowHeights, double firstRoom, double pageRoom);

}  // namespace quorvel
