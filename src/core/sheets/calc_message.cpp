#include "core/sheets/calc_message.h"

#include "core/sheets/direction_controls.h"

#include <QDir>
#include <algorithm>

namespace quorvel {

namespace {

// The marks, embeddings, overrides and isolates that set the direction of the text after
// them: in a quote they would turn the rest of the box's line around.
bool setsDirection(QChar c) { return isDirectionControl(c.unicode()); }

// What starts a new line where a text is shown: LF, CR, the vertical tab, the form feed,
// NEL and the line and paragraph separators.
bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x000A && u <= 0x000D) || u == 0x0085 || u == 0x2028 || u == 0x2029;
}

bool isQuotedOtherwise(QChar c) { return setsDirection(c) || isLineBreak(c); }

constexpr char16_t kLineBreakMark = u'\u21B5';  // ↵

// Appends the quoted form of `text` to `out` until it holds `most` characters; returns
// how much of `text` went in.
qsizetype quote(QStringView text, QString &out, qsizetype most) {
    qsizetype i = 0;
    for (; i < text.size() && out.size() < most; ++i) {
        const QChar c = text[i];
        if (setsDirection(c)) continue;
        if (!isLineBreak(c)) {
            out += c;
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        out += QChar(kLineBreakMark);
    }
    return i;
}

}  // namespace

CalcMessage joinedBox(const CalcMessages &messages) {
    CalcMessage box = messages.front();
    for (std::size_t k = 1; k < messages.size(); ++k) box.text += u'\n' + messages[k].text;
    return box;
}

QString quotedText(const QString &text) {
    if (std::none_of(text.cbegin(), text.cend(), isQuotedOtherwise)) return text;
    QString quoted;
    quoted.reserve(text.size());
    quote(text, quoted, text.size());
    return quoted;
}

QString quotedPath(const QString &path) { return quotedText(QDir::toNativeSeparators(path)); }

QString quotedCellText(const QString &text) {
    // Characters a quoted text keeps: a box line's worth beside the message's own words.
    constexpr qsizetype kQuotedLength = 40;
    const auto end = text.cbegin() + std::min(text.size(), kQuotedLength + 1);
    if (text.size() <= kQuotedLength && std::none_of(text.cbegin(), end, isQuotedOtherwise)) return text;
    QString quoted;
    const qsizetype used = quote(text, quoted, kQuotedLength);
    if (std::all_of(text.cbegin() + used, text.cend(), setsDirection)) return quoted;
    if (quoted.back().isHighSurrogate()) quoted.chop(1);  // never half a character
    return quoted + QStringLiteral("…");
}

}  // namespace quorvel
