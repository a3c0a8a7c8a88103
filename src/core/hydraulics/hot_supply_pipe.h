#pragma once

// Sizing a hot-water pipe segment on hotSupplyPipeTable, with the cold ladder's rule and
// formulas: the smallest size whose bound covers the design flow, the velocity from the
// sizing bore, and the size's diameters looked up again by the label in the sheet.

#include "core/hydraulics/hot_supply_pipe_table.h"
#include "core/hydraulics/supply_pipe.h"

#include <QStringView>
#include <span>

namespace quorvel {

// Which sheet's copy of the ladder: they differ in their plastic rows only.
enum class HotLadder { Probability, Equivalent };

std::span<const HotPipeSize> hotSupplyPipeTable(SupplyPipeMaterial material, HotLadder ladder);

// The size for the design flow as the sheet holds it; none out of range (a negative
// flow, or one above the largest bound).
const HotPipeSize *selectHotSupplyPipe(double q, SupplyPipeMaterial material, HotLadder ladder);

// The row of a size label, matched exactly; none for a text that is no label of the
// series, the empty text included.
const HotPipeSize *findHotSupplyPipe(QStringView label, SupplyPipeMaterial material, HotLadder ladder);

// m/s from L/s and the sizing bore, kept in single precision as both sheets keep it.
float hotPipeVelocity(double q, const HotPipeSize &size);

}  // namespace quorvel
