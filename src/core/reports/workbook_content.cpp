#include "core/reports/workbook_content.h"

#include "core/reports/report_model.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>

namespace quorvel {

namespace {

// The most significant digits a double holds exactly as written.
constexpr int kExactDigits = 15;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<WorkbookNumber> workbookNumber(QStringView text) {
    const bool negative = text.startsWith(u'-');
    const QStringView body = negative ? text.mid(1) : text;
    const qsizetype point = body.indexOf(u'.');
    const QStringView whole = point < 0 ? body : body.left(point);
    const QStringView fraction = point < 0 ? QStringView() : body.mid(point + 1);
    if (whole.isEmpty() && fraction.isEmpty()) return std::nullopt;
    if (point >= 0 && fraction.isEmpty()) return std::nullopt;  // "1."
    if (!std::all_of(whole.begin(), whole.end(), isDigit) || !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    if (whole.size() > 1 && whole.front() == u'0') return std::nullopt;  // "007"

    int significant = 0;
    bool leading = true;
    for (const QStringView part : {whole, fraction})
        for (const QChar c : part) {
            if (leading && c == u'0') continue;
            leading = false;
            ++significant;
        }
    if (significant > kExactDigits) return std::nullopt;
    if (negative && significant == 0) return std::nullopt;  // "-0", "-0.00"

    QString format = whole.isEmpty() ? QStringLiteral("#") : QStringLiteral("0");
    if (!fraction.isEmpty()) format += u'.' + QString(fraction.size(), u'0');
    return WorkbookNumber{LeadingNumber(text), format};
}

int WorkbookTableRows(const CalcSheet &sheet, QStringView moduleKey) {
    return std::max(ReportRowCount(sheet, moduleKey), 1);
}

WorkbookContent BuildWorkbook(const QString &nodeText, const std::array<QString, 3> &lines, const CalcSheet &sheet,
                              QStringView moduleKey, QDate today) {
    WorkbookContent book;
    book.tableRows = WorkbookTableRows(sheet, moduleKey);
    book.cols = sheet.cols();
    book.signatureRow = kWorkbookTableFirstRow + book.tableRows;
    const int n = std::max(book.cols, 4);
    book.cells.reserve(static_cast<std::size_t>((book.tableRows + 4) * n + 4));

    const WorkbookStyle title{kWorkbookTitleFont, kWorkbookFontSize, false};
    const WorkbookStyle line{QString(), kWorkbookFontSize, false};
    const WorkbookStyle table{QString(), kWorkbookFontSize, true};
    const WorkbookStyle signature{QString(), kWorkbookSignatureFontSize, false};

    for (int c = 1; c <= n; ++c)
        book.cells.push_back(
            {1, c, c == 1 ? WorkbookValue(QStringLiteral("系统名称：") + nodeText) : WorkbookValue(), title});
    for (int k = 0; k < 3; ++k)
        for (int c = 1; c <= n; ++c)
            book.cells.push_back(
                {2 + k, c, c == 1 && !lines[k].isEmpty() ? WorkbookValue(lines[k]) : WorkbookValue(), line});

    for (int r = 0; r < book.tableRows; ++r)
        for (int c = 0; c < book.cols; ++c) {
            const QString text = sheet.text(r, c);
            WorkbookValue value;
            if (const auto number = workbookNumber(text))
                value = *number;
            else if (!text.isEmpty())
                value = text;
            book.cells.push_back({kWorkbookTableFirstRow + r, c + 1, value, table});
        }

    book.cells.push_back({book.signatureRow, n - 3, QStringLiteral("计算编制："), signature});
    book.cells.push_back({book.signatureRow, n - 2, WorkbookValue(), signature});
    book.cells.push_back({book.signatureRow, n - 1, QStringLiteral("日期："), signature});
    book.cells.push_back({book.signatureRow, n, today, signature});
    return book;
}

}  // namespace quorvel
