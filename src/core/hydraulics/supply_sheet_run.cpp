/*
 * Holds the steps both water-supply sheets share. runSupplyRows sets up the generic row pass for a
 * path's columns, and keepContinuedFlow keeps design flow from falling along a continued path.
 * writeSupplyPipe writes a sized segment's size, velocity, unit loss, segment loss and running
 * loss, in that order. writeFinite and notComputable turn a non-finite value into a row failure
 * that names its column.
 */
#include "core/hydraulics/supply_sheet_run.h"
#include "core/hydraulics/sizing_messages.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/sheet_messages.h"

#include <cmath>

namespace quorvel {

void runSupplyRows(CalcSheet &sheet, std::span<const int> computed, const PathColumns &path,
                   const std::function<RowResult(int row)> &row, CalcMessages &messages) {
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = path.end;
    pass.path = path;
    pass.unloaded = &SheetMessage::UnitsMissing;
    pass.unusedRowKeyCol = path.load;
    pass.clearSkippedRowsFirst = true;
    pass.pathEndCol = path.end;
    runRows(sheet, pass, row, messages);
}

const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings) {
    const bool plastic = material == SupplyPipeMaterial::Plastic;
    if (dwellings) return plastic ? SizingMessage::DwellingOutOfRangePlastic : SizingMessage::DwellingOutOfRange;
    return plastic ? SizingMessage::OutOfRangePlastic : SizingMessage::OutOfRange;
}

void keepContinuedFlow(CalcSheet &s, int r, int ngCol, int flowCol) {
    // writeRunningSum adds the row above's sum as it stands; an empty one adds nothing.
    if (r > 1 && !s.isEmpty(r - 1, ngCol) && s.number(r - 1, flowCol) > s.number(r, flowCol))
        copyResult(s, r, flowCol, r - 1, flowCol);
}

RowFailure notComputable(int r, int col, const char *name) {
    return RowFailure{CalcMessage::of(SizingMessage::NotComputable, r, QString::fromUtf8(name)), col};
}

RowResult writeFinite(CalcSheet &s, int r, int col, double value, const char *name, int decimals, NumberForm form) {
    if (!writeResult(s, r, col, value, decimals, form)) return notComputable(r, col, name);
    return std::nullopt;
}

void writeSupplyVelocity(CalcSheet &s, int r, int col, double velocity) {
    // The five-character cut comes before the 2-decimal write, so the two decimals are taken from
    // the truncated value, not the raw one.
    writeResult(s, r, col, fiveCharCut(velocity), 2);
}

void writeSupplyUnitLoss(CalcSheet &s, int r, int col, float loss) { writeResult(s, r, col, loss, 3); }

RowResult writeSupplyPipe(CalcSheet &s, int r, const SupplyPipeColumns &cols, const SupplyPipeSize &size, double q,
                          double lossFlow, int hazenWilliamsC, double length) {
    s.setText(r, cols.size, QString::fromUtf8(size.label));
    writeSupplyVelocity(s, r, cols.velocity, supplyPipeVelocity(q, static_cast<double>(size.dj)));
    // lossFlow, not q, drives the loss. The single-precision result is widened again for the
    // segment product below.
    const float i = hazenWilliamsLoss(hazenWilliamsC, size.dj, lossFlow);
    writeSupplyUnitLoss(s, r, cols.unitLoss, i);
    const double segment = static_cast<double>(i) * length;
    // The segment loss must be written before the running sum, because the sum adds this row's
    // segmentLoss cell to the total above. A failure here returns before the total is touched.
    if (RowResult f = writeFinite(s, r, cols.segmentLoss, segment, "管段沿程水损", 3)) return f;
    if (!writeRunningSum(s, r, cols.totalLoss, cols.segmentLoss, 3))
        return notComputable(r, cols.totalLoss, "管段沿程水损累计");
    return std::nullopt;
}

}  // namespace quorvel
