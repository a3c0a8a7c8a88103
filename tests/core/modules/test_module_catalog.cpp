// The module sheets as the set-up leaves them, checked as a table, and the module
// catalogue that ties tree keys to sheets, panels and calculate buttons.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/sheets/calc_sheet.h"

#include <QTest>
#include <algorithm>

using namespace quorvel;

namespace {

using Cols = QList<int>;
using Headings = QMap<int, QString>;

}  // namespace

class TestModuleCatalog : public QObject {
    Q_OBJECT

private slots:
    void layout_data() {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<Headings>("headings");
        QTest::addColumn<Headings>("widths");  // column -> width as text
        QTest::addColumn<Cols>("hidden");
        QTest::addColumn<Cols>("grey");
        QTest::addColumn<Cols>("tint");

        // Each row restates a sheet; a sheet of the catalogue that no row restates gets a
        // row of its own that fails with its number.
        QList<int> restated;
        const auto row = [&restated](const char *name, int sheet) -> QTestData & {
            restated << sheet;
            return QTest::newRow(name) << sheet;
        };

        row("fa(0) probability", 0) << 151 << 17
                                    << Headings{{0, "    "},
                                                {3, "此管段当量数(Ng)"},
                                                {8, "αc"},
                                                {13, "每米管长沿程水头损失I=105Ch-1.85*dj-4.87*qg1.85（kpa/m）"},
                                                {16, "管段沿程水损累计(kpa)"}}
                                    << Headings{{0, "500"}, {1, "990"}, {5, "500"}} << Cols{}
                                    << Cols{5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16} << Cols{};
        row("fa(1) equivalent", 1) << 151 << 12 << Headings{{6, "管径DN (De)"}, {9, "管段长度 (m)"}}
                                   << Headings{{11, "990"}} << Cols{} << Cols{4, 5, 6, 7, 8, 10, 11} << Cols{};
        row("fa(2) water percentage", 2) << 151 << 15
                                         << Headings{{3, "此段卫生器具名称"}, {7, "累计"}, {13, "管段沿程水损iL(kpa)"}}
                                         << Headings{{1, "600"}, {3, "1500"}, {4, "700"}, {7, "0"}, {8, "800"}}
                                         << Cols{} << Cols{7, 8, 9, 10, 11, 13, 14} << Cols{};
        row("fa(3) drainage equivalent", 3)
            << 151 << 15 << Headings{{4, "最大器具排水流量L/s"}, {5, "管道状态"}, {14, "累计坡降IL(m)"}}
            << Headings{{14, "990"}} << Cols{} << Cols{6, 7, 8, 10, 11, 13, 14} << Cols{4, 5, 9};
        row("fa(4) drainage percentage", 4)
            << 151 << 17 << Headings{{3, "卫生器具名称"}, {7, "管道状态"}} << Headings{{3, "1500"}, {16, "800"}}
            << Cols{} << Cols{8, 9, 10, 12, 13, 15, 16} << Cols{7, 11};
        row("fa(5) hot-water probability", 5)
            << 151 << 27 << Headings{{22, "温     差Δt1(℃)"}, {25, "vvvv"}, {26, "f"}}
            << Headings{{5, "500"}, {16, "990"}, {17, "0"}, {24, "0"}} << Cols{25, 26}
            << Cols{5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24} << Cols{};
        row("fa(6) hot-water equivalent", 6)
            << 151 << 22 << Headings{{12, "保温系数η"}, {20, "vvvv"}} << Headings{{11, "990"}, {12, "0"}, {21, "0"}}
            << Cols{20, 21} << Cols{4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19} << Cols{};
        row("fa(7) sprinkler", 7) << 151 << 18 << Headings{{5, "有无出流"}, {17, "后压(MPa)"}} << Headings{{17, "990"}}
                                  << Cols{} << Cols{8, 9, 10, 11, 12, 13, 14, 15, 16, 17} << Cols{4, 5, 6, 7};
        row("fa(8) manual storm", 8) << 151 << 21 << Headings{{1, "前端编号"}, {9, "强度(l/s/ha)"}}
                                     << Headings{{0, "500"}, {1, "850"}} << Cols{}
                                     << Cols{5, 7, 8, 9, 10, 13, 14, 15, 16, 17, 19, 20} << Cols{6};
        row("fa(9) automatic storm", 9) << 151 << 21 << Headings{{11, "管径(mm)"}} << Headings{{20, "850"}} << Cols{}
                                        << Cols{5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20} << Cols{6};
        row("fa(10) outdoor sewage", 10) << 151 << 25
                                         << Headings{{9, "本段集中流量(L/s)"},
                                                     {16, "设计管道流量(L/s)"},
                                                     {24, "下端覆土(m)"}}
                                         << Headings{{16, "0"}, {17, "990"}} << Cols{}
                                         << Cols{5, 6, 7, 8, 10, 11, 15, 16, 17, 19, 20, 21, 22, 23, 24}
                                         << Cols{12, 13, 14};
        row("fa(11) network nodes", 11) << 11 << 7 << Headings{{0, "节点编号"}, {2, "已知水压(mH2O)"}}
                                        << Headings{{0, "500"}, {1, "817"}} << Cols{} << Cols{4, 5, 6} << Cols{};
        row("fa(12) network segments", 12) << 15 << 10 << Headings{{0, "编号"}, {8, "水力坡度 (‰)"}}
                                           << Headings{{9, "817"}} << Cols{} << Cols{5, 6, 7, 8, 9} << Cols{};
        row("fa(13) water spray", 13) << 151 << 18 << Headings{{4, "喷头流量系数"}} << Headings{{4, "990"}} << Cols{4}
                                      << Cols{8, 9, 10, 11, 12, 13, 14, 15, 16, 17} << Cols{4, 5, 6, 7};
        row("fa(14) roof", 14) << 151 << 11 << Headings{{4, "管道状态"}, {9, "单位水损失(KPa/m)"}}
                               << Headings{{1, "1200"}, {10, "1200"}} << Cols{} << Cols{6, 7, 8, 9, 10} << Cols{5};
        for (int sheet = 0; sheet < kModuleSheetCount; ++sheet)
            if (!restated.contains(sheet))
                QTest::addRow("fa(%d) not restated", sheet)
                    << sheet << -1 << 0 << Headings{} << Headings{} << Cols{} << Cols{} << Cols{};
    }

    void layout() {
        QFETCH(int, sheet);
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(Headings, headings);
        QFETCH(Headings, widths);
        QFETCH(Cols, hidden);
        QFETCH(Cols, grey);
        QFETCH(Cols, tint);
        QVERIFY2(rows >= 0, qPrintable(QStringLiteral("the catalogue's sheet %1 has no row in this table").arg(sheet)));

        CalcSheet s(sheet);
        setUpSheet(s, {});
        QCOMPARE(s.rows(), rows);
        QCOMPARE(s.cols(), cols);
        for (auto it = headings.cbegin(); it != headings.cend(); ++it) QCOMPARE(s.text(0, it.key()), it.value());
        for (auto it = widths.cbegin(); it != widths.cend(); ++it)
            QCOMPARE(QString::number(s.colWidth(it.key())), it.value());
        for (int c = 0; c < cols; ++c) {
            QCOMPARE(s.colHidden(c), hidden.contains(c));
            const auto bg = s.background(1, c);
            const auto bgLast = s.background(rows - 1, c);
            QCOMPARE(bg, bgLast);
            if (grey.contains(c))
                QVERIFY2(bg == ComputedCellColor, qPrintable(QStringLiteral("column %1 grey").arg(c)));
            else if (tint.contains(c))
                QVERIFY2(bg == ChoiceCellColor, qPrintable(QStringLiteral("column %1 tint").arg(c)));
            else
                QVERIFY2(!bg.has_value(), qPrintable(QStringLiteral("column %1 plain").arg(c)));
            // Headings and row numbers keep the normal background.
            QVERIFY(!s.background(0, c).has_value());
        }
        QCOMPARE(s.rowHeight(0), 600);
        for (int r = 1; r < rows; ++r) {
            QCOMPARE(s.text(r, 0), QString::number(r));
            QCOMPARE(s.rowHeight(r), 280);
        }
    }

    void heatLossModeKeepsColumnsInSight() {
        SheetSetupInputs heatLoss;
        heatLoss.modeShows.set(5);
        heatLoss.modeShows.set(6);
        CalcSheet five(5), six(6);
        setUpSheet(five, heatLoss);
        setUpSheet(six, heatLoss);
        for (int c = 17; c <= 24; ++c) QCOMPARE(five.colWidth(c), 990);
        for (int c = 12; c <= 19; ++c) QCOMPARE(six.colWidth(c), 990);
        QVERIFY(five.colHidden(25) && five.colHidden(26) && six.colHidden(20) && six.colHidden(21));
    }

    void networkSheetsFollowCounts_data() {
        QTest::addColumn<int>("nodes");  // -1: the panel gives none
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("nodeRows");
        QTest::addColumn<int>("segmentRows");
        QTest::newRow("the panel's counts at start") << -1 << -1 << 11 << 15;
        QTest::newRow("given") << 4 << 2 << 5 << 3;
        QTest::newRow("none keeps one row") << 0 << -4 << 2 << 2;
        QTest::newRow("absurd count bounded") << 1000000000 << 1 << 10000 << 2;
    }

    void networkSheetsFollowCounts() {
        QFETCH(int, nodes);
        QFETCH(int, segments);
        QFETCH(int, nodeRows);
        QFETCH(int, segmentRows);
        SheetSetupInputs in;
        if (nodes >= 0) in.dataRows[11] = nodes;
        if (nodes >= 0) in.dataRows[12] = segments;
        CalcSheet n(11), s(12);
        setUpSheet(n, in);
        setUpSheet(s, in);
        QCOMPARE(n.rows(), nodeRows);
        QCOMPARE(s.rows(), segmentRows);
        QCOMPARE(n.text(nodeRows - 1, 0), QString::number(nodeRows - 1));
        QVERIFY(n.background(nodeRows - 1, 4) == ComputedCellColor);
    }

    void setUpAgainRestoresShapeAndKeepsTexts() {
        CalcSheet s(0);
        setUpSheet(s, {});
        s.setText(3, 14, QStringLiteral("12.5"));
        s.setRowHidden(40, true);
        s.appendRow();
        s.appendRow();
        s.setColWidth(4, 3000);
        s.setBackground(2, 2, 2, 2, WhiteCellColor);
        setUpSheet(s, {});
        QCOMPARE(s.rows(), 151);
        QCOMPARE(s.colWidth(4), 990);
        QCOMPARE(s.text(3, 14), QStringLiteral("12.5"));
        QVERIFY(s.rowHidden(40));
        // Only grey and tint ranges are painted; other colours stay.
        QVERIFY(s.background(2, 2) == WhiteCellColor);
    }

    void catalogue_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("button");

        // As in layout_data: a module that no row restates fails with its key.
        QStringList restated;
        const auto row = [&restated](const char *key) -> QTestData & {
            restated << QString::fromLatin1(key);
            return QTest::newRow(key) << QString::fromLatin1(key);
        };
        row("child11") << 0 << "Frame1_0"
                       << "Command1_0";
        row("child12") << 1 << "Frame2"
                       << "Command2_0";
        row("child13") << 2 << "Framegygs"
                       << "Commandgygs";
        row("child21") << 3 << "Frameps1"
                       << "Commandps_0";
        row("child22") << 4 << "Frameps"
                       << "Command8";
        row("child31") << 5 << "Frame1_1"
                       << "Commandrs_0";
        row("child32") << 6 << "Frame6"
                       << "Command4";
        row("child41") << 7 << "Frame14"
                       << "Commandzp_0";
        row("child42") << 13 << "Frame14"
                       << "Commandzp_0";
        row("child51") << 8 << "Frameys_0"
                       << "Commandys_0";
        row("child52") << 9 << "Frameys_0"
                       << "Commandys_2";
        row("child61") << 10 << "Frameys_1"
                       << "Commandys_4";
        row("child71") << 12 << "Frameys_2"
                       << "Commandys_5";
        row("child81") << 14 << "Frameys_0"
                       << "Commandys_9";
        for (const ModuleSpec &m : moduleCatalog())
            if (!restated.contains(QLatin1String(m.key)))
                QTest::addRow("%s not restated", m.key) << QString::fromLatin1(m.key) << -1 << QString() << QString();
    }

    void catalogue() {
        QFETCH(QString, key);
        QFETCH(int, current);
        QFETCH(QString, panel);
        QFETCH(QString, button);
        QVERIFY2(current >= 0,
                 qPrintable(QStringLiteral("the catalogue's module %1 has no row in this table").arg(key)));
        QCOMPARE(currentSheet(key), std::optional<int>(current));
        const ModuleSpec *m = moduleByKey(key);
        QVERIFY(m);
        QCOMPARE(QLatin1String(m->panel), panel);
        QCOMPARE(QLatin1String(m->calcButton), button);
    }

    // The tree: the root, the groups in their order, each with its modules in catalogue
    // order; the looped network has no node.
    void treeOrder() {
        QStringList tree;
        for (const TreeGroupSpec &g : treeGroups()) {
            tree << QString::fromLatin1(g.key);
            for (const ModuleSpec &m : moduleCatalog())
                if (m.group && QLatin1String(m.group) == QLatin1String(g.key)) tree << QString::fromLatin1(m.key);
        }
        QCOMPARE(tree, QStringList({"child1",  "child11", "child12", "child13", "child2",  "child21", "child22",
                                    "child8",  "child81", "child3",  "child31", "child32", "child4",  "child41",
                                    "child42", "child5",  "child51", "child52", "child6",  "child61"}));
        QCOMPARE(moduleCatalog().front().key, "child11");
    }

    // What the window and the documents rely on, each failure with its reason: every
    // sheet number below kModuleSheetCount is a module's sheet with its column table,
    // the set-up takes each once, and the parameter sheet after them is no module's.
    void sheetsHoldTogether() {
        for (int sheet = 0; sheet < kModuleSheetCount; ++sheet) {
            QVERIFY2(sheetSpec(sheet).index == sheet, qPrintable(QStringLiteral("sheet %1 has no module").arg(sheet)));
            QVERIFY2(!sheetColumns(sheet).empty(), qPrintable(QStringLiteral("sheet %1 has no columns").arg(sheet)));
        }
        QList<int> order(sheetSetupOrder().begin(), sheetSetupOrder().end());
        std::sort(order.begin(), order.end());
        for (int i = 0; i < order.size(); ++i)
            QVERIFY2(order[i] == i, qPrintable(QStringLiteral("the set-up does not take sheet %1 once").arg(i)));
        QCOMPARE(kParameterSheet, kModuleSheetCount);
        QVERIFY2(sheetColumns(kParameterSheet).empty(), "the parameter sheet must belong to no module");
    }

    void noSheetForRootAndGroups() {
        for (const char *key : {"a", "child1", "child8", "Child11", ""})
            QVERIFY(!currentSheet(QString::fromLatin1(key)));
    }
};

QTEST_GUILESS_MAIN(TestModuleCatalog)
#include "test_module_catalog.moc"
