#include "ui/water/water_panels.h"

#include "core/hydraulics/building_alpha_table.h"
#include "core/modules/module_keys.h"
#include "core/water/equivalent_method.h"
#include "core/water/equivalent_sheet.h"
#include "core/water/probability_method.h"
#include "core/water/probability_sheet.h"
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
#include <optional>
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
    params.quota = c.de[de::Quota]->text();
    params.peakFactor = c.de[de::PeakFactor]->text();
    params.hours = c.de[de::Hours]->text();
    params.personsPerHousehold = c.de[de::PersonsPerHousehold]->text();
    params.material = c.combo1[combo1::Material]->currentText();
    runCalculation(context, [&] { return runProbabilityMethod(params, context.sheet(kProbabilitySheet)); });
}

void runEquivalent(WaterContext &context) {
    const auto &c = context.controls();
    EquivalentParams params;
    params.alpha = c.az->text();
    params.material = c.Combo3[Combo3::Material]->currentText();
    runCalculation(context, [&] { return runEquivalentMethod(params, context.sheet(kEquivalentSheet)); });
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
    c.Frame1[Frame1::WaterProbability] = p;
    c.de[de::Quota] = makeBox(p, QStringLiteral("de_0"), QStringLiteral("250"), 600, 3);
    c.de[de::PeakFactor] = makeBox(p, QStringLiteral("de_1"), QStringLiteral("2.8"), 600, 3);
    c.de[de::Hours] = makeBox(p, QStringLiteral("de_2"), QStringLiteral("24"), 600, 2);
    c.de[de::PersonsPerHousehold] = makeBox(p, QStringLiteral("de_3"), QStringLiteral("3.5"), 600);
    c.combo1[combo1::Velocity] = makeList(p, QStringLiteral("combo1_1"), {kWaterVelocityText, kCallWaterHydraulics});
    c.combo1[combo1::Material] = makeList(p, QStringLiteral("combo1_0"), supplyMaterialItems());
    c.Command1[Command1::Calculate] = makeButton(p, QStringLiteral("Command1_0"), QStringLiteral("计算"));
    c.Command1[Command1::ClearAll] = makeButton(p, QStringLiteral("Command1_1"), QStringLiteral("全部删除"));
    probability.put(makeLabel(p, QStringLiteral("用水定额")), 0, 0);
    probability.put(c.de[de::Quota], 0, 1);
    auto *units = new QLabel(QStringLiteral("L/人*d"), p);
    units->setObjectName(QStringLiteral("Label1_3"));
    probability.put(units, 0, 2);
    probability.put(makeLabel(p, QStringLiteral("变化系数Kh"), QStringLiteral("Label1_4")), 0, 3);
    probability.put(c.de[de::PeakFactor], 0, 4);
    probability.put(makeLabel(p, QStringLiteral("用水小时数T"), QStringLiteral("Label1_5")), 0, 5);
    probability.put(c.de[de::Hours], 0, 6);
    probability.put(makeLabel(p, QStringLiteral("默认每户用水人数"), QStringLiteral("Label1_6")), 0, 7);
    probability.put(c.de[de::PersonsPerHousehold], 0, 8);
    probability.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label1_1")), 1, 0);
    probability.put(c.combo1[combo1::Velocity], 1, 1, 4);
    probability.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label1_2")), 1, 5);
    probability.put(c.combo1[combo1::Material], 1, 6, 3);
    probability.buttons(c.Command1[Command1::Calculate], c.Command1[Command1::ClearAll]);
    probability.finish();

    PanelGrid equivalent(QStringLiteral("Frame2"));
    p = equivalent.panel();
    c.Frame2 = p;
    c.Combo3[Combo3::BuildingType] = makeList(p, QStringLiteral("Combo3_1"), buildingTypes());
    c.az = makeBox(p, QStringLiteral("az"), QString(), 600, 3);
    c.az->setReadOnly(true);
    c.Combo3[Combo3::Velocity] = makeList(p, QStringLiteral("Combo3_0"), {kWaterVelocityText, kCallWaterHydraulics});
    c.Combo3[Combo3::Material] = makeList(p, QStringLiteral("Combo3_2"), supplyMaterialItems());
    c.Command2[Command2::Calculate] = makeButton(p, QStringLiteral("Command2_0"), QStringLiteral("计算"));
    c.Command2[Command2::ClearAll] = makeButton(p, QStringLiteral("Command2_1"), QStringLiteral("全部删除"));
    equivalent.put(makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Label2_0")), 0, 0);
    equivalent.put(c.Combo3[Combo3::BuildingType], 0, 1);
    equivalent.put(makeLabel(p, QStringLiteral("α  值"), QStringLiteral("Label2_3")), 0, 2);
    equivalent.put(c.az, 0, 3);
    equivalent.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label2_1")), 1, 0);
    equivalent.put(c.Combo3[Combo3::Velocity], 1, 1);
    equivalent.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label2_2")), 1, 2);
    equivalent.put(c.Combo3[Combo3::Material], 1, 3, 2);
    equivalent.buttons(c.Command2[Command2::Calculate], c.Command2[Command2::ClearAll]);
    equivalent.finish();

    for (QComboBox *list : c.combo1) onListClick(list, [&context, list] { combo1Click(context, list->currentText()); });
    for (std::size_t i : {Combo3::Velocity, Combo3::BuildingType, Combo3::Material}) {
        QComboBox *list = c.Combo3[i];
        onListClick(list, [&context, list] { combo3Click(context, list->currentText()); });
    }

    QObject::connect(c.Command1[Command1::Calculate], &QPushButton::clicked, p,
                     [&context] { runProbability(context); });
    QObject::connect(c.Command2[Command2::Calculate], &QPushButton::clicked, p, [&context] { runEquivalent(context); });
    QObject::connect(c.Command1[Command1::ClearAll], &QPushButton::clicked, p,
                     [&context] { clearAllAfterAsking(context, kProbabilityModule, kProbabilitySheet); });
    QObject::connect(c.Command2[Command2::ClearAll], &QPushButton::clicked, p,
                     [&context] { clearAllAfterAsking(context, kEquivalentModule, kEquivalentSheet); });
}

void combo1Click(WaterContext &context, const QString &text) {
    auto &c = context.controls();
    if (text != c.combo1[combo1::Velocity]->currentText()) return;  // only the velocity list acts
    if (text == kCallWaterHydraulics)
        openHydraulicsFromList(context, c.combo1[combo1::Velocity]);
    else
        context.unloadToolDialog(QStringLiteral("gssljs"));
}

void combo3Click(WaterContext &context, const QString &text) {
    auto &c = context.controls();
    // The array's lists are told apart by their texts, in this order; the first list
    // whose text equals the changed one acts.
    std::optional<std::size_t> which;
    for (std::size_t k : {Combo3::Velocity, Combo3::BuildingType, Combo3::HazardClass, Combo3::SprayPurpose})
        if (c.Combo3[k] && c.Combo3[k]->currentText() == text) {
            which = k;
            break;
        }
    if (which == Combo3::Velocity) {
        if (text == kCallWaterHydraulics) openHydraulicsFromList(context, c.Combo3[Combo3::Velocity]);
    } else if (which == Combo3::BuildingType) {
        if (const auto alpha = buildingAlpha(text)) c.az->setText(*alpha);
    } else if (which == Combo3::HazardClass) {
        if (c.hazardClassClick) c.hazardClassClick();
    } else if (which == Combo3::SprayPurpose) {
        if (c.sprayPurposeClick) c.sprayPurposeClick();
    }
}

}  // namespace quorvel
