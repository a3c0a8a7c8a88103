#pragma once

// The modules, one row each: the key of its tree node, its group and text in the tree,
// its sheet (the number beside its column table), the subsystem and the panel that serve
// it, its pipe-state column, its profile, whether it is written as text, the summary rows
// under its pipes and the three lines its reports restate from its panel. The rows stand
// in a header so that what is counted from them (module_catalog.h) is known when
// compiling; a new module is a row here.

#include "core/drainage/drain_equivalent_sheet.h"
#include "core/fire/sprinkler_sheet.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/modules/module_keys.h"
#include "core/outdoor/loop_sheet.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sheet.h"
#include "core/percentage/percent_drain_sheet.h"
#include "core/percentage/percent_water_sheet.h"
#include "core/sheets/sheet_columns.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_sheet.h"

#include <array>
#include <span>

namespace quorvel {

// A column of a module's sheet whose cells say what kind of segment a row is: a flag
// (the caption as its mark, empty when unset; see checkMarkCell) edited through an
// in-place check box. Modules sharing a panel
// share its box.
struct PipeStateColumn {
    int column = -1;                // -1: the module has none
    const char *box = nullptr;      // object name of the check box
    const char *caption = nullptr;  // UTF-8; the cell's text when the flag is set
};

// The longitudinal profile ("todwg") of a module's sheet. The storm sheets are drawn as
// one chain of rows, the sewage sheet as one profile per line of its segments; the two
// keep the quantities in their own columns.
enum class ProfileSheet { None, Storm, Sewage };
struct ProfileSpec {
    ProfileSheet sheet = ProfileSheet::None;  // None: no profile can be drawn
    const char *startGround = nullptr;        // object name of the panel's start ground-level box
};

// Rows that a run writes under the module's pipe rows: they name no end node, yet the
// reports print them. The first stands where the column holds the first caption, each
// further one below it while the column holds the next.
struct SummaryRows {
    int column = -1;  // -1: the module has none
    std::span<const char *const> captions;
};

// The three lines that restate the module's parameters above its sheet in every report.
// Each is its pieces with nothing between them: plain text stands for itself, blanks
// included; "{name}" for the text or caption of the control with that object name;
// "{name?text}" for the caption of a check box when it is ticked, else for the text after
// the question mark. A module without lines (all null) reports its sheet without them.
using SummaryLines = std::array<const char *, 3>;

struct ModuleSpec {
    const char *key;         // tree node key, "child11"
    const char *group;       // key of its group in the tree; nullptr: no node reaches it
    const char *treeText;    // UTF-8; the arrow is U+2192
    SheetSpec sheet;         // the module's sheet ("child71": its node sheet)
    SheetSpec second;        // "child71" also has its segment sheet, shown beside the first; index -1 elsewhere
    const char *subsystem;   // the ui subsystem that builds its panel, by its folder's name ("water")
    const char *panel;       // object name of the parameter panel
    const char *calcButton;  // object name of the "计算" button
    PipeStateColumn pipeState;
    ProfileSpec profile;
    bool textExport;  // its sheet is written as tab-separated text ("toword")
    SummaryRows summaryRows;
    SummaryLines summaryLines;

    // Whether its profile can be drawn.
    constexpr bool profileDrawing() const { return profile.sheet != ProfileSheet::None; }
};

// A group node of the tree, under the root.
struct TreeGroupSpec {
    const char *key;   // "child1"
    const char *text;  // UTF-8
};

// The tree's root node.
inline constexpr TreeGroupSpec kTreeRoot{"a", "原始数据"};

// What a row has none of.
inline constexpr SheetSpec kNoSheet{};
inline constexpr PipeStateColumn kNoState{};
inline constexpr ProfileSpec kNoProfile{};
inline constexpr SummaryRows kNoSummaryRows{};
inline constexpr SummaryLines kNoSummaryLines{};

// What rows share, or would spell at length, by name. Sprinkler and water spray share
// their panel's box; the storm modules their panel's start ground level.
inline constexpr PipeStateColumn kDrainEquivalentState{DrainEquivalentCol::PipeState, "Check4", "横管"};
inline constexpr PipeStateColumn kPercentDrainState{PercentDrainCol::PipeState, "Check10", "横管"};
inline constexpr PipeStateColumn kSprinklerState{SprinklerCol::NoOutflow, "Checkzp", kNoOutflowMark};
inline constexpr ProfileSpec kStormProfile{ProfileSheet::Storm, "ys_22"};
inline constexpr ProfileSpec kSewageProfile{ProfileSheet::Sewage, "ys_13"};
inline constexpr SummaryRows kRoofSummaryRows{RoofCol::UnitLoss, kRoofSummaryCaptions};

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
// one shown at start. A row: key, group, tree text, sheet, second sheet; subsystem, panel,
// "计算" button, pipe-state column, profile, text export, summary rows; the report's lines.
inline constexpr ModuleSpec kModuleRows[] = {
    {kProbabilityModule.latin1(), "child1", "概率法→给水计算", {kProbabilitySheet, kProbabilityColumns, 990}, kNoSheet,
     "water", "Frame1_0", "Command1_0", kNoState, kNoProfile, true, kNoSummaryRows,
     {"用水定额：{de_0}{Label1_3}  {Label1_4}:{de_1}  {Label1_5}:{de_2}  {Label1_6}:{de_3}",
      "{Label1_1}:{combo1_1}",
      "{Label1_2}:{combo1_0}"}},
    {kEquivalentModule.latin1(), "child1", "当量法→给水计算", {kEquivalentSheet, kEquivalentColumns, 990}, kNoSheet,
     "water", "Frame2", "Command2_0", kNoState, kNoProfile, true, kNoSummaryRows,
     {"{Label2_0}:{Combo3_1}; {Label2_3}:{az}",
      "{Label2_1}:{Combo3_0}",
      "{Label2_2}:{Combo3_2}"}},
    {kPercentWaterModule.latin1(), "child1", "百分比法→给水计算", {kPercentWaterSheet, kPercentWaterColumns, 800}, kNoSheet,
     "percentage", "Framegygs", "Commandgygs", kNoState, kNoProfile, true, kNoSummaryRows,
     {"{Label3_0}:{Combogygs1}",
      "{Label3_1}:{combogygs2}",
      "{Label3_2}:{Combogygs3}"}},
    {kDrainEquivalentModule.latin1(), "child2", "当量法→排水计算", {kDrainEquivalentSheet, kDrainEquivalentColumns, 990}, kNoSheet,
     "drainage", "Frameps1", "Commandps_0", kDrainEquivalentState, kNoProfile, true, kNoSummaryRows,
     {"{Labelps_1}:{Combops1_0}; {Labelps_4}:{Textps_0}",
      "{Labelps_2}:{Combops1_1}; {Labelps_0}:{Combops1_3}  {Checkps?排出管不放大}",
      "{Labelps_3}:{Combops1_2}"}},
    {kPercentDrainModule.latin1(), "child2", "百分比法→排水计算", {kPercentDrainSheet, kPercentDrainColumns, 800}, kNoSheet,
     "percentage", "Frameps", "Command8", kPercentDrainState, kNoProfile, true, kNoSummaryRows,
     {"{Labelps_6}:{Combops_0}",
      "{Labelps_8}:{Combops_1}  {Check1?排出管不放大}",
      "{Labelps_9}:{Combops_2}   {Labelps_11}:{Combops_3}"}},
    {kHotProbabilityModule.latin1(), "child3", "概率法→热水计算", {kHotProbabilitySheet, kHotProbabilityColumns, 990}, kNoSheet,
     "hotwater", "Frame1_1", "Commandrs_0", kNoState, kNoProfile, true, kNoSummaryRows,
     {"用水定额：{textrs_0}{Labelrs_3}  {Labelrs_4}:{textrs_1}  {Labelrs_5}:{textrs_2}  {Labelrs_6}:{textrs_3}",
      "{Labelrs_1}:{Combors1_0}  {Labelrs_9}:{textrs_6}",
      "{Labelrs_2}:{Combors1_1}  {Labelrs_7}:{textrs_4}  {Labelrs_8}:{textrs_5}  {Labelrs_10}:{textrs_7}  {Labelrs_11}:{textrs_8}"}},
    {kHotEquivalentModule.latin1(), "child3", "当量法→热水计算", {kHotEquivalentSheet, kHotEquivalentColumns, 990}, kNoSheet,
     "hotwater", "Frame6", "Command4", kNoState, kNoProfile, true, kNoSummaryRows,
     {"{Label28}:{Combors2_0}; {Label29}:{rsaz_0}",
      "{Label30}:{Combors2_1}; {Labelbwxs2}:{rsaz_4}  {Labelbwhd2}:{rsaz_5}",
      "{Label31}:{Combors2_2}  {labelzgsw2}:{rsaz_1}  {labelzdsw2}:{rsaz_2}  {labelhjwd2}:{rsaz_3}"}},
    {kSprinklerModule.latin1(), "child4", "特性系数→喷淋计算", {kSprinklerSheet, kSprinklerColumns, 990}, kNoSheet,
     "fire", "Frame14", "Commandzp_0", kSprinklerState, kNoProfile, false, kNoSummaryRows,
     {"{Label2_7}:{Combo3_5}  {Label2_6}:{Textzp_1}",
      "{Label2_5}:{Combo3_4}  {Label2_9}:{Combo3_6}",
      "{Label2_4}:{Combo3_3}  {Label2_8}:{Textzp_0}"}},
    {kWaterSprayModule.latin1(), "child4", "水喷雾系统计算", {kWaterSpraySheet, kWaterSprayColumns, 990}, kNoSheet,
     "fire", "Frame14", "Commandzp_0", kSprinklerState, kNoProfile, false, kNoSummaryRows,
     {"{Label2_7}:{Combo3_8}  {Label2_6}:{Textzp_3}",
      "{Label2_5}:{Combo3_9}  {Label2_9}:{Combo3_7}",
      "{Label2_4}:{Combo3_3}  {Label2_8}:{Textzp_2}"}},
    {kManualStormModule.latin1(), "child5", "手动计算→雨水计算", {kManualStormSheet, kManualStormColumns, 850}, kNoSheet,
     "outdoor", "Frameys_0", "Commandys_0", kNoState, kStormProfile, false, kNoSummaryRows,
     {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_2}年  {Labelys_7}={ys_4}  {Labelys_9}={ys_21}",
      "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_5}  {Labelys_10}:{ys_8}m",
      "{Labelys_5}:{Comboys_0}; {Label4_0}:n'={ys_6}  {Labelys_11}={ys_9}  {Labelys_27}:{ys_22}"}},
    {kAutomaticStormModule.latin1(), "child5", "自动计算→雨水计算", {kAutomaticStormSheet, kAutomaticStormColumns, 850}, kNoSheet,
     "outdoor", "Frameys_0", "Commandys_2", kNoState, kStormProfile, false, kNoSummaryRows,
     {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_2}年  {Labelys_7}={ys_4}  {Labelys_9}={ys_21}  {Labelys_12}={ys_10}",
      "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_5}  {Labelys_10}:{ys_8}m",
      "{Labelys_5}:{Comboys_0}; {Label4_0}:n'={ys_6}  {Labelys_11}={ys_9}  {Labelys_27}:{ys_22}"}},
    {kSewageModule.latin1(), "child6", "手动计算→污水计算", {kSewageSheet, kSewageColumns, 990}, kNoSheet,
     "outdoor", "Frameys_1", "Commandys_4", kNoState, kSewageProfile, false, kNoSummaryRows,
     {"{Labelys_13}:{Comboys1_1}  {Labelys_16}:{Comboys2_1}  {Labelys_17}:{ys_13}",
      "{Labelys_14}:{ys_11}; {Labelys_15}={ys_12}  {Labelys_19}:{ys_14}",
      "{Labelys_18}:{Comboys_1}"}},
    {kRoofModule.latin1(), "child8", "压力流→雨水计算", {kRoofSheet, kRoofColumns, 1200}, kNoSheet,
     "outdoor", "Frameys_0", "Commandys_9", kNoState, kNoProfile, false, kRoofSummaryRows,
     {"{Labelys_0}:{Comboys1_0}  {Labelys_3}:{Comboys2_0}  {Labelys_6}={ys_24}年  {Labelys_7}={ys_25}  {Labelys_9}={ys_27}",
      "{Labelys_1}={ys_0}; {Labelys_2}={ys_1}  {Labelys_4}={ys_3}  {Labelys_8}={ys_26}  {Labelys_10}:{ys_28}",
      "{Labelys_5}:{Comboys_3}; {Label4_0}:n={ys_23}  {Labelys_11}={ys_9}"}},
    {kLoopModule.latin1(), nullptr, "", {kLoopNodeSheet, kLoopNodeColumns, 817, kLoopNodeRows, false},
     {kLoopPipeSheet, kLoopPipeColumns, 817, kLoopPipeRows},
     "outdoor", "Frameys_2", "Commandys_5", kNoState, kNoProfile, false, kNoSummaryRows, kNoSummaryLines},
};
// clang-format on

}  // namespace quorvel
