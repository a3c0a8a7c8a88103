// The drain pipe-hydraulics table: every size row's part-full velocity and filling for
// the flow, the fall over the length and the full-bore values, worked out by hand with
// Manning's formula; rows that cannot carry the flow; the band.

#include "core/drainage/drain_hydraulics.h"
#include "core/drainage/drain_hydraulics_tables.h"
#include "core/hydraulics/drain_materials.h"
#include "core/hydraulics/part_full_search.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_text.h"
#include "support/dialog_input_texts.h"

#include <QTest>

using namespace quorvel;
using Col = DrainHydraulicsCol;

namespace {

DrainHydraulicsInput input(double flow, double slope, double n, double length = 10, bool m3h = false) {
    DrainHydraulicsInput in;
    in.flow = flow;
    in.cubicMetresPerHour = m3h;
    in.length = length;
    in.slope = slope;
    in.roughness = n;
    return in;
}

// The grid of a material computed for the inputs.
struct Table {
    CalcSheet grid{0};
    Table(DrainHydraulicsMaterial material, const DrainHydraulicsInput &in) {
        setUpDrainHydraulicsGrid(grid);
        fillDrainHydraulicsSizes(grid, material);
        recomputeDrainHydraulics(grid, in);
    }
};

// The dialog's defaults as its boxes hold them: 10 L/s, 10 m, the band of "钢筋混凝土管",
// slope 0.005 and concrete's 0.013.
DrainHydraulicsRun defaultRun() {
    DrainHydraulicsRun run;
    run.boxes = {QStringLiteral("10"),  QStringLiteral("10"),    QStringLiteral("0.7"),
                 QStringLiteral("5.0"), QStringLiteral("0.005"), QStringLiteral("0.013")};
    return run;
}

// The grid of a material's sizes, nothing computed yet.
struct Sizes {
    CalcSheet grid{0};
    explicit Sizes(DrainHydraulicsMaterial material = DrainHydraulicsMaterial::Concrete) {
        setUpDrainHydraulicsGrid(grid);
        fillDrainHydraulicsSizes(grid, material);
    }
};

QStringList rowOf(const CalcSheet &grid, int r) {
    QStringList out;
    for (int c = Col::Size; c < Col::Count; ++c) out << grid.text(r, c);
    return out;
}

}  // namespace

class TestDrainHydraulics : public QObject {
    Q_OBJECT

private slots:
    void labelsAndDiameters_data() {
        QTest::addColumn<int>("material");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<double>("lastDiameter");
        QTest::addColumn<QString>("roughness");
        QTest::addColumn<bool>("editable");
        QTest::newRow("concrete") << int(DrainHydraulicsMaterial::Concrete) << 16 << "D200"
                                  << "D2600" << 2600.0 << "0.013" << true;
        QTest::newRow("cast iron") << int(DrainHydraulicsMaterial::CastIron) << 9 << "DN50"
                                   << "DN350" << 350.0 << "0.013" << false;
        QTest::newRow("steel") << int(DrainHydraulicsMaterial::Steel) << 9 << "DN50"
                               << "DN350" << 350.0 << "0.012" << false;
        QTest::newRow("plastic") << int(DrainHydraulicsMaterial::Plastic) << 10 << "d75"
                                 << "d500" << 500.0 << "0.009" << false;
    }

    void labelsAndDiameters() {
        QFETCH(int, material);
        QFETCH(int, shown);
        const auto m = static_cast<DrainHydraulicsMaterial>(material);
        CalcSheet grid(0);
        setUpDrainHydraulicsGrid(grid);
        fillDrainHydraulicsSizes(grid, DrainHydraulicsMaterial::Concrete);
        fillDrainHydraulicsSizes(grid, m);
        QTEST(grid.text(1, Col::Size), "first");
        QTEST(grid.text(shown, Col::Size), "last");
        QTEST(drainSizeDiameter(grid.text(shown, Col::Size)), "lastDiameter");
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(grid.rowHidden(r), r > shown);
        // Rows beyond the material keep the concrete labels, hidden.
        if (shown < 16) QCOMPARE(grid.text(16, Col::Size), QStringLiteral("D2600"));
        QTEST(drainHydraulicsRoughness(m), "roughness");
        QTEST(drainHydraulicsMaterialOf(m).roughnessEditable, "editable");
    }

    // The dialog and the drainage sheets size a pipe of one material on one n, so a
    // DN100 row of the dialog reads as the sheets' solver fills the same drain. (The
    // plastic sheets' "d110" is a 0.10 m ladder row, the dialog's a 110 mm pipe: n only.)
    void sheetsAndDialogAgree_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QString>("label");
        QTest::newRow("cast iron") << int(DrainHydraulicsMaterial::CastIron) << int(DrainMaterial::CastIron) << "DN100";
        QTest::newRow("steel") << int(DrainHydraulicsMaterial::Steel) << int(DrainMaterial::Steel) << "DN100";
        QTest::newRow("plastic") << int(DrainHydraulicsMaterial::Plastic) << int(DrainMaterial::Plastic) << "";
    }

    void sheetsAndDialogAgree() {
        QFETCH(int, dialog);
        QFETCH(int, sheet);
        QFETCH(QString, label);
        const auto m = static_cast<DrainHydraulicsMaterial>(dialog);
        const auto material = static_cast<DrainMaterial>(sheet);
        QCOMPARE(leadingNumber(drainHydraulicsRoughness(m)), manningN(material));
        if (label.isEmpty()) return;
        const Table t(m, input(3.72, 0.02, leadingNumber(drainHydraulicsRoughness(m))));
        int row = 1;
        while (row < kDrainHydraulicsSizeRows && t.grid.text(row, Col::Size) != label) ++row;
        QCOMPARE(t.grid.text(row, Col::Size), label);
        const std::optional<PartFullSection> sized = partFullSearch(0.10, manningN(material), 0.02, 3.72);
        QVERIFY(sized);
        QCOMPARE(t.grid.text(row, Col::Filling), zf(roundHalfEven(sized->filling, 3)));
        QCOMPARE(t.grid.text(row, Col::Velocity), zf(roundHalfEven(sized->velocity, 3)));
    }

    void grid() {
        CalcSheet grid(0);
        setUpDrainHydraulicsGrid(grid);
        QCOMPARE(grid.rows(), 17);
        QCOMPARE(grid.cols(), 6);
        QCOMPARE(grid.text(0, 0), QStringLiteral("    "));
        QCOMPARE(grid.text(0, Col::Filling), QStringLiteral("充满度"));
        QCOMPARE(grid.text(0, Col::FullFlow), QStringLiteral("满流流量(L/s)"));
        QCOMPARE(grid.rowHeight(0), 500);
        QCOMPARE(grid.rowHeight(16), 200);
        QCOMPARE(grid.colWidth(Col::Size), 700);
        QCOMPARE(grid.colWidth(Col::Velocity), 1000);
        QCOMPARE(grid.colWidth(Col::Fall), 1600);
        // There is no D2200 between D2000 and D2400.
        fillDrainHydraulicsSizes(grid, DrainHydraulicsMaterial::Concrete);
        QCOMPARE(grid.text(14, Col::Size), QStringLiteral("D2000"));
        QCOMPARE(grid.text(15, Col::Size), QStringLiteral("D2400"));
    }

    // Concrete, n 0.013, i 0.005, Q 10 L/s, L 10. By hand: h/D = sin²(θ/4),
    // R = D/4·(1 − sin θ/θ), v = R^(2/3)·√i/n, Q = D²·(θ − sin θ)·v/8 solved for θ;
    // full bore w = (D/4)^(2/3)·√i/n and π/4·D²·w. Every size carries 10 L/s, D800 and
    // D2400 included.
    void concreteExample_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("D200") << 1 << QStringList{"D200", "0.711", "0.459", "0.05", "0.738", "23.185"};
        QTest::newRow("D300") << 2 << QStringList{"D300", "0.691", "0.258", "0.05", "0.967", "68.353"};
        QTest::newRow("D700") << 6 << QStringList{"D700", "0.621", "0.086", "0.05", "1.702", "655.006"};
        QTest::newRow("D800") << 7 << QStringList{"D800", "0.61", "0.073", "0.05", "1.86", "934.938"};
        QTest::newRow("D900") << 8 << QStringList{"D900", "0.599", "0.063", "0.05", "2.012", "1279.979"};
        QTest::newRow("D2000") << 14 << QStringList{"D2000", "0.533", "0.023", "0.05", "3.427", "10766.238"};
        QTest::newRow("D2400") << 15 << QStringList{"D2400", "0.518", "0.019", "0.05", "3.869", "17502.944"};
        QTest::newRow("D2600") << 16 << QStringList{"D2600", "0.512", "0.017", "0.05", "4.081", "21667.219"};
    }

    void concreteExample() {
        QFETCH(int, row);
        const Table t(DrainHydraulicsMaterial::Concrete, input(10, 0.005, 0.013));
        const CalcSheet &grid = t.grid;
        QTEST(rowOf(grid, row), "texts");
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) {
            QCOMPARE(grid.text(r, Col::Fall), QStringLiteral("0.05"));
            QVERIFY(grid.text(r, Col::Velocity) != QStringLiteral("-"));
        }
    }

    // The same flow in m3/h.
    void cubicMetresPerHour() {
        const Table a(DrainHydraulicsMaterial::Concrete, input(10, 0.005, 0.013));
        const Table b(DrainHydraulicsMaterial::Concrete, input(36, 0.005, 0.013, 10, true));
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) QCOMPARE(rowOf(b.grid, r), rowOf(a.grid, r));
    }

    // Plastic, n 0.009: d75, d90 and d110 cannot carry 10 L/s at any filling and show "-";
    // d125 carries it just below full although its full-bore flow is less.
    void plasticRows_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("d75") << 1 << QStringList{"d75", "-", "-", "0.05", "0.555", "2.452"};
        QTest::newRow("d90") << 2 << QStringList{"d90", "-", "-", "0.05", "0.626", "3.982"};
        QTest::newRow("d110") << 3 << QStringList{"d110", "-", "-", "0.05", "0.716", "6.804"};
        QTest::newRow("d125") << 4 << QStringList{"d125", "0.884", "0.868", "0.05", "0.779", "9.56"};
        QTest::newRow("d160") << 5 << QStringList{"d160", "0.937", "0.524", "0.05", "0.919", "18.478"};
    }

    void plasticRows() {
        QFETCH(int, row);
        const Table t(DrainHydraulicsMaterial::Plastic, input(10, 0.005, 0.009));
        const CalcSheet &grid = t.grid;
        QTEST(rowOf(grid, row), "texts");
    }

    // 3000 L/s is beyond what a 32-bit count of millionths holds; the large concrete
    // pipes carry it and say how.
    void flowsAboveTwoThousandLitres_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<QStringList>("d2600");
        QTest::addColumn<QStringList>("d1000");
        QTest::newRow("3000 L/s") << 3000.0 << QStringList{"2.869", "0.251"} << QStringList{"-", "-"};
        QTest::newRow("2147.5 L/s") << 2147.5 << QStringList{"2.603", "0.213"} << QStringList{"-", "-"};
    }

    void flowsAboveTwoThousandLitres() {
        QFETCH(double, flow);
        const DrainHydraulicsInput in = input(flow, 0.005, 0.013);
        const Table t(DrainHydraulicsMaterial::Concrete, in);
        const CalcSheet &grid = t.grid;
        QTEST((QStringList{grid.text(16, Col::Velocity), grid.text(16, Col::Filling)}), "d2600");
        QTEST((QStringList{grid.text(9, Col::Velocity), grid.text(9, Col::Filling)}), "d1000");
        // The filling shown carries the flow, to the three decimals it is shown with.
        const double filling = grid.number(16, Col::Filling);
        const double shownTheta = *fillingAngle(filling);
        const double carried = partFullFlow(2.6, 0.013, 0.005, shownTheta).flow;
        QVERIFY(std::fabs(carried - flow) / flow < 0.01);
    }

    // Inputs the formulas cannot take give "-" and never keep an earlier text.
    void uncomputable_data() {
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("n");
        QTest::addColumn<double>("length");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("roughness 0") << 10.0 << 0.005 << 0.0 << 10.0 << QStringList{"-", "-", "0.05", "-", "-"};
        QTest::newRow("negative slope") << 10.0 << -0.005 << 0.013 << 10.0 << QStringList{"-", "-", "-0.05", "-", "-"};
        QTest::newRow("negative flow") << -1.0 << 0.005 << 0.013 << 10.0
                                       << QStringList{"-", "-", "0.05", "0.738", "23.185"};
        QTest::newRow("no flow") << 0.0 << 0.005 << 0.013 << 10.0 << QStringList{"0", "0", "0.05", "0.738", "23.185"};
        QTest::newRow("slope 0") << 10.0 << 0.0 << 0.013 << 10.0 << QStringList{"-", "-", "0", "0", "0"};
    }

    void uncomputable() {
        QFETCH(double, flow);
        QFETCH(double, slope);
        QFETCH(double, n);
        QFETCH(double, length);
        CalcSheet grid(0);
        setUpDrainHydraulicsGrid(grid);
        fillDrainHydraulicsSizes(grid, DrainHydraulicsMaterial::Concrete);
        recomputeDrainHydraulics(grid, input(10, 0.005, 0.013));  // earlier texts to lose
        recomputeDrainHydraulics(grid, input(flow, slope, n, length));
        QStringList row = rowOf(grid, 1);
        row.removeFirst();
        QTEST(row, "texts");
    }

    // Rows whose part-full velocity lies in the band, both limits included, are tinted;
    // rows without a velocity never are; "无" paints everything white.
    void band() {
        Table t(DrainHydraulicsMaterial::Plastic, input(10, 0.005, 0.009));
        CalcSheet &grid = t.grid;
        paintVelocityBand(grid, drainBandArea(), false, 0, 0.884);
        QCOMPARE(grid.background(1, Col::Velocity), std::optional<Rgb>(ToolGridGrey));  // "-" reads 0 yet stays out
        QCOMPARE(grid.background(4, Col::FullFlow), std::optional<Rgb>(InBandColor));   // 0.884, the maximum
        QCOMPARE(grid.background(5, Col::Velocity), std::optional<Rgb>(ToolGridGrey));  // 0.937
        QCOMPARE(grid.background(4, Col::Size), std::nullopt);
        paintVelocityBand(grid, drainBandArea(), false, 0.937, 0.937);
        QCOMPARE(grid.background(5, Col::Filling), std::optional<Rgb>(InBandColor));
        paintVelocityBand(grid, drainBandArea(), true, 0, 10);
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r)
            for (int c = Col::Velocity; c < Col::Count; ++c)
                QCOMPARE(grid.background(r, c), std::optional<Rgb>(WhiteCellColor));
    }

    // Each box of a run with every text the input rule names where the value lies outside
    // what the box can mean (a least velocity of 0 is a band): the one box names it by its
    // label, and no result cell is left, nor a row in the band. Leaving a box paints the
    // band alone, and a band it cannot take empties the table too.
    void boxNotTaken_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (int b = 0; b < DrainHydraulicsBox::Count; ++b)
            for (const test::TriedText &t : test::kNamedTexts) {
                if (b == DrainHydraulicsBox::BandMin && QByteArrayView(t.text) == "0") continue;
                QTest::addRow("%s %s", kDrainHydraulicsInputs[static_cast<std::size_t>(b)].name, t.name)
                    << b << QString::fromUtf8(t.text);
            }
        // Steeper than 1 and rougher than any pipe.
        QTest::newRow("slope 1.5") << int(DrainHydraulicsBox::Slope) << "1.5";
        QTest::newRow("n 0.2") << int(DrainHydraulicsBox::Roughness) << "0.2";
    }

    void boxNotTaken() {
        QFETCH(int, box);
        QFETCH(QString, text);
        const bool band = box == DrainHydraulicsBox::BandMin || box == DrainHydraulicsBox::BandMax;
        Sizes sizes;
        CalcSheet &grid = sizes.grid;
        DrainHydraulicsRun run = defaultRun();
        QVERIFY(!runDrainHydraulics(grid, run));  // an earlier table
        run.boxes[static_cast<std::size_t>(box)] = text;
        const std::optional<CalcMessage> m = runDrainHydraulics(grid, run);
        QVERIFY(m);
        const QString name = QString::fromUtf8(kDrainHydraulicsInputs[static_cast<std::size_t>(box)].name);
        QVERIFY2(m->text.startsWith(name), qPrintable(m->text));
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) {
            QCOMPARE(rowOf(grid, r).mid(1), QStringList(5, QString()));
            QCOMPARE(grid.background(r, Col::Velocity), std::optional<Rgb>(ToolGridGrey));
        }

        Sizes other;
        CalcSheet &painted = other.grid;
        run.boxes = defaultRun().boxes;
        QVERIFY(!runDrainHydraulics(painted, run));
        run.boxes[static_cast<std::size_t>(box)] = text;
        const std::optional<CalcMessage> left = paintDrainHydraulicsBand(painted, run);
        QCOMPARE(left.has_value(), band);  // leaving a box reads the band only
        QCOMPARE(painted.text(1, Col::Fall).isEmpty(), band);
    }

    void soundForms_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        for (int b = 0; b < DrainHydraulicsBox::Count; ++b)
            for (const test::SoundForm &f : test::kSoundForms) {
                // A slope or a roughness of 12.5 or 3 lies beyond what it can mean.
                if (b == DrainHydraulicsBox::Slope || b == DrainHydraulicsBox::Roughness) continue;
                QTest::addRow("%s %s", kDrainHydraulicsInputs[static_cast<std::size_t>(b)].name, f.name)
                    << b << QString::fromUtf8(f.text) << QString::fromUtf8(f.plain);
            }
        QTest::newRow("slope full-width") << int(DrainHydraulicsBox::Slope) << "０．００５"
                                          << "0.005";
        QTest::newRow("slope with blanks") << int(DrainHydraulicsBox::Slope) << " 0.01 "
                                           << "0.01";
        QTest::newRow("roughness with a word") << int(DrainHydraulicsBox::Roughness) << "0.014混凝土"
                                               << "0.014";
    }

    void soundForms() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        Sizes typedSizes, expectedSizes;
        CalcSheet &typed = typedSizes.grid, &expected = expectedSizes.grid;
        DrainHydraulicsRun run = defaultRun();
        run.boxes[static_cast<std::size_t>(box)] = plain;
        QVERIFY(!runDrainHydraulics(expected, run));
        run.boxes[static_cast<std::size_t>(box)] = text;
        QVERIFY(!runDrainHydraulics(typed, run));
        for (int r = 1; r <= kDrainHydraulicsSizeRows; ++r) {
            QCOMPARE(rowOf(typed, r), rowOf(expected, r));
            QCOMPARE(typed.background(r, Col::Velocity), expected.background(r, Col::Velocity));
        }
    }

    void oneBoxForEveryBox() {
        Sizes sizes;
        CalcSheet &grid = sizes.grid;
        DrainHydraulicsRun run = defaultRun();
        run.boxes[DrainHydraulicsBox::Flow] = QStringLiteral("1e308");
        run.boxes[DrainHydraulicsBox::Slope] = QStringLiteral("-0.005");
        run.boxes[DrainHydraulicsBox::Roughness] = QString();
        QCOMPARE(runDrainHydraulics(grid, run)->text,
                 QStringLiteral("以下输入数据有误，未计算：\n"
                                "流量(Q)的数值太大，无法计算（绝对值应不大于100000）\n"
                                "管道坡度(i)应为大于0且不大于1的数字\n"
                                "粗糙系数(n)应为大于0且不大于0.1的数字"));
        // Without a band ("无") its boxes are not read.
        run = defaultRun();
        run.boxes[DrainHydraulicsBox::BandMax] = QStringLiteral("abc");
        run.bandOff = true;
        QVERIFY(!runDrainHydraulics(grid, run));
        QVERIFY(!paintDrainHydraulicsBand(grid, run));
        QCOMPARE(grid.text(1, Col::Fall), QStringLiteral("0.05"));
    }

    // From the smallest to the largest flow, length, slope and roughness every cell of
    // every material is a figure without an exponent, or "-" where the pipe cannot carry
    // the flow (the part-full velocity and filling).
    void extremesStayFigures_data() {
        QTest::addColumn<QStringList>("boxes");  // flow, length, slope, n
        QTest::newRow("largest") << QStringList{"1e5", "1e5", "1", "0.1"};
        QTest::newRow("largest, smoothest") << QStringList{"1e5", "1e5", "1", "0.001"};
        QTest::newRow("smallest") << QStringList{"0.01", "0.001", "0.000001", "0.001"};
        QTest::newRow("smallest, roughest") << QStringList{"0.01", "0.001", "0.000001", "0.1"};
    }

    void extremesStayFigures() {
        QFETCH(QStringList, boxes);
        for (const DrainHydraulicsMaterialInfo &m : drainHydraulicsMaterials()) {
            Sizes sizes(m.material);
            CalcSheet &grid = sizes.grid;
            DrainHydraulicsRun run = defaultRun();
            run.boxes[DrainHydraulicsBox::Flow] = boxes[0];
            run.boxes[DrainHydraulicsBox::Length] = boxes[1];
            run.boxes[DrainHydraulicsBox::Slope] = boxes[2];
            run.boxes[DrainHydraulicsBox::Roughness] = boxes[3];
            QVERIFY(!runDrainHydraulics(grid, run));
            for (int r = 1; r <= static_cast<int>(m.sizes.size()); ++r)
                for (int c = Col::Velocity; c < Col::Count; ++c) {
                    const QString cell = grid.text(r, c);
                    const bool partFull = c == Col::Velocity || c == Col::Filling;
                    QVERIFY2(!cell.isEmpty() && !cell.contains(u'E') && (partFull || cell != u"-"),
                             qPrintable(QStringLiteral("%1 row %2 col %3: %4")
                                            .arg(QString::fromUtf8(m.caption))
                                            .arg(r)
                                            .arg(c)
                                            .arg(cell)));
                }
        }
    }

    void classes() {
        QCOMPARE(drainVelocityClasses().size(), std::size_t{5});
        QCOMPARE(QString::fromUtf8(drainVelocityClasses().front().name), QStringLiteral("无"));
        QCOMPARE(QString::fromUtf8(velocityClassOf(drainVelocityClasses(), u"排水铸铁管")->max), QStringLiteral("7.0"));
        QCOMPARE(QString::fromUtf8(velocityClassOf(drainVelocityClasses(), u"钢筋混凝土管")->max),
                 QStringLiteral("5.0"));
        QCOMPARE(QString::fromUtf8(velocityClassOf(drainVelocityClasses(), u"塑料管")->min), QStringLiteral("0.7"));
        QVERIFY(!velocityClassOf(drainVelocityClasses(), u"其他")->min);
        QVERIFY(!velocityClassOf(drainVelocityClasses(), u"给水管"));
    }
};

QTEST_GUILESS_MAIN(TestDrainHydraulics)
#include "test_drain_hydraulics.moc"
