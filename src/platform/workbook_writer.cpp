#include "platform/workbook_writer.h"

#include "platform/archive.h"
#include "platform/atomic_file.h"
#include "platform/file_size_signal.h"
#include "platform/on_demand_library.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <limits>
#include <optional>

#include <xlsxwriter.h>

namespace quorvel {

namespace {

// libxlsxwriter is loaded when a workbook is first written (see on_demand_library.h).
// clang-format off
#define QUORVEL_XLSXWRITER_FUNCTIONS(F) \
    F(format_set_border) \
    F(format_set_font_name) \
    F(format_set_font_size) \
    F(format_set_num_format) \
    F(format_set_text_wrap) \
    F(lxw_strerror) \
    F(workbook_add_format) \
    F(workbook_add_worksheet) \
    F(workbook_close) \
    F(workbook_new_opt) \
    F(worksheet_set_column_pixels_opt) \
    F(worksheet_write_blank) \
    F(worksheet_write_datetime) \
    F(worksheet_write_number) \
    F(worksheet_write_string)
// clang-format on

struct Xlsxwriter {
    QUORVEL_XLSXWRITER_FUNCTIONS(QUORVEL_FUNCTION_POINTER)
    QString error;  // why the library cannot be used; empty when every function was found
};

// The library's functions, found once for the whole program; save() makes sure that they
// were found before it calls any.
const Xlsxwriter &xlsxwriter() {
    return loadedOnce<Xlsxwriter>(QUORVEL_XLSXWRITER_SONAME, [](OnDemandLibrary &library, Xlsxwriter &table) {
        QUORVEL_XLSXWRITER_FUNCTIONS(QUORVEL_RESOLVE_FUNCTION)
    });
}

// The formats of one workbook, one per distinct style; the workbook owns them.
class Formats {
public:
    explicit Formats(lxw_workbook *book) : m_book(book) {}

    lxw_format *of(const XlsxStyle &style) {
        for (const auto &[known, format] : m_known)
            if (known == style) return format;
        const Xlsxwriter &lib = xlsxwriter();
        lxw_format *format = lib.workbook_add_format(m_book);
        if (!style.fontName.isEmpty()) lib.format_set_font_name(format, style.fontName.toUtf8().constData());
        if (style.fontSize > 0) lib.format_set_font_size(format, style.fontSize);
        if (style.bordered) lib.format_set_border(format, LXW_BORDER_THIN);
        if (!style.numberFormat.isEmpty()) lib.format_set_num_format(format, style.numberFormat.toUtf8().constData());
        if (style.wrapped) lib.format_set_text_wrap(format);
        m_known.emplace_back(style, format);
        return format;
    }

private:
    lxw_workbook *m_book;
    std::vector<std::pair<XlsxStyle, lxw_format *>> m_known;
};

// The library prints its numbers (cell values, column widths) with the C library's
// printf, which follows the program's numeric locale: under a comma-decimal one a 0.7
// would be written "0,7" into the workbook's XML, which no spreadsheet reads as 0.7. The
// library's calls run with this thread's numeric locale set to C.
class CNumericLocale {
public:
    CNumericLocale() {
        // The program's locale for everything but the numbers, as the library's messages are.
        const locale_t program = duplocale(LC_GLOBAL_LOCALE);
        if (!program) return;
        m_c = newlocale(LC_NUMERIC_MASK, "C", program);
        if (!m_c) {
            freelocale(program);
            return;
        }
        m_previous = uselocale(m_c);
    }
    ~CNumericLocale() {
        if (!m_c) return;
        uselocale(m_previous);
        freelocale(m_c);
    }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};

QString libraryFailure(lxw_error error) { return QString::fromUtf8(xlsxwriter().lxw_strerror(error)); }

// The library names "Microsoft Excel" as the workbook's application, and has no setting
// for it: the member is written anew with the given name and version.
std::optional<QByteArray> withApplication(const QByteArray &book, const QString &name, const QString &version,
                                          QString *error) {
    // The bounds of this very file, which the library has just made.
    ArchiveLimits limits;
    limits.maxFileSize = book.size();
    limits.maxMembers = 1000;
    limits.maxMemberSize = std::numeric_limits<qint64>::max();
    limits.maxTotalSize = std::numeric_limits<qint64>::max();
    ArchiveReadResult read = readArchiveBytes(book, limits);
    if (!read.members) {
        *error = read.error;
        return std::nullopt;
    }
    for (ArchiveMember &member : *read.members) {
        if (member.name != QLatin1String("docProps/app.xml")) continue;
        QString xml = QString::fromUtf8(member.bytes);
        static const QRegularExpression application(QStringLiteral("<Application>[^<]*</Application>"));
        static const QRegularExpression appVersion(QStringLiteral("<AppVersion>[^<]*</AppVersion>"));
        xml.replace(application, QStringLiteral("<Application>%1</Application>").arg(name.toHtmlEscaped()));
        xml.replace(appVersion, QStringLiteral("<AppVersion>%1</AppVersion>").arg(version.toHtmlEscaped()));
        member.bytes = xml.toUtf8();
    }
    return archiveBytes(*read.members, error);
}

}  // namespace

void WorkbookWriter::writeText(int row, int col, const QString &text, const XlsxStyle &style) {
    m_cells.push_back({row, col, text, style});
}

void WorkbookWriter::writeNumber(int row, int col, double value, const XlsxStyle &style) {
    m_cells.push_back({row, col, value, style});
}

void WorkbookWriter::writeDate(int row, int col, QDate date, const XlsxStyle &style) {
    m_cells.push_back({row, col, date, style});
}

void WorkbookWriter::writeBlank(int row, int col, const XlsxStyle &style) {
    m_cells.push_back({row, col, std::monostate{}, style});
}

void WorkbookWriter::setColumnWidth(int col, int twips) { m_colWidths.emplace_back(col, twips); }

void WorkbookWriter::setApplication(const QString &name, const QString &version) {
    m_application = name;
    m_applicationVersion = version;
}

QString WorkbookWriter::save(const QString &path, ReadOnlyFile readOnly) const {
    // The library writes files of its own (its work files and the workbook) and names
    // no system error when one of them runs into the file-size limit.
    const FileSizeLimitWatch sizeLimit;
    const QString failed = QStringLiteral("无法生成工作簿");
    const Xlsxwriter &lib = xlsxwriter();
    if (!lib.error.isEmpty()) return QStringLiteral("%1：%2").arg(failed, lib.error);
    QTemporaryDir work;
    if (!work.isValid()) return reasonWithDetail(failed, work.errorString());
    const QByteArray workDir = QFile::encodeName(work.path());
    const QString madePath = QDir(work.path()).filePath(QStringLiteral("book.xlsx"));
    const QByteArray file = QFile::encodeName(madePath);

    // The library's own temporary files go into the same private folder.
    const CNumericLocale cNumbers;
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char *>(workDir.constData());
    lxw_workbook *book = lib.workbook_new_opt(file.constData(), &options);
    if (!book) return failed;
    lxw_worksheet *sheet = lib.workbook_add_worksheet(book, nullptr);
    Formats formats(book);

    lxw_error firstError = LXW_NO_ERROR;
    for (const auto &[col, twips] : m_colWidths) {
        lxw_row_col_options options{};
        options.hidden = twips <= 0 ? LXW_TRUE : LXW_FALSE;
        const auto pixels = static_cast<uint32_t>(std::lround(std::max(twips, 0) / 15.0));
        const lxw_col_t c = static_cast<lxw_col_t>(col - 1);
        const lxw_error error = lib.worksheet_set_column_pixels_opt(sheet, c, c, pixels, nullptr, &options);
        if (error != LXW_NO_ERROR && firstError == LXW_NO_ERROR) firstError = error;
    }
    for (const Cell &cell : m_cells) {
        const auto row = static_cast<lxw_row_t>(cell.row - 1);
        const auto col = static_cast<lxw_col_t>(cell.col - 1);
        lxw_format *format = formats.of(cell.style);
        lxw_error error = LXW_NO_ERROR;
        if (const auto *text = std::get_if<QString>(&cell.value)) {
            error = lib.worksheet_write_string(sheet, row, col, text->toUtf8().constData(), format);
        } else if (const auto *number = std::get_if<double>(&cell.value)) {
            error = lib.worksheet_write_number(sheet, row, col, *number, format);
        } else if (const auto *date = std::get_if<QDate>(&cell.value)) {
            lxw_datetime when{date->year(), date->month(), date->day(), 0, 0, 0.0};
            error = lib.worksheet_write_datetime(sheet, row, col, &when, format);
        } else {
            error = lib.worksheet_write_blank(sheet, row, col, format);
        }
        if (error != LXW_NO_ERROR && firstError == LXW_NO_ERROR) firstError = error;
    }
    const lxw_error closed = lib.workbook_close(book);
    // Also when the library found nothing wrong: it does not check every write.
    if (sizeLimit.reached()) return systemFailure(EFBIG);
    if (firstError != LXW_NO_ERROR) return reasonWithDetail(failed, libraryFailure(firstError));
    if (closed != LXW_NO_ERROR) return reasonWithDetail(failed, libraryFailure(closed));

    QFile made(madePath);
    if (!made.open(QIODevice::ReadOnly)) return reasonWithDetail(failed, made.errorString());
    QByteArray bytes = made.readAll();
    if (!m_application.isEmpty()) {
        QString error;
        const std::optional<QByteArray> named = withApplication(bytes, m_application, m_applicationVersion, &error);
        if (!named) return reasonWithDetail(failed, error);
        bytes = *named;
    }
    return writeFileAtomically(path, bytes, readOnly);
}

}  // namespace quorvel
