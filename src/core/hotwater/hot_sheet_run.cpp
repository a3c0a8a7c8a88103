#include "core/hotwater/hot_sheet_run.h"

#include "core/hotwater/hot_messages.h"
#include "core/hydraulics/supply_inputs.h"
#include "core/hydraulics/supply_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"
#include "core/sheets/row_runner.h"
#include "core/sheets/sheet_messages.h"

#include <cmath>

namespace quorvel {

namespace {

double hotUnitLoss(int hazenWilliamsC, double lossBore, double q) {
    const double i = hazenWilliamsUnitLoss(hazenWilliamsC, lossBore, q);
    if (!std::isfinite(i)) return i;
    // The program's own number cut to its first six characters, read back.
    return leadingNumber(QStringView(numberText(i)).left(6));
}

RowResult writeHotPipeLosses(CalcSheet &s, int r, const HotSheetColumns &cols, double unitLoss, double length) {
    const auto fail = [&](int col) { return RowFailure{hotNotFinite(cols, r, col), nothingToEmpty(cols)}; };
    if (!writeResult(s, r, cols.unitLoss, unitLoss, 3)) return fail(cols.unitLoss);
    if (!writeResult(s, r, cols.segmentLoss, unitLoss * length, 3)) return fail(cols.segmentLoss);
    // The row above counts with whatever it holds.
    if (!writeRunningSum(s, r, cols.totalLoss, cols.segmentLoss, 3)) return fail(cols.totalLoss);
    return std::nullopt;
}

}  // namespace

HotPipeInputs hotPipeInputs(InputCheck &check, const QString &material, const HeatLossParams &heat,
                            const HotSheetColumns &cols, bool dwellings) {
    const SupplyPipeMaterial m = supplyPipeMaterialFromText(material);
    const HeatLossValues values =
        heat.heatLossMode ? checkHeatLossBoxes(check, heat, cols.inputs.heat) : heatLossValues(heat, cols.inputs.heat);
    return {m, hazenWilliamsC(m), heat, values, supplyRangeMessage(m, dwellings)};
}

SupplyRowInputs readHotRow(InputCheck &check, const CalcSheet &s, int r, const HotSheetColumns &cols,
                           const HotPipeInputs &in) {
    const HotRowSpecs &specs = cols.inputs;
    SupplyRowInputs row;
    row.units = readUnits(check, s, r, cols.path(), specs.units);
    if (cols.households >= 0) row.households = check.cell(s, r, cols.households, specs.households, 0).value_or(0);
    // The hydraulic mode takes an empty length for a segment without loss; the heat-loss
    // mode needs the pipe of every segment, and names a cell of blanks as an empty one.
    row.length = in.heat.heatLossMode ? check.cell(s, r, cols.length, specs.heat.length).value_or(0)
                                      : check.cell(s, r, cols.length, specs.length, 0).value_or(0);
    if (in.heat.heatLossMode) checkHeatLossRow(check, s, r, cols, in.heatValues.minTemp);
    return row;
}

SupplyRows checkHotInputs(InputCheck &check, const CalcSheet &s, const HotSheetColumns &cols, const HotPipeInputs &in) {
    return checkRows(check, s, cols.end, [&](InputCheck &c, int r) { return readHotRow(c, s, r, cols, in); });
}

CalcMessages runHotSheet(CalcSheet &sheet, const HotSheetColumns &cols, const HotPipeInputs &in,
                         const InputCheck &check, const SupplyRows &rows,
                         const std::function<RowResult(int row)> &row) {
    const std::vector<int> computed = computedColumns(cols.table);
    CalcMessages messages;
    check.addMessageTo(messages);
    // The heat-loss mode shares the rise of the whole line among its segments: a line with
    // a refused input, or one whose row pass ends at a row, has no whole to share, and
    // computes nothing rather than the rows above as if the line ended there.
    const bool wholeLineOnly = in.heat.heatLossMode;
    if (check.boxFailed() || (wholeLineOnly && check.failed())) {
        CalcSheet::Batch batch(sheet);
        emptyComputedFrom(sheet, computed, 1, 0);
        return messages;
    }

    RowPass pass;
    pass.computed = computed;
    pass.endNodeCol = cols.end;
    pass.path = cols.path();
    pass.unloaded = &SheetMessage::UnitsMissing;
    pass.clearComputedFirst = true;
    pass.pathEndCol = cols.end;

    CalcSheet::Batch batch(sheet);
    const bool stopped = runRows(
        sheet, pass, [&](int r) { return check.rowFailed(r) ? inputRefusal(nothingToEmpty(cols), true) : row(r); },
        messages);
    if (wholeLineOnly && stopped) emptyComputedFrom(sheet, computed, 1, 0);
    for (CalcMessage &m : runHeatLossPasses(sheet, cols, in.heat, in.heatValues, in.material, rows))
        messages.push_back(std::move(m));
    return messages;
}

CalcMessage hotNotFinite(const HotSheetColumns &cols, int row, int col) {
    const QString heading = QString::fromUtf8(cols.table[static_cast<std::size_t>(col)].heading).simplified();
    return CalcMessage::of(HotWaterMessage::NotFinite, row, heading);
}

int nothingToEmpty(const HotSheetColumns &cols) { return static_cast<int>(cols.table.size()); }

RowResult sizeHotRow(CalcSheet &s, int r, const HotSheetColumns &cols, const HotPipeInputs &in, double lossFlow,
                     double length) {
    writeTemperatureDefaults(s, r, cols, in.heat, in.heatValues);

    // The flow cell as written sizes the pipe and gives the velocity.
    const double q = s.number(r, cols.flow);
    const HotPipeSize *size = selectHotSupplyPipe(q, in.material, cols.ladder);
    if (!size) return RowFailure{CalcMessage::of(in.beyondLadder), nothingToEmpty(cols)};
    s.setText(r, cols.size, QString::fromUtf8(size->label));
    writeResult(s, r, cols.velocity, hotPipeVelocity(q, *size), 2);
    writeCircumference(s, r, cols, in.heatValues, *size);
    if (RowResult failure = writeSurface(s, r, cols, in.heat.heatLossMode, length)) return failure;

    return writeHotPipeLosses(s, r, cols, hotUnitLoss(in.c, size->lossBore, lossFlow), length);
}

}  // namespace quorvel
