#include "ui/shell/splash.h"

#include "ui/sheets/twips.h"
#include "ui/shell/program_info.h"

#include <QGuiApplication>
#include <QLinearGradient>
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
    const QSize size(twipsToPixelsX(forDpi, 5280), twipsToPixelsY(forDpi, 4320));
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(24, 78, 130));
    sky.setColorAt(1, QColor(12, 40, 72));
    p.fillRect(pm.rect(), sky);
    // A stylised riser with branches, the program's subject.
    p.setPen(QPen(QColor(120, 190, 230), 6, Qt::SolidLine, Qt::RoundCap));
    const int x = size.width() / 6;
    p.drawLine(x, size.height() - 30, x, 40);
    for (int y = 70; y < size.height() - 40; y += 48) p.drawLine(x, y, x + 36, y);
    QFont title;
    title.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Sans Serif")});
    title.setPixelSize(size.height() / 6);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    const QRect text(x + 60, 0, size.width() - x - 70, size.height());
    p.drawText(text.adjusted(0, size.height() / 5, 0, 0), Qt::AlignLeft | Qt::AlignTop, kProgramTitle);
    QFont sub = title;
    sub.setPixelSize(size.height() / 16);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(text.adjusted(0, size.height() * 9 / 20, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("建筑给水排水设计计算"));
    p.setPen(QColor(190, 215, 235));
    p.drawText(text.adjusted(0, size.height() * 3 / 4, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("版本 %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    return pm;
}

void Splash::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

}  // namespace quorvel
