#pragma once

// Characters a Chinese input method types in place of the ordinary ones. In full-width
// mode it types "１２．５", "－３" and "Ｊ１": the same digits, point, signs and letters to
// a reader. The full-width forms of "!" … "~" lie at U+FF01 … U+FF5E in ASCII's order.

#include <QChar>

namespace quorvel {

// The ideographic space, which a Chinese input method types for a blank.
inline constexpr char16_t kIdeographicSpace = 0x3000;

// The ordinary form of a full-width character; every other character as it is. A
// character below U+FF01 (every ASCII one) costs one compare.
inline QChar halfWidth(QChar c) {
    constexpr char16_t kFullWidthFirst = 0xFF01;
    constexpr char16_t kFullWidthLast = 0xFF5E;
    constexpr char16_t kFullWidthOffset = 0xFEE0;
    if (c.unicode() < kFullWidthFirst || c.unicode() > kFullWidthLast) [[likely]]
        return c;
    return QChar(static_cast<char16_t>(c.unicode() - kFullWidthOffset));
}

}  // namespace quorvel
