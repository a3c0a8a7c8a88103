#pragma once

// Picture1: the strip above the sheets that hosts every module's parameter panel. Each
// panel is a frame at the host's top-left corner; the module switch shows one of them.

#include "ui/base/subsystem.h"

#include <QList>
#include <QWidget>

class QFrame;

namespace quorvel {

class PanelHost : public QWidget {
    Q_OBJECT

public:
    explicit PanelHost(QWidget *parent = nullptr);

    // A panel as wide as the host: all panels share one grid (PanelGrid).
    void addPanel(QFrame *panel);
    // The module switch: this panel shown, every other hidden (none for nullptr).
    void showOnly(const QWidget *panel);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(QFrame *panel);
    QList<QFrame *> m_panels;
};

}  // namespace quorvel
