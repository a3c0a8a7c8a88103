#include "core/fire/sprinkler_formulas.h"

#include "core/fire/equivalent_length_table.h"
#include "core/sheets/number_text.h"

#include <QString>
#include <cmath>

namespace quorvel {

namespace {

// π as the program has always taken it for pipe areas.
constexpr double kPi = 3.1415926;
constexpr double kShevelev = 0.0000107;

const EquivalentLengthRow *equivalentRow(QStringView size) {
    for (const EquivalentLengthRow &row : kEquivalentLengthTable)
        if (size == QLatin1String(row.size)) return &row;
    return nullptr;
}

}  // namespace

std::optional<double> headFlow(double k, double pressureMPa) {
    if (pressureMPa < 0) return std::nullopt;
    return k * std::sqrt(10 * pressureMPa);
}

std::optional<double> nodeDischarge(double k, double pressureMPa) {
    const auto q = headFlow(k, pressureMPa);
    if (!q) return std::nullopt;
    return roundHalfEven(*q / 60, 3);
}

std::optional<float> sprayNozzleFlow(double k, double workingPressureMPa) {
    const auto q = headFlow(k, workingPressureMPa);
    if (!q) return std::nullopt;
    return static_cast<float>(roundHalfEven(*q, 3));
}

std::optional<double> sprayNozzleCount(double area, double intensity, float nozzleFlow) {
    if (!(nozzleFlow > 0)) return std::nullopt;
    const double n = area * intensity / static_cast<double>(nozzleFlow);
    if (!std::isfinite(n)) return std::nullopt;
    return roundHalfEven(n, 2);
}

std::optional<float> requiredDiameter(double flow, double velocityLimit) {
    if (!(velocityLimit > 0) || flow < 0) return std::nullopt;
    const double d = std::sqrt(flow * 0.004 / kPi / velocityLimit) * 1000;
    if (!std::isfinite(d)) return std::nullopt;
    return static_cast<float>(d);
}

const SprinklerPipeSize *sprinklerPipeFor(float diameter) {
    for (const SprinklerPipeSize &size : kSprinklerPipeTable)
        if (static_cast<double>(diameter) <= size.bore) return &size;
    return nullptr;
}

double sprinklerVelocity(double flow, double bore) {
    return roundHalfEven(flow * 0.004 / kPi / std::pow(bore / 1000, 2), 3);
}

double sprinklerUnitLoss(double velocity, double bore) {
    return roundHalfEven(kShevelev * std::pow(velocity, 2) / std::pow(bore / 1000, 1.3), 6);
}

const char *equivalentLength(QStringView size, QStringView before) {
    const EquivalentLengthRow *row = equivalentRow(size);
    if (!row) return nullptr;
    if (row->afterAnything) return row->afterAnything;
    for (std::size_t i = 0; i < kEquivalentLengthBefore.size(); ++i)
        if (before == QString::fromUtf8(kEquivalentLengthBefore[i])) return row->after[i];
    return nullptr;
}

bool equivalentLengthDependsOnBefore(QStringView size) {
    const EquivalentLengthRow *row = equivalentRow(size);
    return row && !row->afterAnything;
}

}  // namespace quorvel
