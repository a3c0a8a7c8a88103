#pragma once

// Where the two hot-water sheets keep what both calculations write alike, and how each
// sheet writes it: one table per sheet, so that the sized pipe, the heat-loss steps of
// the row pass and the passes after it are written once for both sheets.

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/hydraulics/hot_supply_pipe.h"
#include "core/sheets/path_blocks.h"
#include "core/sheets/result_cell.h"

#include <span>

namespace quorvel {

struct HotSheetColumns {
    std::span<const ColumnSpec> table;  // the sheet's column table, for headings in messages
    HotLadder ladder;
    int end;
    int units;
    int households;  // -1: the sheet has none
    int flow;        // the design flow, which sizes the pipe
    // The sized pipe: size, velocity, unit loss, the typed length, segment and running loss.
    int size;
    int velocity;
    int unitLoss;
    int length;
    int segmentLoss;
    int totalLoss;
    // The heat-loss block (HeatLossColumns).
    int insulation;
    int startTemp;
    int endTemp;
    int meanTemp;
    int ambientTemp;
    int tempDiff;
    int heatLoss;
    int circulationFlow;
    int circumference;
    int surface;
    // How the sheet writes the circumference: to 2 decimals or as it stands.
    int circumferenceDecimals;  // kUnrounded: as it stands
    // The temperatures go on down the rows while the segment just computed has a length
    // (probability sheet), or while the next one has (equivalent sheet).
    bool temperaturesNeedOwnLength;
    // The clean-up after the passes empties the computed columns up to this of unused rows.
    int cleanUpLast;
    // The ranges of the row's inputs and of the heat-loss boxes (the sheet's input table).
    const HotRowSpecs &inputs;

    // What a row holds of its own, by which its path goes on or starts again.
    constexpr PathColumns path() const { return {end, units, households, length}; }
};

inline constexpr HotSheetColumns kHotProbabilityLayout{
    .table = kHotProbabilityColumns,
    .ladder = HotLadder::Probability,
    .end = HotProbabilityCol::End,
    .units = HotProbabilityCol::Units,
    .households = HotProbabilityCol::Households,
    .flow = HotProbabilityCol::Flow,
    .size = HotProbabilityCol::Size,
    .velocity = HotProbabilityCol::Velocity,
    .unitLoss = HotProbabilityCol::UnitLoss,
    .length = HotProbabilityCol::Length,
    .segmentLoss = HotProbabilityCol::SegmentLoss,
    .totalLoss = HotProbabilityCol::TotalLoss,
    .insulation = HotProbabilityCol::Insulation,
    .startTemp = HotProbabilityCol::StartTemp,
    .endTemp = HotProbabilityCol::EndTemp,
    .meanTemp = HotProbabilityCol::MeanTemp,
    .ambientTemp = HotProbabilityCol::AmbientTemp,
    .tempDiff = HotProbabilityCol::TempDiff,
    .heatLoss = HotProbabilityCol::HeatLoss,
    .circulationFlow = HotProbabilityCol::CirculationFlow,
    .circumference = HotProbabilityCol::Circumference,
    .surface = HotProbabilityCol::Surface,
    .circumferenceDecimals = kUnrounded,
    .temperaturesNeedOwnLength = true,
    .cleanUpLast = HotProbabilityCol::Surface,
    .inputs = kHotProbabilityInputs.rows,
};

// The equivalent sheet's clean-up leaves its heat-loss block alone.
inline constexpr HotSheetColumns kHotEquivalentLayout{
    .table = kHotEquivalentColumns,
    .ladder = HotLadder::Equivalent,
    .end = HotEquivalentCol::End,
    .units = HotEquivalentCol::Units,
    .households = -1,
    .flow = HotEquivalentCol::Flow,
    .size = HotEquivalentCol::Size,
    .velocity = HotEquivalentCol::Velocity,
    .unitLoss = HotEquivalentCol::UnitLoss,
    .length = HotEquivalentCol::Length,
    .segmentLoss = HotEquivalentCol::SegmentLoss,
    .totalLoss = HotEquivalentCol::TotalLoss,
    .insulation = HotEquivalentCol::Insulation,
    .startTemp = HotEquivalentCol::StartTemp,
    .endTemp = HotEquivalentCol::EndTemp,
    .meanTemp = HotEquivalentCol::MeanTemp,
    .ambientTemp = HotEquivalentCol::AmbientTemp,
    .tempDiff = HotEquivalentCol::TempDiff,
    .heatLoss = HotEquivalentCol::HeatLoss,
    .circulationFlow = HotEquivalentCol::CirculationFlow,
    .circumference = HotEquivalentCol::Circumference,
    .surface = HotEquivalentCol::Surface,
    .circumferenceDecimals = 2,
    .temperaturesNeedOwnLength = false,
    .cleanUpLast = HotEquivalentCol::TotalLoss,
    .inputs = kHotEquivalentInputs.rows,
};

}  // namespace quorvel
