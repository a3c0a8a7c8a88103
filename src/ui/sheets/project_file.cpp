#include "ui/sheets/project_file.h"

#include "platform/archive.h"

namespace quorvel {

namespace {

DocumentReadResult fromArchive(ArchiveReadResult archive) {
    if (!archive.members) return {std::nullopt, archive.error};
    std::vector<DocumentMember> members;
    members.reserve(archive.members->size());
    for (ArchiveMember &m : *archive.members) members.push_back({std::move(m.name), std::move(m.bytes)});
    return documentFromMembers(members);
}

}  // namespace

QString SaveProjectFile(const QString &path, const ProjectDocument &document) {
    if (const QString problem = documentProblem(document); !problem.isEmpty())
        return QStringLiteral("文档数据有误，未保存（%1）").arg(problem);
    std::vector<ArchiveMember> members;
    members.reserve(kSheetCount);
    for (DocumentMember &m : documentMembers(document, path))
        members.push_back({std::move(m.name), std::move(m.bytes)});
    return writeArchiveFile(path, members);
}

DocumentReadResult LoadProjectFile(const QString &path) { return fromArchive(readArchiveFile(path)); }

DocumentReadResult ReadProjectBytes(const QByteArray &bytes) { return fromArchive(readArchiveBytes(bytes)); }

}  // namespace quorvel
