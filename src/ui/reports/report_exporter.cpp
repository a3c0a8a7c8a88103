#include "ui/reports/report_exporter.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_message.h"
#include "platform/atomic_file.h"
#include "platform/atomic_file_target.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/base/read_only_question.h"
#include "ui/reports/export_place.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/report_preview.h"
#include "ui/reports/report_renderer.h"
#include "ui/sheets/sheet_view.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

namespace quorvel {

namespace {

// A PDF that its writer finished: its header first and its end-of-file marker last. The
// painter's end reports success also when the disk took only part of the file.
bool completePdf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= 0) return false;
    if (!file.read(5).startsWith("%PDF-")) return false;
    constexpr qint64 kTail = 32;
    if (!file.seek(std::max<qint64>(0, file.size() - kTail))) return false;
    return file.read(kTail).trimmed().endsWith("%%EOF");
}

// A PDF engine whose file refused a write writes nothing into any later file (its
// stream keeps the failure): the printer gets a new engine, which takes over its
// settings. Changing the PDF version, or the printer, is what makes one.
void renewEngine(QPrinter &printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QPrinter::PdfVersion version = printer.pdfVersion();
        printer.setPdfVersion(version == QPrinter::PdfVersion_1_4 ? QPrinter::PdfVersion_1_6
                                                                  : QPrinter::PdfVersion_1_4);
        printer.setPdfVersion(version);
    } else {
        const QString name = printer.printerName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPrinterName(name);
    }
}

// The report painted into a temporary file beside `target`, which replaces it only when
// complete, a read-only one as `readOnly` says. Empty text on success, else the reason in
// words for the user.
QString printToFile(const ReportModel &report, QPrinter &printer, const QString &target, ReadOnlyFile readOnly) {
    AtomicFileTarget file(target, readOnly);
    if (file.temporaryPath().isEmpty()) return file.error();
    printer.setOutputFileName(file.temporaryPath());
    const bool painted = renderReport(report, printer);
    printer.setOutputFileName(target);
    if (!painted || !completePdf(file.temporaryPath())) {
        renewEngine(printer);
        return file.incompleteReason(QStringLiteral("生成的 PDF 文件不完整，可能是磁盘空间不足"));
    }
    return file.commit();
}

}  // namespace

ReportExporter::ReportExporter(MainContext &shell) : m_shell(shell) {}

QPrinter &ReportExporter::printer() {
    // Made on first use: the print system costs the start-up a sixteenth of its time.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // A4 across: most sheets are wider than they are long.
        m_printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                             QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    }
    return *m_printer;
}

ReportExporter::~ReportExporter() {
    // The preview paints through the printer this object owns.
    delete m_preview.data();
}

ReportPreview *ReportExporter::preview() const { return m_preview; }

QStringList ReportExporter::tools() const {
    return {QStringLiteral("miprintp"), QStringLiteral("miprint"), QStringLiteral("miprsetup")};
}

void ReportExporter::run(const QString &tool, const QString &, int) {
    if (tool == QLatin1String("miprintp"))
        showPreview();
    else if (tool == QLatin1String("miprint"))
        print();
    else if (tool == QLatin1String("miprsetup"))
        pageSetup();
}

QString ReportExporter::nodeText() const {
    const auto *tree = m_shell.window()->findChild<QTreeWidget *>(QStringLiteral("tvTreeView"));
    const QTreeWidgetItem *item = tree ? tree->currentItem() : nullptr;
    return item ? item->text(0) : QString();
}

ReportModel ReportExporter::currentReport() const {
    const QString key = m_shell.moduleKey();
    // The lines state the values of the sheet's last press, and say so where the panel
    // changed since.
    const StatedPanel stated = statedSummary(m_shell, key);
    const ModuleSummaryLines &summary = stated.summary;
    ReportModel report = buildReport(nodeText(), kProgramTitle, summary, m_shell.sheet(summary.sheet), key);
    report.note = stated.note;
    // Every column as wide as the screen shows it, so a result shown whole prints whole.
    if (const SheetView *view = m_shell.sheetView(summary.sheet))
        for (int c = 0; c < report.table.cols; ++c)
            if (int &width = report.table.colWidths[static_cast<std::size_t>(c)]; width > 0)
                width = view->shownColWidth(c);
    return report;
}

ReportPreview &ReportExporter::ensurePreview() {
    if (!m_preview) {
        m_preview = new ReportPreview(&printer(), m_shell.window());
        m_preview->hide();
        QObject::connect(m_preview, &ReportPreview::pageSetupPressed, m_preview, [this] {
            pageSetup();
            showPreview();
        });
        QObject::connect(m_preview, &ReportPreview::leavePressed, m_preview, [this] { leavePreview(); });
    }
    return *m_preview;
}

void ReportExporter::showPreview() {
    ReportPreview &preview = ensurePreview();
    preview.showReport(currentReport());
    m_shell.coverWorkingArea(&preview, QStringLiteral("状态  ") + nodeText() + QStringLiteral("  打印预览"));
    preview.showButtons();
}

void ReportExporter::leavePreview() {
    if (!m_preview) return;
    m_preview->discard();
    m_shell.coverWorkingArea(nullptr, QStringLiteral("状态"));
}

void ReportExporter::pageSetup() {
    QPageSetupDialog dialog(&printer(), m_shell.window());
    dialog.setObjectName(QStringLiteral("pageSetup"));
    modal().exec(dialog);
}

void ReportExporter::print() {
    // The report is built afresh, so printing needs no preview before it.
    const ReportModel report = currentReport();
    printer().setDocName(report.header);
    QPrintDialog dialog(&printer(), m_shell.window());
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, reportPageCount(report, printer()));
    modal().exec(dialog);
    if (dialog.result() != QDialog::Accepted) return;
    const QString file = printer().outputFileName();
    if (file.isEmpty()) {
        if (!renderReport(report, printer()))
            modal().message(m_shell.window(), QStringLiteral("打印失败。"), QStringLiteral("错误"));
        return;
    }
    // A name that does not stand for itself on this system would write another file.
    if (const QString problem = fileNameProblem(file); !problem.isEmpty()) {
        modal().message(m_shell.window(), QStringLiteral("打印失败：无法写入“%1”：%2。").arg(quotedPath(file), problem),
                        QStringLiteral("错误"));
        return;
    }
    const std::optional<ReadOnlyFile> readOnly = askToReplaceReadOnly(m_shell.window(), file, u"文件");
    if (!readOnly) return;
    const bool existed = QFileInfo::exists(file);
    const QString error = printToFile(report, printer(), file, *readOnly);
    if (error.isEmpty()) return;
    QString text = QStringLiteral("打印失败：无法写入“%1”：%2。").arg(quotedPath(file), error);
    if (existed) text += QStringLiteral("原来的文件没有改动。");
    modal().message(m_shell.window(), text, QStringLiteral("错误"));
}

}  // namespace quorvel
