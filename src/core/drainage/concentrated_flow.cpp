#include "core/drainage/concentrated_flow.h"

#include "core/drainage/drain_messages.h"
#include "core/sheets/number_text.h"

#include <cmath>
#include <limits>

namespace quorvel {

namespace {

// clang-format off
constexpr FlowBoxSpec kBoxes[FlowBox::Count] = {
    {"一般车间最大人数A1", "200"},
    {"热车间最大人数A2", "200"},
    {"一般车间污水定额B1", "25L/(cap.班)"},
    {"热车间污水定额B2", "35L/(cap.班)"},
    {"一般车间时系数K1", "3.0"},
    {"热车间时系数K2", "2.5"},
    {"一般车间淋浴人数C1", "100"},
    {"热车间淋浴人数C2", "100"},
    {"一般车间淋浴定额D1", "40L/(cap.班)"},
    {"热车间淋浴定额D2", "60L/(cap.班)"},
    {"每班工作时数H", "8h"},
    {"淋浴时间", "1h"},
    {"工企业污水设计流量Q2=", ""},
    {"工业废水设计流量Q3=", ""},
    {"总变化系数Kz", ""},
    {"每日生产时数T", "24h"},
    {"产品的平均日产量M", "20000"},
    {"单位产品废水量m", "20L/单位产品"},
};

constexpr Industry kIndustries[] = {
    {"冶金工业", "1.1"},
    {"化学工业", "1.4"},
    {"纺织工业", "1.75"},
    {"食品工业", "1.75"},
    {"皮革工业", "1.75"},
    {"造纸工业", "1.5"},
};

// The inputs a flow is formed from, in the order the dialog shows them, and whether each
// must be above 0 (the variation coefficients) or only not below it.
struct FlowInput {
    int box;
    bool positive;
};
constexpr FlowInput kFlowInputs[] = {
    {FlowBox::WorkersA1, false},     {FlowBox::WorkersA2, false},     {FlowBox::QuotaB1, false},
    {FlowBox::QuotaB2, false},       {FlowBox::HourlyK1, true},       {FlowBox::HourlyK2, true},
    {FlowBox::ShowersC1, false},     {FlowBox::ShowersC2, false},     {FlowBox::ShowerQuotaD1, false},
    {FlowBox::ShowerQuotaD2, false}, {FlowBox::UnitWastewater, false}, {FlowBox::DailyOutput, false},
    {FlowBox::VariationKz, true},
};

constexpr HourCheck kHourChecks[] = {
    {FlowBox::ShiftHours, "8h", &DrainMessage::ShiftHoursNotPositive},
    {FlowBox::ShowerHours, "1h", &DrainMessage::ShowerHoursNotPositive},
    {FlowBox::ProductionHours, "24h", &DrainMessage::ProductionHoursNotPositive},
};
// clang-format on

const QString kNone = QStringLiteral("-");
const QString kUnit = QStringLiteral("(L/s)");

// A double kept in single precision; beyond the single range it is infinite (a plain
// conversion would be undefined there).
float single(double x) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        return x > 0 ? kInf : -kInf;
    return static_cast<float>(x);
}

double number(const FlowBoxTexts &boxes, int box) { return leadingNumber(boxes[static_cast<std::size_t>(box)]); }

// A flow box: two decimals with the leading zero, or "-" beyond the number range.
QString flowText(float q) { return std::isfinite(q) ? zf(roundHalfEven(q, 2)) : kNone; }

}  // namespace

std::span<const FlowBoxSpec, FlowBox::Count> flowBoxSpecs() { return kBoxes; }

FlowBoxTexts flowBoxDesignTexts() {
    FlowBoxTexts texts;
    for (int i = 0; i < FlowBox::Count; ++i)
        texts[static_cast<std::size_t>(i)] = QString::fromUtf8(kBoxes[i].designText);
    return texts;
}

std::span<const Industry> industries() { return kIndustries; }

const Industry *industryOf(QStringView name) {
    for (const Industry &i : kIndustries)
        if (QString::fromUtf8(i.name) == name) return &i;
    return nullptr;
}

float domesticSewageFlow(const FlowBoxTexts &b) {
    const double sewage = (number(b, FlowBox::WorkersA1) * number(b, FlowBox::QuotaB1) * number(b, FlowBox::HourlyK1) +
                           number(b, FlowBox::WorkersA2) * number(b, FlowBox::QuotaB2) * number(b, FlowBox::HourlyK2)) /
                          3600 / number(b, FlowBox::ShiftHours);
    const double showers = (number(b, FlowBox::ShowersC1) * number(b, FlowBox::ShowerQuotaD1) +
                            number(b, FlowBox::ShowersC2) * number(b, FlowBox::ShowerQuotaD2)) /
                           3600 / number(b, FlowBox::ShowerHours);
    return single(sewage + showers);
}

float industrialWastewaterFlow(const FlowBoxTexts &b) {
    return single(number(b, FlowBox::UnitWastewater) * number(b, FlowBox::DailyOutput) *
                  number(b, FlowBox::VariationKz) / 3600 / number(b, FlowBox::ProductionHours));
}

std::optional<FlowRefusal> refusedFlowInput(const FlowBoxTexts &boxes) {
    for (const FlowInput &in : kFlowInputs) {
        const double value = number(boxes, in.box);
        if (in.positive ? value > 0 : value >= 0) continue;
        // Each input's label ends in its symbol: "一般车间最大人数A1不应小于0！".
        const QString label = QString::fromUtf8(kBoxes[in.box].label);
        return FlowRefusal{
            in.box, CalcMessage::of(in.positive ? DrainMessage::FlowFactorNotPositive : DrainMessage::FlowInputNegative,
                                    label)};
    }
    return std::nullopt;
}

ConcentratedFlowTexts computeConcentratedFlow(const FlowBoxTexts &boxes) {
    if (std::optional<FlowRefusal> refused = refusedFlowInput(boxes)) {
        ConcentratedFlowTexts out;
        out.refused = std::move(refused);
        return out;
    }
    const float q2 = domesticSewageFlow(boxes);
    const float q3 = industrialWastewaterFlow(boxes);
    const float sum = q2 + q3;
    ConcentratedFlowTexts out{flowText(q2), flowText(q3), {}, std::nullopt};
    if (std::isfinite(sum)) out.total = numberText(roundHalfEven(sum, 2)) + kUnit;
    return out;
}

std::span<const HourCheck> hourChecks() { return kHourChecks; }

}  // namespace quorvel
