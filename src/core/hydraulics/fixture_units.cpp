#include "core/hydraulics/fixture_units.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <QByteArray>
#include <algorithm>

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

// The cells of the rows as the input rule reads them, each that cannot be taken named in
// `check` by its row and heading; an empty cell is 0.
struct GridRow {
    double units = 0;
    double count = 0;
    double flow = 0;
};
std::array<GridRow, kFixtureSumRows + 1> readGrid(const CalcSheet &grid, InputCheck &check) {
    std::array<GridRow, kFixtureSumRows + 1> rows{};
    const QByteArray unitsName = grid.text(0, kFixtureUnits).toUtf8();
    const QByteArray countName = grid.text(0, kFixtureCount).toUtf8();
    const QByteArray flowName = grid.text(0, kFixtureFlow).toUtf8();
    const InputSpec units{unitsName.constData(), kFixtureUnitsRange};
    const InputSpec count{countName.constData(), kFixtureCountRange};
    const InputSpec flow{flowName.constData(), kFixtureFlowRange};
    for (int r = 1; r <= kFixtureSumRows; ++r) {
        GridRow &row = rows[static_cast<std::size_t>(r)];
        row.units = check.cell(grid, r, kFixtureUnits, units, 0).value_or(0);
        row.count = check.cell(grid, r, kFixtureCount, count, 0).value_or(0);
        // Row 25 adds its units alone.
        if (r <= kFixturePickRows) row.flow = check.cell(grid, r, kFixtureFlow, flow, 0).value_or(0);
    }
    return rows;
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
    InputCheck check;
    const auto rows = readGrid(grid, check);
    if (check.failed()) {
        check.box(multiplier, kFixtureMultiplierInput, 0);
        out.refused = check.message();
        return out;
    }

    double sum = 0;
    for (int r = 1; r <= kFixtureSumRows; ++r) {
        const GridRow &row = rows[static_cast<std::size_t>(r)];
        sum += static_cast<float>(row.units * row.count);
    }
    out.units = numberText(static_cast<float>(sum));
    out.total = fixtureUnitTotal(out.units, multiplier, &check);
    out.refused = check.message();

    // The flows are summed at the precision of what they add (0.15 L/s times 2 to two
    // decimals, 0.05 L/s times 2.5 m to three), so the sum shows no digits of binary noise
    // (0.64 + 0.3 is .94, not .9400001).
    double flow = 0;
    int decimals = 0;
    for (int r = 1; r <= kFixturePickRows; ++r) {
        const GridRow &row = rows[static_cast<std::size_t>(r)];
        flow += row.flow * row.count;
        if (row.flow * row.count != 0) decimals = std::max(decimals, decimalsOf(row.flow) + decimalsOf(row.count));
    }
    out.flow = numberText(roundHalfEven(flow, std::min(decimals, 15))) + QStringLiteral(" L/s");
    return out;
}

QString fixtureUnitTotal(QStringView units, QStringView multiplier, InputCheck *check) {
    InputCheck own;
    InputCheck &c = check ? *check : own;
    const std::optional<double> u = c.box(units, kFixtureUnitsBoxInput);
    const std::optional<double> m = c.box(multiplier, kFixtureMultiplierInput, 0);
    if (!u || !m) return QString();
    return numberText(*u * *m);
}

std::optional<CalcMessage> fixtureReturnRefusal(const CalcSheet &grid, QStringView units, QStringView multiplier,
                                                bool total) {
    InputCheck check;
    readGrid(grid, check);
    if (!total) return check.message();
    // Cells that cannot be taken left the units box empty: they are what it lacks.
    if (check.failed())
        check.box(multiplier, kFixtureMultiplierInput, 0);
    else
        fixtureUnitTotal(units, multiplier, &check);
    return check.message();
}

}  // namespace quorvel
