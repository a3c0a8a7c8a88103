// The sewage run in three passes over the segment rows: the chains of population down
// the rows, the sums of the segments that end at the same node, then each row's flows,
// pipe and levels. Every step reads the texts the steps before it wrote.

#include "core/outdoor/sewage_sewer.h"

#include "core/drainage/part_full_search.h"
#include "core/outdoor/row_failures.h"
#include "core/outdoor/sewage_design.h"
#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/row_runner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

using Col = SewageCol;

// A row's ground level further than this from the head's is pointed out, m.
constexpr double kHeadGroundTolerance = 10;

class SewageRun {
public:
    SewageRun(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask, int roughness)
        : s(sheet),
          m_ask(ask),
          m_roughness(roughness),
          m_n(roughness * 0.001),
          m_design(params.mode == QStringLiteral("坡度计算")),
          m_quota(static_cast<float>(LeadingNumber(params.quota))),
          m_headGround(LeadingNumber(params.headGround)),
          m_headCover(LeadingNumber(params.headCover)),
          m_concentrated(static_cast<std::size_t>(std::max(sheet.rows(), 1)), 0.0),
          m_outOfRange(static_cast<std::size_t>(std::max(sheet.rows(), 1)), false) {
        for (int c : computedColumns(kSewageSheet))
            if (m_design || (c != Col::Diameter && c != Col::Slope)) m_computed.push_back(c);
    }

    void run(SewageRunResult &result) {
        CalcSheet::Batch batch(s);
        RowPass chains;
        chains.computed = m_computed;
        chains.endNodeCol = -1;
        chains.clearComputedFirst = true;
        runRows(s, chains, [this](int r) { return chain(r); });

        RowPass segments;
        segments.computed = m_computed;
        segments.endNodeCol = Col::End;
        runRows(s, segments, [this](int r) { return sameEndNode(r); });
        runRows(s, segments, [this, &result](int r) {
            RowResult failure = row(r);
            if (!failure || !failure->endsRun) ++result.rowsComputed;
            return failure;
        });

        result.messages = std::move(m_messages);
        if (m_headGroundFar) result.messages.push_back(CalcMessage::of(SewageMessage::CheckHeadGround));
        result.headGroundFar = m_headGroundFar;
        result.failures = m_failures.messages();
    }

private:
    // Writes a number's text; a value beyond what a double holds marks the row instead.
    bool put(int r, int c, double v, QString (*text)(double)) {
        if (!std::isfinite(v)) {
            s.setText(r, c, QString());
            m_outOfRange[static_cast<std::size_t>(r)] = true;
            return false;
        }
        s.setText(r, c, text(v));
        return true;
    }
    static QString plain(double v) { return NumberText(v); }
    static QString withZero(double v) { return zf(v); }

    RowResult end(const MessageSpec &spec, int r, int firstUnwritten) {
        CalcMessage message = CalcMessage::of(spec, r);
        m_messages.push_back(message);
        return RowFailure{std::move(message), firstUnwritten, true};
    }
    RowResult outOfRange(int r, int firstUnwritten) {
        m_failures.add(SewageMessage::OutOfRange, r);
        return RowFailure{CalcMessage::of(SewageMessage::OutOfRange, r), firstUnwritten, true};
    }

    // Pass 1: a row that continues the row above (its start node is that row's end
    // node) carries that row's population on; any other row starts a branch.
    RowResult chain(int r) {
        if (s.isEmpty(r, Col::End)) {
            s.setText(r, Col::Start, QString());
            return std::nullopt;
        }
        const double own = s.number(r, Col::Population);
        const bool continues = s.text(r, Col::Start) == s.text(r - 1, Col::End);
        put(r, Col::TotalPopulation, continues ? s.number(r - 1, Col::TotalPopulation) + own : own, plain);
        return std::nullopt;
    }

    // Pass 2: a row takes the populations of the later rows that end at its end node,
    // as pass 1 left them, and their concentrated flows into the run's working sums.
    RowResult sameEndNode(int r) {
        const QString end = s.text(r, Col::End);
        double population = s.number(r, Col::TotalPopulation);
        double concentrated = s.number(r, Col::Concentrated);
        for (int j = r + 1; j <= s.lastRow(); ++j) {
            if (s.text(j, Col::End) != end) continue;
            population += s.number(j, Col::TotalPopulation);
            concentrated += s.number(j, Col::Concentrated);
        }
        put(r, Col::TotalPopulation, population, plain);
        m_concentrated[static_cast<std::size_t>(r)] = concentrated;
        if (!std::isfinite(concentrated)) m_outOfRange[static_cast<std::size_t>(r)] = true;
        return std::nullopt;
    }

    // Pass 3.
    RowResult row(int r) {
        if (s.isEmpty(r, Col::Start)) return end(SewageMessage::StartNodeMissing, r, Col::TotalPopulation);
        if (m_outOfRange[static_cast<std::size_t>(r)]) return outOfRange(r, Col::TotalPopulation);
        if (RowResult failure = flows(r)) return failure;
        const std::optional<double> diameter = m_design ? designPipe(r) : checkPipe(r);
        if (!diameter) return m_stopped;
        return levels(r, *diameter);
    }

    RowResult flows(int r) {
        // A branch start counts the population above it too.
        const double p = RoundHalfEven(s.number(r, Col::Population) + s.number(r - 1, Col::TotalPopulation), 0);
        if (s.number(r, Col::TotalPopulation) < p && !put(r, Col::TotalPopulation, p, plain))
            return outOfRange(r, Col::TotalPopulation);

        if (!put(r, Col::AverageFlow, sewageAverageFlow(m_quota, s.number(r, Col::TotalPopulation)), withZero))
            return outOfRange(r, Col::AverageFlow);
        const double average = s.number(r, Col::AverageFlow);
        if (average < 0) m_failures.add(SewageMessage::AverageFlowNegative, r);
        s.setText(r, Col::PeakFactor, sewagePeakFactorText(average));
        if (!put(r, Col::DomesticFlow, RoundHalfEven(average * s.number(r, Col::PeakFactor), 3), withZero))
            return outOfRange(r, Col::DomesticFlow);

        const double concentrated = m_concentrated[static_cast<std::size_t>(r)];
        if (!put(r, Col::SegmentFlow, s.number(r, Col::DomesticFlow) + concentrated, plain))
            return outOfRange(r, Col::SegmentFlow);
        // A segment without population of its own adds only its concentrated flow.
        const double added = s.number(r, Col::Population) == 0 ? concentrated : s.number(r, Col::SegmentFlow);
        if (!put(r, Col::TotalFlow, s.number(r - 1, Col::TotalFlow) + added, withZero))
            return outOfRange(r, Col::TotalFlow);
        return std::nullopt;
    }

    // "坡度计算": the ladder's pipe for the segment's own design flow, and the filling at
    // which that pipe carries it.
    std::optional<double> designPipe(int r) {
        const double q = s.number(r, Col::SegmentFlow);
        const SewagePipe pipe = sewageLadderPipe(static_cast<float>(q), m_roughness);
        s.setText(r, Col::Slope, zf(pipe.slope));
        s.setText(r, Col::Diameter, QString::number(pipe.diameter));
        const std::optional<PartFullSection> section = PartFullSearch(pipe.diameter / 1000.0, m_n, pipe.slope, q);
        if (section) {
            s.setText(r, Col::Filling, zf(RoundHalfEven(section->filling, 3)));
            s.setText(r, Col::Velocity, zf(RoundHalfEven(section->velocity, 3)));
        } else {
            m_failures.add(SewageMessage::FlowBeyondPipe, r);
        }
        return pipe.diameter;
    }

    // "流量计算": the typed pipe at the standard filling of its diameter.
    std::optional<double> checkPipe(int r) {
        const double d = s.number(r, Col::Diameter);
        if (d < 0) {
            m_stopped = end(SewageMessage::DiameterNegative, r, Col::Filling);
            return std::nullopt;
        }
        if (d == 0) {
            // The levels still follow, for a pipe of no size; the message names the row.
            m_messages.push_back(CalcMessage::of(SewageMessage::DiameterMissing, r));
            return 0.0;
        }
        if (s.number(r, Col::Slope) <= 0) {
            if (!m_ask(CalcMessage::of(SewageMessage::StandardSlopeQuestion, r))) {
                // The row keeps its flows; the run ends here.
                m_stopped = RowFailure{CalcMessage{}, Col::Diameter, true};
                return std::nullopt;
            }
            s.setText(r, Col::Slope, sewageStandardSlopeText(d));
        }
        s.setText(r, Col::Filling, sewageFillingText(d));
        const std::optional<SewageCheck> check =
            sewageFlowCheck(d, s.number(r, Col::Filling), s.number(r, Col::Slope), m_n);
        if (!check) {
            m_stopped = outOfRange(r, Col::Velocity);
            return std::nullopt;
        }
        s.setText(r, Col::Velocity, zf(check->velocity));
        QString capacity = zf(check->capacity);
        // Compared as shown, so that a capacity that reads the same as the flow suffices.
        if (LeadingNumber(capacity) < s.number(r, Col::TotalFlow)) capacity += QStringLiteral("不够");
        s.setText(r, Col::Capacity, capacity);
        return d;
    }

    RowResult levels(int r, double d) {
        s.fillRunDefault(r, Col::Ground, NumberText(m_headGround));
        if (!put(r, Col::Fall, s.number(r, Col::Slope) * s.number(r, Col::Length), withZero))
            return outOfRange(r, Col::Fall);
        const double ground = s.number(r, Col::Ground);
        if (std::fabs(m_headGround - ground) > kHeadGroundTolerance) m_headGroundFar = true;

        // The crown meets the crown of the row above, whether or not this row continues it.
        // Below a row that is no segment a line starts again, as its flows do, at the head.
        const bool head = r == 1 || s.isEmpty(r - 1, Col::End);
        const double upper = head ? m_headGround - d / 1000 - m_headCover
                                  : s.number(r - 1, Col::LowerInvert) - (d - s.number(r - 1, Col::Diameter)) / 1000;
        if (!put(r, Col::UpperInvert, upper, plain)) return outOfRange(r, Col::UpperInvert);
        const double fall = s.number(r, Col::Fall);
        const auto rounded = [this, r](int c, double v) { return put(r, c, RoundHalfEven(v, 3), plain); };
        if (!rounded(Col::LowerInvert, s.number(r, Col::UpperInvert) - fall)) return outOfRange(r, Col::LowerInvert);
        if (!rounded(Col::UpperWater, d / 1000 * s.number(r, Col::Filling) + s.number(r, Col::UpperInvert)))
            return outOfRange(r, Col::UpperWater);
        if (!rounded(Col::LowerWater, s.number(r, Col::UpperWater) - fall)) return outOfRange(r, Col::LowerWater);
        if (!rounded(Col::Depth, ground - s.number(r, Col::LowerInvert))) return outOfRange(r, Col::Depth);
        if (!rounded(Col::Cover, s.number(r, Col::Depth) - d / 1000)) return outOfRange(r, Col::Cover);
        return std::nullopt;
    }

    CalcSheet &s;
    const SewageQuestion &m_ask;
    int m_roughness;
    double m_n;
    bool m_design;
    float m_quota;
    double m_headGround;
    double m_headCover;
    std::vector<int> m_computed;
    // The concentrated flow of each row with those of the later rows ending at its node.
    std::vector<double> m_concentrated;
    std::vector<bool> m_outOfRange;
    CalcMessages m_messages;
    RowFailures m_failures;
    RowResult m_stopped;
    bool m_headGroundFar = false;
};

}  // namespace

SewageRunResult runSewage(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask) {
    SewageRunResult result;
    if (sheet.isEmpty(1, SewageCol::End)) {
        result.messages.push_back(CalcMessage::of(SewageMessage::FirstRowMissing));
        return result;
    }
    const std::optional<int> roughness = sewageRoughnessThousandths(params.material);
    if (!roughness) {
        result.messages.push_back(CalcMessage::of(SewageMessage::UnknownMaterial));
        return result;
    }
    SewageRun(params, sheet, ask, *roughness).run(result);
    return result;
}

}  // namespace quorvel
