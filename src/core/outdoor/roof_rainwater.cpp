// The roof run: one pass over the rows of the system, then the summary under the last
// row with a length. Every step reads the texts the steps before it wrote. A row whose
// loss could not be computed leaves the cumulative loss of the rows after it empty, since
// any figure there would be too small, and the box names the totals so left empty as the
// sheet shows them. The system is one path, each row's segment leaving the node where the
// row above ends; one typed otherwise (two risers ending at one node) would be summed as
// one line, and is not calculated. Rows with a length below the system belong to another
// one, whose head and losses the summary of this one would mix in: they are named and not
// calculated. The summary's captions name the system's rows. Every input of the system
// and of the panel is checked first: one that cannot be taken is named with the others in
// one box, and nothing of the system is computed, since every flow below it and every
// figure of the summary would count it.

#include "core/outdoor/roof_rainwater.h"

#include "core/outdoor/roof_design.h"
#include "core/outdoor/roof_inputs.h"
#include "core/outdoor/roof_messages.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/storm_inputs.h"
#include "core/outdoor/storm_messages.h"
#include "core/sheets/node_text.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_failures.h"
#include "core/sheets/row_runner.h"

#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using Col = RoofCol;

// Limits of the summary, kPa.
constexpr double kSuspendedLossLimit = 80;
constexpr double kResidualPressureLimit = 10;

// A row's own inputs, checked.
struct RoofRowInputs {
    double length = 0;
    double state = 0;
    std::optional<double> drainFlow;  // none: the panel's, as the run's default
    double size = 0;                  // "系统校核": a size typed as a number; 0 for a label
};

class RoofRun {
public:
    RoofRun(const RoofParams &params, CalcSheet &sheet, InputCheck &check, double hazenWilliams)
        : s(sheet),
          m_check(check),
          m_c(hazenWilliams),
          m_drainFlowText(params.drainFlow),
          m_series(roofSeries(params.material)),
          m_checkMode(params.check) {
        for (int c : computedColumns(kRoofColumns))
            if (!m_checkMode || c != Col::Size) m_computed.push_back(c);
        m_inputs.resize(static_cast<std::size_t>(s.lastRow() + 1));
    }

    void run(RunResult &result) {
        CalcSheet::Batch batch(s);
        findSystem();
        readInputs();
        CalcMessages boxes;
        m_check.addMessageTo(boxes);
        findBlocksOffThePath(boxes);
        // The summary's alarm colours of an earlier run go with its texts.
        s.setBackground(1, Col::TotalLoss, s.lastRow(), Col::TotalLoss, ComputedCellColor);
        const bool refused = m_check.failed();
        RowPass pass;
        pass.computed = m_computed;
        pass.endNodeCol = -1;
        pass.clearComputedFirst = true;
        runRows(s, pass, [this, refused](int r) {
            if (!refused) row(r);
            return RowResult{};
        });
        // One box for every row with an end node and no length, however many.
        if (!m_withoutLength.empty())
            boxes.push_back(CalcMessage::of(RoofMessage::LengthMissing, rowListText(m_withoutLength)));
        if (!m_belowSystem.empty())
            boxes.push_back(CalcMessage::of(RoofMessage::BelowSystem, rowListText(m_belowSystem),
                                            QString::number(m_systemLast + 1)));
        result.messages = std::move(boxes);
        if (refused) return;
        const int first = summary(result);
        nameTotalsLeftEmpty(first);
        result.rowsComputed = m_count;
        result.failures = std::move(m_failures);
    }

private:
    const RoofRowInputs &in(int r) const { return m_inputs[static_cast<std::size_t>(r)]; }

    // The system: the rows with a length from the first of them down to the row above the
    // next row without one. The rows with a length below it are another system's. The
    // rows with an end node and no length are pointed out.
    void findSystem() {
        bool ended = false;
        for (int r = 1; r <= s.lastRow(); ++r) {
            if (s.isBlank(r, Col::Length)) {
                if (namesNode(s.text(r, Col::End))) m_withoutLength.push_back(r);
                ended = m_systemLast != 0;
            } else if (ended) {
                m_belowSystem.push_back(r);
            } else {
                if (!m_systemFirst) m_systemFirst = r;
                m_systemLast = r;
            }
        }
    }

    // The inputs of the system's rows and, where a riser or suspended pipe takes it, the
    // panel's drain flow; every one that cannot be taken goes to the run's one box.
    void readInputs() {
        using namespace RoofInput;
        bool drainFlowNeeded = false;
        for (int r = m_systemFirst; r >= 1 && r <= m_systemLast; ++r) {
            RoofRowInputs &row = m_inputs[static_cast<std::size_t>(r)];
            row.length = m_check.cell(s, r, Col::Length, Length).value_or(0);
            const InputValue state = readInput(s.text(r, Col::State), State.range, 0.0);
            if (state.ok() && state.value == std::trunc(state.value))
                row.state = state.value;
            else
                m_check.failRow(r, QString::fromUtf8(RoofMessage::StateNotACode.text));
            if (row.state < 2) {
                if (s.takesRunDefault(r, Col::DrainFlow))
                    drainFlowNeeded = true;
                else
                    row.drainFlow = m_check.cell(s, r, Col::DrainFlow, RowDrainFlow);
            }
            // A label is the table's or no size, which the row names when it comes to it;
            // a number is a nominal size.
            const QString size = s.text(r, Col::Size);
            const NumberShape shape = shapeOfNumber(size).shape;
            if (m_checkMode && !roofBore(size) && shape != NumberShape::Empty && shape != NumberShape::NoNumber) {
                const InputValue v = readInput(size, Size.range);
                if (v.ok())
                    row.size = v.value;
                else
                    m_check.failRow(r, QString::fromUtf8(RoofMessage::SizeNotASize.text));
            }
        }
        if (drainFlowNeeded) m_drainFlow = m_check.box(m_drainFlowText, DrainFlow).value_or(0);
    }

    // Whether the system is typed as a tree: a row's start node is not the end node of the
    // row above, where both are given; rows without node numbers are one path.
    void findBlocksOffThePath(CalcMessages &boxes) {
        m_offThePath = findPathBreaks(
            s, [this](int r) { return r >= m_systemFirst && r <= m_systemLast; }, Col::Start, Col::End);
        if (auto box = pathBreaksMessage(m_offThePath, RoofMessage::NotOnePath)) boxes.push_back(*box);
    }

    void row(int r) {
        if (s.isBlank(r, Col::Length)) return;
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
        const double state = in(r).state;
        const double length = in(r).length;

        // The panel's flow, where none is typed, follows the panel at every run.
        double drainFlow = 0;
        if (state < 2) {
            s.fillTakenRunDefault(r, Col::DrainFlow, m_drainFlowText);
            drainFlow = in(r).drainFlow.value_or(m_drainFlow);
        } else {
            s.setText(r, Col::DrainFlow, QString());
        }
        const double total = s.number(r - 1, Col::TotalFlow) + drainFlow;
        if (!std::isfinite(total)) return lossUnknown(StormMessage::OutOfRange, r, state);
        writeResult(s, r, Col::TotalFlow, total, kUnrounded, NumberForm::Plain);
        const double q = s.number(r, Col::TotalFlow);

        // Lengths of risers and downpipes in centimetres: the height the siphon works over.
        if (state == 0 || state == 2) m_height = roundHalfEven(100 * length + m_height, 0);

        if (q < 0) return lossUnknown(RoofMessage::FlowNegative, r, state);
        const std::optional<const char *> label =
            m_checkMode ? roofCheckLabel(in(r).size, m_series) : roofDesignLabel(state, q, m_series);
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
        m_lossUnknownRows.push_back(r);
        m_lossUnknown = true;
        if (state == 1) m_suspendedUnknown = true;
    }

    // After the rows whose loss is unknown: the totals that count them and stand empty, as
    // the sheet shows them (the summary from `first`; 0: none written).
    void nameTotalsLeftEmpty(int first) {
        if (m_lossUnknownRows.empty()) return;
        QStringList totals{QStringLiteral("累计水损")};
        if (first) {
            const std::pair<int, const char *> summaryTotals[] = {
                {first, "悬吊管总水头损失"}, {first + 1, "出口流速水头"}, {first + 2, "H-Hz-Hv余压"}};
            for (const auto &[row, name] : summaryTotals)
                if (s.isEmpty(row, Col::TotalLoss)) totals << QString::fromUtf8(name);
        }
        const QString last = totals.takeLast();
        const QString named = totals.isEmpty() ? last : totals.join(u'、') + u'和' + last;
        for (int r : m_lossUnknownRows) m_failures.add(RoofMessage::TotalsLeftEmpty, r, named);
    }

    // The caption of a summary row, after the system's rows it belongs to, so that a
    // summary standing under another system's rows says whose it is.
    QString caption(std::size_t k) const {
        const QString words = QString::fromUtf8(kRoofSummaryCaptions[k]);
        if (!m_systemFirst) return words;
        std::vector<int> rows;
        for (int r = m_systemFirst; r <= m_systemLast; ++r) rows.push_back(r);
        return QStringLiteral("第%1行 ").arg(rowListText(rows)) + words;
    }

    // Under the last row with a length: the system's suspended pipes' loss, the velocity
    // head at its outlet (a discharge pipe as its last row) and what is left of its head.
    // The loss is kept to the kilopascal's thousandth as the losses above it, and the
    // residual pressure to the ten-thousandth its terms give it, so neither shows the
    // noise of a binary sum ("9.929999"). Returns the first summary row; 0 where no room
    // was left for them.
    int summary(RunResult &result) {
        const int first = m_last + 1;
        if (first + 2 > s.lastRow()) {
            result.messages.push_back(CalcMessage::of(RoofMessage::SummaryNoRoom));
            return 0;
        }
        for (std::size_t k = 0; k < kRoofSummaryCaptions.size(); ++k)
            s.setText(first + int(k), Col::UnitLoss, caption(k));

        const bool suspendedKnown = !m_suspendedUnknown && !m_totalsIncomplete && std::isfinite(m_suspendedLoss);
        if (suspendedKnown)
            writeResult(s, first, Col::TotalLoss, static_cast<double>(m_suspendedLoss), 3, NumberForm::Plain);
        else
            s.setText(first, Col::TotalLoss, QString());
        if (suspendedKnown && s.number(first, Col::TotalLoss) > kSuspendedLossLimit)
            s.setBackground(first, Col::TotalLoss, first, Col::TotalLoss, kRoofAlarmColor);

        // An empty sheet has no last row: no discharge pipe.
        const int end = m_systemLast;
        if (end == 0 || in(end).state != 3)
            s.setText(first + 1, Col::TotalLoss, QStringLiteral("无排出管"));
        else if (s.isEmpty(end, Col::Velocity))
            s.setText(first + 1, Col::TotalLoss, QString());
        else
            writeResult(s, first + 1, Col::TotalLoss, std::pow(s.number(end, Col::Velocity), 2) * 0.5, 3);

        const bool lossKnown = !m_totalsIncomplete && (end == 0 || !s.isEmpty(end, Col::TotalLoss));
        if (!lossKnown || s.isEmpty(first + 1, Col::TotalLoss)) return first;
        const double residual =
            0.1 * m_height - 1.6 * s.number(end, Col::TotalLoss) - s.number(first + 1, Col::TotalLoss);
        writeResult(s, first + 2, Col::TotalLoss, residual, 4, NumberForm::Plain);
        if (s.number(first + 2, Col::TotalLoss) < kResidualPressureLimit)
            s.setBackground(first + 2, Col::TotalLoss, first + 2, Col::TotalLoss, kRoofAlarmColor);
        return first;
    }

    CalcSheet &s;
    InputCheck &m_check;
    double m_c;
    QString m_drainFlowText;
    double m_drainFlow = 0;  // the panel's, where a row takes it
    RoofSeries m_series;
    bool m_checkMode;
    std::vector<int> m_computed;
    std::vector<RoofRowInputs> m_inputs;
    std::vector<int> m_withoutLength;
    // The first and the last row of the system (0: none) and the rows of other systems below it.
    int m_systemFirst = 0;
    int m_systemLast = 0;
    std::vector<int> m_belowSystem;
    // The system's rows when it is not one path: none of them is calculated.
    PathBreaks m_offThePath;
    bool m_totalsIncomplete = false;
    RowFailures m_failures;
    std::vector<int> m_lossUnknownRows;  // in the order met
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
    InputCheck check;
    // The design intensity and ψ stand beside the results on the panel and in every report:
    // a box of theirs the storm sheets' rule does not take refuses the press as any other.
    readStormFormula(params.formula, check);
    check.box(params.runoff, RoofInput::Runoff);
    const std::optional<double> c = check.box(params.hazenWilliams, RoofInput::HazenWilliams);
    RoofRun(params, sheet, check, roundHalfEven(c.value_or(0), 0)).run(result);
    return result;
}

}  // namespace quorvel
