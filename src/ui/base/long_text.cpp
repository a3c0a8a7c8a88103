#include "ui/base/long_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

namespace quorvel {

namespace {

// What a text layout starts a new line at.
bool breaksLine(QChar c) { return c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator; }

qsizetype lineBreakIn(QStringView text, qsizetype from = 0) {
    const auto it = std::find_if(text.begin() + from, text.end(), breaksLine);
    return it == text.end() ? -1 : it - text.begin();
}

// How far a line is ever looked at, in pixels: the box's width and four line heights more,
// where a style's "…" is sure to fall inside.
int lookedAtWidth(int width, const QFontMetrics &metrics) { return std::max(width, 0) + 4 * metrics.height(); }

// Lines shown on their own, in rich text that keeps them as they are (a text that looks
// like HTML shows as typed): what a tooltip of them is.
QString richLines(const QStringList &escapedLines) {
    return QStringLiteral("<p style=\"white-space:pre\">") + escapedLines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

// How many of the first lines a tooltip in `font` shows within `height` pixels, as the
// lines are drawn: each as tall as the fonts its characters are drawn in make it.
qsizetype linesThatFit(const QStringList &lines, const QFont &font, int height) {
    QTextDocument document;
    document.setDefaultFont(font);
    QStringList escaped;
    for (const QString &line : lines) escaped << line.toHtmlEscaped();
    document.setHtml(richLines(escaped));
    document.size();  // laid out
    const qreal margins = 2 * document.documentMargin();
    qsizetype fit = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (layout->position().y() + line.y() + line.height() + margins > height) return fit;
            ++fit;
        }
    }
    return lines.size();
}

}  // namespace

qsizetype longestMarkRun(QStringView text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            longest = std::max(longest, ++run);
        else
            run = 0;
    }
    return longest;
}

bool editableInPlace(QStringView text) {
    return text.size() <= kLongestEditedText &&
           (text.size() <= kMostCombiningMarks || longestMarkRun(text) <= kMostCombiningMarks);
}

qsizetype mostShownCharacters(int width, const QFont &font) {
    // A character that shows takes a pixel at least, so so many characters, and a few
    // more, run past as far as a line is ever looked at; those that take none (zero-width
    // spaces, combining marks, the direction controls) show nothing more after them.
    return lookedAtWidth(width, QFontMetrics(font)) + 16;
}

QString shownPart(QStringView text, const QFont &font, const QRect &box) {
    const QFontMetrics metrics(font);
    const int past = lookedAtWidth(box.width(), metrics);
    const qsizetype most = mostShownCharacters(box.width(), font);
    const int lines = std::max(1, box.height() / std::max(metrics.height(), 1));
    QString shown;
    qsizetype start = 0;
    for (int line = 0;; ++line) {
        if (line > 0) shown += QChar::LineSeparator;
        // The line is looked at in doubling pieces until it ends or runs past the box.
        for (qsizetype take = 64;; take = std::min(2 * take, most)) {
            const QStringView piece = text.mid(start, take);
            const qsizetype end = lineBreakIn(piece);
            if (end >= 0 || start + piece.size() >= text.size()) {
                shown += piece.first(end >= 0 ? end : piece.size());
                if (end < 0 || line >= lines) return shown;
                start += end + 1;
                break;
            }
            // So many characters run past the box whatever they are, or show no more.
            if (piece.size() >= most || metrics.horizontalAdvance(piece.toString()) > past) {
                shown += piece;
                if (line + 1 >= lines) return shown;
                const qsizetype next = lineBreakIn(text, start + take);
                if (next < 0) return shown;
                start = next + 1;
                break;
            }
        }
    }
}

QString shownLine(QStringView text, const QFont &font, int width) {
    const QStringList lines = shownPart(text, font, QRect(0, 0, width, 0)).split(QChar::LineSeparator);
    QString line = lines.first();
    if (lines.size() > 1) line += QChar(0x2026);
    return QFontMetrics(font).elidedText(line, Qt::ElideRight, width);
}

QString toolTipPart(const QString &text, const QRect &screen) {
    const QFont font = QToolTip::font();
    const QFontMetrics metrics(font);
    // The room inside the tooltip's frame and margins, with a line to spare.
    const int margin = 8;
    const int width = std::max(screen.width() - 2 * margin, 1);
    const int height = std::max(screen.height() - 2 * margin - metrics.lineSpacing(), 1);
    const int most = std::max(height / std::max(metrics.lineSpacing(), 1), 1);
    QStringList lines = shownPart(text, font, QRect(0, 0, width, most * metrics.height())).split(QChar::LineSeparator);
    // shownPart hands on the start of a line more where the last line is whole.
    bool more = lines.size() > most;
    if (more) lines.resize(most);
    const auto elided = [&](const QString &line) { return metrics.elidedText(line, Qt::ElideRight, width); };
    // Counted in the tooltip font's lines, Chinese lines would overrun the screen: they are
    // drawn in a fallback font whose lines are taller. As many lines as fit as drawn.
    QStringList measured;
    for (const QString &line : lines) measured << elided(line);
    if (const qsizetype fit = linesThatFit(measured, font, height); fit < lines.size()) {
        lines.resize(std::max<qsizetype>(fit, 1));
        more = true;
    }
    // The lines as measured; only the last one, which gets "…", is elided again.
    QStringList shown;
    for (qsizetype i = 0; i < lines.size(); ++i)
        shown << (more && i + 1 == lines.size() ? elided(lines[i] + QChar(0x2026)) : measured[i]).toHtmlEscaped();
    return richLines(shown);
}

}  // namespace quorvel
