#pragma once

// The hydraulic calculation of sprinkler (kSprinklerModule, sheet 7) and water-spray (kWaterSprayModule,
// sheet 13) pipe networks, one segment per row. Pass 1 gives every segment the discharge
// of its start node's head, the flow along its branch, a size, the velocity, the losses
// and the pressure at its end node. Pass 2 follows the node numbers: every segment
// carries its discharge and the flow of every segment ending at its start node, wherever
// the rows stand, and the side branches' share shows in column 10 of the row that the
// segment continues. Pass 3 writes those flows and sizes every segment again; the
// discharges of pass 1, at its pressures, stay.

#include "core/fire/sprinkler_sheet.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <optional>

namespace quorvel {

class CalcSheet;

// The panel Frame14 as the selected module's face shows it; the boxes are read by their
// leading number here, so the panel passes their texts unchanged.
struct SprinklerParams {
    bool waterSpray = false;                             // kWaterSprayModule; else kSprinklerModule
    QString velocityLimit = QStringLiteral("5.0(m/s)");  // Combo3(3) 控制流速
    QString endPressure = QStringLiteral("0.10(MPa)");   // 末端压力: Textzp(0), or Textzp(2)
    QString coefficient = QStringLiteral("80");          // 特性系数: Textzp(1), or Textzp(3)
    // The nozzle-count estimate of the water-spray face.
    QString protectedArea = QStringLiteral("200");             // Textzp(4) 保护面积(㎡)
    QString workingPressure = QStringLiteral("0.35(MPa)");     // Textzp(5) 工作压力(Pi)
    QString designIntensity = QStringLiteral("20(L/min*m2)");  // Combo3(9) 设计强度
};

// The nozzle-count text "66.81(只)" of the water-spray face, or nothing when the nozzle
// flow is not above 0.
std::optional<QString> sprayNozzleEstimate(const SprinklerParams &params);

// "计算" of the fire panel on the module's sheet. Its messages, in order: the refusal of an
// empty first row or the row checks' messages, then one box naming every cell that could
// not be computed and was left empty (FireMessage::CellsLeftEmpty), by row and within a
// row in the order of the steps. That box names a cell by its column and reason and
// joins rows failing alike into one line, so it stays one message rather than grouped
// row failures. For water spray the panel's result text is the nozzle-count box
// Textzp(6), empty when the estimate could not be made; sprinklers leave the box alone.
RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet);

}  // namespace quorvel
