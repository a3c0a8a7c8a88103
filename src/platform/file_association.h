#pragma once

// Registers the ".tvr" document type with the desktop: a shared-mime-info package and a
// .desktop entry in the user's XDG data folder, whose open command passes the document's
// path to the program as one argument, and the icons of the program and of its documents
// in the user's hicolor icon folder.

#include <QByteArray>
#include <QList>
#include <QString>

namespace quorvel {

// The PNG pictures of one size: the program's icon and its documents' icon.
struct AssociationIcon {
    int size;
    QByteArray program;
    QByteArray document;
};

// Writes the files for the program at programPath (written at every start, so a moved
// program is found again). Each file is put in place whole, so a failed write leaves the
// file that was there; failures are otherwise ignored: the association is a convenience.
void writeFileAssociation(const QString &programPath, const QList<AssociationIcon> &icons = {});

// The Exec line of the .desktop entry: the program path quoted for the desktop entry
// format, then the placeholder that passes one local file.
QString desktopExecLine(const QString &programPath);

}  // namespace quorvel
