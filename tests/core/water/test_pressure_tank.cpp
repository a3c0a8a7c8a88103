// The pressure-tank volumes: regulating volume qb * a1 / 4 / nq and total volume
// beta * Vq1 / (1 - a2), each from the unrounded figures and shown rounded half to even
// to 3 decimals; no tank for no flow.

#include "core/water/pressure_tank.h"

#include <QTest>

using namespace quorvel;

// Checks the pressure-tank calculation from typed texts to formatted volume texts. Each case feeds
// computePressureTank a tank type, a1, a2, flow and number of starts, then compares the two volume
// strings or the refusal it returns.
class TestPressureTank : public QObject {
    Q_OBJECT

private slots:
    // Each row runs volumes() once. All columns are QString because inputs arrive as typed text
    // and results come back as text with the "(m3)" unit attached.
    void volumes_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("a1");
        QTest::addColumn<QString>("a2");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("regulating");
        QTest::addColumn<QString>("total");
        // Diaphragm tank, beta 1.05: 108 · 1.3 / 4 / 6 = 5.85, and 1.05 · 5.85 / (1 − 0.7) =
        // 20.475. Rows through 52 keep this regulating volume and vary only the beta or the way
        // the flow is typed.
        QTest::newRow("defaults") << "隔膜式气压水罐"
                                  << "1.3"
                                  << "0.7"
                                  << "108(m3/h)"
                                  << "6"
                                  << "5.85(m3)"
                                  << "20.475(m3)";
        // Beta 1.25 gives 1.25 · 5.85 / 0.3 = 24.375.
        QTest::newRow("horizontal make-up-air tank, beta 1.25") << "补气式卧式水罐"
                                                                << "1.3"
                                                                << "0.7"
                                                                << "108(m3/h)"
                                                                << "6"
                                                                << "5.85(m3)"
                                                                << "24.375(m3)";
        // Beta 1.10 gives 1.10 · 5.85 / 0.3 = 21.45. The text shows no trailing zero, so it is not
        // "21.450".
        QTest::newRow("vertical make-up-air tank, beta 1.10") << "补气式立式水罐"
                                                              << "1.3"
                                                              << "0.7"
                                                              << "108(m3/h)"
                                                              << "6"
                                                              << "5.85(m3)"
                                                              << "21.45(m3)";
        // A type in none of the lists takes beta 1.10, so the total matches the vertical tank's
        // 21.45. The bare "108" also shows that the unit is not needed.
        QTest::newRow("unknown type counts as 1.10") << "别的"
                                                     << "1.3"
                                                     << "0.7"
                                                     << "108"
                                                     << "6"
                                                     << "5.85(m3)"
                                                     << "21.45(m3)";
        // Only the leading number of the flow is read, so "108" and "108(m3/h)" give identical
        // results.
        QTest::newRow("flow without unit") << "隔膜式气压水罐"
                                           << "1.3"
                                           << "0.7"
                                           << "108"
                                           << "6"
                                           << "5.85(m3)"
                                           << "20.475(m3)";
        // 3.92857... is shown 3.929; the total takes 3.92857...: 1.05 · 3.92857 / 0.35 =
        // 11.7857 (from the shown 3.929 it would be 11.787).
        QTest::newRow("rounded regulating volume") << "隔膜式气压水罐"
                                                   << "1.1"
                                                   << "0.65"
                                                   << "100"
                                                   << "7"
                                                   << "3.929(m3)"
                                                   << "11.786(m3)";
        // 1.5625 is shown 1.562 (half to even); 1.1 · 1.5625 / 0.15 = 11.4583.
        QTest::newRow("half to even") << "补气式立式水罐"
                                      << "1.0"
                                      << "0.85"
                                      << "50"
                                      << "8"
                                      << "1.562(m3)"
                                      << "11.458(m3)";
        // 45 · 1.2 / 4 / 8 = 1.6875, shown 1.688; 1.1 · 1.6875 / 0.2 = 9.28125 (from the
        // shown 1.688 it would be 9.284).
        QTest::newRow("total from the unrounded regulating volume") << "补气式立式水罐"
                                                                    << "1.2"
                                                                    << "0.8"
                                                                    << "45(m3/h)"
                                                                    << "8"
                                                                    << "1.688(m3)"
                                                                    << "9.281(m3)";
        // 10 · 1.2 / 4 / 6 = 0.5 is shown ".5", and 1.05 · 0.5 / 0.2 = 2.625.
        QTest::newRow("below 1 without leading zero") << "隔膜式气压水罐"
                                                      << "1.2"
                                                      << "0.8"
                                                      << "10"
                                                      << "6"
                                                      << ".5(m3)"
                                                      << "2.625(m3)";
        // The smallest flow shows both volumes with every item of the lists: 0.02/32 =
        // 0.000625, and 1.05 · 0.000625 / 0.15 = 0.004375.
        QTest::newRow("smallest flow") << "隔膜式气压水罐"
                                       << "1.0"
                                       << "0.85"
                                       << "0.02"
                                       << "8"
                                       << ".001(m3)"
                                       << ".004(m3)";
        // The largest: 10^9·1.3/24 and 1.10 times it over 0.15, no exponent.
        QTest::newRow("largest flow") << "补气式立式水罐"
                                      << "1.3"
                                      << "0.85"
                                      << "1e9"
                                      << "6"
                                      << "54166666.667(m3)"
                                      << "397222222.222(m3)";
        // Full-width digits are read as the same 108, so both volumes equal the defaults row.
        QTest::newRow("full-width") << "隔膜式气压水罐"
                                    << "1.3"
                                    << "0.7"
                                    << "１０８"
                                    << "6"
                                    << "5.85(m3)"
                                    << "20.475(m3)";
        // Blanks around the number are ignored.
        QTest::newRow("blanks around") << "隔膜式气压水罐"
                                       << "1.3"
                                       << "0.7"
                                       << " 108 "
                                       << "6"
                                       << "5.85(m3)"
                                       << "20.475(m3)";
    }

    void volumes() {
        QFETCH(QString, type);
        QFETCH(QString, a1);
        QFETCH(QString, a2);
        QFETCH(QString, flow);
        QFETCH(QString, starts);
        // The brace list follows the column order type, a1, a2, flow, starts, which the parameter
        // struct is expected to take in that order.
        const PressureTankVolumes v = computePressureTank({type, a1, a2, flow, starts});
        // QTEST compares against the named column of the current data row. A refused input would
        // leave these texts empty, so every row here must give a tank.
        QTEST(v.regulating, "regulating");
        QTEST(v.total, "total");
    }

    // A flow that holds no number above 0 gives no tank: the box names it in its own
    // words, no volume shows. A number that runs on, or one no volume is formed from to a
    // figure, is named in the input rule's words.
    void flowNotTaken_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("message");
        // One wording shared by the six refusals whose flow holds no number above 0. Unit text, a
        // sign or Chinese numerals do not change it.
        const QString own = QStringLiteral("最大小时用水量应为大于0的数字！");
        QTest::newRow("not a number") << "abc" << own;
        QTest::newRow("empty") << "" << own;
        // Zero with a unit is still refused, so the unit suffix is stripped before the value is
        // checked.
        QTest::newRow("0") << "0(m3/h)" << own;
        QTest::newRow("negative") << "-108" << own;
        QTest::newRow("二百") << "二百" << own;
        QTest::newRow("-5") << "-5" << own;
        // A comma inside the digits is not taken as a decimal point or a thousands separator. It
        // gets its own separator message rather than being read as "1".
        QTest::newRow("1,5") << "1,5"
                             << "最大小时用水量应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）";
        QTest::newRow("12。5") << "12。5"
                               << "最大小时用水量应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）";
        // A hex prefix gives the unreadable-notation message, not a value of 0 or 16.
        QTest::newRow("0x10")
            << "0x10"
            << "最大小时用水量应为一个数字，“0x10”“2e”这样的写法读不出数值（科学记数法应写全，如1.5e-3）";
        // Both 1e308 and 1.7E308 are past the 1000000000 bound. The "largest flow" row of
        // volumes_data uses exactly 1e9 and passes, so the bound is inclusive.
        QTest::newRow("1e308") << "1e308"
                               << "最大小时用水量的数值太大，无法计算（绝对值应不大于1000000000）";
        QTest::newRow("1.7E308") << "1.7E308"
                                 << "最大小时用水量的数值太大，无法计算（绝对值应不大于1000000000）";
        // Both flows are below the 0.02 lower bound. The "smallest flow" row shows that 0.02
        // itself is accepted.
        QTest::newRow("1e-300") << "1e-300"
                                << "最大小时用水量的数值太小，无法计算（应不小于0.02）";
        QTest::newRow("a volume that shows 0") << "0.01(m3/h)"
                                               << "最大小时用水量的数值太小，无法计算（应不小于0.02）";
    }

    // The panel is fixed at the defaults row except for the flow, so each refusal can only come
    // from the flow text.
    void flowNotTaken() {
        QFETCH(QString, flow);
        const PressureTankVolumes v = computePressureTank({"隔膜式气压水罐", "1.3", "0.7", flow, "6"});
        QCOMPARE(v.regulating, QString());
        QCOMPARE(v.total, QString());
        // QVERIFY returns from the test on failure, so the dereferences below run only when a
        // refusal exists.
        QVERIFY(v.refused);
        QTEST(v.refused->text, "message");
        // Every refusal here, whatever its text, carries the same title.
        QCOMPARE(v.refused->title, QStringLiteral("提示"));
    }

    // The lists hold their factors only; a text from elsewhere that no tank is formed
    // from (a2 of 1 leaves no divisor) is named with the flow, in one box.
    void listTextsFromElsewhere() {
        // Three bad inputs at once: a1 is not a number, a2 of 1 leaves 1 − a2 = 0, and the flow is
        // negative. They are joined into one message under a header line, in the order a1, a2,
        // flow. The flow line keeps its own wording.
        const PressureTankVolumes v = computePressureTank({"隔膜式气压水罐", "abc", "1", "-1", "6"});
        QCOMPARE(v.refused->text, QStringLiteral("以下输入数据有误，未计算：\n"
                                                 "气压罐安全系数 a1应为大于0的数字\n"
                                                 "最小与最大压力比a2应为大于0且小于1的数字\n"
                                                 "最大小时用水量应为大于0的数字！"));
    }

    void lists() {
        // Three tank types, matching the three beta values checked next. QCOMPARE on doubles
        // compares fuzzily, so 1.10 need not match bit for bit.
        QCOMPARE(pressureTankTypes().size(), std::size_t{3});
        QCOMPARE(pressureTankBeta(u"隔膜式气压水罐"), 1.05);
        QCOMPARE(pressureTankBeta(u"补气式卧式水罐"), 1.25);
        QCOMPARE(pressureTankBeta(u"补气式立式水罐"), 1.10);
        // Four entries each for the safety factors and pressure ratios, and three for the starts.
        // Only the counts are fixed here, not the values.
        QCOMPARE(pressureTankSafetyFactors().size(), std::size_t{4});
        QCOMPARE(pressureTankPressureRatios().size(), std::size_t{4});
        QCOMPARE(pressureTankStarts().size(), std::size_t{3});
    }
};

// Runs the tests under a QCoreApplication with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestPressureTank)
#include "test_pressure_tank.moc"
