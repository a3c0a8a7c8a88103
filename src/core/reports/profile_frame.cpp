// The profile's frame: the elevation ruler and its labels, the data table's grid and row
// titles, and the choice of the ruler's foot.

#include "core/outdoor/storm_sheet.h"
#include "core/reports/profile_messages.h"
#include "core/reports/profile_parts.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_failures.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

namespace quorvel {

namespace {

constexpr double kTableLeft = -50;
constexpr double kTableBottom = -100;
// The table's inner horizontal lines, from the bottom up.
constexpr double kTableRowLines[] = {-84, -68, -52, -36, -24, -12};
constexpr int kRulerMetres = 15;
// A ruler of more metres than this would stand for a level typed in error (no sewer line
// falls a kilometre); such a line keeps the ruler of its first ground.
constexpr double kMostRulerMetres = 1000;
// Nothing drawn comes closer than this to the table's top line (the cells hold millimetres).
constexpr double kAboveTable = 0.001;

// The lowest whole ten whose ruler holds the level: the ground then stands more than 5 and
// at most 15 m above the ruler's foot, as the program's bands above 5 m place it.
// Levels beyond two million kilometres are kept at that, so the base stays a whole number.
constexpr double kFarthestLevel = 2e9;
int lowestTenHolding(double level) {
    const double kept = std::clamp(level, -kFarthestLevel, kFarthestLevel);
    return static_cast<int>(10 * std::ceil((kept - kRulerMetres) / 10));
}

}  // namespace

ProfileColumns profileColumns(QStringView moduleKey) {
    if (profile::isSewage(moduleKey))
        return {SewageCol::Start,  SewageCol::End,  SewageCol::Length,      SewageCol::Diameter,
                SewageCol::Slope,  SewageCol::Fall, SewageCol::UpperInvert, SewageCol::LowerInvert,
                SewageCol::Ground, SewageCol::Depth};
    return {StormCol::Start, StormCol::End,         StormCol::Length,      StormCol::Diameter, StormCol::Slope,
            StormCol::Fall,  StormCol::UpperInvert, StormCol::LowerInvert, StormCol::Ground,   StormCol::Depth};
}

int profileRulerBase(double v) {
    // The program's bands below 5 m, each reaching up to where the next begins, so that
    // no level falls between two of them (-35.0005 once matched none and took 200).
    if (v < -40) return lowestTenHolding(v);
    if (v < -35) return -40;
    if (v < -25) return -35;
    if (v < -20) return -30;
    if (v < -15) return -25;
    if (v < -10) return -20;
    if (v <= -0.501) return -15;
    if (v < 0) return -10;
    if (v <= 5) return -5;
    // 5.1 to 15 takes 0, 15.1 to 25 takes 10, ... 175.1 to 185 takes 170, and the levels
    // between those bands join the band above. Up to 190 the program's 190 would leave
    // the level below the ruler's foot, and beyond 215 its 200 below the ground.
    if (v < 190) return lowestTenHolding(v);
    if (v <= 200) return 190;
    if (v <= 215) return 200;
    return lowestTenHolding(v);
}

std::vector<ProfileLine> profileLines(const CalcSheet &sheet, QStringView moduleKey, ProfileLeftOut *leftOut) {
    const ProfileColumns col = profileColumns(moduleKey);
    const bool sewage = profile::isSewage(moduleKey);
    std::vector<ProfileLine> lines(1);
    const auto addLength = [&sheet, &col](ProfileLine &line, int r) {
        line.length = static_cast<float>(static_cast<double>(line.length) + sheet.number(r, col.length));
    };
    // A segment of the sewage sheet has an end node; a storm row is one when it has an end
    // node, a length or an area, since the automatic design reads no node numbers.
    const auto isSegment = [&](int r) {
        if (namesNode(sheet.text(r, col.end))) return true;
        return !sewage &&
               (!sheet.text(r, col.length).trimmed().isEmpty() || !sheet.text(r, StormCol::Area).trimmed().isEmpty());
    };
    // A sewage line that starts where a segment ends takes that segment's ground, the
    // first in row order.
    QHash<QString, int> firstEndingAt;
    if (sewage)
        for (int r = 1; r <= sheet.lastRow(); ++r)
            if (namesNode(sheet.text(r, col.end))) {
                int &first = firstEndingAt[nodeKey(sheet.text(r, col.end))];
                if (!first) first = r;
            }
    // A segment continues the line drawn when it starts where the segment drawn before it
    // ends: by the node numbers on the sewage sheet, by the row order on the storm sheets.
    const auto continues = [&](int r, int previous) {
        return sewage ? sameNode(sheet.text(r, col.start), sheet.text(previous, col.end)) : r == previous + 1;
    };
    const auto groundRow = [&](int r) {
        const int ground =
            sewage ? firstEndingAt.value(nodeKey(sheet.text(r, col.start))) : (r > 1 && isSegment(r - 1) ? r - 1 : 0);
        return ground ? ground : ProfileLine::kNoRow;
    };
    // A segment is drawn from the levels its run computed; one without a length or
    // without levels has nothing to stand on, and the segments after it are drawn.
    const auto hasLevels = [&sheet, &col](int r) {
        return hasLeadingNumber(sheet.text(r, col.upperInvert)) && hasLeadingNumber(sheet.text(r, col.lowerInvert)) &&
               hasLeadingNumber(sheet.text(r, col.depth));
    };
    ProfileLeftOut unused;
    ProfileLeftOut &out = leftOut ? *leftOut : unused;
    int previous = 0;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (!isSegment(r)) continue;
        if (sheet.number(r, col.length) == 0) {
            out.withoutLength.push_back(r);
            continue;
        }
        if (!hasLevels(r)) {
            out.withoutLevels.push_back(r);
            continue;
        }
        if (!previous || !continues(r, previous)) {
            if (previous) lines.emplace_back();
            lines.back().firstRow = r;
            lines.back().groundRow = groundRow(r);
        }
        lines.back().rows.push_back(r);
        addLength(lines.back(), r);
        previous = r;
    }
    for (ProfileLine &line : lines)
        line.rulerBase =
            profileRulerBase(sheet.number(line.rows.empty() ? line.firstRow : line.rows.front(), col.ground));
    return lines;
}

namespace profile {

std::vector<double> lineweight(int kind, std::size_t vertexCount) {
    std::size_t segments = 1;
    double width = 0.1;
    switch (kind) {
        case 1:
            segments = 3, width = 0.5;
            break;
        case 2:
            width = 0.3;
            break;
        case 3:
            segments = 4, width = 0.5;
            break;
        case 4:
            width = 1;
            break;
        default:
            break;
    }
    std::vector<double> widths(vertexCount, 0.0);
    for (std::size_t k = 0; k < segments && k < vertexCount; ++k) widths[k] = width;
    return widths;
}

DrawPolyline polyline(std::initializer_list<DrawPoint> vertices, int kind) {
    DrawPolyline p;
    p.vertices.assign(vertices);
    p.widths = lineweight(kind, p.vertices.size());
    return p;
}

DrawText text(QString content, DrawPoint at, double height, double widthFactor, double rotation) {
    DrawText t;
    t.text = std::move(content);
    t.at = at;
    t.height = height;
    t.widthFactor = widthFactor;
    t.rotation = rotation;
    return t;
}

void drawFrame(std::vector<DrawEntity> &out, const ProfileLine &line, QStringView moduleKey) {
    const double right = static_cast<double>(line.length);

    // The ruler: one solid bar per metre, alternating between its halves (the lowest on
    // the left), between two edge lines.
    const int metres = line.rulerMetres;
    for (int k = 0; k < metres; ++k) {
        const double x = k % 2 == 0 ? -5 : -4;
        out.emplace_back(polyline({{x, 10.0 * k}, {x, 10.0 * k + 10}}, 4));
    }
    out.emplace_back(DrawLine{{-5.5, 0}, {-5.5, 10.0 * metres}});
    out.emplace_back(DrawLine{{-3.5, 0}, {-3.5, 10.0 * metres}});

    // The table: the title column's edges, the right edge, the bottom, the top and the
    // lines between the rows.
    out.emplace_back(DrawLine{{kTableLeft, kTableBottom}, {kTableLeft, 0}});
    out.emplace_back(DrawLine{{0, kTableBottom}, {0, 0}});
    out.emplace_back(DrawLine{{right, kTableBottom}, {right, 0}});
    out.emplace_back(DrawLine{{kTableLeft, kTableBottom}, {right, kTableBottom}});
    out.emplace_back(DrawLine{{kTableLeft, 0}, {right, 0}});
    for (double y : kTableRowLines) out.emplace_back(DrawLine{{kTableLeft, y}, {right, y}});

    // Row titles, from the bottom row up; the top row's two titles sit either side of a
    // diagonal.
    const QString manholeTitle = isSewage(moduleKey) ? QStringLiteral("污水检查井号") : QStringLiteral("雨水检查井号");
    const std::pair<QString, DrawPoint> titles[] = {
        {QStringLiteral("桩   号"), {-37, -95}},       {manholeTitle, {-42, -79}},
        {QStringLiteral("地面高程"), {-37, -63}},      {QStringLiteral("管内底高程"), {-39, -47}},
        {QStringLiteral("管内底埋深(m)"), {-45, -33}}, {QStringLiteral("检查井编号-管径"), {-46, -21}},
    };
    for (const auto &[title, at] : titles) out.emplace_back(text(title, at, 7, 0.7));
    out.emplace_back(DrawLine{{kTableLeft, 0}, {0, -12}});
    out.emplace_back(text(QStringLiteral("管长(m)"), {-45, -10}, 4, 0.7));
    out.emplace_back(text(QStringLiteral("坡度(%)"), {-20, -6}, 4, 0.7));

    // The ruler's labels: the level of each metre mark above its foot.
    for (int i = 1; i <= metres; ++i)
        out.emplace_back(text(numberText(static_cast<float>(line.rulerBase + i)), {-14, 10.0 * i - 2.5}, 4, 0.6));
}

}  // namespace profile

namespace {

void moveDown(DrawPoint &p, double dy) { p.y -= dy; }

// The lowest and the highest point of what the entities from `first` on draw: a text
// stands on its base line and reaches up its height, or, standing on end, its length.
struct YExtent {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
};
YExtent yExtent(const std::vector<DrawEntity> &entities, std::size_t first) {
    YExtent e;
    const auto reach = [&e](double low, double high) {
        e.lowest = std::min(e.lowest, low);
        e.highest = std::max(e.highest, high);
    };
    for (std::size_t k = first; k < entities.size(); ++k) {
        std::visit(
            [&reach](const auto &x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, DrawLine>) {
                    reach(std::min(x.from.y, x.to.y), std::max(x.from.y, x.to.y));
                } else if constexpr (std::is_same_v<T, DrawPolyline>) {
                    for (const DrawPoint &p : x.vertices) reach(p.y, p.y);
                } else {
                    const double up = x.rotation == profile::kVertical
                                          ? x.height * x.widthFactor * static_cast<double>(x.text.size())
                                          : x.height;
                    reach(x.at.y, x.at.y + up);
                }
            },
            entities[k]);
    }
    return e;
}

// The ruler of a line whose levels span `levels`: the foot chosen from its first ground
// where the whole line stands above it, else the whole metre below the line's lowest
// level, so that no manhole, pipe or ground line reaches into the table; 15 m high, or up
// to the line's highest level where that is further.
void fitRuler(ProfileLine &line, const profile::LevelSpan &levels) {
    double base = line.rulerBase;
    if (!(levels.lowest >= base + kAboveTable)) base = std::floor(levels.lowest - kAboveTable);
    const double top = std::max(base + kRulerMetres, std::ceil(levels.highest - kAboveTable));
    if (!(top - base <= kMostRulerMetres) || std::fabs(base) > kFarthestLevel) return;
    line.rulerBase = static_cast<int>(base);
    line.rulerMetres = static_cast<int>(top - base);
}

// Moves the entities from `first` on down by dy.
void moveDown(std::vector<DrawEntity> &entities, std::size_t first, double dy) {
    for (std::size_t k = first; k < entities.size(); ++k) {
        std::visit(
            [dy](auto &e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, DrawLine>) {
                    moveDown(e.from, dy);
                    moveDown(e.to, dy);
                } else if constexpr (std::is_same_v<T, DrawPolyline>) {
                    for (DrawPoint &p : e.vertices) moveDown(p, dy);
                } else {
                    moveDown(e.at, dy);
                }
            },
            entities[k]);
    }
}

}  // namespace

ProfileDrawing drawProfile(const CalcSheet &sheet, QStringView moduleKey, QStringView startGround) {
    ProfileDrawing drawing;
    drawing.lines = profileLines(sheet, moduleKey, &drawing.leftOut);
    const double startGroundLevel = leadingNumber(startGround);
    const int groundCol = profileColumns(moduleKey).ground;
    double lowestAbove = 0;  // the lowest point of the profile above, as drawn
    for (std::size_t k = 0; k < drawing.lines.size(); ++k) {
        ProfileLine &line = drawing.lines[k];
        const std::size_t first = drawing.entities.size();
        const double ground =
            line.groundRow == ProfileLine::kNoRow ? startGroundLevel : sheet.number(line.groundRow, groundCol);
        // The levels come from the line as drawn; drawn once to find them, then on its ruler.
        std::vector<DrawEntity> trial;
        fitRuler(line, profile::drawLine(trial, line, sheet, moduleKey, ground));
        profile::drawFrame(drawing.entities, line, moduleKey);
        profile::drawLine(drawing.entities, line, sheet, moduleKey, ground);
        const YExtent extent = yExtent(drawing.entities, first);
        if (k > 0) {
            const ProfileLine &above = drawing.lines[k - 1];
            line.lowered = std::max(above.lowered + kProfileSpacing, extent.highest - lowestAbove + kProfileGap);
            moveDown(drawing.entities, first, line.lowered);
        }
        lowestAbove = extent.lowest - line.lowered;
    }
    return drawing;
}

std::optional<CalcMessage> ProfileDrawing::leftOutMessage() const {
    QStringList lines;
    const MessageSpec *id = nullptr;
    for (const auto &[spec, rows] : {std::pair{&ProfileMessage::WithoutLength, &leftOut.withoutLength},
                                     std::pair{&ProfileMessage::WithoutLevels, &leftOut.withoutLevels}}) {
        if (rows->empty()) continue;
        if (!id) id = spec;
        lines << CalcMessage::of(*spec, rowListText(*rows)).text;
    }
    if (!id) return std::nullopt;
    CalcMessage message = CalcMessage::of(*id);
    message.text = lines.join(u'\n');
    return message;
}

}  // namespace quorvel
