#pragma once

// Controls that set the direction of the text around them. What they show is drawn in
// another order than it reads, so a sheet never takes such a text for what it seems.

namespace quorvel {

// The embeddings and overrides U+202A to U+202E and the isolates U+2066 to U+2069: they
// turn the order in which the text after them is drawn, up to their end or the line's.
constexpr bool isDirectionEmbedding(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

}  // namespace quorvel
