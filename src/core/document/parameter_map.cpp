// The parameter sheet's cells, one row per control, in the order of putting back.

#include "core/document/parameter_map.h"

#include "core/fire/spray_estimate_defaults.h"
#include "core/modules/module_keys.h"

#include <iterator>

namespace quorvel {

namespace {

constexpr ParameterKind B = ParameterKind::Box;
constexpr ParameterKind L = ParameterKind::List;
constexpr ParameterKind C = ParameterKind::CheckBox;
constexpr ParameterKind O = ParameterKind::Option;

// clang-format off
// The modules that read or state each control.
constexpr ParameterModules kP11{{kProbabilityModule.latin1()}};
constexpr ParameterModules kP12{{kEquivalentModule.latin1()}};
constexpr ParameterModules kP13{{kPercentWaterModule.latin1()}};
constexpr ParameterModules kP21{{kDrainEquivalentModule.latin1()}};
constexpr ParameterModules kP22{{kPercentDrainModule.latin1()}};
constexpr ParameterModules kP31{{kHotProbabilityModule.latin1()}};
constexpr ParameterModules kP32{{kHotEquivalentModule.latin1()}};
constexpr ParameterModules kSprinkler{{kSprinklerModule.latin1()}};
constexpr ParameterModules kSpray{{kWaterSprayModule.latin1()}};
constexpr ParameterModules kFire{{kSprinklerModule.latin1(), kWaterSprayModule.latin1()}};
constexpr ParameterModules kStorm{{kManualStormModule.latin1(), kAutomaticStormModule.latin1()}};
constexpr ParameterModules kAutomatic{{kAutomaticStormModule.latin1()}};
constexpr ParameterModules kStormRoof{{kManualStormModule.latin1(), kAutomaticStormModule.latin1(), kRoofModule.latin1()}};
constexpr ParameterModules kSewage{{kSewageModule.latin1()}};
constexpr ParameterModules kRoof{{kRoofModule.latin1()}};

constexpr ParameterCell kCells[] = {
    // Row 0: "child11"
    {0, 0, "de_0", B, kP11, "用水定额"},
    {0, 1, "de_1", B, kP11, "变化系数Kh"},
    {0, 2, "de_2", B, kP11, "用水小时数T"},
    {0, 3, "de_3", B, kP11, "默认每户用水人数"},
    {0, 4, "combo1_0", L, kP11, "管材类型"},
    {0, 5, "combo1_1", L, kP11, "控制流速"},
    // Row 1: "child12"; the building type sets az
    {1, 0, "Combo3_0", L, kP12, "控制流速"},
    {1, 1, "Combo3_1", L, kP12, "建筑名称"},
    {1, 2, "Combo3_2", L, kP12, "管材类型"},
    {1, 3, "az", B, kP12, "α值"},
    // Row 2: "child13"
    {2, 0, "Combogygs1", L, kP13, "建筑名称"},
    {2, 1, "combogygs2", L, kP13, "控制流速"},
    {2, 2, "Combogygs3", L, kP13, "管材类型"},
    // Row 3: "child21"; the building type sets Textps(0)
    {3, 0, "Combops1_0", L, kP21, "建筑名称"},
    {3, 1, "Combops1_1", L, kP21, "通气类型"},
    {3, 2, "Combops1_2", L, kP21, "管材类型"},
    {3, 3, "Combops1_3", L, kP21, "立管工作高度"},
    {3, 4, "Textps_0", B, kP21, "α值"},
    {3, 5, "Textps_1", B, kP21, "最大一个卫生器具的排水流量"},
    {3, 6, "Checkps", C, kP21, "排出管放大一号"},
    // Row 4: "child22"
    {4, 0, "Combops_0", L, kP22, "建筑名称"},
    {4, 1, "Combops_1", L, kP22, "通气类型"},
    {4, 2, "Combops_2", L, kP22, "管材类型"},
    {4, 3, "Combops_3", L, kP22, "立管工作高度"},
    {4, 4, "Check1", C, kP22, "排出管放大一号"},
    // Row 5: "child31"; the mode, kept since, opens a document written without it in
    // "管网水力计算"
    {5, 0, "textrs_0", B, kP31, "用水定额"},
    {5, 1, "textrs_1", B, kP31, "变化系数Kh"},
    {5, 2, "textrs_2", B, kP31, "用水小时数T"},
    {5, 3, "textrs_3", B, kP31, "默认每户用水人数"},
    {5, 4, "textrs_4", B, kP31, "最高水温"},
    {5, 5, "textrs_5", B, kP31, "最低水温"},
    {5, 6, "textrs_6", B, kP31, "环境温度"},
    {5, 7, "textrs_7", B, kP31, "保温系数"},
    {5, 8, "textrs_8", B, kP31, "保温层厚度"},
    {5, 9, "Combors1_0", L, kP31, "控制流速"},
    {5, 10, "Combors1_1", L, kP31, "管材类型"},
    {5, 11, "gwrsjs", O, kP31, "计算方式", "gwsljs", "False"},
    // Row 6: "child32"; each of the lists sets rsaz(0); the mode as in row 5
    {6, 0, "rsaz_0", B, kP32, "α值"},
    {6, 1, "rsaz_1", B, kP32, "最高水温"},
    {6, 2, "rsaz_2", B, kP32, "最低水温"},
    {6, 3, "rsaz_3", B, kP32, "环境温度"},
    {6, 4, "rsaz_4", B, kP32, "保温系数"},
    {6, 5, "rsaz_5", B, kP32, "保温厚度"},
    {6, 6, "Combors2_0", L, kP32, "建筑名称"},
    {6, 7, "Combors2_1", L, kP32, "控制流速"},
    {6, 8, "Combors2_2", L, kP32, "管材类型"},
    {6, 9, "rsrsjs2", O, kP32, "计算方式", "rssljs2", "False"},
    // Row 7: sprinklers and water spray; each preset list comes before what it sets
    {7, 0, "Combo3_3", L, kFire, "控制流速"},
    {7, 2, "Combo3_5", L, kSprinkler, "危险等级"},
    {7, 1, "Combo3_4", L, kSprinkler, "喷水强度"},
    {7, 3, "Combo3_6", L, kSprinkler, "作用面积"},
    {7, 4, "Textzp_0", B, kSprinkler, "末端压力"},
    {7, 5, "Textzp_1", B, kSprinkler, "特性系数"},
    {7, 6, "Combo3_8", L, kSpray, "水喷雾防护目的"},
    {7, 7, "Combo3_9", L, kSpray, "水喷雾设计强度"},
    {7, 8, "Combo3_7", L, kSpray, "水喷雾持续时间"},
    {7, 9, "Textzp_2", B, kSpray, "水喷雾末端压力"},
    {7, 10, "Textzp_3", B, kSpray, "水喷雾特性系数"},
    {7, 11, "Textzp_4", B, kSpray, "水喷雾保护面积", nullptr, kProtectedAreaDefault},
    {7, 12, "Textzp_5", B, kSpray, "水喷雾工作压力", nullptr, kWorkingPressureDefault},
    // Row 8, lists: province, then city (sets A, C, b, n), then material (sets ys(6))
    {8, 7, "Comboys1_0", L, kStormRoof, "城市省份"},
    {8, 8, "Comboys2_0", L, kStormRoof, "城市名称"},
    {8, 9, "Comboys_0", L, kStorm, "管材类型"},
    {8, 10, "ys_8", B, kStorm, "管道起点覆土"},
    {8, 11, "ys_9", B, kStormRoof, "暴雨强度公式参数n"},
    {8, 12, "ys_10", B, kAutomatic, "起段水力坡度i"},
    {8, 13, "ys_21", B, kStorm, "默认径流系数ψ"},
    {8, 14, "ys_22", B, kStorm, "始端地面标高"},
    // Row 9: "child61"; the zone sets ys(11)
    {9, 0, "Comboys1_1", L, kSewage, "设备标准"},
    {9, 1, "Comboys2_1", L, kSewage, "计算方式"},
    {9, 2, "Comboys_1", L, kSewage, "管材类型"},
    {9, 3, "ys_11", B, kSewage, "平均流量"},
    {9, 4, "ys_12", B, kSewage, "总系数Kz"},
    {9, 5, "ys_13", B, kSewage, "起点地面标高"},
    {9, 6, "ys_14", B, kSewage, "起点管顶覆土"},
    // Row 8, boxes, after the lists of row 8 that fill them
    {8, 0, "ys_0", B, kStormRoof, "暴雨强度公式参数A"},
    {8, 1, "ys_1", B, kStormRoof, "暴雨强度公式参数C"},
    {8, 2, "ys_2", B, kStorm, "重现期P"},
    {8, 3, "ys_3", B, kStormRoof, "暴雨强度公式参数b"},
    {8, 4, "ys_4", B, kStorm, "集流时间t1"},
    {8, 5, "ys_5", B, kStorm, "折减系数m"},
    {8, 6, "ys_6", B, kStorm, "粗糙系数"},
    // Row 10: "child81"; cell (10, 0) stays empty; the material sets ys(23)
    {10, 7, "Comboys_3", L, kRoof, "管材类型"},
    {10, 1, "ys_23", B, kRoof, "海曾系数"},
    {10, 2, "ys_24", B, kRoof, "重现期P"},
    {10, 3, "ys_25", B, kRoof, "集流时间"},
    {10, 4, "ys_26", B, kRoof, "径流系数ψ"},
    {10, 5, "ys_27", B, kRoof, "雨水斗流量"},
    {10, 6, "ys_28", B, kRoof, "设计降雨强度qj"},
    {10, 8, "yl_0", O, kRoof, "设计方式", "yl_1"},
};

// The panel each row of the sheet belongs to, as the tree names its module.
constexpr const char *kRowPanels[] = {
    "概率法→给水计算", "当量法→给水计算", "百分比法→给水计算", "当量法→排水计算",
    "百分比法→排水计算", "概率法→热水计算", "当量法→热水计算", "喷淋与水喷雾计算",
    "雨水计算", "手动计算→污水计算", "压力流→雨水计算",
};
// clang-format on

}  // namespace

std::span<const ParameterCell> parameterCells() { return kCells; }

QString parameterCellName(const ParameterCell &cell) {
    const bool known = cell.row >= 0 && cell.row < static_cast<int>(std::size(kRowPanels));
    const QString label = QString::fromUtf8(cell.label);
    return known ? QString::fromUtf8(kRowPanels[cell.row]) + u'：' + label : label;
}

const ParameterCell *parameterCellOf(QStringView control) {
    for (const ParameterCell &c : kCells)
        if (control == QLatin1String(c.control)) return &c;
    return nullptr;
}

std::vector<const ParameterCell *> moduleParameterCells(QStringView moduleKey) {
    std::vector<const ParameterCell *> cells;
    for (const ParameterCell &c : kCells)
        if (c.modules.contains(moduleKey)) cells.push_back(&c);
    return cells;
}

QStringList changedControls(const ControlValues &pressed, const ControlValues &now, const QStringList &order) {
    ControlValues ordered;
    for (const QString &control : order)
        if (const QString *text = valueOf(pressed, control); text && !valueOf(ordered, control))
            ordered.push_back({control, *text});
    for (const ControlValue &v : pressed)
        if (!valueOf(ordered, v.control)) ordered.push_back(v);
    QStringList controls;
    for (const ControlValue &was : ordered) {
        const QString *is = valueOf(now, was.control);
        if (is && *is != was.text) controls << was.control;
    }
    return controls;
}

QStringList changedParameters(const ControlValues &pressed, const ControlValues &now, const QStringList &order) {
    QStringList labels;
    for (const QString &control : changedControls(pressed, now, order)) {
        const ParameterCell *cell = parameterCellOf(control);
        const QString label = cell ? QString::fromUtf8(cell->label) : control;
        if (!labels.contains(label)) labels << label;
    }
    return labels;
}

std::optional<QString> cellText(const SheetData &sheet, int row, int col) {
    if (row < 0 || col < 0 || row >= sheet.rows || col >= sheet.cols) return std::nullopt;
    return sheet.cells[static_cast<std::size_t>(row * sheet.cols + col)].text;
}

ControlValues valuesBesideParameterSheet(const ControlValues &values, const SheetData &parameterSheet) {
    ControlValues beside;
    for (const ControlValue &v : values) {
        const ParameterCell *cell = parameterCellOf(v.control);
        if (cell && cellText(parameterSheet, cell->row, cell->col) == v.text) continue;
        beside.push_back(v);
    }
    return beside;
}

QString checkBoxCellText(bool ticked) { return ticked ? QStringLiteral("1") : QStringLiteral("0"); }

std::optional<bool> checkBoxFromCell(QStringView text) {
    if (text == u"1") return true;
    if (text == u"0") return false;
    return std::nullopt;
}

QString optionCellText(bool selected) { return selected ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> optionFromCell(QStringView text) {
    if (text == u"True") return true;
    if (text == u"False") return false;
    return std::nullopt;
}

}  // namespace quorvel
