#include "core/water/probability_method.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/water/supply_pipe.h"
#include "core/water/supply_sheet_run.h"

#include <cmath>
#include <optional>

namespace quorvel {

namespace {

using Col = ProbabilityCol;

// In the order a row writes them.
constexpr std::array<int, 11> kComputed{Col::Persons,  Col::Ng,          Col::U0,       Col::AlphaC,
                                        Col::U,        Col::Flow,        Col::Size,     Col::Velocity,
                                        Col::UnitLoss, Col::SegmentLoss, Col::TotalLoss};

struct Inputs {
    double q0;
    double kh;
    double hours;
    double persons;
    SupplyPipeMaterial material;
    int c;
};

std::optional<SupplyRowStop> computeRow(CalcSheet &s, int r, const Inputs &in) {
    // Messages that name the row carry it as %1.
    const auto stop = [r](const char *text, int firstUnwritten, QString title = QStringLiteral("提示")) {
        QString message = QString::fromUtf8(text);
        if (message.contains(u"%1")) message = message.arg(r);
        return SupplyRowStop{{message, std::move(title)}, firstUnwritten};
    };

    const double units = s.number(r, Col::Units);
    if (units == 0) return stop("请输入%1行的当量数！", Col::Persons);
    const double households = s.number(r, Col::Households);
    if (households == 0) return stop("请输入%1行的用水户数！", Col::Persons);

    // Running sums down the rows; the row above counts with whatever it holds.
    if (r == 1) {
        s.setText(r, Col::Persons, NumberText(households * in.persons));
        s.setText(r, Col::Ng, s.text(r, Col::Units));
    } else {
        s.setText(r, Col::Persons, NumberText(s.number(r - 1, Col::Persons) + in.persons * households));
        s.setText(r, Col::Ng, NumberText(s.number(r - 1, Col::Ng) + units));
    }
    const double m = s.number(r, Col::Persons);
    const double ng = s.number(r, Col::Ng);
    if (ng < 1) return stop("第%1行当量总数不应小于1！", Col::U0);

    // U0 and alpha-c have no meaning without hours of use or with no positive U0 (a
    // quota, peak factor or persons per household of 0 or below, negative households).
    if (in.hours == 0) return stop("第%1行U0无法计算，用水小时数T不应为0！", Col::U0);
    const float u0 = static_cast<float>(in.q0 * m * in.kh / 720 / ng / in.hours * 100);
    if (!(u0 > 0))
        return stop("第%1行U0不大于0，请检查用水定额、变化系数、用水小时数、每户用水人数和用水户数！", Col::U0);
    if (u0 > 10000) {
        if (!std::isfinite(u0)) return stop("U0大于10000，请检查用水户数！", Col::U0);
        s.setText(r, Col::U0, zf(RoundHalfEven(u0, 3)));
        return stop("U0大于10000，请检查用水户数！", Col::AlphaC);
    }
    s.setText(r, Col::U0, zf(RoundHalfEven(u0, 3)));

    const double u0d = u0;
    const float alphaC =
        static_cast<float>((std::sqrt(20000 / u0d) * (u0d / 100) - 1) / std::pow(20000 / u0d - 1, 0.49));
    s.setText(r, Col::AlphaC, zf(RoundHalfEven(alphaC, 3)));

    const double u = (1 + static_cast<double>(alphaC) * std::pow(ng - 1, 0.49)) / std::sqrt(ng);
    s.setText(r, Col::U, zf(RoundHalfEven(100 * u, 3)));

    const double qg = ng <= 20000 ? 0.2 * u * ng : 0.2 * u0d * ng / 100;
    const double qg5 = FiveCharCut(qg);
    s.setText(r, Col::Flow, zf(RoundHalfEven(qg5, 3)));

    // The flow cell as written sizes the pipe and gives the velocity; the loss takes
    // the cut flow, which may differ in its fourth decimal.
    const double q = s.number(r, Col::Flow);
    const std::optional<SupplyPipeSize> size = SelectSupplyPipe(q, in.material);
    if (!size)
        return stop("数据输入超出了住宅的用水范围，请检查输入的当量数值！", Col::Size,
                    supplyRangeTitle(in.material == SupplyPipeMaterial::Plastic));
    static_assert(Col::Velocity == Col::Size + 1 && Col::Length == Col::Size + 3 && Col::TotalLoss == Col::Size + 5);
    writeSupplyPipe(s, r, Col::Size, *size, q, qg5, in.c);
    return std::nullopt;
}

}  // namespace

CalcMessages runProbabilityMethod(const ProbabilityParams &params, CalcSheet &sheet) {
    if (sheet.isEmpty(1, Col::End)) return {CalcMessage{QStringLiteral("请输入第一行数据！")}};

    const SupplyPipeMaterial material = supplyPipeMaterialFromText(params.material);
    const Inputs in{LeadingNumber(params.quota),
                    LeadingNumber(params.peakFactor),
                    LeadingNumber(params.hours),
                    LeadingNumber(params.personsPerHousehold),
                    material,
                    HazenWilliamsC(material)};

    CalcSheet::Batch batch(sheet);
    CalcMessages messages;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        if (sheet.isEmpty(r, Col::End)) continue;
        if (std::optional<SupplyRowStop> stop = computeRow(sheet, r, in)) {
            messages.push_back(std::move(stop->message));
            emptyAfterStop(sheet, kComputed, r, stop->firstUnwritten);
            break;
        }
    }
    clearUnusedRows(sheet, kComputed, Col::End, Col::Units);
    return messages;
}

}  // namespace quorvel
