#include "core/reports/workbook_content.h"

#include "core/reports/report_model.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QStringList>

#include <algorithm>

namespace quorvel {

namespace {

// The most significant digits a double holds exactly as written.
constexpr int kExactDigits = 15;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The text cut to the cell limit, a character of two UTF-16 units never cut in half.
QString cutToCellLimit(const QString &text) {
    qsizetype keep = kWorkbookCellLimit;
    if (text.at(keep - 1).isHighSurrogate()) --keep;
    return text.left(keep);
}

}  // namespace

QString workbookCellName(int row, int col) {
    QString letters;
    for (int c = col; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(row);
}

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
    return WorkbookNumber{leadingNumber(text), format};
}

int workbookTextTwips(QStringView text) {
    if (text.isEmpty()) return 0;
    // A spreadsheet's widest digit in its default font is 7 pixels, with 5 pixels of
    // margin; a Chinese character takes two digits' room. 15 twips to the pixel.
    int digits = 0;
    for (const QChar c : text) digits += c.unicode() < 0x2E80 ? 1 : 2;
    return (7 * digits + 5) * 15;
}

QString workbookCutMessage(const std::vector<std::pair<int, int>> &cutCells) {
    if (cutCells.empty()) return {};
    constexpr std::size_t kNamed = 10;
    QStringList names;
    for (std::size_t i = 0; i < cutCells.size() && i < kNamed; ++i)
        names << workbookCellName(cutCells[i].first, cutCells[i].second);
    QString cells = names.join(u'、');
    if (cutCells.size() > kNamed) cells += QStringLiteral(" 等共 %1 个单元格").arg(cutCells.size());
    return QStringLiteral("单元格 %1 的文字超过 %2 个字符，工作簿中只写入了前 %2 个字符。")
        .arg(cells)
        .arg(kWorkbookCellLimit);
}

std::array<int, 4> signatureColumns(const std::vector<int> &colWidths) {
    const int n = std::max(static_cast<int>(colWidths.size()), 4);
    const auto shown = [&colWidths](int col) {
        return col > static_cast<int>(colWidths.size()) || colWidths[static_cast<std::size_t>(col - 1)] > 0;
    };
    std::vector<int> cols;
    for (const bool wanted : {true, false})
        for (int c = n; c >= 1 && cols.size() < 4; --c)
            if (shown(c) == wanted) cols.push_back(c);
    std::sort(cols.begin(), cols.end());
    return {cols[0], cols[1], cols[2], cols[3]};
}

int workbookTableRows(const CalcSheet &sheet, QStringView moduleKey) {
    return std::max(reportRowCount(sheet, moduleKey), 1);
}

WorkbookContent buildWorkbook(const QString &nodeText, const std::array<QString, 3> &lines, const CalcSheet &sheet,
                              QStringView moduleKey, QDate today, const QString &note) {
    WorkbookContent book;
    // The worksheet row of the sheet's heading row, under the note where there is one.
    const int tableFirstRow = kWorkbookTableFirstRow + (note.isEmpty() ? 0 : 1);
    book.tableRows = workbookTableRows(sheet, moduleKey);
    book.cols = sheet.cols();
    book.signatureRow = tableFirstRow + book.tableRows;
    const int n = std::max(book.cols, 4);
    book.cells.reserve(static_cast<std::size_t>((book.tableRows + 5) * n + 4));

    const WorkbookStyle title{kWorkbookTitleFont, kWorkbookFontSize, false};
    const WorkbookStyle line{QString(), kWorkbookFontSize, false};
    const WorkbookStyle table{QString(), kWorkbookFontSize, true};
    const WorkbookStyle heading{QString(), kWorkbookFontSize, true, true};
    const WorkbookStyle signature{QString(), kWorkbookSignatureFontSize, false};

    book.colWidths.reserve(static_cast<std::size_t>(book.cols));
    for (int c = 0; c < book.cols; ++c) {
        // A column the sheet hides is none of the workbook's either.
        int twips = sheet.colShown(c) ? sheet.colWidth(c) : 0;
        if (twips > 0)
            for (int r = 1; r < book.tableRows; ++r) twips = std::max(twips, workbookTextTwips(sheet.text(r, c)));
        book.colWidths.push_back(twips);
    }

    for (int c = 1; c <= n; ++c)
        book.cells.push_back(
            {1, c, c == 1 ? WorkbookValue(QStringLiteral("系统名称：") + nodeText) : WorkbookValue(), title});
    for (int k = 0; k < 3; ++k)
        for (int c = 1; c <= n; ++c)
            book.cells.push_back(
                {2 + k, c, c == 1 && !lines[k].isEmpty() ? WorkbookValue(lines[k]) : WorkbookValue(), line});
    if (!note.isEmpty())
        for (int c = 1; c <= n; ++c)
            book.cells.push_back({kWorkbookTableFirstRow, c, c == 1 ? WorkbookValue(note) : WorkbookValue(), line});

    for (int r = 0; r < book.tableRows; ++r)
        for (int c = 0; c < book.cols; ++c) {
            const QString text = sheet.colShown(c) ? sheet.text(r, c) : QString();
            WorkbookValue value;
            if (const auto number = workbookNumber(text))
                value = *number;
            else if (!text.isEmpty())
                value = text;
            book.cells.push_back({tableFirstRow + r, c + 1, value, r == 0 ? heading : table});
        }

    // Where a spreadsheet shows them: the hot-water modes put their last columns out of sight.
    const std::array<int, 4> sign = signatureColumns(book.colWidths);
    book.cells.push_back({book.signatureRow, sign[0], QStringLiteral("计算编制："), signature});
    book.cells.push_back({book.signatureRow, sign[1], WorkbookValue(), signature});
    book.cells.push_back({book.signatureRow, sign[2], QStringLiteral("日期："), signature});
    book.cells.push_back({book.signatureRow, sign[3], today, signature});

    // A longer text would keep the whole workbook from being written.
    for (WorkbookCell &cell : book.cells)
        if (auto *text = std::get_if<QString>(&cell.value); text && text->size() > kWorkbookCellLimit) {
            *text = cutToCellLimit(*text);
            book.cutCells.emplace_back(cell.row, cell.col);
        }
    return book;
}

}  // namespace quorvel
