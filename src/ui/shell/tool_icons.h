#pragma once

#include <QIcon>
#include <QString>

namespace quorvel {

// A small toolbar icon: one glyph on a rounded tile, drawn at run time so the program
// needs no icon theme on a bare machine.
QIcon glyphIcon(const QString &glyph, const QColor &tile);

}  // namespace quorvel
