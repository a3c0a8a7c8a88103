#include "ui/shell/panel_host.h"

#include "ui/base/panel_widgets.h"
#include "ui/base/twips.h"

#include <QEvent>
#include <QFrame>
#include <algorithm>

namespace quorvel {

namespace {
constexpr int kPanelHeight = 1250;  // twips, the probability panel's height decides the host's
constexpr int kHostHeight = kPanelHeight - 80;
}  // namespace

PanelHost::PanelHost(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    // Three rows of controls in the desktop's font, however large it is.
    setFixedHeight(std::max(twipsToPixelsY(this, kHostHeight), PanelGrid::areaHeight(this)));
}

void PanelHost::addPanel(QFrame *panel) {
    panel->setParent(this);
    panel->installEventFilter(this);
    m_panels.push_back(panel);
}

void PanelHost::showOnly(const QWidget *panel) {
    for (QFrame *p : m_panels) p->setVisible(p == panel);
}

// A panel takes its place when it is shown and when the host changes size while it is
// shown; the hidden ones, most of them, are not measured until then.
void PanelHost::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (QFrame *panel : m_panels)
        if (!panel->isHidden()) place(panel);
}

bool PanelHost::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show)
        for (QFrame *panel : m_panels)
            if (panel == watched) place(panel);
    return QWidget::eventFilter(watched, event);
}

void PanelHost::place(QFrame *panel) {
    // A narrow window cuts a panel off at its right edge rather than squeezing its
    // controls over one another.
    panel->setGeometry(0, 0, std::max(width(), panel->minimumSizeHint().width()), height());
}

}  // namespace quorvel
