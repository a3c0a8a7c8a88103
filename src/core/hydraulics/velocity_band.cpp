/*
 * Finds a pipe class by its list text and reads the two band boxes through an InputCheck. It then
 * paints a size table's rows grey, band-coloured or white, according to the band and the off
 * switch.
 */
#include "core/hydraulics/velocity_band.h"

#include "core/sheets/number_text.h"

namespace quorvel {

const VelocityClass *velocityClassOf(std::span<const VelocityClass> classes, QStringView name) {
    // The first match wins; names are compared after their UTF-8 text is decoded.
    for (const VelocityClass &c : classes)
        if (QString::fromUtf8(c.name) == name) return &c;
    return nullptr;
}

std::optional<VelocityBand> readVelocityBand(InputCheck &check, QStringView min, QStringView max) {
    // Both boxes are read before either is tested, so a bad minimum does not hide a bad maximum
    // from the check.
    const std::optional<double> low = check.box(min, kBandMinInput);
    const std::optional<double> high = check.box(max, kBandMaxInput);
    if (!low || !high) return std::nullopt;
    return VelocityBand{*low, *high};
}

std::optional<VelocityBand> readVelocityBand(InputCheck &check, bool off, QStringView min, QStringView max) {
    if (off) return std::nullopt;
    return readVelocityBand(check, min, max);
}

void paintVelocityBand(CalcSheet &grid, const BandArea &area, bool off, const std::optional<VelocityBand> &band) {
    if (band) {
        paintVelocityBand(grid, area, off, band->min, band->max);
        return;
    }
    CalcSheet::Batch batch(grid);
    grid.setBackground(1, 1, area.rows, area.lastCol, off ? WhiteCellColor : ToolGridGrey);
}

void paintVelocityBand(CalcSheet &grid, const BandArea &area, bool off, double min, double max) {
    CalcSheet::Batch batch(grid);
    if (off) {
        grid.setBackground(1, 1, area.rows, area.lastCol, WhiteCellColor);
        return;
    }
    grid.setBackground(1, 1, area.rows, area.lastCol, ToolGridGrey);
    for (int r = 1; r <= area.rows; ++r) {
        const QString v = grid.text(r, area.velocityCol);
        if (v.isEmpty() || v == u"-") continue;  // no velocity, no band
        // Only the leading number counts, and both bounds are inclusive. With a band of 0.6 to
        // 1.2, a cell reading "1.2" is highlighted.
        const double speed = leadingNumber(v);
        if (min <= speed && speed <= max) grid.setBackground(r, 1, r, area.lastCol, InBandColor);
    }
}

}  // namespace quorvel
