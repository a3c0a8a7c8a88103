#pragma once

// The standard sizes of the water pipe-hydraulics dialog "gssljs", one table per pipe
// material, with each material's wave factor and Hazen-Williams coefficient.

#include <QString>
#include <cstdint>
#include <span>

namespace quorvel {

class CalcSheet;

// One size row: label, calculation inner diameter, inner diameter and outer diameter in mm,
// as the grid shows them ("" where the table has no outer diameter).
struct HydraulicsSizeRow {
    const char *label;
    const char *calcInner;
    const char *inner;
    const char *outer;
};

// The material options, by their index in the option array (0 and 1 are the formulas).
enum class HydraulicsMaterial : int {
    ThickenedSteel = 2,   // "加厚镀锌钢管"
    Steel = 3,            // "普通镀锌钢管"
    CastIron = 4,         // "给水铸铁管"
    CopperStainless = 5,  // "铜管、不锈钢管"
    Plastic = 6,          // "各种塑料管、衬塑管"
};

struct HydraulicsMaterialInfo {
    HydraulicsMaterial material;
    const char *caption;
    std::span<const HydraulicsSizeRow> rows;
    std::int16_t waveFactor;  // k in hundredths
    std::int16_t hazenC;      // Hazen-Williams C
    bool hasOuter;            // false: column 6 is emptied and hidden
};

// The materials top to bottom as the dialog lists them.
std::span<const HydraulicsMaterialInfo> hydraulicsMaterials();
const HydraulicsMaterialInfo &hydraulicsMaterialOf(HydraulicsMaterial material);

// Size rows of the grid: row 0 headings, rows 1 to 24 sizes.
inline constexpr int kHydraulicsSizeRows = 24;
inline constexpr int kHydraulicsGridCols = 8;
inline constexpr int kHydraulicsVelocity = 1;
inline constexpr int kHydraulicsUnitLoss = 2;
inline constexpr int kHydraulicsHeadLoss = 3;
inline constexpr int kHydraulicsCalcInner = 4;
inline constexpr int kHydraulicsInner = 5;
inline constexpr int kHydraulicsOuter = 6;
inline constexpr int kHydraulicsHammer = 7;

// Gives the sheet the grid's 25 rows and 8 columns, headings and sizes.
void setUpHydraulicsGrid(CalcSheet &grid);

// Writes the material's sizes into columns 0, 4, 5 and 6 of its rows, shows exactly
// those rows (rows 1 to 12 are always shown) and hides column 6 when the material has no
// outer diameter. Rows beyond the table keep their texts, hidden.
void fillHydraulicsTable(CalcSheet &grid, HydraulicsMaterial material);

}  // namespace quorvel
