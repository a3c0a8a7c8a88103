#pragma once

// The workbook of a module as plain content: the title in A1, the three summary lines in
// A2 to A4, the module's sheet as a bordered table from row 5 (heading row and row-number
// column included), and the signature row under it with a place for the author and
// today's date. Worksheet rows and columns count from 1, as a spreadsheet names them.

#include <QDate>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

class CalcSheet;

// A cell text that is a decimal number, as the value a spreadsheet computes with and the
// number format that shows it with the digits the sheet shows: "0.52" is 0.52 in "0.00",
// ".5" is 0.5 in "#.0", "12" is 12 in "0".
struct WorkbookNumber {
    double value = 0;
    QString format;
    friend bool operator==(const WorkbookNumber &, const WorkbookNumber &) = default;
};

// The number of a cell whose whole text is a decimal number: an optional minus sign,
// digits with at most one point and digits on both sides or only after it, no leading
// zero before other digits, at most 15 significant digits (what the workbook's number
// holds exactly) and not a negative zero. Every other text ("DN25", " 1", "1.", "1E5",
// "007", "-0.00", "") has none and stays text.
std::optional<WorkbookNumber> workbookNumber(QStringView text);

struct WorkbookStyle {
    QString fontName;  // empty: the workbook's default font
    double fontSize = 0;
    bool bordered = false;
    bool wrapped = false;  // the text on as many lines as its column needs
    friend bool operator==(const WorkbookStyle &, const WorkbookStyle &) = default;
};

// What a cell holds: nothing (a styled blank), a text, a number or a date.
using WorkbookValue = std::variant<std::monostate, QString, WorkbookNumber, QDate>;

struct WorkbookCell {
    int row = 1;
    int col = 1;
    WorkbookValue value;
    WorkbookStyle style;
};

inline const QString kWorkbookTitleFont = QStringLiteral("宋体");
inline constexpr double kWorkbookFontSize = 10;          // title, summary lines and table
inline constexpr double kWorkbookSignatureFontSize = 9;  // the signature row
inline constexpr int kWorkbookTableFirstRow = 5;         // the sheet's heading row, without a note
// The most characters a spreadsheet cell holds; a longer text is cut to them.
inline constexpr int kWorkbookCellLimit = 32767;

// The width a spreadsheet gives a cell's text in its default font, in twips.
int workbookTextTwips(QStringView text);

// A worksheet cell by the name a spreadsheet shows: row 7, column 3 is "C7".
QString workbookCellName(int row, int col);
// What the user is told of the cells that were cut to the limit, by their names; the
// first ten are named and the others counted. Empty when none was cut.
QString workbookCutMessage(const std::vector<std::pair<int, int>> &cutCells);

struct WorkbookContent {
    int tableRows = 1;     // sheet rows 0 .. tableRows - 1 are the table
    int cols = 0;          // the sheet's columns, all of them
    int signatureRow = 0;  // the worksheet row under the table
    // The width of worksheet column c + 1 in twips: the sheet's stored width of column c,
    // widened to its widest text under the headings (a number too wide for its column
    // shows as "###"), 0 where the sheet puts the column out of sight.
    std::vector<int> colWidths;
    // Every cell written, row by row and left to right.
    std::vector<WorkbookCell> cells;
    // The cells whose text was longer than kWorkbookCellLimit and is cut to it, as
    // (row, column) in the order written.
    std::vector<std::pair<int, int>> cutCells;
};

// The sheet rows the workbook holds: the heading row and every data row down to the last
// one that names an end node, a gap of empty rows above it included (the roof module's
// summary rows under its pipes too), so a full sheet gives all its rows; 1, the heading
// row alone, when no row names one.
int workbookTableRows(const CalcSheet &sheet, QStringView moduleKey);

// The worksheet columns of the signature row: the last four that the workbook shows (a
// column of width 0 is out of sight), left to right, for "计算编制：", the author's place,
// "日期：" and the date; columns past the sheet's are shown. Where fewer than four are
// shown, the last columns out of sight make up the four.
std::array<int, 4> signatureColumns(const std::vector<int> &colWidths);

// The workbook of a module: "系统名称：" and the node's text in A1, the lines in A2 to A4,
// a note in A5 where there is one (the panel changed since the press the lines state: the
// table then starts a row lower), the table, and the signature row under it
// (signatureColumns) with `today`. Every cell of the rows above the table and of the
// table is written, so each has its style; the headings wrap in the sheet's widths.
WorkbookContent buildWorkbook(const QString &nodeText, const std::array<QString, 3> &lines, const CalcSheet &sheet,
                              QStringView moduleKey, QDate today, const QString &note = {});

}  // namespace quorvel
