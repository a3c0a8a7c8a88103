// The fixture-unit dialogs' grid and sums over the water catalogue: picks, drops, presets,
// deleting rows, and the three results as the boxes show them.

#include "core/hotwater/hot_fixture_catalog.h"
#include "core/hydraulics/fixture_units.h"
#include "core/sheets/calc_sheet.h"
#include "core/water/water_fixture_catalog.h"

#include <QSet>
#include <QTest>

using namespace quorvel;

namespace {

const FixtureUnitCatalog &water() { return waterFixtureCatalog(); }

const FixtureEntry &entryNamed(const char *name) {
    for (const FixtureEntry &e : water().entries)
        if (QString::fromUtf8(e.name) == QString::fromUtf8(name)) return e;
    qFatal("no entry %s", name);
}

const FixturePreset &presetNamed(const char *name) {
    for (const FixturePreset &p : water().presets)
        if (QString::fromUtf8(p.name) == QString::fromUtf8(name)) return p;
    qFatal("no preset %s", name);
}

struct Grid {
    CalcSheet sheet{0};
    Grid() { setUpFixtureGrid(sheet, water()); }
    void row(int r, const QString &name, const QString &units, const QString &count, const QString &flow) {
        sheet.setText(r, kFixtureName, name);
        sheet.setText(r, kFixtureUnits, units);
        sheet.setText(r, kFixtureCount, count);
        sheet.setText(r, kFixtureFlow, flow);
    }
};

}  // namespace

class TestFixtureUnits : public QObject {
    Q_OBJECT

private slots:
    void waterCatalogue() {
        const FixtureUnitCatalog &c = water();
        QCOMPARE(c.entries.size(), std::size_t{25});
        QCOMPARE(QString::fromUtf8(c.objectName), QStringLiteral("setname"));
        QCOMPARE(QString::fromUtf8(c.settingsSection), QStringLiteral("tool\\gsjs"));
        QCOMPARE(QString::fromUtf8(c.entries[0].name), QStringLiteral("洗涤盆、拖布盆、盥洗槽(单阀水嘴A)"));
        QCOMPARE(QString::fromUtf8(c.entries[2].flow), QStringLiteral("0.15~0.20(0.14)"));
        QCOMPARE(QString::fromUtf8(c.entries[11].units), QStringLiteral("6.00"));
        QCOMPARE(QString::fromUtf8(c.entries[11].pressure), QStringLiteral("0.10"));
        QCOMPARE(QString::fromUtf8(c.entries[14].pressure), QStringLiteral("0.015"));
        QCOMPARE(QString::fromUtf8(c.entries[24].name), QStringLiteral("家用洗衣机水嘴"));
        QCOMPARE(c.listHeadings.size(), std::size_t{5});
        QSet<QString> names;
        for (const FixtureEntry &e : c.entries) names.insert(QString::fromUtf8(e.name));
        QCOMPARE(names.size(), 25);
        // Every preset row names a fitting of the list, so its tick can follow it.
        QCOMPARE(c.presets.size(), std::size_t{2});
        QCOMPARE(presetNamed("普通住宅").rows.size(), std::size_t{4});
        QCOMPARE(presetNamed("普通商铺").rows.size(), std::size_t{3});
        for (const FixturePreset &p : c.presets)
            for (const FixturePresetRow &r : p.rows) QVERIFY(names.contains(QString::fromUtf8(r.name)));
    }

    void sums_data() {
        QTest::addColumn<QStringList>("rows");  // "row|units|count|flow"
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("flow");
        QTest::newRow("empty grid") << QStringList{} << "3"
                                    << "0"
                                    << "0"
                                    << "0 L/s";
        QTest::newRow("普通住宅") << QStringList{"1|0.75|1|0.15", "2|0.75|1|0.15", "3|1.20|1|0.24", "4|0.50|1|0.1"}
                                  << "3"
                                  << "3.2"
                                  << "9.6"
                                  << ".64 L/s";
        QTest::newRow("普通商铺") << QStringList{"1|0.75|1|0.15", "2|0.75|1|0.15", "3|6.00|1|1.20"} << "3"
                                  << "7.5"
                                  << "22.5"
                                  << "1.5 L/s";
        QTest::newRow("range reads its first number") << QStringList{"1|0.75~1.00|2|0.15~0.20"} << "3"
                                                      << "1.5"
                                                      << "4.5"
                                                      << ".3 L/s";
        QTest::newRow("bracket reads its first number") << QStringList{"5|0.75(0.50)|1|0.15(0.10)"} << "2"
                                                        << ".75"
                                                        << "1.5"
                                                        << ".15 L/s";
        QTest::newRow("row 25 counts units, not flow") << QStringList{"1|1|1|0.2", "25|2|3|1"} << "3"
                                                       << "7"
                                                       << "21"
                                                       << ".2 L/s";
        QTest::newRow("gap in the middle") << QStringList{"1|1|1|0.2", "7|1|1|0.2"} << "3"
                                           << "2"
                                           << "6"
                                           << ".4 L/s";
        QTest::newRow("empty multiplier") << QStringList{"1|1|1|0.2"} << ""
                                          << "1"
                                          << "0"
                                          << ".2 L/s";
        // A text that holds no number is none: the total that would take it shows "-".
        QTest::newRow("text multiplier") << QStringList{"1|1|1|0.2"} << "abc"
                                         << "1"
                                         << "-"
                                         << ".2 L/s";
        QTest::newRow("multiplier with unit") << QStringList{"1|1|1|0.2"} << "12户"
                                              << "1"
                                              << "12"
                                              << ".2 L/s";
        QTest::newRow("count not a number") << QStringList{"1|1|x|0.2"} << "3"
                                            << "-"
                                            << "-"
                                            << "- L/s";
        QTest::newRow("count runs on past a separator") << QStringList{"1|1|1,5|0.2"} << "3"
                                                        << "-"
                                                        << "-"
                                                        << "- L/s";
        QTest::newRow("negative count") << QStringList{"1|1|-2|0.2"} << "3"
                                        << "-"
                                        << "-"
                                        << "- L/s";
        QTest::newRow("full-width count") << QStringList{"1|1|２|0.2"} << "３"
                                          << "2"
                                          << "6"
                                          << ".4 L/s";
        QTest::newRow("single-precision products") << QStringList{"1|0.1|3|0.1", "2|0.35|7|0.07"} << "3"
                                                   << "2.75"
                                                   << "8.25"
                                                   << ".79 L/s";
        // 普通住宅 and a sink with tap B: the flows summed at their two decimals, .94,
        // not the .9400001 of a single-precision sum.
        QTest::newRow("flows at their precision")
            << QStringList{"1|0.75|1|0.15", "2|0.75|1|0.15", "3|1.20|1|0.24", "4|0.50|1|0.1", "5|1.50~2.00|1|0.30~0.40"}
            << "3"
            << "4.7"
            << "14.1"
            << ".94 L/s";
        // A slotted urinal 2.5 m long: 0.05 L/s times 2.5 keeps its third decimal.
        QTest::newRow("a count with decimals") << QStringList{"1|0.25|2.5|0.05", "2|0.5|1|0.1"} << "1"
                                               << "1.125"
                                               << "1.125"
                                               << ".225 L/s";
        QTest::newRow("beyond single precision") << QStringList{"1|1E39|1|0"} << "3"
                                                 << "-"
                                                 << "-"
                                                 << "0 L/s";
    }

    void sums() {
        QFETCH(QStringList, rows);
        QFETCH(QString, multiplier);
        Grid g;
        for (const QString &line : rows) {
            const QStringList f = line.split(u'|');
            g.row(f[0].toInt(), QStringLiteral("x"), f[1], f[2], f[3]);
        }
        const FixtureUnitTotals t = computeFixtureUnits(g.sheet, multiplier);
        QTEST(t.units, "units");
        QTEST(t.total, "total");
        QTEST(t.flow, "flow");
    }

    void presetReplacesTheGrid() {
        Grid g;
        for (int r = 1; r <= 25; ++r) g.row(r, QStringLiteral("old"), QStringLiteral("1"), QStringLiteral("1"), {});
        applyFixturePreset(g.sheet, water(), presetNamed("普通住宅"));
        QCOMPARE(fixtureGridNames(g.sheet), (QStringList{"洗脸盆(单阀水嘴)", "淋浴器(混合水嘴)",
                                                         "浴盆(混合水嘴、含带淋浴转换器)", "大便器(冲洗水箱浮球阀)"}));
        // The preset's own texts, not the list's.
        QCOMPARE(g.sheet.text(3, kFixtureFlow), QStringLiteral("0.24"));
        QCOMPARE(g.sheet.text(4, kFixtureFlow), QStringLiteral("0.1"));
        QCOMPARE(g.sheet.text(4, kFixtureCount), QStringLiteral("1"));
        QVERIFY(g.sheet.isEmpty(25, kFixtureUnits));  // row 25 cleared too
        QCOMPARE(g.sheet.text(0, kFixtureName), QStringLiteral("给水配件名称"));
        QCOMPARE(g.sheet.colWidth(kFixtureName), 3100);
        QCOMPARE(computeFixtureUnits(g.sheet, u"3").units, QStringLiteral("3.2"));
    }

    // A hot-water preset gives what picking its fittings from the list gives, the hot
    // figures of GB 50015 table 3.1.14 (basin and shower 0.10 L/s and 0.50 units, bath
    // 0.20 L/s and 1.00): the dwelling 2 units and 0.4 L/s, the shop 1 unit and 0.2 L/s.
    void hotPresetsAreTheirFittingsPicked_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("total");  // multiplier 3
        QTest::addColumn<QString>("flow");
        QTest::newRow("普通住宅") << "普通住宅"
                                  << "2"
                                  << "6"
                                  << ".4 L/s";
        QTest::newRow("普通商铺") << "普通商铺"
                                  << "1"
                                  << "3"
                                  << ".2 L/s";
    }

    void hotPresetsAreTheirFittingsPicked() {
        QFETCH(QString, preset);
        const FixtureUnitCatalog &hot = hotWaterFixtureCatalog();
        const FixturePreset *p = nullptr;
        for (const FixturePreset &each : hot.presets)
            if (QString::fromUtf8(each.name) == preset) p = &each;
        QVERIFY(p);
        CalcSheet picked(0);
        setUpFixtureGrid(picked, hot);
        for (const FixturePresetRow &row : p->rows) {
            const FixtureEntry *entry = nullptr;
            for (const FixtureEntry &e : hot.entries)
                if (QString::fromUtf8(e.name) == QString::fromUtf8(row.name)) entry = &e;
            QVERIFY(entry);
            QVERIFY(pickFixture(picked, *entry));
        }
        CalcSheet applied(0);
        applyFixturePreset(applied, hot, *p);
        QVERIFY(applied.data() == picked.data());
        const FixtureUnitTotals t = computeFixtureUnits(applied, u"3");
        QTEST(t.units, "units");
        QTEST(t.total, "total");
        QTEST(t.flow, "flow");
    }

    void pickFillsTheFirstRowWithoutName() {
        Grid g;
        QVERIFY(pickFixture(g.sheet, entryNamed("洗涤盆、拖布盆、盥洗槽(单阀水嘴B)")));
        QCOMPARE(g.sheet.text(1, kFixtureUnits), QStringLiteral("1.50~2.00"));
        QCOMPARE(g.sheet.text(1, kFixtureCount), QStringLiteral("1"));
        QCOMPARE(g.sheet.text(1, kFixtureFlow), QStringLiteral("0.30~0.40"));
        const FixtureUnitTotals t = computeFixtureUnits(g.sheet, u"3");
        QCOMPARE(t.units, QStringLiteral("1.5"));
        QCOMPARE(t.flow, QStringLiteral(".3 L/s"));

        // A gap is filled first.
        g.row(2, QStringLiteral("a"), {}, {}, {});
        g.row(4, QStringLiteral("b"), {}, {}, {});
        QVERIFY(pickFixture(g.sheet, entryNamed("饮水器喷嘴")));
        QCOMPARE(g.sheet.text(3, kFixtureName), QStringLiteral("饮水器喷嘴"));
    }

    void pickIntoAFullGridChangesNothing() {
        Grid g;
        for (int r = 1; r <= 24; ++r)
            g.row(r, QStringLiteral("n%1").arg(r), QStringLiteral("1"), QStringLiteral("1"), {});
        const SheetData before = g.sheet.data();
        QVERIFY(!pickFixture(g.sheet, entryNamed("饮水器喷嘴")));
        QCOMPARE(g.sheet.data(), before);  // row 25 never takes a pick
    }

    void dropEmptiesTheFirstRowOfThatName() {
        Grid g;
        const QString name = QStringLiteral("洗脸盆(单阀水嘴)");
        g.row(2, name, QStringLiteral("0.75"), QStringLiteral("2"), QStringLiteral("0.15"));
        g.row(5, name, QStringLiteral("0.75"), QStringLiteral("1"), QStringLiteral("0.15"));
        QVERIFY(dropFixture(g.sheet, name));
        QVERIFY(g.sheet.isEmpty(2, kFixtureName));
        QVERIFY(g.sheet.isEmpty(2, kFixtureCount));
        QCOMPARE(fixtureGridNames(g.sheet), QStringList{name});
        QVERIFY(dropFixture(g.sheet, name));
        QVERIFY(!dropFixture(g.sheet, name));
    }

    void deleteRowNeedsATextInTheCurrentCell_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("on the name") << kFixtureName << true;
        QTest::newRow("on the count") << kFixtureCount << true;
        QTest::newRow("on an empty flow cell") << kFixtureFlow << false;
    }

    void deleteRowNeedsATextInTheCurrentCell() {
        QFETCH(int, col);
        QFETCH(bool, deleted);
        Grid g;
        g.row(3, QStringLiteral("洗脸盆(单阀水嘴)"), QStringLiteral("0.75"), QStringLiteral("2"), {});
        g.row(4, QStringLiteral("医院倒便器"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0.2"));
        QCOMPARE(deleteFixtureRow(g.sheet, 3, col), deleted);
        QCOMPARE(g.sheet.isEmpty(3, kFixtureName), deleted);
        QCOMPARE(g.sheet.isEmpty(3, kFixtureUnits), deleted);
        // The rows below do not move up.
        QCOMPARE(g.sheet.text(4, kFixtureName), QStringLiteral("医院倒便器"));
    }

    void storedKeys() {
        QCOMPARE(fixtureGridKey(1, 0), QStringLiteral("grid10"));
        QCOMPARE(fixtureGridKey(24, 3), QStringLiteral("grid243"));
        QCOMPARE(fixtureGridKey(12, 2), QStringLiteral("grid122"));
    }
};

QTEST_GUILESS_MAIN(TestFixtureUnits)
#include "test_fixture_units.moc"
