#pragma once

// Where an export is saved: the save dialog with a default place, the question before
// replacing a file whose extension the dialog did not add itself, and the question before
// replacing a read-only file, which documents ask too.

#include "platform/atomic_file.h"

#include <QString>
#include <optional>

class QWidget;

namespace quorvel {

// The folder of the open document, the window's file path; empty while the document has
// no file.
QString documentFolder(const QWidget *window);

// The module's name (its tree text) with `suffix` ("dxf") in `folder`, else in the
// user's documents folder when `folder` is empty.
QString defaultExportPath(const QString &folder, const QString &moduleKey, const QString &suffix);

// The file an export is written into, and what the write does with a read-only file there.
struct ExportTarget {
    QString path;  // empty: the user cancelled
    ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows;
};

// The save dialog at `initialPath`: it asks before replacing the file it returns; a name
// given without extension gets `suffix` here, and is asked about here when that file
// exists; a read-only file is asked about (askToReplaceReadOnly). No path when the user
// cancels any of them.
ExportTarget askWhereToSave(QWidget *window, const QString &title, const QString &initialPath, const QString &filter,
                            const QString &suffix);

}  // namespace quorvel
