#pragma once

// The two halves of the profile: the frame (ruler, table, titles, ruler labels) and the
// line itself (manholes, pipes, ground line, the table's values), and what they share.

#include "core/modules/module_catalog.h"
#include "core/reports/profile_drawing.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace quorvel::profile {

// A module whose profile is drawn from the sewage sheet; every other key draws a storm sheet.
inline bool isSewage(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    return m && m->profile.sheet == ProfileSheet::Sewage;
}

// Texts standing on end read upwards from their insertion point.
inline constexpr double kVertical = 90;

// The widths of a polyline's segments by the program's line-weight kinds: 1 gives
// segments 0 to 2 width 0.5 (the manholes), 3 segments 0 to 3 width 0.5 (the pipes), 4
// segment 0 width 1 (the ruler bars), 2 segment 0 width 0.3, any other segment 0 width
// 0.1. Segments beyond the polyline's vertices get nothing; the others stay 0.
std::vector<double> lineweight(int kind, std::size_t vertexCount);

DrawPolyline polyline(std::initializer_list<DrawPoint> vertices, int kind);

DrawText text(QString content, DrawPoint at, double height, double widthFactor, double rotation = 0);

// The lowest and the highest level, in metres, of what a line draws above its table: its
// manholes, pipes and ground line.
struct LevelSpan {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    void take(double level) {
        lowest = std::min(lowest, level);
        highest = std::max(highest, level);
    }
};

void drawFrame(std::vector<DrawEntity> &out, const ProfileLine &line, QStringView moduleKey);
LevelSpan drawLine(std::vector<DrawEntity> &out, const ProfileLine &line, const CalcSheet &sheet, QStringView moduleKey,
                   double startGround);

}  // namespace quorvel::profile
