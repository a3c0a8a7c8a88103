// The parameter sheet's cells, one row per control, in the order of putting back.

#include "core/document/parameter_map.h"

#include "core/fire/spray_estimate_defaults.h"

#include <iterator>

namespace quorvel {

namespace {

constexpr ParameterKind B = ParameterKind::Box;
constexpr ParameterKind L = ParameterKind::List;
constexpr ParameterKind C = ParameterKind::CheckBox;
constexpr ParameterKind O = ParameterKind::Option;

// clang-format off
constexpr ParameterCell kCells[] = {
    // Row 0: "child11"
    {0, 0, "de_0", B, "用水定额"},
    {0, 1, "de_1", B, "变化系数Kh"},
    {0, 2, "de_2", B, "用水小时数T"},
    {0, 3, "de_3", B, "默认每户用水人数"},
    {0, 4, "combo1_0", L, "管材类型"},
    {0, 5, "combo1_1", L, "控制流速"},
    // Row 1: "child12"; the building type sets az
    {1, 0, "Combo3_0", L, "控制流速"},
    {1, 1, "Combo3_1", L, "建筑名称"},
    {1, 2, "Combo3_2", L, "管材类型"},
    {1, 3, "az", B, "α值"},
    // Row 2: "child13"
    {2, 0, "Combogygs1", L, "建筑名称"},
    {2, 1, "combogygs2", L, "控制流速"},
    {2, 2, "Combogygs3", L, "管材类型"},
    // Row 3: "child21"; the building type sets Textps(0)
    {3, 0, "Combops1_0", L, "建筑名称"},
    {3, 1, "Combops1_1", L, "通气类型"},
    {3, 2, "Combops1_2", L, "管材类型"},
    {3, 3, "Combops1_3", L, "立管工作高度"},
    {3, 4, "Textps_0", B, "α值"},
    {3, 5, "Textps_1", B, "最大一个卫生器具的排水流量"},
    {3, 6, "Checkps", C, "排出管放大一号"},
    // Row 4: "child22"
    {4, 0, "Combops_0", L, "建筑名称"},
    {4, 1, "Combops_1", L, "通气类型"},
    {4, 2, "Combops_2", L, "管材类型"},
    {4, 3, "Combops_3", L, "立管工作高度"},
    {4, 4, "Check1", C, "排出管放大一号"},
    // Row 5: "child31"
    {5, 0, "textrs_0", B, "用水定额"},
    {5, 1, "textrs_1", B, "变化系数Kh"},
    {5, 2, "textrs_2", B, "用水小时数T"},
    {5, 3, "textrs_3", B, "默认每户用水人数"},
    {5, 4, "textrs_4", B, "最高水温"},
    {5, 5, "textrs_5", B, "最低水温"},
    {5, 6, "textrs_6", B, "环境温度"},
    {5, 7, "textrs_7", B, "保温系数"},
    {5, 8, "textrs_8", B, "保温层厚度"},
    {5, 9, "Combors1_0", L, "控制流速"},
    {5, 10, "Combors1_1", L, "管材类型"},
    // Row 6: "child32"; each of the lists sets rsaz(0)
    {6, 0, "rsaz_0", B, "α值"},
    {6, 1, "rsaz_1", B, "最高水温"},
    {6, 2, "rsaz_2", B, "最低水温"},
    {6, 3, "rsaz_3", B, "环境温度"},
    {6, 4, "rsaz_4", B, "保温系数"},
    {6, 5, "rsaz_5", B, "保温厚度"},
    {6, 6, "Combors2_0", L, "建筑名称"},
    {6, 7, "Combors2_1", L, "控制流速"},
    {6, 8, "Combors2_2", L, "管材类型"},
    // Row 7: sprinklers and water spray; each preset list comes before what it sets
    {7, 0, "Combo3_3", L, "控制流速"},
    {7, 2, "Combo3_5", L, "危险等级"},
    {7, 1, "Combo3_4", L, "喷水强度"},
    {7, 3, "Combo3_6", L, "作用面积"},
    {7, 4, "Textzp_0", B, "末端压力"},
    {7, 5, "Textzp_1", B, "特性系数"},
    {7, 6, "Combo3_8", L, "水喷雾防护目的"},
    {7, 7, "Combo3_9", L, "水喷雾设计强度"},
    {7, 8, "Combo3_7", L, "水喷雾持续时间"},
    {7, 9, "Textzp_2", B, "水喷雾末端压力"},
    {7, 10, "Textzp_3", B, "水喷雾特性系数"},
    {7, 11, "Textzp_4", B, "水喷雾保护面积", nullptr, kProtectedAreaDefault},
    {7, 12, "Textzp_5", B, "水喷雾工作压力", nullptr, kWorkingPressureDefault},
    // Row 8, lists: province, then city (sets A, C, b, n), then material (sets ys(6))
    {8, 7, "Comboys1_0", L, "城市省份"},
    {8, 8, "Comboys2_0", L, "城市名称"},
    {8, 9, "Comboys_0", L, "管材类型"},
    {8, 10, "ys_8", B, "管道起点覆土"},
    {8, 11, "ys_9", B, "暴雨强度公式参数n"},
    {8, 12, "ys_10", B, "起段水力坡度i"},
    {8, 13, "ys_21", B, "默认径流系数ψ"},
    {8, 14, "ys_22", B, "始端地面标高"},
    // Row 9: "child61"; the zone sets ys(11)
    {9, 0, "Comboys1_1", L, "设备标准"},
    {9, 1, "Comboys2_1", L, "计算方式"},
    {9, 2, "Comboys_1", L, "管材类型"},
    {9, 3, "ys_11", B, "平均流量"},
    {9, 4, "ys_12", B, "总系数Kz"},
    {9, 5, "ys_13", B, "起点地面标高"},
    {9, 6, "ys_14", B, "起点管顶覆土"},
    // Row 8, boxes, after the lists of row 8 that fill them
    {8, 0, "ys_0", B, "暴雨强度公式参数A"},
    {8, 1, "ys_1", B, "暴雨强度公式参数C"},
    {8, 2, "ys_2", B, "重现期P"},
    {8, 3, "ys_3", B, "暴雨强度公式参数b"},
    {8, 4, "ys_4", B, "集流时间t1"},
    {8, 5, "ys_5", B, "折减系数m"},
    {8, 6, "ys_6", B, "粗糙系数"},
    // Row 10: "child81"; cell (10, 0) stays empty; the material sets ys(23)
    {10, 7, "Comboys_3", L, "管材类型"},
    {10, 1, "ys_23", B, "海曾系数"},
    {10, 2, "ys_24", B, "重现期P"},
    {10, 3, "ys_25", B, "集流时间"},
    {10, 4, "ys_26", B, "径流系数ψ"},
    {10, 5, "ys_27", B, "雨水斗流量"},
    {10, 6, "ys_28", B, "设计降雨强度qj"},
    {10, 8, "yl_0", O, "设计方式", "yl_1"},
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
