// Arbitrary bytes as the members of a document: the input is split at each byte 0x1e
// (which a member text never holds unescaped) into member texts, named "f.tvr15" down to "f.tvr0" in listing order. The
// reader returns a whole document or an error; a document it returns writes back to members that read as the same
// document.

#include "core/document/project_document.h"

#include <cstddef>
#include <cstdint>

using namespace quorvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = bytes.split('\x1e');
    std::vector<DocumentMember> members;
    const auto n = static_cast<int>(parts.size());
    for (int i = 0; i < n; ++i) members.push_back({QStringLiteral("f.tvr%1").arg(n - 1 - i), parts[i]});
    const DocumentReadResult r = documentFromMembers(members);
    if (r.document.has_value() == !r.error.isEmpty()) __builtin_trap();
    if (!r.document) return 0;
    if (!documentProblem(*r.document).isEmpty()) __builtin_trap();
    const DocumentReadResult back = documentFromMembers(documentMembers(*r.document, QStringLiteral("f.tvr")));
    if (!back.document || !(*back.document == *r.document)) __builtin_trap();
    return 0;
}
