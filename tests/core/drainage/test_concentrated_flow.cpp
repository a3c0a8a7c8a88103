// The concentrated sewage flow of an industrial plant: Q2 from the workshops and
// showers, Q3 from the production, the sum with its unit, by hand from the formulas.

#include "core/drainage/concentrated_flow.h"
#include "core/drainage/drain_messages.h"

#include <QTest>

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
        // Beyond the single range: no number in the box, no result to return.
        QTest::newRow("output beyond the range") << QStringList{box(FlowBox::DailyOutput, "1e45")} << "1.75"
                                                 << "3.91"
                                                 << "-"
                                                 << "";
        QTest::newRow("output beyond a double")
            << QStringList{box(FlowBox::DailyOutput, "1e300"), box(FlowBox::UnitWastewater, "1e300")} << "1.75"
            << "3.91"
            << "-"
            << "";
    }

    void flows() {
        QFETCH(QStringList, changes);
        QFETCH(QString, kz);
        const ConcentratedFlowTexts out = computeConcentratedFlow(boxes(changes, kz.toUtf8().constData()));
        QTEST(out.domestic, "q2");
        QTEST(out.industrial, "q3");
        QTEST(out.total, "total");
    }

    // A count, quota or output that holds no number or one below 0, or a variation
    // coefficient not above 0 where its count or output is above 0, gives no flow: the
    // first such box in the dialog's order is named, and every result is empty.
    void refusedInputs_data() {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QString>("kz");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("message");
        QTest::newRow("negative workers") << QStringList{box(FlowBox::WorkersA1, "-200")} << "1.75"
                                          << int(FlowBox::WorkersA1) << "一般车间最大人数A1不应小于0！";
        QTest::newRow("negative shower quota, then K2 0")
            << QStringList{box(FlowBox::ShowerQuotaD2, "-60L"), box(FlowBox::HourlyK2, "0")} << "1.75"
            << int(FlowBox::HourlyK2) << "热车间时系数K2应为大于0的数字！";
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
        // With workers, K1 0 is refused; a negative count is named before its coefficient.
        QTest::newRow("K1 0 with workers") << QStringList{box(FlowBox::HourlyK1, "0")} << "1.75"
                                           << int(FlowBox::HourlyK1) << "一般车间时系数K1应为大于0的数字！";
        QTest::newRow("negative workers, K1 0")
            << QStringList{box(FlowBox::WorkersA1, "-1"), box(FlowBox::HourlyK1, "0")} << "1.75"
            << int(FlowBox::WorkersA1) << "一般车间最大人数A1不应小于0！";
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
        QCOMPARE(out.refused->message.title, QStringLiteral("提示"));
        QCOMPARE(out.domestic, QString());
        QCOMPARE(out.industrial, QString());
        QCOMPARE(out.total, QString());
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
