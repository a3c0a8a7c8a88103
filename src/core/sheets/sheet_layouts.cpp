// The sixteen sheets as the program lays them out: one row per column, in column order.
// A sheet whose module has a calculation keeps its table beside it, keyed by its column enum.
// Widths are twips; a width of 0 keeps a column out of sight until a handler widens it.

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/sheet_catalog.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

namespace quorvel {

namespace {

// clang-format off
constexpr ColumnSpec kSheet10[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前端编号", 990, Shade::None, false, Undo},
    {2, "后端编号", 990, Shade::None, false, Undo},
    {3, "管长(m)", 990, Shade::None, false, Undo},
    {4, "本段人口数", 990, Shade::None, false, Undo},
    {5, "累计人口数", 990, Shade::Grey, false},
    {6, "平均流量(L/s)", 990, Shade::Grey, false},
    {7, "总变化系数Kz", 990, Shade::Grey, false},
    {8, "生活污水设计流量(L/s)", 990, Shade::Grey, false},
    {9, "本段集中流量(L/s)", 990, Shade::None, false, Undo},
    {10, "本段设计流量(L/s)", 990, Shade::Grey, false},
    {11, "累计设计流量(L/s)", 990, Shade::Grey, false},
    {12, "管径(mm)", 990, Shade::Tint, false},
    {13, "坡度i", 990, Shade::Tint, false},
    {14, "充满度(h/D)", 990, Shade::Tint, false},
    {15, "流速(m/s)", 990, Shade::Grey, false},
    {16, "设计管道流量(L/s)", 0, Shade::Grey, false},
    {17, "设计坡降(m)", 990, Shade::Grey, false},
    {18, "下端地面标高(m)", 990, Shade::None, false, Undo},
    {19, "上端标高(m)", 990, Shade::Grey, false},
    {20, "下端标高(m)", 990, Shade::Grey, false},
    {21, "上端水面标高(m)", 990, Shade::Grey, false},
    {22, "下端水面标高(m)", 990, Shade::Grey, false},
    {23, "下端埋深(m)", 990, Shade::Grey, false},
    {24, "下端覆土(m)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet11[] = {
    {0, "节点编号", 500, Shade::None, false},
    {1, "地面标高", 817, Shade::None, false},
    {2, "已知水压(mH2O)", 817, Shade::None, false},
    {3, "已知流量(L/s)", 817, Shade::None, false},
    {4, "节点水压(mH2O)", 817, Shade::Grey, false},
    {5, "自由水头(mH2O)", 817, Shade::Grey, false},
    {6, "节点流量(L/s)", 817, Shade::Grey, false},
};
constexpr ColumnSpec kSheet12[] = {
    {0, "编号", 500, Shade::None, false},
    {1, "起始节点", 817, Shade::None, false},
    {2, "终止节点", 817, Shade::None, false},
    {3, "管径(mm)", 817, Shade::None, false},
    {4, "长度(m)", 817, Shade::None, false},
    {5, "阻力系数", 817, Shade::Grey, false},
    {6, "流量(L/s)", 817, Shade::Grey, false},
    {7, "流速(v/s)", 817, Shade::Grey, false},
    {8, "水力坡度 (‰)", 817, Shade::Grey, false},
    {9, "水头损失(KPa)", 817, Shade::Grey, false},
};
constexpr ColumnSpec kSheet14[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前节点编号", 1200, Shade::None, false, Undo},
    {2, "后节点编号", 1200, Shade::None, false, Undo},
    {3, "管道长度(m)", 1200, Shade::None, false, Undo},
    {4, "管道状态", 1200, Shade::None, false, Undo},
    {5, "雨水斗流量(L/s)", 1200, Shade::Tint, false, Undo},
    {6, "累计流量(L/s)", 1200, Shade::Grey, false},
    {7, "管径DN(De)", 1200, Shade::Grey, false, Undo},
    {8, "流速(m/s)", 1200, Shade::Grey, false},
    {9, "单位水损失(KPa/m)", 1200, Shade::Grey, false},
    {10, "累计水损(KPa)", 1200, Shade::Grey, false},
};
// clang-format on

}  // namespace

std::span<const ColumnSpec> sheetColumns(int sheet) {
    switch (sheet) {
    case 0: return kProbabilitySheet;
    case 1: return kEquivalentSheet;
    case 2: return kPercentWaterSheet;
    case 3: return kDrainEquivalentSheet;
    case 4: return kPercentDrainSheet;
    case 5: return kHotProbabilitySheet;
    case 6: return kHotEquivalentSheet;
    case 7: return kSprinklerSheet;
    case 8: return kManualStormSheet;
    case 9: return kAutomaticStormSheet;
    case 10: return kSheet10;
    case 11: return kSheet11;
    case 12: return kSheet12;
    case 13: return kWaterSpraySheet;
    case 14: return kSheet14;
    default: return {};
    }
}

int sheetDefaultWidth(int sheet) {
    switch (sheet) {
    case 0: return 990;
    case 1: return 990;
    case 2: return 800;
    case 3: return 990;
    case 4: return 800;
    case 5: return 990;
    case 6: return 990;
    case 7: return 990;
    case 8: return 850;
    case 9: return 850;
    case 10: return 990;
    case 11: return 817;
    case 12: return 817;
    case 13: return 990;
    case 14: return 1200;
    default: return 990;
    }
}

}  // namespace quorvel
