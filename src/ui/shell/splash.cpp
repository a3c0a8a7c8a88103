#include "ui/shell/splash.h"

#include "ui/base/twips.h"
#include "ui/shell/resources.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QScreen>

namespace quorvel {

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_picture = picture(this);
    // The window is exactly the size of its picture.
    setFixedSize(m_picture.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QPixmap Splash::picture(const QWidget *forDpi) {
    // Drawn by tools/render_artwork.cpp at 96 pixels per inch; scaled for other screens.
    // Kept as plain pixels, which read in a third of the time a compressed picture takes.
    ensureResources();
    // Read as what it is: guessing the format would load every picture plug-in first.
    QImageReader reader(QStringLiteral(":/splash.ppm"), "ppm");
    reader.setAutoDetectImageFormat(false);
    const QPixmap pm = QPixmap::fromImage(reader.read());
    const QSize size(twipsToPixelsX(forDpi, 5280), twipsToPixelsY(forDpi, 4320));
    return pm.size() == size ? pm : pm.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Splash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

}  // namespace quorvel
