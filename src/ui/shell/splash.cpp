#include "ui/shell/splash.h"

#include "ui/base/twips.h"
#include "ui/shell/resources.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <QScreen>

namespace quorvel {

namespace {

// The picture's pixels where the program's resources hold them: a binary portable pixmap
// ("P6", one byte per colour) stored uncompressed, so that showing the splash reads them
// in place instead of unpacking and copying them first (half the pages the start-up
// touches for its splash). Null when the picture is not of that form.
QImage pixelsInPlace() {
    ensureResources();
    const QResource resource(QStringLiteral(":/splash.ppm"));
    // Should the picture ever be stored compressed, its unpacked bytes are kept for good.
    static const QByteArray stored =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
            : resource.uncompressedData();
    const QByteArrayView bytes(stored);
    // "P6", then width, height and the largest value, each after white space, then one
    // white space character and the pixels.
    qsizetype at = 2;
    const auto number = [&]() {
        while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\n' || bytes[at] == '\r' || bytes[at] == '\t'))
            ++at;
        int value = 0;
        const qsizetype start = at;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9' && value < 100000)
            value = value * 10 + (bytes[at++] - '0');
        return at > start ? value : 0;
    };
    if (!bytes.startsWith("P6")) return {};
    const int width = number(), height = number(), largest = number();
    ++at;
    if (width <= 0 || height <= 0 || largest != 255 || bytes.size() - at != qsizetype(width) * height * 3) return {};
    return QImage(reinterpret_cast<const uchar *>(bytes.data() + at), width, height, qsizetype(width) * 3,
                  QImage::Format_RGB888);
}

}  // namespace

Splash::Splash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The picture covers the whole window: nothing is drawn beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Once in the window's own format, the picture is copied onto the window as it is;
    // drawn from its stored three bytes a pixel, it was converted at the paint, in pieces
    // on threads started for it while the program is busiest.
    m_picture = picture(this).convertToFormat(QImage::Format_RGB32);
    // The window is exactly the size of its picture.
    setFixedSize(m_picture.size());
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QImage Splash::picture(const QWidget *forDpi) {
    // Drawn by tools/render_artwork.cpp at 96 pixels per inch; scaled for other screens.
    const QImage image = pixelsInPlace();
    const QSize size(twipsToPixelsX(forDpi, 5280), twipsToPixelsY(forDpi, 4320));
    return image.size() == size ? image : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Splash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawImage(0, 0, m_picture);
}

}  // namespace quorvel
