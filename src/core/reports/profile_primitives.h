#pragma once

// A drawing as plain values: lines, lightweight polylines and one-line texts in drawing
// units, in the order they are drawn. What the longitudinal profile computes and what a
// drawing writer turns into a file; nothing here knows a file format.

#include <QString>
#include <variant>
#include <vector>

namespace quorvel {

// Colour numbers of the CAD colour index: ByLayer leaves the colour to the drawing.
inline constexpr int kColourByLayer = 256;
inline constexpr int kColourRed = 1;
inline constexpr int kColourBlue = 5;

struct DrawPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const DrawPoint &, const DrawPoint &) = default;
};

struct DrawLine {
    DrawPoint from;
    DrawPoint to;
    int colour = kColourByLayer;
};

// A polyline of straight segments. widths[k] is the constant width of the segment that
// starts at vertex k (the closing segment starts at the last vertex); one per vertex.
struct DrawPolyline {
    std::vector<DrawPoint> vertices;
    std::vector<double> widths;
    bool closed = false;
    int colour = kColourByLayer;
};

// A one-line text, left-aligned on its base line at `at`.
struct DrawText {
    QString text;
    DrawPoint at;
    double height = 1;
    double widthFactor = 1;
    double rotation = 0;  // degrees, counter-clockwise
    int colour = kColourByLayer;
};

using DrawEntity = std::variant<DrawLine, DrawPolyline, DrawText>;

}  // namespace quorvel
