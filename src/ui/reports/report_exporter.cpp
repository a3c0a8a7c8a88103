#include "ui/reports/report_exporter.h"

#include "core/sheets/sheet_catalog.h"
#include "platform/atomic_file.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/base/program_info.h"
#include "ui/reports/panel_reader.h"
#include "ui/reports/report_preview.h"
#include "ui/reports/report_renderer.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTreeWidget>

namespace quorvel {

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
    const ModuleSummaryLines summary = readModuleSummary(*m_shell.window(), key);
    return BuildReport(nodeText(), kProgramTitle, summary, m_shell.sheet(summary.sheet), key);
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
    if (const QString problem = fileNameProblem(file); !problem.isEmpty()) {
        modal().message(m_shell.window(), QStringLiteral("打印失败：无法写入“%1”：%2").arg(file, problem),
                        QStringLiteral("错误"));
        return;
    }
    if (!renderReport(report, printer())) {
        modal().message(m_shell.window(),
                        file.isEmpty() ? QStringLiteral("打印失败。") : QStringLiteral("打印失败：无法写入 ") + file,
                        QStringLiteral("错误"));
    }
}

}  // namespace quorvel
