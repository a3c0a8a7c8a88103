#include "core/sheets/node_text.h"

#include "core/sheets/half_width.h"

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

bool isBlank(QChar c) { return c.isSpace() || c.unicode() == kIdeographicSpace; }
// Code points that show nothing where they stand (Unicode's Default_Ignorable_Code_Point,
// DerivedCoreProperties 15.0): the format characters and their kin of other classes, such
// as the combining grapheme joiner U+034F, the variation selectors U+FE00 to U+FE0F and
// U+E0100 up, the Hangul fillers U+115F, U+1160, U+3164 and U+FFA0, the Mongolian free
// variation selectors and the tags.
struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr CodeRange kDefaultIgnorable[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},
    {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};
// Characters that Unicode does not call ignorable but that a sheet draws as nothing all
// the same, found by drawing every assigned character between two letters in the sheet's
// font: the null character, the braille blank U+2800 and the object replacement
// character U+FFFC, which rich-text pastes leave where a picture stood.
constexpr char32_t kDrawnAsNothing[] = {0x0000, 0x2800, 0xFFFC};

// U+200B, U+200F, U+2060, U+FEFF and their kin: nothing a reader sees. Every format
// character (Cf) counts, every default-ignorable code point, and what is drawn as nothing.
bool isInvisible(char32_t c) {
    if (c < kDefaultIgnorable[0].first) return c == kDrawnAsNothing[0];
    if (QChar::category(c) == QChar::Other_Format) return true;
    if (std::find(std::begin(kDrawnAsNothing), std::end(kDrawnAsNothing), c) != std::end(kDrawnAsNothing)) return true;
    return std::any_of(std::begin(kDefaultIgnorable), std::end(kDefaultIgnorable),
                       [c](const CodeRange &r) { return c >= r.first && c <= r.last; });
}
// Those beyond the basic plane arrive as surrogate pairs, and both halves go.
bool isInvisible(const QString &text, qsizetype i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return isInvisible(QChar::surrogateToUcs4(c, text[i + 1]));
    if (c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
        return isInvisible(QChar::surrogateToUcs4(text[i - 1], c));
    return isInvisible(char32_t{c.unicode()});
}

bool isPlain(const QString &text) {
    if (text.isEmpty()) return true;
    if (isBlank(text.front()) || isBlank(text.back())) return false;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (halfWidth(text[i]) != text[i] || isInvisible(text, i)) return false;
    return true;
}

}  // namespace

QString nodeKey(const QString &text) {
    if (isPlain(text)) return text;
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isInvisible(text, i)) continue;
        visible += halfWidth(text[i]);
    }
    qsizetype first = 0;
    qsizetype last = visible.size();
    while (first < last && isBlank(visible[first])) ++first;
    while (last > first && isBlank(visible[last - 1])) --last;
    return visible.mid(first, last - first);
}

bool namesNode(const QString &text) {
    // A full-width character is never blank, so its ordinary form need not be looked at.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!isBlank(text[i]) && !isInvisible(text, i)) return true;
    return false;
}

bool sameNode(const QString &a, const QString &b) { return a == b || nodeKey(a) == nodeKey(b); }

}  // namespace quorvel
