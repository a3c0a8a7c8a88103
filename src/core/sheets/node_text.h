#pragma once

// Node numbers as a person reads them. Engineers type "2", "2 " or a full-width "２"
// for one and the same manhole; the program must not see three nodes there. Blanks
// around the text are ignored, invisible format characters (zero-width spaces, direction
// marks, word joiners: what pastes from web pages and word processors bring) and the other
// characters that show nothing (variation selectors, the Hangul fillers, the braille
// blank, the object replacement character of rich-text pastes) are ignored wherever they
// stand, and full-width digits, letters and signs read as their ordinary
// forms. Everything else counts: "02" and "2" are two nodes, as are "J1" and "j1".

#include <QString>

namespace quorvel {

// The node number that a cell's text names: the text itself when it is plain already
// (no copy is made), else its trimmed, half-width form without invisible characters.
// Empty for a blank cell.
QString nodeKey(const QString &text);

// Whether a cell's text names a node at all: its nodeKey is not empty. Nothing is
// copied; a plain text answers at its first character.
bool namesNode(const QString &text);

// Whether two cell texts name the same node.
bool sameNode(const QString &a, const QString &b);

}  // namespace quorvel
