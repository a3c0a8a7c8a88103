#include "core/hydraulics/fixture_units.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// Headings take two lines ("额定流量(L/s)" is wider than its column), rows one.
constexpr int kFixtureHeadingHeight = 500;
constexpr int kFixtureRowHeight = 270;

void writeRow(CalcSheet &grid, int row, const QString &name, const QString &units, const QString &count,
              const QString &flow) {
    grid.setText(row, kFixtureName, name);
    grid.setText(row, kFixtureUnits, units);
    grid.setText(row, kFixtureCount, count);
    grid.setText(row, kFixtureFlow, flow);
}

// The decimals a number read from a cell carries: the fewest at which it is itself
// ("0.15" 2, "3" 0), at most 15.
int decimalsOf(double value) {
    constexpr int kMost = 15;
    for (int k = 0; k < kMost; ++k)
        if (roundHalfEven(value, k) == value) return k;
    return kMost;
}

// A value the boxes cannot show as a number (a sum beyond single precision, or one that
// would leave out an input that holds none).
QString numberOrDash(float value) { return std::isfinite(value) ? numberText(value) : QStringLiteral("-"); }
QString numberOrDash(double value) { return std::isfinite(value) ? numberText(value) : QStringLiteral("-"); }

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// A cell or box through the input rule: empty is 0; NaN where it holds no number the
// input can take, so that every sum it enters becomes "-".
double inputValue(QStringView text, const InputSpec &spec) {
    const InputValue v = readInput(text, spec.range, 0.0);
    return v.ok() ? v.value : kNone;
}

}  // namespace

void setUpFixtureGrid(CalcSheet &grid, const FixtureUnitCatalog &catalog) {
    CalcSheet::Batch batch(grid);
    SheetData data = SheetData::blank(kFixtureGridRows, kFixtureGridCols);
    data.rowHeights.assign(kFixtureGridRows, kFixtureRowHeight);
    data.rowHeights[0] = kFixtureHeadingHeight;
    data.colWidths[0] = 0;
    for (int c = 0; c < 4; ++c) {
        data.colWidths[static_cast<std::size_t>(c + 1)] = kFixtureColWidths[static_cast<std::size_t>(c)];
        data.cells[static_cast<std::size_t>(c + 1)].text =
            QString::fromUtf8(catalog.gridHeadings[static_cast<std::size_t>(c)]);
    }
    grid.setData(std::move(data));
}

QString fixtureGridKey(int row, int dialogCol) {
    return QStringLiteral("grid") + QString::number(row) + QString::number(dialogCol);
}

QStringList fixtureGridNames(const CalcSheet &grid) {
    QStringList names;
    for (int r = 1; r <= kFixtureSumRows; ++r) {
        const QString name = grid.text(r, kFixtureName);
        if (!name.isEmpty()) names << name;
    }
    return names;
}

bool pickFixture(CalcSheet &grid, const FixtureEntry &entry) {
    for (int r = 1; r <= kFixturePickRows; ++r) {
        if (!grid.isEmpty(r, kFixtureName)) continue;
        CalcSheet::Batch batch(grid);
        writeRow(grid, r, QString::fromUtf8(entry.name), QString::fromUtf8(entry.units), QStringLiteral("1"),
                 QString::fromUtf8(entry.flow));
        return true;
    }
    return false;
}

bool dropFixture(CalcSheet &grid, QStringView name) {
    for (int r = 1; r <= kFixturePickRows; ++r) {
        if (grid.text(r, kFixtureName) != name) continue;
        CalcSheet::Batch batch(grid);
        writeRow(grid, r, {}, {}, {}, {});
        return true;
    }
    return false;
}

void applyFixturePreset(CalcSheet &grid, const FixtureUnitCatalog &catalog, const FixturePreset &preset) {
    CalcSheet::Batch batch(grid);
    setUpFixtureGrid(grid, catalog);
    int r = 1;
    for (const FixturePresetRow &row : preset.rows) {
        if (r > kFixturePickRows) break;
        writeRow(grid, r++, QString::fromUtf8(row.name), QString::fromUtf8(row.units), QString::fromUtf8(row.count),
                 QString::fromUtf8(row.flow));
    }
}

bool deleteFixtureRow(CalcSheet &grid, int row, int col) {
    if (row < 1 || row >= grid.rows() || grid.isEmpty(row, col)) return false;
    CalcSheet::Batch batch(grid);
    writeRow(grid, row, {}, {}, {}, {});
    return true;
}

FixtureUnitTotals computeFixtureUnits(const CalcSheet &grid, QStringView multiplier) {
    FixtureUnitTotals out;

    const FixtureUnitInputTable &in = kFixtureUnitInputs;
    double sum = 0;
    for (int r = 1; r <= kFixtureSumRows; ++r)
        sum += static_cast<float>(inputValue(grid.text(r, kFixtureUnits), in.units) *
                                  inputValue(grid.text(r, kFixtureCount), in.count));
    out.units = numberOrDash(static_cast<float>(sum));
    out.total = fixtureUnitTotal(out.units, multiplier);

    // The flows are summed at the precision of what they add (0.15 L/s times 2 to two
    // decimals, 0.05 L/s times 2.5 m to three), so the sum shows no digits of binary noise
    // (0.64 + 0.3 is .94, not .9400001).
    double flow = 0;
    int decimals = 0;
    for (int r = 1; r <= kFixturePickRows; ++r) {
        const double rated = inputValue(grid.text(r, kFixtureFlow), in.flow);
        const double count = inputValue(grid.text(r, kFixtureCount), in.count);
        flow += rated * count;
        if (rated * count != 0 && std::isfinite(rated * count))
            decimals = std::max(decimals, decimalsOf(rated) + decimalsOf(count));
    }
    out.flow = numberOrDash(roundHalfEven(flow, std::min(decimals, 15))) + QStringLiteral(" L/s");
    return out;
}

QString fixtureUnitTotal(QStringView units, QStringView multiplier) {
    return numberOrDash(inputValue(units, kFixtureUnitInputs.unitsBox) *
                        inputValue(multiplier, kFixtureUnitInputs.multiplier));
}

}  // namespace quorvel
