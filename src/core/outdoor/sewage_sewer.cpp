// The sewage run: the inputs checked, the network of the segments from the node numbers,
// then each row's flows (and in "流量计算" the user's pipe) in sheet order, then down the
// lines, upstream first, the pipe the design lays under the ground (in "坡度计算") and
// the levels. Every step reads the texts the steps before it wrote.

#include "core/outdoor/sewage_sewer.h"

#include "core/hydraulics/part_full_search.h"
#include "core/outdoor/head_ground.h"
#include "core/outdoor/manhole_levels.h"
#include "core/outdoor/sewage_design.h"
#include "core/outdoor/sewage_inputs.h"
#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_network.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using Col = SewageCol;

// The panel's numbers, checked.
struct SewagePanel {
    float quota = 0;  // held in single precision, as the design always held it
    double headGround = 0;
    double headCover = 0;
};

// A segment's own inputs, checked; the design and check steps take them from here.
struct SewageRowInputs {
    double length = 0;
    double population = 0;
    double concentrated = 0;
    double diameter = 0;           // "流量计算": 0 where none is typed
    std::optional<double> slope;   // "流量计算": none where none is typed
    std::optional<double> ground;  // none: the head's, as the run's default
};

class SewageRun {
public:
    SewageRun(const SewageParams &params, bool design, CalcSheet &sheet, const SewageQuestion &ask, int roughness,
              const SewagePanel &panel, InputCheck &check, std::vector<SewageRowInputs> rows)
        : s(sheet),
          m_ask(ask),
          m_n(roughness * 0.001),
          m_pipeDesign(roughness, sewageMaxVelocity(params.material)),
          m_design(design),
          m_quota(panel.quota),
          m_headGroundLevel(panel.headGround),
          m_headCover(panel.headCover),
          m_check(check),
          m_rows(std::move(rows)) {
        for (int c : computedColumns(kSewageColumns))
            if (m_design || (c != Col::Diameter && c != Col::Slope)) m_computed.push_back(c);
    }

    void run(RunResult &result) {
        CalcSheet::Batch batch(s);
        if (m_check.boxFailed()) {
            // A box of the panel leaves nothing to compute, and no earlier result stands.
            emptyComputedFrom(s, m_computed, 1, 0);
            m_check.addMessageTo(result.messages);
            return;
        }
        std::vector<double> population(m_rows.size(), 0.0);
        std::vector<double> concentrated(m_rows.size(), 0.0);
        for (std::size_t r = 0; r < m_rows.size(); ++r) {
            population[r] = m_rows[r].population;
            concentrated[r] = m_rows[r].concentrated;
        }
        m_net = sewageNetwork(s, population, concentrated);
        const std::optional<CalcMessage> direction = directionControlMessage(s, Col::Start, Col::End);
        if (!m_net.valid() || direction) {
            // Nothing is computed, and no result of an earlier run stays beside these nodes.
            emptyComputedFrom(s, m_computed, 1, 0);
            if (direction) result.messages.push_back(*direction);
            m_check.addMessageTo(result.messages);
            if (!m_net.circle.empty())
                result.messages.push_back(CalcMessage::of(SewageMessage::NodesInCircle, rowListText(m_net.circle)));
            if (!m_net.repeated.empty())
                result.messages.push_back(CalcMessage::of(SewageMessage::SegmentRepeated, rowListText(m_net.repeated)));
            return;
        }
        refuseRowsBelowFailedInputs();
        m_check.addMessageTo(m_messages);
        m_domestic = domesticFlowsDownTheLines();
        m_hasPipe.assign(static_cast<std::size_t>(s.lastRow() + 1), 0);
        m_noLevels.assign(static_cast<std::size_t>(s.lastRow() + 1), NoLevels::NotReached);

        // A row without an end node is no segment; it loses the start node that chaining
        // gave it, and keeps one typed for a segment not finished yet.
        for (int r = 1; r <= s.lastRow(); ++r)
            if (!namesNode(s.text(r, Col::End)) && isChainedStart(s, r, Col::End)) s.setText(r, Col::Start, QString());

        RowPass segments;
        segments.computed = m_computed;
        segments.endNodeCol = Col::End;
        segments.clearComputedFirst = true;
        runRows(s, segments, [this, &result](int r) {
            RowResult failure = row(r);
            if (!failure) ++result.rowsComputed;
            return failure;
        });
        levelsDownTheLines(result);
        nameFailingPipes();

        result.messages = std::move(m_messages);
        const bool far = m_headGround && m_headGround->far;
        if (far) result.messages.push_back(CalcMessage::of(SewageMessage::CheckHeadGround));
        result.panel.headGround = m_headGround;
        result.failures = std::move(m_failures);
    }

private:
    const SewageRowInputs &in(int r) const { return m_rows[static_cast<std::size_t>(r)]; }

    // A segment whose inputs failed is not computed, nor is any segment downstream of it,
    // whose people and flows would count them: those are named in the inputs' box too.
    void refuseRowsBelowFailedInputs() {
        m_refused.assign(static_cast<std::size_t>(s.lastRow() + 1), 0);
        if (!m_check.failed()) return;
        std::vector<char> nodeRefused(static_cast<std::size_t>(m_net.nodeCount + 1), 0);
        std::vector<int> below;
        for (int r : m_net.order) {
            const auto at = static_cast<std::size_t>(r);
            const int from = m_net.startNode[at];
            const bool own = m_check.rowFailed(r);
            if (!own && !(from && nodeRefused[static_cast<std::size_t>(from)])) continue;
            m_refused[at] = 1;
            nodeRefused[static_cast<std::size_t>(m_net.endNode[at])] = 1;
            if (!own) below.push_back(r);
        }
        std::sort(below.begin(), below.end());
        for (int r : below) m_check.failRow(r, QString::fromUtf8(SewageMessage::AwaitsFailedInputs.text));
    }

    RowResult end(const MessageSpec &spec, int r, int firstUnwritten) {
        CalcMessage message = CalcMessage::of(spec, r);
        m_messages.push_back(message);
        return RowFailure{std::move(message), firstUnwritten, true};
    }
    // A value beyond what a double holds: the row is named and left without its later
    // values, and the run goes on with the other rows.
    RowResult outOfRange(int r, int firstUnwritten) {
        m_failures.add(SewageMessage::OutOfRange, r);
        m_noLevels[static_cast<std::size_t>(r)] = NoLevels::OutOfRange;
        return RowFailure{CalcMessage::of(SewageMessage::OutOfRange, r), firstUnwritten, false};
    }

    RowResult row(int r) {
        if (!namesNode(s.text(r, Col::Start))) return end(SewageMessage::StartNodeMissing, r, Col::TotalPopulation);
        if (m_refused[static_cast<std::size_t>(r)]) return inputRefusal(Col::TotalPopulation, false);
        if (RowResult failure = flows(r)) return failure;
        if (m_design) {
            // The pipe is laid with the levels, once those of the pipes above are known.
            groundAndHead(r);
            m_hasPipe[static_cast<std::size_t>(r)] = 1;
            return std::nullopt;
        }
        const std::optional<double> diameter = checkPipe(r);
        if (!diameter) return m_stopped;
        return groundAndFall(r, *diameter);
    }

    // The domestic design flow of every segment, by row: its own people's, and never less
    // than the largest arriving at its start node, where a peak factor that steps down as
    // the people grow would make it fall. Upstream first, so what arrives is raised too.
    std::vector<double> domesticFlowsDownTheLines() const {
        std::vector<double> flow(m_rows.size(), 0.0);
        std::vector<double> arriving(static_cast<std::size_t>(m_net.nodeCount + 1), 0.0);
        for (int r : m_net.order) {
            const auto at = static_cast<std::size_t>(r);
            flow[at] = sewageDomesticFlow(m_quota, m_net.population[at]);
            if (const int from = m_net.startNode[at])
                flow[at] = std::max(flow[at], arriving[static_cast<std::size_t>(from)]);
            double &to = arriving[static_cast<std::size_t>(m_net.endNode[at])];
            to = std::max(to, flow[at]);
        }
        return flow;
    }

    // The people and the concentrated flows of the segment and of everything upstream
    // of it; the domestic design flow already serves everyone upstream, so design flows
    // are never summed.
    RowResult flows(int r) {
        const auto at = static_cast<std::size_t>(r);
        if (!writeResult(s, r, Col::TotalPopulation, m_net.population[at], kUnrounded, NumberForm::Plain))
            return outOfRange(r, Col::TotalPopulation);

        if (!writeResult(s, r, Col::AverageFlow, sewageAverageFlow(m_quota, s.number(r, Col::TotalPopulation)),
                         kUnrounded))
            return outOfRange(r, Col::AverageFlow);
        const double average = s.number(r, Col::AverageFlow);
        if (average < 0) m_failures.add(SewageMessage::AverageFlowNegative, r);
        writeResult(s, r, Col::PeakFactor, sewagePeakFactor(average), kUnrounded, NumberForm::Plain);
        if (!writeResult(s, r, Col::DomesticFlow, m_domestic[at], 3)) return outOfRange(r, Col::DomesticFlow);

        const double domestic = s.number(r, Col::DomesticFlow);
        if (!writeResult(s, r, Col::SegmentFlow, domestic + in(r).concentrated, kUnrounded, NumberForm::Plain))
            return outOfRange(r, Col::SegmentFlow);
        if (!writeResult(s, r, Col::TotalFlow, domestic + m_net.concentrated[at], kUnrounded))
            return outOfRange(r, Col::TotalFlow);
        return std::nullopt;
    }

    // "流量计算": the typed pipe at the standard filling of its diameter.
    std::optional<double> checkPipe(int r) {
        const double d = in(r).diameter;
        if (d == 0) {
            // A pipe of no size, which has no levels. One box names every such row, where
            // the first of them stands among the boxes, and the rows whose levels would
            // come from them once the levels are known.
            if (m_diameterMissing.empty()) {
                m_diameterMissingBox = m_messages.size();
                m_messages.emplace_back();
            }
            m_diameterMissing.push_back(r);
            m_noLevels[static_cast<std::size_t>(r)] = NoLevels::NoDiameter;
            return 0.0;
        }
        if (!in(r).slope) {
            // Asked once, for this row and every later one that will need it.
            if (!m_standardSlope)
                m_standardSlope =
                    m_ask(CalcMessage::of(SewageMessage::StandardSlopeQuestion, rowListText(rowsWithoutSlope(r))));
            if (!*m_standardSlope) {
                // The row keeps its flows; the run ends here.
                m_stopped = RowFailure{CalcMessage{}, Col::Diameter, true};
                return std::nullopt;
            }
            writeResult(s, r, Col::Slope, sewageStandardSlope(d), kUnrounded);
        }
        // The capacity at the standard filling, the largest the size may run at, beside
        // the filling and the velocity at which it carries its flow.
        const std::optional<SewageCheck> check = sewageFlowCheck(d, sewageStandardFilling(d), slopeOf(r), m_n);
        if (!check) {
            m_stopped = outOfRange(r, Col::Filling);
            return std::nullopt;
        }
        writeResult(s, r, Col::Capacity, check->capacity, kUnrounded);
        // Compared as shown, so that a capacity that reads the same as the flow suffices.
        if (s.number(r, Col::Capacity) < s.number(r, Col::TotalFlow)) {
            // Beyond the standard filling: no filling of the size's to show.
            s.setText(r, Col::Capacity, s.text(r, Col::Capacity) + QStringLiteral("不够"));
            m_shortPipes.push_back(r);
        } else {
            writeSection(r, d, slopeOf(r));
        }
        return d;
    }

    // The filling and the velocity at which the row's pipe carries its cumulative design
    // flow; false, and neither written, where the pipe does not carry it.
    bool writeSection(int r, double diameter, double slope) {
        const std::optional<PartFullSection> section =
            partFullSearch(diameter / 1000, m_n, slope, s.number(r, Col::TotalFlow));
        if (!section) return false;
        writeResult(s, r, Col::Filling, section->filling, 3);
        writeResult(s, r, Col::Velocity, section->velocity, 3);
        return true;
    }

    // "流量计算": the slope of the row's pipe, the user's or the standard one that the
    // question wrote.
    double slopeOf(int r) const { return in(r).slope ? *in(r).slope : s.number(r, Col::Slope); }

    // The rows from r down that the slope question concerns: those with a diameter and
    // no slope, up to the first row whose inputs end the run.
    std::vector<int> rowsWithoutSlope(int r) const {
        std::vector<int> rows;
        for (; r <= s.lastRow(); ++r) {
            if (!namesNode(s.text(r, Col::End))) continue;
            if (!namesNode(s.text(r, Col::Start))) break;
            if (m_refused[static_cast<std::size_t>(r)]) continue;
            if (in(r).diameter > 0 && !in(r).slope) rows.push_back(r);
        }
        return rows;
    }

    // The ground at the lower manhole, the head's where none is typed, and the head's
    // ground check: the first row's ground lies one segment from the head's, while a line
    // down a hillside may well end more than 10 m below it.
    void groundAndHead(int r) {
        s.fillTakenRunDefault(r, Col::Ground, numberText(m_headGroundLevel));
        if (r == 1) m_headGround = headGroundCheck(m_headGroundLevel, groundOf(r), r);
    }
    double groundOf(int r) const { return in(r).ground.value_or(m_headGroundLevel); }

    // The ground and the fall of the row, which need nothing of the rows upstream.
    RowResult groundAndFall(int r, double d) {
        groundAndHead(r);
        if (!writeResult(s, r, Col::Fall, slopeOf(r) * in(r).length, kUnrounded)) return outOfRange(r, Col::Fall);
        // A pipe of no size has no levels, and the pipes below it none to start from.
        m_hasPipe[static_cast<std::size_t>(r)] = d != 0;
        return std::nullopt;
    }

    // Why a row has no levels.
    enum class NoLevels : char {
        NotReached,  // the run ended before the row, or the row has its levels
        NoDiameter,
        OutOfRange,
    };

    // What the pipes arriving at a node leave for the pipes leaving it.
    struct NodeLevels {
        int lowestCrown = 0;  // the arriving row whose crown lies lowest; 0: none yet
        double lowestInvert = std::numeric_limits<double>::infinity();
        // "坡度计算", for the design's drop: the lowest ground of the arriving pipes, and
        // the largest of them.
        double ground = std::numeric_limits<double>::infinity();
        double largestDiameter = 0;
        // The row without levels that the levels here would come from; 0: none.
        int missing = 0;
        // "坡度计算": the highest drop the arriving pipes allow (the least of their
        // dropLimit); none: no limit.
        std::optional<double> dropLimit;
    };

    // "坡度计算": the pipe the design lays for row r under its ground, leaving the
    // manhole `from` (none at a head); its diameter, slope, filling, velocity and fall
    // are written, and the invert at which it leaves is handed back.
    std::optional<double> layPipe(int r, const NodeLevels *from) {
        SewageSegment seg;
        seg.flow = s.number(r, Col::TotalFlow);
        seg.length = in(r).length;
        seg.headGround = m_headGroundLevel;
        seg.groundBelow = groundOf(r);
        seg.cover = m_headCover;
        if (from) {
            const int crown = from->lowestCrown;
            seg.arrival = SewageArrival{s.number(crown, Col::LowerInvert), diameterOf(crown), from->lowestInvert,
                                        from->ground, from->largestDiameter};
        }
        const SewageLaidPipe pipe = m_pipeDesign.lay(seg);
        writeResult(s, r, Col::Slope, pipe.slope, kUnrounded);
        writeResult(s, r, Col::Diameter, static_cast<double>(pipe.diameter), kUnrounded, NumberForm::Plain);
        if (!writeSection(r, pipe.diameter, s.number(r, Col::Slope))) m_beyondPipe.push_back(r);
        if (!writeResult(s, r, Col::Fall, s.number(r, Col::Slope) * in(r).length, kUnrounded)) return std::nullopt;
        return pipe.upperInvert;
    }

    // The levels of every segment, upstream first: in "流量计算" a pipe leaves a manhole
    // crown to crown with the lowest pipe arriving there, and never above the invert of
    // any of them, so a smaller pipe leaves invert to invert; a head starts at the head's
    // ground and cover. In "坡度计算" the design lays the pipe from there (layPipe). Where
    // the rows stand on the sheet does not matter.
    void levelsDownTheLines(RunResult &result) {
        std::vector<NodeLevels> nodes(static_cast<std::size_t>(m_net.nodeCount + 1));
        const auto node = [&nodes](int n) -> NodeLevels & { return nodes[static_cast<std::size_t>(n)]; };
        std::vector<std::pair<int, int>> waiting;  // (the row without levels, a row below it)
        for (int r : m_net.order) {
            const auto at = static_cast<std::size_t>(r);
            const NodeLevels *from = m_net.startNode[at] ? &node(m_net.startNode[at]) : nullptr;
            int missing = 0;
            if (!m_hasPipe[at]) {
                missing = r;  // no pipe, a row that failed, or the run ended before the row
            } else if (from && from->missing) {
                missing = from->missing;
                waiting.push_back({missing, r});
            } else if (!levels(r, from)) {
                missing = r;
                m_noLevels[at] = NoLevels::OutOfRange;
                --result.rowsComputed;
            }
            NodeLevels &to = node(m_net.endNode[at]);
            if (missing) {
                to.missing = to.missing ? std::min(to.missing, missing) : missing;
            } else {
                to.lowestInvert = std::min(to.lowestInvert, s.number(r, Col::LowerInvert));
                if (!to.lowestCrown || crownOf(r) < crownOf(to.lowestCrown)) to.lowestCrown = r;
                if (m_design) {
                    to.ground = std::min(to.ground, groundOf(r));
                    to.largestDiameter = std::max(to.largestDiameter, diameterOf(r));
                    if (const std::optional<double> limit = quorvel::dropLimit(diameterOf(r)))
                        to.dropLimit = std::min(to.dropLimit.value_or(*limit), *limit);
                }
            }
        }

        // The rows left without levels are named with the rows they wait for: in the box
        // of the rows without a diameter, and among the failures below the rows out of range.
        std::vector<int> belowNoDiameter;
        std::vector<int> noDiameterAwaited;
        std::vector<int> belowOutOfRange;
        std::sort(waiting.begin(), waiting.end());
        for (const auto &[row, below] : waiting) {
            const NoLevels why = m_noLevels[static_cast<std::size_t>(row)];
            if (why == NoLevels::NoDiameter) {
                belowNoDiameter.push_back(below);
                if (noDiameterAwaited.empty() || noDiameterAwaited.back() != row) noDiameterAwaited.push_back(row);
            } else if (why == NoLevels::OutOfRange) {
                belowOutOfRange.push_back(below);
            }
        }
        std::sort(belowNoDiameter.begin(), belowNoDiameter.end());
        std::sort(belowOutOfRange.begin(), belowOutOfRange.end());
        if (!m_diameterMissing.empty()) {
            CalcMessage &box = m_messages[m_diameterMissingBox];
            box = CalcMessage::of(SewageMessage::DiameterMissing, rowListText(m_diameterMissing));
            if (!belowNoDiameter.empty())
                box.text += u'\n' + CalcMessage::of(SewageMessage::LevelsAwaitRow, rowListText(belowNoDiameter),
                                                    rowListText(noDiameterAwaited))
                                        .text;
        }
        for (int r : belowOutOfRange) m_failures.add(SewageMessage::LevelsAwaitOutOfRange, r);
    }

    double crownOf(int r) const { return s.number(r, Col::LowerInvert) + diameterOf(r) / 1000; }
    // The row's diameter: the design's, or in "流量计算" the user's as the run checked it.
    double diameterOf(int r) const { return m_design ? s.number(r, Col::Diameter) : in(r).diameter; }

    // The levels of row r, whose pipes upstream (none at a head) all have theirs; false
    // when a value lies beyond what a double holds.
    bool levels(int r, const NodeLevels *from) {
        const auto failed = [this, r](int c) {
            m_failures.add(SewageMessage::OutOfRange, r);
            for (; c <= Col::Cover; ++c) s.setText(r, c, QString());
            return false;
        };
        double upper = 0;
        if (m_design) {
            const std::optional<double> laid = layPipe(r, from);
            if (!laid) return failed(Col::Fall);
            upper = *laid;
        }
        const double d = diameterOf(r);
        // Where the pipe leaves by the manhole's rule: the design may let it leave lower.
        const double connected = from ? std::min(leavingInvert(s.number(from->lowestCrown, Col::LowerInvert),
                                                               diameterOf(from->lowestCrown), d),
                                                 from->lowestInvert)
                                      : m_headGroundLevel - d / 1000 - m_headCover;
        if (!m_design) upper = connected;
        if (m_design && from && from->dropLimit) {
            const double drop = roundHalfEven(connected - upper, 3);
            if (drop > *from->dropLimit) m_drops.push_back({r, drop});
        }
        if (!writeResult(s, r, Col::UpperInvert, upper, kUnrounded, NumberForm::Plain)) return failed(Col::UpperInvert);
        const double fall = s.number(r, Col::Fall);
        const auto rounded = [this, r](int c, double v) { return writeResult(s, r, c, v, 3, NumberForm::Plain); };
        if (!rounded(Col::LowerInvert, s.number(r, Col::UpperInvert) - fall)) return failed(Col::LowerInvert);
        // Without a filling there is no water level to give.
        if (!s.isEmpty(r, Col::Filling)) {
            if (!rounded(Col::UpperWater, d / 1000 * s.number(r, Col::Filling) + s.number(r, Col::UpperInvert)))
                return failed(Col::UpperWater);
            if (!rounded(Col::LowerWater, s.number(r, Col::UpperWater) - fall)) return failed(Col::LowerWater);
        }
        if (!rounded(Col::Depth, groundOf(r) - s.number(r, Col::LowerInvert))) return failed(Col::Depth);
        if (!rounded(Col::Cover, s.number(r, Col::Depth) - d / 1000)) return failed(Col::Cover);
        if (!m_design && s.number(r, Col::Cover) < 0) m_pipesAboveGround.push_back(r);
        return true;
    }

    // After the run, in one box, one line each kind: "流量计算" keeps the user's pipes and
    // names those that do not carry their flow and those that stand above the ground;
    // "坡度计算" names the rows whose flow no pipe carries and the drops higher than the
    // arriving pipes allow, whose levels stand as laid.
    void nameFailingPipes() {
        CalcMessages lines;
        const auto line = [&lines](const MessageSpec &spec, std::vector<int> &rows) {
            std::sort(rows.begin(), rows.end());
            if (!rows.empty()) lines.push_back(CalcMessage::of(spec, rowListText(rows)));
        };
        line(SewageMessage::CapacityBelowFlow, m_shortPipes);
        line(SewageMessage::CoverBelowZero, m_pipesAboveGround);
        line(SewageMessage::FlowBeyondPipe, m_beyondPipe);
        std::sort(m_drops.begin(), m_drops.end());
        for (const auto &[r, drop] : m_drops)
            lines.push_back(CalcMessage::of(ManholeMessage::DropTooHigh, r, numberText(drop)));
        if (!lines.empty()) m_messages.push_back(joinedBox(lines));
    }

    CalcSheet &s;
    const SewageQuestion &m_ask;
    double m_n;
    // "坡度计算": the ladder on the run's material.
    SewageDesign m_pipeDesign;
    bool m_design;
    float m_quota;
    double m_headGroundLevel;
    double m_headCover;
    InputCheck &m_check;
    std::vector<SewageRowInputs> m_rows;
    std::vector<int> m_computed;
    // By row: the domestic design flow (domesticFlowsDownTheLines).
    std::vector<double> m_domestic;
    SewageNetwork m_net;
    // By row: not computed, for its inputs or those of a segment upstream of it.
    std::vector<char> m_refused;
    // By row: whether the row has a pipe to take levels with (in "坡度计算" one the design
    // lays; in "流量计算" the user's, of a size).
    std::vector<char> m_hasPipe;
    // By row: why it has no levels.
    std::vector<NoLevels> m_noLevels;
    // The rows without a diameter and the index of the one box that names them.
    std::vector<int> m_diameterMissing;
    std::size_t m_diameterMissingBox = 0;
    // "坡度计算": the rows whose flow the design's pipe does not carry, and the drops higher
    // than the arriving pipes allow (row, height), in the order the lines are laid.
    std::vector<int> m_beyondPipe;
    std::vector<std::pair<int, double>> m_drops;
    // "流量计算": the rows whose pipe does not carry its flow, in sheet order, and those
    // whose pipe stands above the ground (a cover below 0), in the order the lines are laid.
    std::vector<int> m_shortPipes;
    std::vector<int> m_pipesAboveGround;
    // The answer to the slope question, once asked.
    std::optional<bool> m_standardSlope;
    CalcMessages m_messages;
    RowFailures m_failures;
    RowResult m_stopped;
    std::optional<HeadGroundCheck> m_headGround;
};

// The inputs of every segment (a row with an end node), checked; the rows index the
// result from 1.
std::vector<SewageRowInputs> readSewageRows(const CalcSheet &sheet, bool design, InputCheck &check) {
    using namespace SewageInput;
    std::vector<SewageRowInputs> rows(static_cast<std::size_t>(sheet.lastRow() + 1));
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (!namesNode(sheet.text(r, Col::End))) continue;
        SewageRowInputs &in = rows[static_cast<std::size_t>(r)];
        in.length = check.cell(sheet, r, Col::Length, Length).value_or(0);
        in.population = check.cell(sheet, r, Col::Population, Population, 0).value_or(0);
        in.concentrated = check.cell(sheet, r, Col::Concentrated, Concentrated, 0).value_or(0);
        if (!design) {
            in.diameter = check.cell(sheet, r, Col::Diameter, Diameter, 0).value_or(0);
            if (!sheet.isBlank(r, Col::Slope)) in.slope = check.cell(sheet, r, Col::Slope, Slope);
        }
        // A blank ground, or one the run wrote as its default, is written again from the head's.
        if (!sheet.takesRunDefault(r, Col::Ground)) in.ground = check.cell(sheet, r, Col::Ground, Ground);
    }
    return rows;
}

}  // namespace

RunResult runSewage(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask) {
    RunResult result;
    if (!namesNode(sheet.text(1, SewageCol::End))) {
        result.messages.push_back(CalcMessage::of(SewageMessage::FirstRowMissing));
        return result;
    }
    const std::optional<int> roughness = sewageRoughnessThousandths(params.material);
    if (!roughness) {
        result.messages.push_back(CalcMessage::of(SewageMessage::UnknownMaterial));
        return result;
    }
    // Every input the run cannot take is named in one box.
    InputCheck check;
    SewagePanel panel;
    panel.quota = static_cast<float>(check.box(params.quota, SewageInput::Quota).value_or(0));
    panel.headGround = check.box(params.headGround, SewageInput::HeadGround).value_or(0);
    panel.headCover = check.box(params.headCover, SewageInput::HeadCover).value_or(0);
    const bool design = params.mode == QStringLiteral("坡度计算");
    std::vector<SewageRowInputs> rows = readSewageRows(sheet, design, check);
    SewageRun(params, design, sheet, ask, *roughness, panel, check, std::move(rows)).run(result);
    return result;
}

}  // namespace quorvel
