#include "core/water/water_hydraulics_tables.h"

#include "core/sheets/calc_sheet.h"

#include <algorithm>

namespace quorvel {

namespace {

// Galvanised steel, also copper and stainless: from DN300 on the inner diameter is the
// calculation inner diameter.
constexpr HydraulicsSizeRow kSteelRows[] = {
    {"DN10", "11.50", "12.50", "17.00"},     {"DN15", "14.75", "15.75", "21.25"},
    {"DN20", "20.25", "21.25", "26.75"},     {"DN25", "26.00", "27.00", "33.50"},
    {"DN32", "34.75", "35.75", "42.25"},     {"DN40", "40.00", "41.00", "48.00"},
    {"DN50", "52.00", "53.00", "60.00"},     {"DN65", "67.00", "68.00", "75.50"},
    {"DN80", "79.50", "80.50", "88.50"},     {"DN100", "105.00", "106.00", "114.00"},
    {"DN125", "130.00", "131.00", "140.00"}, {"DN150", "155.00", "156.00", "165.00"},
    {"DN200", "198.00", "199.00", "219.00"}, {"DN250", "252.00", "253.00", "273.00"},
    {"DN300", "305.00", "305.00", "325.00"}, {"DN350", "357.00", "357.00", "377.00"},
    {"DN400", "406.00", "406.00", "426.00"}, {"DN450", "458.00", "458.00", "478.00"},
    {"DN500", "509.00", "509.00", "529.00"}, {"DN600", "610.00", "610.00", "630.00"},
    {"DN700", "700.00", "700.00", "720.00"}, {"DN800", "800.00", "800.00", "820.00"},
    {"DN900", "900.00", "900.00", "920.00"}, {"DN1000", "1000.00", "1000.00", "1020.00"},
};

constexpr HydraulicsSizeRow kThickenedRows[] = {
    {"DN10", "10.50", "11.50", "17.00"},     {"DN15", "13.75", "14.75", "21.25"},
    {"DN20", "18.75", "19.75", "26.75"},     {"DN25", "24.50", "25.50", "33.50"},
    {"DN32", "33.25", "34.25", "42.25"},     {"DN40", "38.50", "39.50", "48.00"},
    {"DN50", "50.00", "51.00", "60.00"},     {"DN65", "65.50", "66.50", "75.50"},
    {"DN80", "78.00", "79.00", "88.50"},     {"DN100", "103.00", "104.00", "114.00"},
    {"DN125", "128.00", "129.00", "140.00"}, {"DN150", "153.00", "154.00", "165.00"},
};

// Cast iron has no outer diameter in the table.
constexpr HydraulicsSizeRow kCastIronRows[] = {
    {"DN50", "49", "50", ""},    {"DN75", "74", "75", ""},       {"DN100", "99", "100", ""},
    {"DN125", "124", "125", ""}, {"DN150", "149", "150", ""},    {"DN200", "199", "200", ""},
    {"DN250", "249", "250", ""}, {"DN300", "300", "300", ""},    {"DN350", "350", "350", ""},
    {"DN400", "400", "400", ""}, {"DN450", "450", "450", ""},    {"DN500", "500", "500", ""},
    {"DN600", "600", "600", ""}, {"DN700", "700", "700", ""},    {"DN800", "800", "800", ""},
    {"DN900", "900", "900", ""}, {"DN1000", "1000", "1000", ""},
};

constexpr HydraulicsSizeRow kPlasticRows[] = {
    {"De20", "16.00", "16.00", "20.00"},     {"De25", "22.00", "22.00", "25.00"},
    {"De32", "29.00", "29.00", "32.00"},     {"De40", "36.00", "36.00", "40.00"},
    {"De50", "46.00", "46.00", "50.00"},     {"De63", "58.00", "58.00", "63.00"},
    {"De75", "70.00", "70.00", "75.00"},     {"De90", "84.00", "84.00", "90.00"},
    {"De110", "103.00", "103.00", "110.00"}, {"De140", "131.00", "131.00", "140.00"},
    {"De160", "150.00", "150.00", "160.00"}, {"De180", "169.00", "169.00", "180.00"},
    {"De200", "188.00", "188.00", "200.00"}, {"De225", "211.00", "211.00", "225.00"},
    {"De250", "235.00", "235.00", "250.00"}, {"De280", "263.00", "263.00", "280.00"},
    {"De315", "296.00", "296.00", "315.00"}, {"De355", "334.00", "334.00", "355.00"},
    {"De400", "376.00", "376.00", "400.00"},
};

// Top to bottom in the frame "管材类型".
constexpr HydraulicsMaterialInfo kMaterials[] = {
    {HydraulicsMaterial::Steel, "普通镀锌钢管", kSteelRows, 1, 100, true},
    {HydraulicsMaterial::ThickenedSteel, "加厚镀锌钢管", kThickenedRows, 1, 100, true},
    {HydraulicsMaterial::CastIron, "给水铸铁管", kCastIronRows, 2, 100, false},
    {HydraulicsMaterial::CopperStainless, "铜管、不锈钢管", kSteelRows, 1, 130, true},
    {HydraulicsMaterial::Plastic, "各种塑料管、衬塑管", kPlasticRows, 26, 140, true},
};

constexpr const char *kHeadings[kHydraulicsGridCols] = {
    "    ", "流速(m/s)", "单位水损失(MPa/m)", "水头损失(MPa)", "计算内径(mm)", "内径(mm)", "外径(mm)", "最大水击(MPa)",
};

}  // namespace

std::span<const HydraulicsMaterialInfo> hydraulicsMaterials() { return kMaterials; }

const HydraulicsMaterialInfo &hydraulicsMaterialOf(HydraulicsMaterial material) {
    for (const HydraulicsMaterialInfo &m : kMaterials)
        if (m.material == material) return m;
    return kMaterials[0];
}

void setUpHydraulicsGrid(CalcSheet &grid) {
    SheetData data = SheetData::blank(kHydraulicsSizeRows + 1, kHydraulicsGridCols, 900);
    data.rowHeights.assign(data.rowHeights.size(), 200);
    data.rowHeights[0] = 500;
    data.colWidths[0] = 750;
    data.colWidths[kHydraulicsUnitLoss] = 1500;
    data.colWidths[kHydraulicsHeadLoss] = 1500;
    for (int c = 0; c < kHydraulicsGridCols; ++c)
        data.cells[static_cast<std::size_t>(c)].text = QString::fromUtf8(kHeadings[c]);
    grid.setData(std::move(data));
}

void fillHydraulicsTable(CalcSheet &grid, HydraulicsMaterial material) {
    const HydraulicsMaterialInfo &m = hydraulicsMaterialOf(material);
    const int n = static_cast<int>(m.rows.size());
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= n; ++r) {
        const HydraulicsSizeRow &row = m.rows[static_cast<std::size_t>(r - 1)];
        grid.setText(r, 0, QString::fromUtf8(row.label));
        grid.setText(r, kHydraulicsCalcInner, QString::fromUtf8(row.calcInner));
        grid.setText(r, kHydraulicsInner, QString::fromUtf8(row.inner));
        grid.setText(r, kHydraulicsOuter, QString::fromUtf8(row.outer));
    }
    for (int r = 1; r <= kHydraulicsSizeRows; ++r) grid.setRowHidden(r, r > std::max(n, 12));
    grid.setColHidden(kHydraulicsOuter, !m.hasOuter);
}

}  // namespace quorvel
