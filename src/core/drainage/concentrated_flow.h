#pragma once

// The concentrated sewage flow that an industrial plant discharges at one point of an
// outdoor sewer (dialog "jzll"): Q2, the plant's domestic sewage and shower water, plus
// Q3, its industrial wastewater, in L/s. The inputs are the texts of the box array
// "ybrs", each read by its leading number ("25L/(cap.班)" reads 25, "8h" 8).

#include "core/sheets/calc_message.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

namespace quorvel {

// The boxes of the array "ybrs", by index.
struct FlowBox {
    enum : int {
        WorkersA1,        // 一般车间最大人数A1
        WorkersA2,        // 热车间最大人数A2
        QuotaB1,          // 一般车间污水定额B1, L per worker and shift
        QuotaB2,          // 热车间污水定额B2
        HourlyK1,         // 一般车间时系数K1
        HourlyK2,         // 热车间时系数K2
        ShowersC1,        // 一般车间淋浴人数C1
        ShowersC2,        // 热车间淋浴人数C2
        ShowerQuotaD1,    // 一般车间淋浴定额D1
        ShowerQuotaD2,    // 热车间淋浴定额D2
        ShiftHours,       // 每班工作时数H
        ShowerHours,      // 淋浴时间 Ts
        DomesticFlow,     // Q2, result
        IndustrialFlow,   // Q3, result
        VariationKz,      // 总变化系数Kz, set by the industry
        ProductionHours,  // 每日生产时数T
        DailyOutput,      // 产品的平均日产量M
        UnitWastewater,   // 单位产品废水量m
        Count,
    };
};

using FlowBoxTexts = std::array<QString, FlowBox::Count>;

// One box: its label and the text it starts with.
struct FlowBoxSpec {
    const char *label;
    const char *designText;
};
std::span<const FlowBoxSpec, FlowBox::Count> flowBoxSpecs();
// Every box at its design text.
FlowBoxTexts flowBoxDesignTexts();

// The industries of the list with the total variation coefficient each writes into Kz.
struct Industry {
    const char *name;
    const char *kz;
};
std::span<const Industry> industries();
// The industry of a list text; nullptr for any other text.
const Industry *industryOf(QStringView name);
inline constexpr const char *kDefaultIndustry = "食品工业";

// What the boxes that a flow is formed from can mean, in the order the dialog shows them:
// counts, quotas and the output not below 0, hours above 0 up to a day's 24, variation
// coefficients above 0 where the count or output they scale is above 0 (a plant without
// ordinary workshops needs no K1). Up to the largest values, and from the smallest,
// every flow is a figure without an exponent.
struct FlowInput {
    int box;
    NumberRange range;
    int scales = -1;  // a coefficient: the box whose flow it scales
};
std::span<const FlowInput> flowInputs();

// The numbers a flow is formed from, by box; the results and coefficients not asked for
// hold 0.
using FlowBoxValues = std::array<double, FlowBox::Count>;
// Q2 = (A1·B1·K1 + A2·B2·K2)/3600/H + (C1·D1 + C2·D2)/3600/Ts, in double, kept single.
float domesticSewageFlow(const FlowBoxValues &v);
// Q3 = m·M·Kz/3600/T, in double, kept single.
float industrialWastewaterFlow(const FlowBoxValues &v);

// Inputs that give no flow: the first such box, which takes the focus, and the one box
// (title "错误") that names every one of them.
struct FlowRefusal {
    int box;
    CalcMessage message;
    friend bool operator==(const FlowRefusal &, const FlowRefusal &) = default;
};

struct ConcentratedFlowTexts {
    QString domestic;    // Q2 box, two decimals with its leading zero ("0.85")
    QString industrial;  // Q3 box, the same
    // The result: Q2 + Q3 in single precision, two decimals, plain text and "(L/s)"
    // ("12.01(L/s)", ".5(L/s)").
    QString total;
    std::optional<FlowRefusal> refused;  // then every text is empty
    friend bool operator==(const ConcentratedFlowTexts &, const ConcentratedFlowTexts &) = default;
};
// "计算": the flows of the boxes, or a refusal that leaves no flow at all. The boxes are
// read by the input rule. A count, quota or output that holds no number, or one below 0,
// keeps its own words ("一般车间最大人数A1应为数字！", "…不应小于0！"), and so does a
// coefficient not above 0 ("…应为大于0的数字！"); every other fault is named in the input
// rule's words.
ConcentratedFlowTexts computeConcentratedFlow(const FlowBoxTexts &boxes);

// The three divisors, checked in this order whenever a box changes: a box that holds no
// number above 0 gets its default back after the message. A number above 0 that the
// calculation cannot take ("1e-300", "1,5", 25 hours) is left as typed and named by "计算".
struct HourCheck {
    int box;
    const char *defaultText;
    const MessageSpec *message;
};
std::span<const HourCheck> hourChecks();
// Whether the check puts the box's default back: it holds no number above 0.
bool hoursNotAboveZero(QStringView text);

}  // namespace quorvel
