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

// The inputs a flow is formed from, in the order the dialog shows them. A variation
// coefficient scales the flow of one count or output and matters only where that is
// above 0 (a plant without ordinary workshops needs no K1); every other input is a
// number not below 0.
struct FlowInput {
    int box;
    int scales = -1;  // a coefficient: the box whose flow it scales
};
constexpr FlowInput kFlowInputs[] = {
    {FlowBox::WorkersA1},
    {FlowBox::WorkersA2},
    {FlowBox::QuotaB1},
    {FlowBox::QuotaB2},
    {FlowBox::HourlyK1, FlowBox::WorkersA1},
    {FlowBox::HourlyK2, FlowBox::WorkersA2},
    {FlowBox::ShowersC1},
    {FlowBox::ShowersC2},
    {FlowBox::ShowerQuotaD1},
    {FlowBox::ShowerQuotaD2},
    {FlowBox::UnitWastewater},
    {FlowBox::DailyOutput},
    {FlowBox::VariationKz, FlowBox::DailyOutput},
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
        const bool coefficient = in.scales >= 0;
        if (coefficient && !(number(boxes, in.scales) > 0)) continue;
        const QString &text = boxes[static_cast<std::size_t>(in.box)];
        const double value = number(boxes, in.box);
        const MessageSpec *problem = nullptr;
        if (coefficient) {
            if (!(value > 0)) problem = &DrainMessage::FlowFactorNotPositive;
        } else if (!hasLeadingNumber(text)) {
            problem = &DrainMessage::FlowInputNotNumber;  // "二百" is no count of 0
        } else if (value < 0) {
            problem = &DrainMessage::FlowInputNegative;
        }
        if (!problem) continue;
        // Each input's label ends in its symbol: "一般车间最大人数A1不应小于0！".
        return FlowRefusal{in.box, CalcMessage::of(*problem, QString::fromUtf8(kBoxes[in.box].label))};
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
