#pragma once

// An icon made of picture files read only when a size of it is first painted: the
// window's icon and the toolbar's own pictures cost the start-up nothing until they are
// drawn. The pictures are PNG files and are read as such, never guessed at: guessing asks
// every picture plug-in in turn, which loads them all.

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

// A PNG picture file, read as PNG; a null image when it cannot be read.
QImage readPng(const QString &file);

// Files by the size each is drawn for; "name@2x.png" beside "name.png" serves screens
// of twice the density.
QIcon fileIcon(const std::vector<std::pair<QSize, QString>> &files);

// The icon of one picture file and, when there is one, its "@2x" partner.
QIcon fileIcon(const QString &path);

}  // namespace quorvel
