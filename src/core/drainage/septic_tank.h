#pragma once

// Septic-tank selection (dialog "hfcjs"): the effective volume from the persons served,
// the sewage quota, the retention time and the cleaning interval,
//   V = α·N·q·t/(24·1000) + α·N·a·t1·(1 − b)·K·m·10^-3/(1 − c),
// the smallest standard tank that holds the volume, its model code and drawing set, or
// the design guidance for a volume above the largest tank.

#include "core/drainage/septic_tank_table.h"
#include "core/sheets/calc_message.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace quorvel {

// The building types and the share α of the design total that uses the fixtures.
struct BuildingShare {
    const char *name;
    double share;
    bool emptyStaysEmpty;  // α = 1: an empty total leaves the persons empty, not "0"
};
std::span<const BuildingShare> buildingShares();
const BuildingShare *buildingShareOf(QStringView name);
inline constexpr const char *kDefaultBuildingType = "住宅、集体宿舍、招待所、旅馆";

// The boxes a volume is formed from and what each can mean: persons and a quota above 0
// (a tank serves people whose sewage flows). Up to the largest every volume is a figure
// without an exponent. The design total counts persons (or seats), one at least; the
// persons using the fixtures are its share, from a tenth (the seats of a public place),
// so that the least total of every building type gives persons the volume takes.
inline constexpr double kLeastDesignTotal = 1;
inline constexpr double kLeastShare = 0.1;
inline constexpr double kLeastUsers = kLeastDesignTotal * kLeastShare;
inline constexpr InputSpec kSepticQuotaInput{"污水定额", aboveZero(1e5, 0.001)};
inline constexpr InputSpec kSepticTotalInput{"设计总人数", aboveZero(1e9, kLeastDesignTotal)};
inline constexpr InputSpec kSepticUsersInput{"实际使用人数", aboveZero(1e9, kLeastUsers)};

// "实际使用人数" from "设计总人数": N·α as plain number text ("105", ".7"), N the number
// the total holds by the input rule for every type ("150人" is 150 persons); an empty
// total gives "0", or nothing for α = 1, and a total without a number the calculation
// could take gives nothing.
QString septicTankUsers(const BuildingShare &type, QStringView designTotal);

// A design total of this many persons or more is taken for a typing slip when the
// building type is chosen.
inline constexpr double kUnrealPersons = 2000;
bool personsUnreal(QStringView designTotal);

enum class Discharge {
    Combined,  // 污废合流: the quota and 0.7 L of sludge per person and day
    SoilOnly,  // 粪便单排: 25 L and 0.4 L
};
enum class TankStructure { Brick, ConcreteHighInlet, ConcreteLowInlet };

// The volume in m3 with the code's constants b 0.95, c 0.9, K 0.8 and m 1.2, evaluated in
// the order of the formula as written.
double septicTankVolume(double users, double quota, double sludge, double hours, double days);

const char *septicTankDrawingSet(TankStructure structure);  // "02S701", "03S702"

struct TankOptions {
    TankStructure structure = TankStructure::Brick;
    bool earthCover = true;   // 有覆土
    bool vehicles = true;     // 可过汽车
    bool groundwater = true;  // 有地下水
};
// "Z7-20SQF" for brick, "7-20B11" for concrete.
QString septicTankModel(const SepticTank &tank, const TankOptions &options);
// The dimension set the drawings give for the structure and groundwater.
const TankDimensions &septicTankDimensions(const SepticTank &tank, const TankOptions &options);

// The text of the result box: the chosen tank, or the guidance above 100 m3.
QString septicTankResultText(const SepticTank &tank, const TankOptions &options);
QString septicTankGuidanceText(double volume, TankStructure structure);

struct SepticTankInput {
    QString designTotal;  // 设计总人数
    QString users;        // 实际使用人数, read as a number as a whole
    QString quota;        // 污水定额, L per person and day, read as a number as a whole
    Discharge discharge = Discharge::Combined;
    int retentionHours = 12;  // 12, 24 or 36
    int cleaningDays = 180;   // 90, 180 or 360
    TankOptions options;
};

// The box whose entry a message is about; the dialog puts the focus there.
enum class SepticTankField { DesignTotal, Users, Quota };

struct SepticTankOutcome {
    enum class Kind {
        Message,  // an input that gives no tank
        Result,   // volume and text
    } kind = Kind::Message;
    std::optional<CalcMessage> message;
    SepticTankField focus = SepticTankField::DesignTotal;
    QString volume;  // the computed volume to 3 decimals, plain ("16.875", ".341")
    QString text;    // the result box
};

// "计算--->": V to 15 digits picks the smallest tank that holds it (4.381 m3 the 6 m3
// tank). Boxes that cannot be taken give no tank and one message naming each of them,
// the focus on the first: a missing quota, or one that holds no number above 0, is
// "请输入“污水定额”" (in "粪便单排" only a missing one, as that mode takes 25 L), a design
// total or person count that holds none "请输入真实的设计总人数" or "请输入真实的实际使用人
// 数"; any other fault in the input rule's words.
SepticTankOutcome computeSepticTank(const SepticTankInput &in);

}  // namespace quorvel
