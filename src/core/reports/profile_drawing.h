#pragma once

// The longitudinal profile of an outdoor sewer line ("todwg" of the modules whose catalogue
// row names a profile: the storm and sewage sewers), computed from the module's sheet as
// its calculation left it.
//
// Drawing units: x is metres along the line, the first manhole at x = 0 and the node at
// the end of row k at the sum of the lengths of rows 1 to k; a level L is drawn at
// y = 10 * (L - rulerBase), ten times the horizontal scale. Left of x = 0 stand the
// elevation ruler (x -5.5 to -3.5, levels rulerBase to rulerBase + rulerMetres) and the
// title column of the data table; the table fills y 0 to -100 in seven rows. The ruler
// spans the levels of the line's manholes, pipes and ground, so none of them reaches
// into the table.
//
// Every sheet draws its segments in sheet order (the sewage sheet's rows with an end
// node; the storm sheets' rows with an end node, a length or an area; other rows are
// passed over): a segment whose length reads 0 or whose levels the sheet has not computed
// is left out and named, so that only what a run computed is drawn. A segment that does
// not start where the segment drawn before it ends starts a new line, drawn below the one
// before with its own ruler, table and stations: on the sewage sheet one that does not
// start at the end node of that segment, on the storm sheets, which chain their rows in
// row order, one that is not the row below it.

#include "core/outdoor/sewage_sheet.h"
#include "core/reports/profile_primitives.h"
#include "core/sheets/calc_message.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace quorvel {

class CalcSheet;

// Where the profile finds each quantity of a row: the storm sheets and the sewage sheet
// keep them in different columns.
struct ProfileColumns {
    int start;
    int end;
    int length;
    int diameter;
    int slope;
    int fall;
    int upperInvert;
    int lowerInvert;
    int ground;  // at the downstream node
    int depth;   // of the invert at the downstream node
};
// A module drawn from the sewage sheet (ProfileSheet::Sewage) reads its columns, every
// other key the storm sheets'.
ProfileColumns profileColumns(QStringView moduleKey);

// The level at the foot of a 15 m ruler, in whole metres, chosen from the ground level at
// the end of the first segment. Every level gets a base whose ruler (base to base + 15)
// holds it: the program's bands where they hold it, and the lowest whole ten that does
// between and beyond them. A line that reaches below this foot or above its top gets a
// ruler that spans it (ProfileLine::rulerBase, rulerMetres).
int profileRulerBase(double groundLevel);

// How far each profile of a sheet stands below the one before it, in drawing units: this
// far at least, and further where a profile reaches higher than its ruler or the one
// above it lower than its table, so that kProfileGap is left between what they draw.
inline constexpr double kProfileSpacing = 300;
inline constexpr double kProfileGap = 20;

// One profile: the rows drawn, in order, from the manhole at the start node of the first.
struct ProfileLine {
    int firstRow = 1;
    // After the last row drawn comes no pipe of the line: its node shows the arriving
    // pipe's invert and depth only.
    std::vector<int> rows;
    // The row whose downstream ground is the first manhole's; kNoRow: the start ground box.
    int groundRow = kNoRow;
    // The x of the table's right edge: the lengths summed in single precision.
    float length = 0;
    // The level at the ruler's foot and the ruler's height, in whole metres: the 15 m
    // above profileRulerBase of the first ground where the line lies within them, else
    // from the whole metre below its lowest level up to its highest (drawProfile).
    int rulerBase = 0;
    int rulerMetres = 15;
    // How far below its own coordinates the profile is drawn (0 for the first).
    double lowered = 0;

    static constexpr int kNoRow = -1;
};

// The segments that no profile draws, in sheet order.
struct ProfileLeftOut {
    std::vector<int> withoutLength;
    std::vector<int> withoutLevels;
};

// The profiles of the module's sheet; always at least one, which may draw no row. The
// segments left out go into `leftOut` when one is given.
std::vector<ProfileLine> profileLines(const CalcSheet &sheet, QStringView moduleKey, ProfileLeftOut *leftOut = nullptr);

struct ProfileDrawing {
    std::vector<DrawEntity> entities;  // in drawing order
    std::vector<ProfileLine> lines;    // from the top down
    ProfileLeftOut leftOut;

    // The one box, after the drawing, that names the segments left out; none when every
    // segment was drawn.
    std::optional<CalcMessage> leftOutMessage() const;
};

// The whole profile: ruler, table frame and titles, then the manholes, pipes, ground line
// and the table's values. `startGround` is the text of the module's start ground-level box
// (ProfileSpec::startGround: "始端地面标高(m)" of the storm panel, "起点地面标高" of the
// sewage panel).
ProfileDrawing drawProfile(const CalcSheet &sheet, QStringView moduleKey, QStringView startGround);

}  // namespace quorvel
