// The roof run: one pass over the rows of the system, then the summary under the last
// row with a length. Every step reads the texts the steps before it wrote. A row whose
// loss could not be computed leaves the cumulative loss of the rows after it empty, since
// any figure there would be too small. The system is one path, each row's segment leaving
// the node where the row above ends; one typed otherwise (two risers ending at one node)
// would be summed as one line, and is not calculated. Rows with a length below the
// system belong to another one, whose head and losses the summary of this one would mix
// in: they are named and not calculated.

#include "core/outdoor/roof_rainwater.h"

#include "core/outdoor/roof_design.h"
#include "core/outdoor/roof_messages.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/storm_messages.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"

#include <cmath>
#include <vector>

namespace quorvel {

namespace {

using Col = RoofCol;

// Limits of the summary, kPa.
constexpr double kSuspendedLossLimit = 80;
constexpr double kResidualPressureLimit = 10;

class RoofRun {
public:
    RoofRun(const RoofParams &params, CalcSheet &sheet, double hazenWilliams)
        : s(sheet),
          m_c(hazenWilliams),
          m_drainFlow(params.drainFlow),
          m_series(roofSeries(params.material)),
          m_check(params.check) {
        for (int c : computedColumns(kRoofColumns))
            if (!m_check || c != Col::Size) m_computed.push_back(c);
    }

    void run(RunResult &result) {
        CalcSheet::Batch batch(s);
        findSystem();
        findBlocksOffThePath(result);
        // The summary's alarm colours of an earlier run go with its texts.
        s.setBackground(1, Col::TotalLoss, s.lastRow(), Col::TotalLoss, ComputedCellColor);
        RowPass pass;
        pass.computed = m_computed;
        pass.endNodeCol = -1;
        pass.clearComputedFirst = true;
        runRows(s, pass, [this](int r) {
            row(r);
            return RowResult{};
        });
        // One box for every row with an end node and no length, however many.
        if (!m_withoutLength.empty())
            result.messages.push_back(CalcMessage::of(RoofMessage::LengthMissing, rowListText(m_withoutLength)));
        if (!m_belowSystem.empty())
            result.messages.push_back(CalcMessage::of(RoofMessage::BelowSystem, rowListText(m_belowSystem),
                                                      QString::number(m_systemLast + 1)));
        summary(result);
        result.rowsComputed = m_count;
        result.failures = std::move(m_failures);
    }

private:
    // The system: the rows with a length from the first of them down to the row above the
    // next row without one. The rows with a length below it are another system's.
    void findSystem() {
        for (int r = 1; r <= s.lastRow(); ++r) {
            if (s.isEmpty(r, Col::Length)) {
                if (m_systemLast) break;
                continue;
            }
            m_systemLast = r;
        }
        for (int r = m_systemLast + 2; r <= s.lastRow(); ++r)
            if (!s.isEmpty(r, Col::Length)) m_belowSystem.push_back(r);
    }

    // Whether the system is typed as a tree: a row's start node is not the end node of the
    // row above, where both are given; rows without node numbers are one path.
    void findBlocksOffThePath(RunResult &result) {
        m_offThePath = findPathBreaks(
            s, [this](int r) { return r <= m_systemLast && !s.isEmpty(r, Col::Length); }, Col::Start, Col::End);
        if (auto box = pathBreaksMessage(m_offThePath, RoofMessage::NotOnePath)) result.messages.push_back(*box);
    }

    void row(int r) {
        if (s.isEmpty(r, Col::Length)) {
            if (namesNode(s.text(r, Col::End))) m_withoutLength.push_back(r);
            return;
        }
        // Another system's row: named, not calculated; the summary stands below it, never
        // over its cells.
        if (r > m_systemLast) {
            m_last = r;
            return;
        }
        // Off the path: nothing of the row is calculated, and the totals that would count
        // it are left empty; the summary stands below it.
        if (m_offThePath.contains(r)) {
            m_last = r;
            m_totalsIncomplete = true;
            return;
        }
        ++m_count;
        m_last = r;
        const double state = s.number(r, Col::State);
        const double length = s.number(r, Col::Length);

        // The panel's flow, where none is typed, follows the panel at every run.
        if (state < 2) s.fillRunDefault(r, Col::DrainFlow, m_drainFlow);
        if (state >= 2) s.setText(r, Col::DrainFlow, QString());
        const double total = s.number(r - 1, Col::TotalFlow) + s.number(r, Col::DrainFlow);
        if (!std::isfinite(total)) return lossUnknown(StormMessage::OutOfRange, r, state);
        writeResult(s, r, Col::TotalFlow, total, kUnrounded, NumberForm::Plain);
        const double q = s.number(r, Col::TotalFlow);

        // Lengths of risers and downpipes in centimetres: the height the siphon works over.
        if (state == 0 || state == 2) m_height = roundHalfEven(100 * length + m_height, 0);

        if (q < 0) return lossUnknown(RoofMessage::FlowNegative, r, state);
        const std::optional<const char *> label =
            m_check ? roofCheckLabel(s.number(r, Col::Size), m_series) : roofDesignLabel(state, q, m_series);
        if (label) s.setText(r, Col::Size, QString::fromLatin1(*label));
        const std::optional<int> bore = roofBore(s.text(r, Col::Size));
        if (!bore) return lossUnknown(RoofMessage::NoSize, r, state);

        const double v = roofVelocity(q, *bore);
        const std::optional<double> i = roofUnitLoss(q, *bore, m_c);
        if (!std::isfinite(v) || !i || !std::isfinite(*i)) return lossUnknown(StormMessage::OutOfRange, r, state);
        writeResult(s, r, Col::Velocity, v, 3);
        writeResult(s, r, Col::UnitLoss, *i, 3);
        const double unitLoss = s.number(r, Col::UnitLoss);
        if (state == 1) m_suspendedLoss = static_cast<float>(length * unitLoss + static_cast<double>(m_suspendedLoss));
        if (m_lossUnknown) return;
        if (!writeResult(s, r, Col::TotalLoss, length * unitLoss + s.number(r - 1, Col::TotalLoss), 3))
            return lossUnknown(StormMessage::OutOfRange, r, state);
    }

    void lossUnknown(const MessageSpec &spec, int r, double state) {
        m_failures.add(spec, r);
        m_lossUnknown = true;
        if (state == 1) m_suspendedUnknown = true;
    }

    // Under the last row with a length: the system's suspended pipes' loss, the velocity
    // head at its outlet (a discharge pipe as its last row) and what is left of its head.
    void summary(RunResult &result) {
        const int first = m_last + 1;
        if (first + 2 > s.lastRow()) {
            result.messages.push_back(CalcMessage::of(RoofMessage::SummaryNoRoom));
            return;
        }
        for (std::size_t k = 0; k < kRoofSummaryCaptions.size(); ++k)
            s.setText(first + int(k), Col::UnitLoss, QString::fromUtf8(kRoofSummaryCaptions[k]));

        const bool suspendedKnown = !m_suspendedUnknown && !m_totalsIncomplete && std::isfinite(m_suspendedLoss);
        if (suspendedKnown)
            writeResult(s, first, Col::TotalLoss, m_suspendedLoss, kUnrounded, NumberForm::Plain);
        else
            s.setText(first, Col::TotalLoss, QString());
        if (suspendedKnown && m_suspendedLoss > kSuspendedLossLimit)
            s.setBackground(first, Col::TotalLoss, first, Col::TotalLoss, kRoofAlarmColor);

        // Row 0 stands for the last row of an empty sheet: its headings read 0.
        const int end = m_systemLast;
        if (s.number(end, Col::State) != 3)
            s.setText(first + 1, Col::TotalLoss, QStringLiteral("无排出管"));
        else if (s.isEmpty(end, Col::Velocity))
            s.setText(first + 1, Col::TotalLoss, QString());
        else
            writeResult(s, first + 1, Col::TotalLoss, std::pow(s.number(end, Col::Velocity), 2) * 0.5, 3);

        const bool lossKnown = !m_totalsIncomplete && (end == 0 || !s.isEmpty(end, Col::TotalLoss));
        if (!lossKnown || s.isEmpty(first + 1, Col::TotalLoss)) return;
        const double residual =
            0.1 * m_height - 1.6 * s.number(end, Col::TotalLoss) - s.number(first + 1, Col::TotalLoss);
        writeResult(s, first + 2, Col::TotalLoss, residual, kUnrounded, NumberForm::Plain);
        if (s.number(first + 2, Col::TotalLoss) < kResidualPressureLimit)
            s.setBackground(first + 2, Col::TotalLoss, first + 2, Col::TotalLoss, kRoofAlarmColor);
    }

    CalcSheet &s;
    double m_c;
    QString m_drainFlow;
    RoofSeries m_series;
    bool m_check;
    std::vector<int> m_computed;
    std::vector<int> m_withoutLength;
    // The last row of the system (0: none) and the rows of other systems below it.
    int m_systemLast = 0;
    std::vector<int> m_belowSystem;
    // The system's rows when it is not one path: none of them is calculated.
    PathBreaks m_offThePath;
    bool m_totalsIncomplete = false;
    RowFailures m_failures;
    int m_count = 0;
    int m_last = 0;       // the last row with a length, where the summary follows
    double m_height = 0;  // cm
    float m_suspendedLoss = 0;
    bool m_suspendedUnknown = false;
    bool m_lossUnknown = false;
};

}  // namespace

RunResult runRoofRainwater(const RoofParams &params, CalcSheet &sheet) {
    RunResult result;
    const double c = roundHalfEven(leadingNumber(params.hazenWilliams), 0);
    if (!(c > 0)) {
        // Results of another coefficient must not stand beside this one.
        CalcSheet::Batch batch(sheet);
        const std::vector<int> computed = computedColumns(kRoofColumns);
        for (int r = 1; r <= sheet.lastRow(); ++r)
            for (int col : computed)
                if (!params.check || col != RoofCol::Size) sheet.setText(r, col, QString());
        sheet.setBackground(1, RoofCol::TotalLoss, sheet.lastRow(), RoofCol::TotalLoss, ComputedCellColor);
        result.messages.push_back(CalcMessage::of(RoofMessage::HazenWilliamsNotPositive));
        return result;
    }
    RoofRun(params, sheet, c).run(result);
    return result;
}

}  // namespace quorvel
