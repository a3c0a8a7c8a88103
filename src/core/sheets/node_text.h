#pragma once

// Node numbers as a person reads them. Engineers type "2", "2 " or a full-width "２"
// for one and the same manhole; the program must not see three nodes there. Blanks
// around the text are ignored, every space character inside it (the no-break space of a
// word processor, the ideographic space of a Chinese input method, the thin and other
// fixed-width spaces) reads as an ordinary blank, invisible format characters
// (zero-width spaces, word joiners: what pastes from web pages and word processors
// bring) and the other characters that show nothing (variation selectors, the
// Hangul fillers, the braille blank, the object replacement character of rich-text
// pastes) are ignored wherever they stand, full-width digits, letters and signs read as
// their ordinary forms, and a letter typed as a base letter with its accent reads as the
// precomposed letter (Unicode's normal form C: "é" is "é" however it was typed).
// Everything else counts: "02" and "2" are two nodes, as are "J1" and "j1", and "J 1"
// and "J1".
//
// A node number that holds a control that sets the direction of text (a mark, an
// embedding, an override or an isolate: U+200E, U+200F, U+061C, U+202A–U+202E,
// U+2066–U+2069) is drawn in another order than it reads: "J" U+202E "12" shows as
// "J21", "1" U+200F "-2" as "12-". One that holds a line or paragraph separator (U+2028,
// U+2029) is drawn as a text it is not: "J" U+2029 "2" shows as "J2". Neither is a node
// number a person can check; nodeKey keeps those characters inside the text, so it never
// meets a node typed plainly, and the sheets name it (path_blocks.h: UnreadNodeRows).

#include <QString>

namespace quorvel {

// The node number that a cell's text names: the text itself when it is plain already
// (no copy is made), else its trimmed, half-width form in normal form C, its spaces as
// blanks and without invisible characters. Empty for a blank cell.
QString nodeKey(const QString &text);

// Whether a cell's text names a node at all: its nodeKey is not empty. Nothing is
// copied; a plain text answers at its first character.
bool namesNode(const QString &text);

// Whether two cell texts name the same node.
bool sameNode(const QString &a, const QString &b);

// Whether the text holds a control that sets the direction of the text around it
// (U+200E, U+200F, U+061C, U+202A–U+202E, U+2066–U+2069), so that it shows in another
// order than it reads.
bool holdsDirectionControl(const QString &text);

// Whether the text holds a line or paragraph separator (U+2028, U+2029).
bool holdsTextSeparator(const QString &text);

// Whether the text is drawn otherwise than it reads: it holds either of the above.
bool drawnOtherwise(const QString &text);

}  // namespace quorvel
