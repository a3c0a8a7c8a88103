#pragma once

// A project document: every sheet, the parameter sheet among them carrying the panels'
// values. In the file each sheet is one member (see sheet_member.h for its text); the
// container itself is the platform's business.
//
// Members and their order: document_map.h. Member k is named after the document's file
// name followed by k ("a.tvr0" ... "a.tvr15"), never a path, and members are listed
// newest first: listing index i of n holds member n - 1 - i, so the member numbered last
// comes first and member 0 last.
//
// Reading is all or nothing: the document is returned whole or an error text says why
// not. A reader takes the sheets by listing order and refuses, rather than guesses:
// - fewer members than the first documents held, or more than there are sheets;
// - a member name it did not expect. A name must be one stem followed by the number
//   its listing index gives, the same stem for all members, and without a folder
//   separator. The stem is not compared with the file's current name, so a renamed or
//   copied document still opens; but members of two documents, a duplicate, or members
//   out of order mean that the container was not written whole by this program, and
//   loading it could put a sheet in another sheet's place. Names are only ever
//   compared: none is used as a path and nothing is extracted to disk;
// - a member whose own number disagrees with its place, or whose text fails the
//   checks of sheetFromJson (JSON, format, version, shape, vectors).
// A sheet that a document does not hold, one added to the program after the document
// was written, comes back as a new document has it.

#include "core/document/document_map.h"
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

// The sheets of a document where they stand, by sheet number: what a save writes
// from, so that the sheets on screen are written without a copy of the document.
using DocumentSheets = std::array<const SheetData *, kSheetCount>;
DocumentSheets documentSheets(const ProjectDocument &document);
DocumentSheets documentSheets(std::span<const CalcSheet *const, kSheetCount> sheets);

struct DocumentMember {
    QString name;
    QByteArray bytes;
};

// The member name of sheet k for a document saved under `fileName`: the file name and
// the sheet's member number (a file name or a full path; only the file name is used, and
// a backslash in it becomes "_", so that no name reads as a path on any system).
QString documentMemberName(const QString &fileName, int sheet);

// Empty when every sheet can be written and read back, else the reason: a save must not
// write a document that its own reader would refuse.
QString documentProblem(const ProjectDocument &document);
QString documentProblem(const DocumentSheets &sheets);

// The members in listing order: the highest member number first, sheet 0 last. The
// document must pass documentProblem.
std::vector<DocumentMember> documentMembers(const ProjectDocument &document, const QString &fileName);
std::vector<DocumentMember> documentMembers(const DocumentSheets &sheets, const QString &fileName);

struct DocumentReadResult {
    std::optional<ProjectDocument> document;  // set exactly when error is empty
    QString error;
};

// The document held by `members` (in listing order), or why there is none.
DocumentReadResult documentFromMembers(const std::vector<DocumentMember> &members);

// Whether the members' names, in listing order, pass what documentFromMembers checks of
// them: for a reading that takes the members' texts one at a time (listedSheet(i, n)
// from listing index i, by sheetFromJson), then completeDocument, and leaves the reasons
// to documentFromMembers.
bool documentMemberNamesFit(const QStringList &names);

// A sheet as a new document holds it: the parameter sheet blank, a module sheet set up
// with the panels' defaults.
SheetData newDocumentSheet(int sheet);

// Gives the sheets that a document of `members` members does not hold as a new document
// has them.
void completeDocument(ProjectDocument &document, int members);

// Between the document and the program's sheets, indexed by sheet number.
ProjectDocument documentFromSheets(std::span<const CalcSheet *const, kSheetCount> sheets);
void putDocumentIntoSheets(ProjectDocument document, std::span<CalcSheet *const, kSheetCount> sheets);

}  // namespace quorvel
