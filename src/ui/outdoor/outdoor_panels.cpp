#include "ui/outdoor/outdoor_panels.h"

#include "core/modules/module_keys.h"
#include "core/outdoor/pipe_material_table.h"
#include "core/outdoor/sewage_mode.h"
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

template <std::size_t N>
QComboBox *list(std::array<QComboBox *, N> &lists, const char *name, QWidget *parent, int index,
                const QStringList &items) {
    QComboBox *l = makeList(parent, arrayName(name, index), items);
    lists[static_cast<std::size_t>(index)] = l;
    return l;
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
                                     {Labelys::PipeTimeFactor, "折减系数", "折减系数", "径流系数ψ"},
                                     {Labelys::DefaultRunoff, "默认径流系数ψ", "默认径流系数ψ", "雨水斗流量(L/s)"},
                                     {Labelys::HeadCover, "管道起点覆土(m)", "管道起点覆土(m)", "设计降雨强度qj"}};

QLabel *faceLabel(OutdoorControls &c, const FaceLabel &f) {
    return f.labelys < 0 ? c.Label4[Label4::Roughness] : c.Labelys[static_cast<std::size_t>(f.labelys)];
}

// The storm boxes and their roof partners in the places they share: the module switch
// shows one of each pair.
struct BoxPair {
    int storm;
    int roof;
};
constexpr BoxPair kBoxPairs[] = {{ys::Roughness, ys::RoofHazenWilliams}, {ys::ReturnPeriod, ys::RoofReturnPeriod},
                                 {ys::SurfaceTime, ys::RoofDuration},    {ys::PipeTimeFactor, ys::RoofRunoff},
                                 {ys::DefaultRunoff, ys::RoofDrainFlow}, {ys::HeadCover, ys::RoofDesignIntensity}};

}  // namespace

void buildOutdoorPanels(OutdoorContext &context) {
    auto &c = context.controls();

    // Storm sewers and roof rainwater: pairs of controls share one place.
    PanelGrid storm(arrayName("Frameys", Frameys::StormRoof));
    QFrame *p = storm.panel();
    c.Frameys[Frameys::StormRoof] = p;
    list(c.Comboys1, "Comboys1", p, Comboys1::Province, stormProvinceItems());
    list(c.Comboys2, "Comboys2", p, Comboys2::City, {});
    list(c.Comboys, "Comboys", p, Comboys::Storm, stormMaterialItems());
    list(c.Comboys, "Comboys", p, Comboys::Roof, roofMaterialItems());
    ysBox(c, p, ys::A, "1386", 6, 700);
    ysBox(c, p, ys::C, "0.69", 6, 700);
    ysBox(c, p, ys::B, "1.4", 6, 700);
    ysBox(c, p, ys::N, "0.64", 7, 700);
    ysBox(c, p, ys::Roughness, "0.013", 8, 700);
    ysBox(c, p, ys::RoofHazenWilliams, "140", 8, 700);
    ysBox(c, p, ys::ReturnPeriod, "1", 0, 700);
    ysBox(c, p, ys::RoofReturnPeriod, "5", 3, 700);
    ysBox(c, p, ys::SurfaceTime, "10(min)", 0, 800);
    ysBox(c, p, ys::RoofDuration, "5(min)", 8, 800);
    ysBox(c, p, ys::PipeTimeFactor, "2", 0, 700);
    ysBox(c, p, ys::RoofRunoff, "0.90", 0, 700);
    ysBox(c, p, ys::DefaultRunoff, "0.85", 0, 700);
    ysBox(c, p, ys::RoofDrainFlow, "12", 0, 700);
    ysBox(c, p, ys::HeadCover, "1.00", 0, 800);
    // A display the panel writes from the storm formula; no run reads it.
    ysBox(c, p, ys::RoofDesignIntensity, "626.24(L/s/ha)", 15, 1500)->setReadOnly(true);
    ysBox(c, p, ys::HeadGround, "0.00m", 0, 800);
    ysBox(c, p, ys::FirstSlope, "0.003", 0, 800);
    c.Label4[Label4::Roughness] = makeLabel(p, QStringLiteral("粗糙系数"), arrayName("Label4", Label4::Roughness));
    ysLabel(c, p, Labelys::Province, "城市省份");
    ysLabel(c, p, Labelys::City, "城市名称");
    ysLabel(c, p, Labelys::A, "参 数 A");
    ysLabel(c, p, Labelys::C, "参 数  C");
    ysLabel(c, p, Labelys::B, "参 数  b");
    ysLabel(c, p, Labelys::N, "参  数  n");
    ysLabel(c, p, Labelys::Material, "管材类型");
    ysLabel(c, p, Labelys::ReturnPeriod, "重现期 P");
    ysLabel(c, p, Labelys::SurfaceTime, "集流时间t1");
    ysLabel(c, p, Labelys::PipeTimeFactor, "折减系数");
    ysLabel(c, p, Labelys::DefaultRunoff, "默认径流系数ψ");
    ysLabel(c, p, Labelys::HeadCover, "管道起点覆土(m)");
    ysLabel(c, p, Labelys::HeadGround, "始端地面标高(m)");
    ysLabel(c, p, Labelys::FirstSlope, "起段水力坡度i");
    c.yl[yl::Design] = makeOption(p, arrayName("yl", yl::Design), QStringLiteral("系统计算"), true);
    c.yl[yl::Check] = makeOption(p, arrayName("yl", yl::Check), QStringLiteral("系统校核"), false);
    for (int i : {Commandys::ManualCalculate, Commandys::AutomaticCalculate, Commandys::RoofCalculate})
        ysButton(c, p, i, "计算");
    for (int i : {Commandys::ManualClear, Commandys::AutomaticClear, Commandys::RoofClear}) ysButton(c, p, i, "删除");
    for (const FaceLabel &f : kFaceLabels)
        PanelGrid::reserveTexts(
            faceLabel(c, f), {QString::fromUtf8(f.manual), QString::fromUtf8(f.automatic), QString::fromUtf8(f.roof)});

    PanelGrid *g = &storm;
    auto put = [&g](QWidget *w, int row, int col, int span = 1) { g->put(w, row, col, span); };
    put(c.Labelys[Labelys::Province], 0, 0);
    put(c.Comboys1[Comboys1::Province], 0, 1);
    put(c.Labelys[Labelys::City], 0, 2);
    put(c.Comboys2[Comboys2::City], 0, 3);
    put(c.Labelys[Labelys::A], 0, 4);
    put(c.ys[ys::A], 0, 5);
    put(c.Labelys[Labelys::B], 0, 6);
    put(c.ys[ys::B], 0, 7);
    put(c.Labelys[Labelys::C], 0, 8);
    put(c.ys[ys::C], 0, 9);
    put(c.Labelys[Labelys::N], 0, 10);
    put(c.ys[ys::N], 0, 11);
    put(c.Labelys[Labelys::Material], 1, 0);
    put(c.Comboys[Comboys::Storm], 1, 1, 3);
    put(c.Comboys[Comboys::Roof], 1, 1, 3);
    put(c.Label4[Label4::Roughness], 1, 4);
    put(c.ys[ys::Roughness], 1, 5);
    put(c.ys[ys::RoofHazenWilliams], 1, 5);
    put(c.Labelys[Labelys::ReturnPeriod], 1, 6);
    put(c.ys[ys::ReturnPeriod], 1, 7);
    put(c.ys[ys::RoofReturnPeriod], 1, 7);
    put(c.Labelys[Labelys::SurfaceTime], 1, 8);
    put(c.ys[ys::SurfaceTime], 1, 9);
    put(c.ys[ys::RoofDuration], 1, 9);
    put(c.Labelys[Labelys::PipeTimeFactor], 1, 10);
    put(c.ys[ys::PipeTimeFactor], 1, 11);
    put(c.ys[ys::RoofRunoff], 1, 11);
    put(c.Labelys[Labelys::DefaultRunoff], 2, 0);
    put(c.ys[ys::DefaultRunoff], 2, 1);
    put(c.ys[ys::RoofDrainFlow], 2, 1);
    put(c.Labelys[Labelys::HeadCover], 2, 2);
    put(c.ys[ys::HeadCover], 2, 3);
    put(c.ys[ys::RoofDesignIntensity], 2, 3);
    put(c.Labelys[Labelys::HeadGround], 2, 4);
    put(c.ys[ys::HeadGround], 2, 5);
    put(c.Labelys[Labelys::FirstSlope], 2, 6);
    put(c.ys[ys::FirstSlope], 2, 7);
    put(c.yl[yl::Design], 2, 4);
    put(c.yl[yl::Check], 2, 5);
    // The three modules' pairs of buttons share their places.
    storm.buttons(c.Commandys[Commandys::ManualCalculate], c.Commandys[Commandys::ManualClear]);
    storm.buttons(c.Commandys[Commandys::AutomaticCalculate], c.Commandys[Commandys::AutomaticClear]);
    storm.buttons(c.Commandys[Commandys::RoofCalculate], c.Commandys[Commandys::RoofClear]);
    storm.finish();

    // Outdoor sewage.
    PanelGrid sewage(arrayName("Frameys", Frameys::Sewage));
    g = &sewage;
    p = sewage.panel();
    c.Frameys[Frameys::Sewage] = p;
    list(c.Comboys1, "Comboys1", p, Comboys1::SewageStandard, sewageStandardItems());
    list(c.Comboys2, "Comboys2", p, Comboys2::SewageMode, sewageModeItems());
    list(c.Comboys, "Comboys", p, Comboys::Sewage, sewageMaterialItems());
    ysBox(c, p, ys::AverageFlow, "", 10, 1300);
    // A display of the peak factor that follows the average flow; no run reads it.
    ysBox(c, p, ys::PeakFactor, "0.69", 6, 700)->setReadOnly(true);
    ysBox(c, p, ys::SewageHeadGround, "0.00(m)", 0, 900);
    ysBox(c, p, ys::SewageHeadCover, "1.0(m)", 0, 900);
    ysButton(c, p, Commandys::SewageCalculate, "计算");
    ysButton(c, p, Commandys::SewageClear, "全部删除");
    put(ysLabel(c, p, Labelys::SewageStandard, "设备标准"), 0, 0);
    put(c.Comboys1[Comboys1::SewageStandard], 0, 1);
    put(ysLabel(c, p, Labelys::AverageFlow, "平均流量"), 0, 2);
    put(c.ys[ys::AverageFlow], 0, 3);
    put(ysLabel(c, p, Labelys::PeakFactor, "总系数Kz"), 0, 4);
    put(c.ys[ys::PeakFactor], 0, 5);
    put(ysLabel(c, p, Labelys::SewageMode, "计算方式"), 1, 0);
    put(c.Comboys2[Comboys2::SewageMode], 1, 1);
    put(ysLabel(c, p, Labelys::SewageHeadGround, "起点地面标高"), 1, 2);
    put(c.ys[ys::SewageHeadGround], 1, 3);
    put(ysLabel(c, p, Labelys::SewageMaterial, "管材类型"), 2, 0);
    put(c.Comboys[Comboys::Sewage], 2, 1);
    put(ysLabel(c, p, Labelys::SewageHeadCover, "起点管顶覆土"), 2, 2);
    put(c.ys[ys::SewageHeadCover], 2, 3);
    sewage.buttons(c.Commandys[Commandys::SewageCalculate], c.Commandys[Commandys::SewageClear]);
    sewage.finish();

    // The looped network.
    PanelGrid network(arrayName("Frameys", Frameys::Network));
    g = &network;
    p = network.panel();
    c.Frameys[Frameys::Network] = p;
    list(c.Comboys2, "Comboys2", p, Comboys2::NetworkPrecision, networkPrecisionItems());
    list(c.Comboys2, "Comboys2", p, Comboys2::NetworkFormula, networkFormulaItems());
    list(c.Comboys, "Comboys", p, Comboys::Network, networkMaterialItems());
    ysBox(c, p, ys::NetworkCoefficient, "0.009", 10, 800);
    ysBox(c, p, ys::NodeCount, "10", 3, 600);
    ysBox(c, p, ys::SegmentCount, "14", 3, 600);
    for (int i : ys::NeverShown) ysBox(c, p, i, "")->hide();
    ysButton(c, p, Commandys::NetworkCalculate, "计算");
    ysButton(c, p, Commandys::NetworkClear, "全部删除");
    put(makeLabel(p, QStringLiteral("计算精确")), 0, 0);
    put(c.Comboys2[Comboys2::NetworkPrecision], 0, 1);
    put(makeLabel(p, QStringLiteral("选择公式")), 0, 2);
    put(c.Comboys2[Comboys2::NetworkFormula], 0, 3);
    put(makeLabel(p, QStringLiteral("管材类型")), 1, 0);
    put(c.Comboys[Comboys::Network], 1, 1);
    put(makeLabel(p, QStringLiteral("缺省阻力系数")), 1, 2);
    put(c.ys[ys::NetworkCoefficient], 1, 3);
    put(makeLabel(p, QStringLiteral("节点数目")), 2, 0);
    put(c.ys[ys::NodeCount], 2, 1);
    put(makeLabel(p, QStringLiteral("管段数目")), 2, 2);
    put(c.ys[ys::SegmentCount], 2, 3);
    network.buttons(c.Commandys[Commandys::NetworkCalculate], c.Commandys[Commandys::NetworkClear]);
    network.finish();

    setStormRoofLayout(context, kManualStormModule);
    connectOutdoorHandlers(context);
}

void setStormRoofLayout(OutdoorContext &context, const QString &moduleKey) {
    auto &c = context.controls();
    const bool roof = moduleKey == kRoofModule;
    const bool automatic = moduleKey == kAutomaticStormModule;
    for (const FaceLabel &f : kFaceLabels)
        faceLabel(c, f)->setText(QString::fromUtf8(roof ? f.roof : automatic ? f.automatic : f.manual));
    for (const BoxPair &pair : kBoxPairs) {
        c.ys[static_cast<std::size_t>(pair.storm)]->setVisible(!roof);
        c.ys[static_cast<std::size_t>(pair.roof)]->setVisible(roof);
    }
    c.Comboys[Comboys::Storm]->setVisible(!roof);
    c.Comboys[Comboys::Roof]->setVisible(roof);
    for (QWidget *w :
         {static_cast<QWidget *>(c.Labelys[Labelys::HeadGround]), static_cast<QWidget *>(c.ys[ys::HeadGround]),
          static_cast<QWidget *>(c.Labelys[Labelys::FirstSlope]), static_cast<QWidget *>(c.ys[ys::FirstSlope])})
        w->setVisible(!roof);
    c.ys[ys::FirstSlope]->setEnabled(automatic);
    c.Labelys[Labelys::FirstSlope]->setEnabled(automatic);
    c.yl[yl::Check]->setVisible(roof);
    c.yl[yl::Design]->setVisible(roof);
    // Only the selected module's pair of buttons.
    const bool manual = moduleKey == kManualStormModule;
    c.Commandys[Commandys::ManualCalculate]->setVisible(manual);
    c.Commandys[Commandys::ManualClear]->setVisible(manual);
    c.Commandys[Commandys::AutomaticCalculate]->setVisible(automatic);
    c.Commandys[Commandys::AutomaticClear]->setVisible(automatic);
    c.Commandys[Commandys::RoofCalculate]->setVisible(roof);
    c.Commandys[Commandys::RoofClear]->setVisible(roof);
}

}  // namespace quorvel
