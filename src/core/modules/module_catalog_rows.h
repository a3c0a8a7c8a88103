#pragma once

// The modules, one row each: the key of its tree node, its group and text in the tree,
// its sheet (the number beside its column table), its panel and calculate button, its
// pipe-state column and whether its profile can be drawn. The rows stand in a header so
// that what is counted from them (module_catalog.h) is known when compiling; a new
// module is a row here.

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
#include "core/sheets/sheet_columns.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

namespace quorvel {

// A column of a module's sheet whose cells say what kind of segment a row is: a flag
// (any text counts as set) edited through an in-place check box. Modules sharing a panel
// share its box.
struct PipeStateColumn {
    int column = -1;                // -1: the module has none
    const char *box = nullptr;      // object name of the check box
    const char *caption = nullptr;  // UTF-8; the cell's text when the flag is set
};

struct ModuleSpec {
    const char *key;         // tree node key, "child11"
    const char *group;       // key of its group in the tree; nullptr: no node reaches it
    const char *treeText;    // UTF-8; the arrow is U+2192
    SheetSpec sheet;         // the module's sheet ("child71": its node sheet)
    SheetSpec second;        // "child71" also has its segment sheet; index -1 elsewhere
    const char *panel;       // object name of the parameter panel
    const char *calcButton;  // object name of the "计算" button
    PipeStateColumn pipeState;
    bool profileDrawing;  // the longitudinal profile ("todwg") can be drawn from its sheet
};

// A group node of the tree, under the root.
struct TreeGroupSpec {
    const char *key;   // "child1"
    const char *text;  // UTF-8
};

// The tree's root node.
inline constexpr TreeGroupSpec kTreeRoot{"a", "原始数据"};

// A row's second sheet where it has none, and its pipe-state column where it has none.
inline constexpr SheetSpec kNoSheet{};
inline constexpr PipeStateColumn kNoState{};

// clang-format off
// The groups in the order the tree shows them.
inline constexpr TreeGroupSpec kTreeGroupRows[] = {
    {"child1", "给水系统"},
    {"child2", "污水系统"},
    {"child8", "屋面雨水系统"},
    {"child3", "热水系统"},
    {"child4", "自动喷水灭火系统"},
    {"child5", "室外雨水系统"},
    {"child6", "室外污水计算"},
};

// Every module, in the order the tree shows them within their groups; the first is the
// one shown at start.
inline constexpr ModuleSpec kModuleRows[] = {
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

}  // namespace quorvel
