#include "ui/shell/tool_icons.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace quorvel {

QIcon glyphIcon(const QString &glyph, const QColor &tile) {
    // One size, drawn once: the toolbar scales it to its icon size.
    QIcon icon;
    for (int size : {24}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(tile);
        p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 5.0, size / 5.0);
        QFont f;
        f.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Sans Serif")});
        f.setPixelSize(glyph.size() > 1 ? size * 5 / 12 : size * 2 / 3);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, glyph);
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace quorvel
