#pragma once

// Line breaks of a column heading inside its column. The headings are Chinese with
// units in brackets and formulas in Latin letters ("设计秒流量qg(L/s)",
// "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）"), so a break is best taken at a
// blank, before an opening bracket or after a closing one; between two Chinese characters
// it is acceptable; inside a unit or a formula word only when the piece is wider than
// the column by itself.

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace quorvel {

// The lines of `text` in a column `width` pixels wide in `font`: as few
// as the good breaks allow, a unit in brackets kept whole where it fits on a line. A
// piece wider than the width by itself still gets a line of its own, broken where it must.
QStringList headingLines(const QString &text, const QFont &font, int width);

// Pixels between a heading's text and its section's edges, on each side.
inline constexpr int kHeadingMarginX = 1;
inline constexpr int kHeadingMarginY = 1;

// Height in pixels of a heading's lines in `font`, as the painter sets them.
int headingTextHeight(const QStringList &lines, const QFont &font);
// Height in pixels of a section `sectionWidth` wide that shows every line of a heading.
int headingHeight(const QString &text, const QFont &font, int sectionWidth);

}  // namespace quorvel
