#include "core/sheets/node_text.h"

namespace quorvel {

namespace {

// The full-width forms of "!" … "~" lie at U+FF01 … U+FF5E, in ASCII's order; the
// ideographic space is U+3000.
constexpr char16_t kFullWidthFirst = 0xFF01;
constexpr char16_t kFullWidthLast = 0xFF5E;
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicSpace = 0x3000;

bool isBlank(QChar c) { return c.isSpace() || c.unicode() == kIdeographicSpace; }
bool isFullWidth(QChar c) { return c.unicode() >= kFullWidthFirst && c.unicode() <= kFullWidthLast; }
// U+200B, U+200F, U+2060, U+FEFF and their kin: nothing a reader sees. Those beyond the
// basic plane arrive as surrogate pairs, and both halves go.
bool isInvisible(QChar c) { return c.category() == QChar::Other_Format; }
bool isInvisible(const QString &text, qsizetype i) {
    if (isInvisible(text[i])) return true;
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::category(QChar::surrogateToUcs4(text[i], text[i + 1])) == QChar::Other_Format;
    if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        return QChar::category(QChar::surrogateToUcs4(text[i - 1], text[i])) == QChar::Other_Format;
    return false;
}

bool isPlain(const QString &text) {
    if (text.isEmpty()) return true;
    if (isBlank(text.front()) || isBlank(text.back())) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isFullWidth(text[i]) || isInvisible(text, i)) return false;
    return true;
}

}  // namespace

QString nodeKey(const QString &text) {
    if (isPlain(text)) return text;
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isInvisible(text, i)) continue;
        const QChar c = text[i];
        visible += isFullWidth(c) ? QChar(static_cast<char16_t>(c.unicode() - kFullWidthOffset)) : c;
    }
    qsizetype first = 0;
    qsizetype last = visible.size();
    while (first < last && isBlank(visible[first])) ++first;
    while (last > first && isBlank(visible[last - 1])) --last;
    return visible.mid(first, last - first);
}

bool sameNode(const QString &a, const QString &b) { return a == b || nodeKey(a) == nodeKey(b); }

}  // namespace quorvel
