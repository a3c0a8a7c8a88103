#pragma once

// A project document: the sixteen sheets, sheet 15 being the parameter sheet that
// carries the panels' values. In the file each sheet is one member (see
// sheet_member.h for its text); the container itself is the platform's business.
//
// Members and their order. Member k holds sheet k and is named after the document's
// file name followed by k ("a.tvr0" ... "a.tvr15"), never a path. Members are listed
// newest first, as they were added in sheet order 0 to 15: listing index i of n holds
// sheet n - 1 - i, so sheet 15 comes first and sheet 0 last.
//
// Reading is all or nothing: the document is returned whole or an error text says why
// not. A reader takes the sheets by listing order and refuses, rather than guesses:
// - a count other than sixteen (a member missing or one too many);
// - a member name it did not expect. A name must be one stem followed by the number of
//   the sheet its listing index gives, the same stem for all sixteen, and without a
//   folder separator. The stem is not compared with the file's current name, so a
//   renamed or copied document still opens; but members of two documents, a duplicate,
//   or members out of order mean that the container was not written whole by this
//   program, and loading it could put a sheet in another sheet's place. Names are
//   only ever compared: none is used as a path and nothing is extracted to disk;
// - a member whose own sheet number disagrees with its place, or whose text fails the
//   checks of sheetFromJson (JSON, format, version, shape, vectors).

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace quorvel {

struct ProjectDocument {
    std::array<SheetData, kSheetCount> sheets;
    friend bool operator==(const ProjectDocument &, const ProjectDocument &) = default;
};

// The sixteen sheets of a document where they stand, by sheet number: what a save writes
// from, so that the sheets on screen are written without a copy of the document.
using DocumentSheets = std::array<const SheetData *, kSheetCount>;
DocumentSheets documentSheets(const ProjectDocument &document);
DocumentSheets documentSheets(std::span<const CalcSheet *const, kSheetCount> sheets);

struct DocumentMember {
    QString name;
    QByteArray bytes;
};

// The member name of sheet k for a document saved under `fileName` (a file name or a
// full path; only the file name is used, and a backslash in it becomes "_", so that no
// name reads as a path on any system).
QString documentMemberName(const QString &fileName, int sheet);

// Empty when every sheet can be written and read back, else the reason: a save must not
// write a document that its own reader would refuse.
QString documentProblem(const ProjectDocument &document);
QString documentProblem(const DocumentSheets &sheets);

// The sixteen members in listing order: sheet 15 first, sheet 0 last. The document
// must pass documentProblem.
std::vector<DocumentMember> documentMembers(const ProjectDocument &document, const QString &fileName);
std::vector<DocumentMember> documentMembers(const DocumentSheets &sheets, const QString &fileName);

struct DocumentReadResult {
    std::optional<ProjectDocument> document;  // set exactly when error is empty
    QString error;
};

// The document held by `members` (in listing order), or why there is none.
DocumentReadResult documentFromMembers(const std::vector<DocumentMember> &members);

// Whether the members' names, in listing order, pass what documentFromMembers checks of
// them: for a reading that takes the members' texts one at a time (sheet n - 1 - i from
// listing index i, by sheetFromJson) and leaves the reasons to documentFromMembers.
bool documentMemberNamesFit(const QStringList &names);

// Between the document and the program's sheets, indexed by sheet number.
ProjectDocument documentFromSheets(std::span<const CalcSheet *const, kSheetCount> sheets);
void putDocumentIntoSheets(ProjectDocument document, std::span<CalcSheet *const, kSheetCount> sheets);

}  // namespace quorvel
