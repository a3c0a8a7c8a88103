#include "ui/sheets/project_file.h"

#include "core/document/sheet_member.h"
#include "platform/archive.h"
#include "platform/atomic_file_target.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvel {

namespace {

// The bounds that a save keeps and an opening checks: one set, so every document this
// program saves opens again.
const ArchiveLimits kDocumentLimits{};

// Past this size of file a reading thread (SheetReader) pays. For a short document (a
// full one of 150-row sheets is some 130 KB) starting the thread, and the fresh memory
// its texts are made in, costs more than reading on the calling thread.
constexpr qsizetype kBytesWorthAReader = 1024 * 1024;

// Reads the members' texts into the document on a thread of its own while the calling
// thread inflates the next member. Inflating and reading take about as long as each
// other, so the opening takes little more than the inflating alone. At most two
// inflated texts wait, so a long document's texts are still never all held twice.
class SheetReader {
public:
    explicit SheetReader(ProjectDocument &document) : m_document(document), m_thread([this] { run(); }) {}
    ~SheetReader() { finish(); }
    SheetReader(const SheetReader &) = delete;
    SheetReader &operator=(const SheetReader &) = delete;

    // Hands over the text of sheet `sheet`; false once a text was no sheet, which ends
    // the reading.
    bool add(int sheet, const QByteArray &text) {
        // The text is kept past this call: it must own its bytes (one that only points
        // at the archive's could be overwritten by the next member).
        QByteArray own = text;
        if (!own.data_ptr().d_ptr()) own = QByteArray(text.constData(), text.size());
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.size() < 2 || m_failed; });
        if (m_failed) return false;
        m_waiting.push_back({sheet, std::move(own)});
        m_changed.notify_all();
        return true;
    }

    // Waits until every text handed over is read; true when each one was its sheet.
    bool finish() {
        {
            const std::lock_guard lock(m_mutex);
            m_handedOver = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) m_thread.join();
        return !m_failed;
    }

private:
    struct Member {
        int sheet;
        QByteArray text;
    };

    void run() {
        for (;;) {
            Member member;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return !m_waiting.empty() || m_handedOver; });
                if (m_waiting.empty()) return;
                member = std::move(m_waiting.front());
                m_waiting.pop_front();
            }
            m_changed.notify_all();
            SheetReadResult r = sheetFromJson(member.text, member.sheet);
            member.text = QByteArray();
            const std::lock_guard lock(m_mutex);
            if (!r.data) {
                m_failed = true;
                m_waiting.clear();
                m_changed.notify_all();
                return;
            }
            m_document.sheets[static_cast<std::size_t>(member.sheet)] = std::move(*r.data);
        }
    }

    ProjectDocument &m_document;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Member> m_waiting;
    bool m_handedOver = false;
    bool m_failed = false;
    std::thread m_thread;  // last: started once the rest stands
};

DocumentReadResult fromArchive(ArchiveReadResult archive) {
    if (!archive.members) return {std::nullopt, archive.error};
    std::vector<DocumentMember> members;
    members.reserve(archive.members->size());
    for (ArchiveMember &m : *archive.members) members.push_back({std::move(m.name), std::move(m.bytes)});
    return documentFromMembers(members);
}

}  // namespace

QString saveProjectFile(const QString &path, const ProjectDocument &document, ReadOnlyFile readOnly) {
    return saveProjectFile(path, documentSheets(document), readOnly);
}

QString saveProjectFile(const QString &path, const DocumentSheets &document, ReadOnlyFile readOnly) {
    if (const QString problem = documentProblem(document); !problem.isEmpty()) return problem;
    // A save that was cut off (the program killed in the middle) left its temporary file
    // beside the document; they go now, before this save needs the room.
    removeLeftoverTemporaries(path);
    std::vector<ArchiveMember> members;
    members.reserve(kSheetCount);
    for (DocumentMember &m : documentMembers(document, path)) {
        const int sheet = listedSheet(static_cast<int>(members.size()), kSheetCount);
        // Named by its sheet here, which the user knows; the container's own check
        // would name the member.
        if (m.bytes.size() > kDocumentLimits.maxMemberSize)
            return QStringLiteral("文件太大：第 %1 张表的内容有 %2，工程文档每张表最多 %3")
                .arg(sheet)
                .arg(byteSizeText(m.bytes.size()), byteSizeText(kDocumentLimits.maxMemberSize));
        members.push_back({std::move(m.name), std::move(m.bytes)});
    }
    return writeArchiveFile(path, members, kDocumentLimits, readOnly);
}

DocumentReadResult loadProjectFile(const QString &path) {
    QString error;
    const std::optional<QByteArray> bytes = readContainerFile(path, kDocumentLimits, &error);
    if (!bytes) return {std::nullopt, error};
    return readProjectBytes(*bytes);
}

DocumentReadResult readProjectBytes(const QByteArray &bytes) {
    // Each member is read as soon as it is inflated and let go once read, so that a long
    // document's texts are never all held at once. A file that this reading does not
    // take whole is read again the full way, which says why it cannot be opened.
    ProjectDocument document;
    int n = 0;
    const auto namesFit = [&n](const QStringList &names) {
        n = static_cast<int>(names.size());
        return documentMemberNamesFit(names);
    };
    bool whole = false;
    if (bytes.size() > kBytesWorthAReader) {
        SheetReader reader(document);
        whole = readArchiveInTurn(bytes, kDocumentLimits, namesFit, [&reader, &n](int i, const QByteArray &text) {
            return reader.add(listedSheet(i, n), text);
        });
        whole = reader.finish() && whole;
    } else {
        whole = readArchiveInTurn(bytes, kDocumentLimits, namesFit, [&document, &n](int i, const QByteArray &text) {
            const int sheet = listedSheet(i, n);
            SheetReadResult r = sheetFromJson(text, sheet);
            if (!r.data) return false;
            document.sheets[static_cast<std::size_t>(sheet)] = std::move(*r.data);
            return true;
        });
    }
    if (whole) {
        completeDocument(document, n);
        return {std::move(document), {}};
    }
    return fromArchive(readArchiveBytes(bytes, kDocumentLimits));
}

}  // namespace quorvel
