#pragma once

// One of the three small buttons on the print preview's top edge (page setup, zoom out,
// leave). They behave as the program drew them: sunken while the left button is held
// over them, acting when it is released over them; a double-click acts once, on the
// release of its first click.

#include <QWidget>

namespace quorvel {

class PreviewButton final : public QWidget {
    Q_OBJECT

public:
    enum class Face { PageSetup, ZoomOut, Leave };
    static constexpr int kWidth = 25;  // pixels
    static constexpr int kHeight = 17;

    PreviewButton(Face face, QWidget *parent);

    // The left button went down on it and the pointer is over it: a release acts.
    bool armed() const { return m_armed; }
    // Idle: raised, not armed.
    void reset();

signals:
    void acted();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void setArmed(bool armed);

    Face m_face;
    bool m_armed = false;
};

}  // namespace quorvel
