#include "core/outdoor/sewage_design.h"

#include "core/hydraulics/part_full_flow.h"
#include "core/hydraulics/part_full_search.h"
#include "core/outdoor/manhole_levels.h"
#include "core/outdoor/peak_factor.h"
#include "core/outdoor/pipe_candidates.h"
#include "core/outdoor/storm_hydraulics.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

namespace quorvel {

std::optional<int> sewageRoughnessThousandths(QStringView material) {
    for (const SewageRoughnessRow &row : kSewageRoughnessTable)
        if (material == QString::fromUtf8(row.material)) return row.thousandths;
    return std::nullopt;
}

double sewageMaxVelocity(QStringView material) {
    for (const SewageRoughnessRow &row : kSewageRoughnessTable)
        if (material == QString::fromUtf8(row.material)) return row.maxVelocity;
    return kNonMetalPipeMaxVelocity;
}

double sewageAverageFlow(float quota, double population) {
    return roundHalfEven(static_cast<double>(quota) * population / 86400, 3);
}

double sewagePeakFactor(double averageFlow) { return roundHalfEven(peakFactorCurve(averageFlow), 3); }

double sewageDomesticFlow(float quota, double population) {
    const double average = sewageAverageFlow(quota, population);
    return roundHalfEven(average * sewagePeakFactor(average), 3);
}

float sewageLadderBound(double base, int thousandths) {
    return static_cast<float>(base * 0.013 / (thousandths * 0.001));
}

SewagePipe sewageLadderPipe(float q, int thousandths) {
    if (!(q >= 0)) return kSewageBeyondLadder;
    for (const SewageLadderRow &row : kSewageSizeLadder)
        if (sewageLadderBound(row.bound, thousandths) >= q) return row.pipe;
    return kSewageBeyondLadder;
}

double sewageStandardSlope(double diameter) {
    if (diameter == 200) return 0.004;
    if (diameter >= 201 && diameter <= 300) return 0.003;
    if (diameter >= 301 && diameter <= 500) return 0.002;
    if (diameter >= 600) return 0.0015;
    return 0.004;
}

double sewageStandardFilling(double diameter) {
    if (diameter >= 200 && diameter <= 300) return 0.6;
    if (diameter == 400) return 0.7;
    if (diameter >= 500 && diameter <= 900) return 0.75;
    if (diameter > 900) return 0.8;
    return 0.5;
}

std::optional<SewageCheck> sewageFlowCheck(double diameter, double filling, double slope, double n) {
    if (!(diameter >= 0) || !(slope >= 0) || !(n > 0) || !(filling > 0 && filling < 1)) return std::nullopt;
    const auto s = arcsin(std::sqrt(filling));
    if (!s) return std::nullopt;
    const auto theta = static_cast<float>(4 * *s);
    const double t = theta;
    const auto radius = static_cast<float>(diameter * (1 - std::sin(t) / t) / 4000);
    const auto velocity = static_cast<float>(
        roundHalfEven(std::pow(static_cast<double>(radius), 0.666666666666667) * std::sqrt(slope) / n, 3));
    const double d = diameter / 1000;
    const auto capacity =
        static_cast<float>(roundHalfEven(d * d * (1000 * static_cast<double>(velocity)) * (t - std::sin(t)) / 8, 3));
    if (!std::isfinite(velocity) || !std::isfinite(capacity)) return std::nullopt;
    return SewageCheck{velocity, capacity};
}

namespace {

// The central angle at which a pipe of diameter d (m) runs with a wetted section of
// `area` m² (d²/8·(θ − sin θ), rising with θ); none for an area of 0 or beyond the full
// pipe.
std::optional<double> angleOfSection(double d, double area) {
    const double full = d * d / 8;
    if (!(area > 0) || !(area < full * 2 * std::numbers::pi)) return std::nullopt;
    // θ − sin θ = a inverted as a series in x = (6a)^(1/3), then Newton, kept in (0, 2π).
    const double x = std::cbrt(6 * area / full);
    double theta = std::min(x + x * x * x / 60 + std::pow(x, 5) / 1400, 2 * std::numbers::pi);
    for (int step = 0; step < 50; ++step) {
        const double f = full * (theta - std::sin(theta)) - area;
        const double slope = full * (1 - std::cos(theta));
        if (!(slope > 0)) break;
        const double next = std::clamp(theta - f / slope, theta / 2, (theta + 2 * std::numbers::pi) / 2);
        if (std::abs(next - theta) < 1e-10) return next;
        theta = next;
    }
    return theta;
}

// The least velocity that the sheet, to three decimals, shows as kSewageMinVelocity.
constexpr double kShownAsMinVelocity = kSewageMinVelocity - 0.0005;

constexpr int kLadderRows = static_cast<int>(std::size(kSewageSizeLadder));
constexpr int kSizes = static_cast<int>(kSewageSizes);

SewagePipe sizeAt(int i) { return i < kLadderRows ? kSewageSizeLadder[i].pipe : kSewageBeyondLadder; }
int diameterAt(int i) { return sizeAt(i).diameter; }
// The least slope of a diameter, in ten-thousandths.
int leastK(int i) { return static_cast<int>(std::lround(sizeAt(i).slope * 10000)); }
double slopeOf(int k) { return k / 10000.0; }

// What a diameter carries at its standard filling on its least slope, L/s: the ladder's
// bound, and for D2500, which the ladder has none for, the same by Manning.
float leastSlopeCapacity(int i, int thousandths) {
    if (i < kLadderRows) return sewageLadderBound(kSewageSizeLadder[i].bound, thousandths);
    const double d = diameterAt(i) / 1000.0;
    const double theta = fillingAngle(sewageStandardFilling(diameterAt(i))).value_or(0);
    return static_cast<float>(partFullFlow(d, thousandths * 0.001, slopeOf(leastK(i)), theta).flow);
}

// ... and on a slope of k ten-thousandths, from what it carries on its least slope.
float capacityAt(int i, int k, float least) {
    if (k == leastK(i)) return least;
    return static_cast<float>(static_cast<double>(least) * std::sqrt(static_cast<double>(k) / leastK(i)));
}

// The hydraulic radius of a diameter at its standard filling, m.
double standardRadius(int i) {
    return partFullRadius(diameterAt(i) / 1000.0, fillingAngle(sewageStandardFilling(diameterAt(i))).value_or(0));
}

// The steepest slope at which the diameter runs at its standard filling no faster than
// the greatest velocity; never below its least slope.
int steepestK(int i, int thousandths, double maxVelocity) {
    const double n = thousandths * 0.001;
    const double radius = standardRadius(i);
    const double root = maxVelocity * n / std::pow(radius, 0.666666666666667);
    auto k = static_cast<int>(std::floor(root * root * 10000 + 1e-9));
    while (k > leastK(i) && manningVelocity(radius, n, slopeOf(k)) > maxVelocity) --k;
    return std::max(k, leastK(i));
}

class SewageLayout {
public:
    SewageLayout(const SewageSegment &seg, int thousandths, const std::array<SewageSizeLimits, kSewageSizes> &limits)
        : m(seg), m_thousandths(thousandths), m_limits(limits) {}

    SewageLaidPipe lay() const {
        int first = 0;
        if (m.arrival) {
            while (first + 1 < kSizes && diameterAt(first) < m.arrival->largestDiameter) ++first;
            first = std::max(0, first - 2);
        }
        // Of the diameters that carry the flow, the one that ends highest; those that run
        // at the self-cleansing velocity first, and only where none does, the others.
        ShallowestCandidate cleansed;
        ShallowestCandidate carrying;
        // A larger pipe spreads the same flow thinner, so it needs a steeper slope for the
        // same velocity while its steepest is flatter: once one diameter cannot run the flow
        // at 0.6 m/s, no larger one can.
        bool cleansable = true;
        for (int i = first; i < kSizes; ++i) {
            const double upper = upperLimit(i);
            if (cleansed.best() && !cleansed.mayEndHigher(upper)) break;
            const Size at = sizeOf(i, upper);
            const std::optional<int> k = carryingK(i, at);
            if (!k) continue;
            const PipeCandidate carries = candidate(i, *k, at);
            carrying.offer(carries);
            // A steeper slope ends no higher: a pipe that cannot end higher on the slope
            // that carries the flow is not worth running at the self-cleansing velocity.
            if (!cleansable || !cleansed.mayEndHigher(carries.lowerInvert)) continue;
            if (const std::optional<int> clean = cleansingK(i, *k, at))
                cleansed.offer(*clean == *k ? carries : candidate(i, *clean, at));
            else
                cleansable = false;
        }
        if (const std::optional<PipeCandidate> &best = cleansed.best() ? cleansed.best() : carrying.best())
            return {best->diameterMm, best->slope, best->upperInvert, true};
        const int last = kSizes - 1;
        const Size at = sizeOf(last, upperLimit(last));
        const PipeCandidate beyond = candidate(last, at.groundK, at);
        return {beyond.diameterMm, beyond.slope, beyond.upperInvert, false};
    }

private:
    // What the layout asks of a diameter on this segment.
    struct Size {
        int steepestK = 0;            // the material's
        float leastCapacity = 0;      // the material's
        double standardVelocity = 0;  // the material's
        double upperLimit = 0;        // upperLimit()
        int groundK = 0;              // groundK()
    };
    Size sizeOf(int i, double upper) const {
        const SewageSizeLimits &limits = m_limits[static_cast<std::size_t>(i)];
        return {limits.steepestK, limits.leastCapacity, limits.standardVelocity, upper,
                groundK(i, upper, limits.steepestK)};
    }

    bool carries(int i, int k, const Size &at) const {
        return static_cast<float>(m.flow) <= capacityAt(i, k, at.leastCapacity);
    }

    // The least slope from the ground's up, within the steepest, on which the diameter
    // carries the flow; none where even the steepest is too flat.
    std::optional<int> carryingK(int i, const Size &at) const {
        if (carries(i, at.groundK, at)) return at.groundK;
        if (!carries(i, at.steepestK, at)) return std::nullopt;
        // Capacity grows with √s: start where that puts the flow.
        const double share = m.flow / at.leastCapacity;
        int k = std::max(at.groundK, static_cast<int>(std::ceil(leastK(i) * share * share - 1e-9)));
        while (k < at.steepestK && !carries(i, k, at)) ++k;
        return k;
    }

    // Whether the flow runs on slope k at the self-cleansing velocity as the sheet shows
    // it, by the sheet's own search of its filling.
    bool cleansing(int i, int k) const {
        const std::optional<PartFullSection> section =
            partFullSearch(diameterAt(i) / 1000.0, m_thousandths * 0.001, slopeOf(k), m.flow);
        return section && roundHalfEven(section->velocity, 3) >= kSewageMinVelocity;
    }

    // The least slope from k up, within the steepest, on which the flow runs at the
    // self-cleansing velocity as the sheet shows it (to the millimetre per second, 0.5995
    // showing 0.6); none where even the steepest is too flat (a flow of 0). That velocity
    // fills the section Q/0.5995, whose angle gives the hydraulic radius R, and by Manning
    // the flow runs so on the slope (0.5995·n/R^(2/3))², faster on every steeper one. A
    // slope within a hair of it is left to the sheet's own search.
    std::optional<int> cleansingK(int i, int k, const Size &at) const {
        // A flow fills no more than the standard filling, so its velocity is at least its
        // share of the capacity there times the velocity there: a large flow runs fast
        // enough without its section being worked out (with a margin for the ladder's
        // rounded bounds).
        const double share = m.flow / capacityAt(i, k, at.leastCapacity);
        if (share * at.standardVelocity * std::sqrt(slopeOf(k)) >= kShownAsMinVelocity * 1.001) return k;
        const double d = diameterAt(i) / 1000.0;
        const std::optional<double> theta = angleOfSection(d, m.flow / 1000 / kShownAsMinVelocity);
        // A flow of 0 never runs; one whose section would be fuller than the pipe always does.
        if (!theta) return m.flow > 0 ? std::optional<int>(k) : std::nullopt;
        const double root = kShownAsMinVelocity * m_thousandths * 0.001 / std::pow(partFullRadius(d, *theta), 2.0 / 3);
        const double needed = root * root;
        const auto runs = [&](int c) {
            const double above = slopeOf(c) / needed - 1;
            return std::abs(above) > 1e-9 ? above > 0 : cleansing(i, c);
        };
        int c = std::max(k, static_cast<int>(std::ceil(needed * 10000)) - 1);
        while (c <= at.steepestK && !runs(c)) ++c;
        if (c > at.steepestK) return std::nullopt;
        return c;
    }

    // The highest invert at which the diameter leaves its upper manhole.
    double upperLimit(int i) const {
        const double d = diameterAt(i);
        if (!m.arrival) return m.headGround - d / 1000 - m.cover;
        const SewageArrival &a = *m.arrival;
        const double arriving = std::min(leavingInvert(a.crownInvert, a.crownDiameter, d), a.lowestInvert);
        return std::min(arriving, a.ground - d / 1000 - m.cover);
    }

    // The slope that brings the crown to the cover under the lower ground, within the
    // diameter's least and steepest slopes.
    int groundK(int i, double upper, int steepest) const {
        const double lowest = m.groundBelow - m.cover - diameterAt(i) / 1000.0;
        const double need = std::ceil((upper - lowest) / m.length * 10000 - 1e-9);
        const int least = leastK(i);
        if (!(need > least)) return least;
        return need > steepest ? steepest : static_cast<int>(need);
    }

    // The lower invert as the sheet writes it: from the upper invert and the fall as
    // their cells hold them (15 significant digits), to the millimetre.
    double lowerAsShown(double upper, int k) const {
        return roundHalfEven(numberCellReads(upper) - numberCellReads(slopeOf(k) * m.length), 3);
    }

    // The cover over the crown at the lower end as the sheet writes the levels: the
    // lower invert, the depth and the cover each to the millimetre.
    double coverAsShown(double upper, int i, int k) const {
        const double depth = roundHalfEven(m.groundBelow - lowerAsShown(upper, k), 3);
        return roundHalfEven(depth - diameterAt(i) / 1000.0, 3);
    }

    // The pipe of diameter i on slope k, under the ground at both ends: a ten-thousandth
    // steeper where a level rounded up to the millimetre needs it and the slope allows, and
    // dropping at its upper manhole where the ground falls faster than its steepest.
    PipeCandidate candidate(int i, int k, const Size &at) const {
        double upper = at.upperLimit;
        const auto covered = [&] { return coverAsShown(upper, i, k) >= m.cover - 1e-9; };
        while (!covered() && k < at.steepestK) ++k;
        if (!covered()) {
            upper = std::min(upper, coveredUpperInvert(m.groundBelow, m.cover, diameterAt(i), slopeOf(k) * m.length));
            for (int mm = 0; mm < 10 && !covered(); ++mm) upper -= 0.001;
        }
        return {diameterAt(i), slopeOf(k), upper, lowerAsShown(upper, k)};
    }

    const SewageSegment &m;
    int m_thousandths;
    const std::array<SewageSizeLimits, kSewageSizes> &m_limits;
};

}  // namespace

SewageDesign::SewageDesign(int thousandths, double maxVelocity) : m_thousandths(thousandths) {
    for (int i = 0; i < kSizes; ++i)
        m_limits[static_cast<std::size_t>(i)] = {steepestK(i, thousandths, maxVelocity),
                                                 leastSlopeCapacity(i, thousandths),
                                                 manningVelocity(standardRadius(i), thousandths * 0.001, 1)};
}

SewageLaidPipe SewageDesign::lay(const SewageSegment &segment) const {
    return SewageLayout(segment, m_thousandths, m_limits).lay();
}

}  // namespace quorvel
