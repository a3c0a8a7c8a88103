#include "platform/dxf_writer.h"

#include "platform/atomic_file.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

namespace quorvel {

namespace {

// Group codes right-aligned in three columns and CR LF line ends, as CAD programs write
// them themselves.
void tag(QByteArray &out, int code, const char *value, qsizetype size) {
    std::array<char, 16> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), code).ptr;
    const auto digits = static_cast<qsizetype>(end - buf.data());
    for (qsizetype k = digits; k < 3; ++k) out.append(' ');
    out.append(buf.data(), digits).append("\r\n", 2).append(value, size).append("\r\n", 2);
}

void tag(QByteArray &out, int code, const QByteArray &value) { tag(out, code, value.constData(), value.size()); }
void tag(QByteArray &out, int code, const char *value) {
    tag(out, code, value, static_cast<qsizetype>(std::char_traits<char>::length(value)));
}
void tag(QByteArray &out, int code, int value) {
    std::array<char, 16> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value).ptr;
    tag(out, code, buf.data(), static_cast<qsizetype>(end - buf.data()));
}

// Numbers locale-free, with up to 15 significant digits and no negative zero; a whole
// number still reads as a real number ("2.0").
void tag(QByteArray &out, int code, double value) {
    std::array<char, 40> buf{};
    char *end = buf.data();
    if (value != 0) {
        const auto result = std::to_chars(buf.data(), buf.data() + 32, value, std::chars_format::general, 15);
        if (result.ec == std::errc()) end = result.ptr;
    }
    if (end == buf.data() || std::find_if(buf.data(), end, [](char c) { return c == '.' || c == 'e'; }) == end) {
        if (end == buf.data()) *end++ = '0';
        *end++ = '.';
        *end++ = '0';
    }
    tag(out, code, buf.data(), static_cast<qsizetype>(end - buf.data()));
}

void point(QByteArray &out, int code, DxfPoint p) {
    tag(out, code, p.x);
    tag(out, code + 10, p.y);
    tag(out, code + 20, 0.0);
}

bool finite(DxfPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Every entity on layer "0"; a colour only when one is given.
void common(QByteArray &out, const char *type, int colour) {
    tag(out, 0, type);
    tag(out, 8, "0");
    if (colour != kDxfByLayer) tag(out, 62, colour);
}

char32_t codePointAt(QStringView text, qsizetype &i) {
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[++i]);
    return c.unicode();
}

// "\U+XXXX"; beyond the Basic Multilingual Plane a DXF text has no escape, and "?" stands in.
qsizetype escape(char32_t c, char *out) {
    if (c > 0xFFFF) {
        out[0] = '?';
        return 1;
    }
    constexpr char hex[] = "0123456789ABCDEF";
    const char escaped[] = {'\\',        'U', '+', hex[(c >> 12) & 0xF], hex[(c >> 8) & 0xF], hex[(c >> 4) & 0xF],
                            hex[c & 0xF]};
    std::copy(std::begin(escaped), std::end(escaped), out);
    return 7;
}

void header(QByteArray &out, DxfPoint min, DxfPoint max) {
    tag(out, 0, "SECTION");
    tag(out, 2, "HEADER");
    tag(out, 9, "$ACADVER");
    tag(out, 1, "AC1009");
    tag(out, 9, "$DWGCODEPAGE");
    tag(out, 3, "ANSI_1252");
    tag(out, 9, "$INSBASE");
    point(out, 10, {0, 0});
    tag(out, 9, "$EXTMIN");
    point(out, 10, min);
    tag(out, 9, "$EXTMAX");
    point(out, 10, max);
    tag(out, 9, "$LIMMIN");
    tag(out, 10, min.x);
    tag(out, 20, min.y);
    tag(out, 9, "$LIMMAX");
    tag(out, 10, max.x);
    tag(out, 20, max.y);
    tag(out, 9, "$CLAYER");
    tag(out, 8, "0");
    tag(out, 9, "$TEXTSTYLE");
    tag(out, 7, kDxfTextStyle);
    tag(out, 0, "ENDSEC");
}

void style(QByteArray &out, const char *name, const char *font) {
    tag(out, 0, "STYLE");
    tag(out, 2, name);
    tag(out, 70, 0);
    tag(out, 40, 0.0);  // no fixed height
    tag(out, 41, 1.0);
    tag(out, 50, 0.0);
    tag(out, 71, 0);
    tag(out, 42, 2.5);
    tag(out, 3, font);
    tag(out, 4, "");
}

// The view a reader opens with: the whole drawing with a margin.
void activeViewport(QByteArray &out, DxfPoint min, DxfPoint max) {
    const double width = max.x - min.x;
    const double height = max.y - min.y;
    tag(out, 0, "VPORT");
    tag(out, 2, "*ACTIVE");
    tag(out, 70, 0);
    tag(out, 10, 0.0);
    tag(out, 20, 0.0);
    tag(out, 11, 1.0);
    tag(out, 21, 1.0);
    tag(out, 12, (min.x + max.x) / 2);
    tag(out, 22, (min.y + max.y) / 2);
    tag(out, 13, 0.0);
    tag(out, 23, 0.0);
    tag(out, 14, 1.0);
    tag(out, 24, 1.0);
    tag(out, 15, 10.0);
    tag(out, 25, 10.0);
    tag(out, 16, 0.0);
    tag(out, 26, 0.0);
    tag(out, 36, 1.0);
    tag(out, 17, 0.0);
    tag(out, 27, 0.0);
    tag(out, 37, 0.0);
    const double aspect = 1.6;
    tag(out, 40, std::max({height, width / aspect, 1.0}) * 1.1);
    tag(out, 41, aspect);
    tag(out, 42, 50.0);
    tag(out, 43, 0.0);
    tag(out, 44, 0.0);
    tag(out, 50, 0.0);
    tag(out, 51, 0.0);
    tag(out, 71, 0);
    tag(out, 72, 100);
    tag(out, 73, 1);
    tag(out, 74, 3);
    tag(out, 75, 0);
    tag(out, 76, 0);
    tag(out, 77, 0);
    tag(out, 78, 0);
}

void tables(QByteArray &out, DxfPoint min, DxfPoint max) {
    tag(out, 0, "SECTION");
    tag(out, 2, "TABLES");

    tag(out, 0, "TABLE");
    tag(out, 2, "VPORT");
    tag(out, 70, 1);
    activeViewport(out, min, max);
    tag(out, 0, "ENDTAB");

    tag(out, 0, "TABLE");
    tag(out, 2, "LTYPE");
    tag(out, 70, 1);
    tag(out, 0, "LTYPE");
    tag(out, 2, "CONTINUOUS");
    tag(out, 70, 0);
    tag(out, 3, "Solid line");
    tag(out, 72, 65);
    tag(out, 73, 0);
    tag(out, 40, 0.0);
    tag(out, 0, "ENDTAB");

    tag(out, 0, "TABLE");
    tag(out, 2, "LAYER");
    tag(out, 70, 1);
    tag(out, 0, "LAYER");
    tag(out, 2, "0");
    tag(out, 70, 0);
    tag(out, 62, 7);
    tag(out, 6, "CONTINUOUS");
    tag(out, 0, "ENDTAB");

    tag(out, 0, "TABLE");
    tag(out, 2, "STYLE");
    tag(out, 70, 2);
    style(out, "STANDARD", "txt");
    style(out, kDxfTextStyle, kDxfTextFont);
    tag(out, 0, "ENDTAB");

    tag(out, 0, "ENDSEC");
}

}  // namespace

QByteArray dxfText(QStringView text) {
    QByteArray out;
    out.reserve(std::min<qsizetype>(text.size() * 7, kDxfMaxTextBytes));
    std::array<char, 16> piece{};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char32_t c = codePointAt(text, i);
        qsizetype n = 1;
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            piece[0] = ' ';
        } else if (c == u'%') {
            // A lone "%" is itself; in a run of two or more each one is written "%%%", the
            // code of a single "%", so that "%%c" stays three characters and no diameter sign.
            const bool inRun = (i + 1 < text.size() && text[i + 1] == u'%') || (i > 0 && text[i - 1] == u'%');
            n = inRun ? 3 : 1;
            std::fill_n(piece.begin(), n, '%');
        } else if (c == u'^') {
            piece[0] = '^';  // a caret followed by a blank is the caret itself
            piece[1] = ' ';
            n = 2;
        } else if (c == u'\\' || c > 0x7E) {
            n = escape(c, piece.data());
        } else {
            piece[0] = static_cast<char>(c);
        }
        // Whole characters only: an escape or a "%" code cut in two would change the text.
        if (out.size() + n > kDxfMaxTextBytes) break;
        out.append(piece.data(), n);
    }
    return out;
}

void DxfWriter::include(DxfPoint p) {
    if (m_empty) {
        m_min = m_max = p;
        m_empty = false;
        return;
    }
    m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y)};
    m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y)};
}

void DxfWriter::addLine(DxfPoint from, DxfPoint to, int colour) {
    if (!finite(from) || !finite(to)) return;
    common(m_entities, "LINE", colour);
    point(m_entities, 10, from);
    point(m_entities, 11, to);
    include(from);
    include(to);
}

void DxfWriter::addPolyline(std::span<const DxfPoint> vertices, std::span<const double> widths, bool closed,
                            int colour) {
    if (vertices.empty()) return;
    for (std::size_t k = 0; k < vertices.size(); ++k)
        if (!finite(vertices[k]) || (k < widths.size() && !std::isfinite(widths[k]))) return;
    auto width = [&widths](std::size_t k) { return k < widths.size() ? widths[k] : 0.0; };

    common(m_entities, "POLYLINE", colour);
    tag(m_entities, 66, 1);  // vertices follow
    point(m_entities, 10, {0, 0});
    tag(m_entities, 70, closed ? 1 : 0);
    // One width for the whole polyline where every segment has it, for readers that take
    // only that; each vertex carries its segment's width all the same.
    const std::size_t segments = closed ? vertices.size() : vertices.size() - 1;
    bool constant = segments > 0;
    for (std::size_t k = 1; k < segments; ++k) constant = constant && width(k) == width(0);
    if (constant && width(0) != 0) {
        tag(m_entities, 40, width(0));
        tag(m_entities, 41, width(0));
    }
    for (std::size_t k = 0; k < vertices.size(); ++k) {
        common(m_entities, "VERTEX", kDxfByLayer);
        point(m_entities, 10, vertices[k]);
        tag(m_entities, 40, width(k));
        tag(m_entities, 41, width(k));
        tag(m_entities, 70, 0);
        include(vertices[k]);
    }
    common(m_entities, "SEQEND", kDxfByLayer);
}

void DxfWriter::addText(QStringView text, DxfPoint at, double height, double widthFactor, double rotation, int colour) {
    const QByteArray content = dxfText(text);
    if (content.isEmpty() || !finite(at) || !finite({height, widthFactor, rotation})) return;
    common(m_entities, "TEXT", colour);
    point(m_entities, 10, at);
    tag(m_entities, 40, height);
    tag(m_entities, 1, content);
    if (rotation != 0) tag(m_entities, 50, rotation);
    if (widthFactor != 1) tag(m_entities, 41, widthFactor);
    tag(m_entities, 7, kDxfTextStyle);

    // The extents take each character as wide as the text is high.
    const double length = static_cast<double>(text.size()) * height * widthFactor;
    const double angle = rotation * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const std::array<std::pair<double, double>, 4> corners{{{0, 0}, {length, 0}, {length, height}, {0, height}}};
    for (const auto &[u, v] : corners) include({at.x + u * c - v * s, at.y + u * s + v * c});
}

QByteArray DxfWriter::bytes() const {
    const DxfPoint min = m_empty ? DxfPoint{0, 0} : m_min;
    const DxfPoint max = m_empty ? DxfPoint{1, 1} : m_max;
    QByteArray out;
    header(out, min, max);
    tables(out, min, max);
    tag(out, 0, "SECTION");
    tag(out, 2, "ENTITIES");
    out += m_entities;
    tag(out, 0, "ENDSEC");
    tag(out, 0, "EOF");
    return out;
}

QString DxfWriter::save(const QString &path, ReadOnlyFile readOnly) const {
    return writeFileAtomically(path, bytes(), readOnly);
}

}  // namespace quorvel
