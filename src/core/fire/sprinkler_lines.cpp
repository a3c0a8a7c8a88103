#include "core/fire/sprinkler_lines.h"

#include "core/fire/sprinkler_network.h"
#include "core/fire/sprinkler_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

namespace quorvel {

namespace {

using Col = SprinklerCol;
using Sizes = std::vector<const SprinklerPipeSize *>;

constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }

// A line's starting pressure rises in steps of the last digit a pressure cell shows; a
// head works at 末端压力, and a side line reaches the pressure it joins, when its cell
// shows it (a cell rounds to that digit).
constexpr double kPressureStep = 0.00001;
constexpr double kPressureSlack = kPressureStep / 2;
constexpr double kNothing = std::numeric_limits<double>::infinity();
// Far more than any network needs; they keep a search that cannot end from running on.
constexpr int kRegimes = 64;
constexpr int kForcedWalks = 100;
// A side line keeps the latest targets it met, so that one met again is walked at its
// raise without a search; few, so that looking through them costs little.
constexpr std::size_t kBalancesKept = 16;

// The steps of the start that make up `pressure` MPa, at least one.
std::int64_t stepsFor(double pressure) {
    const double steps = std::ceil(pressure / kPressureStep - 1e-9);
    return static_cast<std::int64_t>(std::clamp(steps, 1.0, 1e15));
}

// How fast a pressure P down the line grows with the line's start: every head there
// discharges with the square root of the pressure it works at, so the friction up to P
// grows about as the start does, the heights Z do not: (P − Z)/start, never below 1.
double growthOf(double pressure, double heights, double start) { return std::max(1.0, (pressure - heights) / start); }

// A walk of a line from one raise, as a search weighs it.
struct Probe {
    std::int64_t raise = 0;
    // The least pressure of the line's heads less what counts as 末端压力, +inf when no
    // head's pressure is known, and how fast it grows with the start.
    double heads = kNothing;
    double headsGrowth = 1;
    std::optional<double> end;  // the pressure at the line's last end node
    double endGrowth = 1;
    Sizes sizes;          // of the line's rows; a line does with the sizes a start gives it
    bool natural = true;  // each row has the size its flow takes, given or not
    bool exact = true;    // its side lines were balanced, not estimated

    // What the line has to spare (below 0: lacks) for its heads and, with a target, for
    // its end to reach the target; -inf when the end is unknown and no head lacks.
    double slack(std::optional<double> target) const {
        if (!target) return heads;
        if (!end) return heads < 0 ? heads : -kNothing;
        return std::min(heads, *end - (*target - kPressureSlack));
    }
    double growth(std::optional<double> target) const {
        return target && end && *end - (*target - kPressureSlack) < heads ? endGrowth : headsGrowth;
    }
    // No start brings the end to the target: it is unknown (a pipe beyond the ladder, a
    // side line that cannot be balanced) though every head has enough.
    bool unreachable(std::optional<double> target) const { return target && !end && !(heads < 0); }
};

struct Line {
    std::vector<int> rows;   // upstream first, each continuing the one before
    bool startKnown = true;  // else its first segment joins branches of unknown pressure
    // The raise of the walk the cells hold (steps of kPressureStep above 末端压力 at the
    // first head), and whether that walk took sizes it was given.
    std::int64_t raise = 0;
    bool forced = false;
    bool exact = true;  // its side lines balanced, not estimated (see Walk)
    // A head of the line works below 末端压力: the line is raised before anything compares
    // it or leans on its pressure.
    bool belowEndPressure = false;
    // The walk at the least raise at which every head works at 末端压力 or more.
    std::optional<Probe> headProbe;
    // A side line: the pressure its cells are balanced up to, and the targets met before
    // with their least raise, latest last.
    std::optional<double> balancedTo;
    std::vector<std::pair<double, std::int64_t>> balances;
    // A side line as its last balance left it: the flow it brings, its end pressure and the
    // heights along it; none while its end is unknown.
    struct Balanced {
        double target;
        double end;
        double flow;
        double heights;
    };
    std::optional<Balanced> balanced;
};

// How a walk treats the side lines joining the line walked: balanced, each walked again
// from its least start (its cells as they come out), or, in the tries of a search,
// estimated from their last balance, their cells untouched, so that a search costs walks
// of the line alone, however deep the side lines of side lines go. A search settles on a
// balanced walk.
enum class Walk : bool { Tried, Balanced };

class LineWalk {
public:
    LineWalk(const SprinklerNetwork &network, std::span<const SegmentInputs> inputs, double velocityLimit,
             double endPressure)
        : m_network(network), m_inputs(inputs), m_vmax(velocityLimit), m_p0(endPressure) {}

    std::vector<SegmentCells> run();

private:
    double startingPressure(const Line &line) const { return m_p0 + static_cast<double>(line.raise) * kPressureStep; }

    int meet(std::span<const int> feeders);
    void addSegment(int r);
    std::optional<double> stepRow(Line &line, std::size_t k, const Sizes *forced, Walk mode, bool *estimated = nullptr);
    std::optional<double> estimatedFlow(const Line &side, double target) const;
    Probe probeOf(const Line &line) const;
    Probe walk(Line &line, std::int64_t raise, const Sizes *forced, Walk mode);
    Probe finish(Line &line, std::int64_t raise);
    Probe leastRaise(Line &line, Probe from, std::optional<double> target);
    std::int64_t leastWithSizes(Line &line, const Probe &from, std::optional<double> target, Walk tries);
    void settle(int index);
    void balance(int index, double target);

    const SprinklerNetwork &m_network;
    std::span<const SegmentInputs> m_inputs;
    double m_vmax;
    double m_p0;
    std::vector<SegmentCells> m_cells;
    std::vector<int> m_lineOf;  // per computed row, its line
    std::vector<Line> m_lines;
};

std::vector<SegmentCells> LineWalk::run() {
    m_cells.assign(m_inputs.size(), SegmentCells{});
    m_lineOf.assign(m_inputs.size(), -1);
    for (int r : m_network.order()) addSegment(r);
    // Lines meeting at an outlet without a riser row below them share its pressure too.
    for (std::vector<int> rows : m_network.sharedOutlets()) {
        std::sort(rows.begin(), rows.end());
        if (const int continued = meet(rows); continued >= 0)
            for (int j : rows)
                if (j != continued) balance(m_lineOf[at(j)], m_cells[at(continued)].endPressure);
    }
    // The lines that end at an outlet, which nothing downstream compares.
    for (std::size_t i = 0; i < m_lines.size(); ++i) settle(static_cast<int>(i));
    return std::move(m_cells);
}

// Where lines meet, each first starts as its heads need; then the one of the highest end
// pressure sets the pressure at the node and is continued (among equal pressures the one
// of the larger flow, then the first on the sheet): its row, or -1 while a pressure there
// is unknown. The others are side lines, balanced up to it.
int LineWalk::meet(std::span<const int> feeders) {
    for (int j : feeders) settle(m_lineOf[at(j)]);
    const bool allKnown =
        std::all_of(feeders.begin(), feeders.end(), [this](int j) { return m_cells[at(j)].known(Col::EndPressure); });
    if (!allKnown) return -1;
    auto ahead = [this](int a, int b) {
        const SegmentCells &ca = m_cells[at(a)];
        const SegmentCells &cb = m_cells[at(b)];
        return std::pair(ca.endPressure, ca.flow) > std::pair(cb.endPressure, cb.flow);
    };
    int continued = feeders.front();
    for (int j : feeders)
        if (ahead(j, continued)) continued = j;
    return continued;
}

// A segment after every segment that feeds it. At a head (no segment ends at its start
// node) it starts a line; else it continues the branch of a lone feeder, or the one that
// sets the pressure where lines meet, and its line.
void LineWalk::addSegment(int r) {
    const std::span<const int> feeders = m_network.feeders(r);
    int continued = -1;
    if (feeders.size() > 1)
        continued = meet(feeders);
    else if (feeders.size() == 1)
        continued = feeders.front();
    int index = continued >= 0 ? m_lineOf[at(continued)] : -1;
    if (index < 0) {
        index = static_cast<int>(m_lines.size());
        m_lines.emplace_back().startKnown = feeders.empty();
    }
    Line &line = m_lines[at(index)];
    line.rows.push_back(r);
    m_lineOf[at(r)] = index;
    const std::optional<double> pressure = stepRow(line, line.rows.size() - 1, nullptr, Walk::Balanced);
    // The raise waits until the line meets another or ends, so that a line of many heads
    // is searched a few times, not once per head.
    if (m_inputs[at(r)].discharges && pressure && *pressure < m_p0 - kPressureSlack) line.belowEndPressure = true;
}

// Computes row k of the line from the cells of the row before (or the line's starting
// pressure), with the side lines that join at its start node balanced to it first, or
// estimated; returns the pressure at its start node, when known.
std::optional<double> LineWalk::stepRow(Line &line, std::size_t k, const Sizes *forced, Walk mode, bool *estimated) {
    const int r = line.rows[k];
    const int continued = k > 0 ? line.rows[k - 1] : -1;
    SegmentStart start;
    if (continued >= 0) {
        const SegmentCells &before = m_cells[at(continued)];
        start.continued = &before;
        if (before.known(Col::EndPressure)) start.pressure = before.endPressure;
    } else if (line.startKnown) {
        start.pressure = startingPressure(line);
    }
    const std::span<const int> feeders = m_network.feeders(r);
    if (feeders.size() > 1) {
        start.joined = true;
        if (start.pressure) {
            double sideFlow = 0;
            bool known = true;
            for (int j : feeders) {
                if (j == continued) continue;
                Line &side = m_lines[at(m_lineOf[at(j)])];
                if (mode == Walk::Balanced)
                    balance(m_lineOf[at(j)], *start.pressure);
                else if (estimated)
                    *estimated = true;
                const std::optional<double> flow = estimatedFlow(side, *start.pressure);
                known = known && flow.has_value();
                sideFlow += flow.value_or(0);
            }
            if (known) start.sideFlow = sideFlow;
        }
    }
    if (forced) start.size = (*forced)[k];
    m_cells[at(r)] = computeSegment(m_inputs[at(r)], start, m_vmax);
    return start.pressure;
}

// The flow a side line brings where it is balanced to `target`: as balanced, or
// estimated from its last balance as the handbooks scale a branch, its friction and
// heads growing with the square of its flow, its heights not: Q·√((T − Z)/(P − Z)).
std::optional<double> LineWalk::estimatedFlow(const Line &side, double target) const {
    if (!side.balanced) return std::nullopt;
    const Line::Balanced &b = *side.balanced;
    if (target == b.target || !(b.end - b.heights > 0) || !(target - b.heights > 0)) return b.flow;
    return b.flow * std::sqrt((target - b.heights) / (b.end - b.heights));
}

Probe LineWalk::probeOf(const Line &line) const {
    Probe p;
    p.raise = line.raise;
    p.exact = line.exact;
    p.sizes.reserve(line.rows.size());
    const double start = startingPressure(line);
    double heights = 0;  // MPa, along the line to the row's start node
    for (std::size_t k = 0; k < line.rows.size(); ++k) {
        const int r = line.rows[k];
        const SegmentInputs &in = m_inputs[at(r)];
        if (in.discharges) {
            std::optional<double> pressure;
            if (k == 0) {
                if (line.startKnown) pressure = start;
            } else if (const SegmentCells &before = m_cells[at(line.rows[k - 1])]; before.known(Col::EndPressure)) {
                pressure = before.endPressure;
            }
            if (pressure && *pressure - (m_p0 - kPressureSlack) < p.heads) {
                p.heads = *pressure - (m_p0 - kPressureSlack);
                p.headsGrowth = growthOf(*pressure, heights, start);
            }
        }
        heights += in.height / 100;
        const SegmentCells &c = m_cells[at(r)];
        p.sizes.push_back(c.known(Col::Size) ? c.size : nullptr);
        p.natural = p.natural && !c.otherSize;
    }
    if (const SegmentCells &last = m_cells[at(line.rows.back())]; last.known(Col::EndPressure)) {
        p.end = last.endPressure;
        p.endGrowth = growthOf(last.endPressure, heights, start);
    }
    return p;
}

// The line computed again from a starting pressure `raise` steps above 末端压力, its
// side lines balanced to the pressures of this walk or estimated; with `forced`, on those
// sizes.
Probe LineWalk::walk(Line &line, std::int64_t raise, const Sizes *forced, Walk mode) {
    line.raise = raise;
    bool estimated = false;
    for (std::size_t k = 0; k < line.rows.size(); ++k) stepRow(line, k, forced, mode, &estimated);
    // Sizes given that the flows take anyway make the walk the line's own, and so does a
    // try where no side line joins.
    line.exact = !estimated;
    Probe p = probeOf(line);
    line.forced = !p.natural;
    return p;
}

// The line's cells as the balanced walk at `raise` gives them.
Probe LineWalk::finish(Line &line, std::int64_t raise) {
    if (line.raise != raise || line.forced || !line.exact) return walk(line, raise, nullptr, Walk::Balanced);
    return probeOf(line);
}

// Walks the line at the least raise at which its heads (and, with a target, its end)
// have enough, given the walk `from` and that every raise below from.raise falls short.
// Within the sizes a start gives, everything grows with the start; a larger size loses
// less, so the line falls short again where a pipe grows. Hence regime by regime: the
// least raise at which the line would do with the sizes it has at `from`; where the sizes
// it then really gets are the same, that raise is the least; where they are larger, no
// raise below it does (larger pipes only lose less), and the search goes on from there.
// Returns the walk the cells are left with.
Probe LineWalk::leastRaise(Line &line, Probe from, std::optional<double> target) {
    const Probe lowest = from;
    // Where the estimates mislead twice (a pipe of a side line grows a size between its
    // last balance and the pressure tried), the search tries on with the side lines
    // balanced.
    Walk tries = Walk::Tried;
    int misled = 0;
    for (int regime = 0; regime < kRegimes; ++regime) {
        if (from.slack(target) >= 0 || from.unreachable(target)) {
            if (from.exact) break;
            // The tries estimated the side lines: balanced, the line may fall short still,
            // or have enough a step lower, where the estimate from these balances is close.
            const Probe balanced = finish(line, from.raise);
            if (!(balanced.slack(target) >= 0 || balanced.unreachable(target))) {
                from = balanced;
                if (++misled > 1) tries = Walk::Balanced;
                continue;
            }
            if (balanced.raise > lowest.raise) {
                const Probe below = walk(line, balanced.raise - 1, nullptr, Walk::Tried);
                if (below.slack(target) >= 0) {
                    from = lowest;
                    if (++misled > 1) tries = Walk::Balanced;
                    continue;
                }
                return finish(line, balanced.raise);
            }
            // Nothing walked the line since: its cells are the balanced walk's.
            return balanced;
        }
        const std::int64_t raise = leastWithSizes(line, from, target, tries);
        from = line.raise == raise && !line.forced ? probeOf(line) : walk(line, raise, nullptr, tries);
    }
    return finish(line, from.raise);
}

// The least raise above from.raise at which the line, on the sizes of `from`, has enough:
// at a growth of at least 1 the slack is made up within as many steps as it lacks. The
// steps between are searched from below by the growth estimated, then by secant between
// the last raise that falls short and the first that does not (weighing an end that
// stays twice by half, so that neither end creeps).
std::int64_t LineWalk::leastWithSizes(Line &line, const Probe &from, std::optional<double> target, Walk tries) {
    std::int64_t lo = from.raise;
    double slackLo = from.slack(target);
    double growth = from.growth(target);
    std::int64_t hi = lo + stepsFor(-slackLo);
    std::optional<double> slackHi;
    int kept = 0;  // which end the last walk left: -1 lo, 1 hi
    for (int i = 0; i < kForcedWalks && hi - lo > 1; ++i) {
        std::int64_t m = hi;
        if (!slackHi)
            m = lo + stepsFor(-slackLo / growth);
        else
            m = lo + static_cast<std::int64_t>(
                         std::ceil(static_cast<double>(hi - lo) * -slackLo / (*slackHi - slackLo) - 1e-9));
        m = std::clamp(m, lo + 1, slackHi ? hi - 1 : hi);
        const Probe p = walk(line, m, &from.sizes, tries);
        const double slack = p.slack(target);
        // A side line of its own that cannot be balanced here: the walk shows why.
        if (!(slack > -kNothing)) return m;
        if (slack >= 0) {
            hi = m;
            slackHi = slack;
            if (kept == 1) slackLo /= 2;
            kept = 1;
        } else {
            lo = m;
            slackLo = slack;
            growth = p.growth(target);
            if (!slackHi) hi = std::min(hi, lo + stepsFor(-slack));
            if (kept == -1 && slackHi) *slackHi /= 2;
            kept = -1;
        }
    }
    return hi;
}

void LineWalk::settle(int index) {
    Line &line = m_lines[at(index)];
    // A side line was balanced where it joins.
    if (line.balancedTo) return;
    // Every raise below the present one falls short: a line only grows.
    if (line.belowEndPressure) {
        line.belowEndPressure = false;
        line.headProbe = leastRaise(line, probeOf(line), std::nullopt);
    } else {
        line.headProbe = probeOf(line);
    }
}

// A side line walked again from the least start, no lower than its heads need, at which
// its end reaches `target`, the pressure of the branch it joins.
void LineWalk::balance(int index, double target) {
    Line &line = m_lines[at(index)];
    const std::optional<double> before = line.balancedTo;
    if (before == target && !line.forced && line.exact) return;
    line.balancedTo = target;
    std::optional<std::int64_t> met;
    for (const auto &[t, raise] : line.balances)
        if (t == target) met = raise;
    if (met) {
        finish(line, *met);
    } else {
        // Balanced up to a lower target last: no start below that one's reaches this one.
        const Probe from = before && *before <= target && !line.forced && line.exact ? probeOf(line) : *line.headProbe;
        leastRaise(line, from, target);
        if (line.balances.size() == kBalancesKept) line.balances.erase(line.balances.begin());
        line.balances.emplace_back(target, line.raise);
    }
    line.balanced.reset();
    const SegmentCells &last = m_cells[at(line.rows.back())];
    if (last.known(Col::EndPressure)) {
        double heights = 0;
        for (int r : line.rows) heights += m_inputs[at(r)].height / 100;
        line.balanced = Line::Balanced{target, last.endPressure, last.flow, heights};
    }
}

}  // namespace

std::vector<SegmentCells> computeSprinklerLines(const SprinklerNetwork &network, std::span<const SegmentInputs> inputs,
                                                double velocityLimit, double endPressure) {
    return LineWalk(network, inputs, velocityLimit, endPressure).run();
}

}  // namespace quorvel
