#include "core/reports/report_model.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_columns.h"

#include <numeric>

namespace quorvel {

namespace {

// The last of a module's summary rows under its pipes, or 0. A run writes them under its
// last calculated row and leaves those of an earlier, longer run in place further down,
// so the topmost set is the current one. Rows past the sheet's end are not written. A
// caption may begin with the rows it belongs to ("第1至5行 悬吊管总水头损失：").
int summaryRowsEnd(const CalcSheet &sheet, const SummaryRows &rows) {
    const auto caption = [&sheet, &rows](int row, std::size_t k) {
        return sheet.text(row, rows.column).endsWith(QString::fromUtf8(rows.captions[k]));
    };
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (!caption(r, 0)) continue;
        int end = r;
        for (std::size_t k = 1; k < rows.captions.size() && end < sheet.lastRow() && caption(end + 1, k); ++k) ++end;
        return end;
    }
    return 0;
}

}  // namespace

int ReportTable::width() const { return std::accumulate(colWidths.begin(), colWidths.end(), 0); }

QString reportFooter(const QString &productName) {
    return QStringLiteral("| |") + productName + QStringLiteral("   第 %d 页");
}

PageFields pageFields(const QString &text, int page) {
    QString filled = text;
    filled.replace(QStringLiteral("%d"), QString::number(page));
    const QStringList parts = filled.split(u'|');
    return {parts.value(0), parts.value(1), parts.value(2)};
}

int reportRowCount(const CalcSheet &sheet, QStringView moduleKey) {
    int last = 0;
    for (int r = sheet.lastRow(); r >= 1; --r) {
        if (!sheet.isEmpty(r, kEndNodeCol)) {
            last = r;
            break;
        }
    }
    if (const ModuleSpec *m = moduleByKey(moduleKey); m && m->summaryRows.column >= 0)
        last = std::max(last, summaryRowsEnd(sheet, m->summaryRows));
    return last > 0 ? last + 1 : 0;
}

ReportModel buildReport(const QString &header, const QString &productName, const ModuleSummaryLines &summary,
                        const CalcSheet &sheet, QStringView moduleKey) {
    ReportModel model;
    model.header = header;
    model.footer = reportFooter(productName);
    model.lines = summary.lines;

    ReportTable &t = model.table;
    t.rows = reportRowCount(sheet, moduleKey);
    t.cols = sheet.cols();
    // A column the sheet hides (a working column, such as the insulated circumference of
    // the hot-water sheets) prints as it shows: not at all.
    for (int c = 0; c < t.cols; ++c) t.colWidths.push_back(sheet.colShown(c) ? sheet.colWidth(c) : 0);
    for (int r = 0; r < t.rows; ++r) t.rowHeights.push_back(sheet.rowHeight(r));
    t.texts.reserve(static_cast<std::size_t>(t.rows * t.cols));
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) t.texts.push_back(sheet.text(r, c));
    return model;
}

CellAlign reportCellAlign(int row, int col) {
    if (col == 0) return CellAlign::RightBottom;
    if (row == 0) return CellAlign::LeftBottom;
    return CellAlign::CentreBottom;
}

CellFit reportCellFit(int col, QStringView text) {
    if (col == 0) return CellFit::AsItIs;
    return isWholeNumber(text) ? CellFit::Shrink : CellFit::Wrap;
}

double tableScale(double tableWidth, double pageWidth) {
    return tableWidth > pageWidth && tableWidth > 0 ? pageWidth / tableWidth : 1.0;
}

std::vector<TableSlice> paginateTable(std::span<const double> rowHeights, double firstRoom, double pageRoom) {
    const int rows = static_cast<int>(rowHeights.size());
    if (rows == 0) return {};
    const auto height = [&rowHeights](int r) { return rowHeights[static_cast<std::size_t>(r)]; };
    if (rows == 1) return {TableSlice{1, 0, true}};

    std::vector<TableSlice> pages;
    int next = 1;
    while (next < rows) {
        const bool first = pages.empty();
        const double room = first ? firstRoom : pageRoom;
        double used = height(0);
        int last = next - 1;
        while (last + 1 < rows && used + height(last + 1) <= room) used += height(++last);
        if (last < next) {
            if (first && firstRoom < pageRoom) {
                pages.push_back(TableSlice{next, next - 1, false});
                continue;
            }
            last = next;
        }
        pages.push_back(TableSlice{next, last, true});
        next = last + 1;
    }
    return pages;
}

}  // namespace quorvel
