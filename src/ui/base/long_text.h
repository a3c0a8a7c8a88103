#pragma once

// Texts of any length in a sheet's cells, headings and row numbers: a document may bring
// millions of characters in one of them. Such a text is never laid out whole to be drawn
// or shown as a tooltip, only the part of it that shows.

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringView>

namespace quorvel {

// A text longer than this is a long text: the grid neither lays it out whole to paint it
// nor reads it through on every paint. Shorter texts cost nothing to handle whole.
inline constexpr qsizetype kLongCellText = 1000;

// The most characters a cell's editor holds (a line edit's own limit): a cell of a longer
// text is not edited in place, since putting millions of characters into a line edit
// holds the window for seconds and every repaint of it for a good part of one.
inline constexpr qsizetype kLongestEditedText = 32767;

// The most combining marks that one character of a text a cell editor opens may carry.
// Unicode's stream-safe text format allows 30 in a row, more than any writing needs; a
// letter under thousands of them costs a line edit seconds to lay out and a good part of
// a second for each repaint, where as many characters of any script cost milliseconds.
inline constexpr qsizetype kMostCombiningMarks = 30;

// The most combining marks (Unicode's marks: accents, enclosing circles, vowel signs) that
// follow one another anywhere in the text.
qsizetype longestMarkRun(QStringView text);

// Whether a cell editor opens on the text: it holds at most kLongestEditedText characters
// and no character carries more than kMostCombiningMarks marks, so that it is laid out
// within a frame.
bool editableInPlace(QStringView text);

// The most characters of one line, `width` pixels wide in `font`, that are ever laid
// out: more than it can show, whatever the characters. Characters that take no width
// (zero-width spaces, combining marks, direction controls) would otherwise have a line
// of millions of them laid out whole, since they never run past the box.
qsizetype mostShownCharacters(int width, const QFont &font);

// The part of a long text that a box shows, as a style draws it from the start of the
// text: its first lines, as many as the box is high, and the start of the next when the
// last of them is whole (the style ends that one with "…" then); a line is cut where it
// has run well past the box's width, or after mostShownCharacters, so that the style
// cuts it with "…" where it would cut the whole line. Its lines are joined by the
// style's line break.
QString shownPart(QStringView text, const QFont &font, const QRect &box);

// The first line of a text as a box `width` pixels wide shows it on one line, cut with
// "…" where it runs past the box or where more lines follow; of a long text only the
// part that shows is laid out. What a row number, set on one line, shows of such a text.
QString shownLine(QStringView text, const QFont &font, int width);

// What a tooltip shows of a text on `screen` (its available geometry): the lines that fit
// the screen's height in the tooltip's font, each cut with "…" where it would run past
// the screen's width, laid out from the part of the text that shows (shownPart) only,
// so that neither a line of a hundred thousand letters, nor a cell of line breaks, nor
// a million combining marks makes a tooltip larger than its screen or slow to show.
// Rich text that holds the text as it is: a cell that looks like HTML shows as typed.
QString toolTipPart(const QString &text, const QRect &screen);

}  // namespace quorvel
