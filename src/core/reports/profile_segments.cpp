// The line itself: the start manhole, then per row drawn the manhole at its downstream end,
// the pipe, the ground line, the row's lines in the table and its values in the table rows.

#include "core/reports/profile_parts.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel::profile {

namespace {

// Where the table rows' values stand.
constexpr double kStationY = -100;
constexpr double kManholeNumberY = -80;
constexpr double kGroundY = -67;
constexpr double kInvertY = -51.5;
constexpr double kDepthY = -35.5;
constexpr double kNumberDiameterY = -20.5;
constexpr double kSlopeY = -6;
constexpr double kLengthY = -10;
// The top of the table row of manhole numbers and diameters, where the node lines stop,
// and the lower edge of the length-and-slope row, where its diagonals start.
constexpr double kNodeLineFoot = -24;
constexpr double kSlopeRowFoot = -12;
// Levels closer than this are one level (the cells hold millimetres).
constexpr double kSameLevel = 1e-9;

// The table row is titled "坡度(%)" while the sheets hold the slope as a ratio: 0.003 is
// written 0.3. An empty cell stays empty.
QString slopePercent(const CalcSheet &sheet, int row, int col) {
    if (sheet.text(row, col).isEmpty()) return {};
    return zf(sheet.number(row, col) * 100);
}

// How wide a text may be drawn: each character as wide as the text is high, a Chinese or
// full-width one half as wide again, times the width factor. SimSun's Latin characters
// take half an em and its Chinese ones an em, and no CAD program makes the em more than
// about 1.45 times the text's height, so a text kept within its span by this stays within
// it in every program.
double drawnWidth(const DrawText &t) {
    double ems = 0;
    for (const QChar c : t.text) ems += c.unicode() < 0x2E80 ? 1 : 1.5;
    return ems * t.height * t.widthFactor;
}

// Puts a text into the room from `left` to `right` on its base line: at its own place
// where it lies within, moved in where it would stand outside, and narrowed to the room
// where that is narrower than the text, so it never reaches over another span.
DrawText keptWithin(DrawText t, double left, double right) {
    if (!(right > left)) return t;
    double width = drawnWidth(t);
    if (width > right - left) {
        t.widthFactor *= (right - left) / width;
        width = right - left;
    }
    t.at.x = std::clamp(t.at.x, left, right - width);
    return t;
}

// What keeps a span's texts off the node lines and the diagonal that bound them, at most
// an eighth of the span.
constexpr double kTextMargin = 0.5;

// A depth the drawing computes from two levels, at the 3 decimals the sheets give their
// levels and depths: in binary, 64.02 - 58.09 is 5.92999999999999.
QString depthText(double metres) { return numberText(roundHalfEven(metres, 3)); }

}  // namespace

LevelSpan drawLine(std::vector<DrawEntity> &out, const ProfileLine &line, const CalcSheet &sheet, QStringView moduleKey,
                   double startGround) {
    const ProfileColumns col = profileColumns(moduleKey);
    const double base = line.rulerBase;
    LevelSpan span;
    const auto reach = [&span, base](const std::vector<DrawPoint> &points) {
        for (const DrawPoint &p : points) span.take(p.y / 10 + base);
    };
    auto number = [&sheet](int row, int c) { return sheet.number(row, c); };
    auto groundY = [base](double ground) { return 10 * ground - 10 * base; };
    const int first = line.firstRow;

    // The start manhole's floor at the invert where the first pipe leaves it; without one
    // (a sheet not computed) the manhole has no depth.
    const double startGroundY = groundY(startGround);
    const double startBottom = hasLeadingNumber(sheet.text(first, col.upperInvert))
                                   ? 10 * (number(first, col.upperInvert) - base)
                                   : startGroundY;
    out.emplace_back(polyline({{-2, startGroundY}, {-2, startBottom}, {2, startBottom}, {2, startGroundY}}, 1));
    reach(std::get<DrawPolyline>(out.back()).vertices);
    out.emplace_back(DrawLine{{0, 0}, {0, startGroundY}});
    out.emplace_back(text(QStringLiteral("0+0"), {6.5, kStationY}, 4, 0.6, kVertical));
    out.emplace_back(text(sheet.text(first, col.start), {2, kManholeNumberY}, 4, 0.7));
    out.emplace_back(text(numberText(startGround), {6.5, kGroundY}, 4, 0.65, kVertical));
    out.emplace_back(text(sheet.text(first, col.upperInvert), {6.5, kInvertY}, 4, 0.65, kVertical));
    out.emplace_back(text(depthText(startGround - number(first, col.upperInvert)), {6.5, kDepthY}, 4, 0.65, kVertical));

    double x = 0;  // the downstream node of the row
    double upstreamGround = startGroundY;
    for (std::size_t k = 0; k < line.rows.size(); ++k) {
        const int i = line.rows[k];
        // Outside the sheet, the row after the last one drawn reads as an empty row.
        const int next = k + 1 < line.rows.size() ? line.rows[k + 1] : ProfileLine::kNoRow;
        const double len = number(i, col.length);
        x += len;
        const double upstreamX = x - len;
        const double ground = groundY(number(i, col.ground));
        const double invert = 10 * (number(i, col.ground) - number(i, col.depth) - base);
        const double diameter = number(i, col.diameter);
        const double nextDiameter = number(next, col.diameter);
        const double fall = 10 * number(i, col.fall);

        // The leaving pipe starts lower than crown to crown with the pipe drawn arriving where
        // it is smaller (invert to invert) or, in a sewage network, where a pipe from a
        // branch arrives lower: then its own upstream invert says where.
        std::optional<double> leavingInvert;
        if (nextDiameter != 0 && !sheet.isEmpty(next, col.upperInvert)) {
            const double leaving = number(next, col.upperInvert);
            const double crownToCrown = number(i, col.lowerInvert) - (nextDiameter - diameter) / 1000;
            if (std::fabs(leaving - crownToCrown) > kSameLevel) leavingInvert = leaving;
        }

        // The manhole's bottom goes down by the increase in diameter when the leaving pipe
        // is larger (1 mm is 1/100 of a unit), or to where the leaving pipe starts.
        const double bottom = leavingInvert                 ? std::min(invert, 10 * (*leavingInvert - base))
                              : nextDiameter - diameter > 0 ? invert - (nextDiameter - diameter) / 100
                                                            : invert;
        out.emplace_back(polyline({{x - 2, ground}, {x - 2, bottom}, {x + 2, bottom}, {x + 2, ground}}, 1));
        reach(std::get<DrawPolyline>(out.back()).vertices);
        out.emplace_back(DrawLine{{x, kNodeLineFoot}, {x, ground}});
        out.emplace_back(DrawLine{{x, kSlopeRowFoot}, {upstreamX, 0}});
        out.emplace_back(DrawLine{{x, ground}, {upstreamX, upstreamGround}, kColourRed});
        reach({{x, ground}, {upstreamX, upstreamGround}});
        upstreamGround = ground;

        const double crown = invert + diameter / 100;
        DrawPolyline pipe =
            polyline({{x, invert}, {x, crown}, {upstreamX, crown + fall}, {upstreamX, invert + fall}}, 3);
        pipe.closed = true;
        pipe.colour = kColourBlue;
        reach(pipe.vertices);
        out.emplace_back(std::move(pipe));

        // The node's values stand right of its line, except at the last node drawn.
        const bool last = k + 1 == line.rows.size();
        const double xs = last ? x : x + 2.5;
        out.emplace_back(text(QStringLiteral("0+") + numberText(x), {xs, kStationY}, 4, 0.6, kVertical));
        out.emplace_back(text(sheet.text(i, col.end), {xs - 4, kManholeNumberY}, 4, 0.7));
        out.emplace_back(text(numberText(number(i, col.ground)), {xs, kGroundY}, 4, 0.65, kVertical));

        // Invert and depth: of the arriving pipe only, or of the arriving (left) and the
        // leaving pipe (right) where the diameter changes at the node or the leaving pipe
        // starts elsewhere.
        const QString arrivingInvert = sheet.text(i, col.lowerInvert);
        const QString arrivingDepth = sheet.text(i, col.depth);
        if (nextDiameter == diameter && !leavingInvert) {
            out.emplace_back(text(arrivingInvert, {xs, kInvertY}, 4, 0.65, kVertical));
            out.emplace_back(text(arrivingDepth, {xs, kDepthY}, 4, 0.65, kVertical));
        } else if (nextDiameter != 0) {
            const double leavingDepth = leavingInvert ? number(i, col.ground) - *leavingInvert
                                                      : number(i, col.depth) + nextDiameter / 1000 - diameter / 1000;
            out.emplace_back(text(arrivingInvert, {xs - 3.2, kInvertY}, 4, 0.65, kVertical));
            out.emplace_back(text(sheet.text(next, col.upperInvert), {xs + 3.2, kInvertY}, 4, 0.65, kVertical));
            out.emplace_back(text(arrivingDepth, {xs - 3.2, kDepthY}, 4, 0.65, kVertical));
            out.emplace_back(text(depthText(leavingDepth), {xs + 3.2, kDepthY}, 4, 0.65, kVertical));
        } else {
            out.emplace_back(text(arrivingInvert, {xs - 1, kInvertY}, 4, 0.65, kVertical));
            out.emplace_back(text(arrivingDepth, {xs - 1, kDepthY}, 4, 0.65, kVertical));
        }

        // The span's own texts stand over the span, between the node lines at its ends: the
        // end node and diameter in their row, the slope above the span's diagonal and the
        // length below it (the diagonal crosses the level y of the top row at diagonalX).
        const double margin = std::min(kTextMargin, len / 8);
        const auto diagonalX = [&](double y) { return upstreamX + len * y / kSlopeRowFoot; };
        const DrawText size = text(sheet.text(i, col.end) + u'-' + sheet.text(i, col.diameter),
                                   {xs - 9 - len / 2, kNumberDiameterY}, 4, 0.7);
        out.emplace_back(keptWithin(size, upstreamX + margin, x - margin));
        const DrawText slope = text(slopePercent(sheet, i, col.slope), {xs - 17, kSlopeY}, 4, 0.7);
        out.emplace_back(keptWithin(slope, diagonalX(kSlopeY) + margin, x - margin));
        const DrawText length = text(sheet.text(i, col.length), {xs + 4 - len, kLengthY}, 4, 0.7);
        out.emplace_back(keptWithin(length, upstreamX + margin, diagonalX(kLengthY + length.height) - margin));
    }
    return span;
}

}  // namespace quorvel::profile
