#include "core/sheets/calc_message.h"

#include <algorithm>

namespace quorvel {

namespace {

// The marks, embeddings, overrides and isolates that set the direction of the text after
// them: in a quote they would turn the rest of the box's line around.
bool isDirectionControl(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString quotedCellText(const QString &text) {
    // Characters a quoted text keeps: a box line's worth beside the message's own words.
    constexpr qsizetype kQuotedLength = 40;
    const auto end = text.cbegin() + std::min(text.size(), kQuotedLength + 1);
    if (text.size() <= kQuotedLength && std::none_of(text.cbegin(), end, isDirectionControl)) return text;
    QString quoted;
    auto it = text.cbegin();
    for (; it != text.cend() && quoted.size() < kQuotedLength; ++it)
        if (!isDirectionControl(*it)) quoted += *it;
    if (std::all_of(it, text.cend(), isDirectionControl)) return quoted;
    if (quoted.back().isHighSurrogate()) quoted.chop(1);  // never half a character
    return quoted + QStringLiteral("…");
}

}  // namespace quorvel
