#include "core/reports/text_export.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"

namespace quorvel {

namespace {

// Characters that a reader takes as the end of a field or of a line.
bool breaksLine(QChar c) {
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

std::optional<int> textExportSheet(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m || !m->textExport) return std::nullopt;
    return m->sheet.index;
}

QString textExportCell(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;  // CR LF: one break
        out += breaksLine(text[i]) ? QChar(u' ') : text[i];
    }
    return out;
}

QByteArray textExportBytes(const CalcSheet &sheet) {
    QString all;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        for (int c = 1; c < sheet.cols(); ++c) {
            if (c > 1) all += u'\t';
            all += textExportCell(sheet.text(r, c));
        }
        all += QStringLiteral("\r\n");
    }
    return all.toUtf8();
}

}  // namespace quorvel
