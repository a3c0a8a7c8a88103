// The concentrated sewage flow of an industrial plant: Q2 from the workshops and
// showers, Q3 from the production, the sum with its unit, by hand from the formulas.

#include "core/drainage/concentrated_flow.h"
#include "core/drainage/drain_messages.h"
#include "core/sheets/number_text.h"
#include "support/dialog_input_texts.h"

#include <QTest>
#include <cmath>

using namespace quorvel;

namespace {

// The design texts with some boxes changed ("box=text").
FlowBoxTexts boxes(const QStringList &changes, const char *kz = "1.75") {
    FlowBoxTexts t = flowBoxDesignTexts();
    t[FlowBox::VariationKz] = QString::fromUtf8(kz);
    for (const QString &c : changes) {
        const qsizetype eq = c.indexOf(u'=');
        t[static_cast<std::size_t>(c.left(eq).toInt())] = c.mid(eq + 1);
    }
    return t;
}

QString box(int index, const char *text) { return QString::number(index) + u'=' + QString::fromUtf8(text); }

}  // namespace

class TestConcentratedFlow : public QObject {
    Q_OBJECT

private slots:
    void designTexts() {
        const FlowBoxTexts t = flowBoxDesignTexts();
        QCOMPARE(t[FlowBox::QuotaB1], QStringLiteral("25L/(cap.班)"));
        QCOMPARE(t[FlowBox::ShiftHours], QStringLiteral("8h"));
        QCOMPARE(t[FlowBox::ShowerHours], QStringLiteral("1h"));
        QCOMPARE(t[FlowBox::ProductionHours], QStringLiteral("24h"));
        QCOMPARE(t[FlowBox::UnitWastewater], QStringLiteral("20L/单位产品"));
        QCOMPARE(t[FlowBox::DailyOutput], QStringLiteral("20000"));
        QCOMPARE(t[FlowBox::DomesticFlow], QString());
        QCOMPARE(t[FlowBox::VariationKz], QString());
        QCOMPARE(QString::fromUtf8(flowBoxSpecs()[FlowBox::ShowerQuotaD2].label), QStringLiteral("热车间淋浴定额D2"));
    }

    void industries_data() {
        QTest::addColumn<QString>("industry");
        QTest::addColumn<QString>("kz");
        QTest::newRow("冶金工业") << "冶金工业"
                                  << "1.1";
        QTest::newRow("化学工业") << "化学工业"
                                  << "1.4";
        QTest::newRow("纺织工业") << "纺织工业"
                                  << "1.75";
        QTest::newRow("食品工业") << "食品工业"
                                  << "1.75";
        QTest::newRow("皮革工业") << "皮革工业"
                                  << "1.75";
        QTest::newRow("造纸工业") << "造纸工业"
                                  << "1.5";
    }

    void industries() {
        QFETCH(QString, industry);
        QTEST(QString::fromUtf8(industryOf(industry)->kz), "kz");
    }

    // Q2 = (A1·B1·K1 + A2·B2·K2)/3600/H + (C1·D1 + C2·D2)/3600/Ts,
    // Q3 = m·M·Kz/3600/T, the sum of the unrounded flows to two decimals.
    void flows_data() {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("kz");
        QTest::addColumn<QString>("q2");
        QTest::addColumn<QString>("q3");
        QTest::addColumn<QString>("total");
        // (200·25·3 + 200·35·2.5)/3600/8 + (100·40 + 100·60)/3600 = 3.90625;
        // 20·20000·1.75/3600/24 = 8.10185; together 12.0081.
        QTest::newRow("design texts, 食品工业") << QStringList{} << "1.75"
                                                << "3.91"
                                                << "8.1"
                                                << "12.01(L/s)";
        QTest::newRow("only Q3") << QStringList{box(FlowBox::WorkersA1, "0"), box(FlowBox::WorkersA2, "0"),
                                                box(FlowBox::ShowersC1, "0"), box(FlowBox::ShowersC2, "0")}
                                 << "1.75"
                                 << "0"
                                 << "8.1"
                                 << "8.1(L/s)";
        // 20·20000·1.5/3600/24 = 6.94444.
        QTest::newRow("造纸工业") << QStringList{} << "1.5"
                                  << "3.91"
                                  << "6.94"
                                  << "10.85(L/s)";
        // Only C1 showers: C1·40/3600. 89.64 gives 0.996, which shows as 1; 45 gives
        // 0.5, which the sum writes without its leading zero; 11.25 gives 0.125, a half
        // that goes to the even digit.
        const QStringList onlyShowers{box(FlowBox::WorkersA1, "0"), box(FlowBox::WorkersA2, "0"),
                                      box(FlowBox::ShowersC2, "0"), box(FlowBox::DailyOutput, "0")};
        QTest::newRow("Q2 just below 1") << (QStringList(onlyShowers) << box(FlowBox::ShowersC1, "89.64")) << "1.75"
                                         << "1"
                                         << "0"
                                         << "1(L/s)";
        QTest::newRow("Q2 0.5") << (QStringList(onlyShowers) << box(FlowBox::ShowersC1, "45")) << "1.75"
                                << "0.5"
                                << "0"
                                << ".5(L/s)";
        QTest::newRow("Q2 0.125") << (QStringList(onlyShowers) << box(FlowBox::ShowersC1, "11.25")) << "1.75"
                                  << "0.12"
                                  << "0"
                                  << ".12(L/s)";
        // An edited Kz counts as typed.
        QTest::newRow("typed Kz") << QStringList{} << "2.0abc"
                                  << "3.91"
                                  << "9.26"
                                  << "13.17(L/s)";
        // Zero counts and output give no flow of their own.
        QTest::newRow("no production") << QStringList{box(FlowBox::DailyOutput, "0")} << "1.75"
                                       << "3.91"
                                       << "0"
                                       << "3.91(L/s)";
        // A coefficient is asked for only where its count or output is above 0: without
        // ordinary workshops (200·35·2.5)/3600/8 + (100·40 + 100·60)/3600 = 3.385417, with
        // Q3 11.487269 together; without hot workshops (200·25·3)/3600/8 + 10000/3600 =
        // 3.298611, 11.400463; without production Kz is not needed either.
        QTest::newRow("no ordinary workshops, K1 0")
            << QStringList{box(FlowBox::WorkersA1, "0"), box(FlowBox::HourlyK1, "0")} << "1.75"
            << "3.39"
            << "8.1"
            << "11.49(L/s)";
        QTest::newRow("no hot workshops, K2 empty")
            << QStringList{box(FlowBox::WorkersA2, "0"), box(FlowBox::HourlyK2, "")} << "1.75"
            << "3.3"
            << "8.1"
            << "11.4(L/s)";
        QTest::newRow("no production, Kz empty") << QStringList{box(FlowBox::DailyOutput, "0")} << ""
                                                 << "3.91"
                                                 << "0"
                                                 << "3.91(L/s)";
    }

    void flows() {
        QFETCH(QStringList, changes);
        QFETCH(QString, kz);
        const ConcentratedFlowTexts out = computeConcentratedFlow(boxes(changes, kz.toUtf8().constData()));
        QTEST(out.domestic, "q2");
        QTEST(out.industrial, "q3");
        QTEST(out.total, "total");
        QVERIFY(!out.refused);
    }

    // A count, quota or output that holds no number or one below 0, or a variation
    // coefficient not above 0 where its count or output is above 0, gives no flow: one
    // box (title "错误") names every such box, the first in the dialog's order takes the
    // focus, and every result is empty.
    void refusedInputs_data() {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("kz");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative workers") << QStringList{box(FlowBox::WorkersA1, "-200")} << "1.75"
                                          << int(FlowBox::WorkersA1) << "一般车间最大人数A1不应小于0！";
        // Every box that gives no flow is named, the first in the dialog's order takes the focus.
        QTest::newRow("negative shower quota, then K2 0")
            << QStringList{box(FlowBox::ShowerQuotaD2, "-60L"), box(FlowBox::HourlyK2, "0")} << "1.75"
            << int(FlowBox::HourlyK2)
            << "以下输入数据有误，未计算：\n热车间时系数K2应为大于0的数字！\n热车间淋浴定额D2不应小于0！";
        QTest::newRow("negative showers") << QStringList{box(FlowBox::ShowersC1, "-45")} << "1.75"
                                          << int(FlowBox::ShowersC1) << "一般车间淋浴人数C1不应小于0！";
        QTest::newRow("negative wastewater") << QStringList{box(FlowBox::UnitWastewater, "-20L/单位产品")} << "1.75"
                                             << int(FlowBox::UnitWastewater) << "单位产品废水量m不应小于0！";
        QTest::newRow("negative output") << QStringList{box(FlowBox::DailyOutput, "-1")} << "1.75"
                                         << int(FlowBox::DailyOutput) << "产品的平均日产量M不应小于0！";
        QTest::newRow("empty Kz") << QStringList{} << "" << int(FlowBox::VariationKz)
                                  << "总变化系数Kz应为大于0的数字！";
        QTest::newRow("negative Kz") << QStringList{} << "-1.75" << int(FlowBox::VariationKz)
                                     << "总变化系数Kz应为大于0的数字！";
        // A count in words is no count of 0.
        QTest::newRow("workers in words") << QStringList{box(FlowBox::WorkersA1, "二百")} << "1.75"
                                          << int(FlowBox::WorkersA1) << "一般车间最大人数A1应为数字！";
        QTest::newRow("shower quota emptied") << QStringList{box(FlowBox::ShowerQuotaD1, "")} << "1.75"
                                              << int(FlowBox::ShowerQuotaD1) << "一般车间淋浴定额D1应为数字！";
        QTest::newRow("output as a sign") << QStringList{box(FlowBox::DailyOutput, "-")} << "1.75"
                                          << int(FlowBox::DailyOutput) << "产品的平均日产量M应为数字！";
        // With workers, K1 0 is refused; a negative count is named before its coefficient,
        // which counts the workers of a box that gives none.
        QTest::newRow("K1 0 with workers") << QStringList{box(FlowBox::HourlyK1, "0")} << "1.75"
                                           << int(FlowBox::HourlyK1) << "一般车间时系数K1应为大于0的数字！";
        QTest::newRow("negative workers, K1 0")
            << QStringList{box(FlowBox::WorkersA1, "-1"), box(FlowBox::HourlyK1, "0")} << "1.75"
            << int(FlowBox::WorkersA1)
            << "以下输入数据有误，未计算：\n一般车间最大人数A1不应小于0！\n一般车间时系数K1应为大于0的数字！";
        // What no flow can be formed from to a figure is named in the input rule's words.
        QTest::newRow("output beyond what is computed")
            << QStringList{box(FlowBox::DailyOutput, "1e45")} << "1.75" << int(FlowBox::DailyOutput)
            << "产品的平均日产量M的数值太大，无法计算（绝对值应不大于1000000000）";
        QTest::newRow("A1 1e308") << QStringList{box(FlowBox::WorkersA1, "1e308")} << "1.75" << int(FlowBox::WorkersA1)
                                  << "一般车间最大人数A1的数值太大，无法计算（绝对值应不大于1000000）";
        QTest::newRow("H 1e-300") << QStringList{box(FlowBox::ShiftHours, "1e-300")} << "1.75"
                                  << int(FlowBox::ShiftHours)
                                  << "每班工作时数H的数值太小，无法计算（应不小于0.1）";
        QTest::newRow("T beyond a day") << QStringList{box(FlowBox::ProductionHours, "25h")} << "1.75"
                                        << int(FlowBox::ProductionHours) << "每日生产时数T应为大于0且不大于24的数字";
        QTest::newRow("quota 12。5")
            << QStringList{box(FlowBox::QuotaB1, "12。5")} << "1.75" << int(FlowBox::QuotaB1)
            << "一般车间污水定额B1应为一个数字，数字中间不能有“,”“_”“。”等分隔符（小数点用“.”）";
    }

    void refusedInputs() {
        QFETCH(QStringList, changes);
        QFETCH(QString, kz);
        QFETCH(int, box);
        QFETCH(QString, message);
        const ConcentratedFlowTexts out = computeConcentratedFlow(boxes(changes, kz.toUtf8().constData()));
        QVERIFY(out.refused);
        QCOMPARE(out.refused->box, box);
        QCOMPARE(out.refused->message.text, message);
        QCOMPARE(out.refused->message.title, QStringLiteral("错误"));
        QCOMPARE(out.domestic, QString());
        QCOMPARE(out.industrial, QString());
        QCOMPARE(out.total, QString());
    }

    // Every box at its largest: the flows stay figures without an exponent. Q2 =
    // 2·(10^6·10^4·100)/3600/0.1 + 2·(10^6·10^4)/3600/0.1, some 5.6·10^9 L/s, Q3 =
    // 10^6·10^9·100/3600/0.1, some 2.8·10^14.
    void largestStayFigures() {
        const ConcentratedFlowTexts out = computeConcentratedFlow(
            boxes({box(FlowBox::WorkersA1, "1e6"), box(FlowBox::WorkersA2, "1e6"), box(FlowBox::QuotaB1, "1e4"),
                   box(FlowBox::QuotaB2, "1e4"), box(FlowBox::HourlyK1, "100"), box(FlowBox::HourlyK2, "100"),
                   box(FlowBox::ShowersC1, "1e6"), box(FlowBox::ShowersC2, "1e6"), box(FlowBox::ShowerQuotaD1, "1e4"),
                   box(FlowBox::ShowerQuotaD2, "1e4"), box(FlowBox::ShiftHours, "0.1"),
                   box(FlowBox::ShowerHours, "0.1"), box(FlowBox::UnitWastewater, "1e6"),
                   box(FlowBox::DailyOutput, "1e9"), box(FlowBox::ProductionHours, "0.1")},
                  "100"));
        QVERIFY(!out.refused);
        for (const QString &text : {out.domestic, out.industrial, out.total})
            QVERIFY2(!text.isEmpty() && !text.contains(u'E'), qPrintable(text));
        QVERIFY(std::fabs(leadingNumber(out.domestic) / 5.6111e9 - 1) < 1e-4);
        QVERIFY(std::fabs(leadingNumber(out.industrial) / 2.7778e14 - 1) < 1e-4);
    }

    // Each box a flow is formed from, with every text the input rule names where the
    // value lies outside what the box can mean (a count, quota or output may be 0): the
    // box is named by its label and no flow is formed.
    void everyBoxNamed_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        for (const FlowInput &in : flowInputs())
            for (const test::TriedText &t : test::kNamedTexts) {
                if (QByteArrayView(t.text) == "0" && in.range.lowerKind == NumberRange::Bound::AtLeast) continue;
                QTest::addRow("%s %s", flowBoxSpecs()[static_cast<std::size_t>(in.box)].label, t.name)
                    << in.box << QString::fromUtf8(t.text);
            }
    }

    void everyBoxNamed() {
        QFETCH(int, box);
        QFETCH(QString, text);
        FlowBoxTexts texts = boxes({});
        texts[static_cast<std::size_t>(box)] = text;
        const ConcentratedFlowTexts out = computeConcentratedFlow(texts);
        QVERIFY(out.refused);
        QCOMPARE(out.refused->box, box);
        const QString label = QString::fromUtf8(flowBoxSpecs()[static_cast<std::size_t>(box)].label);
        QVERIFY2(out.refused->message.text.startsWith(label), qPrintable(out.refused->message.text));
        QCOMPARE(out, (ConcentratedFlowTexts{{}, {}, {}, out.refused}));
    }

    // The sound forms of a number give the flows the plain number gives, in every box.
    void soundForms_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        for (const FlowInput &in : flowInputs())
            for (const test::SoundForm &f : test::kSoundForms)
                QTest::addRow("%s %s", flowBoxSpecs()[static_cast<std::size_t>(in.box)].label, f.name)
                    << in.box << QString::fromUtf8(f.text) << QString::fromUtf8(f.plain);
    }

    void soundForms() {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        FlowBoxTexts texts = boxes({});
        texts[static_cast<std::size_t>(box)] = plain;
        const ConcentratedFlowTexts expected = computeConcentratedFlow(texts);
        QVERIFY(!expected.refused);
        texts[static_cast<std::size_t>(box)] = text;
        QCOMPARE(computeConcentratedFlow(texts), expected);
    }

    // The hour check puts a box's default back only when it holds no number above 0;
    // what "计算" cannot take of a number above 0 is left as typed for it to name.
    void hoursPutBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("putBack");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("0") << "0" << true;
        QTest::newRow("negative") << "-8h" << true;
        QTest::newRow("words") << "八小时" << true;
        QTest::newRow("8h") << "8h" << false;
        QTest::newRow("full-width") << "８" << false;
        QTest::newRow("1e-300") << "1e-300" << false;
        QTest::newRow("1,5") << "1,5" << false;
        QTest::newRow("25 hours") << "25" << false;
    }

    void hoursPutBack() {
        QFETCH(QString, text);
        QTEST(hoursNotAboveZero(text), "putBack");
    }

    void hourChecksInOrder() {
        const auto checks = hourChecks();
        QCOMPARE(checks.size(), std::size_t{3});
        QCOMPARE(checks[0].box, int(FlowBox::ShiftHours));
        QCOMPARE(checks[0].message, &DrainMessage::ShiftHoursNotPositive);
        QCOMPARE(QString::fromUtf8(checks[0].defaultText), QStringLiteral("8h"));
        QCOMPARE(checks[1].box, int(FlowBox::ShowerHours));
        QCOMPARE(QString::fromUtf8(checks[1].message->text), QStringLiteral("淋浴时数不应为0！"));
        QCOMPARE(checks[2].box, int(FlowBox::ProductionHours));
        QCOMPARE(QString::fromUtf8(checks[2].defaultText), QStringLiteral("24h"));
        QCOMPARE(QString::fromUtf8(checks[2].message->title), QStringLiteral("错误"));
    }
};

QTEST_GUILESS_MAIN(TestConcentratedFlow)
#include "test_concentrated_flow.moc"
