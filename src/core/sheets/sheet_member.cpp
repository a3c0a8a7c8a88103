#include "core/sheets/sheet_member.h"

#include "core/sheets/sheet_catalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

constexpr int kParameterSheetSize = 15;

// ---- writing ----
// Written by hand rather than through QJsonDocument: a full document is some 40 000
// cells, and building a QJsonValue for each one costs more than the whole save may.

// UTF-8 from the UTF-16 text; a lone surrogate, which has no UTF-8 form, is written as
// its \u escape so that the text reads back exactly as it was. Written through a pointer
// into room made for the longest form (six bytes a unit), then cut to what was written.
void appendString(QByteArray &out, QStringView text) {
    static constexpr char kHex[] = "0123456789abcdef";
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + 6 * n + 2);
    char *p = out.data() + start;
    const auto escape = [&p](char16_t u) {
        *p++ = '\\';
        *p++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4) *p++ = kHex[(u >> shift) & 0xf];
    };
    const char16_t *units = text.utf16();
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = units[i];
        if (u < 0x80) {
            if (u == u'"' || u == u'\\') {
                *p++ = '\\';
                *p++ = static_cast<char>(u);
            } else if (u < 0x20) {
                escape(u);
            } else {
                *p++ = static_cast<char>(u);
            }
        } else if (u < 0x800) {
            *p++ = static_cast<char>(0xc0 | (u >> 6));
            *p++ = static_cast<char>(0x80 | (u & 0x3f));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
            const char32_t cp = QChar::surrogateToUcs4(u, units[i + 1]);
            ++i;
            *p++ = static_cast<char>(0xf0 | (cp >> 18));
            *p++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            *p++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            *p++ = static_cast<char>(0x80 | (cp & 0x3f));
        } else if (QChar::isSurrogate(u)) {
            escape(u);
        } else {
            *p++ = static_cast<char>(0xe0 | (u >> 12));
            *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3f));
            *p++ = static_cast<char>(0x80 | (u & 0x3f));
        }
    }
    *p++ = '"';
    out.resize(p - out.constData());
}

void appendInt(QByteArray &out, int value) { out += QByteArray::number(value); }

template <class T, class F>
void appendArray(QByteArray &out, const std::vector<T> &values, F appendOne) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        appendOne(values[i]);
    }
    out += ']';
}

QByteArray colourText(Rgb c) {
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray s("#000000");
    const std::uint8_t parts[] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i) {
        s[1 + 2 * i] = kHex[parts[i] >> 4];
        s[2 + 2 * i] = kHex[parts[i] & 0xf];
    }
    return s;
}

// Runs down each column of cells for which `key` gives a value; `emit(col, first, last, value)`.
template <class Key, class Emit>
void forEachRun(const SheetData &d, Key key, Emit emitRun) {
    for (int c = 0; c < d.cols; ++c) {
        int r = 0;
        while (r < d.rows) {
            const auto value = key(d.cells[static_cast<std::size_t>(r * d.cols + c)]);
            if (!value) {
                ++r;
                continue;
            }
            int last = r;
            while (last + 1 < d.rows && key(d.cells[static_cast<std::size_t>((last + 1) * d.cols + c)]) == value)
                ++last;
            emitRun(c, r, last, *value);
            r = last + 1;
        }
    }
}

// ---- reading ----

// The quick reading of the text the writer above writes: its keys in its order, its line
// feeds and no other space, strings of UTF-8 with only the escapes it writes. It checks
// everything the general reading below checks and gives up (std::nullopt) at the first
// thing it does not expect, valid or not; the general reading then reads the text or
// says what is wrong with it. So a document opens the same either way, in a fraction of
// the time and without a JSON value for each of its cells.
class OwnTextReader {
public:
    OwnTextReader(const QByteArray &json, int expectedSheet)
        : m_p(json.constData()), m_end(json.constData() + json.size()), m_sheet(expectedSheet) {}

    std::optional<SheetData> read() {
        SheetData d;
        if (!literal("{\"format\":\"") || !literal(kSheetFormatName) || !literal("\",\"version\":")) return {};
        const auto version = integer(1, kSheetFormatVersion);
        if (!version || !literal(",\"sheet\":")) return {};
        const auto sheet = integer(0, kSheetCount - 1);
        if (!sheet || *sheet != m_sheet || !literal(",\"rows\":")) return {};
        const auto rows = integer(0, kMaxSheetRows);
        if (!rows || !literal(",\"cols\":")) return {};
        const auto cols = integer(0, 1000);
        if (!cols || !sheetShapeProblem(m_sheet, *rows, *cols).isEmpty()) return {};
        d.rows = *rows;
        d.cols = *cols;

        if (!literal(",\n\"texts\":[")) return {};
        d.cells.resize(static_cast<std::size_t>(d.rows) * static_cast<std::size_t>(d.cols));
        std::size_t i = 0;
        for (int r = 0; r < d.rows; ++r) {
            if (!literal(r ? ",\n[" : "\n[")) return {};
            for (int c = 0; c < d.cols; ++c) {
                if (c && !literal(",")) return {};
                if (!string(d.cells[i++].text)) return {};
            }
            if (!literal("]")) return {};
        }
        if (!literal("],\n\"rowHeights\":") || !sizes(d.rows, d.rowHeights) || !literal(",\n\"rowHidden\":") ||
            !flags(d.rows, d.rowHidden) || !literal(",\n\"colWidths\":") || !sizes(d.cols, d.colWidths) ||
            !literal(",\n\"colHidden\":") || !flags(d.cols, d.colHidden))
            return {};
        if (!literal(",\n\"backgrounds\":") || !runs(d, true) || !literal(",\n\"bold\":") || !runs(d, false) ||
            !literal("}"))
            return {};
        // Only blanks may follow, as JSON allows.
        for (; m_p < m_end; ++m_p)
            if (*m_p != '\n' && *m_p != ' ' && *m_p != '\r' && *m_p != '\t') return {};
        return d;
    }

private:
    bool literal(const char *text) {
        for (; *text; ++text, ++m_p)
            if (m_p == m_end || *m_p != *text) return false;
        return true;
    }

    // A whole number written in plain digits, without a leading zero.
    std::optional<int> integer(int lo, int hi) {
        const char *start = m_p;
        long long value = 0;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9' && m_p - start < 10) value = value * 10 + (*m_p++ - '0');
        const auto digits = m_p - start;
        if (digits == 0 || (digits > 1 && *start == '0') || (m_p < m_end && *m_p >= '0' && *m_p <= '9'))
            return std::nullopt;
        if (value < lo || value > hi) return std::nullopt;
        return static_cast<int>(value);
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // A string of well-formed UTF-8 (no overlong forms, surrogates or noncharacters)
    // with the escapes \" \\ and \uXXXX.
    bool string(QString &text) {
        if (!literal("\"")) return false;
        const char *start = m_p;
        bool plain = true;
        while (m_p < m_end && *m_p != '"') {
            const auto c = static_cast<unsigned char>(*m_p);
            if (c < 0x20 || c >= 0x80 || c == '\\') plain = false;
            ++m_p;
            if (c == '\\' && m_p < m_end) ++m_p;
        }
        if (m_p == m_end) return false;
        const char *end = m_p++;
        if (plain) {
            text = QString::fromLatin1(start, end - start);
            return true;
        }
        text.resize(end - start);
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        qsizetype n = 0;
        for (const char *q = start; q < end;) {
            const auto c = static_cast<unsigned char>(*q);
            if (c == '\\') {
                if (q + 1 >= end) return false;
                if (q[1] == '"' || q[1] == '\\') {
                    out[n++] = static_cast<char16_t>(q[1]);
                    q += 2;
                    continue;
                }
                if (q[1] != 'u' || end - q < 6) return false;
                int unit = 0;
                for (int k = 2; k < 6; ++k) {
                    const int digit = hexDigit(q[k]);
                    if (digit < 0) return false;
                    unit = unit << 4 | digit;
                }
                out[n++] = static_cast<char16_t>(unit);
                q += 6;
                continue;
            }
            if (c < 0x20) return false;
            if (c < 0x80) {
                out[n++] = c;
                ++q;
                continue;
            }
            int length = 0;
            char32_t cp = 0;
            if (c >= 0xc2 && c <= 0xdf) {
                length = 2;
                cp = c & 0x1f;
            } else if (c >= 0xe0 && c <= 0xef) {
                length = 3;
                cp = c & 0x0f;
            } else if (c >= 0xf0 && c <= 0xf4) {
                length = 4;
                cp = c & 0x07;
            } else {
                return false;
            }
            if (end - q < length) return false;
            for (int k = 1; k < length; ++k) {
                const auto follow = static_cast<unsigned char>(q[k]);
                if ((follow & 0xc0) != 0x80) return false;
                cp = cp << 6 | (follow & 0x3f);
            }
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < least[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) ||
                (cp >= 0xfdd0 && cp <= 0xfdef) || (cp & 0xfffe) == 0xfffe)
                return false;
            if (cp >= 0x10000) {
                out[n++] = QChar::highSurrogate(cp);
                out[n++] = QChar::lowSurrogate(cp);
            } else {
                out[n++] = static_cast<char16_t>(cp);
            }
            q += length;
        }
        text.truncate(n);
        return true;
    }

    bool sizes(int count, std::vector<int> &out) {
        if (!literal("[")) return false;
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            if (i && !literal(",")) return false;
            const auto twips = integer(0, kMaxSheetTwips);
            if (!twips) return false;
            out.push_back(*twips);
        }
        return literal("]");
    }

    bool flags(int count, std::vector<bool> &out) {
        if (!literal("[")) return false;
        out.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            if (i && !literal(",")) return false;
            if (m_p < m_end && *m_p == 't') {
                if (!literal("true")) return false;
                out.push_back(true);
            } else {
                if (!literal("false")) return false;
                out.push_back(false);
            }
        }
        return literal("]");
    }

    // Runs [col,firstRow,lastRow(,"#rrggbb")] inside the sheet, in order, not overlapping.
    bool runs(SheetData &d, bool colours) {
        if (!literal("[")) return false;
        int prevCol = -1, prevLast = -1;
        for (bool first = true; m_p < m_end && *m_p != ']'; first = false) {
            if (!literal(first ? "[" : ",[")) return false;
            const auto col = integer(0, d.cols - 1);
            if (!col || !literal(",")) return false;
            const auto top = integer(0, d.rows - 1);
            if (!top || !literal(",")) return false;
            const auto bottom = integer(0, d.rows - 1);
            if (!bottom || *top > *bottom || *col < prevCol || (*col == prevCol && *top <= prevLast)) return false;
            std::optional<Rgb> colour;
            if (colours) {
                if (!literal(",\"#") || m_end - m_p < 8) return false;
                std::uint32_t value = 0;
                for (int k = 0; k < 6; ++k) {
                    const int digit = hexDigit(m_p[k]);
                    if (digit < 0) return false;
                    value = value << 4 | static_cast<std::uint32_t>(digit);
                }
                m_p += 6;
                if (!literal("\"")) return false;
                colour = Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                             static_cast<std::uint8_t>(value)};
            }
            if (!literal("]")) return false;
            for (int r = *top; r <= *bottom; ++r) {
                SheetCell &cell = d.cells[static_cast<std::size_t>(r * d.cols + *col)];
                if (colours)
                    cell.background = colour;
                else
                    cell.bold = true;
            }
            prevCol = *col;
            prevLast = *bottom;
        }
        return literal("]");
    }

    const char *m_p;
    const char *m_end;
    int m_sheet;
};

// A whole number in [lo, hi] written as a JSON number.
std::optional<int> intIn(const QJsonValue &v, int lo, int hi) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || d != std::floor(d) || d < lo || d > hi) return std::nullopt;
    return static_cast<int>(d);
}

std::optional<Rgb> parseColour(const QJsonValue &v) {
    const QString s = v.toString();
    if (!v.isString() || s.size() != 7 || s[0] != QLatin1Char('#')) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 1; i < 7; ++i) {
        const char16_t ch = s[i].unicode();
        int digit = -1;
        if (ch >= u'0' && ch <= u'9') digit = ch - u'0';
        if (ch >= u'a' && ch <= u'f') digit = ch - u'a' + 10;
        if (ch >= u'A' && ch <= u'F') digit = ch - u'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

class Reader {
public:
    Reader(const QJsonObject &o, int expectedSheet) : m_o(o), m_sheet(expectedSheet) {}

    SheetReadResult read() {
        if (m_o.value(QStringLiteral("format")).toString() != QLatin1String(kSheetFormatName))
            return fail(QStringLiteral("不是本程序的表格数据"));
        const QJsonValue versionValue = m_o.value(QStringLiteral("version"));
        const auto version = intIn(versionValue, 1, kSheetFormatVersion);
        if (!version) {
            if (const auto newer = intIn(versionValue, kSheetFormatVersion + 1, std::numeric_limits<int>::max()))
                return fail(
                    QStringLiteral("由较新版本的程序保存（格式版本 %1），本程序只能读取格式版本 %2 及以前的文档")
                        .arg(*newer)
                        .arg(kSheetFormatVersion));
            return fail(QStringLiteral("格式版本缺失或无效"));
        }
        const auto sheet = intIn(m_o.value(QStringLiteral("sheet")), 0, kSheetCount - 1);
        if (!sheet || *sheet != m_sheet) return fail(QStringLiteral("表号不符，应为第 %1 张表").arg(m_sheet));
        const auto rows = intIn(m_o.value(QStringLiteral("rows")), 0, kMaxSheetRows);
        const auto cols = intIn(m_o.value(QStringLiteral("cols")), 0, 1000);
        if (!rows || !cols) {
            const QJsonValue r = m_o.value(QStringLiteral("rows")), c = m_o.value(QStringLiteral("cols"));
            if (r.isDouble() && c.isDouble())
                return fail(QStringLiteral("行数 %1 或列数 %2 不合理")
                                .arg(QString::number(r.toDouble(), 'g', 12), QString::number(c.toDouble(), 'g', 12)));
            return fail(QStringLiteral("缺少行数或列数"));
        }
        if (const QString shape = sheetShapeProblem(m_sheet, *rows, *cols); !shape.isEmpty()) return fail(shape);

        m_d.rows = *rows;
        m_d.cols = *cols;
        if (!readTexts() || !readSizes(QStringLiteral("rowHeights"), m_d.rows, m_d.rowHeights) ||
            !readFlags(QStringLiteral("rowHidden"), m_d.rows, m_d.rowHidden) ||
            !readSizes(QStringLiteral("colWidths"), m_d.cols, m_d.colWidths) ||
            !readFlags(QStringLiteral("colHidden"), m_d.cols, m_d.colHidden) || !readBackgrounds() || !readBold())
            return fail(m_error);
        return {std::move(m_d), {}};
    }

private:
    static SheetReadResult fail(const QString &why) { return {std::nullopt, why}; }

    bool problem(const QString &why) {
        m_error = why;
        return false;
    }

    bool readTexts() {
        const QJsonValue v = m_o.value(QStringLiteral("texts"));
        if (!v.isArray() || v.toArray().size() != m_d.rows) return problem(QStringLiteral("单元格内容与行数不符"));
        const QJsonArray rows = v.toArray();
        m_d.cells.resize(static_cast<std::size_t>(m_d.rows) * static_cast<std::size_t>(m_d.cols));
        std::size_t i = 0;
        for (const QJsonValue &rowValue : rows) {
            if (!rowValue.isArray()) return problem(QStringLiteral("单元格内容与列数不符"));
            const QJsonArray row = rowValue.toArray();
            if (row.size() != m_d.cols) return problem(QStringLiteral("单元格内容与列数不符"));
            for (const QJsonValue &cell : row) {
                if (!cell.isString()) return problem(QStringLiteral("单元格内容不是文字"));
                m_d.cells[i++].text = cell.toString();
            }
        }
        return true;
    }

    bool readSizes(const QString &key, int count, std::vector<int> &out) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray() || v.toArray().size() != count) return problem(QStringLiteral("“%1”与行列数不符").arg(key));
        out.reserve(static_cast<std::size_t>(count));
        for (const QJsonValue &x : v.toArray()) {
            const auto twips = intIn(x, 0, kMaxSheetTwips);
            if (!twips) return problem(QStringLiteral("“%1”中有不合理的尺寸").arg(key));
            out.push_back(*twips);
        }
        return true;
    }

    bool readFlags(const QString &key, int count, std::vector<bool> &out) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray() || v.toArray().size() != count) return problem(QStringLiteral("“%1”与行列数不符").arg(key));
        out.reserve(static_cast<std::size_t>(count));
        for (const QJsonValue &x : v.toArray()) {
            if (!x.isBool()) return problem(QStringLiteral("“%1”中有无效的值").arg(key));
            out.push_back(x.toBool());
        }
        return true;
    }

    // Runs [col, firstRow, lastRow, extra...] inside the sheet, in order, not overlapping.
    template <class Apply>
    bool readRuns(const QString &key, int extra, Apply apply) {
        const QJsonValue v = m_o.value(key);
        if (!v.isArray()) return problem(QStringLiteral("缺少“%1”").arg(key));
        int prevCol = -1, prevLast = -1;
        for (const QJsonValue &runValue : v.toArray()) {
            const QJsonArray run = runValue.toArray();
            if (!runValue.isArray() || run.size() != 3 + extra)
                return problem(QStringLiteral("“%1”中有无效的范围").arg(key));
            const auto col = intIn(run[0], 0, m_d.cols - 1);
            const auto first = intIn(run[1], 0, m_d.rows - 1);
            const auto last = intIn(run[2], 0, m_d.rows - 1);
            if (!col || !first || !last || *first > *last || *col < prevCol || (*col == prevCol && *first <= prevLast))
                return problem(QStringLiteral("“%1”中有无效的范围").arg(key));
            if (!apply(run, *col, *first, *last)) return problem(QStringLiteral("“%1”中有无效的值").arg(key));
            prevCol = *col;
            prevLast = *last;
        }
        return true;
    }

    bool readBackgrounds() {
        return readRuns(QStringLiteral("backgrounds"), 1, [this](const QJsonArray &run, int col, int first, int last) {
            const auto colour = parseColour(run[3]);
            if (!colour) return false;
            for (int r = first; r <= last; ++r)
                m_d.cells[static_cast<std::size_t>(r * m_d.cols + col)].background = colour;
            return true;
        });
    }

    bool readBold() {
        return readRuns(QStringLiteral("bold"), 0, [this](const QJsonArray &, int col, int first, int last) {
            for (int r = first; r <= last; ++r) m_d.cells[static_cast<std::size_t>(r * m_d.cols + col)].bold = true;
            return true;
        });
    }

    const QJsonObject &m_o;
    int m_sheet;
    SheetData m_d;
    QString m_error;
};

}  // namespace

QString sheetShapeProblem(int sheet, int rows, int cols) {
    if (sheet == kParameterSheet) {
        if (rows == kParameterSheetSize && cols == kParameterSheetSize) return {};
        return QStringLiteral("参数表应为 15 行 15 列，却有 %1 行 %2 列").arg(rows).arg(cols);
    }
    const auto columns = sheetColumns(sheet);
    if (columns.empty()) return QStringLiteral("没有第 %1 张表").arg(sheet);
    if (cols != static_cast<int>(columns.size()))
        return QStringLiteral("第 %1 张表应有 %2 列，却有 %3 列").arg(sheet).arg(columns.size()).arg(cols);
    if (rows > kMaxSheetRows)
        return QStringLiteral("第 %1 张表有 %2 行数据，工程文档每张表最多 %3 行")
            .arg(sheet)
            .arg(rows - 1)
            .arg(kMaxDataRows);
    if (rows < 2) return QStringLiteral("第 %1 张表的行数 %2 不合理").arg(sheet).arg(rows);
    return {};
}

QByteArray sheetToJson(int sheet, const SheetData &d) {
    QByteArray out;
    out.reserve(static_cast<qsizetype>(d.cells.size()) * 12 + 4096);
    out += "{\"format\":";
    appendString(out, QString::fromLatin1(kSheetFormatName));
    out += ",\"version\":";
    appendInt(out, kSheetFormatVersion);
    out += ",\"sheet\":";
    appendInt(out, sheet);
    out += ",\"rows\":";
    appendInt(out, d.rows);
    out += ",\"cols\":";
    appendInt(out, d.cols);

    out += ",\n\"texts\":[";
    for (int r = 0; r < d.rows; ++r) {
        out += r ? ",\n[" : "\n[";
        for (int c = 0; c < d.cols; ++c) {
            if (c) out += ',';
            appendString(out, d.cells[static_cast<std::size_t>(r * d.cols + c)].text);
        }
        out += ']';
    }
    out += "],\n\"rowHeights\":";
    appendArray(out, d.rowHeights, [&](int v) { appendInt(out, v); });
    out += ",\n\"rowHidden\":";
    appendArray(out, d.rowHidden, [&](bool v) { out += v ? "true" : "false"; });
    out += ",\n\"colWidths\":";
    appendArray(out, d.colWidths, [&](int v) { appendInt(out, v); });
    out += ",\n\"colHidden\":";
    appendArray(out, d.colHidden, [&](bool v) { out += v ? "true" : "false"; });

    out += ",\n\"backgrounds\":[";
    bool first = true;
    forEachRun(
        d, [](const SheetCell &c) { return c.background; },
        [&](int col, int top, int bottom, Rgb colour) {
            out += first ? "[" : ",[";
            first = false;
            appendInt(out, col);
            out += ',';
            appendInt(out, top);
            out += ',';
            appendInt(out, bottom);
            out += ",\"";
            out += colourText(colour);
            out += "\"]";
        });
    out += "],\n\"bold\":[";
    first = true;
    forEachRun(
        d, [](const SheetCell &c) { return c.bold ? std::optional<bool>(true) : std::nullopt; },
        [&](int col, int top, int bottom, bool) {
            out += first ? "[" : ",[";
            first = false;
            appendInt(out, col);
            out += ',';
            appendInt(out, top);
            out += ',';
            appendInt(out, bottom);
            out += ']';
        });
    out += "]}\n";
    return out;
}

SheetReadResult sheetFromJson(const QByteArray &json, int expectedSheet) {
    if (std::optional<SheetData> own = OwnTextReader(json, expectedSheet).read()) return {std::move(own), {}};
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return {std::nullopt, QStringLiteral("内容已损坏，不是有效的 JSON 文本（详细信息：%1，位置 %2）")
                                  .arg(parseError.errorString())
                                  .arg(parseError.offset)};
    if (!doc.isObject()) return {std::nullopt, QStringLiteral("不是本程序的表格数据")};
    const QJsonObject o = doc.object();
    return Reader(o, expectedSheet).read();
}

}  // namespace quorvel
