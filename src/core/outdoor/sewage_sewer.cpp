// The sewage run: the upstream sums of every segment from the node numbers, then each
// row's flows, pipe and levels in sheet order. Every step reads the texts the steps
// before it wrote.

#include "core/outdoor/sewage_sewer.h"

#include "core/hydraulics/part_full_search.h"
#include "core/outdoor/head_ground.h"
#include "core/outdoor/sewage_design.h"
#include "core/outdoor/sewage_messages.h"
#include "core/outdoor/sewage_network.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

using Col = SewageCol;

class SewageRun {
public:
    SewageRun(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask, int roughness)
        : s(sheet),
          m_ask(ask),
          m_roughness(roughness),
          m_n(roughness * 0.001),
          m_design(params.mode == QStringLiteral("坡度计算")),
          m_quota(static_cast<float>(leadingNumber(params.quota))),
          m_headGroundLevel(leadingNumber(params.headGround)),
          m_headCover(leadingNumber(params.headCover)) {
        for (int c : computedColumns(kSewageColumns))
            if (m_design || (c != Col::Diameter && c != Col::Slope)) m_computed.push_back(c);
    }

    void run(RunResult &result) {
        CalcSheet::Batch batch(s);
        m_sums = sewageUpstreamSums(s);
        if (!m_sums.circle.empty()) {
            // Nothing is computed, and no result of an earlier run stays beside these nodes.
            emptyComputedFrom(s, m_computed, 1, 0);
            result.messages.push_back(CalcMessage::of(SewageMessage::NodesInCircle, rowListText(m_sums.circle)));
            return;
        }

        // A row without an end node is no segment; it loses the start node that chaining
        // may have given it.
        for (int r = 1; r <= s.lastRow(); ++r)
            if (s.isEmpty(r, Col::End)) s.setText(r, Col::Start, QString());

        RowPass segments;
        segments.computed = m_computed;
        segments.endNodeCol = Col::End;
        segments.clearComputedFirst = true;
        runRows(s, segments, [this, &result](int r) {
            RowResult failure = row(r);
            if (!failure || !failure->endsRun) ++result.rowsComputed;
            return failure;
        });

        result.messages = std::move(m_messages);
        const bool far = m_headGround && m_headGround->far;
        if (far) result.messages.push_back(CalcMessage::of(SewageMessage::CheckHeadGround));
        result.panel.headGround = m_headGround;
        result.failures = std::move(m_failures);
    }

private:
    RowResult end(const MessageSpec &spec, int r, int firstUnwritten) {
        CalcMessage message = CalcMessage::of(spec, r);
        m_messages.push_back(message);
        return RowFailure{std::move(message), firstUnwritten, true};
    }
    RowResult outOfRange(int r, int firstUnwritten) {
        m_failures.add(SewageMessage::OutOfRange, r);
        return RowFailure{CalcMessage::of(SewageMessage::OutOfRange, r), firstUnwritten, true};
    }

    RowResult row(int r) {
        if (s.isEmpty(r, Col::Start)) return end(SewageMessage::StartNodeMissing, r, Col::TotalPopulation);
        if (RowResult failure = flows(r)) return failure;
        const std::optional<double> diameter = m_design ? designPipe(r) : checkPipe(r);
        if (!diameter) return m_stopped;
        return levels(r, *diameter);
    }

    // The people and the concentrated flows of the segment and of everything upstream
    // of it; the domestic design flow already serves everyone upstream, so design flows
    // are never summed.
    RowResult flows(int r) {
        const auto at = static_cast<std::size_t>(r);
        if (!writeResult(s, r, Col::TotalPopulation, m_sums.population[at], kUnrounded, NumberForm::Plain))
            return outOfRange(r, Col::TotalPopulation);

        if (!writeResult(s, r, Col::AverageFlow, sewageAverageFlow(m_quota, s.number(r, Col::TotalPopulation)),
                         kUnrounded))
            return outOfRange(r, Col::AverageFlow);
        const double average = s.number(r, Col::AverageFlow);
        if (average < 0) m_failures.add(SewageMessage::AverageFlowNegative, r);
        writeResult(s, r, Col::PeakFactor, sewagePeakFactor(average), kUnrounded, NumberForm::Plain);
        if (!writeResult(s, r, Col::DomesticFlow, average * s.number(r, Col::PeakFactor), 3))
            return outOfRange(r, Col::DomesticFlow);

        const double domestic = s.number(r, Col::DomesticFlow);
        if (!writeResult(s, r, Col::SegmentFlow, domestic + s.number(r, Col::Concentrated), kUnrounded,
                         NumberForm::Plain))
            return outOfRange(r, Col::SegmentFlow);
        if (!writeResult(s, r, Col::TotalFlow, domestic + m_sums.concentrated[at], kUnrounded))
            return outOfRange(r, Col::TotalFlow);
        return std::nullopt;
    }

    // "坡度计算": the ladder's pipe for the flow the segment carries, and the filling at
    // which that pipe carries it.
    std::optional<double> designPipe(int r) {
        const double q = s.number(r, Col::TotalFlow);
        const SewagePipe pipe = sewageLadderPipe(static_cast<float>(q), m_roughness);
        writeResult(s, r, Col::Slope, pipe.slope, kUnrounded);
        writeResult(s, r, Col::Diameter, static_cast<double>(pipe.diameter), kUnrounded, NumberForm::Plain);
        const std::optional<PartFullSection> section = partFullSearch(pipe.diameter / 1000.0, m_n, pipe.slope, q);
        if (section) {
            writeResult(s, r, Col::Filling, section->filling, 3);
            writeResult(s, r, Col::Velocity, section->velocity, 3);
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
            // A pipe of no size, which has no levels; the message names the row.
            m_messages.push_back(CalcMessage::of(SewageMessage::DiameterMissing, r));
            return 0.0;
        }
        if (s.number(r, Col::Slope) <= 0) {
            if (!m_ask(CalcMessage::of(SewageMessage::StandardSlopeQuestion, r))) {
                // The row keeps its flows; the run ends here.
                m_stopped = RowFailure{CalcMessage{}, Col::Diameter, true};
                return std::nullopt;
            }
            writeResult(s, r, Col::Slope, sewageStandardSlope(d), kUnrounded);
        }
        // The filling as the table writes it ("0.60"), not as the number's own text.
        s.setText(r, Col::Filling, sewageFillingText(d));
        const std::optional<SewageCheck> check =
            sewageFlowCheck(d, s.number(r, Col::Filling), s.number(r, Col::Slope), m_n);
        if (!check) {
            m_stopped = outOfRange(r, Col::Velocity);
            return std::nullopt;
        }
        writeResult(s, r, Col::Velocity, check->velocity, kUnrounded);
        writeResult(s, r, Col::Capacity, check->capacity, kUnrounded);
        // Compared as shown, so that a capacity that reads the same as the flow suffices.
        if (s.number(r, Col::Capacity) < s.number(r, Col::TotalFlow))
            s.setText(r, Col::Capacity, s.text(r, Col::Capacity) + QStringLiteral("不够"));
        return d;
    }

    RowResult levels(int r, double d) {
        s.fillRunDefault(r, Col::Ground, numberText(m_headGroundLevel));
        if (!writeResult(s, r, Col::Fall, s.number(r, Col::Slope) * s.number(r, Col::Length), kUnrounded))
            return outOfRange(r, Col::Fall);
        const double ground = s.number(r, Col::Ground);
        // The first row that lies far is the one the panel names.
        if (!m_headGround || !m_headGround->far) m_headGround = headGroundCheck(m_headGroundLevel, ground, r);
        // A pipe of no size has no levels, and the row below none to start from.
        if (d == 0) return std::nullopt;

        // The crown meets the crown of the row above, whether or not this row continues it.
        // Below a row that is no segment a line starts again at the head.
        const bool head = r == 1 || s.isEmpty(r - 1, Col::End);
        if (!head && s.isEmpty(r - 1, Col::LowerInvert)) return std::nullopt;
        const double upper = head ? m_headGroundLevel - d / 1000 - m_headCover
                                  : s.number(r - 1, Col::LowerInvert) - (d - s.number(r - 1, Col::Diameter)) / 1000;
        if (!writeResult(s, r, Col::UpperInvert, upper, kUnrounded, NumberForm::Plain))
            return outOfRange(r, Col::UpperInvert);
        const double fall = s.number(r, Col::Fall);
        const auto rounded = [this, r](int c, double v) { return writeResult(s, r, c, v, 3, NumberForm::Plain); };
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
    double m_headGroundLevel;
    double m_headCover;
    std::vector<int> m_computed;
    SewageUpstreamSums m_sums;
    CalcMessages m_messages;
    RowFailures m_failures;
    RowResult m_stopped;
    std::optional<HeadGroundCheck> m_headGround;
};

}  // namespace

RunResult runSewage(const SewageParams &params, CalcSheet &sheet, const SewageQuestion &ask) {
    RunResult result;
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
