#include "core/document/own_sheet_text.h"

#include "core/document/document_map.h"
#include "core/document/shared_texts.h"
#include "core/document/sheet_member.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

namespace {

// ---- writing ----
// Written by hand rather than through QJsonDocument: a full document is some 40 000
// cells, and building a QJsonValue for each one costs more than the whole save may.
// Everything goes through one pointer into room made beforehand for the longest form
// of what follows, and the text is cut to what was written at the end.

class TextOut {
public:
    explicit TextOut(qsizetype expected) : m_out(expected, Qt::Uninitialized) {
        m_p = m_out.data();
        m_end = m_p + m_out.size();
    }

    // Room for `n` more bytes.
    void room(qsizetype n) {
        if (m_end - m_p < n) grow(n);
    }

    void put(char c) { *m_p++ = c; }
    template <std::size_t N>
    void put(const char (&text)[N]) {
        std::memcpy(m_p, text, N - 1);
        m_p += N - 1;
    }
    // At most kIntRoom bytes.
    void putInt(int value) { m_p = std::to_chars(m_p, m_p + kIntRoom, value).ptr; }
    static constexpr qsizetype kIntRoom = 11;

    // A JSON string of the text: at most stringRoom(text.size()) bytes. UTF-8 from the
    // UTF-16 text; a lone surrogate, which has no UTF-8 form, is written as its \u escape
    // so that the text reads back exactly as it was.
    static constexpr qsizetype stringRoom(qsizetype units) { return 6 * units + 2; }
    // `held`: the rest of a heading's string as a document held it, written after the
    // text as it is (stringRoom(text.size()) + held.size() bytes).
    void putString(QStringView text, QByteArrayView held = {}) {
        static constexpr char kHex[] = "0123456789abcdef";
        char *p = m_p;
        const auto escape = [&p](char16_t u) {
            *p++ = '\\';
            *p++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4) *p++ = kHex[(u >> shift) & 0xf];
        };
        const char16_t *units = text.utf16();
        const qsizetype n = text.size();
        *p++ = '"';
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t u = units[i];
            if (u < 0x80) {
                if (u >= 0x20 && u != u'"' && u != u'\\') {
                    *p++ = static_cast<char>(u);
                } else if (u >= 0x20) {
                    *p++ = '\\';
                    *p++ = static_cast<char>(u);
                } else {
                    escape(u);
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
        if (!held.isEmpty()) {
            std::memcpy(p, held.data(), static_cast<std::size_t>(held.size()));
            p += held.size();
        }
        *p++ = '"';
        m_p = p;
    }

    QByteArray take() {
        m_out.truncate(m_p - m_out.constData());
        return std::move(m_out);
    }

private:
    void grow(qsizetype n) {
        const qsizetype used = m_p - m_out.constData();
        m_out.resize(std::max(2 * m_out.size(), used + n));
        m_p = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }

    QByteArray m_out;
    char *m_p = nullptr;
    char *m_end = nullptr;
};

template <class T, class F>
void putArray(TextOut &out, const std::vector<T> &values, qsizetype roomEach, F putOne) {
    out.room(static_cast<qsizetype>(values.size()) * (roomEach + 1) + 2);
    out.put('[');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) out.put(',');
        putOne(values[i]);
    }
    out.put(']');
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

void putRunStart(TextOut &out, bool first, int col, int top, int bottom) {
    out.room(4 + 3 * TextOut::kIntRoom + 12);
    if (first)
        out.put('[');
    else
        out.put(",[");
    out.putInt(col);
    out.put(',');
    out.putInt(top);
    out.put(',');
    out.putInt(bottom);
}

// ---- reading ----

// The units of a heading or a row number that are decoded from a document: more than
// anything shows of one (a tooltip that fills a large screen) and than a spreadsheet cell
// holds, so that an exported one is cut, and says so, as the whole would be.
constexpr qsizetype kHeldFrom = 1 << 18;

// The bytes that stand for themselves in a string: printable ASCII but for the quote
// and the backslash.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

#if defined(__SSE2__)
// How many of the sixteen bytes from `p` stand for themselves before the first that does
// not (16: all of them), and their UTF-16 units written from `out`: printable ASCII but
// for the quote and the backslash.
int plainSixteen(const char *p, char16_t *out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    // As signed bytes, those from 0x80 on are negative, so one comparison finds them with
    // those below a blank.
    const __m128i stops = _mm_or_si128(
        _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'))),
        _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
    const __m128i zero = _mm_setzero_si128();
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_unpacklo_epi8(bytes, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    const int mask = _mm_movemask_epi8(stops);
    return mask == 0 ? 16 : std::countr_zero(static_cast<unsigned>(mask));
}
#endif

class OwnTextReader {
public:
    OwnTextReader(const QByteArray &json, int expectedSheet)
        : m_json(json), m_p(json.constData()), m_end(json.constData() + json.size()), m_sheet(expectedSheet) {}

    std::optional<SheetData> read() {
        SheetData d;
        if (!literal("{\"format\":\"") || !literal(kSheetFormatName) || !literal("\",\"version\":")) return {};
        const auto version = integer(1, kSheetFormatVersion);
        if (!version || !literal(",\"sheet\":")) return {};
        const auto sheet = integer(0, kSheetCount - 1);
        if (!sheet || *sheet != memberNumber(m_sheet) || !literal(",\"rows\":")) return {};
        const auto rows = integer(0, kMaxSheetRows);
        if (!rows || !literal(",\"cols\":")) return {};
        const auto cols = integer(0, 1000);
        if (!cols || !sheetShapeProblem(m_sheet, *rows, *cols).isEmpty()) return {};
        d.rows = *rows;
        d.cols = *cols;

        if (!literal(",\n\"texts\":[")) return {};
        const std::size_t cells = static_cast<std::size_t>(d.rows) * static_cast<std::size_t>(d.cols);
        // Each unit of a text comes from at least one byte of the member.
        SharedTexts texts(cells, m_end - m_p);
        for (int r = 0; r < d.rows; ++r) {
            if (!literal(r ? ",\n[" : "\n[")) return {};
            for (int c = 0; c < d.cols; ++c) {
                if (c && (m_p == m_end || *m_p++ != ',')) return {};
                char16_t *end = texts.cursor();
                // A heading or a row number is decoded as far as anything shows it; the
                // rest is held as it stands in the member, whose bytes the sheet then
                // shares. The parameter sheet's first row and column are values like any
                // others, and bytes the member does not own (no capacity: another's
                // memory) are decoded whole.
                const bool holds = (r == 0 || c == 0) && m_sheet != kParameterSheet && m_json.capacity() > 0;
                const char *held = nullptr;
                if (!string(end, holds ? kHeldFrom : -1, &held)) return {};
                // A text that ends where its beginning ends leaves no rest to hold.
                if (const qsizetype rest = held ? m_p - 1 - held : 0; rest > 0)
                    d.heldTexts.push_back({r, c, m_json, held - m_json.constData(), rest});
                texts.endText(end);
            }
            if (!literal("]")) return {};
        }
        d.cells.resize(cells);
        texts.make([&d](std::size_t i, QString &&text) { d.cells[i].text = std::move(text); });

        if (!literal("],\n\"rowHeights\":") || !sizes(d.rows, d.rowHeights) || !literal(",\n\"rowHidden\":") ||
            !flags(d.rows, d.rowHidden) || !literal(",\n\"colWidths\":") || !sizes(d.cols, d.colWidths) ||
            !literal(",\n\"colHidden\":") || !flags(d.cols, d.colHidden))
            return {};
        if (!literal(",\n\"backgrounds\":") || !runs(d, Run::Background) || !literal(",\n\"bold\":") ||
            !runs(d, Run::Bold))
            return {};
        // The optional keys, each told by its whole name; any other key fails at "panel".
        constexpr const char *kRunDefaults = ",\n\"runDefaults\":";
        constexpr const char *kPressed = ",\n\"pressed\":";
        if (ahead(kRunDefaults) && (!literal(kRunDefaults) || !runs(d, Run::RunDefault))) return {};
        if (ahead(kPressed) && (!literal(kPressed) || !panelValues(d.pressed))) return {};
        if (m_p < m_end && *m_p == ',' && (!literal(",\n\"panel\":") || !panelValues(d.panelValues))) return {};
        if (!literal("}")) return {};
        // Only blanks may follow, as JSON allows.
        for (; m_p < m_end; ++m_p)
            if (*m_p != '\n' && *m_p != ' ' && *m_p != '\r' && *m_p != '\t') return {};
        return d;
    }

private:
    // Whether the text ahead starts with `text`; nothing is read.
    bool ahead(const char *text) const {
        const std::size_t n = std::strlen(text);
        return static_cast<std::size_t>(m_end - m_p) >= n && std::memcmp(m_p, text, n) == 0;
    }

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
    // with the escapes \" \\ and \uXXXX, read in one pass: its UTF-16 units are written
    // from `out` on, which is left after the last one. With `keep` (not -1), only about
    // the first `keep` units are written: the rest is checked as strictly, and `held` is
    // left where its bytes start (nullptr when the string ended before).
    bool string(char16_t *&out, qsizetype keep = -1, const char **held = nullptr) {
        if (m_p == m_end || *m_p != '"') return false;
        ++m_p;
        char16_t *o = out;
        // The units of a held rest go here, over and over: the checks are the same.
        char16_t scratch[64];
        char16_t *kept = nullptr;
        for (;;) {
            if (kept) {
                if (o - scratch > 32) o = scratch;
            } else if (keep >= 0 && o - out >= keep) {
                kept = o;
                *held = m_p;
                o = scratch;
            }
#if defined(__SSE2__)
            // A text of millions of digits or letters goes sixteen bytes at a time, up
            // to the first byte that does not stand for itself. The units of all sixteen
            // are written: the room holds a unit for every byte from the first text on,
            // and those past the run are written again by what follows.
            if (m_end - m_p >= 16) {
                const int plain = plainSixteen(m_p, o);
                o += plain;
                m_p += plain;
                if (plain == 16) continue;
            }
#endif
            if (m_p == m_end) return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (kPlain[c]) {
                *o++ = c;
                ++m_p;
                continue;
            }
            if (c == '"') {
                ++m_p;
                out = kept ? kept : o;
                return true;
            }
            if (c == '\\') {
                if (m_end - m_p < 2) return false;
                if (m_p[1] == '"' || m_p[1] == '\\') {
                    *o++ = static_cast<char16_t>(m_p[1]);
                    m_p += 2;
                    continue;
                }
                if (m_p[1] != 'u' || m_end - m_p < 6) return false;
                int unit = 0;
                for (int k = 2; k < 6; ++k) {
                    const int digit = hexDigit(m_p[k]);
                    if (digit < 0) return false;
                    unit = unit << 4 | digit;
                }
                *o++ = static_cast<char16_t>(unit);
                m_p += 6;
                continue;
            }
            if (c < 0x20) return false;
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
            if (m_end - m_p < length) return false;
            for (int k = 1; k < length; ++k) {
                const auto follow = static_cast<unsigned char>(m_p[k]);
                if ((follow & 0xc0) != 0x80) return false;
                cp = cp << 6 | (follow & 0x3f);
            }
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            if (cp < least[length] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff) ||
                (cp >= 0xfdd0 && cp <= 0xfdef) || (cp & 0xfffe) == 0xfffe)
                return false;
            if (cp >= 0x10000) {
                *o++ = QChar::highSurrogate(cp);
                *o++ = QChar::lowSurrogate(cp);
            } else {
                *o++ = static_cast<char16_t>(cp);
            }
            m_p += length;
        }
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

    // [["control","text"],...], at least one pair.
    bool panelValues(ControlValues &out) {
        if (!literal("[")) return false;
        // The pairs stand at the member's end: room for all of it, and the sixteen units
        // a run of plain bytes writes past what it takes.
        std::vector<char16_t> units(static_cast<std::size_t>(m_end - m_p) + 16);
        const auto text = [&](QString &into) {
            char16_t *end = units.data();
            if (!string(end)) return false;
            into = QString(reinterpret_cast<const QChar *>(units.data()), end - units.data());
            return true;
        };
        for (bool first = true; first || (m_p < m_end && *m_p == ','); first = false) {
            if (!literal(first ? "[" : ",[")) return false;
            ControlValue value;
            if (!text(value.control) || !literal(",") || !text(value.text) || !literal("]")) return false;
            out.push_back(std::move(value));
        }
        return literal("]");
    }

    enum class Run { Background, Bold, RunDefault };

    // Runs [col,firstRow,lastRow(,"#rrggbb")] inside the sheet, in order, not overlapping.
    bool runs(SheetData &d, Run kind) {
        const bool colours = kind == Run::Background;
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
                if (kind == Run::Background)
                    cell.background = colour;
                else if (kind == Run::Bold)
                    cell.bold = true;
                else
                    cell.runDefault = true;
            }
            prevCol = *col;
            prevLast = *bottom;
        }
        return literal("]");
    }

    const QByteArray &m_json;
    const char *m_p;
    const char *m_end;
    int m_sheet;
};

// The runs of cells with a flag set: ",\n"key":[[col,top,bottom],...]".
template <std::size_t N>
void putFlagRuns(TextOut &out, const char (&key)[N], const SheetData &d, bool SheetCell::*flag) {
    out.room(static_cast<qsizetype>(N) + 8);
    out.put(",\n\"");
    out.put(key);
    out.put("\":[");
    bool first = true;
    forEachRun(
        d, [flag](const SheetCell &c) { return c.*flag ? std::optional<bool>(true) : std::nullopt; },
        [&](int col, int top, int bottom, bool) {
            putRunStart(out, first, col, top, bottom);
            first = false;
            out.put(']');
        });
    out.room(8);
    out.put(']');
}

// Panel values as pairs of strings: ",\n"key":[["control","text"],...]"; nothing when
// there are none.
template <std::size_t N>
void putControlValues(TextOut &out, const char (&key)[N], const ControlValues &values) {
    if (values.empty()) return;
    out.room(static_cast<qsizetype>(N) + 8);
    out.put(",\n\"");
    out.put(key);
    out.put("\":[");
    for (std::size_t i = 0; i < values.size(); ++i) {
        out.room(TextOut::stringRoom(values[i].control.size()) + TextOut::stringRoom(values[i].text.size()) + 8);
        if (i) out.put(',');
        out.put('[');
        out.putString(values[i].control);
        out.put(',');
        out.putString(values[i].text);
        out.put(']');
    }
    out.room(8);
    out.put(']');
}

}  // namespace

QByteArray writeOwnSheetText(int sheet, const SheetData &d) {
    // About what a sheet of numbers takes; a longer one grows the room as it goes.
    TextOut out(static_cast<qsizetype>(d.cells.size()) * 12 + 4096);
    out.room(256);
    out.put("{\"format\":\"");
    out.put(kSheetFormatName);
    out.put("\",\"version\":");
    out.putInt(kSheetFormatVersion);
    out.put(",\"sheet\":");
    out.putInt(memberNumber(sheet));
    out.put(",\"rows\":");
    out.putInt(d.rows);
    out.put(",\"cols\":");
    out.putInt(d.cols);

    out.put(",\n\"texts\":[");
    const SheetCell *cell = d.cells.data();
    auto held = d.heldTexts.begin();  // in the order of their cells
    for (int r = 0; r < d.rows; ++r) {
        qsizetype room = 8;
        for (int c = 0; c < d.cols; ++c) room += TextOut::stringRoom(cell[c].text.size()) + 1;
        for (auto h = held; h != d.heldTexts.end() && h->row == r; ++h) room += h->size;
        out.room(room);
        if (r)
            out.put(",\n[");
        else
            out.put("\n[");
        for (int c = 0; c < d.cols; ++c) {
            if (c) out.put(',');
            const bool rest = held != d.heldTexts.end() && held->row == r && held->col == c;
            out.putString(cell[c].text, rest ? held->bytes() : QByteArrayView());
            if (rest) ++held;
        }
        out.put(']');
        cell += d.cols;
    }
    out.room(64);
    out.put("],\n\"rowHeights\":");
    putArray(out, d.rowHeights, TextOut::kIntRoom, [&](int v) { out.putInt(v); });
    out.room(64);
    out.put(",\n\"rowHidden\":");
    putArray(out, d.rowHidden, 5, [&](bool v) { v ? out.put("true") : out.put("false"); });
    out.room(64);
    out.put(",\n\"colWidths\":");
    putArray(out, d.colWidths, TextOut::kIntRoom, [&](int v) { out.putInt(v); });
    out.room(64);
    out.put(",\n\"colHidden\":");
    putArray(out, d.colHidden, 5, [&](bool v) { v ? out.put("true") : out.put("false"); });

    static constexpr char kHex[] = "0123456789abcdef";
    out.room(64);
    out.put(",\n\"backgrounds\":[");
    bool first = true;
    forEachRun(
        d, [](const SheetCell &c) { return c.background; },
        [&](int col, int top, int bottom, Rgb colour) {
            putRunStart(out, first, col, top, bottom);
            first = false;
            out.put(",\"#");
            for (const std::uint8_t part : {colour.r, colour.g, colour.b}) {
                out.put(kHex[part >> 4]);
                out.put(kHex[part & 0xf]);
            }
            out.put("\"]");
        });
    out.room(8);
    out.put(']');
    putFlagRuns(out, "bold", d, &SheetCell::bold);
    // Only a sheet that holds a run's default has the key, so a document without any
    // reads the same in a program that does not know it.
    if (std::any_of(d.cells.begin(), d.cells.end(), [](const SheetCell &c) { return c.runDefault; }))
        putFlagRuns(out, "runDefaults", d, &SheetCell::runDefault);
    // The same for a press's record and the module's own panel values.
    putControlValues(out, "pressed", d.pressed);
    putControlValues(out, "panel", d.panelValues);
    out.room(8);
    out.put("}\n");
    return out.take();
}

std::optional<SheetData> readOwnSheetText(const QByteArray &json, int expectedSheet) {
    return OwnTextReader(json, expectedSheet).read();
}

}  // namespace quorvel
