#include "core/drainage/drain_hydraulics_tables.h"

#include "core/hydraulics/drain_materials.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

namespace quorvel {

namespace {

// There is no D2200 in the series.
constexpr const char *kConcreteSizes[] = {
    "D200",  "D300",  "D400",  "D500",  "D600",  "D700",  "D800",  "D900",
    "D1000", "D1200", "D1400", "D1600", "D1800", "D2000", "D2400", "D2600",
};
constexpr const char *kIronSizes[] = {"DN50", "DN75", "DN100", "DN125", "DN150", "DN200", "DN250", "DN300", "DN350"};
constexpr const char *kPlasticSizes[] = {"d75", "d90", "d110", "d125", "d160", "d225", "d250", "d315", "d400", "d500"};

// Concrete starts from the sewer's usual 0.013, which the user may change; the sheets
// size concrete drains on 0.014.
constexpr int kConcreteNCode = 13;

constexpr DrainHydraulicsMaterialInfo kMaterials[] = {
    {DrainHydraulicsMaterial::Concrete, "混凝土、钢筋混凝土管", kConcreteSizes, kConcreteNCode, true},
    {DrainHydraulicsMaterial::CastIron, "铸铁管", kIronSizes, manningCode(DrainMaterial::CastIron), false},
    {DrainHydraulicsMaterial::Steel, "钢管", kIronSizes, manningCode(DrainMaterial::Steel), false},
    {DrainHydraulicsMaterial::Plastic, "各种塑料管", kPlasticSizes, manningCode(DrainMaterial::Plastic), false},
};

constexpr const char *kHeadings[DrainHydraulicsCol::Count] = {
    "    ", "流速(m/s)", "充满度", "坡降(m)", "满流流速(m/s)", "满流流量(L/s)",
};

constexpr VelocityClass kClasses[] = {
    {"无", nullptr, nullptr}, {"排水铸铁管", "0.7", "7.0"}, {"钢筋混凝土管", "0.7", "5.0"},
    {"塑料管", "0.7", "4.0"}, {"其他", nullptr, nullptr},
};

constexpr int kRowHeight = 200;
constexpr int kHeadingHeight = 500;
constexpr int kColWidth = 1000;
constexpr int kLabelWidth = 700;
constexpr int kWideCol = 1600;

}  // namespace

std::span<const DrainHydraulicsMaterialInfo> drainHydraulicsMaterials() { return kMaterials; }

const DrainHydraulicsMaterialInfo &drainHydraulicsMaterialOf(DrainHydraulicsMaterial material) {
    for (const DrainHydraulicsMaterialInfo &m : kMaterials)
        if (m.material == material) return m;
    return kMaterials[0];
}

QString drainHydraulicsRoughness(DrainHydraulicsMaterial material) {
    return zf(roundHalfEven(drainHydraulicsMaterialOf(material).nCode * 0.001, 3));
}

void setUpDrainHydraulicsGrid(CalcSheet &grid) {
    SheetData data = SheetData::blank(kDrainHydraulicsSizeRows + 1, DrainHydraulicsCol::Count, kColWidth);
    data.rowHeights.assign(data.rowHeights.size(), kRowHeight);
    data.rowHeights[0] = kHeadingHeight;
    data.colWidths[DrainHydraulicsCol::Size] = kLabelWidth;
    data.colWidths[DrainHydraulicsCol::Filling] = kWideCol;
    data.colWidths[DrainHydraulicsCol::Fall] = kWideCol;
    for (int c = 0; c < DrainHydraulicsCol::Count; ++c)
        data.cells[static_cast<std::size_t>(c)].text = QString::fromUtf8(kHeadings[c]);
    grid.setData(std::move(data));
}

void fillDrainHydraulicsSizes(CalcSheet &grid, DrainHydraulicsMaterial material) {
    const std::span<const char *const> sizes = drainHydraulicsMaterialOf(material).sizes;
    const int n = static_cast<int>(sizes.size());
    CalcSheet::Batch batch(grid);
    for (int r = 1; r <= n; ++r)
        grid.setText(r, DrainHydraulicsCol::Size, QString::fromUtf8(sizes[static_cast<std::size_t>(r - 1)]));
    for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) grid.setRowHidden(r, r > n);
}

double drainSizeDiameter(QStringView label) {
    qsizetype i = 0;
    while (i < label.size() && label[i].isLetter()) ++i;
    return leadingNumber(label.mid(i));
}

std::span<const VelocityClass> drainVelocityClasses() { return kClasses; }

}  // namespace quorvel
