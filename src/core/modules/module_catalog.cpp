#include "core/modules/module_catalog.h"

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/outdoor/loop_sheet.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

#include <QLatin1String>
#include <array>
#include <vector>

namespace quorvel {

namespace {

constexpr SheetSpec kNoSheet{};
constexpr PipeStateColumn kNoState{};

// clang-format off
constexpr TreeGroupSpec kGroups[] = {
    {"child1", "给水系统"},
    {"child2", "污水系统"},
    {"child8", "屋面雨水系统"},
    {"child3", "热水系统"},
    {"child4", "自动喷水灭火系统"},
    {"child5", "室外雨水系统"},
    {"child6", "室外污水计算"},
};

constexpr ModuleSpec kModules[] = {
    {"child11", "child1", "概率法→给水计算", {kProbabilitySheet, kProbabilityColumns, 990}, kNoSheet,
     "Frame1_0", "Command1_0", kNoState, false},
    {"child12", "child1", "当量法→给水计算", {kEquivalentSheet, kEquivalentColumns, 990}, kNoSheet,
     "Frame2", "Command2_0", kNoState, false},
    {"child13", "child1", "百分比法→给水计算", {kPercentWaterSheet, kPercentWaterColumns, 800}, kNoSheet,
     "Framegygs", "Commandgygs", kNoState, false},
    {"child21", "child2", "当量法→排水计算", {kDrainEquivalentSheet, kDrainEquivalentColumns, 990}, kNoSheet,
     "Frameps1", "Commandps_0", {DrainEquivalentCol::PipeState, "Check4", "横管"}, false},
    {"child22", "child2", "百分比法→排水计算", {kPercentDrainSheet, kPercentDrainColumns, 800}, kNoSheet,
     "Frameps", "Command8", {PercentDrainCol::PipeState, "Check10", "横管"}, false},
    {"child31", "child3", "概率法→热水计算", {kHotProbabilitySheet, kHotProbabilityColumns, 990}, kNoSheet,
     "Frame1_1", "Commandrs_0", kNoState, false},
    {"child32", "child3", "当量法→热水计算", {kHotEquivalentSheet, kHotEquivalentColumns, 990}, kNoSheet,
     "Frame6", "Command4", kNoState, false},
    {"child41", "child4", "特性系数→喷淋计算", {kSprinklerSheet, kSprinklerColumns, 990}, kNoSheet,
     "Frame14", "Commandzp_0", {SprinklerCol::NoOutflow, "Checkzp", "无出流"}, false},
    {"child42", "child4", "水喷雾系统计算", {kWaterSpraySheet, kWaterSprayColumns, 990}, kNoSheet,
     "Frame14", "Commandzp_0", {SprinklerCol::NoOutflow, "Checkzp", "无出流"}, false},
    {"child51", "child5", "手动计算→雨水计算", {kManualStormSheet, kManualStormColumns, 850}, kNoSheet,
     "Frameys_0", "Commandys_0", kNoState, true},
    {"child52", "child5", "自动计算→雨水计算", {kAutomaticStormSheet, kAutomaticStormColumns, 850}, kNoSheet,
     "Frameys_0", "Commandys_2", kNoState, true},
    {"child61", "child6", "手动计算→污水计算", {kSewageSheet, kSewageColumns, 990}, kNoSheet,
     "Frameys_1", "Commandys_4", kNoState, true},
    {"child81", "child8", "压力流→雨水计算", {kRoofSheet, kRoofColumns, 1200}, kNoSheet,
     "Frameys_0", "Commandys_9", kNoState, false},
    {"child71", nullptr, "", {kLoopNodeSheet, kLoopNodeColumns, 817, kLoopNodeRows, false},
     {kLoopPipeSheet, kLoopPipeColumns, 817, kLoopPipeRows}, "Frameys_2", "Commandys_5", kNoState, false},
};
// clang-format on

// The sheets by number, each as its module lays it out.
const std::array<SheetSpec, kModuleSheetCount> &sheetsByNumber() {
    static const std::array<SheetSpec, kModuleSheetCount> sheets = [] {
        std::array<SheetSpec, kModuleSheetCount> out{};
        for (const ModuleSpec &m : kModules)
            for (const SheetSpec &s : {m.sheet, m.second})
                if (s.index >= 0) out[static_cast<std::size_t>(s.index)] = s;
        return out;
    }();
    return sheets;
}

const std::vector<PipeStateSpec> &pipeStates() {
    static const std::vector<PipeStateSpec> cells = [] {
        std::vector<PipeStateSpec> out;
        for (const ModuleSpec &m : kModules)
            if (m.pipeState.column >= 0)
                out.push_back({m.sheet.index, m.pipeState.column, m.pipeState.box, m.pipeState.caption});
        return out;
    }();
    return cells;
}

}  // namespace

std::span<const ModuleSpec> moduleCatalog() { return kModules; }

const ModuleSpec *moduleByKey(QStringView key) {
    for (const ModuleSpec &m : kModules)
        if (key == QLatin1String(m.key)) return &m;
    return nullptr;
}

std::span<const TreeGroupSpec> treeGroups() { return kGroups; }

std::optional<int> currentSheet(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m) return std::nullopt;
    return m->second.index >= 0 ? m->second.index : m->sheet.index;
}

const SheetSpec &sheetSpec(int sheet) {
    if (sheet < 0 || sheet >= kModuleSheetCount) return kNoSheet;
    return sheetsByNumber()[static_cast<std::size_t>(sheet)];
}

std::span<const ColumnSpec> sheetColumns(int sheet) { return sheetSpec(sheet).columns; }

std::span<const PipeStateSpec> pipeStateCells() { return pipeStates(); }

const PipeStateSpec *pipeStateByModule(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m || m->pipeState.column < 0) return nullptr;
    for (const PipeStateSpec &p : pipeStates())
        if (p.sheet == m->sheet.index) return &p;
    return nullptr;
}

}  // namespace quorvel
