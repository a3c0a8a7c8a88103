// The fixture catalogues of the percentage method, by building category: the list's
// columns (header, width in twips) and its rows (fixture name, then the sub-items in
// column order), every cell as the text the list shows.

#include "core/percentage/percent_fixture_table.h"

#include <QStringList>

namespace quorvel {

namespace {

// clang-format off
constexpr PercentColumn kWaterIndustrialColumns[] = {
    {"卫生器具名称", 2050},
    {"工业企业生活间(%)", 500},
    {"公共浴室", 500},
    {"剧院化装间(%)", 500},
    {"体育场馆运动员休息室(%)", 500},
    {"额定流量(L/s)", 600},
};
constexpr PercentRow kWaterIndustrialRows[] = {
    {{"洗涤盆(池)", "33", "15", "15", "15", "0.20"}},
    {{"洗手盆", "50", "50", "50", "50", "0.10"}},
    {{"洗脸盆、盥洗槽水嘴", "60~100", "60~100", "50", "80", "0.15"}},
    {{"浴盆", "-", "50", "-", "-", "0.20"}},
    {{"无间隔淋浴器", "100", "100", "-", "100", "0.15"}},
    {{"有间隔淋浴器", "80", "60~80", "60~80", "60~100", "0.15"}},
    {{"大便器冲洗水箱", "30", "20", "20", "20", "0.15"}},
    {{"大便器自闭式冲洗阀", "2", "2", "2", "2", "1.20"}, true},
    {{"小便器自闭式冲洗阀", "10", "10", "10", "10", "0.10"}},
    {{"小便器(槽)自动冲洗水箱", "100", "100", "100", "100", "0.10"}},
    {{"净身盆", "33", "-", "-", "-", "0.10"}},
    {{"饮水器", "30~60", "30", "30", "30", "0.05"}},
    {{"小卖部洗涤盆", "-", "50", "-", "50", "0.20"}},
};
constexpr PercentColumn kWaterKitchenColumns[] = {
    {"厨房设备名称", 2200},
    {"同时给水百分数(%)", 1200},
    {"额定流量(L/s)", 1200},
};
constexpr PercentRow kWaterKitchenRows[] = {
    {{"污水盆(池)", "50", "0.20"}},
    {{"洗涤盆(池)", "70", "0.20"}},
    {{"煮锅", "60", "0.20"}},
    {{"生产性洗涤机", "40", "0.20"}},
    {{"器皿洗涤机", "90", "0.20"}},
    {{"开水器", "50", "0.20"}},
    {{"蒸汽发生器", "100", "0.20"}},
    {{"灶台水嘴", "30", "0.20"}},
};
constexpr PercentColumn kWaterLaboratoryColumns[] = {
    {"化验水嘴名称", 2000},
    {"科学研究实验室(%)", 1000},
    {"生产实验室(%)", 1000},
    {"额定流量(L/s)", 570},
};
constexpr PercentRow kWaterLaboratoryRows[] = {
    {{"单联化验水嘴", "20", "30", "0.07"}},
    {{"双联或三联化验水嘴", "30", "50", "0.20"}},
};
constexpr PercentColumn kDrainageIndustrialColumns[] = {
    {"卫生器具名称", 2050},
    {"工业企业生活间(%)", 500},
    {"公共浴室", 500},
    {"剧院化装间(%)", 500},
    {"体育场馆运动员休息室(%)", 500},
    {"排水流量(L/s)", 600},
};
constexpr PercentRow kDrainageIndustrialRows[] = {
    {{"洗涤盆(池)", "33", "15", "15", "15", "0.33"}},
    {{"洗手盆", "50", "50", "50", "50", "0.1"}},
    {{"洗脸盆、盥洗槽水嘴", "60~100", "60~100", "50", "80", "0.33"}},
    {{"浴盆", "-", "50", "-", "-", "1.00"}},
    {{"无间隔淋浴器", "100", "100", "-", "100", "0.15"}},
    {{"有间隔淋浴器", "80", "60~80", "60~80", "60~100", "0.15"}},
    {{"大便器冲洗水箱", "12", "12", "12", "12", "1.50"}},
    {{"大便器自闭式冲洗阀", "2", "2", "2", "2", "1.50"}},
    {{"小便器自闭式冲洗阀", "10", "10", "10", "10", "0.10"}},
    {{"小便器(槽)自动冲洗水箱", "100", "100", "100", "100", "0.17"}},
    {{"净身盆", "33", "-", "-", "-", "0.10"}},
    {{"饮水器", "30~60", "30", "30", "30", "0.05"}},
    {{"小卖部洗涤盆", "-", "50", "-", "50", "0.33"}},
};
constexpr PercentColumn kDrainageKitchenColumns[] = {
    {"厨房设备名称", 2200},
    {"同时给水百分数(%)", 1200},
    {"排水流量(L/s)", 1200},
};
constexpr PercentRow kDrainageKitchenRows[] = {
    {{"污水盆(池)", "50", "0.33"}},
    {{"洗涤盆(池)", "70", "0.33"}},
    {{"煮锅", "60", "0.20"}},
    {{"生产性洗涤机", "40", "0.20"}},
    {{"器皿洗涤机", "90", "0.20"}},
    {{"开水器", "50", "0.20"}},
    {{"蒸汽发生器", "100", "0.20"}},
    {{"灶台水嘴", "30", "0.20"}},
};
constexpr PercentColumn kDrainageLaboratoryColumns[] = {
    {"化验水嘴名称", 2000},
    {"科学研究实验室(%)", 1000},
    {"生产实验室(%)", 1000},
    {"排水流量(L/s)", 570},
};
constexpr PercentRow kDrainageLaboratoryRows[] = {
    {{"单联化验水嘴", "20", "30", "0.20"}},
    {{"双联或三联化验水嘴", "30", "50", "0.20"}},
};
// clang-format on

}  // namespace

PercentCatalog percentCatalog(PercentKind kind, PercentCategory category) {
    if (kind == PercentKind::Water && category == PercentCategory::Industrial)
        return {kWaterIndustrialColumns, kWaterIndustrialRows};
    if (kind == PercentKind::Water && category == PercentCategory::Kitchen)
        return {kWaterKitchenColumns, kWaterKitchenRows};
    if (kind == PercentKind::Water && category == PercentCategory::Laboratory)
        return {kWaterLaboratoryColumns, kWaterLaboratoryRows};
    if (kind == PercentKind::Drainage && category == PercentCategory::Industrial)
        return {kDrainageIndustrialColumns, kDrainageIndustrialRows};
    if (kind == PercentKind::Drainage && category == PercentCategory::Kitchen)
        return {kDrainageKitchenColumns, kDrainageKitchenRows};
    if (kind == PercentKind::Drainage && category == PercentCategory::Laboratory)
        return {kDrainageLaboratoryColumns, kDrainageLaboratoryRows};
    return {};
}

bool percentWaterSummedApart(QStringView name) {
    static const QStringList names = [] {
        QStringList out;
        for (PercentCategory category :
             {PercentCategory::Industrial, PercentCategory::Kitchen, PercentCategory::Laboratory})
            for (const PercentRow &row : percentCatalog(PercentKind::Water, category).rows)
                if (row.summedApart) out << QString::fromUtf8(row.cells[0]);
        return out;
    }();
    return names.contains(name);
}

std::optional<PercentCategory> percentCategory(PercentKind kind, QStringView text) {
    const auto &items = kind == PercentKind::Water ? kWaterPercentCategories : kDrainagePercentCategories;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (text == QString::fromUtf8(items[i])) return static_cast<PercentCategory>(i);
    return std::nullopt;
}

}  // namespace quorvel
