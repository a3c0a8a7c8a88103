#include "core/sheets/node_text.h"

#include "core/sheets/direction_controls.h"
#include "core/sheets/half_width.h"

#include <algorithm>
#include <iterator>

namespace quorvel {

namespace {

bool isBlank(QChar c) { return c.isSpace() || c.unicode() == kIdeographicSpace; }

// The space characters that show as a blank of some width: the no-break space, the
// fixed-width spaces U+2000 to U+200A, the narrow no-break space, the medium mathematical
// space and the ideographic space. Inside a node number each reads as an ordinary blank.
bool isSpaceCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x00A0 || (u >= 0x2000 && u <= 0x200A) || u == 0x202F || u == 0x205F || u == kIdeographicSpace;
}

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

// U+200B, U+2060, U+FEFF and their kin: nothing a reader sees. Every format character
// (Cf) counts, every default-ignorable code point, and what is drawn as nothing, but for
// the direction controls and marks: they show nothing themselves but change what is seen.
bool isInvisible(char32_t c) {
    if (c < kDefaultIgnorable[0].first) return c == kDrawnAsNothing[0];
    if (isDirectionControl(c)) return false;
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

// Below U+0300 every character is in normal form C whatever follows it, unless a
// combining mark follows, which lies above.
constexpr char16_t kFirstCombining = 0x0300;

bool isPlain(const QString &text) {
    if (text.isEmpty()) return true;
    if (isBlank(text.front()) || isBlank(text.back())) return false;
    bool composable = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            if (c.unicode() == 0) return false;
            continue;
        }
        if (halfWidth(c) != c || isSpaceCharacter(c) || isInvisible(text, i)) return false;
        composable = composable || c.unicode() >= kFirstCombining;
    }
    // Normalising a text in normal form C already looks at it and copies nothing.
    return !composable || text.normalized(QString::NormalizationForm_C) == text;
}

}  // namespace

QString nodeKey(const QString &text) {
    if (isPlain(text)) return text;
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isInvisible(text, i)) continue;
        const QChar c = halfWidth(text[i]);
        visible += isSpaceCharacter(c) ? QChar(u' ') : c;
    }
    qsizetype first = 0;
    qsizetype last = visible.size();
    while (first < last && isBlank(visible[first])) ++first;
    while (last > first && isBlank(visible[last - 1])) --last;
    return visible.mid(first, last - first).normalized(QString::NormalizationForm_C);
}

bool namesNode(const QString &text) {
    // A full-width character is never blank, so its ordinary form need not be looked at.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!isBlank(text[i]) && !isInvisible(text, i)) return true;
    return false;
}

bool sameNode(const QString &a, const QString &b) { return a == b || nodeKey(a) == nodeKey(b); }

bool holdsDirectionControl(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isDirectionControl(c.unicode()); });
}

bool holdsTextSeparator(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isTextSeparator(c.unicode()); });
}

bool drawnOtherwise(const QString &text) {
    // One pass: every node number of a sheet is asked, most of them plain ASCII.
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return u >= 0x061C && (isDirectionControl(u) || isTextSeparator(u));
    });
}

}  // namespace quorvel
