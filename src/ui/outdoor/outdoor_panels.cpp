#include "ui/outdoor/outdoor_panels.h"

#include "core/outdoor/pipe_material_table.h"
#include "core/outdoor/sewage_quota_table.h"
#include "core/outdoor/storm_city_table.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/panel_widgets.h"
#include "ui/outdoor/outdoor_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quorvel {

namespace {

QLineEdit *ysBox(OutdoorControls &c, QWidget *parent, int index, const char *text, int maxLength = 0, int width = 800) {
    QLineEdit *box = makeBox(parent, arrayName("ys", index), QString::fromUtf8(text), width, maxLength);
    c.ys[static_cast<std::size_t>(index)] = box;
    return box;
}

QLabel *ysLabel(OutdoorControls &c, QWidget *parent, int index, const char *caption) {
    QLabel *label = makeLabel(parent, QString::fromUtf8(caption), arrayName("Labelys", index));
    c.Labelys[static_cast<std::size_t>(index)] = label;
    return label;
}

QPushButton *ysButton(OutdoorControls &c, QWidget *parent, int index, const char *caption) {
    QPushButton *b = makeButton(parent, arrayName("Commandys", index), QString::fromUtf8(caption));
    c.Commandys[static_cast<std::size_t>(index)] = b;
    return b;
}

// The storm and roof panel's labels whose texts change with the module: Label4_0 (index
// -1) and Labelys; texts for manual storm, automatic storm and roof rainwater.
struct FaceLabel {
    int labelys;
    const char *manual;
    const char *automatic;
    const char *roof;
};
constexpr FaceLabel kFaceLabels[] = {{-1, "粗糙系数", "粗糟系数", "海曾系数"},
                                     {8, "折减系数", "折减系数", "径流系数ψ"},
                                     {9, "默认径流系数ψ", "默认径流系数ψ", "雨水斗流量(L/s)"},
                                     {10, "管道起点覆土(m)", "管道起点覆土(m)", "设计降雨强度qj"}};

QLabel *faceLabel(OutdoorControls &c, const FaceLabel &f) {
    return f.labelys < 0 ? c.Label4[0] : c.Labelys[static_cast<std::size_t>(f.labelys)];
}

}  // namespace

void buildOutdoorPanels(OutdoorContext &context) {
    auto &c = context.controls();

    // Storm sewers and roof rainwater: pairs of controls share one place.
    PanelGrid storm(QStringLiteral("Frameys_0"));
    QFrame *p = storm.panel();
    c.Frameys[0] = p;
    c.Comboys1[0] = makeList(p, QStringLiteral("Comboys1_0"), stormProvinceItems());
    c.Comboys2[0] = makeList(p, QStringLiteral("Comboys2_0"), {});
    c.Comboys[0] = makeList(p, QStringLiteral("Comboys_0"), stormMaterialItems());
    c.Comboys[3] = makeList(p, QStringLiteral("Comboys_3"), roofMaterialItems());
    ysBox(c, p, 0, "1386", 6, 700);
    ysBox(c, p, 1, "0.69", 6, 700);
    ysBox(c, p, 3, "1.4", 6, 700);
    ysBox(c, p, 9, "0.64", 7, 700);
    ysBox(c, p, 6, "0.013", 8, 700);
    ysBox(c, p, 23, "140", 8, 700);
    ysBox(c, p, 2, "1", 0, 700);
    ysBox(c, p, 24, "5", 3, 700);
    ysBox(c, p, 4, "10(min)", 0, 800);
    ysBox(c, p, 25, "5(min)", 8, 800);
    ysBox(c, p, 5, "2", 0, 700);
    ysBox(c, p, 26, "0.90", 0, 700);
    ysBox(c, p, 21, "0.85", 0, 700);
    ysBox(c, p, 27, "12", 0, 700);
    ysBox(c, p, 8, "1.00", 0, 800);
    ysBox(c, p, 28, "626.24(L/s/ha)", 15, 1500);
    ysBox(c, p, 22, "0.00m", 0, 800);
    ysBox(c, p, 10, "0.003", 0, 800);
    c.Label4[0] = makeLabel(p, QStringLiteral("粗糙系数"), QStringLiteral("Label4_0"));
    ysLabel(c, p, 0, "城市省份");
    ysLabel(c, p, 3, "城市名称");
    ysLabel(c, p, 1, "参 数 A");
    ysLabel(c, p, 2, "参 数  C");
    ysLabel(c, p, 4, "参 数  b");
    ysLabel(c, p, 11, "参  数  n");
    ysLabel(c, p, 5, "管材类型");
    ysLabel(c, p, 6, "重现期 P");
    ysLabel(c, p, 7, "集流时间t1");
    ysLabel(c, p, 8, "折减系数");
    ysLabel(c, p, 9, "默认径流系数ψ");
    ysLabel(c, p, 10, "管道起点覆土(m)");
    ysLabel(c, p, 27, "始端地面标高(m)");
    ysLabel(c, p, 12, "起段水力坡度i");
    c.yl[1] = makeOption(p, QStringLiteral("yl_1"), QStringLiteral("系统计算"), true);
    c.yl[0] = makeOption(p, QStringLiteral("yl_0"), QStringLiteral("系统校核"), false);
    for (int i : {0, 2, 9}) ysButton(c, p, i, "计算");
    for (int i : {1, 3, 8}) ysButton(c, p, i, "删除");
    for (const FaceLabel &f : kFaceLabels)
        PanelGrid::reserveTexts(
            faceLabel(c, f), {QString::fromUtf8(f.manual), QString::fromUtf8(f.automatic), QString::fromUtf8(f.roof)});

    PanelGrid *g = &storm;
    auto put = [&g](QWidget *w, int row, int col, int span = 1) { g->put(w, row, col, span); };
    put(c.Labelys[0], 0, 0);
    put(c.Comboys1[0], 0, 1);
    put(c.Labelys[3], 0, 2);
    put(c.Comboys2[0], 0, 3);
    put(c.Labelys[1], 0, 4);
    put(c.ys[0], 0, 5);
    put(c.Labelys[4], 0, 6);
    put(c.ys[3], 0, 7);
    put(c.Labelys[2], 0, 8);
    put(c.ys[1], 0, 9);
    put(c.Labelys[11], 0, 10);
    put(c.ys[9], 0, 11);
    put(c.Labelys[5], 1, 0);
    put(c.Comboys[0], 1, 1, 3);
    put(c.Comboys[3], 1, 1, 3);
    put(c.Label4[0], 1, 4);
    put(c.ys[6], 1, 5);
    put(c.ys[23], 1, 5);
    put(c.Labelys[6], 1, 6);
    put(c.ys[2], 1, 7);
    put(c.ys[24], 1, 7);
    put(c.Labelys[7], 1, 8);
    put(c.ys[4], 1, 9);
    put(c.ys[25], 1, 9);
    put(c.Labelys[8], 1, 10);
    put(c.ys[5], 1, 11);
    put(c.ys[26], 1, 11);
    put(c.Labelys[9], 2, 0);
    put(c.ys[21], 2, 1);
    put(c.ys[27], 2, 1);
    put(c.Labelys[10], 2, 2);
    put(c.ys[8], 2, 3);
    put(c.ys[28], 2, 3);
    put(c.Labelys[27], 2, 4);
    put(c.ys[22], 2, 5);
    put(c.Labelys[12], 2, 6);
    put(c.ys[10], 2, 7);
    put(c.yl[1], 2, 4);
    put(c.yl[0], 2, 5);
    // The three modules' pairs of buttons share their places.
    storm.buttons(c.Commandys[0], c.Commandys[1]);
    storm.buttons(c.Commandys[2], c.Commandys[3]);
    storm.buttons(c.Commandys[9], c.Commandys[8]);
    storm.finish();

    // Outdoor sewage.
    PanelGrid sewage(QStringLiteral("Frameys_1"));
    g = &sewage;
    p = sewage.panel();
    c.Frameys[1] = p;
    c.Comboys1[1] = makeList(p, QStringLiteral("Comboys1_1"), sewageStandardItems());
    c.Comboys2[1] = makeList(p, QStringLiteral("Comboys2_1"), {QStringLiteral("坡度计算"), QStringLiteral("流量计算")});
    c.Comboys[1] = makeList(p, QStringLiteral("Comboys_1"), sewageMaterialItems());
    ysBox(c, p, 11, "", 10, 1300);
    ysBox(c, p, 12, "0.69", 6, 700);
    ysBox(c, p, 13, "0.00(m)", 0, 900);
    ysBox(c, p, 14, "1.0(m)", 0, 900);
    ysButton(c, p, 4, "计算");
    ysButton(c, p, 6, "全部删除");
    put(ysLabel(c, p, 13, "设备标准"), 0, 0);
    put(c.Comboys1[1], 0, 1);
    put(ysLabel(c, p, 14, "平均流量"), 0, 2);
    put(c.ys[11], 0, 3);
    put(ysLabel(c, p, 15, "总系数Kz"), 0, 4);
    put(c.ys[12], 0, 5);
    put(ysLabel(c, p, 16, "计算方式"), 1, 0);
    put(c.Comboys2[1], 1, 1);
    put(ysLabel(c, p, 17, "起点地面标高"), 1, 2);
    put(c.ys[13], 1, 3);
    put(ysLabel(c, p, 18, "管材类型"), 2, 0);
    put(c.Comboys[1], 2, 1);
    put(ysLabel(c, p, 19, "起点管顶覆土"), 2, 2);
    put(c.ys[14], 2, 3);
    sewage.buttons(c.Commandys[4], c.Commandys[6]);
    sewage.finish();

    // The looped network.
    PanelGrid network(QStringLiteral("Frameys_2"));
    g = &network;
    p = network.panel();
    c.Frameys[2] = p;
    c.Comboys2[2] = makeList(p, QStringLiteral("Comboys2_2"), networkPrecisionItems());
    c.Comboys2[3] = makeList(p, QStringLiteral("Comboys2_3"), networkFormulaItems());
    c.Comboys[2] = makeList(p, QStringLiteral("Comboys_2"), networkMaterialItems());
    ysBox(c, p, 17, "0.009", 10, 800);
    ysBox(c, p, 18, "10", 3, 600);
    ysBox(c, p, 19, "14", 3, 600);
    // Boxes the program keeps but never shows.
    for (int i : {7, 15, 16, 20}) ysBox(c, p, i, "")->hide();
    ysButton(c, p, 5, "计算");
    ysButton(c, p, 7, "全部删除");
    put(makeLabel(p, QStringLiteral("计算精确")), 0, 0);
    put(c.Comboys2[2], 0, 1);
    put(makeLabel(p, QStringLiteral("选择公式")), 0, 2);
    put(c.Comboys2[3], 0, 3);
    put(makeLabel(p, QStringLiteral("管材类型")), 1, 0);
    put(c.Comboys[2], 1, 1);
    put(makeLabel(p, QStringLiteral("缺省阻力系数")), 1, 2);
    put(c.ys[17], 1, 3);
    put(makeLabel(p, QStringLiteral("节点数目")), 2, 0);
    put(c.ys[18], 2, 1);
    put(makeLabel(p, QStringLiteral("管段数目")), 2, 2);
    put(c.ys[19], 2, 3);
    network.buttons(c.Commandys[5], c.Commandys[7]);
    network.finish();

    setStormRoofLayout(context, QStringLiteral("child51"));
    connectOutdoorHandlers(context);
}

void setStormRoofLayout(OutdoorContext &context, const QString &moduleKey) {
    auto &c = context.controls();
    const bool roof = moduleKey == QLatin1String("child81");
    const bool automatic = moduleKey == QLatin1String("child52");
    for (const FaceLabel &f : kFaceLabels)
        faceLabel(c, f)->setText(QString::fromUtf8(roof ? f.roof : automatic ? f.automatic : f.manual));
    for (int i : {6, 2, 4, 5, 21, 8}) c.ys[static_cast<std::size_t>(i)]->setVisible(!roof);
    for (int i : {23, 24, 25, 26, 27, 28}) c.ys[static_cast<std::size_t>(i)]->setVisible(roof);
    c.Comboys[0]->setVisible(!roof);
    c.Comboys[3]->setVisible(roof);
    for (QWidget *w : {static_cast<QWidget *>(c.Labelys[27]), static_cast<QWidget *>(c.ys[22]),
                       static_cast<QWidget *>(c.Labelys[12]), static_cast<QWidget *>(c.ys[10])})
        w->setVisible(!roof);
    c.ys[10]->setEnabled(automatic);
    c.Labelys[12]->setEnabled(automatic);
    c.yl[0]->setVisible(roof);
    c.yl[1]->setVisible(roof);
    // Only the selected module's pair of buttons.
    const bool manual = moduleKey == QLatin1String("child51");
    c.Commandys[0]->setVisible(manual);
    c.Commandys[1]->setVisible(manual);
    c.Commandys[2]->setVisible(automatic);
    c.Commandys[3]->setVisible(automatic);
    c.Commandys[9]->setVisible(roof);
    c.Commandys[8]->setVisible(roof);
}

}  // namespace quorvel
