#include "ui/reports/workbook_file.h"

#include "platform/workbook_writer.h"
#include "ui/base/program_info.h"

namespace quorvel {

QString saveWorkbook(const WorkbookContent &content, const QString &path, ReadOnlyFile readOnly) {
    WorkbookWriter writer;
    writer.setApplication(kProgramTitle, QStringLiteral("%1.%2")
                                             .arg(kVersionMajor, 2, 10, QLatin1Char('0'))
                                             .arg(kVersionMinor * 100 + kVersionRevision, 4, 10, QLatin1Char('0')));
    for (std::size_t c = 0; c < content.colWidths.size(); ++c)
        writer.setColumnWidth(static_cast<int>(c) + 1, content.colWidths[c]);
    for (const WorkbookCell &cell : content.cells) {
        XlsxStyle style{cell.style.fontName, cell.style.fontSize, cell.style.bordered, QString(), cell.style.wrapped};
        if (const auto *text = std::get_if<QString>(&cell.value)) {
            writer.writeText(cell.row, cell.col, *text, style);
        } else if (const auto *number = std::get_if<WorkbookNumber>(&cell.value)) {
            style.numberFormat = number->format;
            writer.writeNumber(cell.row, cell.col, number->value, style);
        } else if (const auto *date = std::get_if<QDate>(&cell.value)) {
            style.numberFormat = kWorkbookDateFormat;
            writer.writeDate(cell.row, cell.col, *date, style);
        } else {
            writer.writeBlank(cell.row, cell.col, style);
        }
    }
    return writer.save(path, readOnly);
}

}  // namespace quorvel
