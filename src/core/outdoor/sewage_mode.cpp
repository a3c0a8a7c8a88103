#include "core/outdoor/sewage_mode.h"

#include "core/outdoor/sewage_sheet.h"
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

bool sewageModeSwitchNeedsConfirmation(const CalcSheet &sewage, SewageMode mode) {
    if (mode != SewageMode::Flow) return false;
    for (int r = 1; r <= sewage.lastRow(); ++r)
        for (int c = SewageCol::Diameter; c <= SewageCol::Filling; ++c)
            if (!sewage.isEmpty(r, c)) return true;
    return false;
}

QString sewageModeSwitchQuestion() { return QStringLiteral("切换计算方式将清除第12至14列的数据，是否继续?"); }

void applySewageMode(CalcSheet &sewage, SewageMode mode, SewageSizeCells cells) {
    CalcSheet::Batch batch(sewage);
    if (mode == SewageMode::Slope) {
        sewage.setColWidth(SewageCol::Capacity, 0);
        return;
    }
    sewage.setColWidth(SewageCol::Capacity, kSewageCapacityWidth);
    if (cells == SewageSizeCells::Clear) sewage.clearColumns(SewageCol::Diameter, SewageCol::Filling);
}

}  // namespace quorvel
