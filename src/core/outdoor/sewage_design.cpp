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

constexpr int kLadderRows = static_cast<int>(std::size(kSewageSizeLadder));
// The ladder's diameters and D2500 beyond them.
constexpr int kSizes = kLadderRows + 1;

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

// The steepest slope at which the diameter runs at its standard filling no faster than
// the greatest velocity; never below its least slope.
int steepestK(int i, int thousandths, double maxVelocity) {
    const double d = diameterAt(i) / 1000.0;
    const double n = thousandths * 0.001;
    const double radius = partFullRadius(d, fillingAngle(sewageStandardFilling(diameterAt(i))).value_or(0));
    const double root = maxVelocity * n / std::pow(radius, 0.666666666666667);
    auto k = static_cast<int>(std::floor(root * root * 10000 + 1e-9));
    while (k > leastK(i) && manningVelocity(radius, n, slopeOf(k)) > maxVelocity) --k;
    return std::max(k, leastK(i));
}

class SewageLayout {
public:
    explicit SewageLayout(const SewageSegment &seg) : m(seg) {}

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
        for (int i = first; i < kSizes; ++i) {
            const Size at = sizeOf(i);
            if (cleansed.best() && !cleansed.mayEndHigher(at.upperLimit)) break;
            const std::optional<int> k = carryingK(i, at);
            if (!k) continue;
            carrying.offer(candidate(i, *k, at));
            if (const std::optional<int> clean = cleansingK(i, *k, at)) cleansed.offer(candidate(i, *clean, at));
        }
        if (const std::optional<PipeCandidate> &best = cleansed.best() ? cleansed.best() : carrying.best())
            return {best->diameterMm, best->slope, best->upperInvert, true};
        const int last = kSizes - 1;
        const Size at = sizeOf(last);
        const PipeCandidate beyond = candidate(last, at.groundK, at);
        return {beyond.diameterMm, beyond.slope, beyond.upperInvert, false};
    }

private:
    // What the layout asks of a diameter.
    struct Size {
        int steepestK = 0;        // steepestK()
        float leastCapacity = 0;  // leastSlopeCapacity()
        double upperLimit = 0;    // upperLimit()
        int groundK = 0;          // groundK()
    };
    Size sizeOf(int i) const {
        Size at;
        at.steepestK = steepestK(i, m.thousandths, m.maxVelocity);
        at.leastCapacity = leastSlopeCapacity(i, m.thousandths);
        at.upperLimit = upperLimit(i);
        at.groundK = groundK(i, at.upperLimit, at.steepestK);
        return at;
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

    // Whether the flow runs at the self-cleansing velocity on k, as the sheet shows the
    // velocity of its filling.
    bool cleansing(int i, int k) const {
        const std::optional<PartFullSection> section =
            partFullSearch(diameterAt(i) / 1000.0, m.thousandths * 0.001, slopeOf(k), m.flow);
        return section && roundHalfEven(section->velocity, 3) >= kSewageMinVelocity;
    }

    // The least slope from k up, within the steepest, on which the flow runs at the
    // self-cleansing velocity; none where even the steepest is too flat (a flow of 0).
    // The velocity of a given flow grows with the slope.
    std::optional<int> cleansingK(int i, int k, const Size &at) const {
        if (cleansing(i, k)) return k;
        if (!cleansing(i, at.steepestK)) return std::nullopt;
        int flat = k;
        int steep = at.steepestK;
        while (steep - flat > 1) {
            const int mid = flat + (steep - flat) / 2;
            if (cleansing(i, mid))
                steep = mid;
            else
                flat = mid;
        }
        return steep;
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

    // The cover over the crown at the lower end as the sheet writes the levels: the
    // lower invert, the depth and the cover each to the millimetre.
    double coverAsShown(double upper, int i, int k) const {
        const double lower = roundHalfEven(upper - slopeOf(k) * m.length, 3);
        const double depth = roundHalfEven(m.groundBelow - lower, 3);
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
        return {diameterAt(i), slopeOf(k), upper, roundHalfEven(upper - slopeOf(k) * m.length, 3)};
    }

    const SewageSegment &m;
};

}  // namespace

SewageLaidPipe layoutSewagePipe(const SewageSegment &segment) { return SewageLayout(segment).lay(); }

}  // namespace quorvel
