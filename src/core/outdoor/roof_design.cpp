#include "core/outdoor/roof_design.h"

#include "core/sheets/number_text.h"

#include <QString>
#include <cmath>
#include <span>

namespace quorvel {

namespace {

// π as the design's formulas take it.
constexpr double kPi = 3.1415926;

std::size_t seriesIndex(RoofSeries series) { return static_cast<std::size_t>(series); }

std::span<const RoofDiameterRow> diameterBands(RoofSeries series) {
    switch (series) {
        case RoofSeries::Stainless:
            return kRoofStainlessBands;
        case RoofSeries::Hdpe:
            return kRoofHdpeBands;
        case RoofSeries::CastIron:
            break;
    }
    return kRoofCastIronBands;
}

std::span<const RoofCheckRow> checkBands(RoofSeries series) {
    switch (series) {
        case RoofSeries::Stainless:
            return kRoofStainlessCheck;
        case RoofSeries::Hdpe:
            return kRoofHdpeCheck;
        case RoofSeries::CastIron:
            break;
    }
    return kRoofCastIronCheck;
}

}  // namespace

RoofSeries roofSeries(QStringView material) {
    if (material == QStringLiteral("不锈钢(SS)管")) return RoofSeries::Stainless;
    if (material == QStringLiteral("高密度聚乙烯(HDPE)管")) return RoofSeries::Hdpe;
    return RoofSeries::CastIron;
}

std::optional<int> roofBore(QStringView label) {
    for (const RoofBoreRow &row : kRoofBoreTable)
        if (label == QLatin1String(row.label)) return row.tenths;
    return std::nullopt;
}

std::optional<double> roofRequiredDiameter(double flow, double velocity) {
    if (!(flow >= 0) || !(velocity > 0)) return std::nullopt;
    return roundHalfEven(1000 * std::sqrt(0.004 * flow / kPi / velocity), 2);
}

std::optional<const char *> roofDesignLabel(double state, double flow, RoofSeries series) {
    const std::size_t k = seriesIndex(series);
    if (state == 0) {
        if (flow >= 0)
            for (const RoofRiserRow &row : kRoofRiserBands)
                if (flow <= row.upTo) return row.labels[k];
        return kRoofRiserBeyond[k];
    }
    if (state != 1 && state != 2 && state != 3) return std::nullopt;
    const auto d = roofRequiredDiameter(flow, kRoofDesignVelocity[static_cast<std::size_t>(state) - 1][k]);
    if (!d) return std::nullopt;
    return roofDiameterLabel(*d, state, series);
}

std::optional<const char *> roofDiameterLabel(double diameter, double state, RoofSeries series) {
    const std::span<const RoofDiameterRow> bands = diameterBands(series);
    if (!(diameter >= roofBoreMm(bands.front().label))) return std::nullopt;
    for (const RoofDiameterRow &row : bands)
        if (&row == &bands.back() || diameter <= roofBoreMm(row.nextLabel))
            return state == 3 ? row.nextLabel : row.label;
    return std::nullopt;
}

std::optional<const char *> roofCheckLabel(double size, RoofSeries series) {
    if (!(size >= kRoofSmallestCheckSize)) return std::nullopt;
    for (const RoofCheckRow &row : checkBands(series))
        if (row.upTo == 0 || size <= row.upTo) return row.label;
    return std::nullopt;
}

double roofVelocity(double flow, int boreTenths) {
    const double d = 0.0001 * boreTenths;
    return 0.004 * flow / kPi / (d * d);
}

std::optional<double> roofUnitLoss(double flow, int boreTenths, double hazenWilliams) {
    if (!(flow >= 0) || !(hazenWilliams > 0)) return std::nullopt;
    return 105 * std::pow(hazenWilliams, -1.85) * std::pow(0.0001 * boreTenths, -4.87) * std::pow(0.001 * flow, 1.85);
}

}  // namespace quorvel
