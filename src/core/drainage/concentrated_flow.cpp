#include "core/drainage/concentrated_flow.h"

#include "core/drainage/drain_messages.h"
#include "core/sheets/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

// The values the boxes can mean. A count, quota or output may be 0 (no hot workshops,
// no production); hours lie within a day; a coefficient is above 0. The largest keep
// every flow a figure: m·M·Kz/3600/T stays below 3·10^14 L/s, Q2 far below.
constexpr NumberRange kCount = atLeastZero(1e6, 0.001);   // workers, persons showering
constexpr NumberRange kQuota = atLeastZero(1e4, 0.001);   // L per worker and shift
constexpr NumberRange kFactor = aboveZero(100, 0.001);    // K1, K2, Kz
constexpr NumberRange kHours = aboveZeroAtMost(24, 0.1);  // H, Ts, T
constexpr NumberRange kWaste = atLeastZero(1e6, 0.001);   // L per unit of product
constexpr NumberRange kOutput = atLeastZero(1e9, 0.001);  // units of product a day

constexpr FlowInput kFlowInputs[] = {
    {FlowBox::WorkersA1, kCount},
    {FlowBox::WorkersA2, kCount},
    {FlowBox::QuotaB1, kQuota},
    {FlowBox::QuotaB2, kQuota},
    {FlowBox::HourlyK1, kFactor, FlowBox::WorkersA1},
    {FlowBox::HourlyK2, kFactor, FlowBox::WorkersA2},
    {FlowBox::ShowersC1, kCount},
    {FlowBox::ShowersC2, kCount},
    {FlowBox::ShowerQuotaD1, kQuota},
    {FlowBox::ShowerQuotaD2, kQuota},
    {FlowBox::ShiftHours, kHours},
    {FlowBox::ShowerHours, kHours},
    {FlowBox::UnitWastewater, kWaste},
    {FlowBox::DailyOutput, kOutput},
    {FlowBox::ProductionHours, kHours},
    {FlowBox::VariationKz, kFactor, FlowBox::DailyOutput},
};

constexpr HourCheck kHourChecks[] = {
    {FlowBox::ShiftHours, "8h", &DrainMessage::ShiftHoursNotPositive},
    {FlowBox::ShowerHours, "1h", &DrainMessage::ShowerHoursNotPositive},
    {FlowBox::ProductionHours, "24h", &DrainMessage::ProductionHoursNotPositive},
};
// clang-format on

bool isHours(int box) {
    return std::ranges::any_of(kHourChecks, [box](const HourCheck &h) { return h.box == box; });
}

const QString kUnit = QStringLiteral("(L/s)");

// A double kept in single precision; beyond the single range it is infinite (a plain
// conversion would be undefined there).
float single(double x) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        return x > 0 ? kInf : -kInf;
    return static_cast<float>(x);
}

double at(const FlowBoxValues &v, int box) { return v[static_cast<std::size_t>(box)]; }

// The words a count, quota, output or coefficient has always been refused in where it
// holds no number the range allows; each label ends in its symbol.
QString ownLine(const FlowInput &in, const QString &text) {
    const QString label = QString::fromUtf8(kBoxes[in.box].label);
    if (in.scales >= 0) return CalcMessage::of(DrainMessage::FlowFactorNotPositive, label).text;
    if (shapeOfNumber(text).shape == NumberShape::Number)
        return CalcMessage::of(DrainMessage::FlowInputNegative, label).text;  // below 0
    return CalcMessage::of(DrainMessage::FlowInputNotNumber, label).text;     // "二百" is no count of 0
}

// Reads the boxes; the values of those taken, every fault named in `check` and the first
// failed box in `first`.
FlowBoxValues readFlowBoxes(const FlowBoxTexts &boxes, InputCheck &check, int &first) {
    FlowBoxValues values{};
    std::vector<bool> failed(FlowBox::Count, false);
    first = -1;
    for (const FlowInput &in : kFlowInputs) {
        const bool coefficient = in.scales >= 0;
        // A coefficient scales nothing where its count or output is a true 0.
        if (coefficient && !failed[static_cast<std::size_t>(in.scales)] && at(values, in.scales) == 0) continue;
        const QString &text = boxes[static_cast<std::size_t>(in.box)];
        const InputSpec spec{kBoxes[in.box].label, in.range};
        const std::optional<double> v =
            isHours(in.box) ? check.box(text, spec) : check.box(text, spec, ownLine(in, text));
        if (v) {
            values[static_cast<std::size_t>(in.box)] = *v;
            continue;
        }
        failed[static_cast<std::size_t>(in.box)] = true;
        if (first < 0) first = in.box;
    }
    return values;
}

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

std::span<const FlowInput> flowInputs() { return kFlowInputs; }

float domesticSewageFlow(const FlowBoxValues &v) {
    const double sewage = (at(v, FlowBox::WorkersA1) * at(v, FlowBox::QuotaB1) * at(v, FlowBox::HourlyK1) +
                           at(v, FlowBox::WorkersA2) * at(v, FlowBox::QuotaB2) * at(v, FlowBox::HourlyK2)) /
                          3600 / at(v, FlowBox::ShiftHours);
    const double showers = (at(v, FlowBox::ShowersC1) * at(v, FlowBox::ShowerQuotaD1) +
                            at(v, FlowBox::ShowersC2) * at(v, FlowBox::ShowerQuotaD2)) /
                           3600 / at(v, FlowBox::ShowerHours);
    return single(sewage + showers);
}

float industrialWastewaterFlow(const FlowBoxValues &v) {
    return single(at(v, FlowBox::UnitWastewater) * at(v, FlowBox::DailyOutput) * at(v, FlowBox::VariationKz) / 3600 /
                  at(v, FlowBox::ProductionHours));
}

ConcentratedFlowTexts computeConcentratedFlow(const FlowBoxTexts &boxes) {
    InputCheck check;
    int first = -1;
    const FlowBoxValues values = readFlowBoxes(boxes, check, first);
    if (check.failed()) {
        CalcMessage message = *check.message();
        message.title = QStringLiteral("错误");  // as the dialog's hour checks are titled
        ConcentratedFlowTexts out;
        out.refused = FlowRefusal{first, std::move(message)};
        return out;
    }
    const float q2 = domesticSewageFlow(values);
    const float q3 = industrialWastewaterFlow(values);
    const float sum = q2 + q3;
    return {zf(roundHalfEven(q2, 2)), zf(roundHalfEven(q3, 2)), numberText(roundHalfEven(sum, 2)) + kUnit,
            std::nullopt};
}

std::span<const HourCheck> hourChecks() { return kHourChecks; }

bool hoursNotAboveZero(QStringView text) {
    // Above 0 with no upper bound: 25 hours is a number above 0, which "计算" names.
    const InputValue v = readInput(text, aboveZero());
    return v.fault == InputFault::Empty || v.fault == InputFault::NotInRange;
}

}  // namespace quorvel
