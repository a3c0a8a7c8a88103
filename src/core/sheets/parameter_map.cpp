// The parameter sheet's cells, one row per control, in the order of putting back.

#include "core/sheets/parameter_map.h"

namespace quorvel {

namespace {

constexpr ParameterKind B = ParameterKind::Box;
constexpr ParameterKind L = ParameterKind::List;
constexpr ParameterKind C = ParameterKind::CheckBox;
constexpr ParameterKind O = ParameterKind::Option;

// clang-format off
constexpr ParameterCell kCells[] = {
    // Row 0: "child11"
    {0, 0, "de_0", B},
    {0, 1, "de_1", B},
    {0, 2, "de_2", B},
    {0, 3, "de_3", B},
    {0, 4, "combo1_0", L},
    {0, 5, "combo1_1", L},
    // Row 1: "child12"; the building type sets az
    {1, 0, "Combo3_0", L},
    {1, 1, "Combo3_1", L},
    {1, 2, "Combo3_2", L},
    {1, 3, "az", B},
    // Row 2: "child13"
    {2, 0, "Combogygs1", L},
    {2, 1, "combogygs2", L},
    {2, 2, "Combogygs3", L},
    // Row 3: "child21"; the building type sets Textps(0)
    {3, 0, "Combops1_0", L},
    {3, 1, "Combops1_1", L},
    {3, 2, "Combops1_2", L},
    {3, 3, "Combops1_3", L},
    {3, 4, "Textps_0", B},
    {3, 5, "Textps_1", B},
    {3, 6, "Checkps", C},
    // Row 4: "child22"
    {4, 0, "Combops_0", L},
    {4, 1, "Combops_1", L},
    {4, 2, "Combops_2", L},
    {4, 3, "Combops_3", L},
    {4, 4, "Check1", C},
    // Row 5: "child31"
    {5, 0, "textrs_0", B},
    {5, 1, "textrs_1", B},
    {5, 2, "textrs_2", B},
    {5, 3, "textrs_3", B},
    {5, 4, "textrs_4", B},
    {5, 5, "textrs_5", B},
    {5, 6, "textrs_6", B},
    {5, 7, "textrs_7", B},
    {5, 8, "textrs_8", B},
    {5, 9, "Combors1_0", L},
    {5, 10, "Combors1_1", L},
    // Row 6: "child32"; each of the lists sets rsaz(0)
    {6, 0, "rsaz_0", B},
    {6, 1, "rsaz_1", B},
    {6, 2, "rsaz_2", B},
    {6, 3, "rsaz_3", B},
    {6, 4, "rsaz_4", B},
    {6, 5, "rsaz_5", B},
    {6, 6, "Combors2_0", L},
    {6, 7, "Combors2_1", L},
    {6, 8, "Combors2_2", L},
    // Row 7: sprinklers and water spray; each preset list comes before what it sets
    {7, 0, "Combo3_3", L},
    {7, 2, "Combo3_5", L},
    {7, 1, "Combo3_4", L},
    {7, 3, "Combo3_6", L},
    {7, 4, "Textzp_0", B},
    {7, 5, "Textzp_1", B},
    {7, 6, "Combo3_8", L},
    {7, 7, "Combo3_9", L},
    {7, 8, "Combo3_7", L},
    {7, 9, "Textzp_2", B},
    {7, 10, "Textzp_3", B},
    // Row 8, lists: province, then city (sets A, C, b, n), then material (sets ys(6))
    {8, 7, "Comboys1_0", L},
    {8, 8, "Comboys2_0", L},
    {8, 9, "Comboys_0", L},
    {8, 10, "ys_8", B},
    {8, 11, "ys_9", B},
    {8, 12, "ys_10", B},
    {8, 13, "ys_21", B},
    {8, 14, "ys_22", B},
    // Row 9: "child61"; the zone sets ys(11)
    {9, 0, "Comboys1_1", L},
    {9, 1, "Comboys2_1", L},
    {9, 2, "Comboys_1", L},
    {9, 3, "ys_11", B},
    {9, 4, "ys_12", B},
    {9, 5, "ys_13", B},
    {9, 6, "ys_14", B},
    // Row 8, boxes, after the lists of row 8 that fill them
    {8, 0, "ys_0", B},
    {8, 1, "ys_1", B},
    {8, 2, "ys_2", B},
    {8, 3, "ys_3", B},
    {8, 4, "ys_4", B},
    {8, 5, "ys_5", B},
    {8, 6, "ys_6", B},
    // Row 10: "child81"; cell (10, 0) stays empty; the material sets ys(23)
    {10, 7, "Comboys_3", L},
    {10, 1, "ys_23", B},
    {10, 2, "ys_24", B},
    {10, 3, "ys_25", B},
    {10, 4, "ys_26", B},
    {10, 5, "ys_27", B},
    {10, 6, "ys_28", B},
    {10, 8, "yl_0", O, "yl_1"},
};
// clang-format on

}  // namespace

std::span<const ParameterCell> parameterCells() { return kCells; }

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
