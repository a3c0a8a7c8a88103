// The parameter sheet's cell map: every control in its own cell of the 15 by 15 sheet,
// and an order of putting back in which every list comes before the controls that its
// change fills, so that each control ends with its own stored value.

#include "core/document/parameter_map.h"
#include "core/modules/module_catalog.h"
#include "core/reports/module_summary.h"

#include <QSet>
#include <QTest>

using namespace quorvel;

namespace {

int orderOf(const char *control) {
    const auto cells = parameterCells();
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (QLatin1String(cells[i].control) == QLatin1String(control)) return static_cast<int>(i);
    return -1;
}

}  // namespace

class TestParameterMap : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsOwnCell() {
        QSet<int> cells;
        QSet<QString> names;
        for (const ParameterCell &c : parameterCells()) {
            QVERIFY2(c.row >= 0 && c.row <= 10 && c.col >= 0 && c.col < 15, c.control);
            QVERIFY2(!(c.row == 10 && c.col == 0), "cell (10, 0) stays empty");
            QVERIFY2(!cells.contains(c.row * 15 + c.col), c.control);
            cells.insert(c.row * 15 + c.col);
            QVERIFY2(!names.contains(QLatin1String(c.control)), c.control);
            names.insert(QLatin1String(c.control));
            QCOMPARE(c.partner != nullptr, c.kind == ParameterKind::Option);
            // A control kept since later: a box, or the hot-water panels' modes.
            QVERIFY2(!c.whenEmpty || c.kind == ParameterKind::Box || c.kind == ParameterKind::Option, c.control);
        }
    }

    // Every control has a name the user can find it by: its panel and its label, never
    // the same for two controls.
    void everyControlHasItsOwnName() {
        QSet<QString> names;
        for (const ParameterCell &c : parameterCells()) {
            const QString name = parameterCellName(c);
            QVERIFY2(name.contains(u'：') && !name.endsWith(u'：'), c.control);
            QVERIFY2(!names.contains(name), qPrintable(name));
            names.insert(name);
        }
        QCOMPARE(parameterCellName(*parameterCellOf(u"Combo3_1")), QStringLiteral("当量法→给水计算：建筑名称"));
        QCOMPARE(parameterCellName(*parameterCellOf(u"textrs_7")), QStringLiteral("概率法→热水计算：保温系数"));
        QCOMPARE(parameterCellName(*parameterCellOf(u"ys_28")), QStringLiteral("压力流→雨水计算：设计降雨强度qj"));
    }

    // A sample across the rows, against the table of cells.
    void cellsOfControls_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("kind");
        const int box = int(ParameterKind::Box), list = int(ParameterKind::List);
        QTest::newRow("de(0)") << "de_0" << 0 << 0 << box;
        QTest::newRow("combo1(1)") << "combo1_1" << 0 << 5 << list;
        QTest::newRow("az") << "az" << 1 << 3 << box;
        QTest::newRow("combogygs2") << "combogygs2" << 2 << 1 << list;
        QTest::newRow("Checkps") << "Checkps" << 3 << 6 << int(ParameterKind::CheckBox);
        QTest::newRow("Check1") << "Check1" << 4 << 4 << int(ParameterKind::CheckBox);
        QTest::newRow("textrs(8)") << "textrs_8" << 5 << 8 << box;
        QTest::newRow("Combors1(1)") << "Combors1_1" << 5 << 10 << list;
        QTest::newRow("rsaz(0)") << "rsaz_0" << 6 << 0 << box;
        QTest::newRow("Combo3(4)") << "Combo3_4" << 7 << 1 << list;
        QTest::newRow("Combo3(7)") << "Combo3_7" << 7 << 8 << list;
        QTest::newRow("Textzp(3)") << "Textzp_3" << 7 << 10 << box;
        QTest::newRow("Textzp(4)") << "Textzp_4" << 7 << 11 << box;
        QTest::newRow("Textzp(5)") << "Textzp_5" << 7 << 12 << box;
        QTest::newRow("Comboys(0)") << "Comboys_0" << 8 << 9 << list;
        QTest::newRow("ys(22)") << "ys_22" << 8 << 14 << box;
        QTest::newRow("Comboys2(1)") << "Comboys2_1" << 9 << 1 << list;
        QTest::newRow("ys(14)") << "ys_14" << 9 << 6 << box;
        QTest::newRow("ys(23)") << "ys_23" << 10 << 1 << box;
        QTest::newRow("ys(28)") << "ys_28" << 10 << 6 << box;
        QTest::newRow("Comboys(3)") << "Comboys_3" << 10 << 7 << list;
        QTest::newRow("yl(0)") << "yl_0" << 10 << 8 << int(ParameterKind::Option);
        QTest::newRow("hot-water probability mode") << "gwrsjs" << 5 << 11 << int(ParameterKind::Option);
        QTest::newRow("hot-water equivalent mode") << "rsrsjs2" << 6 << 9 << int(ParameterKind::Option);
    }
    void cellsOfControls() {
        QFETCH(QString, control);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, kind);
        const ParameterCell *c = parameterCellOf(control);
        QVERIFY(c);
        QCOMPARE(c->row, row);
        QCOMPARE(c->col, col);
        QCOMPARE(int(c->kind), kind);
    }

    // Every module keeps its own value of every control it reads or states: each control
    // its report's lines name is one of its cells (a label is none), every module with a
    // "计算" has cells, and a control of two modules stands on the one panel they share.
    void everyModuleHasItsControls() {
        for (const ModuleSpec &m : moduleCatalog()) {
            const auto cells = moduleParameterCells(QString::fromLatin1(m.key));
            QCOMPARE(cells.empty(), QLatin1String(m.key) == QLatin1String("child71"));
            for (const QString &name : summaryControls(QString::fromLatin1(m.key))) {
                const ParameterCell *cell = parameterCellOf(name);
                QVERIFY2(cell || name.contains(QLatin1String("abel")) || name.startsWith(QLatin1String("Check")),
                         qPrintable(QString::fromLatin1(m.key) + u' ' + name));
                if (cell) QVERIFY2(cell->modules.contains(QString::fromLatin1(m.key)), qPrintable(name));
            }
        }
        int shared = 0;
        for (const ParameterCell &c : parameterCells()) {
            const char *panel = nullptr;
            for (const char *key : c.modules.keys) {
                if (!key) continue;
                const ModuleSpec *m = moduleByKey(QString::fromLatin1(key));
                QVERIFY2(m, key);
                if (panel) {
                    QVERIFY2(QLatin1String(panel) == QLatin1String(m->panel), c.control);
                    ++shared;
                }
                panel = m->panel;
            }
            QVERIFY2(panel, c.control);
        }
        QVERIFY(shared > 0);
        // The storm modules and the roof share the storm formula, the storm modules their
        // boxes, sprinkler and water spray the velocity limit; the roof's own stay its own.
        QVERIFY(parameterCellOf(u"ys_0")->modules.contains(u"child81"));
        QVERIFY(parameterCellOf(u"ys_2")->modules.contains(u"child52"));
        QVERIFY(!parameterCellOf(u"ys_2")->modules.contains(u"child81"));
        QVERIFY(parameterCellOf(u"Combo3_3")->modules.contains(u"child42"));
        QVERIFY(!parameterCellOf(u"Combo3_4")->modules.contains(u"child42"));
        QVERIFY(!parameterCellOf(u"ys_10")->modules.contains(u"child51"));
    }

    // The boxes changed since a press, by their labels, in the press's order.
    void changedSinceAPress_data() {
        QTest::addColumn<QStringList>("pressed");  // "control=text"
        QTest::addColumn<QStringList>("now");
        QTest::addColumn<QStringList>("changed");
        const QStringList storm{"ys_2=1", "ys_8=1.00", "Comboys_0=混凝土管、钢筋混凝土管", "ys_22=35"};
        QTest::newRow("nothing changed") << storm << storm << QStringList();
        QTest::newRow("return period") << storm
                                       << QStringList{"ys_2=5", "ys_8=1.00", "Comboys_0=混凝土管、钢筋混凝土管",
                                                      "ys_22=35"}
                                       << QStringList{"重现期P"};
        QTest::newRow("three, in the press's order")
            << storm << QStringList{"ys_22=36", "ys_2=5", "ys_8=2.5", "Comboys_0=混凝土管、钢筋混凝土管"}
            << QStringList{"重现期P", "管道起点覆土", "始端地面标高"};
        QTest::newRow("emptied") << storm << QStringList{"ys_2=", "ys_8=1.00"} << QStringList{"重现期P"};
        QTest::newRow("a check box") << QStringList{"Check1=1"} << QStringList{"Check1=0"}
                                     << QStringList{"排出管放大一号"};
        QTest::newRow("never pressed") << QStringList() << storm << QStringList();
    }
    void changedSinceAPress() {
        QFETCH(QStringList, pressed);
        QFETCH(QStringList, now);
        QFETCH(QStringList, changed);
        const auto values = [](const QStringList &pairs) {
            ControlValues v;
            for (const QString &p : pairs) v.push_back({p.section(u'=', 0, 0), p.section(u'=', 1)});
            return v;
        };
        QCOMPARE(changedParameters(values(pressed), values(now)), changed);
    }

    // A module sheet carries into the document the values of its own that differ from the
    // parameter sheet's cells: a document whose modules agree with it is written as before.
    void valuesBesideTheParameterSheet() {
        SheetData parameters = SheetData::blank(15, 15);
        parameters.cells[8 * 15 + 2].text = QStringLiteral("1");       // ys(2)
        parameters.cells[8 * 15 + 14].text = QStringLiteral("0.00m");  // ys(22)
        const ControlValues own{{QStringLiteral("ys_2"), QStringLiteral("1")},
                                {QStringLiteral("ys_22"), QStringLiteral("86.00")},
                                {QStringLiteral("ys_10"), QString()},  // its cell (8, 12) empty too
                                {QStringLiteral("Combo3_3"), QStringLiteral("4.0(m/s)")},
                                {QStringLiteral("nameless"), QStringLiteral("x")}};
        QCOMPARE(valuesBesideParameterSheet(own, parameters),
                 (ControlValues{{QStringLiteral("ys_22"), QStringLiteral("86.00")},
                                {QStringLiteral("Combo3_3"), QStringLiteral("4.0(m/s)")},
                                {QStringLiteral("nameless"), QStringLiteral("x")}}));
        QVERIFY(valuesBesideParameterSheet({own[0]}, parameters).empty());
    }

    // The order of a report's lines goes first: the note names the boxes as the lines above
    // it state them.
    void changedInTheOrderOfTheLines() {
        const ControlValues pressed{{QStringLiteral("Comboys_0"), QStringLiteral("混凝土管、钢筋混凝土管")},
                                    {QStringLiteral("ys_8"), QStringLiteral("1.00")},
                                    {QStringLiteral("ys_2"), QStringLiteral("1")}};
        const ControlValues now{{QStringLiteral("Comboys_0"), QStringLiteral("其他各种塑料管")},
                                {QStringLiteral("ys_8"), QStringLiteral("2.5")},
                                {QStringLiteral("ys_2"), QStringLiteral("5")}};
        QCOMPARE(changedParameters(pressed, now, summaryControls(u"child52")),
                 (QStringList{"重现期P", "管道起点覆土", "管材类型"}));
        QCOMPARE(changedParameters(pressed, now, {QStringLiteral("ys_8")}),
                 (QStringList{"管道起点覆土", "管材类型", "重现期P"}));
    }

    void notStored_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("percentage sub-type option") << "Option1";
        QTest::newRow("water-spray estimate Textzp(6)") << "Textzp_6";
        QTest::newRow("never-shown ys(7)") << "ys_7";
        QTest::newRow("looped-network count ys(18)") << "ys_18";
        QTest::newRow("looped-network list Comboys2(2)") << "Comboys2_2";
        QTest::newRow("yl(1) has no cell of its own") << "yl_1";
    }
    void notStored() {
        QFETCH(QString, control);
        QVERIFY(!parameterCellOf(control));
    }

    // first's change fills second, so second must be put back after it.
    void putBackAfterWhatFillsIt_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("building type sets az") << "Combo3_1"
                                               << "az";
        QTest::newRow("building type sets Textps(0)") << "Combops1_0"
                                                      << "Textps_0";
        QTest::newRow("vent type enables stack height") << "Combops1_1"
                                                        << "Combops1_3";
        QTest::newRow("drainage vent type enables stack height") << "Combops_1"
                                                                 << "Combops_3";
        QTest::newRow("hazard preset sets density") << "Combo3_5"
                                                    << "Combo3_4";
        QTest::newRow("hazard preset sets area") << "Combo3_5"
                                                 << "Combo3_6";
        QTest::newRow("hazard preset sets end pressure") << "Combo3_5"
                                                         << "Textzp_0";
        QTest::newRow("hazard preset sets coefficient") << "Combo3_5"
                                                        << "Textzp_1";
        QTest::newRow("spray preset sets density") << "Combo3_8"
                                                   << "Combo3_9";
        QTest::newRow("spray preset sets duration") << "Combo3_8"
                                                    << "Combo3_7";
        QTest::newRow("spray preset sets end pressure") << "Combo3_8"
                                                        << "Textzp_2";
        QTest::newRow("province fills the cities") << "Comboys1_0"
                                                   << "Comboys2_0";
        QTest::newRow("province sets A") << "Comboys1_0"
                                         << "ys_0";
        QTest::newRow("city sets A") << "Comboys2_0"
                                     << "ys_0";
        QTest::newRow("city sets C") << "Comboys2_0"
                                     << "ys_1";
        QTest::newRow("city sets b") << "Comboys2_0"
                                     << "ys_3";
        QTest::newRow("city sets n") << "Comboys2_0"
                                     << "ys_9";
        QTest::newRow("material sets roughness") << "Comboys_0"
                                                 << "ys_6";
        QTest::newRow("zone sets average flow") << "Comboys1_1"
                                                << "ys_11";
        QTest::newRow("average flow sets peak factor") << "ys_11"
                                                       << "ys_12";
        QTest::newRow("roof material sets Hazen-Williams") << "Comboys_3"
                                                           << "ys_23";
    }
    void putBackAfterWhatFillsIt() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        const int a = orderOf(first.toLatin1().constData());
        const int b = orderOf(second.toLatin1().constData());
        QVERIFY(a >= 0 && b >= 0);
        QVERIFY2(a < b, qPrintable(first + " after " + second));
    }

    void twoStateCells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("checkBox");  // -1: none
        QTest::addColumn<int>("option");
        QTest::newRow("1") << "1" << 1 << -1;
        QTest::newRow("0") << "0" << 0 << -1;
        QTest::newRow("True") << "True" << -1 << 1;
        QTest::newRow("False") << "False" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << -1;
        QTest::newRow("2") << "2" << -1 << -1;
        QTest::newRow("true") << "true" << -1 << -1;
        QTest::newRow(" 1") << " 1" << -1 << -1;
    }
    void twoStateCells() {
        QFETCH(QString, text);
        QFETCH(int, checkBox);
        QFETCH(int, option);
        const auto c = checkBoxFromCell(text);
        QCOMPARE(c ? int(*c) : -1, checkBox);
        const auto o = optionFromCell(text);
        QCOMPARE(o ? int(*o) : -1, option);
        if (c) QCOMPARE(checkBoxCellText(*c), text);
        if (o) QCOMPARE(optionCellText(*o), text);
    }
};

QTEST_GUILESS_MAIN(TestParameterMap)
#include "test_parameter_map.moc"
