// The heat-loss mode of both hot-water sheets: the worked rows of DN20 and DN25 with the
// circulation flow in L/s, a two-segment loop computed by hand from the code's formulas,
// the insulation coefficient's two ends, refused rows, the hydraulic mode after a
// heat-loss run, the clean-up of unused rows and the messages of the passes.

#include "core/hotwater/heat_loss.h"
#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_messages.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "core/sheets/number_text.h"
#include "core/water/water_sheet_fixture.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace quorvel;
using namespace quorvel::test;
using P = HotProbabilityCol;
using E = HotEquivalentCol;

namespace {

const QString kSteel = QStringLiteral("普通钢管、铸铁管");

HeatLossParams heatLoss() {
    HeatLossParams p;
    p.heatLossMode = true;
    return p;
}

// Each row's length as the run reads it before anything is computed, for the passes.
SupplyRows lengthsOf(const CalcSheet &s, const HotSheetColumns &cols) {
    InputCheck check;
    SupplyRows rows(static_cast<std::size_t>(s.lastRow()) + 1);
    for (int r = 1; r <= s.lastRow(); ++r)
        rows[static_cast<std::size_t>(r)].length =
            check.cell(s, r, cols.length, cols.inputs.heat.length, 0).value_or(0);
    return rows;
}

// The passes after the row pass, with the panel and the rows read as the run reads them.
CalcMessages runPasses(CalcSheet &s, const HotSheetColumns &cols, const HeatLossParams &p,
                       SupplyPipeMaterial material) {
    return runHeatLossPasses(s, cols, p, heatLossValues(p, cols.inputs.heat), material, lengthsOf(s, cols));
}

// Sheet 5 as the row pass leaves two segments of 10 m sized DN20 and DN25 (a size that
// the probability method's own flows never reach, so the cells are laid out here).
void layOutProbabilityRows(CalcSheet &s, const HeatLossParams &p, const QStringList &sizes) {
    const auto &cols = kHotProbabilityLayout;
    for (int k = 0; k < sizes.size(); ++k) {
        const int r = k + 1;
        s.setText(r, P::Start, QString::number(r));
        s.setText(r, P::End, QString::number(r + 1));
        s.setText(r, P::Units, QStringLiteral("1"));
        s.setText(r, P::Size, sizes[k]);
        s.setText(r, P::Length, QStringLiteral("10"));
        const HeatLossValues values = heatLossValues(p, cols.inputs.heat);
        writeTemperatureDefaults(s, r, cols, p, values);
        writeCircumference(s, r, cols, values,
                           *findHotSupplyPipe(sizes[k], SupplyPipeMaterial::Steel, HotLadder::Probability));
        QVERIFY(!writeSurface(s, r, cols, p.heatLossMode, lengthsOf(s, cols)[static_cast<std::size_t>(r)].length));
    }
}

// Sheet 6 with segments "start,end,units,length".
void typeEquivalent(CalcSheet &sheet, const QStringList &rows) {
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u',');
        const int r = static_cast<int>(k) + 1;
        for (int i = 0; i < 3; ++i) sheet.setText(r, E::Start + i, cells.value(i));
        sheet.setText(r, E::Length, cells.value(3));
    }
}

HotEquivalentParams equivalent(const HeatLossParams &heat) {
    HotEquivalentParams p;
    p.heat = heat;
    return p;
}

}  // namespace

class TestHeatLoss : public QObject {
    Q_OBJECT

private slots:
    // The formulas: the circumference of the insulation, the loss through its surface,
    // and the flow that carries a loss in kJ/h at the drop between the two temperatures.
    void formulas() {
        QCOMPARE(numberText(insulatedCircumference(0.025, 0.01525)), QStringLiteral(".2049889"));
        QCOMPARE(numberText(insulatedCircumference(0.025, 0.0235)), QStringLiteral(".2309071"));
        // (0.02675 + 0.05)·π·10·41.9·0.3·32.35
        QCOMPARE(roundHalfEven(segmentHeatLoss(26.75, 0.025, 10, 0.7, 32.35), 3), 980.478);
        // A bare pipe: 0.02675·π·10·41.9·32.35; a perfect insulation loses nothing.
        QCOMPARE(roundHalfEven(segmentHeatLoss(26.75, 0.025, 10, 0, 32.35), 3), 1139.1);
        QCOMPARE(segmentHeatLoss(26.75, 0.025, 10, 1, 32.35), 0.0);
        // 980.478 kJ/h over 10 ℃ is 980.478 / 4.19 / 10 = 23.4 L/h, 0.0065 L/s.
        QCOMPARE(roundHalfEven(*circulationFlow(980.478f, 60, 50), 4), 0.0065);
        QVERIFY(!circulationFlow(980.478f, 55, 55));
    }

    // Sheet 5, heat-loss mode, steel, the panel at its start values, empty η and tj cells:
    //   vvvv (2·0.025 + 0.01525)·π = 0.2049889 and (2·0.025 + 0.0235)·π = 0.2309071;
    //   f 2.049889 and 2.309071, F 4.35896, k = 10/F = 2.294125;
    //   row 1: tz 50 + 4.7027 = 54.7, tm 52.35, Δt 32.35, qs 980.478;
    //   row 2: tz 54.7 + 5.2973 = 60, tm 57.35, Δt 37.35, qs 1231.579;
    //   qx 980.478/(3600·4.19·10) = 0.0065 and 2212.057/150840 = 0.0147 L/s
    //   (as m³/h these would be the 0.023 and 0.053 that a column in L/s must not show).
    void probabilitySheet() {
        auto sheet = setUpSheet(5);
        layOutProbabilityRows(*sheet, heatLoss(), {"DN20", "DN25"});
        QCOMPARE(rowTexts(*sheet, 1, P::Circumference, P::Surface), (QStringList{"0.2049889", "2.049889"}));
        QCOMPARE(rowTexts(*sheet, 2, P::Circumference, P::Surface), (QStringList{"0.2309071", "2.309071"}));
        QCOMPARE(runPasses(*sheet, kHotProbabilityLayout, heatLoss(), SupplyPipeMaterial::Steel), CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, P::Insulation, P::CirculationFlow),
                 (QStringList{"0.7", "50(℃)", "54.7", "52.35", "20", "32.35", "980.478", "0.0065"}));
        QCOMPARE(rowTexts(*sheet, 2, P::Insulation, P::CirculationFlow),
                 (QStringList{"0.7", "54.7", "60", "57.35", "20", "37.35", "1231.579", "0.0147"}));
        // The row below the last segment, which holds no end node, keeps nothing.
        QCOMPARE(rowTexts(*sheet, 3, P::Start, P::Surface), QStringList(P::Surface, QString()));
    }

    // The same rows on sheet 6, through the whole calculation (Ng 0.5 and 1: 0.1 and
    // 0.2 L/s, DN20 and DN25): vvvv to 2 decimals, 0.2 and 0.23; f 2 and 2.3, k 2.3255813;
    //   row 1: tz 54.65, tm 52.325, Δt 32.325, qs 979.72, qx 0.0065;
    //   row 2: tz 60, tm 57.325, Δt 37.325, qs 1230.755, qx 0.0147.
    void equivalentSheet() {
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.5,10", "2,3,0.5,10"});
        sheet->setText(3, E::Start, QStringLiteral("3"));  // chained below the last segment
        QCOMPARE(runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, E::Size, E::Size), QStringList{"DN20"});
        QCOMPARE(rowTexts(*sheet, 2, E::Size, E::Size), QStringList{"DN25"});
        QCOMPARE(rowTexts(*sheet, 1, E::Insulation, E::Surface),
                 (QStringList{"0.7", "50(℃)", "54.65", "52.325", "20", "32.325", "979.72", "0.0065", "0.2", "2"}));
        QCOMPARE(rowTexts(*sheet, 2, E::Insulation, E::Surface),
                 (QStringList{"0.7", "54.65", "60", "57.325", "20", "37.325", "1230.755", "0.0147", "0.23", "2.3"}));
        // The start node that the sheet chained below the last segment goes, as on the
        // water sheets.
        QCOMPARE(sheet->text(3, E::Start), QString());
        QCOMPARE(rowTexts(*sheet, 3, E::Ng, E::TotalLoss), QStringList(8, QString()));
    }

    // A loop of two steel segments on sheet 6 at 65 and 55 ℃, 15 ℃ around, η 0.6 and
    // 30 mm of insulation, worked by hand from the code's formulas
    //   qs = π·D·L·K·(1 − η)·Δt with D the outside of the insulation, K = 41.9 kJ/(m²·h·℃),
    //   qx = Σqs / (c·ρ·(tmax − tmin)), c·ρ = 4.19 kJ/(L·℃):
    //   segment 1, Ng 1.5: 0.3 L/s, DN25 (OD 33.5 mm), 12 m; segment 2, Ng 3: 0.6 L/s,
    //   DN32 (OD 42.25 mm), 8 m. Insulated surfaces π·(0.06 + 0.0235)·12 = 3.12 m² and
    //   π·(0.06 + 0.03225)·8 = 2.32 m² (circumferences to 2 decimals), so the first
    //   segment takes 3.12/5.44 of the 10 ℃: 55 -> 60.74 -> 65.
    //   qs1 = π·0.0935·12·41.9·0.4·((55 + 60.74)/2 − 15) = 2532.621 kJ/h
    //   qs2 = π·0.10225·8·41.9·0.4·((60.74 + 65)/2 − 15) = 2061.772 kJ/h
    //   qx1 = 2532.621/(4.19·10)/3600 = 0.0168 L/s, qx2 = 4594.393/150840 = 0.0305 L/s.
    void twoSegmentLoopByHand() {
        HeatLossParams p = heatLoss();
        p.maxTemp = QStringLiteral("65(℃)");
        p.minTemp = QStringLiteral("55(℃)");
        p.ambientTemp = QStringLiteral("15(℃)");
        p.insulation = QStringLiteral("0.6");
        p.thickness = QStringLiteral("0.03");
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,1.5,12", "2,1,1.5,8"});
        QCOMPARE(runHotEquivalentMethod(equivalent(p), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, E::Size, E::Size), QStringList{"DN25"});
        QCOMPARE(rowTexts(*sheet, 2, E::Size, E::Size), QStringList{"DN32"});

        constexpr double pi = 3.14159265358979;
        const double tz1 = 55 + 10 * 3.12 / 5.44;
        const double qs1 = pi * (0.0335 + 0.06) * 12 * 41.9 * (1 - 0.6) * ((55 + 60.74) / 2 - 15);
        const double qs2 = pi * (0.04225 + 0.06) * 8 * 41.9 * (1 - 0.6) * ((60.74 + 65) / 2 - 15);
        QVERIFY(std::fabs(sheet->number(1, E::EndTemp) - tz1) < 0.005);
        QVERIFY(std::fabs(sheet->number(1, E::HeatLoss) - qs1) < 0.01);
        QVERIFY(std::fabs(sheet->number(2, E::HeatLoss) - qs2) < 0.01);
        QVERIFY(std::fabs(sheet->number(2, E::CirculationFlow) - (qs1 + qs2) / (4.19 * 10) / 3600) < 0.00005);
        QCOMPARE(rowTexts(*sheet, 1, E::StartTemp, E::CirculationFlow),
                 (QStringList{"55(℃)", "60.74", "57.87", "15", "42.87", "2532.621", "0.0168"}));
        QCOMPARE(rowTexts(*sheet, 2, E::StartTemp, E::CirculationFlow),
                 (QStringList{"60.74", "65", "62.87", "15", "47.87", "2061.772", "0.0305"}));
    }

    // η 0 is a bare pipe, 0.02675·π·10·41.9·Δt; η 1 loses nothing. A typed ambient
    // temperature stays and counts.
    void insulationEnds_data() {
        QTest::addColumn<QString>("eta");
        QTest::addColumn<QString>("ambient");
        QTest::addColumn<QString>("qs");
        QTest::newRow("bare pipe") << "0"
                                   << ""
                                   << "1139.1";
        QTest::newRow("perfect insulation") << "1"
                                            << ""
                                            << "0";
        QTest::newRow("typed 30 ℃ around") << "0.7"
                                           << "30"
                                           << "677.394";
    }

    void insulationEnds() {
        QFETCH(QString, eta);
        QFETCH(QString, ambient);
        QFETCH(QString, qs);
        auto sheet = setUpSheet(5);
        sheet->setText(1, P::Insulation, eta);
        sheet->setText(1, P::AmbientTemp, ambient);
        layOutProbabilityRows(*sheet, heatLoss(), {"DN20", "DN25"});
        QCOMPARE(sheet->text(1, P::Insulation), eta);
        QCOMPARE(runPasses(*sheet, kHotProbabilityLayout, heatLoss(), SupplyPipeMaterial::Steel), CalcMessages{});
        QCOMPARE(sheet->text(1, P::AmbientTemp), ambient.isEmpty() ? QStringLiteral("20") : ambient);
        QCOMPARE(sheet->text(1, P::HeatLoss), qs);
    }

    // The temperatures share the rise of the whole line among its segments. A row of the
    // line that cannot be taken (a length empty or of blanks, a count, a coefficient or
    // surroundings the input rule refuses, households missing) leaves the line without a
    // whole: the press names the row and computes nothing, so what the line showed before
    // goes too, and no row above shows the temperatures of a line that ended there.
    void refusedRowComputesNothing_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("box");
        for (int sheet : {5, 6}) {
            const HotSheetColumns &cols = sheet == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
            const char *name = sheet == 5 ? "probability" : "equivalent";
            const QString units = QString::fromUtf8(sheet == 5 ? "总当量数(Ng)" : "此段管道当量数(Ng)");
            QTest::addRow("%s: empty length", name) << sheet << cols.length << ""
                                                    << "第3行未输入管段长度(m)";
            QTest::addRow("%s: length of blanks", name) << sheet << cols.length << "  "
                                                        << "第3行未输入管段长度(m)";
            QTest::addRow("%s: length abc", name) << sheet << cols.length << "abc"
                                                  << "第3行管段长度(m)应为";
            QTest::addRow("%s: length 0x10", name) << sheet << cols.length << "0x10"
                                                   << "第3行管段长度(m)应为一个数字";
            QTest::addRow("%s: length 1e-300", name) << sheet << cols.length << "1e-300"
                                                     << "第3行管段长度(m)应为不小于0.001的数字";
            QTest::addRow("%s: units abc", name) << sheet << cols.units << "abc"
                                                 << "第3行" + units;
            QTest::addRow("%s: η 2", name) << sheet << cols.insulation << "2"
                                           << "第3行保温系数η应为";
            QTest::addRow("%s: tj abc", name) << sheet << cols.ambientTemp << "abc"
                                              << "第3行环境温度tj(℃)应为";
        }
        QTest::addRow("probability: households abc") << 5 << int{P::Households} << "abc"
                                                     << "第3行此段管道用水户数";
        // A row of the line without households: the sheet's own message, the same end.
        QTest::addRow("probability: households missing") << 5 << int{P::Households} << ""
                                                         << "请输入第1行的用水户数！";
    }

    void refusedRowComputesNothing() {
        QFETCH(int, sheetIndex);
        QFETCH(int, col);
        QFETCH(QString, text);
        QFETCH(QString, box);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        for (int r = 1; r <= 5; ++r) {
            sheet->setText(r, 1, QString::number(r));
            sheet->setText(r, cols.end, QString::number(r + 1));
            sheet->setText(r, cols.units, QStringLiteral("10"));
            if (sheetIndex == 5) sheet->setText(r, P::Households, QStringLiteral("10"));
            sheet->setText(r, cols.length, QStringLiteral("10"));
        }
        HotProbabilityParams probability;
        probability.heat = heatLoss();
        const auto run = [&] {
            return sheetIndex == 5 ? runHotProbabilityMethod(probability, *sheet).messages
                                   : runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages;
        };
        QCOMPARE(run(), CalcMessages{});
        QVERIFY(!sheet->isEmpty(5, cols.circulationFlow));

        // Households missing is met on the first row of a path: the line's own head.
        const int row = col == P::Households && text.isEmpty() ? 1 : 3;
        sheet->setText(row, col, text);
        const CalcMessages messages = run();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY2(messages[0].text.contains(box), qPrintable(messages[0].text));
        QCOMPARE(messages[0].title, QStringLiteral("提示"));
        for (int r = 1; r <= 6; ++r)
            for (int c : computedColumns(cols.table))
                QVERIFY2(sheet->isEmpty(r, c),
                         qPrintable(QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(sheet->text(r, c))));
        // What was typed stays as typed.
        QCOMPARE(sheet->text(row, col), text);
    }

    // A path below a blank row that starts without units ends the row pass there, by the
    // pass's own message: the line has no whole to share either, and computes nothing,
    // as when a units cell holds a text.
    void pathWithoutUnitsComputesNothing_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::addColumn<QString>("households");
        QTest::newRow("probability, households typed") << 5 << "10";
        QTest::newRow("probability, no households") << 5 << "";
        QTest::newRow("equivalent") << 6 << "";
    }

    void pathWithoutUnitsComputesNothing() {
        QFETCH(int, sheetIndex);
        QFETCH(QString, households);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        // start node, end node, units, length; row 3 blank.
        const QStringList typed{"1,2,10,10", "2,3,10,10", "", "4,5,,10"};
        for (qsizetype k = 0; k < typed.size(); ++k) {
            if (typed[k].isEmpty()) continue;
            const QStringList cells = typed[k].split(u',');
            const int r = static_cast<int>(k) + 1;
            sheet->setText(r, 1, cells[0]);
            sheet->setText(r, cols.end, cells[1]);
            sheet->setText(r, cols.units, cells[2]);
            sheet->setText(r, cols.length, cells[3]);
            if (sheetIndex == 5) sheet->setText(r, P::Households, r == 4 ? households : QStringLiteral("10"));
        }
        HotProbabilityParams probability;
        probability.heat = heatLoss();
        const CalcMessages messages = sheetIndex == 5 ? runHotProbabilityMethod(probability, *sheet).messages
                                                      : runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, QStringLiteral("请输入第4行的当量数！"));
        for (int r = 1; r <= 5; ++r)
            for (int c : computedColumns(cols.table))
                QVERIFY2(sheet->isEmpty(r, c),
                         qPrintable(QStringLiteral("row %1, column %2: %3").arg(r).arg(c).arg(sheet->text(r, c))));
    }

    // The hydraulic mode takes an empty length, or one of blanks, for a segment without
    // loss: it computes the line.
    void hydraulicModeTakesAnEmptyLength_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "  ";
    }

    void hydraulicModeTakesAnEmptyLength() {
        QFETCH(QString, text);
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.5,10", "2,3,0.5,10"});
        sheet->setText(2, E::Length, text);
        QCOMPARE(runHotEquivalentMethod(equivalent({}), *sheet).messages, CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 2, E::SegmentLoss, E::SegmentLoss), QStringList{"0"});
    }

    // A row without an end node between segments is skipped by the row pass and has no
    // size: the temperatures end above it, and the sized segments below it get none.
    // One box names the row, whether the row has a length or not.
    void rowWithoutSizeIsNamed_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::addColumn<QString>("gapLength");
        QTest::newRow("probability sheet") << 5 << "10";
        QTest::newRow("probability sheet, gap without length") << 5 << "";
        QTest::newRow("equivalent sheet") << 6 << "10";
        QTest::newRow("equivalent sheet, gap without length") << 6 << "";
    }

    void rowWithoutSizeIsNamed() {
        QFETCH(int, sheetIndex);
        QFETCH(QString, gapLength);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        for (int r = 1; r <= 5; ++r) {
            sheet->setText(r, 1, QString::number(r));
            if (r != 3) sheet->setText(r, cols.end, QString::number(r + 1));
            sheet->setText(r, cols.units, QStringLiteral("10"));
            if (sheetIndex == 5) sheet->setText(r, P::Households, QStringLiteral("10"));
            sheet->setText(r, cols.length, r == 3 ? gapLength : QStringLiteral("10"));
        }
        HotProbabilityParams probability;
        probability.heat = heatLoss();
        const CalcMessages messages = sheetIndex == 5 ? runHotProbabilityMethod(probability, *sheet).messages
                                                      : runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].id, &HotWaterMessage::TemperaturesEndAtRow);
        QCOMPARE(messages[0].text, QStringLiteral("第3行没有管径，从此行起以下各行的水温、热损失和循环流量均未计算！"));
        QCOMPARE(messages[0].title, QStringLiteral("提示"));
        for (int r = 1; r <= 5; ++r) {
            QCOMPARE(sheet->isEmpty(r, cols.size), r == 3);
            QCOMPARE(sheet->isEmpty(r, cols.heatLoss), r >= 3);
            QCOMPARE(sheet->isEmpty(r, cols.circulationFlow), r >= 3);
        }
    }

    // The hydraulic mode after a heat-loss run writes no temperatures, and with the
    // computed columns emptied first no circulation flow comes from the old losses.
    void hydraulicModeAfterHeatLoss() {
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.5,10", "2,3,0.5,10"});
        QCOMPARE(runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages, CalcMessages{});
        QVERIFY(!sheet->isEmpty(2, E::CirculationFlow));
        QCOMPARE(runHotEquivalentMethod(equivalent({}), *sheet).messages, CalcMessages{});
        for (int r = 1; r <= 2; ++r) {
            QCOMPARE(rowTexts(*sheet, r, E::EndTemp, E::MeanTemp), (QStringList{"", ""}));
            QCOMPARE(rowTexts(*sheet, r, E::TempDiff, E::CirculationFlow), (QStringList{"", "", ""}));
            QCOMPARE(sheet->text(r, E::Surface), QString());
            QVERIFY(!sheet->isEmpty(r, E::Circumference));  // in both modes
        }
        QCOMPARE(sheet->text(2, E::StartTemp), QStringLiteral("50(℃)"));
        // The hydraulic mode writes no ambient temperature: the heat-loss run's stays.
        QCOMPARE(sheet->text(1, E::AmbientTemp), QStringLiteral("20"));
    }

    // The coefficient and the ambient temperature that a run put into empty cells are the
    // run's: the next run writes the panel's values of then. Typed ones stay and count.
    // One DN32 segment of 10 m takes the whole rise, tm 55:
    //   qs = (0.04225 + 0.05)·π·10·41.9·(1 − η)·(55 − tj)
    //   η 0.7, tj 20: 1275.028; η 0.5, tj 10: 2732.202; typed η 0.6, tj 25: 1457.174.
    void runDefaultsFollowThePanel_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::newRow("probability sheet") << 5;
        QTest::newRow("equivalent sheet") << 6;
    }

    void runDefaultsFollowThePanel() {
        QFETCH(int, sheetIndex);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        HeatLossParams heat = heatLoss();
        const auto run = [&] {
            if (sheetIndex == 5) {
                HotProbabilityParams p;
                p.heat = heat;
                return runHotProbabilityMethod(p, *sheet).messages;
            }
            return runHotEquivalentMethod(equivalent(heat), *sheet).messages;
        };
        // Probability sheet: 10 households with Ng 10 give 0.727 L/s; equivalent sheet:
        // Ng 3 gives 0.6 L/s. Both are DN32.
        if (sheetIndex == 5) {
            for (const auto &[c, t] :
                 {std::pair{P::Start, "1"}, {P::End, "2"}, {P::Units, "10"}, {P::Households, "10"}, {P::Length, "10"}})
                sheet->setText(1, c, QString::fromUtf8(t));
        } else {
            typeEquivalent(*sheet, {"1,2,3,10"});
        }

        QCOMPARE(run(), CalcMessages{});
        QCOMPARE(sheet->text(1, cols.size), QStringLiteral("DN32"));
        QCOMPARE(sheet->text(1, cols.insulation), QStringLiteral("0.7"));
        QCOMPARE(sheet->number(1, cols.ambientTemp), 20.0);
        QCOMPARE(sheet->number(1, cols.heatLoss), 1275.028);

        heat.ambientTemp = QStringLiteral("10(℃)");
        heat.insulation = QStringLiteral("0.5");
        QCOMPARE(run(), CalcMessages{});
        QCOMPARE(sheet->text(1, cols.insulation), QStringLiteral("0.5"));
        QCOMPARE(sheet->number(1, cols.ambientTemp), 10.0);
        QCOMPARE(sheet->number(1, cols.heatLoss), 2732.202);

        sheet->setText(1, cols.insulation, QStringLiteral("0.6"));
        sheet->setText(1, cols.ambientTemp, QStringLiteral("25"));
        heat.ambientTemp = QStringLiteral("5(℃)");
        heat.insulation = QStringLiteral("0.8");
        QCOMPARE(run(), CalcMessages{});
        QCOMPARE(sheet->text(1, cols.insulation), QStringLiteral("0.6"));
        QCOMPARE(sheet->text(1, cols.ambientTemp), QStringLiteral("25"));
        QCOMPARE(sheet->number(1, cols.heatLoss), 1457.174);
    }

    // A De125 plastic pipe is 125 mm across outside: one segment of 10 m taking the whole
    // rise loses (0.125 + 0.05)·π·10·41.9·0.3·35 = 2418.751 kJ/h.
    void plasticOuterDiameter() {
        auto sheet = setUpSheet(5);
        const HeatLossParams p = heatLoss();
        for (const auto &[c, t] :
             {std::pair{P::Start, "1"}, {P::End, "2"}, {P::Units, "1"}, {P::Size, "De125"}, {P::Length, "10"}})
            sheet->setText(1, c, QString::fromUtf8(t));
        const HotPipeSize *size = findHotSupplyPipe(u"De125", SupplyPipeMaterial::Plastic, HotLadder::Probability);
        const HeatLossValues values = heatLossValues(p, kHotProbabilityLayout.inputs.heat);
        writeTemperatureDefaults(*sheet, 1, kHotProbabilityLayout, p, values);
        writeCircumference(*sheet, 1, kHotProbabilityLayout, values, *size);
        QVERIFY(!writeSurface(*sheet, 1, kHotProbabilityLayout, p.heatLossMode,
                              lengthsOf(*sheet, kHotProbabilityLayout)[1].length));
        QCOMPARE(runPasses(*sheet, kHotProbabilityLayout, p, SupplyPipeMaterial::Plastic), CalcMessages{});
        QCOMPARE(rowTexts(*sheet, 1, P::EndTemp, P::HeatLoss), (QStringList{"60", "55", "20", "35", "2418.751"}));
    }

    // Rows from 2 on with neither an end node nor fixture units lose their computed
    // columns (the equivalent sheet's up to its running loss) and the start node that the
    // sheet chained from the end node above; a start node typed for a segment not
    // finished yet, and what else was typed there, stay, and row 1 is never emptied.
    void cleanUp_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::addColumn<int>("last");
        QTest::newRow("probability sheet") << 5 << int{P::Surface};
        QTest::newRow("equivalent sheet") << 6 << int{E::TotalLoss};
    }

    void cleanUp() {
        QFETCH(int, sheetIndex);
        QFETCH(int, last);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        for (int c = 1; c < sheet->cols(); ++c)
            for (int r = 2; r <= 3; ++r) sheet->setText(r, c, QStringLiteral("9"));
        sheet->setText(2, cols.end, QString());
        sheet->setText(2, cols.units, QString());
        sheet->setText(3, cols.units, QString());
        sheet->setText(1, cols.insulation, QStringLiteral("0.5"));
        runPasses(*sheet, cols, heatLoss(), SupplyPipeMaterial::Steel);
        const std::vector<int> computed = computedColumns(cols.table);
        for (int c = 1; c < sheet->cols(); ++c) {
            const bool isComputed = std::find(computed.begin(), computed.end(), c) != computed.end();
            // The start node "9" was typed: row 1 has no end node to chain from.
            const bool emptied = c == cols.end || c == cols.units || (isComputed && c <= last);
            QCOMPARE(sheet->text(2, c), emptied ? QString() : QStringLiteral("9"));
        }
        // Typed input: households, length, coefficient, ambient temperature.
        for (int c : {cols.length, cols.insulation, cols.ambientTemp}) QCOMPARE(sheet->text(2, c), QStringLiteral("9"));
        if (sheetIndex == 5) QCOMPARE(sheet->text(2, P::Households), QStringLiteral("9"));
        QCOMPARE(sheet->text(3, cols.end), QStringLiteral("9"));
        QCOMPARE(sheet->text(3, cols.length), QStringLiteral("9"));
        QCOMPARE(sheet->text(1, cols.insulation), QStringLiteral("0.5"));
    }

    // Equal highest and lowest temperatures leave no rise to carry the losses: the
    // temperatures stay at the lowest, and the circulation flow is named, not divided by 0.
    void equalTemperatures() {
        HeatLossParams p = heatLoss();
        p.maxTemp = QStringLiteral("50(℃)");
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.5,10", "2,3,0.5,10"});
        const CalcMessages messages = runHotEquivalentMethod(equivalent(p), *sheet).messages;
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text, QStringLiteral("最高水温与最低水温相同，无法计算循环流量！"));
        QCOMPARE(messages[0].title, QStringLiteral("提示"));
        QCOMPARE(sheet->text(2, E::EndTemp), QStringLiteral("50"));
        QVERIFY(!sheet->isEmpty(2, E::HeatLoss));
        QCOMPARE(sheet->text(1, E::CirculationFlow), QString());
        QVERIFY(!holdsNonNumber(*sheet));
    }

    // DN15 (sheet 6 only reaches it) has the steel series' outer diameter 21.25 mm of its
    // own, also on the first row, where no earlier size could lend one.
    void smallestSizeHasItsOwnDiameter() {
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.4,10"});
        QCOMPARE(runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages, CalcMessages{});
        QCOMPARE(sheet->text(1, E::Size), QStringLiteral("DN15"));
        // One segment takes the whole rise: tz 60, tm 55, Δt 35;
        // qs = (0.02125 + 0.05)·π·10·41.9·0.3·35 = 984.777.
        QCOMPARE(rowTexts(*sheet, 1, E::EndTemp, E::HeatLoss), (QStringList{"60", "55", "20", "35", "984.777"}));
    }

    // A full sheet: the segment in the last row has its temperatures, heat loss and
    // circulation flow like every other.
    void lastRowOfAFullSheet_data() {
        QTest::addColumn<int>("sheetIndex");
        QTest::newRow("probability sheet") << 5;
        QTest::newRow("equivalent sheet") << 6;
    }

    void lastRowOfAFullSheet() {
        QFETCH(int, sheetIndex);
        auto sheet = setUpSheet(sheetIndex);
        const HotSheetColumns &cols = sheetIndex == 5 ? kHotProbabilityLayout : kHotEquivalentLayout;
        for (int r = 1; r <= 150; ++r) {
            sheet->setText(r, 1, QString::number(r));
            sheet->setText(r, cols.end, QString::number(r + 1));
            sheet->setText(r, cols.units, QStringLiteral("1"));
            if (sheetIndex == 5) sheet->setText(r, P::Households, QStringLiteral("1"));
            sheet->setText(r, cols.length, QStringLiteral("2"));
        }
        HotProbabilityParams probability;
        probability.heat = heatLoss();
        QCOMPARE(sheetIndex == 5 ? runHotProbabilityMethod(probability, *sheet).messages
                                 : runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages,
                 CalcMessages{});
        QCOMPARE(sheet->text(150, cols.startTemp), sheet->text(149, cols.endTemp));
        QVERIFY(std::fabs(sheet->number(150, cols.endTemp) - 60) < 0.5);
        QVERIFY(sheet->number(150, cols.heatLoss) > 0);
        QVERIFY(sheet->number(150, cols.circulationFlow) > sheet->number(149, cols.circulationFlow));
    }

    // A length that no number can multiply is named, not written as 0.
    void absurdLength() {
        auto sheet = setUpSheet(6);
        typeEquivalent(*sheet, {"1,2,0.5,1e308", "2,3,0.5,1e308"});
        const CalcMessages messages = runHotEquivalentMethod(equivalent(heatLoss()), *sheet).messages;
        QVERIFY(!messages.empty());
        QCOMPARE(messages[0].text, QStringLiteral("第1、2行管段长度(m)的数值太大，无法计算（绝对值应不大于100000）"));
        QVERIFY(sheet->isEmpty(1, E::Surface));
        QVERIFY(!holdsNonNumber(*sheet));
    }
};

QTEST_GUILESS_MAIN(TestHeatLoss)
#include "test_heat_loss.moc"
