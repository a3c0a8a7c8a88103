#include "ui/base/heading_lines.h"

#include "ui/base/long_text.h"

#include <QFontMetricsF>
#include <QHash>

#include <QMultiHash>
#include <QStringView>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

// What a break between two characters costs; a line costs kLineCost. A unit cut in two
// costs more than two extra lines, so it happens only where nothing else fits.
enum BreakCost : int {
    Good = 0,           // at a blank, before "(" or after ")", between Chinese and Latin
    Chinese = 1,        // between two Chinese words: "管段|长度"
    Operator = 4,       // after "=", "-", "*", "/" in a formula outside brackets
    ChineseWord = 22,   // inside a Chinese word: "流|量", "充满|度"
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

// The words of the headings (of the sheets, the fixture lists and the tool grids), which a line keeps whole where it
// can: Chinese has no blanks between words, so a break between two Chinese characters is good only where no word of
// this list spans it. Words may overlap ("水损" and "损失" keep "水损失" whole). A character that belongs to no word
// stands as a word of its own (kSingleWords); a heading with another word needs the word added here.
// clang-format off
constexpr const char *kWords[] = {
    // The sheets' headings.
    "上端", "下端", "前端", "后端", "前段", "后段", "后点", "后压", "本段", "此段", "管段", "管道", "管网",
    "支管", "管长", "管径", "管内", "节点", "编号", "名称", "状态", "数量", "长度", "高差", "高程",
    "标高", "水面", "地面", "埋深", "覆土", "坡度", "坡降", "设计", "计算", "累计", "单位", "平均",
    "最大", "同时", "每米", "流量", "流速", "出流", "秒流量", "汇水", "汇流", "径流", "循环", "集中",
    "额定", "排水", "用水", "给水", "生活", "污水", "雨水", "雨水斗", "卫生", "器具", "喷头", "喷淋",
    "喷雾", "有无", "当量", "当量数", "总数", "户数", "人数", "人口", "人口数", "百分数", "百分比",
    "系数", "特性", "变化", "充满度", "水头", "水损", "损失", "热损失", "沿程", "水力", "水压", "自由",
    "阻力", "已知", "压力", "面积", "时间", "强度", "水温", "起点", "终点", "起始", "终止", "环境",
    "温度", "保温", "系统", "校核", "概率", "手动", "自动",
    // The fixture lists' headings.
    "连接管", "公称", "最低", "工作", "配件", "排水管", "化验", "水嘴", "厨房", "设备", "科学", "研究",
    "实验室", "生产", "工业", "企业", "生活间", "公共", "浴室", "剧院", "化装间", "体育", "场馆",
    "运动员", "休息室",
    // The tool dialogs' grids.
    "内径", "外径", "水击", "满流", "灭火", "灭火剂", "灭火器", "充装量", "级别", "场所",
};
// clang-format on
// Characters that are words by themselves in the headings: "此|管段", "总|当量", "温 差".
constexpr const char16_t kSingleWords[] = u"此总前后温差法";

// The vocabulary by first character, built once.
const QMultiHash<QChar, QString> &wordsByFirst() {
    static const QMultiHash<QChar, QString> words = [] {
        QMultiHash<QChar, QString> h;
        for (const char *w : kWords) {
            const QString word = QString::fromUtf8(w);
            h.insert(word.front(), word);
        }
        return h;
    }();
    return words;
}

// inside[i]: a word of the vocabulary spans the break before character i.
std::vector<bool> wordSpans(const QString &text) {
    const qsizetype n = text.size();
    std::vector<bool> inside(static_cast<std::size_t>(n), false);
    const auto &words = wordsByFirst();
    for (qsizetype i = 0; i < n; ++i) {
        for (auto it = words.constFind(text[i]); it != words.cend() && it.key() == text[i]; ++it) {
            const QString &word = it.value();
            if (QStringView(text).mid(i).startsWith(word))
                for (qsizetype k = i + 1; k < i + word.size(); ++k) inside[static_cast<std::size_t>(k)] = true;
        }
    }
    return inside;
}

// costs[i]: the cost of a break before character i (1 <= i < n).
std::vector<int> breakCosts(const QString &text) {
    const qsizetype n = text.size();
    std::vector<int> costs(static_cast<std::size_t>(n), InsideWord);
    const std::vector<bool> inside = wordSpans(text);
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
                cost = inside[static_cast<std::size_t>(i)] ? ChineseWord : Chinese;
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

// Where the blanks of a text end and begin, so that a piece of it is trimmed in constant
// time: a heading may hold long runs of blanks.
class Blanks {
public:
    explicit Blanks(const QString &text)
        : m_next(static_cast<std::size_t>(text.size() + 1)), m_end(static_cast<std::size_t>(text.size() + 1)) {
        const qsizetype n = text.size();
        m_next[static_cast<std::size_t>(n)] = n;
        for (qsizetype k = n - 1; k >= 0; --k)
            m_next[static_cast<std::size_t>(k)] = isBlank(text[k]) ? m_next[static_cast<std::size_t>(k + 1)] : k;
        m_end[0] = 0;
        for (qsizetype k = 1; k <= n; ++k)
            m_end[static_cast<std::size_t>(k)] = isBlank(text[k - 1]) ? m_end[static_cast<std::size_t>(k - 1)] : k;
    }

    // The characters [from, to) without the blanks at either end, as bounds.
    std::pair<qsizetype, qsizetype> trimmed(qsizetype from, qsizetype to) const {
        const qsizetype first = std::min(m_next[static_cast<std::size_t>(from)], to);
        return {first, std::max(first, m_end[static_cast<std::size_t>(to)])};
    }

private:
    std::vector<qsizetype> m_next;  // the first character from here on that is no blank
    std::vector<qsizetype> m_end;   // the end of the last character up to here that is no blank
};

QString trimmedLine(const QString &text, const Blanks &blanks, qsizetype from, qsizetype to) {
    const auto [first, end] = blanks.trimmed(from, to);
    return text.mid(first, end - first);
}

// The lines of `text` in `width` pixels, `lineWidth(i, j)` the width of the line of the
// characters [i, j).
template <typename LineWidth>
QStringList layOut(const QString &text, const std::vector<int> &costs, const Blanks &blanks, LineWidth &&lineWidth,
                   int width) {
    const qsizetype n = text.size();
    if (n == 0) return {};

    // best[i]: the cheapest layout of the text from character i; next[i]: where its first
    // line ends.
    constexpr int kNone = std::numeric_limits<int>::max();
    std::vector<int> best(static_cast<std::size_t>(n + 1), kNone);
    std::vector<qsizetype> next(static_cast<std::size_t>(n + 1), n);
    best[static_cast<std::size_t>(n)] = 0;
    for (qsizetype i = n - 1; i >= 0; --i) {
        const qsizetype first = blanks.trimmed(i, n).first;
        if (first == n) {
            best[static_cast<std::size_t>(i)] = 0;  // only blanks are left
            continue;
        }
        // The first lines that fit: widths only grow with the line, so the scan stops at
        // the first that does not. A single character always makes a line, however
        // narrow the column.
        qsizetype last = first + 1;
        for (qsizetype j = last + 1; j <= n && lineWidth(i, j) <= width; ++j) last = j;
        // The longest first line first, so that among equal layouts the fuller one wins.
        for (qsizetype j = last; j > i; --j) {
            const int tail = best[static_cast<std::size_t>(j)];
            if (tail == kNone) continue;
            const auto [from, to] = blanks.trimmed(i, j);
            if (from == to) continue;
            int cost = kLineCost + tail;
            if (j < n) cost += costs[static_cast<std::size_t>(j)];
            if (to - from == 1 && isChinese(text[from]) && i > 0 && costs[static_cast<std::size_t>(i)] == Chinese)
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
        const QString line = trimmedLine(text, blanks, i, j);
        if (!line.isEmpty()) lines << line;
        if (j <= i) break;
        i = j;
    }
    return lines;
}

}  // namespace

QStringList headingLines(const QString &text, const QFont &font, int width) {
    if (text.isEmpty()) return {};
    // The same headings are broken for the heading row's height and at every paint.
    static QHash<QString, QStringList> laidOut;
    const QString key = font.key() + u'\x1f' + QString::number(width) + u'\x1f' + text;
    if (const auto it = laidOut.constFind(key); it != laidOut.cend()) return *it;
    if (laidOut.size() > 4096) laidOut.clear();

    const std::vector<int> costs = breakCosts(text);
    const Blanks blanks(text);
    // Shaping a candidate line costs tens of thousands of instructions and a heading has
    // dozens of them: the lines are first broken on the characters' own advances summed,
    // which is what shaping gives for these fonts, and only the lines chosen are shaped
    // whole. Where one of them does not fit after all, the text is broken again on whole
    // measures, so that kerning and fallback fonts count.
    const QFontMetricsF characters(font);
    std::vector<qreal> before(static_cast<std::size_t>(text.size() + 1), 0);
    for (qsizetype k = 0; k < text.size(); ++k)
        before[static_cast<std::size_t>(k + 1)] =
            before[static_cast<std::size_t>(k)] + characters.horizontalAdvance(text[k]);
    auto summed = [&](qsizetype i, qsizetype j) {
        const auto [first, end] = blanks.trimmed(i, j);
        return qRound(before[static_cast<std::size_t>(end)] - before[static_cast<std::size_t>(first)]);
    };
    const QFontMetrics whole(font);
    QStringList lines = layOut(text, costs, blanks, summed, width);
    const bool fits = std::all_of(lines.cbegin(), lines.cend(), [&](const QString &line) {
        return line.size() == 1 || whole.horizontalAdvance(line) <= width;
    });
    if (!fits)
        lines = layOut(
            text, costs, blanks,
            [&](qsizetype i, qsizetype j) { return whole.horizontalAdvance(trimmedLine(text, blanks, i, j)); }, width);
    return *laidOut.insert(key, lines);
}

QStringList shownHeadingLines(const QString &text, const QFont &font, int width, int height) {
    if (text.size() <= kLongCellText) return headingLines(text, font, width);
    // The most of a long heading that is ever broken: more than the lines of a heading
    // row hold even in a wide column. A beginning of mostly blanks may fill fewer lines,
    // since the lines drop them where they break; one of characters without width fills
    // none, and is broken no further than the lines shown could hold of characters that
    // take any, blanks aside.
    const QFontMetrics metrics(font);
    const int shown = std::max(1, (height + metrics.leading()) / std::max(metrics.lineSpacing(), 1));
    const qsizetype mostShown = shown * mostShownCharacters(width, font);
    qsizetype mostBroken = 0;
    for (qsizetype counted = 0; mostBroken < std::min(text.size(), 4 * kLongCellText) && counted < mostShown;
         ++mostBroken)
        if (!text[mostBroken].isSpace()) ++counted;
    // Longer and longer beginnings are broken until one gives a line more than the box
    // holds, so that the last line kept is not cut short by the end of the beginning.
    for (qsizetype take = 64;; take *= 2) {
        const qsizetype n = std::min({take, text.size(), mostBroken});
        QStringList lines = headingLines(text.left(n), font, width);
        if (lines.size() <= shown && n < text.size() && n < mostBroken) continue;
        const bool goesOn = lines.size() > shown || n < text.size();
        if (lines.size() > shown) lines.resize(shown);
        if (goesOn && !lines.isEmpty())
            lines.last() = metrics.elidedText(lines.last() + QChar(0x2026), Qt::ElideRight, width);
        return lines;
    }
}

int narrowestHeadingWidth(const QString &text, const QFontMetrics &metrics, int maxLines) {
    const qsizetype n = text.size();
    if (n == 0) return 0;
    const std::vector<int> costs = breakCosts(text);
    const Blanks blanks(text);
    // Each line measured once over the whole search.
    std::vector<int> widths(static_cast<std::size_t>((n + 1) * (n + 1)), -1);
    auto lineWidth = [&](qsizetype i, qsizetype j) {
        int &w = widths[static_cast<std::size_t>(i * (n + 1) + j)];
        if (w < 0) w = metrics.horizontalAdvance(trimmedLine(text, blanks, i, j));
        return w;
    };
    // The lines only become fewer as the width grows, so the narrowest is found by halving.
    int low = 1;
    int high = std::max(lineWidth(0, n), 1);
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (layOut(text, costs, blanks, lineWidth, mid).size() <= maxLines)
            high = mid;
        else
            low = mid + 1;
    }
    // The widest line at that width: no wider than its lines need.
    int widest = 0;
    for (const QString &line : layOut(text, costs, blanks, lineWidth, high))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool breakCutsWord(const QString &text, qsizetype at) {
    if (at <= 0 || at >= text.size()) return false;
    return wordSpans(text)[static_cast<std::size_t>(at)];
}

QString charactersOutsideWords(const QString &text) {
    const std::vector<bool> inside = wordSpans(text);
    const qsizetype n = text.size();
    QString outside;
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i].script() != QChar::Script_Han) continue;
        const bool inWord =
            (i > 0 && inside[static_cast<std::size_t>(i)]) || (i + 1 < n && inside[static_cast<std::size_t>(i + 1)]);
        // A Chinese character between two non-Chinese ones is a word by itself anyway.
        const bool alone = (i == 0 || text[i - 1].script() != QChar::Script_Han) &&
                           (i + 1 == n || text[i + 1].script() != QChar::Script_Han);
        if (!inWord && !alone && std::u16string_view(kSingleWords).find(text[i].unicode()) == std::u16string_view::npos)
            outside += text[i];
    }
    return outside;
}

}  // namespace quorvel
