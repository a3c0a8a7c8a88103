// The report's renderer on its own: every sign the sheets and panels use has a visible
// glyph, a number in a narrow column stays on one line, a heading or row number of a huge
// text prints only what its cell shows, a page range prints only its pages, and a PDF
// that cannot be written is told apart from one that was.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/reports/report_model.h"
#include "core/sheets/calc_sheet.h"
#include "report_test_util.h"
#include "ui/reports/report_renderer.h"

#include <QFont>
#include <QPainterPath>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quorvel;
using namespace quorvel::test;

namespace {

// Sheet 0 with pipes in rows 1..rows and the given texts in column 5 (width 500 twips).
ReportModel probabilityReport(int rows, const QString &persons = {}) {
    CalcSheet sheet(0);
    setUpSheet(sheet, SheetSetupInputs{});
    for (int r = 1; r <= rows; ++r) {
        sheet.setText(r, 1, QString::number(r));
        sheet.setText(r, 2, QString::number(r + 1));
        sheet.setText(r, 5, persons);
    }
    return buildReport(QStringLiteral("概率法→给水计算"), QStringLiteral("Quorvel"),
                       ModuleSummaryLines{0, {"用水定额：250L/人*d", "", "管材类型:铜管"}}, sheet, u"child11");
}

void toPdf(QPrinter &printer, const QString &path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                                      QPageLayout::Millimeter));
}

}  // namespace

class TestReportRenderer : public QObject {
    Q_OBJECT

private slots:
    void signsHaveGlyphs_data() {
        QTest::addColumn<QString>("sign");
        for (const char *sign : {"℃", "→", "≤", "ψ", "α", "η", "Δ", "㎡", "～", "：", "（", "管"})
            QTest::newRow(sign) << QString::fromUtf8(sign);
    }

    void signsHaveGlyphs() {
        QFETCH(QString, sign);
        QPainterPath path;
        path.addText(0, 0, reportFont(kSheetFont), sign);
        QVERIFY2(!path.isEmpty(), qPrintable(sign));
    }

    // "101.5" in the 500-twip column of persons is set smaller, not broken over two lines.
    void numbersStayWhole() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath(QStringLiteral("narrow.pdf"));
        toPdf(printer, path);
        QVERIFY(renderReport(probabilityReport(3, QStringLiteral("101.5")), printer));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().count(QStringLiteral("101.5")), 3);
    }

    // The headings break where the screen breaks them: between words, never inside a
    // number of a formula or inside a unit in brackets.
    void headingsBreakBetweenWords() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath(QStringLiteral("headings.pdf"));
        toPdf(printer, path);
        QVERIFY(renderReport(probabilityReport(2), printer));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        // pdftotext gives each printed line on its own line.
        const QString page = pages.first();
        for (const char *whole : {"4.87", "1.85", "105", "(L/s)", "(m/s)", "（kpa/m）", "(kpa)", "(Ng)", "(%)"})
            QVERIFY2(page.contains(QString::fromUtf8(whole)), qPrintable(QString::fromUtf8(whole) + u'\n' + page));
        QCOMPARE(page.count(QStringLiteral("1.85")), 2);
    }

    // A heading or a row number of millions of characters prints as far as its cell
    // shows it, cut with "…", as on the screen: a heading on the lines its row holds, a
    // number or a row number on one line. The rest of the table prints as ever, on one
    // page.
    void hugeHeadingsAndRowNumbersPrintTheirBeginning() {
        CalcSheet sheet(0);
        setUpSheet(sheet, SheetSetupInputs{});
        for (int r = 1; r <= 3; ++r) {
            sheet.setText(r, 1, QString::number(r));
            sheet.setText(r, 2, QString::number(r + 1));
        }
        QString words;
        while (words.size() < 7'300'000) words += QStringLiteral("supply pipe segment length (L/s) 管段 ");
        QString digits(7'300'000, u'0');
        for (qsizetype i = 0; i < digits.size(); ++i) digits[i] = QChar(u'0' + static_cast<char16_t>((i * 7 + 3) % 10));
        sheet.setText(0, 3, words);
        sheet.setText(0, 4, digits);
        sheet.setText(2, 0, digits);
        const ReportModel report = buildReport(QStringLiteral("概率法→给水计算"), QStringLiteral("Quorvel"),
                                               ModuleSummaryLines{0, {"", "", ""}}, sheet, u"child11");
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath(QStringLiteral("huge.pdf"));
        toPdf(printer, path);
        QVERIFY(renderReport(report, printer));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        const QString page = squeezed(pages.first());
        QVERIFY2(page.size() < 2000, qPrintable(QString::number(page.size())));
        for (const char *heading : {"前节点编号", "后节点编号", "supplypipe", "累计人数", "管段长度(m)"})
            QVERIFY2(page.contains(QString::fromUtf8(heading)), qPrintable(QString::fromUtf8(heading) + u'\n' + page));
        // The heading of digits and the row number: their first digits, then "…".
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("30\\d*…"))), 2);
    }

    void pageRangePrintsItsPages() {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        const QString path = dir.filePath(QStringLiteral("range.pdf"));
        toPdf(printer, path);
        const ReportModel report = probabilityReport(150);
        const int count = reportPageCount(report, printer);
        QVERIFY(count >= 3);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        QVERIFY(renderReport(report, printer));
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 2);
        QVERIFY(squeezed(pages[0]).contains(QStringLiteral("第2页")));
        QVERIFY(squeezed(pages[1]).contains(QStringLiteral("第3页")));
        QVERIFY(!squeezed(pages[0]).contains(QStringLiteral("用水定额")));
    }

    // Upright paper holds more rows on a page than paper across.
    void pagesFollowThePaper() {
        QPrinter printer(QPrinter::HighResolution);
        toPdf(printer, QStringLiteral("unused.pdf"));
        const ReportModel report = probabilityReport(150);
        const int across = reportPageCount(report, printer);
        printer.setPageOrientation(QPageLayout::Portrait);
        QVERIFY(reportPageCount(report, printer) < across);
        QCOMPARE(reportPageCount(probabilityReport(0), printer), 1);
    }

    void unwritableFileFails() {
        QPrinter printer(QPrinter::HighResolution);
        toPdf(printer, QStringLiteral("/nonexistent-folder/report.pdf"));
        QVERIFY(!renderReport(probabilityReport(2), printer));
    }
};

QTEST_MAIN(TestReportRenderer)
#include "test_report_renderer.moc"
