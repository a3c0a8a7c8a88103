#pragma once

// The fixture-unit dialogs (water, drainage, hot water) run one code over a catalogue of
// fittings: the user picks fittings into a small grid, sets their counts, and gets the
// summed fixture units, the total for a number of households and the accumulated flow.
// Everything that differs between the dialogs is data in a FixtureUnitCatalog.
//
// The grid is a CalcSheet of 26 rows (headings and rows 1 to 25) whose column 0 is an
// unused, zero-width number column, so that rows keep the sheets' numbering; the
// dialog's four columns (name, units, count, flow) are sheet columns 1 to 4.

#include "core/sheets/number_input.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>

namespace quorvel {

class CalcSheet;

// One catalogue entry: the list item and its sub-items, texts shown as they stand.
struct FixtureEntry {
    const char *name;
    const char *flow;      // rated or discharge flow, L/s
    const char *units;     // 当量
    const char *pipeSize;  // connecting or drain pipe, mm
    const char *pressure;  // minimum working pressure, MPa; nullptr when the list has no such column
};

// One grid row of a preset: name, units, count and flow, as the preset writes them.
struct FixturePresetRow {
    const char *name;
    const char *units;
    const char *count;
    const char *flow;
};

struct FixturePreset {
    const char *name;  // item of the preset list
    std::span<const FixturePresetRow> rows;
};

// Everything that makes one dialog of the family.
struct FixtureUnitCatalog {
    const char *objectName;   // "setname"
    const char *caption;      // window title
    const char *standard;     // the one item of Combo1
    const char *presetLabel;  // Label5
    std::array<const char *, 4> gridHeadings;
    std::span<const char *const> listHeadings;  // 5 with the minimum pressure, else 4
    std::span<const FixtureEntry> entries;
    const char *noPreset;  // first preset item, which changes nothing ("无")
    std::span<const FixturePreset> presets;
    const char *settingsSection;  // under application "zotvr"
    const char *listToolTip;
    const char *gridToolTip;  // "" when the grid has none at load
    int heightMarginTwips;    // below the list, at load
    // false: "总当量返回" and the total box are disabled and the multiplier tick grey by
    // design, and nobody enables them.
    bool totalReturnByDesign;
    // false: the calculate button becomes the default button only at the first pick.
    bool defaultButtonFromStart;
};

inline constexpr int kFixtureGridRows = 26;  // headings and rows 1 to 25
inline constexpr int kFixtureGridCols = 5;   // number column and the four columns
inline constexpr int kFixturePickRows = 24;  // rows 1 to 24 take picks and are stored
inline constexpr int kFixtureSumRows = 25;   // the units count row 25 as well
inline constexpr int kFixtureName = 1;
inline constexpr int kFixtureUnits = 2;
inline constexpr int kFixtureCount = 3;
inline constexpr int kFixtureFlow = 4;
// Column widths of the dialog's columns, and the grid width beyond their sum.
inline constexpr std::array<int, 4> kFixtureColWidths{3100, 700, 700, 900};
inline constexpr int kFixtureGridExtraWidth = 320;

// Gives the sheet the grid's shape, headings and widths, with every cell empty.
void setUpFixtureGrid(CalcSheet &grid, const FixtureUnitCatalog &catalog);

// The stored key of a cell: "grid" & row & column, the column counted 0 to 3 as the
// dialog numbers it ("grid243" is row 24, column 3).
QString fixtureGridKey(int row, int dialogCol);

// Names that stand in the grid, rows 1 to 25, gaps skipped, in row order.
QStringList fixtureGridNames(const CalcSheet &grid);

// Picks an entry into the first row among 1 to 24 without a name: name, units, "1",
// flow. Returns false (and changes nothing) when every row has a name.
bool pickFixture(CalcSheet &grid, const FixtureEntry &entry);
// Empties the first row among 1 to 24 that carries the name; false when none does.
bool dropFixture(CalcSheet &grid, QStringView name);
// Replaces the whole grid by the preset's rows from row 1.
void applyFixturePreset(CalcSheet &grid, const FixtureUnitCatalog &catalog, const FixturePreset &preset);
// "<-删除": empties the row of the current cell, only when that cell is not empty.
bool deleteFixtureRow(CalcSheet &grid, int row, int col);

// The dialog's results as the boxes show them.
struct FixtureUnitTotals {
    QString units;  // 计算当量, Text2
    QString total;  // 总当量数, Text4
    QString flow;   // 配件累计流量, followed by " L/s"
    friend bool operator==(const FixtureUnitTotals &, const FixtureUnitTotals &) = default;
};

// What the dialog's grid and boxes may hold, read through the input rule: an empty cell
// or box is 0, a text that holds no number (or one below 0, or beyond these magnitudes)
// is none, and a sum or total that would take it shows "-" rather than a figure without
// it (the sheet that such a "-" is returned into names it).
struct FixtureUnitInputTable {
    InputSpec units;       // a fitting's 当量
    InputSpec count;       // how many of it
    InputSpec flow;        // its rated flow, L/s
    InputSpec unitsBox;    // 计算当量, Text2, as typed or summed
    InputSpec multiplier;  // 用水户数 (当量倍数), Text3
};
inline constexpr FixtureUnitInputTable kFixtureUnitInputs{
    {"当量", atLeastZero(1e4)},
    {"数量", atLeastZero(1e6)},
    {"额定流量", atLeastZero(1e3)},
    {"计算当量", atLeastZero(1e12)},
    {"用水户数", atLeastZero(1e6)},
};

// "计算". The units of rows 1 to 25 (each product rounded to single precision, summed in
// double, the sum rounded to single precision), the total as the units text times the
// multiplier, and the flow of rows 1 to 24 at the precision of the flows and counts it
// adds.
FixtureUnitTotals computeFixtureUnits(const CalcSheet &grid, QStringView multiplier);
// The total alone: the units and multiplier texts, read through the input rule, multiplied.
QString fixtureUnitTotal(QStringView units, QStringView multiplier);

}  // namespace quorvel
