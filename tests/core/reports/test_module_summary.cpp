// The three summary lines of every module, as the report and the workbook put them
// above the sheet: which sheet each module prints and how each line joins the panel's
// captions and texts, with the separators kept around empty boxes.

#include "core/reports/module_summary.h"

#include <QTest>

using namespace quorvel;

namespace {

// "name=text" pairs; the text runs to the end, so it may hold "=" itself.
PanelTexts panel(const QStringList &pairs, const QStringList &ticked = {}) {
    PanelTexts p;
    for (const QString &pair : pairs) {
        const qsizetype eq = pair.indexOf(u'=');
        p.texts.insert(pair.left(eq), pair.mid(eq + 1));
    }
    for (const QString &name : ticked) p.ticked.insert(name);
    return p;
}

const QString kSteel = QStringLiteral("普通钢管、铸铁管");
const QString kVelocity = QStringLiteral("DN15-DN20≤1.0m/s DN25-DN40≤1.2m/s DN50-DN70≤1.5m/s DN80-≤1.8m/s");
const QString kHotVelocity = QStringLiteral("DN15-DN20≤0.80m/s DN25-DN40≤1.0m/s DN50-≤1.2m/s");

// The storm panel Frameys(0) as the module switch captions it for the storm modules.
const QStringList kStormPanel{
    "Labelys_0=城市省份",         "Comboys1_0=江西", "Labelys_3=城市名称",       "Comboys2_0=南昌",
    "Labelys_6=重现期 P",         "ys_2=1",          "Labelys_7=集流时间t1",     "ys_4=10(min)",
    "Labelys_9=默认径流系数ψ",    "ys_21=0.85",      "Labelys_12=起段水力坡度i", "ys_10=0.003",
    "Labelys_1=参 数 A",          "ys_0=1386",       "Labelys_2=参 数  C",       "ys_1=0.69",
    "Labelys_4=参 数  b",         "ys_3=1.4",        "Labelys_8=折减系数",       "ys_5=2",
    "Labelys_10=管道起点覆土(m)", "ys_8=1.00",       "Labelys_5=管材类型",       "Comboys_0=钢筋混凝土管",
    "Label4_0=粗糙系数",          "ys_6=0.013",      "Labelys_11=参  数  n",     "ys_9=0.64",
    "Labelys_27=始端地面标高(m)", "ys_22=0.00m"};

// The fire panel Frame14; the three captions that change with the module are added per row.
const QStringList kFirePanel{"Label2_4=控制流速",    "Combo3_3=5.0(m/s)",
                             "Label2_6=特性系数",    "Label2_8=末端压力",
                             "Combo3_5=中危险级Ⅱ级", "Textzp_1=200",
                             "Combo3_4=8",           "Combo3_6=160",
                             "Textzp_0=0.05MPa",     "Combo3_8=灭火-闪点60～120℃的液体",
                             "Textzp_3=80",          "Combo3_9=20",
                             "Combo3_7=0.4",         "Textzp_2=0.35MPa"};

}  // namespace

class TestModuleSummary : public QObject {
    Q_OBJECT

private slots:
    void lines_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("child11 probability, water")
            << "child11"
            << QStringList{"de_0=250",
                           "Label1_3=L/人*d",
                           "Label1_4=变化系数Kh",
                           "de_1=2.8",
                           "Label1_5=用水小时数T",
                           "de_2=24",
                           "Label1_6=默认每户用水人数",
                           "de_3=3.5",
                           "Label1_1=控制流速",
                           "combo1_1=" + kVelocity,
                           "Label1_2=管材类型",
                           "combo1_0=" + kSteel}
            << QStringList{} << 0
            << QStringList{"用水定额：250L/人*d  变化系数Kh:2.8  用水小时数T:24  默认每户用水人数:3.5",
                           "控制流速:" + kVelocity, "管材类型:" + kSteel};
        QTest::newRow("child12 equivalent, water")
            << "child12" << QStringList{"Label2_0=建筑名称", "Combo3_1=集体宿舍、旅馆、招待所、宾馆",
                                        "Label2_3=α  值",    "az=2.5",
                                        "Label2_1=控制流速", "Combo3_0=" + kVelocity,
                                        "Label2_2=管材类型", "Combo3_2=" + kSteel}
            << QStringList{} << 1
            << QStringList{"建筑名称:集体宿舍、旅馆、招待所、宾馆; α  值:2.5", "控制流速:" + kVelocity,
                           "管材类型:" + kSteel};
        QTest::newRow("child13 percentage, water")
            << "child13"
            << QStringList{"Label3_0=建筑名称", "Combogygs1=工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室",
                           "Label3_1=控制流速", "combogygs2=" + kVelocity,
                           "Label3_2=管材类型", "Combogygs3=" + kSteel}
            << QStringList{} << 2
            << QStringList{"建筑名称:工业企业生活间、公共浴室、剧院化装间、体育场馆运动员休息室",
                           "控制流速:" + kVelocity, "管材类型:" + kSteel};
        QTest::newRow("child21 equivalent, drainage")
            << "child21"
            << QStringList{"Labelps_1=建筑名称",     "Combops1_0=住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间",
                           "Labelps_4=α    值",      "Textps_0=1.5",
                           "Labelps_2=通气类型",     "Combops1_1=仅设伸顶通气管",
                           "Labelps_0=立管工作高度", "Combops1_3=≤2米",
                           "Labelps_3=管材类型",     "Combops1_2=排水塑料管"}
            << QStringList{} << 3
            << QStringList{"建筑名称:住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间; α    值:1.5",
                           "通气类型:仅设伸顶通气管; 立管工作高度:≤2米", "管材类型:排水塑料管"};

        const QStringList drainagePercent{"Labelps_6=建筑名称",       "Combops_0=公共浴室",      "Labelps_8=通气类型",
                                          "Combops_1=仅设伸顶通气管", "Check1=排出管放大一号",   "Labelps_9=管材类型",
                                          "Combops_2=排水塑料管",     "Labelps_11=立管工作高度", "Combops_3=≤2米"};
        // Three blanks, not two, before the stack height.
        QTest::newRow("child22 ticked: the box's caption")
            << "child22" << drainagePercent << QStringList{"Check1"} << 4
            << QStringList{"建筑名称:公共浴室", "通气类型:仅设伸顶通气管  排出管放大一号",
                           "管材类型:排水塑料管   立管工作高度:≤2米"};
        QTest::newRow("child22 unticked: the fixed text")
            << "child22" << drainagePercent << QStringList{} << 4
            << QStringList{"建筑名称:公共浴室", "通气类型:仅设伸顶通气管  排出管不放大",
                           "管材类型:排水塑料管   立管工作高度:≤2米"};

        QTest::newRow("child31 probability, hot water")
            << "child31"
            << QStringList{"textrs_0=150",
                           "Labelrs_3=L/人*d",
                           "Labelrs_4=变化系数Kh",
                           "textrs_1=2.8",
                           "Labelrs_5=用水小时数T",
                           "textrs_2=24",
                           "Labelrs_6=默认每户用水人数",
                           "textrs_3=3.5",
                           "Labelrs_1=控制流速",
                           "Combors1_0=" + kHotVelocity,
                           "Labelrs_9=环境温度",
                           "textrs_6=20(℃)",
                           "Labelrs_2=管材类型",
                           "Combors1_1=" + kSteel,
                           "Labelrs_7=最高水温",
                           "textrs_4=60(℃)",
                           "Labelrs_8=最低水温",
                           "textrs_5=50(℃)",
                           "Labelrs_10=保温系数",
                           "textrs_7=0.7",
                           "Labelrs_11=保温层厚度",
                           "textrs_8=0.025"}
            << QStringList{} << 5
            << QStringList{"用水定额：150L/人*d  变化系数Kh:2.8  用水小时数T:24  默认每户用水人数:3.5",
                           "控制流速:" + kHotVelocity + "  环境温度:20(℃)",
                           "管材类型:" + kSteel + "  最高水温:60(℃)  最低水温:50(℃)  保温系数:0.7  保温层厚度:0.025"};
        QTest::newRow("child32 equivalent, hot water")
            << "child32" << QStringList{"Label28=建筑名称",    "Combors2_0=集体宿舍、旅馆、招待所、宾馆",
                                        "Label29=α  值",       "rsaz_0=2.5",
                                        "Label30=控制流速",    "Combors2_1=" + kHotVelocity,
                                        "Labelbwxs2=保温系数", "rsaz_4=0.7",
                                        "Labelbwhd2=保温厚度", "rsaz_5=0.025",
                                        "Label31=管材类型",    "Combors2_2=" + kSteel,
                                        "labelzgsw2=最高水温", "rsaz_1=60(℃)",
                                        "labelzdsw2=最低水温", "rsaz_2=50(℃)",
                                        "labelhjwd2=环境温度", "rsaz_3=20(℃)"}
            << QStringList{} << 6
            << QStringList{"建筑名称:集体宿舍、旅馆、招待所、宾馆; α  值:2.5",
                           "控制流速:" + kHotVelocity + "; 保温系数:0.7  保温厚度:0.025",
                           "管材类型:" + kSteel + "  最高水温:60(℃)  最低水温:50(℃)  环境温度:20(℃)"};

        // Sprinklers and water spray share the panel; the end pressure comes from a
        // different box under the same caption.
        QTest::newRow("child41 sprinklers")
            << "child41" << kFirePanel + QStringList{"Label2_7=危险等级", "Label2_5=喷水强度", "Label2_9=作用面积"}
            << QStringList{} << 7
            << QStringList{"危险等级:中危险级Ⅱ级  特性系数:200", "喷水强度:8  作用面积:160",
                           "控制流速:5.0(m/s)  末端压力:0.05MPa"};
        QTest::newRow("child42 water spray")
            << "child42" << kFirePanel + QStringList{"Label2_7=防护目的", "Label2_5=设计强度", "Label2_9=持续时间"}
            << QStringList{} << 13
            << QStringList{"防护目的:灭火-闪点60～120℃的液体  特性系数:80", "设计强度:20  持续时间:0.4",
                           "控制流速:5.0(m/s)  末端压力:0.35MPa"};

        const QString stormLine2 =
            QStringLiteral("参 数 A=1386; 参 数  C=0.69  参 数  b=1.4  折减系数=2  管道起点覆土(m):1.00m");
        const QString stormLine3 =
            QStringLiteral("管材类型:钢筋混凝土管; 粗糙系数:n'=0.013  参  数  n=0.64  始端地面标高(m):0.00m");
        QTest::newRow("child51 storm, the defaults")
            << "child51" << kStormPanel << QStringList{} << 8
            << QStringList{"城市省份:江西  城市名称:南昌  重现期 P=1年  集流时间t1=10(min)  默认径流系数ψ=0.85",
                           stormLine2, stormLine3};
        // The automatic design differs only in the first slope at the end of line 1.
        QTest::newRow("child52 storm, automatic")
            << "child52" << kStormPanel + QStringList{"Label4_0=粗糟系数"} << QStringList{} << 9
            << QStringList{
                   "城市省份:江西  城市名称:南昌  重现期 P=1年  集流时间t1=10(min)  默认径流系数ψ=0.85  "
                   "起段水力坡度i=0.003",
                   stormLine2, QString(stormLine3).replace(QStringLiteral("粗糙系数"), QStringLiteral("粗糟系数"))};
        // An empty A is no longer 南昌's formula.
        QTest::newRow("child51 storm, empty A keeps its separators")
            << "child51" << kStormPanel + QStringList{"ys_0="} << QStringList{} << 8
            << QStringList{"城市省份:江西  城市名称:自定义参数  重现期 P=1年  集流时间t1=10(min)  默认径流系数ψ=0.85",
                           "参 数 A=; 参 数  C=0.69  参 数  b=1.4  折减系数=2  管道起点覆土(m):1.00m", stormLine3};
        // "m" follows the cover box whatever it holds.
        QTest::newRow("child51 storm, a cover already in metres")
            << "child51" << kStormPanel + QStringList{"ys_8=1.2m"} << QStringList{} << 8
            << QStringList{"城市省份:江西  城市名称:南昌  重现期 P=1年  集流时间t1=10(min)  默认径流系数ψ=0.85",
                           "参 数 A=1386; 参 数  C=0.69  参 数  b=1.4  折减系数=2  管道起点覆土(m):1.2mm", stormLine3};

        QTest::newRow("child61 sewage") << "child61" << QStringList{"Labelys_13=设备标准",     "Comboys1_1=三区有淋浴",
                                                                    "Labelys_16=计算方式",     "Comboys2_1=坡度计算",
                                                                    "Labelys_17=起点地面标高", "ys_13=0.00(m)",
                                                                    "Labelys_14=平均流量",     "ys_11=130(L/人.d)",
                                                                    "Labelys_15=总系数Kz",     "ys_12=0.69",
                                                                    "Labelys_19=起点管顶覆土", "ys_14=1.0(m)",
                                                                    "Labelys_18=管材类型",     "Comboys_1=钢筋混凝土管"}
                                        << QStringList{} << 10
                                        << QStringList{"设备标准:三区有淋浴  计算方式:坡度计算  起点地面标高:0.00(m)",
                                                       "平均流量:130(L/人.d); 总系数Kz=0.69  起点管顶覆土:1.0(m)",
                                                       "管材类型:钢筋混凝土管"};
        QTest::newRow("child81 roof")
            << "child81"
            << kStormPanel + QStringList{"Labelys_8=径流系数ψ",
                                         "Labelys_9=雨水斗流量(L/s)",
                                         "Labelys_10=设计降雨强度qj",
                                         "Label4_0=海曾系数",
                                         "ys_24=5",
                                         "ys_25=5(min)",
                                         "ys_27=12",
                                         "ys_26=0.90",
                                         "ys_28=626.24(L/s/ha)",
                                         "Comboys_3=不锈钢(SS)管",
                                         "ys_23=140"}
            << QStringList{} << 14
            << QStringList{"城市省份:江西  城市名称:南昌  重现期 P=5年  集流时间t1=5(min)  雨水斗流量(L/s)=12",
                           "参 数 A=1386; 参 数  C=0.69  参 数  b=1.4  径流系数ψ=0.90  设计降雨强度qj:626.24(L/s/ha)",
                           "管材类型:不锈钢(SS)管; 海曾系数:n=140  参  数  n=0.64"};

        // A module without lines prints its own sheet (the looped network its segment
        // sheet, as its commands act on it), never the cold-water sheet.
        QTest::newRow("child71 without lines")
            << "child71" << kStormPanel << QStringList{} << 12 << QStringList{"", "", ""};
        // Keys that are no module: sheet 0 and three empty lines, the keys compared exactly.
        for (const char *key : {"a", "child1", "Child11", "child11 ", ""})
            QTest::newRow(qPrintable(QStringLiteral("no lines for \"%1\"").arg(QLatin1String(key))))
                << QString::fromLatin1(key) << kStormPanel << QStringList{} << 0 << QStringList{"", "", ""};
    }

    void lines() {
        QFETCH(QString, key);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ticked);
        QFETCH(int, sheet);
        QFETCH(QStringList, lines);
        const ModuleSummaryLines built = buildModuleSummary(key, panel(texts, ticked));
        QCOMPARE(built.sheet, sheet);
        QCOMPARE((QStringList{built.lines[0], built.lines[1], built.lines[2]}), lines);
    }

    // The storm and roof lines name the city only while A, b, C and n are its published
    // parameters, compared as numbers; a formula typed for another place, or for a city
    // the table has no parameters of, is the user's own.
    void cityOnlyWithItsOwnParameters_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("city");
        for (const char *key : {"child51", "child52", "child81"}) {
            const auto row = [key](const char *name, const QStringList &texts, const char *city) {
                QTest::addRow("%s %s", key, name)
                    << QString::fromLatin1(key) << kStormPanel + texts << QString::fromUtf8(city);
            };
            row("南昌's own", {}, "南昌");
            row("the same numbers written otherwise", {"ys_0=1386.0", "ys_1=.69", "ys_3=1.40", "ys_9=０.64"}, "南昌");
            row("A typed for another formula", {"ys_0=1400"}, "自定义参数");
            row("b", {"ys_3=1.5"}, "自定义参数");
            row("C", {"ys_1=0.7"}, "自定义参数");
            row("n", {"ys_9=0.65"}, "自定义参数");
            row("a box without a number", {"ys_9=abc"}, "自定义参数");
            row("北京's own", {"Comboys1_0=北京", "Comboys2_0=北京", "ys_0=2001", "ys_3=8", "ys_1=0.811", "ys_9=0.711"},
                "北京");
            row("北京 beside 南昌's numbers", {"Comboys1_0=北京", "Comboys2_0=北京"}, "自定义参数");
            // 庐山 is listed without published parameters: whatever is typed is the user's.
            row("a city without parameters", {"Comboys2_0=庐山"}, "自定义参数");
            row("重庆 lists no city", {"Comboys1_0=重庆", "Comboys2_0="}, "自定义参数");
        }
    }
    void cityOnlyWithItsOwnParameters() {
        QFETCH(QString, key);
        QFETCH(QStringList, texts);
        QFETCH(QString, city);
        const QString line = buildModuleSummary(key, panel(texts)).lines[0];
        QVERIFY2(line.contains(QStringLiteral("  城市名称:%1  重现期 P=").arg(city)), qPrintable(line));
    }

    // A control the panel lacks gives an empty piece; the text around it stays.
    void missingControlsGiveEmptyPieces() {
        const ModuleSummaryLines built = buildModuleSummary(u"child12", PanelTexts{});
        QCOMPARE((QStringList{built.lines[0], built.lines[1], built.lines[2]}), (QStringList{":; :", ":", ":"}));
    }

    // The controls the reader of the panel fetches: each once, in order of first use,
    // the check box of the drainage percentage panel among them.
    void controlsRead() {
        QCOMPARE(summaryControls(u"child13"),
                 (QStringList{"Label3_0", "Combogygs1", "Label3_1", "combogygs2", "Label3_2", "Combogygs3"}));
        const QStringList drainage = summaryControls(u"child22");
        QVERIFY(drainage.contains(QStringLiteral("Check1")));
        QCOMPARE(drainage.count(QStringLiteral("Check1")), 1);
        const QStringList storm = summaryControls(u"child51");
        QCOMPARE(storm.first(), QStringLiteral("Labelys_0"));
        QCOMPARE(storm.last(), QStringLiteral("ys_22"));
        QVERIFY(summaryControls(u"a").isEmpty());
        QVERIFY(summaryControls(u"child71").isEmpty());
    }

    // A pressed sheet's lines state the values of its press, the captions as the panel
    // shows them; the check box's tick is the press's too. A sheet never pressed states
    // the panel as it is.
    void linesOfAPress() {
        const ControlValues storm{{QStringLiteral("ys_2"), QStringLiteral("1")},
                                  {QStringLiteral("ys_8"), QStringLiteral("1.6")},
                                  {QStringLiteral("Comboys_0"), QStringLiteral("混凝土管、钢筋混凝土管")},
                                  {QStringLiteral("ys_22"), QStringLiteral("86.00")}};
        PanelTexts now = panel(kStormPanel);
        now.texts.insert(QStringLiteral("ys_2"), QStringLiteral("5"));
        const ModuleSummaryLines built = buildModuleSummary(u"child52", withPressedValues(u"child52", now, storm));
        QVERIFY2(built.lines[0].contains(QStringLiteral("重现期 P=1年")), qPrintable(built.lines[0]));
        QVERIFY2(built.lines[1].endsWith(QStringLiteral("管道起点覆土(m):1.6m")), qPrintable(built.lines[1]));
        QCOMPARE(built.lines[2], QStringLiteral("管材类型:混凝土管、钢筋混凝土管; 粗糙系数:n'=0.013  参  数  n=0.64  "
                                                "始端地面标高(m):86.00"));
        QCOMPARE(buildModuleSummary(u"child52", withPressedValues(u"child52", now, {})),
                 buildModuleSummary(u"child52", now));

        const PanelTexts drainage = panel({"Labelps_8=通气类型", "Combops_1=仅设伸顶通气管", "Check1=排出管放大一号"});
        const auto line2 = [&drainage](const char *tick) {
            const ControlValues pressed{{QStringLiteral("Check1"), QString::fromLatin1(tick)}};
            return buildModuleSummary(u"child22", withPressedValues(u"child22", drainage, pressed)).lines[1];
        };
        QCOMPARE(line2("1"), QStringLiteral("通气类型:仅设伸顶通气管  排出管放大一号"));
        QCOMPARE(line2("0"), QStringLiteral("通气类型:仅设伸顶通气管  排出管不放大"));
    }

    void noteOfAChangedPanel() {
        QCOMPARE(changedPanelNote({QStringLiteral("重现期P")}, u"本计算书"),
                 QStringLiteral("面板已在上次计算后改动（重现期P），本计算书按上次计算的参数输出，请重新计算"));
        QCOMPARE(changedPanelNote({QStringLiteral("重现期P"), QStringLiteral("管道起点覆土")}, u"本纵断面图"),
                 QStringLiteral("面板已在上次计算后改动（重现期P、管道起点覆土），本纵断面图按上次计算的参数输出，"
                                "请重新计算"));
        QVERIFY(changedPanelNote({}, u"本计算书").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestModuleSummary)
#include "test_module_summary.moc"
