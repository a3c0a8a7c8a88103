// The water pipe-hydraulics tables and computation: size tables per material, velocity,
// Shevelev and Hazen-Williams unit loss, head loss, water hammer, and the velocity band.

#include "core/hydraulics/supply_pipe_table.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "core/water/water_hydraulics.h"
#include "core/water/water_hydraulics_tables.h"
#include "support/dialog_input_texts.h"

#include <QTest>

Q_DECLARE_METATYPE(quorvel::HydraulicsInput)

using namespace quorvel;

namespace {

HydraulicsInput flowOf(double q, bool perHour = false, double length = 10, LossFormula f = LossFormula::Shevelev,
                       HydraulicsMaterial m = HydraulicsMaterial::Steel) {
    const HydraulicsMaterialInfo &info = hydraulicsMaterialOf(m);
    HydraulicsInput in;
    in.flow = q;
    in.cubicMetresPerHour = perHour;
    in.length = length;
    in.formula = f;
    in.waveFactor = info.waveFactor;
    in.hazenC = info.hazenC;
    return in;
}

// The dialog's defaults as its boxes hold them, over the steel table.
WaterHydraulicsRun defaultRun(HydraulicsMaterial m = HydraulicsMaterial::Steel) {
    const HydraulicsMaterialInfo &info = hydraulicsMaterialOf(m);
    WaterHydraulicsRun run;
    run.boxes = {QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0.6"), QStringLiteral("1.8")};
    run.waveFactor = info.waveFactor;
    run.hazenC = info.hazenC;
    return run;
}

struct Grid {
    CalcSheet sheet{0};
    explicit Grid(HydraulicsMaterial m = HydraulicsMaterial::Steel) {
        setUpHydraulicsGrid(sheet);
        fillHydraulicsTable(sheet, m);
    }
    QStringList row(int r) const {
        return {sheet.text(r, kHydraulicsVelocity), sheet.text(r, kHydraulicsUnitLoss),
                sheet.text(r, kHydraulicsHeadLoss), sheet.text(r, kHydraulicsHammer)};
    }
};

}  // namespace

class TestWaterHydraulics : public QObject {
    Q_OBJECT

private slots:
    void materials_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("c");
        QTest::addColumn<bool>("outer");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("普通镀锌钢管") << 3 << 24 << 1 << 100 << true << "DN10"
                                      << "DN1000";
        QTest::newRow("加厚镀锌钢管") << 2 << 12 << 1 << 100 << true << "DN10"
                                      << "DN150";
        QTest::newRow("给水铸铁管") << 4 << 17 << 2 << 100 << false << "DN50"
                                    << "DN1000";
        QTest::newRow("铜管、不锈钢管") << 5 << 24 << 1 << 130 << true << "DN10"
                                        << "DN1000";
        QTest::newRow("各种塑料管、衬塑管") << 6 << 19 << 26 << 140 << true << "De20"
                                            << "De400";
    }

    void materials() {
        QFETCH(int, material);
        QFETCH(int, rows);
        const HydraulicsMaterialInfo &m = hydraulicsMaterialOf(static_cast<HydraulicsMaterial>(material));
        QCOMPARE(static_cast<int>(m.rows.size()), rows);
        QTEST(static_cast<int>(m.waveFactor), "k");
        QTEST(static_cast<int>(m.hazenC), "c");
        QTEST(m.hasOuter, "outer");
        QTEST(QString::fromUtf8(m.rows.front().label), "first");
        QTEST(QString::fromUtf8(m.rows.back().label), "last");

        Grid g(static_cast<HydraulicsMaterial>(material));
        for (int r = 1; r <= 24; ++r) QCOMPARE(g.sheet.rowHidden(r), r > std::max(rows, 12));
        QCOMPARE(g.sheet.colHidden(kHydraulicsOuter), !m.hasOuter);
    }

    void tableTexts() {
        const auto steel = hydraulicsMaterialOf(HydraulicsMaterial::Steel).rows;
        QCOMPARE(QString::fromUtf8(steel[6].calcInner), QStringLiteral("52.00"));
        QCOMPARE(QString::fromUtf8(steel[9].calcInner), QStringLiteral("105.00"));
        for (std::size_t i = 14; i < steel.size(); ++i)  // from DN300 on
            QCOMPARE(QString::fromUtf8(steel[i].inner), QString::fromUtf8(steel[i].calcInner));
        const auto thick = hydraulicsMaterialOf(HydraulicsMaterial::ThickenedSteel).rows;
        for (std::size_t i = 0; i < thick.size(); ++i)  // the outer diameters of the steel table
            QCOMPARE(QString::fromUtf8(thick[i].outer), QString::fromUtf8(steel[i].outer));
        const auto iron = hydraulicsMaterialOf(HydraulicsMaterial::CastIron).rows;
        QCOMPARE(QString::fromUtf8(iron[0].calcInner), QStringLiteral("49"));
        QCOMPARE(QString::fromUtf8(iron[16].inner), QStringLiteral("1000"));
        const auto plastic = hydraulicsMaterialOf(HydraulicsMaterial::Plastic).rows;
        for (const HydraulicsSizeRow &r : plastic) {
            QCOMPARE(QString::fromUtf8(r.inner), QString::fromUtf8(r.calcInner));
            QCOMPARE(QString::fromUtf8(r.label).mid(2) + QStringLiteral(".00"), QString::fromUtf8(r.outer));
        }
        QCOMPARE(QString::fromUtf8(plastic[9].label), QStringLiteral("De140"));
        QCOMPARE(QString::fromUtf8(plastic[12].outer), QStringLiteral("200.00"));
    }

    // The sizes the ladder of the water modules shares with these tables have the same bores.
    void boresAgreeWithTheSupplyLadder() {
        auto check = [](const auto &ladder, HydraulicsMaterial material) {
            QStringList mismatches;
            int shared = 0;
            for (const SupplyPipeSize &size : ladder)
                for (const HydraulicsSizeRow &row : hydraulicsMaterialOf(material).rows)
                    if (QString::fromUtf8(row.label) == QString::fromUtf8(size.label)) {
                        ++shared;
                        if (leadingNumber(QString::fromUtf8(row.calcInner)) != static_cast<double>(size.dj))
                            mismatches << QString::fromUtf8(row.label);
                    }
            return std::pair{shared, mismatches};
        };
        QCOMPARE(check(kDnLadder, HydraulicsMaterial::Steel), std::pair(13, QStringList{}));
        QCOMPARE(check(kDeLadder, HydraulicsMaterial::Plastic), std::pair(15, QStringList{}));
    }

    void shorterTablesKeepTheRowsBelowHidden() {
        Grid g;
        fillHydraulicsTable(g.sheet, HydraulicsMaterial::ThickenedSteel);
        QCOMPARE(g.sheet.text(13, 0), QStringLiteral("DN200"));
        QCOMPARE(g.sheet.text(24, kHydraulicsCalcInner), QStringLiteral("1000.00"));
        QVERIFY(g.sheet.rowHidden(13));
        fillHydraulicsTable(g.sheet, HydraulicsMaterial::CastIron);
        QVERIFY(g.sheet.isEmpty(17, kHydraulicsOuter));
        QCOMPARE(g.sheet.text(18, kHydraulicsOuter), QStringLiteral("478.00"));
        QVERIFY(!g.sheet.rowHidden(17));
        QVERIFY(g.sheet.rowHidden(18));
        fillHydraulicsTable(g.sheet, HydraulicsMaterial::Steel);
        QVERIFY(!g.sheet.rowHidden(24));
        QVERIFY(!g.sheet.colHidden(kHydraulicsOuter));
        QCOMPARE(g.sheet.text(1, kHydraulicsOuter), QStringLiteral("17.00"));
    }

    // Expected texts worked out by hand from the formulas (v rounded to 3 decimals, unit
    // loss to 8, hammer to 3; head loss is the shown unit loss times L).
    void rows_data() {
        QTest::addColumn<HydraulicsInput>("in");
        QTest::addColumn<QString>("calcInner");
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QStringList>("cells");
        const auto hw = LossFormula::HazenWilliams;
        const auto sh = LossFormula::Shevelev;
        QTest::newRow("DN50 high-velocity Shevelev")
            << flowOf(10) << "52.00"
            << "60.00" << QStringList{"4.709", "0.01107737", "0.1107737", "6.357"};
        QTest::newRow("DN100 low-velocity Shevelev")
            << flowOf(10) << "105.00"
            << "114.00" << QStringList{"1.155", "0.00026951", "0.0026951", "1.492"};
        QTest::newRow("DN1000 Shevelev") << flowOf(10) << "1000.00"
                                         << "1020.00" << QStringList{"0.013", "0.00000001", "0.0000001", "0.013"};
        QTest::newRow("DN50 Hazen-Williams") << flowOf(10, false, 10, hw) << "52.00"
                                             << "60.00" << QStringList{"4.709", "0.00748606", "0.0748606", "6.357"};
        QTest::newRow("DN100 Hazen-Williams") << flowOf(10, false, 10, hw) << "105.00"
                                              << "114.00" << QStringList{"1.155", "0.00024434", "0.0024434", "1.492"};
        QTest::newRow("DN1000 Hazen-Williams rounds to 0") << flowOf(10, false, 10, hw) << "1000.00"
                                                           << "1020.00" << QStringList{"0.013", "0", "0", "0.013"};
        QTest::newRow("36 m3/h is 10 L/s") << flowOf(36, true) << "52.00"
                                           << "60.00" << QStringList{"4.709", "0.01107737", "0.1107737", "6.357"};
        QTest::newRow("copper C 130") << flowOf(10, false, 10, hw, HydraulicsMaterial::CopperStainless) << "52.00"
                                      << "60.00" << QStringList{"4.709", "0.00460742", "0.0460742", "6.357"};
        QTest::newRow("plastic Shevelev") << flowOf(2, false, 25, sh, HydraulicsMaterial::Plastic) << "46.00"
                                          << "50.00" << QStringList{"1.203", "0.00084787", "0.02119675", "0.653"};
        QTest::newRow("plastic Hazen-Williams") << flowOf(2, false, 25, hw, HydraulicsMaterial::Plastic) << "46.00"
                                                << "50.00" << QStringList{"1.203", "0.00037164", "0.009291", "0.653"};
        // 1.2 m/s exactly takes the high-velocity form (the low one would give 0.00030846).
        QTest::newRow("1.2 m/s is high velocity") << flowOf(1.2 * 3.1415926 * 0.01 / 4 * 1000) << "100"
                                                  << "110" << QStringList{"1.2", "0.00030743", "0.0030743", "1.572"};
        // No flow: every value is a true 0, under both formulas.
        QTest::newRow("no flow, Shevelev") << flowOf(0) << "52.00"
                                           << "60.00" << QStringList{"0", "0", "0", "0"};
        QTest::newRow("no flow, Hazen-Williams") << flowOf(0, false, 10, hw) << "52.00"
                                                 << "60.00" << QStringList{"0", "0", "0", "0"};
        // Cast iron has no outer diameter, so no wall and no hammer.
        QTest::newRow("cast iron") << flowOf(10, false, 10, sh, HydraulicsMaterial::CastIron) << "49"
                                   << "" << QStringList{"5.303", "0.01517652", "0.1517652", "-"};
        QTest::newRow("no bore") << flowOf(10) << ""
                                 << "60.00" << QStringList{"-", "-", "-", "-"};
        QTest::newRow("outer equals bore") << flowOf(10) << "52"
                                           << "52" << QStringList{"4.709", "0.01107737", "0.1107737", "-"};
        QTest::newRow("negative flow has no Hazen-Williams loss")
            << flowOf(-10, false, 10, hw) << "52.00"
            << "60.00" << QStringList{"-4.709", "-", "-", "-6.357"};
    }

    void rows() {
        QFETCH(HydraulicsInput, in);
        QFETCH(QString, calcInner);
        QFETCH(QString, outer);
        QFETCH(QStringList, cells);
        const HydraulicsCells c = computeHydraulicsRow(in, calcInner, outer);
        QCOMPARE((QStringList{c.velocity, c.unitLoss, c.headLoss, c.hammer}), cells);
    }

    void wholeTable() {
        Grid litres;
        recomputeHydraulics(litres.sheet, flowOf(10));
        Grid hourly;
        recomputeHydraulics(hourly.sheet, flowOf(36, true));
        for (int r = 1; r <= 24; ++r) QCOMPARE(hourly.row(r), litres.row(r));
        QCOMPARE(litres.row(7), (QStringList{"4.709", "0.01107737", "0.1107737", "6.357"}));
        QCOMPARE(litres.sheet.text(1, kHydraulicsVelocity), QStringLiteral("96.275"));
        QCOMPARE(litres.sheet.text(24, kHydraulicsVelocity), QStringLiteral("0.013"));

        // Switching the formula changes the unit loss and head loss only.
        Grid hazen;
        recomputeHydraulics(hazen.sheet, flowOf(10, false, 10, LossFormula::HazenWilliams));
        for (int r = 1; r <= 24; ++r) {
            QCOMPARE(hazen.sheet.text(r, kHydraulicsVelocity), litres.sheet.text(r, kHydraulicsVelocity));
            QCOMPARE(hazen.sheet.text(r, kHydraulicsHammer), litres.sheet.text(r, kHydraulicsHammer));
        }
        QVERIFY(hazen.sheet.text(7, kHydraulicsUnitLoss) != litres.sheet.text(7, kHydraulicsUnitLoss));
    }

    void aCellThatCannotBeComputedNeverKeepsAnEarlierText() {
        Grid g;
        recomputeHydraulics(g.sheet, flowOf(10));
        recomputeHydraulics(g.sheet, flowOf(0));
        for (int r = 1; r <= 24; ++r) QCOMPARE(g.row(r), (QStringList{"0", "0", "0", "0"}));

        fillHydraulicsTable(g.sheet, HydraulicsMaterial::CastIron);
        recomputeHydraulics(g.sheet, flowOf(10, false, 10, LossFormula::Shevelev, HydraulicsMaterial::CastIron));
        for (int r = 1; r <= 17; ++r) QCOMPARE(g.sheet.text(r, kHydraulicsHammer), QStringLiteral("-"));
        // Hidden rows below still hold the steel sizes and are computed with them.
        QCOMPARE(g.sheet.text(18, kHydraulicsVelocity), QStringLiteral("0.061"));
        QVERIFY(g.sheet.text(18, kHydraulicsHammer) != QStringLiteral("-"));
    }

    void classes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::newRow("无") << "无"
                            << ""
                            << "";
        QTest::newRow("给水管") << "给水管"
                                << "0.6"
                                << "1.8";
        QTest::newRow("消火栓管") << "消火栓管"
                                  << "0.6"
                                  << "2.5";
        QTest::newRow("自动喷淋管") << "自动喷淋管"
                                    << "1.2"
                                    << "5.0";
        QTest::newRow("其他") << "其他"
                              << ""
                              << "";
    }

    void classes() {
        QFETCH(QString, name);
        const VelocityClass *c = velocityClassOf(waterVelocityClasses(), name);
        QVERIFY(c);
        QTEST(QString::fromUtf8(c->min ? c->min : ""), "min");
        QTEST(QString::fromUtf8(c->max ? c->max : ""), "max");
        QCOMPARE(waterVelocityClasses().size(), std::size_t{5});
        QVERIFY(!velocityClassOf(waterVelocityClasses(), u"别的"));
    }

    void band_data() {
        QTest::addColumn<bool>("off");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QList<int>>("inBand");
        // Velocities of rows 1 to 24 at 10 L/s in steel: 96.275 58.523 31.05 18.835 10.544
        // 7.958 4.709 2.836 2.015 1.155 0.753 0.53 0.325 0.2 0.137 0.1 0.077 0.061 0.049
        // 0.034 0.026 0.02 0.016 0.013.
        QTest::newRow("给水管") << false << 0.6 << 1.8 << QList<int>{10, 11};
        QTest::newRow("limits are inclusive") << false << 0.753 << 1.155 << QList<int>{10, 11};
        QTest::newRow("just outside") << false << 0.754 << 1.154 << QList<int>{};
        QTest::newRow("rows 20 to 24") << false << 0.0 << 0.034 << QList<int>{20, 21, 22, 23, 24};
        QTest::newRow("自动喷淋管") << false << 1.2 << 5.0 << QList<int>{7, 8, 9};
        QTest::newRow("无 paints white") << true << 0.0 << 100.0 << QList<int>{};
    }

    void band() {
        QFETCH(bool, off);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QList<int>, inBand);
        Grid g;
        recomputeHydraulics(g.sheet, flowOf(10));
        paintVelocityBand(g.sheet, waterBandArea(), off, min, max);
        for (int r = 1; r <= 24; ++r) {
            const Rgb expected = off ? WhiteCellColor : inBand.contains(r) ? InBandColor : ToolGridGrey;
            for (int c = 1; c <= 7; ++c) QCOMPARE(g.sheet.background(r, c), std::optional<Rgb>(expected));
            QCOMPARE(g.sheet.background(r, 0), std::optional<Rgb>());  // the fixed column keeps its colour
        }
    }

    void rowWithoutVelocityIsNeverInTheBand() {
        Grid g;
        g.sheet.setText(3, kHydraulicsCalcInner, {});
        recomputeHydraulics(g.sheet, flowOf(0));
        paintVelocityBand(g.sheet, waterBandArea(), false, 0, 1);
        QCOMPARE(g.sheet.background(3, 1), std::optional<Rgb>(ToolGridGrey));
        QCOMPARE(g.sheet.background(4, 1), std::optional<Rgb>(InBandColor));
    }

    // Each box of a run with every text the input rule names, where the value lies outside
    // what the box can mean (a least velocity of 0 is a band): the one box names it by its
    // label, and no result cell is left, nor a row in the band.
    void boxNotTaken_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (int b = 0; b < WaterHydraulicsBox::Count; ++b)
            for (const test::TriedText &t : test::kNamedTexts) {
                if (b == WaterHydraulicsBox::BandMin && QByteArrayView(t.text) == "0") continue;
                QTest::addRow("%s %s", kWaterHydraulicsInputs[static_cast<std::size_t>(b)].name, t.name)
                    << b << QString::fromUtf8(t.text);
            }
    }

    void boxNotTaken() {
        QFETCH(int, box);
        QFETCH(QString, text);
        Grid g;
        WaterHydraulicsRun run = defaultRun();
        QVERIFY(!runWaterHydraulics(g.sheet, run));  // an earlier table
        run.boxes[static_cast<std::size_t>(box)] = text;
        const std::optional<CalcMessage> m = runWaterHydraulics(g.sheet, run);
        QVERIFY(m);
        const QString name = QString::fromUtf8(kWaterHydraulicsInputs[static_cast<std::size_t>(box)].name);
        QVERIFY2(m->text.startsWith(name), qPrintable(m->text));
        QCOMPARE(m->title, QStringLiteral("提示"));
        for (int r = 1; r <= 24; ++r) {
            QCOMPARE(g.row(r), QStringList(4, QString()));
            QCOMPARE(g.sheet.background(r, 1), std::optional<Rgb>(ToolGridGrey));
        }
    }

    // The sound forms of a number compute as the plain number does, in every box.
    void soundForms_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        for (int b = 0; b < WaterHydraulicsBox::Count; ++b)
            for (const test::SoundForm &f : test::kSoundForms)
                QTest::addRow("%s %s", kWaterHydraulicsInputs[static_cast<std::size_t>(b)].name, f.name)
                    << b << QString::fromUtf8(f.text) << QString::fromUtf8(f.plain);
    }

    void soundForms() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        Grid typed, expected;
        WaterHydraulicsRun run = defaultRun();
        run.boxes[static_cast<std::size_t>(box)] = plain;
        QVERIFY(!runWaterHydraulics(expected.sheet, run));
        run.boxes[static_cast<std::size_t>(box)] = text;
        QVERIFY(!runWaterHydraulics(typed.sheet, run));
        for (int r = 1; r <= 24; ++r) {
            QCOMPARE(typed.row(r), expected.row(r));
            QCOMPARE(typed.sheet.background(r, 1), expected.sheet.background(r, 1));
        }
        QCOMPARE(run.boxes[static_cast<std::size_t>(box)], text);  // read, never rewritten
    }

    // One box names every box the run cannot take, a line each, in the dialog's order.
    void oneBoxForEveryBox() {
        Grid g;
        WaterHydraulicsRun run = defaultRun();
        run.boxes = {QStringLiteral("二百"), QStringLiteral("-5"), QStringLiteral("12。5"), QStringLiteral("1e308")};
        QCOMPARE(runWaterHydraulics(g.sheet, run)->text,
                 QStringLiteral("以下输入数据有误，未计算：\n"
                                "流量(Q)应为大于0的数字\n"
                                "管长(L)应为大于0的数字\n"
                                "速度显亮范围的最小值应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）\n"
                                "速度显亮范围的最大值的数值太大，无法计算（绝对值应不大于1000000000）"));
        // Without a band ("无") its boxes are not read.
        run.boxes[WaterHydraulicsBox::Flow] = QStringLiteral("10");
        run.boxes[WaterHydraulicsBox::Length] = QStringLiteral("10");
        run.bandOff = true;
        QVERIFY(!runWaterHydraulics(g.sheet, run));
        QCOMPARE(g.row(7), (QStringList{"4.709", "0.01107737", "0.1107737", "6.357"}));
        QCOMPARE(g.sheet.background(7, 1), std::optional<Rgb>(WhiteCellColor));
    }

    // From the smallest to the largest flow and length every cell of every material is a
    // figure without an exponent, under both formulas and in both units; the smallest
    // bore shows a velocity. Only cast iron, without a wall, has no hammer.
    void extremesStayFigures_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("perHour");
        QTest::addColumn<QString>("length");
        QTest::newRow("largest flow and length") << "1e5" << false << "1e5";
        QTest::newRow("largest flow per hour") << "1e5" << true << "1e5";
        QTest::newRow("smallest flow and length") << "0.01" << false << "0.001";
        QTest::newRow("smallest flow per hour") << "0.01" << true << "0.001";
    }

    void extremesStayFigures() {
        QFETCH(QString, flow);
        QFETCH(bool, perHour);
        QFETCH(QString, length);
        for (const HydraulicsMaterialInfo &m : hydraulicsMaterials())
            for (const LossFormula f : {LossFormula::Shevelev, LossFormula::HazenWilliams}) {
                Grid g(m.material);
                WaterHydraulicsRun run = defaultRun(m.material);
                run.boxes[WaterHydraulicsBox::Flow] = flow;
                run.boxes[WaterHydraulicsBox::Length] = length;
                run.cubicMetresPerHour = perHour;
                run.formula = f;
                QVERIFY(!runWaterHydraulics(g.sheet, run));
                for (int r = 1; r <= static_cast<int>(m.rows.size()); ++r) {
                    const QStringList cells = g.row(r);
                    for (qsizetype c = 0; c < cells.size(); ++c) {
                        if (c == 3 && !m.hasOuter) {
                            QCOMPARE(cells[c], QStringLiteral("-"));
                            continue;
                        }
                        QVERIFY2(!cells[c].isEmpty() && cells[c] != u"-" && !cells[c].contains(u'E'),
                                 qPrintable(QStringLiteral("%1 row %2: %3")
                                                .arg(QString::fromUtf8(m.caption))
                                                .arg(r)
                                                .arg(cells[c])));
                    }
                }
                QVERIFY(leadingNumber(g.sheet.text(1, kHydraulicsVelocity)) > 0);
            }
    }

    void colours() {
        // &HDFDFDF and &HE0E0FF are blue-green-red.
        QCOMPARE(ToolGridGrey, (Rgb{223, 223, 223}));
        QCOMPARE(InBandColor, (Rgb{255, 224, 224}));
    }
};

QTEST_GUILESS_MAIN(TestWaterHydraulics)
#include "test_water_hydraulics.moc"
