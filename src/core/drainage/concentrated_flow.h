#pragma once

// The concentrated sewage flow that an industrial plant discharges at one point of an
// outdoor sewer (dialog "jzll"): Q2, the plant's domestic sewage and shower water, plus
// Q3, its industrial wastewater, in L/s. The inputs are the texts of the box array
// "ybrs", each read by its leading number ("25L/(cap.班)" reads 25, "8h" 8).

#include "core/sheets/calc_message.h"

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

// Q2 = (A1·B1·K1 + A2·B2·K2)/3600/H + (C1·D1 + C2·D2)/3600/Ts, in double, kept single.
float domesticSewageFlow(const FlowBoxTexts &boxes);
// Q3 = m·M·Kz/3600/T, in double, kept single.
float industrialWastewaterFlow(const FlowBoxTexts &boxes);

// An input that gives no flow: its box and the message naming it.
struct FlowRefusal {
    int box;
    CalcMessage message;
    friend bool operator==(const FlowRefusal &, const FlowRefusal &) = default;
};
// The first input, in the order the dialog shows them, that is a count, quota or output
// holding no number ("二百", "") or one below 0, or a variation coefficient (K1, K2, Kz)
// not above 0 where the count or output it scales (A1, A2, M) is above 0; none when all
// may be used. The hours are kept above 0 by their own check.
std::optional<FlowRefusal> refusedFlowInput(const FlowBoxTexts &boxes);

struct ConcentratedFlowTexts {
    QString domestic;    // Q2 box, two decimals with its leading zero ("0.85")
    QString industrial;  // Q3 box, the same
    // The result: Q2 + Q3 in single precision, two decimals, plain text and "(L/s)"
    // ("12.01(L/s)", ".5(L/s)"). Empty when the flows leave the number range.
    QString total;
    std::optional<FlowRefusal> refused;  // then every text is empty
    friend bool operator==(const ConcentratedFlowTexts &, const ConcentratedFlowTexts &) = default;
};
// "计算". A flow beyond the number range shows "-" in its box and leaves no result; a
// refused input leaves no flow at all.
ConcentratedFlowTexts computeConcentratedFlow(const FlowBoxTexts &boxes);

// The three divisors, checked in this order whenever a box changes: a box that does
// not read above 0 gets its default back after the message.
struct HourCheck {
    int box;
    const char *defaultText;
    const MessageSpec *message;
};
std::span<const HourCheck> hourChecks();

}  // namespace quorvel
