#pragma once

// The velocity band of the pipe-hydraulics dialogs: the rows of a size table whose
// velocity lies within a band are highlighted, and a list of pipe classes fills the
// band's two boxes.

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"

#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// Colours of the result cells: grey, rows in the velocity band, and white when the band
// is switched off.
inline constexpr Rgb ToolGridGrey{0xDF, 0xDF, 0xDF};
inline constexpr Rgb InBandColor{0xFF, 0xE0, 0xE0};

// A pipe class of the band list. A class with a band writes it into the band boxes; "无"
// switches the highlight off; "其他" keeps the band as typed.
struct VelocityClass {
    const char *name;
    const char *min;  // nullptr: the band boxes stay as they are
    const char *max;
};
// The list text that switches the highlight off.
inline constexpr const char *kNoVelocityClass = "无";

// The class of that list text among `classes`, or nullptr.
const VelocityClass *velocityClassOf(std::span<const VelocityClass> classes, QStringView name);

// Where a size table holds its results: rows 1 to `rows`, columns 1 to `lastCol`, the
// velocity in `velocityCol`.
struct BandArea {
    int rows = 0;
    int lastCol = 0;
    int velocityCol = 1;
};

// The band boxes as a run reads them, in m/s. A velocity is shown to 3 decimals, so a
// limit nearer 0 than that is none; 0 is a fine least velocity, not a greatest.
inline constexpr InputSpec kBandMinInput{"速度显亮范围的最小值", atLeastZero(1e9, 0.001)};
inline constexpr InputSpec kBandMaxInput{"速度显亮范围的最大值", aboveZero(1e9, 0.001)};

struct VelocityBand {
    double min = 0;
    double max = 0;
};
// The band the two boxes hold; each box that cannot be taken is named in `check`.
std::optional<VelocityBand> readVelocityBand(InputCheck &check, QStringView min, QStringView max);
// The same where the band may be switched off: none, and nothing read, when `off`.
std::optional<VelocityBand> readVelocityBand(InputCheck &check, bool off, QStringView min, QStringView max);

// Paints the results grey and the rows whose velocity v has min <= v <= max in the band
// colour; everything white when `off`. A row without a velocity ("-") is never in the band.
void paintVelocityBand(CalcSheet &grid, const BandArea &area, bool off, double min, double max);
// The same for a band that may be missing: without one no row is in the band.
void paintVelocityBand(CalcSheet &grid, const BandArea &area, bool off, const std::optional<VelocityBand> &band);

}  // namespace quorvel
