#include "ui/water/water_panels.h"

#include "core/hydraulics/building_alpha_table.h"
#include "core/water/equivalent_method.h"
#include "core/water/probability_method.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/panel_widgets.h"
#include "ui/water/water_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <span>
#include <vector>

namespace quorvel {

namespace {

QStringList buildingTypes() {
    QStringList out;
    for (const BuildingAlpha &row : BuildingAlphaTable) out << QString::fromUtf8(row.building);
    return out;
}

void runProbability(WaterContext &context) {
    const auto &c = context.controls();
    ProbabilityParams params;
    params.quota = c.de[0]->text();
    params.peakFactor = c.de[1]->text();
    params.hours = c.de[2]->text();
    params.personsPerHousehold = c.de[3]->text();
    params.material = c.combo1[0]->currentText();
    runCalculation(context.window(), [&] { return runProbabilityMethod(params, context.sheet(0)); });
}

void runEquivalent(WaterContext &context) {
    const auto &c = context.controls();
    EquivalentParams params;
    params.alpha = c.az->text();
    params.material = c.Combo3[2]->currentText();
    runCalculation(context.window(), [&] { return runEquivalentMethod(params, context.sheet(1)); });
}

// The velocity lists open the water pipe-hydraulics dialog; when it comes back hidden,
// the list shows the velocity limits again.
void openHydraulicsFromList(WaterContext &context, QComboBox *list) {
    context.showToolDialog(QStringLiteral("gssljs"));
    if (!context.toolDialogVisible(QStringLiteral("gssljs"))) setListText(list, kWaterVelocityText);
}

}  // namespace

void buildWaterPanels(WaterContext &context) {
    auto &c = context.controls();

    PanelGrid probability(QStringLiteral("Frame1_0"));
    QFrame *p = probability.panel();
    c.Frame1[0] = p;
    c.de[0] = makeBox(p, QStringLiteral("de_0"), QStringLiteral("250"), 600, 3);
    c.de[1] = makeBox(p, QStringLiteral("de_1"), QStringLiteral("2.8"), 600, 3);
    c.de[2] = makeBox(p, QStringLiteral("de_2"), QStringLiteral("24"), 600, 2);
    c.de[3] = makeBox(p, QStringLiteral("de_3"), QStringLiteral("3.5"), 600);
    c.combo1[1] = makeList(p, QStringLiteral("combo1_1"), {kWaterVelocityText, kCallWaterHydraulics});
    c.combo1[0] = makeList(p, QStringLiteral("combo1_0"), supplyMaterialItems());
    c.Command1[0] = makeButton(p, QStringLiteral("Command1_0"), QStringLiteral("计算"));
    c.Command1[1] = makeButton(p, QStringLiteral("Command1_1"), QStringLiteral("全部删除"));
    probability.put(makeLabel(p, QStringLiteral("用水定额")), 0, 0);
    probability.put(c.de[0], 0, 1);
    auto *units = new QLabel(QStringLiteral("L/人*d"), p);
    units->setObjectName(QStringLiteral("Label1_3"));
    probability.put(units, 0, 2);
    probability.put(makeLabel(p, QStringLiteral("变化系数Kh"), QStringLiteral("Label1_4")), 0, 3);
    probability.put(c.de[1], 0, 4);
    probability.put(makeLabel(p, QStringLiteral("用水小时数T"), QStringLiteral("Label1_5")), 0, 5);
    probability.put(c.de[2], 0, 6);
    probability.put(makeLabel(p, QStringLiteral("默认每户用水人数"), QStringLiteral("Label1_6")), 0, 7);
    probability.put(c.de[3], 0, 8);
    probability.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label1_1")), 1, 0);
    probability.put(c.combo1[1], 1, 1, 4);
    probability.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label1_2")), 1, 5);
    probability.put(c.combo1[0], 1, 6, 3);
    probability.buttons(c.Command1[0], c.Command1[1]);
    probability.finish();

    PanelGrid equivalent(QStringLiteral("Frame2"));
    p = equivalent.panel();
    c.Frame2 = p;
    c.Combo3[1] = makeList(p, QStringLiteral("Combo3_1"), buildingTypes());
    c.az = makeBox(p, QStringLiteral("az"), QString(), 600, 3);
    c.az->setReadOnly(true);
    c.Combo3[0] = makeList(p, QStringLiteral("Combo3_0"), {kWaterVelocityText, kCallWaterHydraulics});
    c.Combo3[2] = makeList(p, QStringLiteral("Combo3_2"), supplyMaterialItems());
    c.Command2[0] = makeButton(p, QStringLiteral("Command2_0"), QStringLiteral("计算"));
    c.Command2[1] = makeButton(p, QStringLiteral("Command2_1"), QStringLiteral("全部删除"));
    equivalent.put(makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Label2_0")), 0, 0);
    equivalent.put(c.Combo3[1], 0, 1);
    equivalent.put(makeLabel(p, QStringLiteral("α  值"), QStringLiteral("Label2_3")), 0, 2);
    equivalent.put(c.az, 0, 3);
    equivalent.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label2_1")), 1, 0);
    equivalent.put(c.Combo3[0], 1, 1);
    equivalent.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label2_2")), 1, 2);
    equivalent.put(c.Combo3[2], 1, 3, 2);
    equivalent.buttons(c.Command2[0], c.Command2[1]);
    equivalent.finish();

    for (int i = 0; i < 2; ++i)
        onListClick(c.combo1[static_cast<std::size_t>(i)], [&context, i] { combo1Click(context, i); });
    for (int i = 0; i < 3; ++i)
        onListClick(c.Combo3[static_cast<std::size_t>(i)], [&context, i] { combo3Click(context, i); });

    QObject::connect(c.Command1[0], &QPushButton::clicked, p, [&context] { runProbability(context); });
    QObject::connect(c.Command2[0], &QPushButton::clicked, p, [&context] { runEquivalent(context); });
    QObject::connect(c.Command1[1], &QPushButton::clicked, p,
                     [&context] { clearAllAfterAsking(context, QStringLiteral("child11"), 0); });
    QObject::connect(c.Command2[1], &QPushButton::clicked, p,
                     [&context] { clearAllAfterAsking(context, QStringLiteral("child12"), 1); });
}

void combo1Click(WaterContext &context, int index) {
    auto &c = context.controls();
    const QString text = c.combo1[static_cast<std::size_t>(index)]->currentText();
    if (text != c.combo1[1]->currentText()) return;  // only the velocity list acts
    if (text == kCallWaterHydraulics)
        openHydraulicsFromList(context, c.combo1[1]);
    else
        context.unloadToolDialog(QStringLiteral("gssljs"));
}

void combo3Click(WaterContext &context, int index) {
    auto &c = context.controls();
    // The array's lists are told apart by their texts, in this order; the first list
    // whose text equals the changed one acts.
    const QString text = c.Combo3[static_cast<std::size_t>(index)]->currentText();
    int which = -1;
    for (int k : {0, 1, 5, 8})
        if (c.Combo3[static_cast<std::size_t>(k)] && c.Combo3[static_cast<std::size_t>(k)]->currentText() == text) {
            which = k;
            break;
        }
    switch (which) {
        case 0:
            if (text == kCallWaterHydraulics) openHydraulicsFromList(context, c.Combo3[0]);
            break;
        case 1:
            if (const auto alpha = buildingAlpha(text)) c.az->setText(*alpha);
            break;
        case 5:
            if (c.hazardClassClick) c.hazardClassClick();
            break;
        case 8:
            if (c.sprayPurposeClick) c.sprayPurposeClick();
            break;
        default:
            break;
    }
}

}  // namespace quorvel
