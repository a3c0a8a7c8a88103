// Septic-tank selection: the persons of each building type, the volume by the formula,
// the smallest tank that holds it with its model code, drawing set and dimensions, the
// guidance above 100 m3, and the inputs that give no tank.

#include "core/drainage/drain_messages.h"
#include "core/drainage/septic_tank.h"
#include "support/dialog_input_texts.h"

#include <QTest>

using namespace quorvel;

// Checks the septic-tank calculation end to end. It covers the persons a building type's share
// gives a design total, the volume formula, the choice of the smallest table tank that holds the
// volume, and the model code, drawing set and dimensions that the structure and three tick boxes
// select. Most tests start from defaults(), change one or two boxes and run computeSepticTank.
// That gives either a Result, whose CRLF-joined text and rounded volume are compared, or a Message
// that names each refused box and puts the focus on one of them. Registering TankStructure lets it
// serve as a QTest data column.
Q_DECLARE_METATYPE(quorvel::TankStructure)

namespace {

// Looks a building type up by its UTF-8 name and dereferences the result directly, so only a name
// that buildingShareOf knows may be passed.
const BuildingShare &share(const char *name) { return *buildingShareOf(QString::fromUtf8(name)); }

// A valid dialog state, where 105 is the 0.7 share of the design total 150. Every other field
// keeps SepticTankInput's own defaults, which the tests below take to be combined discharge, 12 h,
// 180 days, brick and all three boxes ticked.
SepticTankInput defaults() {
    SepticTankInput in;
    in.designTotal = QStringLiteral("150");
    in.users = QStringLiteral("105");
    in.quota = QStringLiteral("200");
    return in;
}

// The outcome text separates its lines with CRLF. A blank line in it comes back as an empty
// element, and a text ending in CRLF would add one at the end, which defaultsGiveTankSeven rules
// out.
QStringList lines(const QString &text) { return text.split(QStringLiteral("\r\n")); }

}  // namespace

class TestSepticTank : public QObject {
    Q_OBJECT

private slots:
    // Persons come back as text: the total times the type's share, written without a leading zero.
    // So 1 at 0.7 gives ".7", 150 at the offices' 0.4 gives "60" and 150 at the seats' 0.1 gives
    // "15".
    void users_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("users");
        QTest::newRow("dwellings 150") << "住宅、集体宿舍、招待所、旅馆"
                                       << "150"
                                       << "105";
        QTest::newRow("dwellings 1") << "住宅、集体宿舍、招待所、旅馆"
                                     << "1"
                                     << ".7";
        // An empty total gives "0" at the dwellings' share but an empty text at the hospital's.
        QTest::newRow("dwellings, empty") << "住宅、集体宿舍、招待所、旅馆"
                                          << ""
                                          << "0";
        // A negative total is not refused here; it keeps its sign, so -150 times 0.7 gives -105.
        QTest::newRow("dwellings -150") << "住宅、集体宿舍、招待所、旅馆"
                                        << "-150"
                                        << "-105";
        // Every type reads the total by its number, the hospital's share of 1 too.
        QTest::newRow("hospital 0150") << "医院、疗养院、幼儿园"
                                       << "0150"
                                       << "150";
        // The trailing 人 does not stop the total being read, and the hospital's share of 1 returns
        // the number itself.
        QTest::newRow("hospital 150人") << "医院、疗养院、幼儿园"
                                        << "150人"
                                        << "150";
        QTest::newRow("hospital, empty") << "医院、疗养院、幼儿园"
                                         << ""
                                         << "";
        QTest::newRow("offices") << "办公楼、教学楼、工业企业生活间"
                                 << "150"
                                 << "60";
        QTest::newRow("seats") << "公共食堂、影剧院、体育场、其它公共场所(按座位记)"
                               << "150人"
                               << "15";
    }

    void users() {
        QFETCH(QString, type);
        QFETCH(QString, total);
        // Compares the derived persons with the expected text exactly, so formatting counts as
        // much as the value.
        QTEST(septicTankUsers(*buildingShareOf(type), total), "users");
    }

    // The limit lies between 1999 and 2000. A trailing 人 does not hide a large number, and an
    // empty text is not flagged.
    void unrealPersons() {
        QVERIFY(!personsUnreal(u"1999"));
        QVERIFY(personsUnreal(u"2000"));
        QVERIFY(personsUnreal(u"2500人"));
        QVERIFY(!personsUnreal(u""));
        // Four building types exist, and the default one carries the share of 0.7 that only the
        // dwellings have among the rows above.
        QCOMPARE(buildingShares().size(), std::size_t{4});
        QCOMPARE(share(kDefaultBuildingType).share, 0.7);
    }

    // The smallest tank whose effective volume holds the volume: each tank up to its own
    // volume, the next one just above it (2, 4, 6, 9, 12, 16, 20, 25, 30, 40, 50, 75 and
    // 100 m3); nothing holds more than 100 m3.
    void volumeToTank_data() {
        QTest::addColumn<double>("volume");
        QTest::addColumn<int>("tank");  // 0: none, the guidance
        QTest::addColumn<int>("effective");
        // The effective volumes of tanks 1 to 13 in order, so index k holds tank k + 1.
        const int volumes[] = {2, 4, 6, 9, 12, 16, 20, 25, 30, 40, 50, 75, 100};
        for (int k = 0; k < 13; ++k) {
            const int v = volumes[k];
            const bool last = k == 12;
            // Each volume exactly is held by its own tank, and 0.001 more needs the next one. Past
            // tank 13 there is none, recorded as 0 and 0. For k = 3, 9 gives tank 4 of 9 m3 and
            // 9.001 gives tank 5 of 12 m3.
            QTest::addRow("%d", v) << double(v) << k + 1 << v;
            QTest::addRow("%d.001", v) << v + 0.001 << (last ? 0 : k + 2) << (last ? 0 : volumes[k + 1]);
        }
        // Values between two sizes go up: 4.4 is above 4, so tank 3 of 6 m3 holds it, and 2.5
        // takes tank 2 of 4 m3.
        QTest::newRow("4.4") << 4.4 << 3 << 6;
        QTest::newRow("2.5") << 2.5 << 2 << 4;
        QTest::newRow("100.4") << 100.4 << 0 << 0;
        QTest::newRow("0.3") << 0.3 << 1 << 2;
        // Zero and negative volumes are not refused here; they take tank 1 like any small volume.
        QTest::newRow("0") << 0.0 << 1 << 2;
        QTest::newRow("negative") << -12.0 << 1 << 2;
        // A volume far past the table gives no tank rather than failing.
        QTest::newRow("several thousand million") << 4.2e9 << 0 << 0;
    }

    void volumeToTank() {
        QFETCH(double, volume);
        QFETCH(int, tank);
        // A null pointer means no tank holds the volume; it is mapped to 0 so that the data rows
        // can state that case.
        const SepticTank *t = septicTankFor(volume);
        QCOMPARE(t ? t->number : 0, tank);
        QTEST(t ? t->volume : 0, "effective");
    }

    void table() {
        // tanks[i] is tank i + 1. The dimension fields are C strings, with a null pointer where a
        // set has no entry.
        const auto tanks = septicTankTable();
        QCOMPARE(tanks.size(), std::size_t{13});
        QCOMPARE(QString::fromUtf8(tanks[0].concreteWet.l), QStringLiteral("2.9"));
        QCOMPARE(QString::fromUtf8(tanks[11].concreteWet.l3), QStringLiteral("12.00"));
        // Tanks 12 and 13 (indexes 11 and 12) have no dry brick dimensions; modelCodes_data covers
        // what the dry rows of those tanks give instead.
        QVERIFY(!tanks[11].dry.l);
        QVERIFY(!tanks[12].dry.l);
        // The volumes must rise strictly, which the boundary rows of volumeToTank_data assume when
        // each value just over one size expects the next tank.
        for (std::size_t i = 0; i + 1 < tanks.size(); ++i) QVERIFY(tanks[i].volume < tanks[i + 1].volume);
    }

    // V = N′·q·t/24/1000 + N′·a·t1·(1 − 0.95)·0.8·1.2/(1 − 0.9)/1000.
    void volume() {
        // 105·200·12/24/1000 = 10.5; 105·0.7·180·0.05·0.96/0.1/1000 = 6.3504.
        QCOMPARE(septicTankVolume(105, 200, 0.7, 12, 180), 16.8504);
        // Soil only: 105·25·12/24/1000 = 1.3125; 105·0.4·180·0.05·0.96/0.1/1000 = 3.6288.
        QVERIFY(std::fabs(septicTankVolume(105, 25, 0.4, 12, 180) - 4.9413) < 1e-12);
    }

    // Each row fixes the tank by number and checks the code and four dimensions. In the brick
    // codes F comes with cover, Q with vehicles and S with groundwater, so none ticked gives the
    // bare Z1-2. The concrete codes carry A for low inlet and B for high, then 11 with vehicles
    // and groundwater and 00 without either. In these rows the cover box leaves the concrete code
    // unchanged.
    void modelCodes_data() {
        QTest::addColumn<TankStructure>("structure");
        QTest::addColumn<bool>("cover");
        QTest::addColumn<bool>("vehicles");
        QTest::addColumn<bool>("groundwater");
        QTest::addColumn<int>("tank");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QStringList>("dimensions");
        QTest::newRow("brick, all ticked") << TankStructure::Brick << true << true << true << 7 << "Z7-20SQF"
                                           << QStringList{"7.12", "3.88", "6.72", "3.48"};
        QTest::newRow("brick, none ticked") << TankStructure::Brick << false << false << false << 1 << "Z1-2"
                                            << QStringList{"3.27", "1.63", "2.87", "1.23"};
        QTest::newRow("brick, cover only") << TankStructure::Brick << true << false << false << 4 << "Z4-9F"
                                           << QStringList{"5.38", "2.64", "4.98", "2.24"};
        QTest::newRow("concrete high") << TankStructure::ConcreteHighInlet << true << true << true << 7 << "7-20B11"
                                       << QStringList{"7.15", "3.10", "5.80", "2.90"};
        QTest::newRow("concrete low, dry, no vehicles")
            << TankStructure::ConcreteLowInlet << true << false << false << 7 << "7-20A00"
            << QStringList{"6.88", "3.64", "6.48", "3.24"};
        QTest::newRow("concrete tank 1 with groundwater") << TankStructure::ConcreteLowInlet << false << true << true
                                                          << 1 << "1-2A11" << QStringList{"2.9", "1.35", "2.7", "1.15"};
        // Tanks 12 and 13 keep the set of their structure without groundwater too.
        QTest::newRow("tank 12, brick, dry") << TankStructure::Brick << true << true << false << 12 << "Z12-75QF"
                                             << QStringList{"13.32", "3.88", "12.92", "3.48"};
        QTest::newRow("tank 13, concrete, dry") << TankStructure::ConcreteHighInlet << true << false << false << 13
                                                << "13-100B00" << QStringList{"14.55", "3.70", "13.20", "3.50"};
    }

    void modelCodes() {
        QFETCH(TankStructure, structure);
        QFETCH(bool, cover);
        QFETCH(bool, vehicles);
        QFETCH(bool, groundwater);
        QFETCH(int, tank);
        // The table is indexed from zero, so tank n sits at n - 1.
        const SepticTank &t = septicTankTable()[static_cast<std::size_t>(tank - 1)];
        // TankOptions takes structure, cover, vehicles and groundwater in that order, matching the
        // data columns.
        const TankOptions o{structure, cover, vehicles, groundwater};
        QTEST(septicTankModel(t, o), "model");
        const TankDimensions &d = septicTankDimensions(t, o);
        // The dimensions are compared as text, so "3.10" and "3.1" would differ.
        QTEST((QStringList{d.l, d.b, d.l3, d.b3}), "dimensions");
    }

    // The dialog's defaults: 105 persons, 200 L, combined, 12 h, 180 days, brick, all
    // three boxes ticked; V 16.8504 takes tank 7 of 20 m3.
    void defaultsGiveTankSeven() {
        // With the defaults V = 16.8504. The shown volume is rounded to three decimals with
        // trailing zeros dropped, so 16.850 becomes "16.85".
        const SepticTankOutcome out = computeSepticTank(defaults());
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Result);
        QCOMPARE(out.volume, QStringLiteral("16.85"));
        // A tank text has eight lines: the chosen tank's effective volume, the model code, the
        // drawing set (02S701 for brick), a header and the four dimensions.
        QCOMPARE(lines(out.text), (QStringList{"选择化粪池的有效容积为：20m3", "化粪池的型号为:Z7-20SQF",
                                               "标准图集:02S701", "外形尺寸:", "化粪池底板的长(L):7.12m", "宽(B):3.88m",
                                               "化粪池池身的长(L3):6.72m", "宽(B3):3.48m"}));
        QVERIFY(!out.text.endsWith(QStringLiteral("\r\n")));
    }

    void concreteLowInletDry() {
        SepticTankInput in = defaults();
        // With cover ticked, no vehicles and no groundwater, the code becomes A00 and the drawing
        // set becomes the concrete one, 03S702.
        in.options = {TankStructure::ConcreteLowInlet, true, false, false};
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(lines(out.text), (QStringList{"选择化粪池的有效容积为：20m3", "化粪池的型号为:7-20A00",
                                               "标准图集:03S702", "外形尺寸:", "化粪池底板的长(L):6.88m", "宽(B):3.64m",
                                               "化粪池池身的长(L3):6.48m", "宽(B3):3.24m"}));
    }

    // Persons are set directly rather than derived from the design total, which stays at 150. The
    // shown volume also drops a leading zero, so 0.112336 becomes ".112".
    void inputsOfTheVolume_data() {
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<int>("discharge");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("first");
        // One person of a dwelling: 0.7·200·12/24/1000 + 0.7·0.7·180·0.05·0.96/0.1/1000 = 0.112336.
        QTest::newRow("N 1, below half a m3") << ".7"
                                              << "200" << 0 << 12 << 180 << ".112"
                                              << "选择化粪池的有效容积为：2m3";
        // Soil only takes 25 L and 0.4 L whatever the quota box holds: V = 4.9413.
        QTest::newRow("soil only") << "105"
                                   << "abc" << 1 << 12 << 180 << "4.941"
                                   << "选择化粪池的有效容积为：6m3";
        // Blanks around a number are trimmed before it is read.
        QTest::newRow("blanks around the numbers") << " 105 "
                                                   << " 200" << 0 << 12 << 180 << "16.85"
                                                   << "选择化粪池的有效容积为：20m3";
        // 39 persons of a dwelling, 27.3 using the fixtures: 27.3·200·12/24/1000 = 2.73 plus
        // 27.3·0.7·180·0.05·0.96/0.1/1000 = 1.651104, V 4.381104: the 4 m3 tank is too
        // small, the 6 m3 tank holds it. 22 persons (15.4): 1.54 + 0.931392 = 2.471392,
        // the 4 m3 tank.
        QTest::newRow("39 persons") << "27.3"
                                    << "200" << 0 << 12 << 180 << "4.381"
                                    << "选择化粪池的有效容积为：6m3";
        QTest::newRow("22 persons") << "15.4"
                                    << "200" << 0 << 12 << 180 << "2.471"
                                    << "选择化粪池的有效容积为：4m3";
        // 105·200·24/24/1000 = 21, plus 105·0.7·90·0.05·0.96/0.1/1000 = 3.1752, gives V 24.1752.
        // It is shown as "24.175" and held by the 25 m3 tank.
        QTest::newRow("24 h, 90 days") << "105"
                                       << "200" << 0 << 24 << 90 << "24.175"
                                       << "选择化粪池的有效容积为：25m3";
    }

    void inputsOfTheVolume() {
        QFETCH(QString, users);
        QFETCH(QString, quota);
        QFETCH(int, discharge);
        QFETCH(int, hours);
        QFETCH(int, days);
        SepticTankInput in = defaults();
        in.users = users;
        in.quota = quota;
        // 0 selects combined discharge and 1 soil only, as the rows' volumes show.
        in.discharge = static_cast<Discharge>(discharge);
        in.retentionHours = hours;
        in.cleaningDays = days;
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Result);
        QTEST(out.volume, "volume");
        QTEST(lines(out.text).first(), "first");
    }

    // 700 persons, 200 L, 36 h, 360 days: V = 210 + 84.672 = 294.672 m3.
    void guidanceAboveTheLargestTank_data() {
        QTest::addColumn<TankStructure>("structure");
        QTest::addColumn<QString>("set");
        // Brick rows cite drawing set 02S701 and concrete ones 03S702, as the tank texts do.
        QTest::newRow("brick") << TankStructure::Brick << "02S701";
        QTest::newRow("concrete") << TankStructure::ConcreteHighInlet << "03S702";
    }

    // Above the largest tank the outcome is still a Result, but its text gives the volume and
    // sizing guidance instead of a tank. The first of two compartments gets 294.672·0.75 =
    // 221.004, the first of three gets 294.672·0.6 = 176.8032, and each of the other two gets
    // 294.672·0.2 = 58.9344.
    void guidanceAboveTheLargestTank() {
        QFETCH(TankStructure, structure);
        QFETCH(QString, set);
        SepticTankInput in = defaults();
        // A total of 1000 stays below the 2000 that personsUnreal flags, and 700 is its share at
        // 0.7.
        in.designTotal = QStringLiteral("1000");
        in.users = QStringLiteral("700");
        in.retentionHours = 36;
        in.cleaningDays = 360;
        in.options.structure = structure;
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Result);
        // 294.672 already has three decimals, so it is shown in full.
        QCOMPARE(out.volume, QStringLiteral("294.672"));
        QCOMPARE(lines(out.text),
                 (QStringList{"计算化粪池的容积为：294.672m3", "",
                              "    化粪池的深度(水面至池底)不得小于1.3m，宽度不得小于0.75m，长度不得小于1.0m，"
                              "圆形化粪池直径不得小于1.0m；",
                              "    双格化粪池第一格的容量宜为计算总容量的75％,即:221.004m3,",
                              "    三格化粪池第一格的容量宜为总容量的60％,即:176.8032m3,第二格和第三格各宜为总容量的"
                              "20％,即:58.9344m3,其构造要求参阅国家标准图集" +
                                  set + ";"}));
    }

    // A design total, person count or quota that is missing or not a positive number is
    // named in its message and chooses no tank.
    void noTank_data() {
        // focus holds, as an int, the SepticTankField that should take the input focus.
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("users");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<int>("discharge");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("focus");
        constexpr int total = int(SepticTankField::DesignTotal);
        constexpr int users = int(SepticTankField::Users);
        constexpr int quota = int(SepticTankField::Quota);
        // One refused box gives its own message alone. Two or more give a header line and then one
        // line per box, joined with \n rather than CRLF.
        QTest::newRow("no design total") << ""
                                         << "105"
                                         << "200" << 0 << "请输入真实的设计总人数" << total;
        QTest::newRow("design total in words") << "一百五十"
                                               << "105"
                                               << "200" << 0 << "请输入真实的设计总人数" << total;
        // A blank quota is refused even under soil only, though soil only accepts a non-numeric
        // quota (see the "abc" row of inputsOfTheVolume_data).
        QTest::newRow("no quota") << "150"
                                  << "105"
                                  << "" << 0 << "请输入“污水定额”" << quota;
        QTest::newRow("no quota, soil only") << "150"
                                             << "105"
                                             << "" << 1 << "请输入“污水定额”" << quota;
        // Every box that gives no tank is named in the one box; the first takes the focus.
        QTest::newRow("negative total")
            << "-150"
            << "-105"
            << "200" << 0 << "以下输入数据有误，未计算：\n请输入真实的设计总人数\n请输入真实的实际使用人数" << total;
        // Zero counts as not positive for both person boxes.
        QTest::newRow("no persons") << "0"
                                    << "0"
                                    << "200" << 0
                                    << "以下输入数据有误，未计算：\n请输入真实的设计总人数\n请输入真实的实际使用人数"
                                    << total;
        // The quota's line comes first and takes the focus, ahead of the design total and the
        // persons.
        QTest::newRow("everything") << "abc"
                                    << ""
                                    << "-2" << 0
                                    << "以下输入数据有误，未计算：\n请输入“污水定额”\n请输入真实的设计总人数\n"
                                       "请输入真实的实际使用人数"
                                    << quota;
        // A number that runs on, or one no volume is formed from to a figure, is named in
        // the input rule's words.
        QTest::newRow("persons 10,5") << "150"
                                      << "10,5"
                                      << "200" << 0
                                      << "实际使用人数应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）"
                                      << users;
        QTest::newRow("persons emptied") << "150"
                                         << ""
                                         << "200" << 0 << "请输入真实的实际使用人数" << users;
        // Quotas must lie between 0.001 and 100000 in absolute value. Outside that range, the
        // message states the bound rather than asking for the box again.
        QTest::newRow("quota 1e-300") << "150"
                                      << "105"
                                      << "1e-300" << 0 << "污水定额的数值太小，无法计算（应不小于0.001）"
                                      << quota;
        QTest::newRow("quota 1e308") << "150"
                                     << "105"
                                     << "1e308" << 0 << "污水定额的数值太大，无法计算（绝对值应不大于100000）" << quota;
        // A quota of 0 is asked for again like a blank one, not reported as too small.
        QTest::newRow("quota 0") << "150"
                                 << "105"
                                 << "0" << 0 << "请输入“污水定额”" << quota;
        // Persons are bounded at 1000000000 in absolute value.
        QTest::newRow("persons 1e308") << "150"
                                       << "1e308"
                                       << "200" << 0 << "实际使用人数的数值太大，无法计算（绝对值应不大于1000000000）"
                                       << users;
    }

    void noTank() {
        QFETCH(QString, total);
        QFETCH(QString, users);
        QFETCH(QString, quota);
        QFETCH(int, discharge);
        QFETCH(QString, message);
        SepticTankInput in = defaults();
        in.designTotal = total;
        in.users = users;
        in.quota = quota;
        in.discharge = static_cast<Discharge>(discharge);
        const SepticTankOutcome out = computeSepticTank(in);
        // A refused input carries no text or volume, only the message with its title and the
        // focus.
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Message);
        QCOMPARE(out.text, QString());
        QCOMPARE(out.volume, QString());
        // QCOMPARE returns from the test on its first failure, so message is dereferenced only
        // after the outcome is confirmed to be a Message.
        QCOMPARE(out.message->text, message);
        QCOMPARE(out.message->title, QStringLiteral("提示"));
        QTEST(int(out.focus), "focus");
    }

    // Each box with every text the input rule names where the value lies outside what
    // the box can mean: the message names the box, which takes the focus, and no tank.
    void everyBoxNamed_data() {
        // Each of the three boxes is tried with every text in test::kNamedTexts while the other
        // two keep their defaults, giving three rows per text.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        const int fields[] = {int(SepticTankField::Quota), int(SepticTankField::DesignTotal),
                              int(SepticTankField::Users)};
        const char *names[] = {"污水定额", "设计总人数", "实际使用人数"};
        for (int i = 0; i < 3; ++i)
            for (const test::TriedText &t : test::kNamedTexts)
                QTest::addRow("%s %s", names[i], t.name) << fields[i] << QString::fromUtf8(t.text);
    }

    void everyBoxNamed() {
        QFETCH(int, field);
        QFETCH(QString, text);
        SepticTankInput in = defaults();
        // A conditional expression over the members yields an lvalue, so the next line assigns the
        // chosen box in place.
        const auto f = static_cast<SepticTankField>(field);
        (f == SepticTankField::Quota ? in.quota : f == SepticTankField::DesignTotal ? in.designTotal : in.users) = text;
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Message);
        // Each box has its own InputSpec. The message need only contain the box's name, since the
        // rest varies with the text tried.
        const InputSpec &spec = f == SepticTankField::Quota         ? kSepticQuotaInput
                                : f == SepticTankField::DesignTotal ? kSepticTotalInput
                                                                    : kSepticUsersInput;
        QVERIFY2(out.message->text.contains(QString::fromUtf8(spec.name)), qPrintable(out.message->text));
        QCOMPARE(int(out.focus), field);
        QCOMPARE(out.text, QString());
    }

    // The sound forms give the tank the plain numbers give; a number followed by a unit
    // or a word is one ("105人", "200L").
    void soundForms_data() {
        // Each sound form is tried in the quota and persons boxes. Three unit forms follow by
        // hand, including one for the design total.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        for (const test::SoundForm &f : test::kSoundForms) {
            QTest::addRow("quota %s", f.name) << int(SepticTankField::Quota) << f.text << f.plain;
            QTest::addRow("persons %s", f.name) << int(SepticTankField::Users) << f.text << f.plain;
        }
        QTest::newRow("persons 105人") << int(SepticTankField::Users) << "105人"
                                       << "105";
        QTest::newRow("quota 200L") << int(SepticTankField::Quota) << "200L"
                                    << "200";
        QTest::newRow("total 150人") << int(SepticTankField::DesignTotal) << "150人"
                                     << "150";
    }

    void soundForms() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        // Returns a reference to the box the row names, so the same box gets the plain text first
        // and the form second.
        const auto box = [field](SepticTankInput &in) -> QString & {
            const auto f = static_cast<SepticTankField>(field);
            return f == SepticTankField::Quota         ? in.quota
                   : f == SepticTankField::DesignTotal ? in.designTotal
                                                       : in.users;
        };
        SepticTankInput in = defaults();
        box(in) = plain;
        // The plain form must itself give a tank; otherwise the equality checks below would prove
        // nothing.
        const SepticTankOutcome expected = computeSepticTank(in);
        QCOMPARE(expected.kind, SepticTankOutcome::Kind::Result);
        box(in) = text;
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Result);
        // The volume and the whole text must match, so the form changes neither the tank nor any
        // figure.
        QCOMPARE(out.volume, expected.volume);
        QCOMPARE(out.text, expected.text);
    }

    // The least design total, one person or seat, gives every building type persons the
    // volume takes (a tenth of one at the seats' share); a total below it is named with
    // its least, in its own line, and takes the focus.
    void leastDesignTotal_data() {
        // The persons one design person gives at each share: 0.7, 0.4, 0.1 and 1, each written
        // without a leading zero.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("users");
        QTest::newRow("dwellings") << "住宅、集体宿舍、招待所、旅馆"
                                   << ".7";
        QTest::newRow("offices") << "办公楼、教学楼、工业企业生活间"
                                 << ".4";
        QTest::newRow("seats") << "公共食堂、影剧院、体育场、其它公共场所(按座位记)"
                               << ".1";
        QTest::newRow("hospitals") << "医院、疗养院、幼儿园"
                                   << "1";
    }

    void leastDesignTotal() {
        QFETCH(QString, type);
        QFETCH(QString, users);
        SepticTankInput in = defaults();
        in.designTotal = QStringLiteral("1");
        const BuildingShare &building = *buildingShareOf(type);
        // Persons are derived from the total by the type's share, as in users(), before the whole
        // calculation runs.
        in.users = septicTankUsers(building, in.designTotal);
        QCOMPARE(in.users, users);
        const SepticTankOutcome out = computeSepticTank(in);
        QCOMPARE(out.kind, SepticTankOutcome::Kind::Result);
        QVERIFY(out.text.contains(QStringLiteral("化粪池的型号为:")));

        // Totals below 1 are refused with the total's least of 1. At the seats' share 0.5 also
        // gives persons of 0.05, below their least of 0.1, so the message may hold two lines and
        // is checked with contains.
        for (const char *total : {"0.01", "0.5"}) {
            in.designTotal = QString::fromLatin1(total);
            in.users = septicTankUsers(building, in.designTotal);
            const SepticTankOutcome refused = computeSepticTank(in);
            QCOMPARE(refused.kind, SepticTankOutcome::Kind::Message);
            QVERIFY2(refused.message->text.contains(QStringLiteral("设计总人数的数值太小，无法计算（应不小于1）")),
                     qPrintable(refused.message->text));
            QCOMPARE(refused.focus, SepticTankField::DesignTotal);
        }
        // With a valid total, persons of 0.05 alone are refused with their least of 0.1, the
        // seats' share of one person.
        in.designTotal = QStringLiteral("150");
        in.users = QStringLiteral("0.05");
        QCOMPARE(computeSepticTank(in).message->text,
                 QStringLiteral("实际使用人数的数值太小，无法计算（应不小于0.1）"));
    }

    // A total the calculation could not take gives no persons to show; a negative one
    // shows its negative share, which "计算--->" names.
    void personsOfATotalNotTaken_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("users");
        // A total that cannot be read, or that lies outside the range the calculation takes, gives
        // an empty persons text rather than a number.
        QTest::newRow("words") << "一百五十"
                               << "";
        QTest::newRow("runs on") << "1,500"
                                 << "";
        QTest::newRow("1e308") << "1e308"
                               << "";
        QTest::newRow("1e-300") << "1e-300"
                                << "";
        // Zero is read and gives "0", though computeSepticTank refuses it.
        QTest::newRow("0") << "0"
                           << "0";
        // Full-width digits are read as ordinary ones, so 150 gives 105.
        QTest::newRow("full-width") << "１５０"
                                    << "105";
    }

    void personsOfATotalNotTaken() {
        QFETCH(QString, total);
        QTEST(septicTankUsers(share(kDefaultBuildingType), total), "users");
        // A total with a comma inside it is not flagged as unreal, while full-width 2500 is read
        // and flagged.
        QVERIFY(!personsUnreal(u"2,500"));
        QVERIFY(personsUnreal(u"２５００"));
    }
};

// Runs the tests under a console application with no GUI.
QTEST_GUILESS_MAIN(TestSepticTank)
#include "test_septic_tank.moc"
