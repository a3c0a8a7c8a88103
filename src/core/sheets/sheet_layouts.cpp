// The sixteen sheets as the program lays them out: one row per column, in column order.
// A sheet whose module has a calculation keeps its table beside it, keyed by its column enum.
// Widths are twips; a width of 0 keeps a column out of sight until a handler widens it.

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/sheet_catalog.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

namespace quorvel {

namespace {

// clang-format off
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
    case 10: return kSewageSheet;
    case 11: return kSheet11;
    case 12: return kSheet12;
    case 13: return kWaterSpraySheet;
    case 14: return kRoofSheet;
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
