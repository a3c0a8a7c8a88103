// Pipe-material coefficients of the outdoor panels: Manning's n of the storm sewers,
// the roof's Hazen-Williams C and the looped network's default resistance coefficient.

#include "core/outdoor/pipe_material_table.h"

#include <QTest>

using namespace quorvel;

// Qt test class: QTest runs each private slot in turn, and each slot ending in _data fills the
// table whose rows the slot of the same name reads back with QFETCH.
class TestPipeMaterials : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a storm-sewer material text with the roughness text expected for it. The
    // comparison is of strings, so "0.010" checks that the trailing zero is kept in the text.
    void stormRoughness_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("roughness");
        // The material is the whole list item, including its separator marks, because the lookup
        // must match it exactly.
        QTest::newRow("concrete") << "混凝土管、钢筋混凝土管"
                                  << "0.013";
        QTest::newRow("twin-wall corrugated, trailing zero") << "双壁波纹管"
                                                             << "0.010";
        QTest::newRow("asbestos cement, steel") << "石棉水泥管，钢管"
                                                << "0.012";
        QTest::newRow("clay, cast iron") << "陶土管，铸铁管"
                                         << "0.013";
        QTest::newRow("other plastics") << "其他各种塑料管"
                                        << "0.009";
    }
    // The lookup can also return no value, which the negated test in listItemsInOrder shows. A
    // material missing from the table therefore fails this comparison rather than matching some
    // empty text.
    void stormRoughness() {
        QFETCH(QString, material);
        QFETCH(QString, roughness);
        QCOMPARE(stormRoughnessText(material), roughness);
    }

    // Four materials have their own C. The last row passes an empty text and expects 140, so a
    // text outside the list gets the same C as the coated cast-iron and HDPE pipes.
    void roofHazenWilliams_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("coefficient");
        QTest::newRow("stainless") << "不锈钢(SS)管"
                                   << "130";
        QTest::newRow("coated cast iron") << "内壁喷塑铸铁(PCI)管"
                                          << "140";
        QTest::newRow("HDPE") << "高密度聚乙烯(HDPE)管"
                              << "140";
        QTest::newRow("cast iron") << "铸铁(CI)管"
                                   << "100";
        QTest::newRow("any other text") << ""
                                        << "140";
    }
    void roofHazenWilliams() {
        QFETCH(QString, material);
        QFETCH(QString, coefficient);
        QCOMPARE(roofHazenWilliamsText(material), coefficient);
    }

    // The item lists must come out in exactly this order and spelling. The storm and roof items
    // are the same texts that the lookup rows above pass in.
    void listItemsInOrder() {
        QCOMPARE(stormMaterialItems(),
                 QString::fromUtf8("混凝土管、钢筋混凝土管|双壁波纹管|石棉水泥管，钢管|陶土管，铸铁管|其他各种塑料管")
                     .split(u'|'));
        QCOMPARE(roofMaterialItems(),
                 QString::fromUtf8("不锈钢(SS)管|内壁喷塑铸铁(PCI)管|高密度聚乙烯(HDPE)管|铸铁(CI)管").split(u'|'));
        QCOMPARE(sewageMaterialItems(),
                 QString::fromUtf8("各种塑料管、玻璃钢管|钢筋混凝土管|普通钢管、铸铁管").split(u'|'));
        QCOMPARE(networkMaterialItems(), QString::fromUtf8("各种塑料管|钢筋混凝土管|普通钢管、铸铁管").split(u'|'));
        QCOMPARE(networkFormulaItems(), QString::fromUtf8("巴甫洛夫公式|海曾-威廉公式").split(u'|'));
        // The precision items are compared as texts, so "0.00001" must not be written in exponent
        // form.
        QCOMPARE(networkPrecisionItems(), QStringLiteral("0.5|0.2|0.1|0.01|0.001|0.0001|0.00001").split(u'|'));
        // "钢筋混凝土管" appears inside the concrete item "混凝土管、钢筋混凝土管" but finds no roughness on its
        // own, so the lookup matches whole items and not parts of them.
        QVERIFY(!stormRoughnessText(QStringLiteral("钢筋混凝土管")));
    }

    // An empty coefficient means the function returns no value at all, and the box keeps what it
    // shows. This happens for the concrete item with either formula.
    void networkMaterialChoice_data() {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("coefficient");  // empty: the box keeps its text
        QTest::newRow("plastic, Hazen-Williams") << "各种塑料管"
                                                 << "海曾-威廉公式"
                                                 << "150";
        QTest::newRow("plastic, Pavlovsky") << "各种塑料管"
                                            << "巴甫洛夫公式"
                                            << "0.009";
        QTest::newRow("steel, Hazen-Williams") << "普通钢管、铸铁管"
                                               << "海曾-威廉公式"
                                               << "100";
        QTest::newRow("steel, Pavlovsky") << "普通钢管、铸铁管"
                                          << "巴甫洛夫公式"
                                          << "0.013";
        QTest::newRow("concrete keeps, Hazen-Williams") << "钢筋混凝土管"
                                                        << "海曾-威廉公式"
                                                        << "";
        QTest::newRow("concrete keeps, Pavlovsky") << "钢筋混凝土管"
                                                   << "巴甫洛夫公式"
                                                   << "";
        // An empty formula text gets the Pavlovsky value 0.009, the same as "巴甫洛夫公式". This covers
        // the case where the material is chosen before any formula is set.
        QTest::newRow("plastic, formula not yet set") << "各种塑料管"
                                                      << ""
                                                      << "0.009";
    }
    // value_or alone cannot tell "no value" from an empty text, so the second comparison checks
    // has_value against whether an empty coefficient is expected.
    void networkMaterialChoice() {
        QFETCH(QString, material);
        QFETCH(QString, formula);
        QFETCH(QString, coefficient);
        const std::optional<QString> text = networkCoefficientForMaterial(material, formula);
        QCOMPARE(text.value_or(QString()), coefficient);
        QCOMPARE(text.has_value(), !coefficient.isEmpty());
    }

    // This function always returns a text. Concrete, which keeps the box on a material change,
    // gets the steel values here (100 and 0.013), and so does an empty material.
    void networkFormulaChoice_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("material");
        QTest::addColumn<QString>("coefficient");
        QTest::newRow("Hazen-Williams, plastic") << "海曾-威廉公式"
                                                 << "各种塑料管"
                                                 << "150";
        QTest::newRow("Pavlovsky, plastic") << "巴甫洛夫公式"
                                            << "各种塑料管"
                                            << "0.009";
        QTest::newRow("Hazen-Williams, steel") << "海曾-威廉公式"
                                               << "普通钢管、铸铁管"
                                               << "100";
        QTest::newRow("Pavlovsky, steel") << "巴甫洛夫公式"
                                          << "普通钢管、铸铁管"
                                          << "0.013";
        QTest::newRow("Hazen-Williams, concrete") << "海曾-威廉公式"
                                                  << "钢筋混凝土管"
                                                  << "100";
        QTest::newRow("Pavlovsky, concrete") << "巴甫洛夫公式"
                                             << "钢筋混凝土管"
                                             << "0.013";
        // At start-up the formula is chosen before the material list has a text.
        QTest::newRow("Hazen-Williams, no material yet") << "海曾-威廉公式"
                                                         << ""
                                                         << "100";
    }
    void networkFormulaChoice() {
        QFETCH(QString, formula);
        QFETCH(QString, material);
        QFETCH(QString, coefficient);
        QCOMPARE(networkCoefficientForFormula(formula, material), coefficient);
    }
};

QTEST_GUILESS_MAIN(TestPipeMaterials)
#include "test_pipe_materials.moc"
