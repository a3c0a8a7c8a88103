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

RowResult writeSupplyPipe(CalcSheet &s, int r, int sizeCol, const SupplyPipeSize &size, double q, double lossFlow,
                          int hazenWilliamsC) {
    const int velocityCol = sizeCol + 1, unitLossCol = sizeCol + 2, lengthCol = sizeCol + 3;
    const int segmentCol = sizeCol + 4, totalCol = sizeCol + 5;
    s.setText(r, sizeCol, QString::fromUtf8(size.label));
    writeSupplyVelocity(s, r, velocityCol, supplyPipeVelocity(q, static_cast<double>(size.dj)));
    const float i = hazenWilliamsLoss(hazenWilliamsC, size.dj, lossFlow);
    writeSupplyUnitLoss(s, r, unitLossCol, i);
    const double segment = static_cast<double>(i) * s.number(r, lengthCol);
    if (RowResult f = writeFinite(s, r, segmentCol, segment, "管段沿程水损", 3)) return f;
    if (r == 1) {
        s.setText(r, totalCol, s.text(r, segmentCol));
        return std::nullopt;
    }
    return writeFinite(s, r, totalCol, s.number(r - 1, totalCol) + s.number(r, segmentCol), "管段沿程水损累计", 3);
}

}  // namespace quorvel
