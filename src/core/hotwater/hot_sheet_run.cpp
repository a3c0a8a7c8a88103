#include "core/hotwater/hot_sheet_run.h"

#include "core/hotwater/hot_messages.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"

#include <cmath>

namespace quorvel {

CalcMessages runHotSheet(CalcSheet &sheet, const HotSheetColumns &cols, const HeatLossParams &heat,
                         SupplyPipeMaterial material, const std::function<RowResult(int row)> &row) {
    const std::vector<int> computed = computedColumns(cols.table);
    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = cols.end;
    pass.clearComputedFirst = true;

    CalcSheet::Batch batch(sheet);
    CalcMessages messages = runRows(sheet, pass, row);
    for (CalcMessage &m : runHeatLossPasses(sheet, cols, heat, material)) messages.push_back(std::move(m));
    return messages;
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
    writeResult(s, r, cols.velocity, hotPipeVelocity(q, size), 2);
}

RowResult writeHotPipeLosses(CalcSheet &s, int r, const HotSheetColumns &cols, double unitLoss) {
    const auto fail = [&](int col) { return RowFailure{hotNotFinite(cols, r, col), nothingToEmpty(cols)}; };
    if (!writeResult(s, r, cols.unitLoss, unitLoss, 3)) return fail(cols.unitLoss);
    if (!writeResult(s, r, cols.segmentLoss, unitLoss * s.number(r, cols.length), 3)) return fail(cols.segmentLoss);

    if (r == 1) {
        s.setText(r, cols.totalLoss, s.text(r, cols.segmentLoss));
        return std::nullopt;
    }
    // The row above counts with whatever it holds.
    const double total = s.number(r - 1, cols.totalLoss) + s.number(r, cols.segmentLoss);
    if (!writeResult(s, r, cols.totalLoss, total, 3)) return fail(cols.totalLoss);
    return std::nullopt;
}

}  // namespace quorvel
