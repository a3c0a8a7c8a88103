#include "core/water/water_fixture_catalog.h"

namespace quorvel {

namespace {

// name, rated flow (L/s), units, connecting pipe (mm), minimum working pressure (MPa)
constexpr FixtureEntry kWaterFittings[] = {
    {"洗涤盆、拖布盆、盥洗槽(单阀水嘴A)", "0.15~0.20", "0.75~1.00", "15", "0.050"},
    {"洗涤盆、拖布盆、盥洗槽(单阀水嘴B)", "0.30~0.40", "1.50~2.00", "20", "0.050"},
    {"洗涤盆、拖布盆、盥洗槽(混合水嘴)", "0.15~0.20(0.14)", "0.75~1.00", "15", "0.050"},
    {"洗脸盆(单阀水嘴)", "0.15", "0.75", "15", "0.050"},
    {"洗脸盆(混合水嘴)", "0.15(0.10)", "0.75(0.50)", "15", "0.050"},
    {"洗手盆(感应水嘴)", "0.10", "0.50", "15", "0.050"},
    {"洗手盆(混合水嘴)", "0.15(0.10)", "0.75(0.50)", "15", "0.050"},
    {"浴盆(单阀水嘴)", "0.20", "1.00", "15", "0.050"},
    {"浴盆(混合水嘴、含带淋浴转换器)", "0.24(0.20)", "1.20", "15", "0.050"},
    {"淋浴器(混合水嘴)", "0.15(0.10)", "0.75(0.50)", "15", "0.050"},
    {"大便器(冲洗水箱浮球阀)", "0.10", "0.50", "15", "0.050"},
    {"大便器(延时自闭式冲洗阀)", "1.20", "6.00", "25", "0.10"},
    {"小便器(延时自闭式冲洗阀)", "0.10", "0.50", "15", "0.050"},
    {"小便器(自动冲洗水箱进水阀)", "0.10", "0.50", "15", "0.020"},
    {"小便槽穿孔冲洗管(每m长)", "0.05", "0.25", "15", "0.015"},
    {"净身盆冲洗水嘴", "0.10(0.07)", "0.50(0.35)", "15", "0.050"},
    {"医院倒便器", "0.20", "1.00", "15", "0.050"},
    {"实验室化验水嘴(单联)", "0.07", "0.35", "15", "0.020"},
    {"实验室化验水嘴(双联)", "0.15", "0.75", "15", "0.020"},
    {"实验室化验水嘴(三联)", "0.20", "1.00", "15", "0.020"},
    {"饮水器喷嘴", "0.05", "0.25", "15", "0.050"},
    {"洒水栓A", "0.40", "2.00", "20", "0.050"},
    {"洒水栓B", "0.70", "3.50", "25", "0.050"},
    {"室内地面冲洗水嘴", "0.20", "1.00", "15", "0.050"},
    {"家用洗衣机水嘴", "0.20", "1.00", "15", "0.050"},
};

// name, units, count, flow: the preset's own texts, which may differ in form from the list's.
constexpr FixturePresetRow kDwellingRows[] = {
    {"洗脸盆(单阀水嘴)", "0.75", "1", "0.15"},
    {"淋浴器(混合水嘴)", "0.75", "1", "0.15"},
    {"浴盆(混合水嘴、含带淋浴转换器)", "1.20", "1", "0.24"},
    {"大便器(冲洗水箱浮球阀)", "0.50", "1", "0.1"},
};

constexpr FixturePresetRow kShopRows[] = {
    {"洗脸盆(单阀水嘴)", "0.75", "1", "0.15"},
    {"淋浴器(混合水嘴)", "0.75", "1", "0.15"},
    {"大便器(延时自闭式冲洗阀)", "6.00", "1", "1.20"},
};

constexpr FixturePreset kWaterPresets[] = {
    {"普通住宅", kDwellingRows},
    {"普通商铺", kShopRows},
};

constexpr const char *kWaterListHeadings[] = {"给水配件名称", "额定流量(L/s)", "当量", "连接管公称管径(mm)",
                                              "最低工作压力(MPa)"};

constexpr FixtureUnitCatalog kWaterCatalog{
    .objectName = "setname",
    .caption = "给水当量计算",
    .standard = "GB50015-2003(给水)",
    .presetLabel = "预设户型给水配件",
    .gridHeadings = {"给水配件名称", "当量", "数量", "额定流量(L/s)"},
    .listHeadings = kWaterListHeadings,
    .entries = kWaterFittings,
    .noPreset = "无",
    .presets = kWaterPresets,
    .settingsSection = "tool\\gsjs",
    .listToolTip = "双击可添加/删除要计算的给水配件",
    .gridToolTip = "请确认给水配件的当量及数量",
    .heightMarginTwips = 2000,
    .totalReturnByDesign = true,
    .defaultButtonFromStart = true,
};

}  // namespace

const FixtureUnitCatalog &waterFixtureCatalog() { return kWaterCatalog; }

}  // namespace quorvel
