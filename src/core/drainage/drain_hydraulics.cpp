#include "core/drainage/drain_hydraulics.h"

#include "core/drainage/drain_hydraulics_tables.h"
#include "core/hydraulics/part_full_search.h"
#include "core/hydraulics/velocity_band.h"
#include "core/sheets/number_text.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace quorvel {

namespace {

const QString kNone = QStringLiteral("-");

std::optional<double> finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

QString shown3(double x) {
    const std::optional<double> v = finite(roundHalfEven(x, 3));
    return v ? zf(*v) : kNone;
}

}  // namespace

double drainHydraulicsFlow(const DrainHydraulicsInput &in) { return in.cubicMetresPerHour ? in.flow / 3.6 : in.flow; }

DrainHydraulicsCells computeDrainHydraulicsRow(const DrainHydraulicsInput &in, double diameterMm) {
    DrainHydraulicsCells out{kNone, kNone, kNone, kNone, kNone};
    if (const std::optional<double> fall = finite(in.slope * in.length)) out.fall = zf(*fall);

    const double d = diameterMm * 0.001;
    const bool pipe = d > 0 && in.roughness > 0 && in.slope >= 0 && std::isfinite(d) && std::isfinite(in.roughness) &&
                      std::isfinite(in.slope);
    if (!pipe) return out;

    // The filling comes from the solver of the drainage calculation, which answers every
    // flow up to the pipe's largest; a flow beyond that has no filling.
    if (const std::optional<PartFullSection> s = partFullSearch(d, in.roughness, in.slope, drainHydraulicsFlow(in))) {
        out.velocity = shown3(s->velocity);
        out.filling = shown3(s->filling);
    }

    // Full bore: R = D/4 and the whole circle; the flow is the velocity as shown times the area.
    const double w = roundHalfEven(manningVelocity(d / 4, in.roughness, in.slope), 3);
    if (!std::isfinite(w)) return out;
    out.fullVelocity = zf(w);
    if (const std::optional<double> q = finite(roundHalfEven(std::numbers::pi / 4 * d * d * w * 1000, 3)))
        out.fullFlow = numberText(*q);
    return out;
}

void recomputeDrainHydraulics(CalcSheet &grid, const DrainHydraulicsInput &in) {
    using Col = DrainHydraulicsCol;
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) {
        const DrainHydraulicsCells cells = computeDrainHydraulicsRow(in, drainSizeDiameter(grid.text(r, Col::Size)));
        grid.setText(r, Col::Velocity, cells.velocity);
        grid.setText(r, Col::Filling, cells.filling);
        grid.setText(r, Col::Fall, cells.fall);
        grid.setText(r, Col::FullVelocity, cells.fullVelocity);
        grid.setText(r, Col::FullFlow, cells.fullFlow);
    }
}

BandArea drainBandArea() {
    return {kDrainHydraulicsSizeRows, DrainHydraulicsCol::Count - 1, DrainHydraulicsCol::Velocity};
}

void emptyDrainHydraulics(CalcSheet &grid, bool bandOff) {
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r)
        for (int c = DrainHydraulicsCol::Velocity; c < DrainHydraulicsCol::Count; ++c) grid.setText(r, c, QString());
    paintVelocityBand(grid, drainBandArea(), bandOff, std::nullopt);
}

std::optional<DrainHydraulicsInput> readDrainHydraulics(const DrainHydraulicsRun &run, InputCheck &check) {
    using Box = DrainHydraulicsBox;
    const auto box = [&](int i) {
        return check.box(run.boxes[static_cast<std::size_t>(i)], kDrainHydraulicsInputs[static_cast<std::size_t>(i)]);
    };
    const std::optional<double> flow = box(Box::Flow);
    const std::optional<double> length = box(Box::Length);
    const std::optional<double> slope = box(Box::Slope);
    const std::optional<double> roughness = box(Box::Roughness);
    if (!flow || !length || !slope || !roughness) return std::nullopt;
    return DrainHydraulicsInput{*flow, run.cubicMetresPerHour, *length, *slope, *roughness};
}

namespace {

std::optional<VelocityBand> readBand(const DrainHydraulicsRun &run, InputCheck &check) {
    return readVelocityBand(check, run.bandOff, run.boxes[DrainHydraulicsBox::BandMin],
                            run.boxes[DrainHydraulicsBox::BandMax]);
}

std::optional<CalcMessage> refuse(CalcSheet &grid, const DrainHydraulicsRun &run, const InputCheck &check) {
    emptyDrainHydraulics(grid, run.bandOff);
    return check.message();
}

}  // namespace

std::optional<CalcMessage> runDrainHydraulics(CalcSheet &grid, const DrainHydraulicsRun &run) {
    InputCheck check;
    const std::optional<DrainHydraulicsInput> in = readDrainHydraulics(run, check);
    const std::optional<VelocityBand> band = readBand(run, check);
    CalcSheet::Batch batch(grid);
    if (check.failed()) return refuse(grid, run, check);
    recomputeDrainHydraulics(grid, *in);
    paintVelocityBand(grid, drainBandArea(), run.bandOff, band);
    return std::nullopt;
}

std::optional<CalcMessage> paintDrainHydraulicsBand(CalcSheet &grid, const DrainHydraulicsRun &run) {
    InputCheck check;
    const std::optional<VelocityBand> band = readBand(run, check);
    CalcSheet::Batch batch(grid);
    if (check.failed()) return refuse(grid, run, check);
    paintVelocityBand(grid, drainBandArea(), run.bandOff, band);
    return std::nullopt;
}

}  // namespace quorvel
