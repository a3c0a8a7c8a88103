#include "core/fire/sprinkler_segment.h"

#include "core/fire/fire_messages.h"
#include "core/fire/sprinkler_formulas.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/sheets/number_text.h"

namespace quorvel {

namespace {

using Col = SprinklerCol;

// The columns a segment's computation writes, in the order it computes them: the side
// branches' flow before the segment flow that adds it, the fittings once the unit loss
// stands.
constexpr int kSteps[] = {Col::Discharge,  Col::Inflow,           Col::Flow,       Col::Size, Col::Velocity,
                          Col::UnitLoss,   Col::EquivalentLength, Col::CalcLength, Col::Loss, Col::TotalLoss,
                          Col::EndPressure};

// The step at `col` and every step after it.
constexpr std::uint32_t stepsFrom(int col) {
    std::uint32_t bits = 0;
    bool from = false;
    for (int c : kSteps) {
        from = from || c == col;
        if (from) bits |= std::uint32_t{1} << c;
    }
    return bits;
}

}  // namespace

SegmentCells computeSegment(const SegmentInputs &in, const SegmentStart &start, double velocityLimit) {
    SegmentCells c;
    c.unknown = 0;
    auto fail = [&c](int col, const MessageSpec &reason, int namedCol = -1) {
        c.failure = {col, &reason, namedCol};
        c.unknown = stepsFrom(col);
        return c;
    };
    const SegmentCells *continued = start.continued;

    if (in.discharges) {
        if (!start.pressure) return fail(Col::Discharge, FireMessage::UpstreamUnknown, Col::EndPressure);
        const auto q = nodeDischarge(in.coefficient, *start.pressure);
        if (!q) return fail(Col::Discharge, FireMessage::PressureNegative);
        c.discharge = *q;
    }
    if (start.joined) {
        if (!start.pressure || !start.sideFlow)
            return fail(Col::Inflow, FireMessage::UpstreamUnknown, Col::EndPressure);
        c.joined = true;
        c.inflow = roundHalfEven(*start.sideFlow, 3);
    }
    double flow = 0;
    if (continued) {
        if (!continued->known(Col::Flow)) return fail(Col::Flow, FireMessage::UpstreamUnknown, Col::Flow);
        flow = continued->flow;
    }
    // Every addend has 3 decimals, so this is their sum as its cell reads it.
    c.flow = roundHalfEven(flow + c.inflow + c.discharge, 3);

    const auto d = requiredDiameter(c.flow, velocityLimit);
    const SprinklerPipeSize *natural = d ? sprinklerPipeFor(*d) : nullptr;
    c.size = start.size ? start.size : natural;
    c.otherSize = start.size && start.size != natural;
    if (!d) return fail(Col::Size, FireMessage::FlowNegative);
    if (!c.size) return fail(Col::Size, FireMessage::FlowBeyondLadder);
    c.velocity = sprinklerVelocity(c.flow, c.size->bore);
    // The loss follows the velocity as shown.
    c.unitLoss = sprinklerUnitLoss(c.velocity, c.size->bore);

    // The fittings by this size and the size of the branch it continues (the heading at a
    // head); a pair without an entry keeps that branch's fittings, 0 at a head.
    if (continued && fittingsDependOnBefore(*c.size) && !continued->known(Col::Size))
        return fail(Col::EquivalentLength, FireMessage::UpstreamUnknown, Col::Size);
    if (const auto entry = fittingsLength(*c.size, continued ? continued->size : nullptr)) {
        c.fittings = *entry;
    } else if (continued) {
        if (!continued->known(Col::EquivalentLength))
            return fail(Col::EquivalentLength, FireMessage::UpstreamUnknown, Col::EquivalentLength);
        c.fittings = continued->fittings;
    }

    c.calcLength = roundHalfEven(c.fittings + in.length, 5);
    c.loss = roundHalfEven(c.calcLength * c.unitLoss, 5);
    double upstreamLoss = 0;
    if (continued) {
        if (!continued->known(Col::TotalLoss))
            return fail(Col::TotalLoss, FireMessage::UpstreamUnknown, Col::TotalLoss);
        upstreamLoss = continued->totalLoss;
    }
    c.totalLoss = roundHalfEven(upstreamLoss + c.loss, 5);

    // The end pressure follows the path: the pressure at the start node, the row's loss
    // and its height difference, so the heights of every row upstream count as well. The
    // running loss counts friction alone.
    if (!start.pressure) return fail(Col::EndPressure, FireMessage::UpstreamUnknown, Col::EndPressure);
    c.endPressure = roundHalfEven(*start.pressure + c.loss + in.height / 100, 5);
    return c;
}

}  // namespace quorvel
