#pragma once

// A one-worksheet workbook (.xlsx) written with libxlsxwriter: texts, numbers, dates and
// styled blanks, each cell with its font, size, thin border on all four sides and number
// format. Cells are gathered first and the file is made by save(), completely and
// atomically, so a failed save leaves an older file of that name as it was.

#include "platform/atomic_file.h"

#include <QDate>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

namespace quorvel {

struct XlsxStyle {
    QString fontName;     // empty: the workbook's default font
    double fontSize = 0;  // 0: the default size
    bool bordered = false;
    QString numberFormat;  // empty: General
    bool wrapped = false;  // the text wraps within the column's width
    friend bool operator==(const XlsxStyle &, const XlsxStyle &) = default;
};

class WorkbookWriter {
public:
    // Rows and columns count from 1 (A1 is row 1, column 1). A later write to the same
    // cell replaces the earlier one.
    void writeText(int row, int col, const QString &text, const XlsxStyle &style);
    void writeNumber(int row, int col, double value, const XlsxStyle &style);
    // A date cell; the style's number format shows it ("yyyy/m/d").
    void writeDate(int row, int col, QDate date, const XlsxStyle &style);
    // A cell without a value that carries its style (a border, a font).
    void writeBlank(int row, int col, const XlsxStyle &style);
    // A column's width in twips, shown at 96 dots per inch as a spreadsheet counts its
    // pixels (990 twips: 66 pixels); 0 hides the column. Columns not given keep the
    // spreadsheet's default width.
    void setColumnWidth(int col, int twips);
    // The application the workbook names as its writer (docProps/app.xml), with its
    // version as "XX.YYYY"; the library's own claim otherwise.
    void setApplication(const QString &name, const QString &version);

    // Writes the workbook: made whole in a temporary folder, then put in place atomically
    // (writeFileAtomically, with what to do with a read-only file there). Returns an empty
    // text on success, else the reason, in words for the user.
    QString save(const QString &path, ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows) const;

private:
    struct Cell {
        int row;
        int col;
        std::variant<std::monostate, QString, double, QDate> value;
        XlsxStyle style;
    };
    std::vector<Cell> m_cells;
    std::vector<std::pair<int, int>> m_colWidths;  // column, twips
    QString m_application;
    QString m_applicationVersion;
};

}  // namespace quorvel
