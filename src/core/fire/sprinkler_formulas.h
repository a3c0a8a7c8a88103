#pragma once

// The formulas of the sprinkler and water-spray calculation, each as the sheet rounds it,
// and the lookups in its two pipe tables.

#include "core/fire/sprinkler_pipe_table.h"

#include <QStringView>
#include <optional>

namespace quorvel {

// q = K·√(10P): the flow of a head or nozzle in L/min, K its coefficient and P the
// pressure at it in MPa. No value for a negative pressure.
std::optional<double> headFlow(double k, double pressureMPa);

// The discharge of a node's head in L/s, K·√(10P)/60, rounded to 3 decimals.
std::optional<double> nodeDischarge(double k, double pressureMPa);

// Water spray: the flow of one nozzle qn = K·√(10Pw) in L/min, rounded to 3 decimals and
// held in single precision.
std::optional<float> sprayNozzleFlow(double k, double workingPressureMPa);
// The nozzle count N = S·W/qn for the protected area S (m²) and the design intensity W
// (L/(min·m²)), rounded to 2 decimals; not rounded up to whole nozzles. No value unless
// qn > 0.
std::optional<double> sprayNozzleCount(double area, double intensity, float nozzleFlow);

// The diameter in mm that carries the flow Q (L/s) at the velocity limit (m/s):
// √(4Q/(π·v))·1000 with Q in m³/s, in single precision. No value for a negative flow or
// a velocity limit of 0 or below.
std::optional<float> requiredDiameter(double flow, double velocityLimit);

// The smallest size of the ladder whose bore is at least the required diameter; nullptr
// when even the largest bore is smaller.
const SprinklerPipeSize *sprinklerPipeFor(float diameter);

// The velocity in m/s of a flow (L/s) in a bore (mm), rounded to 3 decimals.
double sprinklerVelocity(double flow, double bore);
// The unit head loss in MPa/m, 0.0000107·v²/dj^1.3 with dj in m, rounded to 6 decimals.
double sprinklerUnitLoss(double velocity, double bore);

// The equivalent-length text for a segment of `size` after a segment of `before`; nullptr
// when the table has no entry.
const char *equivalentLength(QStringView size, QStringView before);
// Whether the entry for `size` depends on the size before it.
bool equivalentLengthDependsOnBefore(QStringView size);

// The same entry as the number its cell reads, for a size of the ladder after the size of
// the segment it continues (nullptr: the first segment from a head, the heading's column).
std::optional<double> fittingsLength(const SprinklerPipeSize &size, const SprinklerPipeSize *before);
bool fittingsDependOnBefore(const SprinklerPipeSize &size);

}  // namespace quorvel
