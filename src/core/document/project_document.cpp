#include "core/document/project_document.h"

#include "core/document/parallel_work.h"
#include "core/document/sheet_member.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_message.h"

namespace quorvel {

namespace {

// About three sheets of a thousand rows.
constexpr std::size_t kCellsWorthThreads = 50000;

bool memberCountFits(int members) { return members >= kFirstDocumentMembers && members <= kSheetCount; }

QString memberCountProblem(int members) {
    if (kFirstDocumentMembers == kSheetCount)
        return QStringLiteral("工程文档应有 %1 个成员，此文件有 %2 个").arg(kSheetCount).arg(members);
    return QStringLiteral("工程文档应有 %1 至 %2 个成员，此文件有 %3 个")
        .arg(kFirstDocumentMembers)
        .arg(kSheetCount)
        .arg(members);
}

QString fileNameOf(const QString &path) {
    // Only "/" separates folders here; a "\" is part of a Linux file name and is
    // replaced below so that no other system reads the member name as a path.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

}  // namespace

QString documentMemberName(const QString &fileName, int sheet) {
    QString stem = fileNameOf(fileName);
    stem.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return stem + QString::number(memberNumber(sheet));
}

DocumentSheets documentSheets(const ProjectDocument &document) {
    DocumentSheets sheets{};
    for (std::size_t k = 0; k < sheets.size(); ++k) sheets[k] = &document.sheets[k];
    return sheets;
}

DocumentSheets documentSheets(std::span<const CalcSheet *const, kSheetCount> sheets) {
    DocumentSheets data{};
    for (std::size_t k = 0; k < data.size(); ++k) data[k] = &sheets[k]->data();
    return data;
}

QString documentProblem(const ProjectDocument &document) { return documentProblem(documentSheets(document)); }

QString documentProblem(const DocumentSheets &sheets) {
    for (int k = 0; k < kSheetCount; ++k) {
        const SheetData &d = *sheets[static_cast<std::size_t>(k)];
        if (!d.consistent()) return QStringLiteral("第 %1 张表的数据不完整").arg(k);
        if (const QString shape = sheetShapeProblem(k, d.rows, d.cols); !shape.isEmpty()) return shape;
        for (int h : d.rowHeights)
            if (h > kMaxSheetTwips) return QStringLiteral("第 %1 张表的行高不合理").arg(k);
        for (int w : d.colWidths)
            if (w > kMaxSheetTwips) return QStringLiteral("第 %1 张表的列宽不合理").arg(k);
    }
    return {};
}

std::vector<DocumentMember> documentMembers(const ProjectDocument &document, const QString &fileName) {
    return documentMembers(documentSheets(document), fileName);
}

std::vector<DocumentMember> documentMembers(const DocumentSheets &sheets, const QString &fileName) {
    std::vector<DocumentMember> members(kSheetCount);
    std::size_t cells = 0;
    const auto listed = [&members](int k) -> DocumentMember & {
        return members[static_cast<std::size_t>(kSheetCount - 1 - memberNumber(k))];
    };
    for (int k = 0; k < kSheetCount; ++k) {
        listed(k).name = documentMemberName(fileName, k);
        cells += sheets[static_cast<std::size_t>(k)]->cells.size();
    }
    const auto write = [&](int k) { listed(k).bytes = sheetToJson(k, *sheets[static_cast<std::size_t>(k)]); };
    // Long sheets are written at the same time; for short ones starting the threads
    // would cost more than it saves.
    if (cells > kCellsWorthThreads)
        forEachInParallel(kSheetCount, write);
    else
        for (int k = 0; k < kSheetCount; ++k) write(k);
    return members;
}

DocumentReadResult documentFromMembers(const std::vector<DocumentMember> &members) {
    const auto fail = [](const QString &why) { return DocumentReadResult{std::nullopt, why}; };
    const auto n = static_cast<int>(members.size());
    if (!memberCountFits(n)) return fail(memberCountProblem(n));

    // The stem comes from the member of sheet 0, the last one listed.
    const QString &lastName = members.back().name;
    if (!lastName.endsWith(QLatin1Char('0')))
        return fail(QStringLiteral("成员名称“%1”不是第 0 张表的名称").arg(quotedCellText(lastName)));
    const QString stem = lastName.chopped(1);
    if (stem.contains(QLatin1Char('/')) || stem.contains(QLatin1Char('\\')))
        return fail(QStringLiteral("成员名称“%1”含有路径").arg(quotedCellText(lastName)));

    ProjectDocument document;
    for (int i = 0; i < n; ++i) {
        const QString expected = stem + QString::number(n - 1 - i);
        const DocumentMember &m = members[static_cast<std::size_t>(i)];
        if (m.name != expected)
            return fail(QStringLiteral("成员名称“%1”与其位置不符（应为“%2”）")
                            .arg(quotedCellText(m.name), quotedCellText(expected)));
        const int sheet = listedSheet(i, n);
        SheetReadResult r = sheetFromJson(m.bytes, sheet);
        if (!r.data) return fail(QStringLiteral("成员“%1”：%2").arg(quotedCellText(m.name), r.error));
        document.sheets[static_cast<std::size_t>(sheet)] = std::move(*r.data);
    }
    completeDocument(document, n);
    return {std::move(document), {}};
}

bool documentMemberNamesFit(const QStringList &names) {
    const auto n = static_cast<int>(names.size());
    if (!memberCountFits(n) || !names.back().endsWith(QLatin1Char('0'))) return false;
    const QString stem = names.back().chopped(1);
    if (stem.contains(QLatin1Char('/')) || stem.contains(QLatin1Char('\\'))) return false;
    for (int i = 0; i < n; ++i)
        if (names[i] != stem + QString::number(n - 1 - i)) return false;
    return true;
}

SheetData newDocumentSheet(int sheet) {
    if (sheet == kParameterSheet) return SheetData::blank(kParameterSheetSize, kParameterSheetSize);
    CalcSheet s(sheet);
    setUpSheet(s, {});
    return s.data();
}

void completeDocument(ProjectDocument &document, int members) {
    for (int number = members; number < kSheetCount; ++number) {
        const int sheet = sheetOfMember(number);
        document.sheets[static_cast<std::size_t>(sheet)] = newDocumentSheet(sheet);
    }
}

ProjectDocument documentFromSheets(std::span<const CalcSheet *const, kSheetCount> sheets) {
    ProjectDocument document;
    for (int k = 0; k < kSheetCount; ++k)
        document.sheets[static_cast<std::size_t>(k)] = sheets[static_cast<std::size_t>(k)]->data();
    return document;
}

void putDocumentIntoSheets(ProjectDocument document, std::span<CalcSheet *const, kSheetCount> sheets) {
    for (int k = 0; k < kSheetCount; ++k)
        sheets[static_cast<std::size_t>(k)]->setData(std::move(document.sheets[static_cast<std::size_t>(k)]));
}

}  // namespace quorvel
