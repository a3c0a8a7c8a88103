#include "core/hydraulics/drain_sizing.h"

#include "core/hydraulics/drain_size_order.h"
#include "core/hydraulics/horizontal_drain_ladder.h"
#include "core/hydraulics/sizing_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/sheet_columns.h"

#include <algorithm>
#include <limits>

namespace quorvel {

namespace {

// Past every column: a failure that leaves every computed column as written.
constexpr int kNoColumn = std::numeric_limits<int>::max();

RowResult fail(CalcMessage message, int firstUnwritten, bool endsRun = true) {
    return RowFailure{std::move(message), firstUnwritten, endsRun};
}

// A row left unsized while the run goes on: the run names every row of the same reason
// in one box.
RowFailure goOn(const MessageSpec &spec, int r, int firstUnwritten) {
    RowFailure failure{CalcMessage::of(spec, r), firstUnwritten, false};
    failure.gathered = true;
    return failure;
}

}  // namespace

double slopeInWholePerMille(double slope) { return roundHalfEven(slope * 1000, 0) / 1000; }

std::optional<bool> drainRowIsHorizontal(QStringView pipeState) { return checkMarkCell(pipeState, u"横管"); }

std::optional<DrainRowInputs> readDrainRowInputs(InputCheck &check, const CalcSheet &sheet, int r,
                                                 const DrainSizingColumns &c, const DrainRowSpecs &specs) {
    const std::optional<bool> horizontal = drainRowIsHorizontal(sheet.text(r, c.pipeState));
    if (!horizontal) {
        check.failRow(r, QString::fromUtf8(specs.pipeState) + QStringLiteral("应为“横管”或空白（立管）"));
        return std::nullopt;
    }
    DrainRowInputs in;
    in.horizontal = *horizontal;
    const std::optional<double> slope =
        in.horizontal ? check.cell(sheet, r, c.slope, specs.slope, kDefaultDrainSlopeValue) : 0.0;
    // A stack's length gives no fall, but it tells a row that carries the rows above from
    // an empty one: it is read on every row.
    const std::optional<double> length = check.cell(sheet, r, c.length, specs.length, 0.0);
    if (!slope || !length) return std::nullopt;
    in.slope = *slope;
    in.length = *length;
    return in;
}

DrainSizingPanel drainSizingPanel(const QString &material, QStringView vent, QStringView height, bool enlargedOutlet) {
    return {material, drainMaterialFromText(material), stackTableKey(material, vent, height, enlargedOutlet)};
}

DrainRowSizer::DrainRowSizer(CalcSheet &sheet, const DrainSizingColumns &columns, const DrainSizingPanel &panel,
                             DrainSizingRules rules)
    : s(sheet), c(columns), m_panel(panel), m_rules(rules) {}

// The smallest drain of the ladder already takes a water closet's DN100.
static_assert(HorizontalDrainLadder.front().code == 10);

RowResult DrainRowSizer::size(int r, const DrainRowInputs &in, bool waterCloset) {
    return in.horizontal ? horizontal(r, in) : stack(r, waterCloset);
}

// Sized by the table of the panel's material, vent type and height, from the flow as the
// row shows it; a stack that takes a water closet at least DN100.
RowResult DrainRowSizer::stack(int r, bool waterCloset) {
    m_fallAbove.reset();  // a stack has no fall: the drains below start their own
    // Concrete has no stack table: the rows are named together and the rows below are
    // still sized.
    if (!m_panel.stackKey) {
        RowFailure failure{CalcMessage::of(SizingMessage::NoStackTable, r, m_panel.material), c.size, false, true};
        failure.detail = m_panel.material;
        return failure;
    }
    if (const std::optional<const char *> label =
            stackSizeOf(*m_panel.stackKey, s.number(r, c.flow), s.number(r, c.stackUnits))) {
        const StackSet set = m_panel.stackKey->set;
        // The stack's own size: its table's, at least DN100 for a water closet.
        const char *own = waterCloset ? waterClosetStackLabel(set, *label) : *label;
        const char *size = stackLabelAtLeast(set, own, m_leastNominal);
        s.setText(r, c.size, QString::fromUtf8(size));
        m_leastNominal = std::max(m_leastNominal, drainNominalSize(size).value_or(0));
        // A stack raised above its own size by a larger pipe joining it has the capacity
        // its table took from the enlarged outlet already; its outlet is no smaller than it.
        m_enlargedOutletAbove = assumesEnlargedOutlet(*m_panel.stackKey) ? drainNominalSize(own).value_or(0) : 0;
        return std::nullopt;
    }
    const StackOutOfRange out = stackOutOfRange(*m_panel.stackKey);
    const int firstUnwritten = out.emptiesFlow ? c.flow : c.size;
    if (!out.endsRun) return goOn(*out.message, r, firstUnwritten);
    // The messages that end the run name no row.
    return fail(CalcMessage::of(*out.message), firstUnwritten);
}

RowResult DrainRowSizer::horizontal(int r, const DrainRowInputs &in) {
    if (s.isEmpty(r, c.slope)) s.setText(r, c.slope, QString::fromLatin1(kDefaultDrainSlope));
    const double slopeCell = in.slope;
    if (!m_panel.drainMaterial)
        return fail(CalcMessage::of(SizingMessage::NoDrainMaterial, r, m_panel.material), c.size);

    // The falls need no size: a drain beyond the ladder still gets them, so the running
    // fall of the drains below goes on.
    const double above = m_rules.fallCarry == DrainSizingRules::FallCarry::RowAbove ? s.number(r - 1, c.totalFall)
                                                                                    : m_fallAbove.value_or(0);
    writeResult(s, r, c.fall, drainFall(in.length, slopeCell), kUnrounded);
    writeResult(s, r, c.totalFall, cumulativeDrainFall(above, s.number(r, c.fall)), kUnrounded);
    m_fallAbove = s.number(r, c.totalFall);

    const double slope = m_rules.slope == DrainSizingRules::Slope::Single
                             ? static_cast<double>(static_cast<float>(slopeCell))
                             : slopeInWholePerMille(slopeCell);
    // The outlet of a stack whose list took it one size up is laid so: the ladder's next
    // size above the stack.
    const int least = m_enlargedOutletAbove ? std::max(m_leastNominal, m_enlargedOutletAbove + 1) : m_leastNominal;
    m_enlargedOutletAbove = 0;
    const auto sized = sizeHorizontalDrain(s.number(r, c.flow), *m_panel.drainMaterial, slope, least);
    // Size, filling and velocity stay as the start of the run left them: empty.
    if (!sized) return goOn(SizingMessage::BeyondHorizontalLadder, r, kNoColumn);
    s.setText(r, c.size, QString::fromUtf8(sized->label));
    m_leastNominal = std::max(m_leastNominal, sized->nominal);
    writeResult(s, r, c.filling, sized->filling, 3);
    writeResult(s, r, c.velocity, sized->velocity, 3);
    return std::nullopt;
}

}  // namespace quorvel
