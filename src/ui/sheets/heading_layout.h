#pragma once

// A column heading of a grid on as many lines as its column needs (the breaks are
// headingLines'), and the heading row's height that shows them.

#include "ui/base/heading_lines.h"

#include <QFont>
#include <QString>
#include <QStringList>

namespace quorvel {

// Pixels between a heading's text and its section's edges, on each side.
inline constexpr int kHeadingMarginX = 1;
inline constexpr int kHeadingMarginY = 1;

// Height in pixels of a heading's lines in `font`, as the painter sets them.
int headingTextHeight(const QStringList &lines, const QFont &font);
// Height in pixels of a section `sectionWidth` wide that shows every line of a heading.
int headingHeight(const QString &text, const QFont &font, int sectionWidth);

}  // namespace quorvel
