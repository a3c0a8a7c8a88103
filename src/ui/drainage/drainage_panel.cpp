#include "ui/drainage/drainage_panel.h"

#include "core/drainage/drain_equivalent_method.h"
#include "core/hydraulics/stack_capacity_table.h"
#include "core/modules/module_keys.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_control.h"
#include "ui/base/panel_widgets.h"
#include "ui/drainage/drainage_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

const QString kHomeToilets = QStringLiteral("住宅、宾馆、医院、疗养院、幼儿院、养老院的卫生间");

void runDrainage(DrainageContext &context) {
    const auto &c = context.controls();
    DrainEquivalentParams params;
    params.alpha = c.Textps[Textps::Alpha]->text();
    params.largestDischarge = c.Textps[Textps::Discharge]->text();
    params.ventType = c.Combops1[Combops1::Vent]->currentText();
    params.material = c.Combops1[Combops1::Material]->currentText();
    params.stackHeight = c.Combops1[Combops1::Height]->currentText();
    params.enlargedOutlet = c.Checkps->isChecked();
    runCalculation(
        context, [&] { return runDrainEquivalentMethod(params, context.sheet(kDrainEquivalentSheet)); },
        QStringLiteral("提示"));
}

}  // namespace

void buildDrainagePanel(DrainageContext &context) {
    auto &c = context.controls();
    PanelGrid g(QStringLiteral("Frameps1"));
    QFrame *p = g.panel();
    c.Frameps1 = p;

    c.Combops1[Combops1::Building] =
        makeList(p, QStringLiteral("Combops1_0"),
                 {kHomeToilets, QStringLiteral("集体宿舍、旅馆和其他公共建筑的公共盥洗室和厕所间")});
    c.Textps[Textps::Alpha] = makeBox(p, QStringLiteral("Textps_0"), QStringLiteral("1.5"), 600, 3);
    c.Combops1[Combops1::Vent] = makeList(p, QStringLiteral("Combops1_1"), utf8Items(kVentTypeItems));
    c.Checkps = makeCheck(p, QStringLiteral("Checkps"), QStringLiteral("排出管放大一号"), true);
    c.Combops1[Combops1::Height] = makeList(p, QStringLiteral("Combops1_3"), utf8Items(kStackHeightItems));
    c.Combops1[Combops1::Material] = makeList(p, QStringLiteral("Combops1_2"), utf8Items(kDrainMaterialItems));
    c.Textps[Textps::Discharge] = makeBox(p, QStringLiteral("Textps_1"), QStringLiteral("2.0"), 600, 4);
    c.Commandps[Commandps::Calculate] = makeButton(p, QStringLiteral("Commandps_0"), QStringLiteral("计算"));
    c.Commandps[Commandps::ClearAll] = makeButton(p, QStringLiteral("Commandps_1"), QStringLiteral("全部删除"));
    c.Labelps[Labelps::Height] = makeLabel(p, QStringLiteral("立管工作高度"), QStringLiteral("Labelps_0"));
    c.Labelps[Labelps::Building] = makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Labelps_1"));
    c.Labelps[Labelps::Vent] = makeLabel(p, QStringLiteral("通气类型"), QStringLiteral("Labelps_2"));
    c.Labelps[Labelps::Material] = makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Labelps_3"));
    c.Labelps[Labelps::Alpha] = makeLabel(p, QStringLiteral("α    值"), QStringLiteral("Labelps_4"));
    c.Labelps[Labelps::Discharge] =
        makeLabel(p, QStringLiteral("最大一个卫生器具的排水流量"), QStringLiteral("Labelps_5"));

    // Three lines: building and α; vent type, outlet and stack height; material and the
    // largest fixture discharge.
    g.put(c.Labelps[Labelps::Building], 0, 0);
    g.put(c.Combops1[Combops1::Building], 0, 1, 3);
    g.put(c.Labelps[Labelps::Alpha], 0, 4);
    g.put(c.Textps[Textps::Alpha], 0, 5);
    g.put(c.Labelps[Labelps::Vent], 1, 0);
    g.put(c.Combops1[Combops1::Vent], 1, 1);
    g.put(c.Checkps, 1, 2);
    g.put(c.Labelps[Labelps::Height], 1, 3);
    g.put(c.Combops1[Combops1::Height], 1, 4, 2);
    g.put(c.Labelps[Labelps::Material], 2, 0);
    g.put(c.Combops1[Combops1::Material], 2, 1);
    g.put(c.Labelps[Labelps::Discharge], 2, 2, 2);
    g.put(c.Textps[Textps::Discharge], 2, 4);
    g.put(new QLabel(QStringLiteral("L/s"), p), 2, 5);
    g.buttons(c.Commandps[Commandps::Calculate], c.Commandps[Commandps::ClearAll]);
    g.finish();

    for (int i = 0; i < static_cast<int>(c.Combops1.size()); ++i)
        onListClick(c.Combops1[static_cast<std::size_t>(i)], [&context, i] { combops1Click(context, i); });
    QObject::connect(c.Commandps[Commandps::Calculate], &QPushButton::clicked, p, [&context] { runDrainage(context); });
    QObject::connect(c.Commandps[Commandps::ClearAll], &QPushButton::clicked, p,
                     [&context] { clearAllAfterAsking(context, kDrainEquivalentModule, kDrainEquivalentSheet); });
}

void combops1Click(DrainageContext &context, int index) {
    auto &c = context.controls();
    const QString text = c.Combops1[static_cast<std::size_t>(index)]->currentText();
    if (text == c.Combops1[Combops1::Building]->currentText()) {
        c.Textps[Textps::Alpha]->setText(text == kHomeToilets ? QStringLiteral("1.50") : QStringLiteral("2.5"));
    } else if (text == c.Combops1[Combops1::Vent]->currentText()) {
        const bool unvented = ventTypeFromText(text) == VentType::None;
        c.Combops1[Combops1::Height]->setEnabled(unvented);
        c.Labelps[Labelps::Height]->setEnabled(unvented);
    }
}

}  // namespace quorvel
