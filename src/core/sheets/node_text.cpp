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

bool isPlain(const QString &text) {
    if (text.isEmpty()) return true;
    if (isBlank(text.front()) || isBlank(text.back())) return false;
    for (QChar c : text)
        if (isFullWidth(c)) return false;
    return true;
}

}  // namespace

QString nodeKey(const QString &text) {
    if (isPlain(text)) return text;
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    QString key = text.mid(first, last - first);
    for (QChar &c : key)
        if (isFullWidth(c)) c = QChar(static_cast<char16_t>(c.unicode() - kFullWidthOffset));
    return key;
}

bool sameNode(const QString &a, const QString &b) { return a == b || nodeKey(a) == nodeKey(b); }

}  // namespace quorvel
