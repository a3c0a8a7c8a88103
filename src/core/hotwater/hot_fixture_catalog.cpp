#include "core/hotwater/hot_fixture_catalog.h"

namespace quorvel {

namespace {

// name, rated flow (L/s), units, connecting pipe (mm), minimum working pressure (MPa)
constexpr FixtureEntry kHotFittings[] = {
    {"洗涤盆、拖布盆、盥洗槽(混合水嘴)", "0.14", "0.70", "15", "0.050"},
    {"洗脸盆(混合水嘴)", "0.10", "0.50", "15", "0.050"},
    {"洗手盆(混合水嘴)", "0.10", "0.50", "15", "0.050"},
    {"浴盆(混合水嘴、含带淋浴转换器)", "0.20", "1.00", "15", "0.050"},
    {"淋浴器(混合水嘴)", "0.10", "0.50", "15", "0.050"},
    {"净身盆冲洗水嘴", "0.07", "0.35", "15", "0.050"},
};

// name, units, count, flow: a preset gives what picking its fittings from the list
// gives, the hot figures of the list above.
constexpr FixturePresetRow kDwellingRows[] = {
    {"洗脸盆(混合水嘴)", "0.50", "1", "0.10"},
    {"淋浴器(混合水嘴)", "0.50", "1", "0.10"},
    {"浴盆(混合水嘴、含带淋浴转换器)", "1.00", "1", "0.20"},
};

constexpr FixturePresetRow kShopRows[] = {
    {"洗脸盆(混合水嘴)", "0.50", "1", "0.10"},
    {"淋浴器(混合水嘴)", "0.50", "1", "0.10"},
};

constexpr FixturePreset kHotPresets[] = {
    {"普通住宅", kDwellingRows},
    {"普通商铺", kShopRows},
};

constexpr const char *kHotListHeadings[] = {"给水配件名称", "额定流量(L/s)", "当量", "连接管公称管径(mm)",
                                            "最低工作压力(MPa)"};

constexpr FixtureUnitCatalog kHotCatalog{
    .objectName = "rsdljs",
    .caption = "热水当量计算",
    .standard = "GB50015-2003(热水)",
    .presetLabel = "预设户型给水配件",
    .gridHeadings = {"给水配件名称", "当量", "数量", "额定流量(L/s)"},
    .listHeadings = kHotListHeadings,
    .entries = kHotFittings,
    .noPreset = "无",
    .presets = kHotPresets,
    .settingsSection = "tool\\rsjs",
    .listToolTip = "双击可添加/删除要计算的给水配件",
    .gridToolTip = "",
    .heightMarginTwips = 2050,
    .totalReturnByDesign = true,
    .defaultButtonFromStart = true,
};

}  // namespace

const FixtureUnitCatalog &hotWaterFixtureCatalog() { return kHotCatalog; }

}  // namespace quorvel
