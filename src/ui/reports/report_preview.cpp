#include "ui/reports/report_preview.h"

#include "ui/reports/preview_button.h"
#include "ui/reports/report_renderer.h"

#include <QGraphicsView>
#include <QMouseEvent>

namespace quorvel {

ReportPreview::ReportPreview(QPrinter *printer, QWidget *parent) : QPrintPreviewWidget(printer, parent) {
    setObjectName(QStringLiteral("vsP"));
    setToolTip(QStringLiteral(" 鼠标左键双击放大，右键双击缩小 "));
    setZoomMode(FitToWidth);
    connect(this, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paint);

    const PreviewButton::Face faces[] = {PreviewButton::Face::PageSetup, PreviewButton::Face::ZoomOut,
                                         PreviewButton::Face::Leave};
    const char *tips[] = {"页面设置", "", "退出预览"};
    for (int i = 0; i < 3; ++i) {
        auto *button = new PreviewButton(faces[i], this);
        button->setObjectName(QStringLiteral("picBtn_%1").arg(i));
        if (*tips[i]) button->setToolTip(QString::fromUtf8(tips[i]));
        m_buttons[static_cast<std::size_t>(i)] = button;
    }
    connect(m_buttons[0], &PreviewButton::acted, this, &ReportPreview::pageSetupPressed);
    connect(m_buttons[1], &PreviewButton::acted, this, &ReportPreview::zoomOutStep);
    connect(m_buttons[2], &PreviewButton::acted, this, &ReportPreview::leavePressed);

    // The preview's own mouse: a left double-click zooms in, a right one zooms out.
    if (auto *view = findChild<QGraphicsView *>()) view->viewport()->installEventFilter(this);
}

void ReportPreview::showReport(ReportModel report) {
    m_report = std::move(report);
    updatePreview();
}

void ReportPreview::discard() {
    m_report.reset();
    updatePreview();
}

void ReportPreview::showButtons() {
    for (int i = 0; i < 3; ++i) {
        PreviewButton *button = m_buttons[static_cast<std::size_t>(i)];
        button->move(kButtonLeft + kButtonPitch * i, kButtonTop);
        button->reset();
        button->show();
        button->raise();
    }
}

void ReportPreview::zoomOutStep() { setZoomFactor(std::max(kMinZoom, zoomFactor() - kZoomStep)); }

void ReportPreview::zoomInStep() { setZoomFactor(zoomFactor() + kZoomStep); }

void ReportPreview::paint(QPrinter *printer) {
    if (m_report) renderReport(*m_report, *printer);
}

bool ReportPreview::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            zoomInStep();
            return true;
        }
        if (mouse->button() == Qt::RightButton) {
            zoomOutStep();
            return true;
        }
    }
    return QPrintPreviewWidget::eventFilter(watched, event);
}

}  // namespace quorvel
