#include "core/water/equivalent_method.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/water/supply_pipe.h"
#include "core/water/supply_sheet_run.h"

#include <cmath>
#include <optional>

namespace quorvel {

namespace {

using Col = EquivalentCol;

// In the order a row writes them.
constexpr std::array<int, 7> kComputed{Col::Ng,       Col::Flow,        Col::Size,     Col::Velocity,
                                       Col::UnitLoss, Col::SegmentLoss, Col::TotalLoss};

std::optional<SupplyRowStop> computeRow(CalcSheet &s, int r, double alpha, SupplyPipeMaterial material, int c) {
    const auto stop = [r](const char *text, int firstUnwritten, QString title = QStringLiteral("提示")) {
        QString message = QString::fromUtf8(text);
        if (message.contains(u"%1")) message = message.arg(r);
        return SupplyRowStop{{message, std::move(title)}, firstUnwritten};
    };
    const QString rangeTitle = supplyRangeTitle(material == SupplyPipeMaterial::Plastic);

    const double units = s.number(r, Col::Units);
    if (units == 0) return stop("请输入%1行的当量数！", Col::Ng);

    // A running sum down the rows; the row above counts with whatever it holds.
    if (r == 1)
        s.setText(r, Col::Ng, s.text(r, Col::Units));
    else
        s.setText(r, Col::Ng, NumberText(units + s.number(r - 1, Col::Ng)));
    const double ng = s.number(r, Col::Ng);

    const std::optional<double> qg = equivalentDesignFlow(ng, alpha);
    if (!qg) return stop("第%1行累计当量总数不应小于0！", Col::Flow);
    if (!std::isfinite(*qg)) return stop("数据输入超出了用水范围，请检查输入的当量数值！", Col::Flow, rangeTitle);
    s.setText(r, Col::Flow, zf(*qg));

    const double q = s.number(r, Col::Flow);
    const std::optional<SupplyPipeSize> size = SelectSupplyPipe(q, material);
    if (!size) return stop("数据输入超出了用水范围，请检查输入的当量数值！", Col::Size, rangeTitle);
    static_assert(Col::Velocity == Col::Size + 1 && Col::Length == Col::Size + 3 && Col::TotalLoss == Col::Size + 5);
    writeSupplyPipe(s, r, Col::Size, *size, q, q, c);
    return std::nullopt;
}

}  // namespace

std::optional<double> equivalentDesignFlow(double ng, double alpha) {
    if (ng < 0) return std::nullopt;
    const double fixtures = 0.2 * ng;
    const double formula = 0.2 * alpha * std::sqrt(ng);
    if (fixtures <= formula) return fixtures;
    return FiveCharCut(formula);
}

CalcMessages runEquivalentMethod(const EquivalentParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::End)) return {CalcMessage{QStringLiteral("请输入第一行数据！")}};

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const double alpha = LeadingNumber(params.alpha);
    const int c = HazenWilliamsC(material);

    CalcSheet::Batch batch(sheet);
    CalcMessages messages;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (sheet.isEmpty(r, Col::End)) continue;
        if (std::optional<SupplyRowStop> stop = computeRow(sheet, r, alpha, material, c)) {
            messages.push_back(std::move(stop->message));
            emptyAfterStop(sheet, kComputed, r, stop->firstUnwritten);
            break;
        }
    }
    clearUnusedRows(sheet, kComputed, Col::End, Col::Units);
    return messages;
}

}  // namespace quorvel
