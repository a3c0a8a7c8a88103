#pragma once

// frmSplash: a borderless picture shown while the main window is being built.

#include <QImage>
#include <QWidget>

namespace quorvel {

class Splash : public QWidget {
    Q_OBJECT

public:
    Splash();
    // The picture the window is sized to (5280 x 4320 twips).
    static QImage picture(const QWidget *forDpi);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};

}  // namespace quorvel
