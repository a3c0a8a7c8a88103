#pragma once

// Saving and opening a project document file: the document's members (core) in the
// ZIP container (platform). These are the two calls that the file commands make.

#include "core/document/project_document.h"
#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>

namespace quorvel {

// Writes the document to `path`. Returns an empty text on success, else the reason in
// words for the user; then the file that was at `path` is left exactly as it was. A
// document that the reader would refuse (a sheet too long, content beyond the bounds
// of a project document) is refused before anything is written. A read-only file at
// `path` is replaced only as `readOnly` says.
QString saveProjectFile(const QString &path, const ProjectDocument &document,
                        ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);
// The same, written straight from the sheets where they stand.
QString saveProjectFile(const QString &path, const DocumentSheets &document,
                        ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows);

// Reads the document at `path`: the whole document, or no document and the reason.
DocumentReadResult loadProjectFile(const QString &path);

// The same from the file's bytes (the fuzz target and tests feed these).
DocumentReadResult readProjectBytes(const QByteArray &bytes);

}  // namespace quorvel
