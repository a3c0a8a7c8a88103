#include "ui/sheets/heading_layout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QRect>

#include <algorithm>
#include <limits>
#include <vector>

namespace quorvel {

namespace {

// What a break between two characters costs; a line costs kLineCost. A unit cut in two
// costs more than two extra lines, so it happens only where nothing else fits.
enum BreakCost : int {
    Good = 0,           // at a blank, before "(" or after ")", between Chinese and Latin
    Chinese = 1,        // between two Chinese characters
    Operator = 4,       // after "=", "-", "*", "/" in a formula outside brackets
    UnitOperator = 25,  // inside brackets after "/", where the unit is wider than the column
    InsideUnit = 30,    // inside brackets: "(m/s)"
    InsideWord = 60,    // inside a Latin word: "qg", "DN"
};
constexpr int kLineCost = 10;
constexpr int kOrphanCost = 3;  // a single Chinese character left on a line of its own

bool isOpening(QChar c) { return c == u'(' || c == u'（' || c == u'[' || c == u'【'; }
bool isClosing(QChar c) { return c == u')' || c == u'）' || c == u']' || c == u'】'; }
bool isBlank(QChar c) { return c == u' ' || c == u'\u3000'; }
bool isOperator(QChar c) { return c == u'=' || c == u'-' || c == u'*' || c == u'/' || c == u'+' || c == u'~'; }

// A character that stands as a word of its own: Chinese characters and the full-width
// and CJK symbols ("㎡", "，").
bool isChinese(QChar c) {
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Han || (u >= 0x3000 && u <= 0x303F) || (u >= 0x3300 && u <= 0x33FF) ||
           (u >= 0xFF00 && u <= 0xFFEF && !isOpening(c) && !isClosing(c));
}

// costs[i]: the cost of a break before character i (1 <= i < n).
std::vector<int> breakCosts(const QString &text) {
    const qsizetype n = text.size();
    std::vector<int> costs(static_cast<std::size_t>(n), InsideWord);
    int depth = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar prev = i > 0 ? text[i - 1] : QChar();
        const QChar c = text[i];
        if (i > 0) {
            int cost;
            if (isBlank(prev) || isBlank(c))
                cost = Good;
            else if (depth > 0)
                cost = isOperator(prev) ? UnitOperator : InsideUnit;
            else if (isOpening(c) || isClosing(prev))
                cost = Good;
            else if (isChinese(prev) && isChinese(c))
                cost = Chinese;
            else if (isChinese(prev) || isChinese(c))
                cost = Good;
            else if (isOperator(prev))
                cost = Operator;
            else
                cost = InsideWord;
            costs[static_cast<std::size_t>(i)] = cost;
        }
        if (isOpening(c)) ++depth;
        if (isClosing(c)) depth = std::max(depth - 1, 0);
    }
    return costs;
}

QString trimmedLine(const QString &text, qsizetype from, qsizetype to) {
    while (from < to && isBlank(text[from])) ++from;
    while (to > from && isBlank(text[to - 1])) --to;
    return text.mid(from, to - from);
}

// The cheapest lines of `text` when the line [i, j) is `lineWidth(i, j)` pixels wide.
template <typename LineWidth>
QStringList breakLines(const QString &text, const std::vector<int> &costs, int width, LineWidth lineWidth) {
    const qsizetype n = text.size();
    // best[i]: the cheapest layout of the text from character i; next[i]: where its first
    // line ends.
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<int> best(static_cast<std::size_t>(n + 1), kNone);
    std::vector<qsizetype> next(static_cast<std::size_t>(n + 1), n);
    best[static_cast<std::size_t>(n)] = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        if (trimmedLine(text, i, n).isEmpty()) {
            best[static_cast<std::size_t>(i)] = 0;  // only blanks are left
            continue;
        }
        // The first lines that fit: widths only grow with the line, so the scan stops at
        // the first that does not. A single character always makes a line, however
        // narrow the column.
        qsizetype first = i;
        while (isBlank(text[first])) ++first;
        qsizetype last = first + 1;
        for (qsizetype j = last + 1; j <= n && lineWidth(i, j) <= width; ++j) last = j;
        // The longest first line first, so that among equal layouts the fuller one wins.
        for (qsizetype j = last; j > i; --j) {
            const int tail = best[static_cast<std::size_t>(j)];
            if (tail == kNone) continue;
            const QString line = trimmedLine(text, i, j);
            if (line.isEmpty()) continue;
            int cost = kLineCost + tail;
            if (j < n) cost += costs[static_cast<std::size_t>(j)];
            if (line.size() == 1 && isChinese(line[0]) && i > 0 && costs[static_cast<std::size_t>(i)] == Chinese)
                cost += kOrphanCost;
            if (cost < best[static_cast<std::size_t>(i)]) {
                best[static_cast<std::size_t>(i)] = cost;
                next[static_cast<std::size_t>(i)] = j;
            }
        }
    }

    QStringList lines;
    for (qsizetype i = 0; i < n;) {
        const qsizetype j = next[static_cast<std::size_t>(i)];
        const QString line = trimmedLine(text, i, j);
        if (!line.isEmpty()) lines << line;
        if (j <= i) break;
        i = j;
    }
    return lines;
}

QStringList layOut(const QString &text, const QFont &font, int width) {
    const std::vector<int> costs = breakCosts(text);
    // Shaping each candidate line costs tens of thousands of instructions, and a heading
    // has dozens of them: the lines are first broken on the characters' own advances
    // summed, which is what shaping gives for these fonts, and only the chosen lines are
    // shaped whole. Where one of them does not fit after all, the text is broken again
    // on whole measures.
    const QFontMetricsF characters(font);
    std::vector<qreal> before(static_cast<std::size_t>(text.size() + 1), 0);
    for (qsizetype k = 0; k < text.size(); ++k)
        before[static_cast<std::size_t>(k + 1)] =
            before[static_cast<std::size_t>(k)] + characters.horizontalAdvance(text[k]);
    auto summed = [&](qsizetype i, qsizetype j) {
        while (i < j && isBlank(text[i])) ++i;
        while (j > i && isBlank(text[j - 1])) --j;
        return qRound(before[static_cast<std::size_t>(j)] - before[static_cast<std::size_t>(i)]);
    };
    const QFontMetrics whole(font);
    QStringList lines = breakLines(text, costs, width, summed);
    const bool fits = std::all_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.size() == 1 || whole.horizontalAdvance(line) <= width;
    });
    if (fits) return lines;
    return breakLines(text, costs, width,
                      [&](qsizetype i, qsizetype j) { return whole.horizontalAdvance(trimmedLine(text, i, j)); });
}

}  // namespace

QStringList headingLines(const QString &text, const QFont &font, int width) {
    if (text.isEmpty()) return {};
    // The same headings are measured for the heading row's height and at every paint.
    static QHash<QString, QStringList> laidOut;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (const auto it = laidOut.constFind(key); it != laidOut.cend()) return *it;
    if (laidOut.size() > 4096) laidOut.clear();
    return *laidOut.insert(key, layOut(text, font, width));
}

int headingTextHeight(const QStringList &lines, const QFont &font) {
    if (lines.isEmpty()) return 0;
    // Measured as the painter sets the block (lines at the font's fractional spacing).
    constexpr int kRoom = 1 << 20;
    return QFontMetrics(font).boundingRect(QRect(0, 0, kRoom, kRoom), Qt::AlignCenter, lines.join(u'\n')).height();
}

int headingHeight(const QString &text, const QFont &font, int sectionWidth) {
    const auto lines = headingLines(text, font, sectionWidth - 2 * kHeadingMarginX - 1);
    return headingTextHeight(lines, font) + 2 * kHeadingMarginY + 1;
}

}  // namespace quorvel
