#include "core/outdoor/sewage_mode.h"

#include "core/sheets/calc_sheet.h"

namespace quorvel {

namespace {

const QString &slopeItem() {
    static const QString item = QStringLiteral("坡度计算");
    return item;
}
const QString &flowItem() {
    static const QString item = QStringLiteral("流量计算");
    return item;
}

}  // namespace

QStringList sewageModeItems() { return {slopeItem(), flowItem()}; }

std::optional<SewageMode> sewageModeOf(QStringView item) {
    if (item == slopeItem()) return SewageMode::Slope;
    if (item == flowItem()) return SewageMode::Flow;
    return std::nullopt;
}

bool sewageModeSwitchNeedsConfirmation(const CalcSheet &sheet10, SewageMode mode) {
    if (mode != SewageMode::Flow) return false;
    for (int r = 1; r <= sheet10.lastRow(); ++r)
        for (int c = kSewageSizeFirstColumn; c <= kSewageSizeLastColumn; ++c)
            if (!sheet10.isEmpty(r, c)) return true;
    return false;
}

QString sewageModeSwitchQuestion() { return QStringLiteral("切换计算方式将清除第12至14列的数据，是否继续?"); }

void applySewageMode(CalcSheet &sheet10, SewageMode mode, SewageSizeCells cells) {
    CalcSheet::Batch batch(sheet10);
    if (mode == SewageMode::Slope) {
        sheet10.setColWidth(kSewageCapacityColumn, 0);
        return;
    }
    sheet10.setColWidth(kSewageCapacityColumn, kSewageCapacityWidth);
    if (cells == SewageSizeCells::Clear) sheet10.clearColumns(kSewageSizeFirstColumn, kSewageSizeLastColumn);
}

}  // namespace quorvel
