#include "core/hydraulics/supply_sheet_run.h"
#include "core/hydraulics/sizing_messages.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

const MessageSpec &supplyRangeMessage(SupplyPipeMaterial material, bool dwellings) {
    const bool plastic = material == SupplyPipeMaterial::Plastic;
    if (dwellings) return plastic ? SizingMessage::DwellingOutOfRangePlastic : SizingMessage::DwellingOutOfRange;
    return plastic ? SizingMessage::OutOfRangePlastic : SizingMessage::OutOfRange;
}

RowResult writeFinite(CalcSheet &s, int r, int col, double value, const char *name, int decimals, NumberForm form) {
    if (!writeResult(s, r, col, value, decimals, form))
        return RowFailure{CalcMessage::of(SizingMessage::NotComputable, r, QString::fromUtf8(name)), col};
    return std::nullopt;
}

void writeSupplyVelocity(CalcSheet &s, int r, int col, double velocity) {
    writeResult(s, r, col, fiveCharCut(velocity), 2);
}

void writeSupplyUnitLoss(CalcSheet &s, int r, int col, float loss) { writeResult(s, r, col, loss, 3); }

RowResult writeSupplyPipe(CalcSheet &s, int r, const SupplyPipeColumns &cols, const SupplyPipeSize &size, double q,
                          double lossFlow, int hazenWilliamsC) {
    s.setText(r, cols.size, QString::fromUtf8(size.label));
    writeSupplyVelocity(s, r, cols.velocity, supplyPipeVelocity(q, static_cast<double>(size.dj)));
    const float i = hazenWilliamsLoss(hazenWilliamsC, size.dj, lossFlow);
    writeSupplyUnitLoss(s, r, cols.unitLoss, i);
    const double segment = static_cast<double>(i) * s.number(r, cols.length);
    if (RowResult f = writeFinite(s, r, cols.segmentLoss, segment, "管段沿程水损", 3)) return f;
    if (r == 1) {
        s.setText(r, cols.totalLoss, s.text(r, cols.segmentLoss));
        return std::nullopt;
    }
    const double total = s.number(r - 1, cols.totalLoss) + s.number(r, cols.segmentLoss);
    return writeFinite(s, r, cols.totalLoss, total, "管段沿程水损累计", 3);
}

}  // namespace quorvel
