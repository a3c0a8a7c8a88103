#pragma once

// What the percentage pickers do to their sheets: a pick copies a fixture of the list
// into the sheet (counting it up in the row that names it, or filling the first row that
// names none), "<-删除" takes the fixture out of one row and "清空->" out of every row.
// Sheets 2 and 4 keep the fixture in the same four columns.

#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_fixture_table.h"
#include "core/percentage/percent_water_sheet.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace quorvel {

class CalcSheet;

// The fixture columns stand alike on both sheets.
static_assert(int{PercentWaterCol::Name} == int{PercentDrainCol::Name} &&
              int{PercentWaterCol::Percent} == int{PercentDrainCol::Percent} &&
              int{PercentWaterCol::Count} == int{PercentDrainCol::Count} &&
              int{PercentWaterCol::RatedFlow} == int{PercentDrainCol::Discharge});

// The columns a pick writes on either sheet: name, percentage, count and flow.
inline constexpr std::array<int, 4> kPickedColumns{PercentWaterCol::Name, PercentWaterCol::Percent,
                                                   PercentWaterCol::Count, PercentWaterCol::RatedFlow};

// The sub-items of a catalogue row (numbered from 1, as the list's columns after the
// name) that a pick copies into the percentage and flow columns.
struct PickedSubItems {
    int percent = 1;
    int flow = 2;
    friend constexpr bool operator==(PickedSubItems, PickedSubItems) = default;
};

// The panel's building options as a pick reads them: the first selected option of the
// industrial frame (0 to 3; 3 also when none is) and of the laboratory frame (0 or 1).
struct BuildingOptions {
    int industrial = 0;
    int laboratory = 0;
};

PickedSubItems pickedSubItems(PercentCategory category, const BuildingOptions &options);

// The texts a pick writes: the fixture's name and the two sub-items it copies.
struct PickedFixture {
    QString name;
    QString percent;
    QString flow;
};

struct PickResult {
    enum class Kind { CountedUp, Filled, SheetFull } kind = Kind::SheetFull;
    int row = 0;  // the row written; 0 when the sheet is full
};

// A row whose name is the fixture's (exactly) gets its count up by one, read by the
// leading number; otherwise the first row with an empty name takes name, percentage,
// count "1" and flow. Every data row is searched for the name before an empty row is.
PickResult pickFixture(CalcSheet &sheet, const PickedFixture &fixture);

// "<-删除" on a row: the fixture, its row flow and the results of the row are emptied;
// the running design flow (and on the water sheet the running head loss) of the rows
// above is written into it, so the sums go on below it; the segment's own inputs (pipe
// state, slope, length) stay. Returns the name that stood in the row.
QString removeFixture(CalcSheet &sheet, PercentKind kind, int row);

// "清空->": empties the clear range of every data row (fixtures and results; the node
// numbers stay, and on the drainage sheet the falls). Returns the names that stood in
// the rows, top down, empty names left out.
QStringList clearFixtures(CalcSheet &sheet, PercentKind kind);

}  // namespace quorvel
