#pragma once

// What the program takes from the desktop it runs on: Qt's own texts in Chinese, the
// desktop's icon theme, and the program's icon.

#include "platform/file_association.h"

#include <QIcon>
#include <QList>

class QCoreApplication;

namespace quorvel {

// Loads Qt's own Chinese translation (the qtbase catalogue), whatever the desktop's
// locale, so that the boxes' right-button menu, the standard buttons and the file and
// print dialogs speak Chinese like the rest of the program. Returns whether the
// catalogue was found; without it Qt's texts stay English.
bool installQtTranslation(QCoreApplication &app);

// Icons by their standard names come from the desktop's theme, and from Breeze where
// that theme lacks one or the desktop names none.
void useDesktopIcons();

// The program's icon at every size it is drawn in (window, about box, desktop entry).
QIcon applicationIcon();

// The PNG pictures of the program's icon and of its documents' icon, by size in pixels,
// for the desktop entry and the document type.
QList<AssociationIcon> associationIcons();

}  // namespace quorvel
