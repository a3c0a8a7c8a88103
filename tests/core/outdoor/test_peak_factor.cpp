// Sewage quotas by zone and equipment standard, and the total peak factor Kz that the
// average-flow box ys(11) gives the box ys(12).

#include "core/outdoor/peak_factor.h"
#include "core/outdoor/sewage_quota_table.h"

#include <QTest>

using namespace quorvel;

// The tests cover quota texts by zone and standard, Kz from an average flow given as text or as a
// number, and the reset applied to a flow that cannot be used.
class TestPeakFactor : public QObject {
    Q_OBJECT

private slots:
    // There is one row for each of the 15 zone and standard pairs, with its quota text and the Kz
    // that text gives. The 四区有淋浴 quota ends in a doubled parenthesis, "140(L/人.d))", and still
    // yields 1.57.
    void quotas_data() {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("kz");
        QTest::newRow("一区无淋浴") << "一区无淋浴"
                                    << "80(L/人.d)"
                                    << "1.67";
        QTest::newRow("一区有淋浴") << "一区有淋浴"
                                    << "110(L/人.d)"
                                    << "1.61";
        QTest::newRow("一区集中热水") << "一区集中热水"
                                      << "150(L/人.d)"
                                      << "1.56";
        QTest::newRow("二区无淋浴") << "二区无淋浴"
                                    << "80(L/人.d)"
                                    << "1.67";
        QTest::newRow("二区有淋浴") << "二区有淋浴"
                                    << "120(L/人.d)"
                                    << "1.59";
        QTest::newRow("二区集中热水") << "二区集中热水"
                                      << "160(L/人.d)"
                                      << "1.54";
        QTest::newRow("三区无淋浴") << "三区无淋浴"
                                    << "83(L/人.d)"
                                    << "1.66";
        QTest::newRow("三区有淋浴, the default") << "三区有淋浴"
                                                 << "130(L/人.d)"
                                                 << "1.58";
        QTest::newRow("三区集中热水") << "三区集中热水"
                                      << "165(L/人.d)"
                                      << "1.54";
        QTest::newRow("四区无淋浴") << "四区无淋浴"
                                    << "83(L/人.d)"
                                    << "1.66";
        QTest::newRow("四区有淋浴, doubled parenthesis") << "四区有淋浴"
                                                         << "140(L/人.d))"
                                                         << "1.57";
        QTest::newRow("四区集中热水") << "四区集中热水"
                                      << "170(L/人.d)"
                                      << "1.53";
        QTest::newRow("五区无淋浴") << "五区无淋浴"
                                    << "73(L/人.d)"
                                    << "1.68";
        QTest::newRow("五区有淋浴") << "五区有淋浴"
                                    << "120(L/人.d)"
                                    << "1.59";
        QTest::newRow("五区集中热水") << "五区集中热水"
                                      << "160(L/人.d)"
                                      << "1.54";
    }
    // A quota text passes the average-flow check unchanged. The check gives no message and no
    // replacement flow, only the expected Kz.
    void quotas() {
        QFETCH(QString, standard);
        QFETCH(QString, quota);
        QFETCH(QString, kz);
        QCOMPARE(sewageQuotaText(standard), quota);
        const AverageFlowCheck check = checkAverageFlow(quota);
        QVERIFY(!check.message);
        QVERIFY(!check.averageFlow);
        QCOMPARE(check.peakFactor, kz);
    }

    // The list holds 15 items, five zones by three standards, from 一区无淋浴 to 五区集中热水. An unknown
    // zone or an empty text gives no quota.
    void standardItems() {
        const QStringList items = sewageStandardItems();
        QCOMPARE(items.size(), 15);
        QCOMPARE(items.first(), QStringLiteral("一区无淋浴"));
        QCOMPARE(items.last(), QStringLiteral("五区集中热水"));
        QVERIFY(!sewageQuotaText(QStringLiteral("六区无淋浴")));
        QVERIFY(!sewageQuotaText(QString()));
    }

    // Kz is 2.3 at and below 5, and 2.26 just above it at 5.01. 999 gives 1.26, yet 1000 and above
    // give 1.3. A unit after the number is read: "200(L/s)" gives 1.51. The text is the shortest
    // form, so 209 gives "1.5".
    void peakFactor_data() {
        QTest::addColumn<QString>("averageFlow");
        QTest::addColumn<QString>("kz");
        QTest::newRow("5, the bound") << "5"
                                      << "2.3";
        QTest::newRow("5.01, just above") << "5.01"
                                          << "2.26";
        QTest::newRow("small flow") << "0.5"
                                    << "2.3";
        QTest::newRow("2.3 typed") << "2.3"
                                   << "2.3";
        QTest::newRow("999") << "999"
                             << "1.26";
        QTest::newRow("1000, the bound") << "1000"
                                         << "1.3";
        QTest::newRow("1500") << "1500"
                              << "1.3";
        QTest::newRow("the reset flow") << "200(L/s)"
                                        << "1.51";
        QTest::newRow("shortest text 1.5") << "209"
                                           << "1.5";
    }
    // The text form and the check must give the same Kz for each accepted flow, and the check must
    // not replace the flow.
    void peakFactor() {
        QFETCH(QString, averageFlow);
        QFETCH(QString, kz);
        QCOMPARE(totalPeakFactorText(averageFlow), kz);
        const AverageFlowCheck check = checkAverageFlow(averageFlow);
        QVERIFY(!check.message);
        QVERIFY(!check.averageFlow);
        QCOMPARE(check.peakFactor, kz);
    }

    // The same bounds hold in numeric form. At 1000 the factor jumps up from 1.26 to 1.3 rather
    // than falling.
    void peakFactorJumpsAtTheBounds() {
        QCOMPARE(totalPeakFactor(5), 2.3);
        QCOMPARE(totalPeakFactor(5.01), 2.26);
        QCOMPARE(totalPeakFactor(999), 1.26);
        QCOMPARE(totalPeakFactor(1000), 1.3);
    }

    // Refused are zero, an empty text, a lone "-" or "." as left by a first keystroke, a negative
    // value, text without a number, and a value beyond the range of a double.
    void refusedFlows_data() {
        QTest::addColumn<QString>("averageFlow");
        QTest::newRow("0") << "0";
        QTest::newRow("empty") << "";
        QTest::newRow("dash, first typed character") << "-";
        QTest::newRow("point, first typed character") << ".";
        QTest::newRow("negative") << "-3";
        QTest::newRow("no number") << "x(L/s)";
        QTest::newRow("beyond a double") << "9e999";
    }
    // Every refused flow gives no Kz text and the error box "平均日流量不可为0！". The check then resets
    // the flow to "200(L/s)" with its Kz of 1.51, the pair that the data row "the reset flow"
    // confirms.
    void refusedFlows() {
        QFETCH(QString, averageFlow);
        QVERIFY(!totalPeakFactorText(averageFlow));
        const AverageFlowCheck check = checkAverageFlow(averageFlow);
        QCOMPARE(check.message, (CalcMessage{QStringLiteral("平均日流量不可为0！"), QStringLiteral("错误")}));
        QCOMPARE(check.averageFlow, QStringLiteral("200(L/s)"));
        QCOMPARE(check.peakFactor, QStringLiteral("1.51"));
    }
};

QTEST_GUILESS_MAIN(TestPeakFactor)
#include "test_peak_factor.moc"
