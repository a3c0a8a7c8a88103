#include "core/sheets/sheet_catalog.h"

#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// clang-format off
constexpr ModuleSpec kModules[] = {
    {"child11", "概率法→给水计算", 0, -1, "Frame1_0", "Command1_0", false},
    {"child12", "当量法→给水计算", 1, -1, "Frame2", "Command2_0", false},
    {"child13", "百分比法→给水计算", 2, -1, "Framegygs", "Commandgygs", false},
    {"child21", "当量法→排水计算", 3, -1, "Frameps1", "Commandps_0", false},
    {"child22", "百分比法→排水计算", 4, -1, "Frameps", "Command8", false},
    {"child31", "概率法→热水计算", 5, -1, "Frame1_1", "Commandrs_0", false},
    {"child32", "当量法→热水计算", 6, -1, "Frame6", "Command4", false},
    {"child41", "特性系数→喷淋计算", 7, -1, "Frame14", "Commandzp_0", false},
    {"child42", "水喷雾系统计算", 13, -1, "Frame14", "Commandzp_0", false},
    {"child51", "手动计算→雨水计算", 8, -1, "Frameys_0", "Commandys_0", true},
    {"child52", "自动计算→雨水计算", 9, -1, "Frameys_0", "Commandys_2", true},
    {"child61", "手动计算→污水计算", 10, -1, "Frameys_1", "Commandys_4", true},
    {"child81", "压力流→雨水计算", 14, -1, "Frameys_0", "Commandys_9", false},
    {"child71", "", 11, 12, "Frameys_2", "Commandys_5", false},
};
// clang-format on

// Whole number nearest to the count box's leading number, at least 1: the node and
// segment boxes are kept at whole numbers of at least 1 when the user leaves them,
// and a count typed but not yet confirmed must not build an empty or absurd sheet.
int countFromBox(const QString &text) {
    const double n = std::nearbyint(leadingNumber(text));
    return static_cast<int>(std::clamp(n, 1.0, static_cast<double>(kMaxDataRows)));
}

}  // namespace

std::span<const ModuleSpec> moduleCatalog() { return kModules; }

const ModuleSpec *moduleByKey(QStringView key) {
    for (const ModuleSpec &m : kModules)
        if (key == QLatin1String(m.key)) return &m;
    return nullptr;
}

std::optional<int> currentSheet(QStringView moduleKey) {
    const ModuleSpec *m = moduleByKey(moduleKey);
    if (!m) return std::nullopt;
    return m->secondSheet >= 0 ? m->secondSheet : m->sheet;
}

int sheetRowCount(int sheet, const SheetSetupInputs &inputs) {
    if (sheet == 11) return countFromBox(inputs.nodeCount) + 1;
    if (sheet == 12) return countFromBox(inputs.segmentCount) + 1;
    if (sheet == kParameterSheet) return 15;
    return kStandardRows;
}

void setUpSheet(CalcSheet &sheet, const SheetSetupInputs &inputs) {
    const int index = sheet.index();
    const auto columns = sheetColumns(index);
    if (columns.empty()) return;

    CalcSheet::Batch batch(sheet);
    sheet.setRows(sheetRowCount(index, inputs));
    sheet.setCols(static_cast<int>(columns.size()), sheetDefaultWidth(index));
    const int last = sheet.lastRow();

    for (int c = 0; c < sheet.cols(); ++c)
        sheet.setText(0, c, QString::fromUtf8(columns[static_cast<std::size_t>(c)].heading));
    for (int r = 1; r <= last; ++r) sheet.setText(r, 0, QString::number(r));

    sheet.setAllRowHeights(kDataRowHeight);
    sheet.setRowHeight(0, kHeadingRowHeight);

    sheet.setAllColWidths(sheetDefaultWidth(index));
    for (int c = 0; c < sheet.cols(); ++c) {
        const ColumnSpec &spec = columns[static_cast<std::size_t>(c)];
        sheet.setColWidth(c, spec.width);
        if (spec.hidden) sheet.setColHidden(c, true);
        if (spec.shade == Shade::Grey) sheet.setBackground(1, c, last, c, ComputedCellColor);
        if (spec.shade == Shade::Tint) sheet.setBackground(1, c, last, c, ChoiceCellColor);
    }

    // The heat-loss columns stay out of sight while the hydraulic mode is selected.
    if (index == 5 && inputs.supplyHydraulicsMode)
        for (int c = HotProbabilityCol::Insulation; c <= HotProbabilityCol::CirculationFlow; ++c)
            sheet.setColWidth(c, 0);
    if (index == 6 && inputs.equivalentHydraulicsMode)
        for (int c = HotEquivalentCol::Insulation; c <= HotEquivalentCol::Surface; ++c) sheet.setColWidth(c, 0);
}

}  // namespace quorvel
