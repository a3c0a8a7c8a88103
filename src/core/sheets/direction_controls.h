#pragma once

// Controls that set the direction of the text around them, and the separators that end a
// line or a paragraph inside one cell. What holds them is drawn otherwise than it reads,
// so a sheet never takes such a text for what it seems.

namespace quorvel {

// The embeddings and overrides U+202A to U+202E and the isolates U+2066 to U+2069: they
// turn the order in which the text after them is drawn, up to their end or the line's.
constexpr bool isDirectionEmbedding(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

// The marks U+200E (left-to-right), U+200F (right-to-left) and U+061C (Arabic letter
// mark): they show nothing, but the signs and blanks beside them take their direction,
// so "1" U+200F "-2" is drawn "12-".
constexpr bool isDirectionMark(char32_t c) { return c == 0x200E || c == 0x200F || c == 0x061C; }

// Every character that sets the direction of the text around it.
constexpr bool isDirectionControl(char32_t c) { return isDirectionMark(c) || isDirectionEmbedding(c); }

// The line and paragraph separators U+2028 and U+2029: a cell draws the text on either
// side of one as one word ("J" U+2029 "2" shows "J2"), but they are characters of it.
constexpr bool isTextSeparator(char32_t c) { return c == 0x2028 || c == 0x2029; }

}  // namespace quorvel
