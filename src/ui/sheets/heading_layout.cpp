#include "ui/sheets/heading_layout.h"

#include <QRect>

namespace quorvel {

int headingTextHeight(const QStringList &lines, const QFont &font) {
    if (lines.isEmpty()) return 0;
    // Measured as the painter sets the block (lines at the font's fractional spacing).
    constexpr int kRoom = 1 << 20;
    return QFontMetrics(font).boundingRect(QRect(0, 0, kRoom, kRoom), Qt::AlignCenter, lines.join(u'\n')).height();
}

int headingHeight(const QString &text, const QFont &font, int sectionWidth) {
    const auto lines = headingLines(text, font, sectionWidth - 2 * kHeadingMarginX - 1);
    return headingTextHeight(lines, font) + 2 * kHeadingMarginY + 1;
}

}  // namespace quorvel
