// The drainage fixture-unit catalogue in the fixture-unit family: its 22 fixtures, the two
// household presets and what picking, the presets and "计算" give over it.

#include "core/drainage/drain_fixture_catalog.h"
#include "core/hydraulics/fixture_units.h"
#include "core/sheets/calc_sheet.h"

#include <QSet>
#include <QTest>

using namespace quorvel;

namespace {

const FixtureUnitCatalog &drain() { return drainFixtureCatalog(); }

QString utf8(const char *s) { return QString::fromUtf8(s); }

const FixtureEntry &entryNamed(const QString &name) {
    for (const FixtureEntry &e : drain().entries)
        if (utf8(e.name) == name) return e;
    qFatal("no entry %s", qPrintable(name));
}

const FixturePreset &presetNamed(const QString &name) {
    for (const FixturePreset &p : drain().presets)
        if (utf8(p.name) == name) return p;
    qFatal("no preset %s", qPrintable(name));
}

QStringList rowTexts(const CalcSheet &grid, int row) {
    return {grid.text(row, kFixtureName), grid.text(row, kFixtureUnits), grid.text(row, kFixtureCount),
            grid.text(row, kFixtureFlow)};
}

}  // namespace

class TestDrainFixtureCatalog : public QObject {
    Q_OBJECT

private slots:
    void catalogue() {
        const FixtureUnitCatalog &c = drain();
        QCOMPARE(utf8(c.objectName), QStringLiteral("psdljs"));
        QCOMPARE(utf8(c.caption), QStringLiteral("排水当量计算"));
        QCOMPARE(utf8(c.standard), QStringLiteral("GB50015-2003(排水)"));
        QCOMPARE(utf8(c.settingsSection), QStringLiteral("tool\\psjs"));
        QCOMPARE(utf8(c.listToolTip), QStringLiteral("双击可添加/删除要计算的卫生器具"));
        QCOMPARE(utf8(c.gridToolTip), QString());
        QCOMPARE(c.heightMarginTwips, 2050);
        QVERIFY(!c.totalReturnByDesign);
        QVERIFY(!c.defaultButtonFromStart);
        QCOMPARE(c.listHeadings.size(), std::size_t{4});
        QCOMPARE(utf8(c.listHeadings[3]), QStringLiteral("排水管管径(mm)"));
        QCOMPARE(utf8(c.gridHeadings[0]), QStringLiteral("卫生器具名称"));
        QCOMPARE(utf8(c.gridHeadings[3]), QStringLiteral("排水流量(L/s)"));

        QCOMPARE(c.entries.size(), std::size_t{22});
        QSet<QString> names;
        for (const FixtureEntry &e : c.entries) {
            names.insert(utf8(e.name));
            QVERIFY(!e.pressure);  // the drainage list has no pressure column
        }
        QCOMPARE(names.size(), 22);
        QCOMPARE(utf8(c.entries[0].name), QStringLiteral("洗涤盆、污水盆(池)"));
        QCOMPARE(utf8(c.entries[21].name), QStringLiteral("家用洗衣机水嘴"));
        // The less-or-equal sign is one character, the greater sign the plain one.
        QCOMPARE(utf8(c.entries[15].name), QStringLiteral("大便槽(≤4个蹲位)"));
        QCOMPARE(utf8(c.entries[16].name), QStringLiteral("大便槽(>4个蹲位)"));
        QCOMPARE(utf8(c.entries[17].pipeSize), QStringLiteral("-"));
        QCOMPARE(utf8(c.entries[6].flow), QStringLiteral("1.0"));

        QCOMPARE(c.presets.size(), std::size_t{2});
        for (const FixturePreset &p : c.presets) {
            QCOMPARE(p.rows.size(), std::size_t{3});
            // Every preset row names a fixture of the list, so its tick can follow it.
            for (const FixturePresetRow &r : p.rows) QVERIFY(names.contains(utf8(r.name)));
        }
    }

    // A preset replaces the grid; "计算" then sums units, total and flow.
    void presets_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("units");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QStringList>("row2");
        QTest::newRow("普通住宅") << "普通住宅"
                                  << "9.75"
                                  << "29.25"
                                  << "3.25 L/s" << QStringList{"浴盆", "3.00", "1", "1.00"};
        QTest::newRow("普通商铺") << "普通商铺"
                                  << "5.7"
                                  << "17.1"
                                  << "1.9 L/s" << QStringList{"淋浴器", "0.45", "1", "0.15"};
    }

    void presets() {
        QFETCH(QString, preset);
        CalcSheet grid(0);
        setUpFixtureGrid(grid, drain());
        grid.setText(7, kFixtureName, QStringLiteral("净身盆"));  // replaced, not added to
        grid.setText(7, kFixtureUnits, QStringLiteral("0.30"));
        grid.setText(7, kFixtureCount, QStringLiteral("4"));
        applyFixturePreset(grid, drain(), presetNamed(preset));
        QTEST(rowTexts(grid, 2), "row2");
        QCOMPARE(rowTexts(grid, 4), (QStringList{"", "", "", ""}));
        QCOMPARE(grid.text(7, kFixtureName), QString());
        const FixtureUnitTotals t = computeFixtureUnits(grid, u"3");
        QTEST(t.units, "units");
        QTEST(t.total, "total");
        QTEST(t.flow, "flow");
        QCOMPARE(grid.text(0, kFixtureName), QStringLiteral("卫生器具名称"));
    }

    // A pick writes the list's units and flow texts as they stand, count "1"; the pipe
    // size stays in the list.
    void picks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QStringList>("row");
        QTest::addColumn<QString>("units");
        QTest::newRow("盥洗槽") << "盥洗槽(每个水嘴)"
                                << "1" << QStringList{"盥洗槽(每个水嘴)", "1.0", "1", "0.33"} << "1";
        QTest::newRow("小便槽, 0.5 a metre")
            << "小便槽(每米长)自动冲洗水箱"
            << "3" << QStringList{"小便槽(每米长)自动冲洗水箱", "0.5", "3", "0.17"} << "1.5";
        QTest::newRow("大便槽 over 4") << "大便槽(>4个蹲位)"
                                       << "2" << QStringList{"大便槽(>4个蹲位)", "9.00", "2", "3.00"} << "18";
    }

    void picks() {
        QFETCH(QString, name);
        QFETCH(QString, count);
        CalcSheet grid(0);
        setUpFixtureGrid(grid, drain());
        QVERIFY(pickFixture(grid, entryNamed(name)));
        grid.setText(1, kFixtureCount, count);
        QTEST(rowTexts(grid, 1), "row");
        QTEST(computeFixtureUnits(grid, u"3").units, "units");
    }
};

QTEST_GUILESS_MAIN(TestDrainFixtureCatalog)
#include "test_drain_fixture_catalog.moc"
