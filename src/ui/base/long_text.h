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

// A tooltip wraps a text wider than the screen to the screen's width. Of a long text it
// is handed only the beginning that fills the screen so; a shorter text whole.
QString toolTipPart(const QString &text, const QRect &screen);

}  // namespace quorvel
