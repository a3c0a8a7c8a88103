// The sixteen sheets as the program lays them out: one row per column, in column order.
// A sheet whose module has a calculation keeps its table beside it, keyed by its column enum.
// Widths are twips; a width of 0 keeps a column out of sight until a handler widens it.

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/sheet_catalog.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

namespace quorvel {

namespace {

// clang-format off
constexpr ColumnSpec kSheet5[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前节点编号", 990, Shade::None, false, Undo},
    {2, "后节点编号", 990, Shade::None, false, Undo},
    {3, "总当量数(Ng)", 990, Shade::None, false, Undo},
    {4, "此段管道用水户数", 990, Shade::None, false, Undo},
    {5, "累计人数", 500, Shade::Grey, false},
    {6, "累计当量总数(Ng)", 990, Shade::Grey, false},
    {7, "U0(%)", 990, Shade::Grey, false},
    {8, "αc", 990, Shade::Grey, false},
    {9, "U(%)", 990, Shade::Grey, false},
    {10, "设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {11, "管径DN(De)", 990, Shade::Grey, false},
    {12, "流速(m/s)", 990, Shade::Grey, false},
    {13, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false},
    {14, "管段长度(m)", 990, Shade::None, false, Undo},
    {15, "管段沿程水损iL", 990, Shade::Grey, false},
    {16, "管段沿程水损累计(kpa)", 990, Shade::Grey, false},
    {17, "保温系数η", 990, Shade::Grey, false},
    {18, "起点水温tc(℃)", 990, Shade::Grey, false},
    {19, "终点水温tz(℃)", 990, Shade::Grey, false},
    {20, "平均水温tm(℃)", 990, Shade::Grey, false},
    {21, "环境温度tj(℃)", 990, Shade::Grey, false},
    {22, "温     差Δt1(℃)", 990, Shade::Grey, false},
    {23, "热损失qs(kj/h)", 990, Shade::Grey, false},
    {24, "循环流量qx(L/s)", 990, Shade::Grey, false},
    {25, "vvvv", 990, Shade::None, true},
    {26, "f", 990, Shade::None, true},
};
constexpr ColumnSpec kSheet6[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前节点编号", 990, Shade::None, false},
    {2, "后节点编号", 990, Shade::None, false},
    {3, "此段管道当量数(Ng)", 990, Shade::None, false},
    {4, "累计当量总数(Ng)", 990, Shade::Grey, false},
    {5, "设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {6, "管径DN(De)", 990, Shade::Grey, false},
    {7, "流速(m/s)", 990, Shade::Grey, false},
    {8, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false},
    {9, "管段长度(m)", 990, Shade::None, false},
    {10, "管段沿程水损iL", 990, Shade::Grey, false},
    {11, "管段沿程水损累计(kpa)", 990, Shade::Grey, false},
    {12, "保温系数η", 990, Shade::Grey, false},
    {13, "起点水温tc(℃)", 990, Shade::Grey, false},
    {14, "终点水温tz(℃)", 990, Shade::Grey, false},
    {15, "平均水温tm(℃)", 990, Shade::Grey, false},
    {16, "环境温度tj(℃)", 990, Shade::Grey, false},
    {17, "温     差Δt1(℃)", 990, Shade::Grey, false},
    {18, "热损失qs(kj/h)", 990, Shade::Grey, false},
    {19, "循环流量qx(L/s)", 990, Shade::Grey, false},
    {20, "vvvv", 990, Shade::None, true},
    {21, "f", 990, Shade::None, true},
};
constexpr ColumnSpec kSheet7[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前节点编号", 990, Shade::None, false, Undo},
    {2, "后节点编号", 990, Shade::None, false, Undo},
    {3, "管道长度(m)", 990, Shade::None, false, Undo},
    {4, "喷头流量系数", 990, Shade::Tint, false, Undo},
    {5, "有无出流", 990, Shade::Tint, false, Undo},
    {6, "高差(m)", 990, Shade::Tint, false, Undo},
    {7, "当量长度(m)", 990, Shade::Tint, false, Undo},
    {8, "喷头出流量(L/s)", 990, Shade::Grey, false},
    {9, "管段流量(L/s)", 990, Shade::Grey, false},
    {10, "支管流量q(L/s)", 990, Shade::Grey, false},
    {11, "管径DN", 990, Shade::Grey, false},
    {12, "流速(m/s)", 990, Shade::Grey, false},
    {13, "单位水损失(MPa/m)", 990, Shade::Grey, false},
    {14, "计算管长(m)", 990, Shade::Grey, false},
    {15, "水损(MPa)", 990, Shade::Grey, false},
    {16, "累计水损(MPa)", 990, Shade::Grey, false},
    {17, "后压(MPa)", 990, Shade::Grey, false},
};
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
constexpr ColumnSpec kSheet13[] = {
    {0, "    ", 500, Shade::None, false},
    {1, "前节点编号", 990, Shade::None, false, Undo},
    {2, "后节点编号", 990, Shade::None, false, Undo},
    {3, "管道长度(m)", 990, Shade::None, false, Undo},
    {4, "喷头流量系数", 990, Shade::Tint, true, Undo},
    {5, "有无出流", 990, Shade::Tint, false, Undo},
    {6, "高差(m)", 990, Shade::Tint, false, Undo},
    {7, "当量长度(m)", 990, Shade::Tint, false, Undo},
    {8, "喷头出流量(L/s)", 990, Shade::Grey, false},
    {9, "管段流量(L/s)", 990, Shade::Grey, false},
    {10, "支管流量q(L/s)", 990, Shade::Grey, false},
    {11, "管径DN", 990, Shade::Grey, false},
    {12, "流速(m/s)", 990, Shade::Grey, false},
    {13, "单位水损失(MPa/m)", 990, Shade::Grey, false},
    {14, "计算管长(m)", 990, Shade::Grey, false},
    {15, "水损(MPa)", 990, Shade::Grey, false},
    {16, "累计水损(MPa)", 990, Shade::Grey, false},
    {17, "后压(MPa)", 990, Shade::Grey, false},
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
    case 5: return kSheet5;
    case 6: return kSheet6;
    case 7: return kSheet7;
    case 8: return kManualStormSheet;
    case 9: return kAutomaticStormSheet;
    case 10: return kSheet10;
    case 11: return kSheet11;
    case 12: return kSheet12;
    case 13: return kSheet13;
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
