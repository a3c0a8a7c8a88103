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

RowResult writeFinite(CalcSheet &s, int r, int col, double value, const char *name, CellNumber (*text)(double)) {
    if (!std::isfinite(value))
        return RowFailure{CalcMessage::of(SizingMessage::NotComputable, r, QString::fromUtf8(name)), col};
    s.setNumber(r, col, text(value));
    return std::nullopt;
}

RowResult writeSupplyPipe(CalcSheet &s, int r, int sizeCol, const SupplyPipeSize &size, double q, double lossFlow,
                          int hazenWilliamsC) {
    const int velocityCol = sizeCol + 1, unitLossCol = sizeCol + 2, lengthCol = sizeCol + 3;
    const int segmentCol = sizeCol + 4, totalCol = sizeCol + 5;
    s.setText(r, sizeCol, QString::fromUtf8(size.label));
    s.setText(r, velocityCol, supplyVelocityText(supplyPipeVelocity(q, static_cast<double>(size.dj))));
    const float i = hazenWilliamsLoss(hazenWilliamsC, size.dj, lossFlow);
    s.setText(r, unitLossCol, supplyUnitLossText(i));
    const double segment = roundHalfEven(static_cast<double>(i) * s.number(r, lengthCol), 3);
    if (RowResult f = writeFinite(s, r, segmentCol, segment, "管段沿程水损", zfCell)) return f;
    if (r == 1) {
        s.setText(r, totalCol, s.text(r, segmentCol));
        return std::nullopt;
    }
    const double total = roundHalfEven(s.number(r - 1, totalCol) + s.number(r, segmentCol), 3);
    return writeFinite(s, r, totalCol, total, "管段沿程水损累计", zfCell);
}

}  // namespace quorvel
