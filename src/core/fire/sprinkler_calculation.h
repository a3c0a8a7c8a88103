#pragma once

// The hydraulic calculation of sprinkler (kSprinklerModule, sheet 7) and water-spray
// (kWaterSprayModule, sheet 13) pipe networks, one segment per row, computed by their node
// numbers in whatever order the rows stand: every segment after the segments that end at
// its start node, so that a head discharges at the pressure of its own node and side
// lines join at the pressure of the branch they meet (see SprinklerNetwork for the shape
// of network this computes, and computeSprinklerLines for how its lines are started and
// balanced).

#include "core/fire/spray_estimate_defaults.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/run_result.h"

#include <QString>
#include <vector>

namespace quorvel {

class CalcSheet;

// The panel Frame14 as the selected module's face shows it, its boxes as typed: the run
// reads each through the input rule (SprinklerInput), and a typed text is never changed.
struct SprinklerParams {
    bool waterSpray = false;                             // kWaterSprayModule; else kSprinklerModule
    QString velocityLimit = QStringLiteral("5.0(m/s)");  // Combo3(3) 控制流速
    QString endPressure = QStringLiteral("0.10(MPa)");   // 末端压力: Textzp(0), or Textzp(2)
    QString coefficient = QStringLiteral("80");          // 特性系数: Textzp(1), or Textzp(3)
    // The nozzle-count estimate of the water-spray face.
    QString protectedArea = QString::fromUtf8(kProtectedAreaDefault);      // Textzp(4) 保护面积(㎡)
    QString workingPressure = QString::fromUtf8(kWorkingPressureDefault);  // Textzp(5) 工作压力(Pi)
    QString designIntensity = QStringLiteral("20(L/min*m2)");              // Combo3(9) 设计强度
};

// The nozzle-count estimate of the water-spray face, qn = K·√(10Pw) and N = S·W/qn: the
// text "66.81(只)", or no text when one of its four inputs cannot be taken (`check` names
// it) or the count would be below 0.01.
struct SprayEstimate {
    QString text;
    bool belowHundredth = false;
};
SprayEstimate sprayNozzleEstimate(const SprinklerParams &params, InputCheck &check);
// The text where nothing is named (a document just opened).
QString sprayNozzleEstimate(const SprinklerParams &params);

// "计算" of the fire panel on the module's sheet. Its boxes, in order: the refusal of an
// empty first row, or the row check's (one per kind, naming its rows); then the one box
// naming every input that the run cannot take (the panel's boxes, a row's length,
// outflow, K and height: InputCheck), and a panel box among them computes nothing; then
// the segments that the network keeps from being computed (one per kind); then one box
// naming every cell that could not be computed and was left empty
// (FireMessage::CellsLeftEmpty), by column and reason; the warning of a second outlet;
// and last, for water spray, a nozzle count below 0.01. For water spray the panel's
// result text is the nozzle-count box Textzp(6), empty when the estimate could not be
// made; sprinklers leave the box alone.
RunResult runSprinklerCalculation(const SprinklerParams &params, CalcSheet &sheet);

}  // namespace quorvel
