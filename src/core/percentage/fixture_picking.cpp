/*
 * Fills, counts up, removes and clears fixture rows on the percentage-method water and drain
 * sheets. Picking reuses the row that already names the fixture, otherwise the first row with no
 * name. Removal leaves the row showing the running flow of the nearest row above it. Each edit
 * that touches several cells runs inside one CalcSheet::Batch.
 */
#include "core/percentage/fixture_picking.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <initializer_list>

namespace quorvel {

namespace {

// The picked columns are taken by position (name, percentage, count, flow), and pickFixture uses
// them whatever the sheet.
constexpr int kName = kPickedColumns[0];
constexpr int kPercent = kPickedColumns[1];
constexpr int kCount = kPickedColumns[2];
constexpr int kFlow = kPickedColumns[3];

std::span<const ColumnSpec> columnsOf(PercentKind kind) {
    if (kind == PercentKind::Water) return kPercentWaterColumns;
    return kPercentDrainColumns;
}

// The nearest row above `row` that holds a running design flow.
int rowWithFlowAbove(const CalcSheet &sheet, int flowCol, int row) {
    // Returns 0 when no row above holds a flow; rows start at 1, so the callers' `above ?` tests
    // read 0 as none.
    for (int r = row - 1; r >= 1; --r)
        if (!sheet.isEmpty(r, flowCol)) return r;
    return 0;
}

void empty(CalcSheet &sheet, int row, std::initializer_list<int> cols) {
    for (int c : cols) sheet.setText(row, c, QString());
}

}  // namespace

PickedSubItems pickedSubItems(PercentCategory category, const BuildingOptions &options) {
    switch (category) {
        case PercentCategory::Industrial:
            return {options.industrial + 1, 5};
        case PercentCategory::Kitchen:
            return {1, 2};
        case PercentCategory::Laboratory:
            return {options.laboratory + 1, 3};
    }
    // A category outside the three gets a default-constructed result.
    return {};
}

PickResult pickFixture(CalcSheet &sheet, const PickedFixture &fixture) {
    const int last = sheet.lastRow();
    // Only the first row whose name matches is counted up; a duplicate below it is left alone.
    for (int r = 1; r <= last; ++r) {
        if (sheet.text(r, kName) != fixture.name) continue;
        sheet.setText(r, kCount, numberText(sheet.number(r, kCount) + 1));
        return {PickResult::Kind::CountedUp, r};
    }
    // Otherwise the first row without a name is filled with count 1; when every row has a name
    // nothing is written, an empty result returns, and the sheet never grows.
    for (int r = 1; r <= last; ++r) {
        if (!sheet.isEmpty(r, kName)) continue;
        CalcSheet::Batch batch(sheet);
        sheet.setText(r, kName, fixture.name);
        sheet.setText(r, kPercent, fixture.percent);
        sheet.setText(r, kCount, QStringLiteral("1"));
        sheet.setText(r, kFlow, fixture.flow);
        return {PickResult::Kind::Filled, r};
    }
    return {};
}

QString removeFixture(CalcSheet &sheet, PercentKind kind, int row) {
    // The name is read before the row is emptied, so the caller gets it back.
    const QString name = sheet.text(row, kName);
    CalcSheet::Batch batch(sheet);
    if (kind == PercentKind::Water) {
        using Col = PercentWaterCol;
        const int above = rowWithFlowAbove(sheet, Col::Flow, row);
        // For example, removing row 5 when row 3 is the nearest row above with a flow copies row
        // 3's text; with no such row the cells are emptied.
        sheet.setText(row, Col::Flow, above ? sheet.text(above, Col::Flow) : QString());
        sheet.setText(row, Col::TotalLoss, above ? sheet.text(above, Col::TotalLoss) : QString());
        empty(sheet, row,
              {Col::Name, Col::Percent, Col::Count, Col::RatedFlow, Col::RowFlow, Col::Size, Col::Velocity,
               Col::UnitLoss, Col::SegmentLoss});
    } else {
        using Col = PercentDrainCol;
        const int above = rowWithFlowAbove(sheet, Col::Flow, row);
        sheet.setText(row, Col::Flow, above ? sheet.text(above, Col::Flow) : QString());
        // Columns not listed, such as the length, stay, so a drain row can remain a pipe.
        empty(sheet, row,
              {Col::Name, Col::Percent, Col::Count, Col::Discharge, Col::RowFlow, Col::Size, Col::Filling,
               Col::Velocity});
    }
    return name;
}

QStringList clearFixtures(CalcSheet &sheet, PercentKind kind) {
    const ColumnRange range = clearRange(columnsOf(kind));
    QStringList names;
    CalcSheet::Batch batch(sheet);
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        // Names are gathered in row order while every row's clear range is emptied, all within one
        // batch.
        if (!sheet.isEmpty(r, kName)) names << sheet.text(r, kName);
        for (int c = range.first; c <= range.last; ++c) sheet.setText(r, c, QString());
    }
    return names;
}

}  // namespace quorvel
