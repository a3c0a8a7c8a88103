#include "core/hotwater/hot_sheet_run.h"

#include "core/hotwater/hot_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <cmath>

namespace quorvel {

const MessageSpec &hotRangeMessage(SupplyPipeMaterial material, bool dwellings) {
    const bool plastic = material == SupplyPipeMaterial::Plastic;
    if (dwellings) return plastic ? HotWaterMessage::DwellingOutOfRangePlastic : HotWaterMessage::DwellingOutOfRange;
    return plastic ? HotWaterMessage::OutOfRangePlastic : HotWaterMessage::OutOfRange;
}

CalcMessage hotNotFinite(const HotSheetColumns &cols, int row, int col) {
    const QString heading = QString::fromUtf8(cols.table[static_cast<std::size_t>(col)].heading).simplified();
    return CalcMessage::of(HotWaterMessage::NotFinite, row, heading);
}

int nothingToEmpty(const HotSheetColumns &cols) { return static_cast<int>(cols.table.size()); }

double hotUnitLoss(int hazenWilliamsC, double lossBore, double q) {
    const double i = hazenWilliamsUnitLoss(hazenWilliamsC, lossBore, q);
    if (!std::isfinite(i)) return i;
    return leadingNumber(QStringView(numberText(i)).left(6));
}

void writeHotPipeSize(CalcSheet &s, int r, const HotSheetColumns &cols, const HotPipeSize &size, double q) {
    s.setText(r, cols.size, QString::fromUtf8(size.label));
    s.setText(r, cols.velocity, zf(roundHalfEven(hotPipeVelocity(q, size), 2)));
}

RowResult writeHotPipeLosses(CalcSheet &s, int r, const HotSheetColumns &cols, double unitLoss) {
    const auto fail = [&](int col) { return RowFailure{hotNotFinite(cols, r, col), nothingToEmpty(cols)}; };
    if (!std::isfinite(unitLoss)) return fail(cols.unitLoss);
    s.setText(r, cols.unitLoss, zf(roundHalfEven(unitLoss, 3)));

    const double segment = roundHalfEven(unitLoss * s.number(r, cols.length), 3);
    if (!std::isfinite(segment)) return fail(cols.segmentLoss);
    s.setText(r, cols.segmentLoss, zf(segment));

    if (r == 1) {
        s.setText(r, cols.totalLoss, s.text(r, cols.segmentLoss));
        return std::nullopt;
    }
    // The row above counts with whatever it holds.
    const double total = roundHalfEven(s.number(r - 1, cols.totalLoss) + s.number(r, cols.segmentLoss), 3);
    if (!std::isfinite(total)) return fail(cols.totalLoss);
    s.setText(r, cols.totalLoss, zf(total));
    return std::nullopt;
}

}  // namespace quorvel
