#pragma once

// The heat-loss mode of both hot-water sheets: the steps that the row pass takes on each
// segment (the default insulation coefficient and start temperature, the insulated
// circumference and surface), and the passes after it: the water temperatures down the
// rows with each segment's heat loss, the circulation flow that the losses call for,
// and the clean-up of unused rows. One implementation over a sheet's HotSheetColumns.
//
// Temperatures run along the rows: row 1 starts at the lowest water temperature, and the
// rise of each segment is its share of the insulated surface, so that the rises add up
// to the highest minus the lowest temperature.

#include "core/hotwater/hot_sheet_columns.h"
#include "core/hydraulics/supply_inputs.h"
#include "core/sheets/number_input.h"
#include "core/sheets/row_runner.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The heat-loss boxes of a hot-water panel as they show them, and its mode option.
struct HeatLossParams {
    QString maxTemp = QStringLiteral("60(℃)");      // 最高水温 tmax
    QString minTemp = QStringLiteral("50(℃)");      // 最低水温 tmin
    QString ambientTemp = QStringLiteral("20(℃)");  // 环境温度, the default tj
    QString insulation = QStringLiteral("0.7");     // 保温系数, the default η
    QString thickness = QStringLiteral("0.025");    // 保温层厚度 δ, m
    bool heatLossMode = false;                      // "管网热损计算" / "热损计算" selected
};

// The formulas, in the units of the sheets.
inline constexpr double kHeatLossPi = 3.1415926;
// Heat transfer through the pipe wall, kJ/(m²·h·℃).
inline constexpr double kPipeHeatTransfer = 41.9;
// Heat held by a litre of water per degree (c·ρ), kJ/(L·℃).
inline constexpr double kWaterHeatPerLitre = 4.19;

// The circumference of the insulation round a pipe, m per m of pipe: (2δ + Dc)·π.
float insulatedCircumference(double thickness, double dc);
// A segment's heat loss in kJ/h for the outer diameter in mm, the insulation thickness in
// m, the length in m, the insulation coefficient η and the temperature difference in ℃:
// through the insulation's outer surface, (D + 2δ)·π·L·K·(1 − η)·Δt; a coefficient of 0
// means a bare pipe, D·π·L·K·Δt.
double segmentHeatLoss(double od, double thickness, double length, double eta, double deltaT);
// The temperature rise per m² of insulated surface: (tmax − tmin) / F.
float temperatureSlope(double tmax, double tmin, float surfaceSum);
// The circulation flow in L/s that carries a heat loss in kJ/h at the given drop:
// Σqs / (3600·c·ρ·(tmax − tmin)). None when the two temperatures are equal.
std::optional<float> circulationFlow(float heatLossSum, double tmax, double tmin);

// The boxes as numbers, each read through the input rule against its range in the
// sheet's input table; NaN where a box holds none it can take. The heat-loss mode names
// such a box before anything is computed (checkHeatLossBoxes); the hydraulic mode, which
// keeps the boxes disabled, leaves the hidden circumference a failing thickness would give
// empty.
struct HeatLossValues {
    double maxTemp = 0;
    double minTemp = 0;
    double ambientTemp = 0;
    double insulation = 0;
    double thickness = 0;
};
HeatLossValues heatLossValues(const HeatLossParams &params, const HeatLossSpecs &specs);

// The heat-loss mode's boxes: each against its range, then the highest water temperature
// not below the lowest (equal ones leave no rise, which the circulation flow names) and
// the ambient temperature below the lowest, since a pipe losing heat is warmer than its
// surroundings. Returns the boxes as heatLossValues reads them.
HeatLossValues checkHeatLossBoxes(InputCheck &check, const HeatLossParams &params, const HeatLossSpecs &specs);
// The heat-loss mode's cells of a row besides its length: a typed coefficient from 0 to 1
// and a typed ambient temperature below the lowest water temperature `minTemp` (NaN: not
// compared).
void checkHeatLossRow(InputCheck &check, const CalcSheet &sheet, int row, const HotSheetColumns &cols,
                      double minTemp);

// Row pass, before the row's size is chosen: an η cell that is empty or holds an earlier
// run's default takes the panel's coefficient, and the start temperature the panel's
// lowest temperature, as their boxes show them.
void writeTemperatureDefaults(CalcSheet &sheet, int row, const HotSheetColumns &cols, const HeatLossParams &params,
                              const HeatLossValues &values);
// Row pass, once the size is chosen: the insulated circumference of the size.
void writeCircumference(CalcSheet &sheet, int row, const HotSheetColumns &cols, const HeatLossValues &values,
                        const HotPipeSize &size);
// Row pass, heat-loss mode only: the insulated surface of the segment, the circumference
// as the sheet shows it times the row's length (which that mode's input check requires).
RowResult writeSurface(CalcSheet &sheet, int row, const HotSheetColumns &cols, bool heatLossMode, double length);

// The passes after the row pass, in both modes: temperatures and heat losses (heat-loss
// mode only), circulation flow, clean-up. `rows`: each row's inputs as the run read them
// (its length). Returns the messages they raised.
CalcMessages runHeatLossPasses(CalcSheet &sheet, const HotSheetColumns &cols, const HeatLossParams &params,
                               const HeatLossValues &values, SupplyPipeMaterial material, const SupplyRows &rows);

}  // namespace quorvel
