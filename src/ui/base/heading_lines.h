#pragma once

// Line breaks of a column heading inside its column. The headings are Chinese with
// units in brackets and formulas in Latin letters ("设计秒流量qg(L/s)",
// "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）"), so a break is best taken at a
// blank, before an opening bracket or after a closing one; between two Chinese words it
// is acceptable; inside a Chinese word, a unit or a formula word only when the piece is
// wider than the column by itself.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace quorvel {

// The lines of `text` in a column `width` pixels wide in `font`: as few
// as the good breaks allow, a unit in brackets kept whole where it fits on a line. A
// piece wider than the width by itself still gets a line of its own, broken where it must.
QStringList headingLines(const QString &text, const QFont &font, int width);

// The lines of a heading that a box `width` by `height` pixels shows. A heading that is
// not a long text (kLongCellText) gets every line of headingLines, whatever the height,
// since the heading row is made as high as its headings need. A long one is broken only as
// far as it shows: the lines of its beginning that the height holds (at least one), the
// last ending in "…" where the heading goes on; what could show is at most some thousands
// of characters, so a heading of millions costs what an ordinary one does.
QStringList shownHeadingLines(const QString &text, const QFont &font, int width, int height);

// The narrowest width in which `text` takes at most `maxLines` lines, as the widest of
// those lines.
int narrowestHeadingWidth(const QString &text, const QFontMetrics &metrics, int maxLines);

// Whether a break before character `at` of `text` cuts a word of the headings' vocabulary
// ("流|量"). Chinese has no blanks between words, so the breaker keeps a list of them.
bool breakCutsWord(const QString &text, qsizetype at);
// The Chinese characters of `text` that the vocabulary knows in no word and that are no
// words by themselves: a heading with a new word needs it added to the vocabulary.
QString charactersOutsideWords(const QString &text);

}  // namespace quorvel
