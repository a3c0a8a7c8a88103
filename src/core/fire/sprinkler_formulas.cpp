#include "core/fire/sprinkler_formulas.h"

#include "core/fire/equivalent_length_table.h"
#include "core/sheets/number_text.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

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

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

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

const SprinklerPipeSize &sprinklerPipeFor(float diameter) {
    for (const SprinklerPipeSize &size : kSprinklerPipeTable)
        if (static_cast<double>(diameter) <= size.upperBound) return size;
    return std::end(kSprinklerPipeTable)[-1];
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

std::optional<double> strictNumber(QStringView text) {
    const QStringView t = text.trimmed();
    // [+-] digits [. digits] [e [+-] digits], with digits on at least one side of the point.
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(t[i])) ++i, ++digits;
    if (i < n && t[i] == u'.') {
        ++i;
        while (i < n && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-')) ++i;
        qsizetype exponentDigits = 0;
        while (i < n && isDigit(t[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    std::string ascii = t.toLatin1().toStdString();
    if (ascii.front() == '+') ascii.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Out of range either way (1E999, 1E-999) is no height anyone meant.
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace quorvel
