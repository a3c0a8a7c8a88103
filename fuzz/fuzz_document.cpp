// Arbitrary bytes as a project file: the reader returns a whole document or an error,
// never both or neither, and never crashes; a document it returns saves and reads back
// as the same document.

#include "ui/sheets/project_file.h"

#include "platform/archive.h"

#include <cstddef>
#include <cstdint>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const DocumentReadResult r = readProjectBytes(bytes);
    if (r.document.has_value() == !r.error.isEmpty()) __builtin_trap();
    if (!r.document) return 0;
    if (!documentProblem(*r.document).isEmpty()) __builtin_trap();
    std::vector<ArchiveMember> members;
    for (DocumentMember &m : documentMembers(*r.document, QStringLiteral("f.tvr")))
        members.push_back({m.name, m.bytes});
    const std::optional<QByteArray> again = archiveBytes(members);
    if (!again) __builtin_trap();
    const DocumentReadResult back = readProjectBytes(*again);
    if (!back.document || !(*back.document == *r.document)) __builtin_trap();
    return 0;
}
