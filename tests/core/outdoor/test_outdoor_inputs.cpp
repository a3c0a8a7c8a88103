// Every number the outdoor runs read, through the one input rule: at each input place of
// the storm sheets (manual and automatic), the sewage sheet (both modes) and the roof
// sheet (both modes), and of their panels (the roof's storm formula and ψ among them), a
// text that holds no number, one whose digits run on after a separator, and a value
// outside what the input can mean or too large or too small to compute with are named in
// the run's one box, and nothing is computed from them; the forms a person types a sound
// number in (full-width digits, blanks around it, a unit after it) compute as the plain
// number does. A typed value is never changed.

#include "core/modules/module_catalog.h"
#include "core/modules/sheet_setup.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_sewer.h"
#include "core/outdoor/storm_sheet.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/number_input.h"
#include "support/input_fault_rows.h"

#include <QSet>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

// The texts that no place takes where the value lies outside what it can mean.
const QStringList &kUntakeable = test::kFaultTexts;

// A panel of any of the three modules, as its texts.
struct Panel {
    StormParams storm;
    SewageParams sewage;
    RoofParams roof;
};

enum class Module { ManualStorm, AutomaticStorm, SewageDesign, SewageCheck, RoofDesign, RoofCheck };

// One input place: a panel box (a setter on the panel) or a cell (row and column).
struct Place {
    QString name;  // what the box names it by
    std::function<void(Panel &, const QString &)> box;
    int row = 0;
    int col = 0;
    QString base;         // its text in the sound sheet
    QSet<QString> takes;  // of kUntakeable, what it can mean
};

struct Case {
    int sheet;
    QStringList rows;  // "col=text;col=text" per row
    std::function<RunResult(const Panel &, CalcSheet &)> run;
    std::vector<Place> places;
};

std::unique_ptr<CalcSheet> sheetOf(const Case &c) {
    auto sheet = std::make_unique<CalcSheet>(c.sheet);
    setUpSheet(*sheet, {});
    for (int r = 1; r <= c.rows.size(); ++r)
        for (const QString &cell : c.rows[r - 1].split(u';'))
            sheet->setText(r, cell.section(u'=', 0, 0).toInt(), cell.section(u'=', 1));
    return sheet;
}

Panel basePanel() {
    Panel p;
    p.storm.headGround = QStringLiteral("50");
    p.sewage.headGround = QStringLiteral("50");
    return p;
}

// The storm formula's boxes, which both storm modules and the roof read by one rule:
// each box's text in the storm and the roof panel, and its sound text in each.
struct FormulaBox {
    const char *name;
    QString StormParams::*storm;
    QString StormFormulaTexts::*roof;
    const char *stormBase;
    const char *roofBase;
    QSet<QString> takes;
};
const FormulaBox kFormulaBoxes[] = {
    {"参数A", &StormParams::a, &StormFormulaTexts::a, "1386", "1386", {}},
    {"参数C", &StormParams::c, &StormFormulaTexts::c, "0.69", "0.69", {"0", "1e-300"}},
    {"重现期P", &StormParams::p, &StormFormulaTexts::p, "1", "5", {}},
    {"参数b", &StormParams::b, &StormFormulaTexts::b, "1.4", "1.4", {"0", "1e-300"}},
    {"参数n", &StormParams::n, &StormFormulaTexts::n, "0.64", "0.64", {}},
    {"集流时间t1", &StormParams::t1, &StormFormulaTexts::t, "10", "5", {}},
};

// Panel places shared by both storm modules.
std::vector<Place> stormPanelPlaces() {
    std::vector<Place> places;
    for (const FormulaBox &f : kFormulaBoxes)
        places.push_back({f.name, [field = f.storm](Panel &p, const QString &t) { p.storm.*field = t; }, 0, 0,
                          f.stormBase, f.takes});
    const std::vector<Place> others{
        {"折减系数", [](Panel &p, const QString &t) { p.storm.m = t; }, 0, 0, "2", {}},
        {"粗糙系数", [](Panel &p, const QString &t) { p.storm.roughness = t; }, 0, 0, "0.013", {}},
        {"管道起点覆土(m)", [](Panel &p, const QString &t) { p.storm.cover = t; }, 0, 0, "1.00", {}},
        {"默认径流系数ψ", [](Panel &p, const QString &t) { p.storm.runoff = t; }, 0, 0, "0.85", {}},
        {"始端地面标高(m)",
         [](Panel &p, const QString &t) { p.storm.headGround = t; },
         0,
         0,
         "50",
         {"-5", "0", "1e-300"}},
    };
    places.insert(places.end(), others.begin(), others.end());
    return places;
}

Case manualStorm() {
    using Col = StormCol;
    Case c{8,
           {"1=1;2=2;3=40;4=0.2;11=400;12=0.003;18=49.9", "1=2;2=3;3=40;4=0.2;6=0.7;11=400;12=0.003;18=49.8"},
           [](const Panel &p, CalcSheet &s) { return runManualStorm(p.storm, s); },
           stormPanelPlaces()};
    c.places.push_back({"长度(m)", {}, 2, Col::Length, "40", {}});
    c.places.push_back({"本段汇水面积(ha)", {}, 2, Col::Area, "0.2", {"", "0"}});
    c.places.push_back({"径流系数", {}, 2, Col::Runoff, "0.7", {""}});
    // Every row is a pipe the check needs: an empty or 0 diameter or slope is named.
    c.places.push_back({"管径(mm)", {}, 2, Col::Diameter, "400", {}});
    c.places.push_back({"坡度i", {}, 2, Col::Slope, "0.003", {}});
    c.places.push_back({"地面标高(m)", {}, 2, Col::Ground, "49.8", {"-5", "0", "1e-300"}});
    return c;
}

Case automaticStorm() {
    using Col = StormCol;
    Case c{9,
           {"1=1;2=2;3=40;4=1;18=49.8", "1=2;2=3;3=40;4=1;6=0.7;18=49.7"},
           [](const Panel &p, CalcSheet &s) { return runAutomaticStorm(p.storm, s); },
           stormPanelPlaces()};
    // A first slope the velocities do not allow is raised to the least they do.
    c.places.push_back(
        {"起段水力坡度i", [](Panel &p, const QString &t) { p.storm.firstSlope = t; }, 0, 0, "0.003", {"0", "1e-300"}});
    c.places.push_back({"长度(m)", {}, 2, Col::Length, "40", {}});
    c.places.push_back({"本段汇水面积(ha)", {}, 2, Col::Area, "1", {"", "0"}});
    c.places.push_back({"径流系数", {}, 2, Col::Runoff, "0.7", {""}});
    c.places.push_back({"地面标高(m)", {}, 2, Col::Ground, "49.7", {"-5", "0", "1e-300"}});
    return c;
}

std::vector<Place> sewagePlaces() {
    using Col = SewageCol;
    return {
        {"平均流量", [](Panel &p, const QString &t) { p.sewage.quota = t; }, 0, 0, "130", {}},
        {"起点地面标高",
         [](Panel &p, const QString &t) { p.sewage.headGround = t; },
         0,
         0,
         "50",
         {"-5", "0", "1e-300"}},
        {"起点管顶覆土", [](Panel &p, const QString &t) { p.sewage.headCover = t; }, 0, 0, "1.0", {}},
        {"管长(m)", {}, 2, Col::Length, "50", {}},
        {"本段人口数", {}, 2, Col::Population, "2000", {"", "0"}},
        {"本段集中流量(L/s)", {}, 2, Col::Concentrated, "5", {"", "0"}},
        // An empty ground takes the head's.
        {"下端地面标高(m)", {}, 2, Col::Ground, "49.6", {"", "-5", "0", "1e-300"}},
    };
}

Case sewageDesign() {
    return {
        10,
        {"1=1;2=2;3=40;4=3000;18=49.8", "1=2;2=3;3=50;4=2000;9=5;18=49.6"},
        [](const Panel &p, CalcSheet &s) { return runSewage(p.sewage, s, [](const CalcMessage &) { return true; }); },
        sewagePlaces()};
}

Case sewageCheck() {
    using Col = SewageCol;
    Case c{10,
           {"1=1;2=2;3=40;4=3000;12=300;13=0.003;18=49.8", "1=2;2=3;3=50;4=2000;9=5;12=400;13=0.002;18=49.6"},
           [](const Panel &p, CalcSheet &s) {
               SewageParams params = p.sewage;
               params.mode = QStringLiteral("流量计算");
               return runSewage(params, s, [](const CalcMessage &) { return true; });
           },
           sewagePlaces()};
    // An empty diameter is asked for in a box of its own ("请输入第2行管径大小!"), as it
    // always was; an empty slope is answered by the standard slope.
    c.places.push_back({"管径(mm)", {}, 2, Col::Diameter, "400", {""}});
    c.places.push_back({"坡度i", {}, 2, Col::Slope, "0.002", {""}});
    return c;
}

std::vector<Place> roofPlaces() {
    using Col = RoofCol;
    // The design intensity beside the results comes of the storm formula's boxes and ψ,
    // which a press takes as the storm sheets do.
    std::vector<Place> places;
    for (const FormulaBox &f : kFormulaBoxes)
        places.push_back({f.name, [field = f.roof](Panel &p, const QString &t) { p.roof.formula.*field = t; }, 0, 0,
                          f.roofBase, f.takes});
    const std::vector<Place> others{
        {"径流系数ψ", [](Panel &p, const QString &t) { p.roof.runoff = t; }, 0, 0, "0.90", {}},
        {"海曾系数", [](Panel &p, const QString &t) { p.roof.hazenWilliams = t; }, 0, 0, "140", {}},
        {"雨水斗流量(L/s)", [](Panel &p, const QString &t) { p.roof.drainFlow = t; }, 0, 0, "12", {}},
        // A row without a length is no pipe: its own boxes name it.
        {"管道长度(m)", {}, 2, Col::Length, "8", {""}},
        {"管道状态", {}, 2, Col::State, "1", {"", "0"}},
        {"雨水斗流量(L/s)", {}, 3, Col::DrainFlow, "12", {"", "0"}},
    };
    places.insert(places.end(), others.begin(), others.end());
    return places;
}

Case roofDesign() {
    return {14,
            {"1=1;2=2;3=3.5;4=0", "1=2;2=3;3=8;4=1", "1=3;2=4;3=6;4=1;5=12", "1=4;2=5;3=15;4=2", "1=5;2=6;3=5;4=3"},
            [](const Panel &p, CalcSheet &s) { return runRoofRainwater(p.roof, s); },
            roofPlaces()};
}

Case roofCheck() {
    Case c{14,
           {"1=1;2=2;3=3.5;4=0;7=80", "1=2;2=3;3=8;4=1;7=125", "1=3;2=4;3=6;4=1;5=12;7=DN150", "1=4;2=5;3=15;4=2;7=100",
            "1=5;2=6;3=5;4=3;7=200"},
           [](const Panel &p, CalcSheet &s) {
               RoofParams params = p.roof;
               params.material = QStringLiteral("不锈钢(SS)管");
               params.check = true;
               return runRoofRainwater(params, s);
           },
           roofPlaces()};
    // A text without a number is a size label: one the table does not know is named when
    // the row comes to it, as it always was.
    c.places.push_back({"管径DN(De)", {}, 2, RoofCol::Size, "125", {"", "abc", "二百"}});
    return c;
}

Case caseOf(Module m) {
    switch (m) {
        case Module::ManualStorm:
            return manualStorm();
        case Module::AutomaticStorm:
            return automaticStorm();
        case Module::SewageDesign:
            return sewageDesign();
        case Module::SewageCheck:
            return sewageCheck();
        case Module::RoofDesign:
            return roofDesign();
        case Module::RoofCheck:
            return roofCheck();
    }
    return {};
}

// The computed columns of every row, as one list, the roof's summary rows too; not the
// sizes and slopes a check keeps as typed, or writes as their labels.
QStringList computedTexts(const CalcSheet &sheet, int rows) {
    QStringList out;
    for (const ColumnSpec &c : sheetColumns(sheet.index()))
        if ((c.use & Computed) && !(c.use & Undo))
            for (int r = 1; r <= rows; ++r) out << sheet.text(r, c.id);
    return out;
}

// Whether the row's computed cells (the roof's: the whole sheet's) are empty, but the
// size and slope a check keeps.
bool computedEmpty(const CalcSheet &sheet, int row, int rows, bool allRows) {
    for (const ColumnSpec &c : sheetColumns(sheet.index())) {
        if (!(c.use & Computed) || (c.use & Undo)) continue;
        for (int r = allRows ? 1 : row; r <= (allRows ? rows : row); ++r)
            if (!sheet.isEmpty(r, c.id)) return false;
    }
    return true;
}

// The forms of a sound number a person types: full-width, with blanks, with a unit.
QStringList soundForms(const QString &base) {
    QString wide;
    for (QChar ch : base) {
        if (ch.isDigit())
            wide += QChar(ch.unicode() - u'0' + 0xFF10);
        else if (ch == u'.')
            wide += QChar(0xFF0E);
        else
            wide += ch;
    }
    return {wide, QStringLiteral(" %1 ").arg(base), base + QStringLiteral("(m)"), base + u'm'};
}

}  // namespace

Q_DECLARE_METATYPE(Module)

class TestOutdoorInputs : public QObject {
    Q_OBJECT

private slots:
    void everyPlace_data() {
        QTest::addColumn<Module>("module");
        QTest::addColumn<int>("place");
        const std::pair<Module, const char *> modules[] = {
            {Module::ManualStorm, "manual storm"},     {Module::AutomaticStorm, "automatic storm"},
            {Module::SewageDesign, "sewage 坡度计算"}, {Module::SewageCheck, "sewage 流量计算"},
            {Module::RoofDesign, "roof 系统计算"},     {Module::RoofCheck, "roof 系统校核"}};
        for (const auto &[module, name] : modules) {
            const Case c = caseOf(module);
            for (std::size_t i = 0; i < c.places.size(); ++i) {
                const Place &p = c.places[i];
                const QString tag =
                    QStringLiteral("%1, %2%3")
                        .arg(QString::fromUtf8(name), p.row ? QStringLiteral("第%1行 ").arg(p.row) : QString(), p.name);
                QTest::newRow(tag.toUtf8().constData()) << module << static_cast<int>(i);
            }
        }
    }
    void everyPlace() {
        QFETCH(Module, module);
        QFETCH(int, place);
        const Case c = caseOf(module);
        const Place &p = c.places[static_cast<std::size_t>(place)];
        const int rows = static_cast<int>(c.rows.size());
        const bool roof = c.sheet == 14;
        const bool storm = c.sheet == 8 || c.sheet == 9;
        const auto runWith = [&](const QString &text, CalcSheet &sheet) {
            Panel panel = basePanel();
            if (p.box)
                p.box(panel, text);
            else
                sheet.setText(p.row, p.col, text);
            return c.run(panel, sheet);
        };
        auto reference = sheetOf(c);
        const RunResult sound = runWith(p.base, *reference);
        QCOMPARE(sound.failures.messages(), CalcMessages{});
        for (const CalcMessage &m : sound.messages) QVERIFY2(m.id != &InputMessage::InputsNotTaken, qPrintable(m.text));
        const QStringList expected = computedTexts(*reference, rows + (roof ? 3 : 0));
        QVERIFY(!computedEmpty(*reference, rows, rows, false));

        for (const QString &text : kUntakeable) {
            const QString where = QStringLiteral("“%1”").arg(text);
            auto sheet = sheetOf(c);
            const RunResult result = runWith(text, *sheet);
            // A typed text stays; an empty cell may take the run's default.
            if (!p.box && !text.isEmpty()) QCOMPARE(sheet->text(p.row, p.col), text);
            const auto box = std::find_if(result.messages.begin(), result.messages.end(),
                                          [](const CalcMessage &m) { return m.id == &InputMessage::InputsNotTaken; });
            if (p.takes.contains(text)) {
                QVERIFY2(box == result.messages.end(),
                         qPrintable(where + u' ' + (box != result.messages.end() ? box->text : QString())));
                continue;
            }
            QVERIFY2(box != result.messages.end(), qPrintable(where));
            const bool cityParameters = p.box && text.isEmpty() && p.name.startsWith(QStringLiteral("参数"));
            const QString named = cityParameters ? QStringLiteral("参数A、C、b、n不能为空") : p.name;
            QVERIFY2(box->text.contains(named), qPrintable(where + u' ' + box->text));
            if (!p.box)
                QVERIFY2(box->text.contains(QStringLiteral("第%1行").arg(p.row)), qPrintable(where + u' ' + box->text));
            QCOMPARE(box->title, QStringLiteral("提示"));
            // Nothing is computed from it: a panel's box, a storm or roof row leave the
            // whole sheet empty; a sewage row its own row (and those below it).
            const bool allRows = p.box || storm || roof;
            QVERIFY2(computedEmpty(*sheet, p.row ? p.row : 1, rows + (roof ? 3 : 0), allRows), qPrintable(where));
            QVERIFY2(result.failures.empty(), qPrintable(where));
        }

        for (const QString &text : soundForms(p.base)) {
            auto sheet = sheetOf(c);
            const RunResult result = runWith(text, *sheet);
            for (const CalcMessage &m : result.messages)
                QVERIFY2(m.id != &InputMessage::InputsNotTaken, qPrintable(text + u' ' + m.text));
            QCOMPARE(computedTexts(*sheet, rows + (roof ? 3 : 0)), expected);
            // A size a check takes as a number is written as its label, as it always was.
            if (!p.box && !(roof && p.col == RoofCol::Size)) QCOMPARE(sheet->text(p.row, p.col), text);
        }
    }

    // The default runoff coefficient is asked for only where a row takes it, and a box
    // that holds none writes nothing into a cell.
    void defaultRunoffOnlyWhereTaken() {
        Case c = manualStorm();
        c.rows[0] += QStringLiteral(";6=0.85");
        auto sheet = sheetOf(c);
        Panel panel = basePanel();
        panel.storm.runoff = QStringLiteral("abc");
        RunResult result = c.run(panel, *sheet);
        for (const CalcMessage &m : result.messages) QVERIFY(m.id != &InputMessage::InputsNotTaken);
        QVERIFY(!sheet->isEmpty(2, StormCol::Flow));

        sheet->setText(1, StormCol::Runoff, QString());
        result = c.run(panel, *sheet);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text, QStringLiteral("默认径流系数ψ应为大于0且不大于1的数字"));
        QVERIFY(sheet->isEmpty(1, StormCol::Runoff));
    }

    // Every input a run cannot take is named in its one box, a line each, the panel's
    // boxes first.
    void oneBoxForEverything() {
        Case c = manualStorm();
        c.rows[0] += QStringLiteral(";3=abc");
        c.rows[1].replace(QStringLiteral("4=0.2"), QStringLiteral("4=-1"));
        auto sheet = sheetOf(c);
        Panel panel = basePanel();
        panel.storm.a = QStringLiteral("-1386");
        panel.storm.n = QStringLiteral("-0.64");
        const RunResult result = c.run(panel, *sheet);
        QCOMPARE(result.messages.size(), std::size_t{1});
        QCOMPARE(result.messages[0].text,
                 QStringLiteral("以下输入数据有误，未计算：\n参数A应为大于0的数字\n参数n应为大于0且不大于2的数字\n"
                                "第1行长度(m)应为大于0的数字\n第2行本段汇水面积(ha)应为不小于0的数字"));
    }
};

QTEST_GUILESS_MAIN(TestOutdoorInputs)
#include "test_outdoor_inputs.moc"
