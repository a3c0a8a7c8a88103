#include "core/hotwater/heat_loss.h"

#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_sheet_run.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/sheets/result_cell.h"

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

constexpr double kNotTaken = std::numeric_limits<double>::quiet_NaN();

// A box or cell through the input rule; an empty one reads 0. NaN where it holds no
// number the range takes: a run has named such an input before it computes.
double inputValue(QStringView text, const NumberRange &range) {
    const InputValue v = readInput(text, range, 0.0);
    return v.ok() ? v.value : kNotTaken;
}

double inputCell(const CalcSheet &s, int r, int col, const InputSpec &spec) {
    return inputValue(s.text(r, col), spec.range);
}

// A cell that the user typed: neither empty nor a default that a run wrote.
bool typed(const CalcSheet &s, int r, int col) { return !s.isEmpty(r, col) && !s.holdsRunDefault(r, col); }

QString nameOf(const InputSpec &spec) { return QString::fromUtf8(spec.name); }

// The temperatures end at a row without a size: when segments below it were sized,
// the user is told why those have no temperatures, heat loss or circulation flow.
std::optional<CalcMessage> endedWithoutSize(const CalcSheet &s, const HotSheetColumns &cols, int row) {
    if (!s.isEmpty(row, cols.size)) return std::nullopt;
    for (int below = row + 1; below <= s.lastRow(); ++below)
        if (!s.isEmpty(below, cols.size)) return CalcMessage::of(HotWaterMessage::TemperaturesEndAtRow, row);
    return std::nullopt;
}

// Pass 2. Returns its message, if any.
std::optional<CalcMessage> temperaturesAndLosses(CalcSheet &s, const HotSheetColumns &cols, const HeatLossParams &p,
                                                 const HeatLossValues &v, SupplyPipeMaterial material,
                                                 const SupplyRows &rows) {
    if (!p.heatLossMode) return std::nullopt;
    const int last = s.lastRow();

    // The surface of the rows from the top down to the first without one.
    float surfaceSum = 0;
    for (int r = 1; r <= last && !s.isEmpty(r, cols.surface); ++r) {
        surfaceSum = static_cast<float>(static_cast<double>(surfaceSum) + s.number(r, cols.surface));
        if (!std::isfinite(surfaceSum)) return hotNotFinite(cols, r, cols.surface);
    }
    if (surfaceSum == 0) return std::nullopt;

    const double k = static_cast<double>(temperatureSlope(v.maxTemp, v.minTemp, surfaceSum));
    // The panel's ambient temperature, written as the block writes its numbers.
    const QString ambientText = zf(v.ambientTemp);
    const HeatLossSpecs &specs = cols.inputs.heat;

    // Down to the last row: a segment in row 150 has its heat loss like any other.
    for (int r = 1; r <= last; ++r) {
        // A row without a size of the series (not sized in this run, or out of range)
        // has no outer diameter and so no heat loss; the temperatures end above it.
        const HotPipeSize *size = findHotSupplyPipe(s.text(r, cols.size), material, cols.ladder);
        if (!size) return endedWithoutSize(s, cols, r);

        const double tc = s.number(r, cols.startTemp);
        if (!writeResult(s, r, cols.endTemp, tc + k * s.number(r, cols.surface), 2))
            return hotNotFinite(cols, r, cols.endTemp);

        const double tm = tc / 2 + s.number(r, cols.endTemp) / 2;
        writeResult(s, r, cols.meanTemp, tm, kUnrounded);
        // A typed ambient temperature stays; an empty cell, or one an earlier run filled,
        // takes the panel's.
        s.fillRunDefault(r, cols.ambientTemp, ambientText);
        const double deltaT = s.number(r, cols.meanTemp) - inputCell(s, r, cols.ambientTemp, specs.rowAmbient);
        writeResult(s, r, cols.tempDiff, deltaT, kUnrounded);

        const double qs =
            segmentHeatLoss(static_cast<double>(size->od), v.thickness, rows[static_cast<std::size_t>(r)].length,
                            inputCell(s, r, cols.insulation, specs.rowInsulation), deltaT);
        if (!writeResult(s, r, cols.heatLoss, qs, 3)) return hotNotFinite(cols, r, cols.heatLoss);

        const int lengthRow = cols.temperaturesNeedOwnLength ? r : r + 1;
        if (r == last) break;
        if (s.isBlank(lengthRow, cols.length)) return endedWithoutSize(s, cols, lengthRow);
        copyResult(s, r + 1, cols.startTemp, r, cols.endTemp);
    }
    return std::nullopt;
}

// Pass 3: the running heat loss of the rows from the top, as a circulation flow.
std::optional<CalcMessage> circulation(CalcSheet &s, const HotSheetColumns &cols, const HeatLossValues &v) {
    float sum = 0;
    for (int r = 1; r <= s.lastRow() && !s.isEmpty(r, cols.heatLoss); ++r) {
        sum = static_cast<float>(static_cast<double>(sum) + s.number(r, cols.heatLoss));
        const std::optional<float> qx = circulationFlow(sum, v.maxTemp, v.minTemp);
        if (!qx) return CalcMessage::of(HotWaterMessage::EqualTemperatures);
        if (!writeResult(s, r, cols.circulationFlow, *qx, 4)) return hotNotFinite(cols, r, cols.circulationFlow);
    }
    return std::nullopt;
}

// Pass 4: rows from 2 on with neither an end node nor fixture units lose what a run
// computed into them and the start node that the sheet chained below the last segment;
// what else was typed there stays.
void cleanUp(CalcSheet &s, const HotSheetColumns &cols) {
    std::vector<int> computed = computedColumns(cols.table);
    std::erase_if(computed, [&cols](int c) { return c > cols.cleanUpLast; });
    clearUnusedRows(s, computed, cols.end, cols.units);
}

}  // namespace

float insulatedCircumference(double thickness, double dc) {
    return static_cast<float>((2 * thickness + dc) * kHeatLossPi);
}

double segmentHeatLoss(double od, double thickness, double length, double eta, double deltaT) {
    if (eta == 0) return od * 0.001 * kHeatLossPi * length * kPipeHeatTransfer * deltaT;
    return (od * 0.001 + 2 * thickness) * kHeatLossPi * length * kPipeHeatTransfer * (1 - eta) * deltaT;
}

float temperatureSlope(double tmax, double tmin, float surfaceSum) {
    return static_cast<float>((tmax - tmin) / static_cast<double>(surfaceSum));
}

std::optional<float> circulationFlow(float heatLossSum, double tmax, double tmin) {
    if (tmax == tmin) return std::nullopt;
    return static_cast<float>(static_cast<double>(heatLossSum) / (3600 * kWaterHeatPerLitre * (tmax - tmin)));
}

HeatLossValues heatLossValues(const HeatLossParams &p, const HeatLossSpecs &specs) {
    return {inputValue(p.maxTemp, specs.maxTemp.range), inputValue(p.minTemp, specs.minTemp.range),
            inputValue(p.ambientTemp, specs.ambientTemp.range), inputValue(p.insulation, specs.insulation.range),
            inputValue(p.thickness, specs.thickness.range)};
}

HeatLossValues checkHeatLossBoxes(InputCheck &check, const HeatLossParams &p, const HeatLossSpecs &specs) {
    const std::optional<double> tmax = check.box(p.maxTemp, specs.maxTemp);
    const std::optional<double> tmin = check.box(p.minTemp, specs.minTemp);
    const std::optional<double> ambient = check.box(p.ambientTemp, specs.ambientTemp);
    const std::optional<double> eta = check.box(p.insulation, specs.insulation);
    const std::optional<double> thickness = check.box(p.thickness, specs.thickness);
    // Below the lowest, the temperatures would fall along the pipes and every heat loss
    // and circulation flow turn negative.
    if (tmax && tmin && *tmax < *tmin)
        check.failBox(nameOf(specs.maxTemp) + QStringLiteral("应高于") + nameOf(specs.minTemp));
    if (tmin && ambient && *ambient >= *tmin)
        check.failBox(nameOf(specs.ambientTemp) + QStringLiteral("应低于") + nameOf(specs.minTemp));
    // As heatLossValues reads them: a refused box computes nothing, but an empty one reads
    // 0, which the rows' ambient temperatures are compared with.
    const auto value = [](const std::optional<double> &taken, const QString &text) {
        if (taken) return *taken;
        return shapeOfNumber(text).shape == NumberShape::Empty ? 0.0 : kNotTaken;
    };
    return {value(tmax, p.maxTemp), value(tmin, p.minTemp), value(ambient, p.ambientTemp), value(eta, p.insulation),
            value(thickness, p.thickness)};
}

void checkHeatLossRow(InputCheck &check, const CalcSheet &s, int r, const HotSheetColumns &cols, double minTemp) {
    const HeatLossSpecs &specs = cols.inputs.heat;
    if (typed(s, r, cols.insulation)) check.cell(s, r, cols.insulation, specs.rowInsulation);
    if (typed(s, r, cols.ambientTemp)) {
        const std::optional<double> tj = check.cell(s, r, cols.ambientTemp, specs.rowAmbient);
        if (tj && *tj >= minTemp)
            check.failRow(r, nameOf(specs.rowAmbient) + QStringLiteral("应低于") + nameOf(specs.minTemp));
    }
}

void writeTemperatureDefaults(CalcSheet &s, int r, const HotSheetColumns &cols, const HeatLossParams &p,
                              const HeatLossValues &v) {
    s.fillRunDefault(r, cols.insulation, p.insulation);
    // The box's text as it stands ("50(℃)"), with the number it was read as.
    if (std::isnan(v.minTemp))
        s.setText(r, cols.startTemp, p.minTemp);
    else
        s.setNumber(r, cols.startTemp, CellNumber{p.minTemp, v.minTemp});
}

void writeCircumference(CalcSheet &s, int r, const HotSheetColumns &cols, const HeatLossValues &v,
                        const HotPipeSize &size) {
    const float vvvv = insulatedCircumference(v.thickness, size.dc);
    writeResult(s, r, cols.circumference, vvvv, cols.circumferenceDecimals);
}

RowResult writeSurface(CalcSheet &s, int r, const HotSheetColumns &cols, bool heatLossMode, double length) {
    if (!heatLossMode) return std::nullopt;
    // The circumference as the sheet shows it, so that the surface agrees with the cells.
    const double f = s.number(r, cols.circumference) * length;
    if (!writeResult(s, r, cols.surface, f, kUnrounded))
        return RowFailure{hotNotFinite(cols, r, cols.surface), nothingToEmpty(cols)};
    return std::nullopt;
}

CalcMessages runHeatLossPasses(CalcSheet &s, const HotSheetColumns &cols, const HeatLossParams &p,
                               const HeatLossValues &v, SupplyPipeMaterial material, const SupplyRows &rows) {
    CalcSheet::Batch batch(s);
    CalcMessages messages;
    if (auto m = temperaturesAndLosses(s, cols, p, v, material, rows)) messages.push_back(std::move(*m));
    if (auto m = circulation(s, cols, v)) messages.push_back(std::move(*m));
    cleanUp(s, cols);
    return messages;
}

}  // namespace quorvel
