#pragma once

// The design rules of an outdoor sewage sewer: the roughness and greatest velocity of
// the pipe materials, the average flow and total peak factor of a segment, the ladder of
// diameters and slopes by design flow (its bounds hold for n = 0.013 and scale with
// 0.013/n), the standard slope and filling ratio of a given diameter, the check of a
// pipe at its filling, and the design of a segment on the ground it is laid under.

#include "core/outdoor/pipe_material_table.h"

#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>

namespace quorvel {

struct SewageRoughnessRow {
    const char *material;  // item of the material list, UTF-8
    int thousandths;       // Manning's n in thousandths
    double maxVelocity;    // GB 50014's greatest velocity of the material's pipes, m/s
};

// clang-format off
inline constexpr SewageRoughnessRow kSewageRoughnessTable[] = {
    {"各种塑料管、玻璃钢管", 9,  kNonMetalPipeMaxVelocity},
    {"钢筋混凝土管",         13, kNonMetalPipeMaxVelocity},
    {"普通钢管、铸铁管",     12, kMetalPipeMaxVelocity},
};
// clang-format on

struct SewagePipe {
    int diameter;  // mm
    double slope;
};

struct SewageLadderRow {
    double bound;  // the largest design flow of the row at n = 0.013, L/s
    SewagePipe pipe;
};

// clang-format off
inline constexpr SewageLadderRow kSewageSizeLadder[] = {
    {13.934,   {200,  0.004}},
    {35.603,   {300,  0.003}},
    {77.984,   {400,  0.002}},
    {154.014,  {500,  0.002}},
    {216.776,  {600,  0.0015}},
    {327.255,  {700,  0.0015}},
    {467.065,  {800,  0.0015}},
    {571.681,  {900,  0.0012}},
    {740.932,  {1000, 0.001}},
    {1204.674, {1200, 0.001}},
    {1817.923, {1400, 0.001}},
    {2595.147, {1600, 0.001}},
    {3552.916, {1800, 0.001}},
    {4208.493, {2000, 0.0008}},
};
// clang-format on
// A flow beyond the last row, or below 0.
inline constexpr SewagePipe kSewageBeyondLadder{2500, 0.0008};

// Manning's n in thousandths for a material; none for a text that is not an item.
std::optional<int> sewageRoughnessThousandths(QStringView material);
// The greatest velocity of the material's pipes, m/s (GB 50014 4.2.5: 10 for metal, 5 for
// others); the non-metal limit for a text that is not an item.
double sewageMaxVelocity(QStringView material);

// The average flow of a population at the daily quota q (L/person/d), L/s, to 3 decimals.
double sewageAverageFlow(float quota, double population);

// The total peak factor Kz of an average flow as the sheet writes it: 2.3 up to 5 L/s,
// 1.3 from 1000 L/s, 2.7/Qa^0.11 to 3 decimals in between. A negative flow, which no
// population gives, is below 5 and gets 2.3 too.
double sewagePeakFactor(double averageFlow);

// The domestic design flow of a population, L/s to 3 decimals: its average flow times
// its total peak factor, each as the sheet writes it. It falls where the peak factor
// steps down (at 5 L/s of average flow, and at its last decimal) faster than the people
// grow; a segment takes the larger flow arriving from upstream (sewage_sewer.h).
double sewageDomesticFlow(float quota, double population);

// A ladder bound for the roughness (single precision, as the design always held it).
float sewageLadderBound(double base, int thousandths);
// The first row whose bound is at least q; beyond the ladder, and for a negative q,
// D 2500 at 0.0008.
SewagePipe sewageLadderPipe(float q, int thousandths);

// The standard slope of a diameter: 0.004 for 200, 0.003 up to 300, 0.002 up to 500,
// 0.0015 from 600, and 0.004 for any other diameter.
double sewageStandardSlope(double diameter);
// The standard filling of a diameter, the largest it is laid to run at: 0.6 for 200 to
// 300, 0.7 for 400, 0.75 for 500 to 900, 0.8 above 900, 0.5 for any other diameter.
double sewageStandardFilling(double diameter);

// A pipe of diameter D (mm) and slope s running at the filling ratio: the velocity to
// 3 decimals and the flow it carries at that velocity, L/s to 3 decimals, both in
// single precision. None for a diameter or slope below 0, a filling outside 0 to 1
// or a roughness not above 0.
struct SewageCheck {
    float velocity;
    float capacity;
};
std::optional<SewageCheck> sewageFlowCheck(double diameter, double filling, double slope, double n);

// The design ("坡度计算") of one segment on the ground it is laid under. The diameters
// are the ladder's and the bound of each is what it carries at its standard filling
// (sewageStandardFilling) on the ladder's slope for it, the least it is laid at; on a steeper
// slope s it carries bound·√(s/least) (Manning). The steepest slope of a diameter is the
// one at which it runs at its standard filling no faster than the material's greatest
// velocity, so no flow it carries runs faster. Slopes go in ten-thousandths, as the
// storm sheets keep them.

// GB 50014: sewage runs at no less than 0.6 m/s, or it settles in the pipe.
inline constexpr double kSewageMinVelocity = 0.6;

// What arrives at the upper manhole of a segment that is no head.
struct SewageArrival {
    double crownInvert = 0;      // invert of the arriving pipe whose crown lies lowest, m
    double crownDiameter = 0;    // its diameter, mm
    double lowestInvert = 0;     // the lowest invert of the arriving pipes, m
    double ground = 0;           // the manhole's ground level, m
    double largestDiameter = 0;  // mm
};

struct SewageSegment {
    double flow = 0;                       // the cumulative design flow, L/s, as its cell reads
    double length = 0;                     // m, above 0
    double headGround = 0;                 // the head's ground level, for a head, m
    double groundBelow = 0;                // the ground at the lower manhole, m
    double cover = 0;                      // the least cover over the crown at both ends, m
    std::optional<SewageArrival> arrival;  // none at a head
};

struct SewageLaidPipe {
    int diameter = 0;          // mm
    double slope = 0;          // a whole number of ten-thousandths
    double upperInvert = 0;    // m; below the arriving pipes where the pipe drops
    bool withinLadder = true;  // false: no diameter carries the flow within its limits
};

// The ladder's diameters and D2500 beyond them.
inline constexpr std::size_t kSewageSizes = std::size(kSewageSizeLadder) + 1;

// What a diameter allows on a material: the steepest slope at which it runs at its
// standard filling no faster than the material's greatest velocity (ten-thousandths,
// never below its least slope), what it carries at that filling on its least slope
// (L/s: the ladder's bound; for D2500 the same by Manning), and the velocity there on a
// slope of 1 (m/s; on a slope s, times √s).
struct SewageSizeLimits {
    int steepestK = 0;
    float leastCapacity = 0;
    double standardVelocity = 0;
};

// The design of the segments of one run, on one material (Manning's n in thousandths,
// the greatest velocity of its pipes): what each diameter allows is worked out once.
class SewageDesign {
public:
    SewageDesign(int thousandths, double maxVelocity);

    // The pipe of a segment. Each diameter, from two sizes below the largest arriving
    // pipe upwards (GB 50014 lets a pipe on steeper ground be at most two sizes smaller),
    // leaves its upper manhole crown to crown with the arriving pipe whose crown lies
    // lowest, never above an arriving invert and never with less than `cover` over its
    // crown (a head: the head's ground less the cover and the diameter); its slope is the
    // one that brings its crown to `cover` under the ground at the lower end, within its
    // least and steepest slopes, or the least steeper one on which it carries the flow,
    // and then the least from there on which the flow runs at kSewageMinVelocity (as the
    // sheet shows the velocity of its filling), where one within the steepest does. Of
    // the diameters that carry the flow so, the one whose lower invert lies highest is
    // laid (ShallowestCandidate), of those that run at kSewageMinVelocity where any does;
    // where none carries it, D2500 on its slope. Where even the steepest slope leaves less
    // cover at the lower end, the pipe drops at its upper manhole as far as that cover
    // asks, so that the levels the sheet writes (to the millimetre) show at least the
    // cover.
    SewageLaidPipe lay(const SewageSegment &segment) const;

private:
    int m_thousandths;
    std::array<SewageSizeLimits, kSewageSizes> m_limits;
};

}  // namespace quorvel
