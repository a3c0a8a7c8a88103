#pragma once

// The printed report of the current module: "miprintp" shows it in the print preview over
// the main window's working area, "miprint" prints it through the print dialog (a PDF
// file where no printer is installed) and "miprsetup" sets up the page. Preview and
// printing share one printer, so the page set up is the page printed.

#include "core/reports/report_model.h"
#include "ui/base/exporter.h"

#include <QPointer>
#include <memory>

class QPrinter;

namespace quorvel {

class MainContext;
class ReportPreview;

class ReportExporter final : public Exporter {
public:
    explicit ReportExporter(MainContext &shell);
    ~ReportExporter() override;

    QStringList tools() const override;
    void run(const QString &tool, const QString &moduleKey, int sheet) override;

    // DoDocument: builds the current module's report and shows it in the preview.
    void showPreview();
    // The preview's exit: the report is discarded and the working area comes back.
    void leavePreview();
    // The page-setup dialog; the preview's button rebuilds the report after it.
    void pageSetup();
    // The print dialog for the current module's report, printed when the user confirms.
    void print();

    // The report of the selected module as it stands now.
    ReportModel currentReport() const;

    QPrinter &printer();
    ReportPreview *preview() const;

private:
    QString nodeText() const;
    ReportPreview &ensurePreview();

    MainContext &m_shell;
    std::unique_ptr<QPrinter> m_printer;
    QPointer<ReportPreview> m_preview;
};

}  // namespace quorvel
