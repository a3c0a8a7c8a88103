// The sixteen sheets as the program lays them out: one row per column, in column order.
// Widths are twips; a width of 0 keeps a column out of sight until a handler widens it.

#include "core/sheets/sheet_catalog.h"

namespace quorvel {

namespace {

// clang-format off
constexpr ColumnSpec kSheet0[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"此管段当量数(Ng)", 990, Shade::None, false},
    {"此段管道用水户数", 990, Shade::None, false},
    {"累计人数", 500, Shade::Grey, false},
    {"累计当量总数(Ng)", 990, Shade::Grey, false},
    {"U0(%)", 990, Shade::Grey, false},
    {"αc", 990, Shade::Grey, false},
    {"U(%)", 990, Shade::Grey, false},
    {"设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {"管径DN(De)", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）", 990, Shade::Grey, false},
    {"管段长度(m)", 990, Shade::None, false},
    {"管段沿程水损iL", 990, Shade::Grey, false},
    {"管段沿程水损累计(kpa)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet1[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"此段管道当量数(Ng)", 990, Shade::None, false},
    {"累计当量总数(Ng)", 990, Shade::Grey, false},
    {"设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {"管径DN (De)", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false},
    {"管段长度 (m)", 990, Shade::None, false},
    {"管段沿程水损iL", 990, Shade::Grey, false},
    {"管段沿程水损累计(kpa)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet2[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 600, Shade::None, false},
    {"后节点编号", 600, Shade::None, false},
    {"此段卫生器具名称", 1500, Shade::None, false},
    {"百分比(%)", 700, Shade::None, false},
    {"数量", 700, Shade::None, false},
    {"额定流量(L/s)", 700, Shade::None, false},
    {"累计", 0, Shade::Grey, false},
    {"设计秒流量qg(L/s)", 800, Shade::Grey, false},
    {"管径DN(De)", 800, Shade::Grey, false},
    {"流速(m/s)", 800, Shade::Grey, false},
    {"每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 800, Shade::Grey, false},
    {"管段长度(m)", 800, Shade::None, false},
    {"管段沿程水损iL(kpa)", 800, Shade::Grey, false},
    {"管段沿程水损累计(kpa)", 800, Shade::Grey, false},
};
constexpr ColumnSpec kSheet3[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"本段当量数", 990, Shade::None, false},
    {"最大器具排水流量L/s", 990, Shade::Tint, false},
    {"管道状态", 990, Shade::Tint, false},
    {"总当量Ng", 990, Shade::Grey, false},
    {"设计秒流量qp(L/s)", 990, Shade::Grey, false},
    {"管径DN(De)", 990, Shade::Grey, false},
    {"坡度I", 990, Shade::Tint, false},
    {"充满度(h/D)", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"管长(m)", 990, Shade::None, false},
    {"坡降IL(m)", 990, Shade::Grey, false},
    {"累计坡降IL(m)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet4[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 800, Shade::None, false},
    {"后节点编号", 800, Shade::None, false},
    {"卫生器具名称", 1500, Shade::None, false},
    {"同时排水百分数(%)", 800, Shade::None, false},
    {"数量", 800, Shade::None, false},
    {"排水流量(L/s)", 800, Shade::None, false},
    {"管道状态", 800, Shade::Tint, false},
    {"本段流量(L/s)", 800, Shade::Grey, false},
    {"设计秒流量qp(L/s)", 800, Shade::Grey, false},
    {"管径DN(d)", 800, Shade::Grey, false},
    {"坡度I", 800, Shade::Tint, false},
    {"充满度(h/D)", 800, Shade::Grey, false},
    {"流速(m/s)", 800, Shade::Grey, false},
    {"管长(m)", 800, Shade::None, false},
    {"坡降IL(m)", 800, Shade::Grey, false},
    {"累计坡降IL(m)", 800, Shade::Grey, false},
};
constexpr ColumnSpec kSheet5[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"总当量数(Ng)", 990, Shade::None, false},
    {"此段管道用水户数", 990, Shade::None, false},
    {"累计人数", 500, Shade::Grey, false},
    {"累计当量总数(Ng)", 990, Shade::Grey, false},
    {"U0(%)", 990, Shade::Grey, false},
    {"αc", 990, Shade::Grey, false},
    {"U(%)", 990, Shade::Grey, false},
    {"设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {"管径DN(De)", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false},
    {"管段长度(m)", 990, Shade::None, false},
    {"管段沿程水损iL", 990, Shade::Grey, false},
    {"管段沿程水损累计(kpa)", 990, Shade::Grey, false},
    {"保温系数η", 990, Shade::Grey, false},
    {"起点水温tc(℃)", 990, Shade::Grey, false},
    {"终点水温tz(℃)", 990, Shade::Grey, false},
    {"平均水温tm(℃)", 990, Shade::Grey, false},
    {"环境温度tj(℃)", 990, Shade::Grey, false},
    {"温     差Δt1(℃)", 990, Shade::Grey, false},
    {"热损失qs(kj/h)", 990, Shade::Grey, false},
    {"循环流量qx(L/s)", 990, Shade::Grey, false},
    {"vvvv", 990, Shade::None, true},
    {"f", 990, Shade::None, true},
};
constexpr ColumnSpec kSheet6[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"此段管道当量数(Ng)", 990, Shade::None, false},
    {"累计当量总数(Ng)", 990, Shade::Grey, false},
    {"设计秒流量qg(L/s)", 990, Shade::Grey, false},
    {"管径DN(De)", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85(kpa/m)", 990, Shade::Grey, false},
    {"管段长度(m)", 990, Shade::None, false},
    {"管段沿程水损iL", 990, Shade::Grey, false},
    {"管段沿程水损累计(kpa)", 990, Shade::Grey, false},
    {"保温系数η", 990, Shade::Grey, false},
    {"起点水温tc(℃)", 990, Shade::Grey, false},
    {"终点水温tz(℃)", 990, Shade::Grey, false},
    {"平均水温tm(℃)", 990, Shade::Grey, false},
    {"环境温度tj(℃)", 990, Shade::Grey, false},
    {"温     差Δt1(℃)", 990, Shade::Grey, false},
    {"热损失qs(kj/h)", 990, Shade::Grey, false},
    {"循环流量qx(L/s)", 990, Shade::Grey, false},
    {"vvvv", 990, Shade::None, true},
    {"f", 990, Shade::None, true},
};
constexpr ColumnSpec kSheet7[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"管道长度(m)", 990, Shade::None, false},
    {"喷头流量系数", 990, Shade::Tint, false},
    {"有无出流", 990, Shade::Tint, false},
    {"高差(m)", 990, Shade::Tint, false},
    {"当量长度(m)", 990, Shade::Tint, false},
    {"喷头出流量(L/s)", 990, Shade::Grey, false},
    {"管段流量(L/s)", 990, Shade::Grey, false},
    {"支管流量q(L/s)", 990, Shade::Grey, false},
    {"管径DN", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"单位水损失(MPa/m)", 990, Shade::Grey, false},
    {"计算管长(m)", 990, Shade::Grey, false},
    {"水损(MPa)", 990, Shade::Grey, false},
    {"累计水损(MPa)", 990, Shade::Grey, false},
    {"后压(MPa)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet8[] = {
    {"    ", 500, Shade::None, false},
    {"前端编号", 850, Shade::None, false},
    {"后端编号", 850, Shade::None, false},
    {"长度(m)", 850, Shade::None, false},
    {"本段汇水面积(ha)", 850, Shade::None, false},
    {"累计面积(ha)", 850, Shade::Grey, false},
    {"径流系数", 850, Shade::Tint, false},
    {"汇流时间(min)", 850, Shade::Grey, false},
    {"管内时间(min)", 850, Shade::Grey, false},
    {"强度(l/s/ha)", 850, Shade::Grey, false},
    {"汇水流量(L/s)", 850, Shade::Grey, false},
    {"管径(mm)", 850, Shade::None, false},
    {"坡度i", 850, Shade::None, false},
    {"设计流速(m/s)", 850, Shade::Grey, false},
    {"设计流量(L/s)", 850, Shade::Grey, false},
    {"设计坡降(m)", 850, Shade::Grey, false},
    {"前段高程(m)", 850, Shade::Grey, false},
    {"后段高程(m)", 850, Shade::Grey, false},
    {"地面标高(m)", 850, Shade::None, false},
    {"后点埋深(m)", 850, Shade::Grey, false},
    {"后点覆土(m)", 850, Shade::Grey, false},
};
constexpr ColumnSpec kSheet9[] = {
    {"    ", 500, Shade::None, false},
    {"前端编号", 850, Shade::None, false},
    {"后端编号", 850, Shade::None, false},
    {"长度(m)", 850, Shade::None, false},
    {"本段汇水面积(ha)", 850, Shade::None, false},
    {"累计面积(ha)", 850, Shade::Grey, false},
    {"径流系数", 850, Shade::Tint, false},
    {"汇流时间(min)", 850, Shade::Grey, false},
    {"管内时间(min)", 850, Shade::Grey, false},
    {"强度(l/s/ha)", 850, Shade::Grey, false},
    {"汇水流量(L/s)", 850, Shade::Grey, false},
    {"管径(mm)", 850, Shade::Grey, false},
    {"坡度i", 850, Shade::Grey, false},
    {"设计流速(m/s)", 850, Shade::Grey, false},
    {"设计流量(L/s)", 850, Shade::Grey, false},
    {"设计坡降(m)", 850, Shade::Grey, false},
    {"前段高程(m)", 850, Shade::Grey, false},
    {"后段高程(m)", 850, Shade::Grey, false},
    {"地面标高(m)", 850, Shade::None, false},
    {"后点埋深(m)", 850, Shade::Grey, false},
    {"后点覆土(m)", 850, Shade::Grey, false},
};
constexpr ColumnSpec kSheet10[] = {
    {"    ", 500, Shade::None, false},
    {"前端编号", 990, Shade::None, false},
    {"后端编号", 990, Shade::None, false},
    {"管长(m)", 990, Shade::None, false},
    {"本段人口数", 990, Shade::None, false},
    {"累计人口数", 990, Shade::Grey, false},
    {"平均流量(L/s)", 990, Shade::Grey, false},
    {"总变化系数Kz", 990, Shade::Grey, false},
    {"生活污水设计流量(L/s)", 990, Shade::Grey, false},
    {"本段集中流量(L/s)", 990, Shade::None, false},
    {"本段设计流量(L/s)", 990, Shade::Grey, false},
    {"累计设计流量(L/s)", 990, Shade::Grey, false},
    {"管径(mm)", 990, Shade::Tint, false},
    {"坡度i", 990, Shade::Tint, false},
    {"充满度(h/D)", 990, Shade::Tint, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"设计管道流量(L/s)", 0, Shade::Grey, false},
    {"设计坡降(m)", 990, Shade::Grey, false},
    {"下端地面标高(m)", 990, Shade::None, false},
    {"上端标高(m)", 990, Shade::Grey, false},
    {"下端标高(m)", 990, Shade::Grey, false},
    {"上端水面标高(m)", 990, Shade::Grey, false},
    {"下端水面标高(m)", 990, Shade::Grey, false},
    {"下端埋深(m)", 990, Shade::Grey, false},
    {"下端覆土(m)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet11[] = {
    {"节点编号", 500, Shade::None, false},
    {"地面标高", 817, Shade::None, false},
    {"已知水压(mH2O)", 817, Shade::None, false},
    {"已知流量(L/s)", 817, Shade::None, false},
    {"节点水压(mH2O)", 817, Shade::Grey, false},
    {"自由水头(mH2O)", 817, Shade::Grey, false},
    {"节点流量(L/s)", 817, Shade::Grey, false},
};
constexpr ColumnSpec kSheet12[] = {
    {"编号", 500, Shade::None, false},
    {"起始节点", 817, Shade::None, false},
    {"终止节点", 817, Shade::None, false},
    {"管径(mm)", 817, Shade::None, false},
    {"长度(m)", 817, Shade::None, false},
    {"阻力系数", 817, Shade::Grey, false},
    {"流量(L/s)", 817, Shade::Grey, false},
    {"流速(v/s)", 817, Shade::Grey, false},
    {"水力坡度 (‰)", 817, Shade::Grey, false},
    {"水头损失(KPa)", 817, Shade::Grey, false},
};
constexpr ColumnSpec kSheet13[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 990, Shade::None, false},
    {"后节点编号", 990, Shade::None, false},
    {"管道长度(m)", 990, Shade::None, false},
    {"喷头流量系数", 990, Shade::Tint, true},
    {"有无出流", 990, Shade::Tint, false},
    {"高差(m)", 990, Shade::Tint, false},
    {"当量长度(m)", 990, Shade::Tint, false},
    {"喷头出流量(L/s)", 990, Shade::Grey, false},
    {"管段流量(L/s)", 990, Shade::Grey, false},
    {"支管流量q(L/s)", 990, Shade::Grey, false},
    {"管径DN", 990, Shade::Grey, false},
    {"流速(m/s)", 990, Shade::Grey, false},
    {"单位水损失(MPa/m)", 990, Shade::Grey, false},
    {"计算管长(m)", 990, Shade::Grey, false},
    {"水损(MPa)", 990, Shade::Grey, false},
    {"累计水损(MPa)", 990, Shade::Grey, false},
    {"后压(MPa)", 990, Shade::Grey, false},
};
constexpr ColumnSpec kSheet14[] = {
    {"    ", 500, Shade::None, false},
    {"前节点编号", 1200, Shade::None, false},
    {"后节点编号", 1200, Shade::None, false},
    {"管道长度(m)", 1200, Shade::None, false},
    {"管道状态", 1200, Shade::None, false},
    {"雨水斗流量(L/s)", 1200, Shade::Tint, false},
    {"累计流量(L/s)", 1200, Shade::Grey, false},
    {"管径DN(De)", 1200, Shade::Grey, false},
    {"流速(m/s)", 1200, Shade::Grey, false},
    {"单位水损失(KPa/m)", 1200, Shade::Grey, false},
    {"累计水损(KPa)", 1200, Shade::Grey, false},
};
// clang-format on

}  // namespace

std::span<const ColumnSpec> sheetColumns(int sheet) {
    switch (sheet) {
    case 0: return kSheet0;
    case 1: return kSheet1;
    case 2: return kSheet2;
    case 3: return kSheet3;
    case 4: return kSheet4;
    case 5: return kSheet5;
    case 6: return kSheet6;
    case 7: return kSheet7;
    case 8: return kSheet8;
    case 9: return kSheet9;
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
