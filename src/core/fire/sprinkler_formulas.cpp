/*
 * Works out the sheet's sprinkler and water-spray formulas, each rounded half-even as its cell
 * shows it, and looks up pipe sizes and equivalent lengths. headFlow underlies both the node
 * discharge and the spray nozzle flow; requiredDiameter picks a ladder size through
 * sprinklerPipeFor; the velocity feeds the unit loss, whose dj^1.3 terms are cached. The
 * equivalent-length text table is read once into numbers indexed by ladder position, which
 * fittingsLength and fittingsDependOnBefore answer from.
 */
#include "core/fire/sprinkler_formulas.h"

#include "core/fire/equivalent_length_table.h"
#include "core/sheets/number_text.h"

#include <QString>
#include <array>
#include <cmath>
#include <iterator>

namespace quorvel {

namespace {

// π as the program has always taken it for pipe areas.
constexpr double kPi = 3.1415926;
// The coefficient of the unit loss 0.0000107·v²/dj^1.3.
constexpr double kShevelev = 0.0000107;

// A linear search by size label; nullptr when no row carries it.
const EquivalentLengthRow *equivalentRow(QStringView size) {
    for (const EquivalentLengthRow &row : kEquivalentLengthTable)
        if (size == QLatin1String(row.size)) return &row;
    return nullptr;
}

// dj^1.3 (dj in m) of the ladder's bores, worked out once: a line is walked many times.
double boreTerm(double bore) {
    static const auto terms = [] {
        std::array<double, std::size(kSprinklerPipeTable)> out{};
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::pow(kSprinklerPipeTable[i].bore / 1000, 1.3);
        return out;
    }();
    for (std::size_t i = 0; i < terms.size(); ++i)
        if (kSprinklerPipeTable[i].bore == bore) return terms[i];
    // A bore outside the ladder is computed directly, giving the same value the cache would.
    return std::pow(bore / 1000, 1.3);
}

}  // namespace

std::optional<double> headFlow(double k, double pressureMPa) {
    // A negative pressure gives no value rather than the NaN of a negative square root.
    if (pressureMPa < 0) return std::nullopt;
    return k * std::sqrt(10 * pressureMPa);
}

std::optional<double> nodeDischarge(double k, double pressureMPa) {
    const auto q = headFlow(k, pressureMPa);
    if (!q) return std::nullopt;
    // For K = 80 and P = 0.10 MPa: 80·√1 = 80 L/min, /60 = 1.3333, rounded to 1.333 L/s.
    return roundHalfEven(*q / 60, 3);
}

std::optional<float> sprayNozzleFlow(double k, double workingPressureMPa) {
    const auto q = headFlow(k, workingPressureMPa);
    if (!q) return std::nullopt;
    return static_cast<float>(roundHalfEven(*q, 3));
}

std::optional<double> sprayNozzleCount(double area, double intensity, float nozzleFlow) {
    // Written as !(> 0) so that NaN is refused along with zero and negatives.
    if (!(nozzleFlow > 0)) return std::nullopt;
    const double n = area * intensity / static_cast<double>(nozzleFlow);
    if (!std::isfinite(n)) return std::nullopt;
    return roundHalfEven(n, 2);
}

std::optional<float> requiredDiameter(double flow, double velocityLimit) {
    if (!(velocityLimit > 0) || flow < 0) return std::nullopt;
    // 0.004 is 4 times 0.001 (L/s to m³/s). For Q = 1.333 L/s at 5 m/s: 0.005332/π/5 ≈ 0.00033945,
    // √ ≈ 0.018424 m, so about 18.42 mm.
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
    const double d = bore / 1000;
    return roundHalfEven(flow * 0.004 / kPi / (d * d), 3);
}

double sprinklerUnitLoss(double velocity, double bore) {
    return roundHalfEven(kShevelev * (velocity * velocity) / boreTerm(bore), 6);
}

const char *equivalentLength(QStringView size, QStringView before) {
    const EquivalentLengthRow *row = equivalentRow(size);
    if (!row) return nullptr;
    // A size whose entry is the same after any size answers without looking at `before`.
    if (row->afterAnything) return row->afterAnything;
    for (std::size_t i = 0; i < kEquivalentLengthBefore.size(); ++i)
        if (before == QString::fromUtf8(kEquivalentLengthBefore[i])) return row->after[i];
    return nullptr;
}

bool equivalentLengthDependsOnBefore(QStringView size) {
    const EquivalentLengthRow *row = equivalentRow(size);
    return row && !row->afterAnything;
}

namespace {

constexpr std::size_t kSizes = std::size(kSprinklerPipeTable);

// Only valid for a reference into kSprinklerPipeTable itself.
std::size_t indexOf(const SprinklerPipeSize &size) { return static_cast<std::size_t>(&size - kSprinklerPipeTable); }

// The table's entries by ladder index, after the heading and after each size, as the
// numbers their cells read (the column shows the number, not the table's "0.60").
struct FittingsTable {
    // Column 0 is the heading's column, column b + 1 is after ladder size b; an entry stays empty
    // where the table has no text.
    std::array<std::array<std::optional<double>, kSizes + 1>, kSizes> entry;
    std::array<bool, kSizes> dependsOnBefore{};
    FittingsTable() {
        for (std::size_t s = 0; s < kSizes; ++s) {
            const QString size = QString::fromLatin1(kSprinklerPipeTable[s].label);
            dependsOnBefore[s] = equivalentLengthDependsOnBefore(size);
            for (std::size_t b = 0; b <= kSizes; ++b) {
                const QString before =
                    QString::fromUtf8(b == 0 ? kEquivalentLengthBefore[0] : kSprinklerPipeTable[b - 1].label);
                if (const char *text = equivalentLength(size, before))
                    entry[s][b] = leadingNumber(QString::fromLatin1(text));
            }
        }
    }
};

const FittingsTable &fittingsTable() {
    // Built on first use, then shared by every call.
    static const FittingsTable table;
    return table;
}

}  // namespace

std::optional<double> fittingsLength(const SprinklerPipeSize &size, const SprinklerPipeSize *before) {
    // A null `before` takes the heading's column 0.
    return fittingsTable().entry[indexOf(size)][before ? indexOf(*before) + 1 : 0];
}

bool fittingsDependOnBefore(const SprinklerPipeSize &size) { return fittingsTable().dependsOnBefore[indexOf(size)]; }

}  // namespace quorvel
