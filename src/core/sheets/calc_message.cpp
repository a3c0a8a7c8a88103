#include "core/sheets/calc_message.h"

namespace quorvel {

QString quotedCellText(const QString &text) {
    // Characters a quoted text keeps: a box line's worth beside the message's own words.
    constexpr qsizetype kQuotedLength = 40;
    if (text.size() <= kQuotedLength) return text;
    qsizetype cut = kQuotedLength;
    if (text[cut - 1].isHighSurrogate()) --cut;  // never half a character
    return text.left(cut) + QStringLiteral("…");
}

}  // namespace quorvel
