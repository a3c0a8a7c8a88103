#include "ui/sheets/project_file.h"

#include "core/sheets/sheet_member.h"
#include "platform/archive.h"

namespace quorvel {

namespace {

// The bounds that a save keeps and an opening checks: one set, so every document this
// program saves opens again.
const ArchiveLimits kDocumentLimits{};

DocumentReadResult fromArchive(ArchiveReadResult archive) {
    if (!archive.members) return {std::nullopt, archive.error};
    std::vector<DocumentMember> members;
    members.reserve(archive.members->size());
    for (ArchiveMember &m : *archive.members) members.push_back({std::move(m.name), std::move(m.bytes)});
    return documentFromMembers(members);
}

}  // namespace

QString SaveProjectFile(const QString &path, const ProjectDocument &document) {
    return SaveProjectFile(path, documentSheets(document));
}

QString SaveProjectFile(const QString &path, const DocumentSheets &document) {
    if (const QString problem = documentProblem(document); !problem.isEmpty()) return problem;
    std::vector<ArchiveMember> members;
    members.reserve(kSheetCount);
    int sheet = kSheetCount;
    for (DocumentMember &m : documentMembers(document, path)) {
        --sheet;  // listed newest first: sheet 15 comes first
        // Named by its sheet here, which the user knows; the container's own check
        // would name the member.
        if (m.bytes.size() > kDocumentLimits.maxMemberSize)
            return QStringLiteral("文件太大：第 %1 张表的内容有 %2，工程文档每张表最多 %3")
                .arg(sheet)
                .arg(byteSizeText(m.bytes.size()), byteSizeText(kDocumentLimits.maxMemberSize));
        members.push_back({std::move(m.name), std::move(m.bytes)});
    }
    return writeArchiveFile(path, members, kDocumentLimits);
}

DocumentReadResult LoadProjectFile(const QString &path) {
    QString error;
    const std::optional<QByteArray> bytes = readContainerFile(path, kDocumentLimits, &error);
    if (!bytes) return {std::nullopt, error};
    return ReadProjectBytes(*bytes);
}

DocumentReadResult ReadProjectBytes(const QByteArray &bytes) {
    // Each member is read as soon as it is inflated and let go before the next, so that
    // a long document's texts are never all held at once. A file that this reading does
    // not take whole is read again the full way, which says why it cannot be opened.
    ProjectDocument document;
    const bool whole =
        readArchiveInTurn(bytes, kDocumentLimits, documentMemberNamesFit, [&document](int i, const QByteArray &text) {
            const int sheet = kSheetCount - 1 - i;
            SheetReadResult r = sheetFromJson(text, sheet);
            if (!r.data) return false;
            document.sheets[static_cast<std::size_t>(sheet)] = std::move(*r.data);
            return true;
        });
    if (whole) return {std::move(document), {}};
    return fromArchive(readArchiveBytes(bytes, kDocumentLimits));
}

}  // namespace quorvel
