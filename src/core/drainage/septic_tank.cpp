#include "core/drainage/septic_tank.h"

#include "core/drainage/drain_messages.h"
#include "core/sheets/number_text.h"

#include <QStringList>
#include <algorithm>

namespace quorvel {

namespace {

constexpr BuildingShare kShares[] = {
    {"医院、疗养院、幼儿园", 1, true},
    {"住宅、集体宿舍、招待所、旅馆", 0.7, false},
    {"办公楼、教学楼、工业企业生活间", 0.4, false},
    {"公共食堂、影剧院、体育场、其它公共场所(按座位记)", 0.1, false},
};
static_assert(std::ranges::all_of(kShares, [](const BuildingShare &b) { return b.share >= kLeastShare; }));

constexpr double kFreshSludgeWater = 0.95;    // b
constexpr double kDigestedSludgeWater = 0.9;  // c
constexpr double kDigestionShrink = 0.8;      // K
constexpr double kMatureSludgeLeft = 1.2;     // m
constexpr double kSoilOnlyQuota = 25;         // L per person and day
constexpr double kCombinedSludge = 0.7;
constexpr double kSoilOnlySludge = 0.4;

const QString kCrLf = QStringLiteral("\r\n");
const QString kMetre = QStringLiteral("m");
const QString kCubicMetre = QStringLiteral("m3");

QString line(const char *label, const QString &value, const QString &unit = {}) {
    return QString::fromUtf8(label) + value + unit;
}

QString metres(const char *digits) { return QString::fromUtf8(digits) + kMetre; }

}  // namespace

std::span<const BuildingShare> buildingShares() { return kShares; }

const BuildingShare *buildingShareOf(QStringView name) {
    for (const BuildingShare &b : kShares)
        if (QString::fromUtf8(b.name) == name) return &b;
    return nullptr;
}

QString septicTankUsers(const BuildingShare &type, QStringView designTotal) {
    if (designTotal.isEmpty()) return type.emptyStaysEmpty ? QString() : QStringLiteral("0");
    // A negative total shows its negative share, which the calculation names; a total
    // the calculation could not take at all gives no persons.
    const InputValue n = readInput(designTotal, kSepticTotalInput.range);
    if (!n.ok() && n.fault != InputFault::NotInRange) return QString();
    if (shapeOfNumber(designTotal).shape != NumberShape::Number) return QString();
    return numberText(n.value * type.share);
}

bool personsUnreal(QStringView designTotal) {
    const ShapedNumber n = shapeOfNumber(designTotal);
    return n.shape == NumberShape::Number && n.value >= kUnrealPersons;
}

double septicTankVolume(double users, double quota, double sludge, double hours, double days) {
    const double sewage = users * quota * hours / 24 / 1000;
    const double sludgeVolume = users * sludge * days * (1 - kFreshSludgeWater) * kDigestionShrink * kMatureSludgeLeft /
                                (1 - kDigestedSludgeWater) / 1000;
    return sewage + sludgeVolume;
}

const char *septicTankDrawingSet(TankStructure structure) {
    return structure == TankStructure::Brick ? "02S701" : "03S702";
}

QString septicTankModel(const SepticTank &tank, const TankOptions &o) {
    const QString size = QString::number(tank.number) + u'-' + QString::number(tank.volume);
    if (o.structure == TankStructure::Brick) {
        QString model = u'Z' + size;
        if (o.groundwater) model += u'S';
        if (o.vehicles) model += u'Q';
        if (o.earthCover) model += u'F';
        return model;
    }
    // The inlet, then groundwater and vehicles as 1 or 0; the earth cover plays no part.
    return size + (o.structure == TankStructure::ConcreteHighInlet ? u'B' : u'A') + (o.groundwater ? u'1' : u'0') +
           (o.vehicles ? u'1' : u'0');
}

const TankDimensions &septicTankDimensions(const SepticTank &tank, const TankOptions &o) {
    if (!o.groundwater && tank.dry.l) return tank.dry;
    return o.structure == TankStructure::Brick ? tank.brickWet : tank.concreteWet;
}

QString septicTankResultText(const SepticTank &tank, const TankOptions &o) {
    const TankDimensions &d = septicTankDimensions(tank, o);
    const QStringList lines{
        line("选择化粪池的有效容积为：", QString::number(tank.volume), kCubicMetre),
        line("化粪池的型号为:", septicTankModel(tank, o)),
        line("标准图集:", QString::fromUtf8(septicTankDrawingSet(o.structure))),
        QStringLiteral("外形尺寸:"),
        line("化粪池底板的长(L):", metres(d.l)),
        line("宽(B):", metres(d.b)),
        line("化粪池池身的长(L3):", metres(d.l3)),
        line("宽(B3):", metres(d.b3)),
    };
    return lines.join(kCrLf);
}

QString septicTankGuidanceText(double volume, TankStructure structure) {
    const QString set = QString::fromUtf8(septicTankDrawingSet(structure));
    const QStringList lines{
        line("计算化粪池的容积为：", numberText(volume), kCubicMetre),
        QString(),
        QStringLiteral("    化粪池的深度(水面至池底)不得小于1.3m，宽度不得小于0.75m，长度不得小于1.0m，"
                       "圆形化粪池直径不得小于1.0m；"),
        line("    双格化粪池第一格的容量宜为计算总容量的75％,即:", numberText(0.75 * volume), QStringLiteral("m3,")),
        QStringLiteral("    三格化粪池第一格的容量宜为总容量的60％,即:") + numberText(0.6 * volume) +
            QStringLiteral("m3,第二格和第三格各宜为总容量的20％,即:") + numberText(0.2 * volume) +
            QStringLiteral("m3,其构造要求参阅国家标准图集") + set + u';',
    };
    return lines.join(kCrLf);
}

SepticTankOutcome computeSepticTank(const SepticTankInput &in) {
    using Kind = SepticTankOutcome::Kind;
    SepticTankOutcome out;
    InputCheck check;
    bool focused = false;
    const auto focus = [&](SepticTankField field) {
        if (!focused) out.focus = field;
        focused = true;
    };
    const auto fail = [&](const QString &line, SepticTankField field) {
        check.failBox(line);
        focus(field);
    };
    // A box that holds no number above 0 keeps the words it has always been refused in.
    const auto read = [&](const QString &text, const InputSpec &spec, const MessageSpec &own, SepticTankField field) {
        const std::optional<double> v = check.box(text, spec, CalcMessage::of(own).text);
        if (!v) focus(field);
        return v;
    };

    // In the dialog's order: the quota, the design total, the persons.
    const bool combined = in.discharge == Discharge::Combined;
    std::optional<double> quota = kSoilOnlyQuota;
    if (combined)
        quota = read(in.quota, kSepticQuotaInput, DrainMessage::SewageQuotaMissing, SepticTankField::Quota);
    else if (shapeOfNumber(in.quota).shape == NumberShape::Empty)
        fail(CalcMessage::of(DrainMessage::SewageQuotaMissing).text, SepticTankField::Quota);
    read(in.designTotal, kSepticTotalInput, DrainMessage::PersonsNotReal, SepticTankField::DesignTotal);
    const std::optional<double> users =
        read(in.users, kSepticUsersInput, DrainMessage::UsersNotReal, SepticTankField::Users);
    if (check.failed()) {
        out.kind = Kind::Message;
        out.message = check.message();
        return out;
    }

    const double volume = septicTankVolume(*users, *quota, combined ? kCombinedSludge : kSoilOnlySludge,
                                           in.retentionHours, in.cleaningDays);
    out.kind = Kind::Result;
    out.volume = numberText(roundHalfEven(volume, 3));
    // The tank is chosen by the volume as its 15 digits read.
    const double shown = wholeNumber(numberText(volume)).value_or(volume);
    if (const SepticTank *tank = septicTankFor(shown))
        out.text = septicTankResultText(*tank, in.options);
    else
        out.text = septicTankGuidanceText(shown, in.options.structure);
    return out;
}

}  // namespace quorvel
