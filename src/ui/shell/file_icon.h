#pragma once

// An icon made of picture files read only when a size of it is first painted: the
// window's icon and the toolbar's own pictures cost the start-up nothing until they are
// drawn.

#include <QIcon>
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

namespace quorvel {

// Files by the size each is drawn for; "name@2x.png" beside "name.png" serves screens
// of twice the density.
QIcon fileIcon(const std::vector<std::pair<QSize, QString>> &files);

// The icon of one picture file and, when there is one, its "@2x" partner.
QIcon fileIcon(const QString &path);

}  // namespace quorvel
