#include "ui/reports/preview_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace quorvel {

namespace {

// The pictures, drawn in the button's 25 × 17 pixels, each saying what its button does.

// Page setup: a page with a folded corner, its margins dashed inside it, as page-setup
// commands draw it.
void drawPage(QPainter &p) {
    QPainterPath page;
    page.moveTo(7.5, 1.5);
    page.lineTo(14.5, 1.5);
    page.lineTo(17.5, 4.5);
    page.lineTo(17.5, 15.5);
    page.lineTo(7.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygonF{QPointF(14.5, 1.5), QPointF(14.5, 4.5), QPointF(17.5, 4.5)});
    p.setBrush(Qt::NoBrush);
    QPen margin(QColor(20, 80, 200), 1);
    margin.setDashPattern({2, 1});
    p.setPen(margin);
    p.drawRect(QRectF(9.5, 5.5, 6, 8));
}

// Zoom out: a magnifier with a minus sign.
void drawZoomOut(QPainter &p) {
    const QPointF centre(10, 7.5);
    p.setPen(QPen(QColor(40, 40, 40), 1.4));
    p.setBrush(QColor(225, 238, 250));
    p.drawEllipse(centre, 5, 5);
    p.setPen(QPen(QColor(90, 60, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(13.8, 11.3), QPointF(17.5, 15));
    p.setPen(QPen(QColor(20, 20, 20), 1.4));
    p.drawLine(QPointF(7.5, 7.5), QPointF(12.5, 7.5));
}

// Leave the preview: a door with an arrow pointing out.
void drawDoor(QPainter &p) {
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(4.5, 2.5, 8, 12));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(10.5, 9), 0.8, 0.8);
    p.setPen(QPen(QColor(0, 120, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13.5, 8.5), QPointF(20.5, 8.5));
    QPainterPath head;
    head.moveTo(18, 5.5);
    head.lineTo(21, 8.5);
    head.lineTo(18, 11.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(head);
}

}  // namespace

PreviewButton::PreviewButton(Face face, QWidget *parent) : QWidget(parent), m_face(face) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewButton::reset() { setArmed(false); }

void PreviewButton::setArmed(bool armed) {
    if (armed == m_armed) return;
    m_armed = armed;
    update();
}

void PreviewButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (m_armed) p.translate(1, 1);
    switch (m_face) {
        case Face::PageSetup:
            drawPage(p);
            break;
        case Face::ZoomOut:
            drawZoomOut(p);
            break;
        case Face::Leave:
            drawDoor(p);
            break;
    }
    p.restore();
    // A one-pixel 3-D frame: light above and left, dark right and below; swapped when sunken.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    const int right = width() - 1;
    const int bottom = height() - 1;
    p.setPen(m_armed ? dark : light);
    p.drawLine(0, 0, right, 0);
    p.drawLine(0, 0, 0, bottom);
    p.setPen(m_armed ? light : dark);
    p.drawLine(right, 0, right, bottom);
    p.drawLine(0, bottom, right, bottom);
}

void PreviewButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) setArmed(true);
}

void PreviewButton::mouseMoveEvent(QMouseEvent *event) {
    if (event->buttons() != Qt::LeftButton) return;
    // Off the button as soon as the pointer leaves it on any side.
    setArmed(rect().contains(event->position().toPoint()));
}

void PreviewButton::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    const bool act = m_armed && rect().contains(event->position().toPoint());
    setArmed(false);
    if (act) emit acted();
}

void PreviewButton::mouseDoubleClickEvent(QMouseEvent *) {
    // The first click of a double-click has acted on its release; the second one does
    // not act again, whether or not the platform reports its press as well.
    setArmed(false);
}

}  // namespace quorvel
