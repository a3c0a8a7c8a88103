#pragma once

// vsP: the print preview of the current module's report, shown over the main window's
// working area, with its three buttons picBtn(0..2) on its top edge. It holds the
// report it shows; leaving the preview discards it.

#include "core/reports/report_model.h"

#include <QPrintPreviewWidget>
#include <array>
#include <optional>

namespace quorvel {

class PreviewButton;

class ReportPreview final : public QPrintPreviewWidget {
    Q_OBJECT

public:
    // How far one step zooms, and the least zoom.
    static constexpr double kZoomStep = 0.1;
    static constexpr double kMinZoom = 0.1;
    static constexpr int kButtonLeft = 210;  // pixels from the preview's left edge
    static constexpr int kButtonPitch = 33;
    static constexpr int kButtonTop = 2;

    ReportPreview(QPrinter *printer, QWidget *parent);

    // Starts a new document with this report, replacing the one shown.
    void showReport(ReportModel report);
    // Discards the document.
    void discard();
    const std::optional<ReportModel> &report() const { return m_report; }

    // Places the buttons on the top edge, in front, raised.
    void showButtons();
    PreviewButton *button(int index) const { return m_buttons[static_cast<std::size_t>(index)]; }

    void zoomOutStep();
    void zoomInStep();

signals:
    void pageSetupPressed();
    void leavePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint(QPrinter *printer);

    std::optional<ReportModel> m_report;
    std::array<PreviewButton *, 3> m_buttons{};
};

}  // namespace quorvel
