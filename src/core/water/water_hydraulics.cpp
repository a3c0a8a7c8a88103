#include "core/water/water_hydraulics.h"

#include "core/sheets/number_text.h"
#include "core/water/water_hydraulics_tables.h"

#include <cmath>

namespace quorvel {

namespace {

constexpr double kPi = 3.1415926;            // as the tables were computed
constexpr double kWaveSpeed = 1435;          // m/s in water
constexpr double kShevelevHigh = 0.0000107;  // v >= 1.2 m/s, MPa/m
constexpr double kShevelevLow = 0.00000912;  // v < 1.2 m/s
constexpr double kShevelevLimit = 1.2;

const QString kNone = QStringLiteral("-");

constexpr VelocityClass kClasses[] = {
    {"无", nullptr, nullptr},     {"给水管", "0.6", "1.8"},   {"消火栓管", "0.6", "2.5"},
    {"自动喷淋管", "1.2", "5.0"}, {"其他", nullptr, nullptr},
};

std::optional<double> finite(double x) {
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// Unit loss in MPa/m for the velocity as shown (Shevelev) or the flow (Hazen-Williams).
std::optional<double> unitLoss(const HydraulicsInput &in, double v, double d, double q) {
    if (in.formula == LossFormula::HazenWilliams) {
        if (q == 0) return 0.0;
        return finite(0.105 * std::pow(static_cast<double>(in.hazenC), -1.85) * std::pow(d, -4.87) * std::pow(q, 1.85));
    }
    if (v >= kShevelevLimit) return finite(kShevelevHigh * (v * v) / std::pow(d, 1.3));
    // The low-velocity form tends to 0 with v (as v^1.7), so no flow has no loss.
    if (v == 0) return 0.0;
    return finite(kShevelevLow * (v * v) * std::pow(1 + 0.867 / v, 0.3) / std::pow(d, 1.3));
}

}  // namespace

double hydraulicsFlow(const HydraulicsInput &in) { return in.cubicMetresPerHour ? in.flow / 3600 : in.flow * 0.001; }

HydraulicsCells computeHydraulicsRow(const HydraulicsInput &in, QStringView calcInner, QStringView outer) {
    HydraulicsCells out{kNone, kNone, kNone, kNone};
    const double dc = leadingNumber(calcInner);
    if (!(dc > 0)) return out;  // no bore, no row
    const double d = dc * 0.001;
    const double q = hydraulicsFlow(in);

    const auto v = finite(roundHalfEven(4 * q / (kPi * d * d), 3));
    if (!v) return out;
    out.velocity = zf(*v);

    if (const auto i = unitLoss(in, *v, d, q)) {
        const double shown = roundHalfEven(*i, 8);
        out.unitLoss = zf(shown);
        if (const auto loss = finite(shown * in.length)) out.headLoss = zf(*loss);
    }

    // The wall thickness comes from the outer diameter; a table without one has no hammer.
    const double e = (leadingNumber(outer) - dc) * 0.5;
    if (e > 0) {
        const double h = *v * kWaveSpeed * 0.001 / std::sqrt(1 + in.waveFactor * 0.01 * dc / e);
        if (const auto shown = finite(roundHalfEven(h, 3))) out.hammer = zf(*shown);
    }
    return out;
}

void recomputeHydraulics(CalcSheet &grid, const HydraulicsInput &in) {
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= kHydraulicsSizeRows; ++r) {
        const HydraulicsCells cells =
            computeHydraulicsRow(in, grid.text(r, kHydraulicsCalcInner), grid.text(r, kHydraulicsOuter));
        grid.setText(r, kHydraulicsVelocity, cells.velocity);
        grid.setText(r, kHydraulicsUnitLoss, cells.unitLoss);
        grid.setText(r, kHydraulicsHeadLoss, cells.headLoss);
        grid.setText(r, kHydraulicsHammer, cells.hammer);
    }
}

void emptyWaterHydraulics(CalcSheet &grid, bool bandOff) {
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= kHydraulicsSizeRows; ++r)
        for (int c : {kHydraulicsVelocity, kHydraulicsUnitLoss, kHydraulicsHeadLoss, kHydraulicsHammer})
            grid.setText(r, c, QString());
    paintVelocityBand(grid, waterBandArea(), bandOff, std::nullopt);
}

std::optional<HydraulicsInput> readWaterHydraulics(const WaterHydraulicsRun &run, InputCheck &check) {
    using Box = WaterHydraulicsBox;
    const auto box = [&](int i) {
        return check.box(run.boxes[static_cast<std::size_t>(i)], kWaterHydraulicsInputs[static_cast<std::size_t>(i)]);
    };
    const std::optional<double> flow = box(Box::Flow);
    const std::optional<double> length = box(Box::Length);
    if (!flow || !length) return std::nullopt;
    HydraulicsInput in;
    in.flow = *flow;
    in.cubicMetresPerHour = run.cubicMetresPerHour;
    in.length = *length;
    in.formula = run.formula;
    in.waveFactor = run.waveFactor;
    in.hazenC = run.hazenC;
    return in;
}

std::optional<CalcMessage> runWaterHydraulics(CalcSheet &grid, const WaterHydraulicsRun &run) {
    using Box = WaterHydraulicsBox;
    InputCheck check;
    const std::optional<HydraulicsInput> in = readWaterHydraulics(run, check);
    const std::optional<VelocityBand> band =
        readVelocityBand(check, run.bandOff, run.boxes[Box::BandMin], run.boxes[Box::BandMax]);
    CalcSheet::Batch batch(grid);
    if (check.failed()) {
        emptyWaterHydraulics(grid, run.bandOff);
        return check.message();
    }
    recomputeHydraulics(grid, *in);
    paintVelocityBand(grid, waterBandArea(), run.bandOff, band);
    return std::nullopt;
}

std::span<const VelocityClass> waterVelocityClasses() { return kClasses; }

BandArea waterBandArea() { return {kHydraulicsSizeRows, kHydraulicsGridCols - 1, kHydraulicsVelocity}; }

}  // namespace quorvel
