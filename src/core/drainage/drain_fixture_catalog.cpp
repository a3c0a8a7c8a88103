#include "core/drainage/drain_fixture_catalog.h"

namespace quorvel {

namespace {

// name, discharge flow (L/s), units, drain pipe (mm; "-": none given). The list has no
// pressure column.
constexpr FixtureEntry kDrainFixtures[] = {
    {"洗涤盆、污水盆(池)", "0.33", "1.0", "50", nullptr},
    {"餐厅、厨房洗菜盆(单格洗涤盆)", "0.67", "2.0", "50", nullptr},
    {"餐厅、厨房洗菜盆(双格洗涤盆)", "1.00", "3.0", "50", nullptr},
    {"盥洗槽(每个水嘴)", "0.33", "1.0", "50~75", nullptr},
    {"洗手盆", "0.10", "0.30", "32~50", nullptr},
    {"洗脸盆", "0.25", "0.75", "32~50", nullptr},
    {"浴盆", "1.0", "3.0", "50", nullptr},
    {"淋浴器", "0.15", "0.45", "50", nullptr},
    {"大便器(高水箱、低水箱)", "1.50", "4.50", "100", nullptr},
    {"大便器(冲落式)", "1.50", "4.50", "100", nullptr},
    {"大便器(虹吸式、喷射虹吸式)", "2.00", "6.00", "100", nullptr},
    {"大便器(自闭式冲洗阀)", "1.50", "4.50", "100", nullptr},
    {"医用倒便器", "1.50", "4.50", "100", nullptr},
    {"小便器(自闭式冲洗阀)", "0.10", "0.30", "40~50", nullptr},
    {"小便器(感应式冲洗阀)", "0.10", "0.30", "40~50", nullptr},
    {"大便槽(≤4个蹲位)", "2.50", "7.50", "100", nullptr},
    {"大便槽(>4个蹲位)", "3.00", "9.00", "150", nullptr},
    {"小便槽(每米长)自动冲洗水箱", "0.17", "0.5", "-", nullptr},
    {"化验盆(无塞)", "0.20", "0.60", "40~50", nullptr},
    {"净身盆", "0.10", "0.30", "40~50", nullptr},
    {"饮水器", "0.05", "0.15", "25~50", nullptr},
    {"家用洗衣机水嘴", "0.50", "1.50", "50", nullptr},
};

// name, units, count, flow: the preset's own texts ("3.00" where the list has "3.0").
constexpr FixturePresetRow kDwellingRows[] = {
    {"洗脸盆", "0.75", "1", "0.25"},
    {"浴盆", "3.00", "1", "1.00"},
    {"大便器(虹吸式、喷射虹吸式)", "6.00", "1", "2.00"},
};

constexpr FixturePresetRow kShopRows[] = {
    {"洗脸盆", "0.75", "1", "0.25"},
    {"淋浴器", "0.45", "1", "0.15"},
    {"大便器(自闭式冲洗阀)", "4.50", "1", "1.50"},
};

constexpr FixturePreset kDrainPresets[] = {
    {"普通住宅", kDwellingRows},
    {"普通商铺", kShopRows},
};

constexpr const char *kDrainListHeadings[] = {"卫生器具名称", "排水流量(L/s)", "当量", "排水管管径(mm)"};

constexpr FixtureUnitCatalog kDrainCatalog{
    .objectName = "psdljs",
    .caption = "排水当量计算",
    .standard = "GB50015-2003(排水)",
    .presetLabel = "预设户型给水配件",
    .gridHeadings = {"卫生器具名称", "当量", "数量", "排水流量(L/s)"},
    .listHeadings = kDrainListHeadings,
    .entries = kDrainFixtures,
    .noPreset = "无",
    .presets = kDrainPresets,
    .settingsSection = "tool\\psjs",
    .listToolTip = "双击可添加/删除要计算的卫生器具",
    .gridToolTip = "",
    .heightMarginTwips = 2050,
    .totalReturnByDesign = false,
    .defaultButtonFromStart = false,
};

}  // namespace

const FixtureUnitCatalog &drainFixtureCatalog() { return kDrainCatalog; }

}  // namespace quorvel
