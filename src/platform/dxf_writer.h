#pragma once

// A drawing written as plain ASCII DXF of release 12 (AC1009), the oldest form every CAD
// program still reads: lines, 2D polylines with segment widths, and one-line texts, all in
// model space on layer "0", in the order they were added.
//
// Texts are ASCII with every other character as a "\U+XXXX" escape, drawn in the text
// style "HZ" on the CJK TrueType font SimSun. A text keeps what the user typed: control
// characters become blanks, "^" and "\" are written so that no reader takes them as a
// caret code or an escape, and runs of "%" so that none reads them as a "%%" code. An
// entity with a coordinate that is not a finite number, and a text with nothing in it,
// are left out, so the file always opens.

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <span>

namespace quorvel {

struct DxfPoint {
    double x = 0;
    double y = 0;
};

// Colour numbers of the CAD colour index; ByLayer leaves the colour to the layer.
inline constexpr int kDxfByLayer = 256;

// The text style every text is drawn in, and its font.
inline constexpr char kDxfTextStyle[] = "HZ";
inline constexpr char kDxfTextFont[] = "simsun.ttc";
// A text's longest form in the file, in bytes: the limit of release 12.
inline constexpr int kDxfMaxTextBytes = 255;

class DxfWriter {
public:
    void addLine(DxfPoint from, DxfPoint to, int colour = kDxfByLayer);
    // widths[k] is the constant width of the segment that starts at vertex k; a missing
    // width is 0. A closed polyline's last segment runs from the last vertex to the first.
    void addPolyline(std::span<const DxfPoint> vertices, std::span<const double> widths, bool closed,
                     int colour = kDxfByLayer);
    // A left-aligned text whose base line starts at `at`; rotation in degrees.
    void addText(QStringView text, DxfPoint at, double height, double widthFactor = 1, double rotation = 0,
                 int colour = kDxfByLayer);

    // The whole file.
    QByteArray bytes() const;
    // Writes the file atomically (a temporary file beside the target, renamed over it when
    // complete; writeFileAtomically, with what to do with a read-only file there). Returns
    // an empty text on success, else the reason, in words for the user.
    QString save(const QString &path, ReadOnlyFile readOnly = ReadOnlyFile::AsTheSystemAllows) const;

private:
    void include(DxfPoint p);

    QByteArray m_entities;
    bool m_empty = true;
    DxfPoint m_min;
    DxfPoint m_max;
};

// A text as a TEXT entity holds it (see above).
QByteArray dxfText(QStringView text);

}  // namespace quorvel
