#include "ui/fire/fire_panel.h"

#include "core/fire/fire_presets.h"
#include "core/fire/spray_estimate_defaults.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/modules/module_catalog.h"
#include "core/modules/module_keys.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/panel_widgets.h"
#include "ui/fire/fire_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quorvel {

namespace {

// The panel's buttons act on the module whose face it shows, also while the tree's root
// is selected.
QString fireModule(const FireContext &context) {
    return context.shownModuleKey() == kSprinklerModule ? QString(kSprinklerModule) : QString(kWaterSprayModule);
}

int fireSheet(const QString &module) { return moduleByKey(module)->sheet.index; }

// The labels whose texts change with the face, in the order the switch sets them.
struct FaceLabel {
    std::size_t label;
    const char *sprinkler;
    const char *waterSpray;
};
constexpr FaceLabel kFaceLabels[] = {{Label2::HazardOrPurpose, "危险等级", "防护目的"},
                                     {Label2::Density, "喷水强度", "设计强度"},
                                     {Label2::AreaOrDuration, "作用面积", "持续时间"}};

// What the calculation reads of the panel, on the sprinkler or the water-spray face.
SprinklerParams panelParams(const FireControls &c, bool waterSpray) {
    SprinklerParams params;
    params.waterSpray = waterSpray;
    params.velocityLimit = c.lists.velocityLimit->currentText();
    params.endPressure = c.Textzp[waterSpray ? Textzp::SprayEndPressure : Textzp::SprinklerEndPressure]->text();
    params.coefficient = c.Textzp[waterSpray ? Textzp::SprayCoefficient : Textzp::SprinklerCoefficient]->text();
    params.protectedArea = c.Textzp[Textzp::ProtectedArea]->text();
    params.workingPressure = c.Textzp[Textzp::WorkingPressure]->text();
    params.designIntensity = c.lists.sprayDensity->currentText();
    return params;
}

void runSprinkler(FireContext &context) {
    const auto &c = context.controls();
    const QString module = fireModule(context);
    const SprinklerParams params = panelParams(c, module == kWaterSprayModule);
    const RunResult result =
        runCalculation(context, [&] { return runSprinklerCalculation(params, context.sheet(fireSheet(module))); });
    if (result.panel.resultText) c.Textzp[Textzp::NozzleCount]->setText(*result.panel.resultText);
}

}  // namespace

void buildFirePanel(FireContext &context) {
    auto &c = context.controls();
    PanelGrid g(QStringLiteral("Frame14"));
    QFrame *p = g.panel();
    c.Frame14 = p;

    QStringList hazards, purposes;
    for (const HazardClassPreset &h : kHazardClassPresets) hazards << QString::fromUtf8(h.hazardClass);
    for (const SprayPurposePreset &s : kSprayPurposePresets) purposes << QString::fromUtf8(s.purpose);
    c.lists.velocityLimit = makeList(p, QStringLiteral("Combo3_3"), utf8Items(kSprinklerVelocityLimits));
    c.lists.sprinklerDensity = makeList(p, QStringLiteral("Combo3_4"), utf8Items(kSprinklerDensities));
    c.lists.hazardClass = makeList(p, QStringLiteral("Combo3_5"), hazards);
    c.lists.sprinklerArea = makeList(p, QStringLiteral("Combo3_6"), utf8Items(kSprinklerAreas));
    c.lists.sprayDuration = makeList(p, QStringLiteral("Combo3_7"), utf8Items(kSprayDurations));
    c.lists.sprayPurpose = makeList(p, QStringLiteral("Combo3_8"), purposes);
    c.lists.sprayDensity = makeList(p, QStringLiteral("Combo3_9"), utf8Items(kSprayDensities));
    c.Textzp[Textzp::SprinklerEndPressure] = makeBox(p, QStringLiteral("Textzp_0"), QString(), 1100, 15);
    c.Textzp[Textzp::SprinklerCoefficient] = makeBox(p, QStringLiteral("Textzp_1"), QStringLiteral("200"), 900, 10);
    c.Textzp[Textzp::SprayEndPressure] = makeBox(p, QStringLiteral("Textzp_2"), QStringLiteral("0.35MPa"), 1100, 15);
    c.Textzp[Textzp::SprayCoefficient] = makeBox(p, QStringLiteral("Textzp_3"), QStringLiteral("80"), 900, 10);
    for (std::size_t i = Label2::VelocityLimit; i <= Label2::AreaOrDuration; ++i)
        c.Label2[i] = makeLabel(p, QString(), arrayName("Label2", static_cast<int>(i)));
    c.Label2[Label2::VelocityLimit]->setText(QStringLiteral("控制流速"));
    c.Label2[Label2::Coefficient]->setText(QStringLiteral("特性系数"));
    c.Label2[Label2::EndPressure]->setText(QStringLiteral("末端压力"));
    for (const FaceLabel &f : kFaceLabels)
        PanelGrid::reserveTexts(c.Label2[f.label], {QString::fromUtf8(f.sprinkler), QString::fromUtf8(f.waterSpray)});
    c.Commandzp[Commandzp::Calculate] = makeButton(p, QStringLiteral("Commandzp_0"), QStringLiteral("计算"));
    c.Commandzp[Commandzp::ClearAll] = makeButton(p, QStringLiteral("Commandzp_1"), QStringLiteral("清除数据"));

    // The water-spray sub-panel.
    auto *sub = new QFrame(p);
    sub->setObjectName(QStringLiteral("Frame1_2"));
    c.Frame1[Frame1::WaterSpray] = sub;
    auto *row = new QHBoxLayout(sub);
    row->setContentsMargins(0, 0, 0, 0);
    c.Textzp[Textzp::ProtectedArea] =
        makeBox(sub, QStringLiteral("Textzp_4"), QString::fromUtf8(kProtectedAreaDefault), 800);
    c.Textzp[Textzp::WorkingPressure] =
        makeBox(sub, QStringLiteral("Textzp_5"), QString::fromUtf8(kWorkingPressureDefault), 1100);
    c.Textzp[Textzp::NozzleCount] = makeBox(sub, QStringLiteral("Textzp_6"), QString(), 1100);
    c.Textzp[Textzp::NozzleCount]->setStyleSheet(QStringLiteral("background: rgb(208, 208, 208);"));
    // The line's first label stands in the panel's label column.
    QLabel *areaLabel = makeLabel(sub, QStringLiteral("保护面积(㎡)"));
    areaLabel->setMinimumWidth(PanelGrid::labelColumnWidth(sub));
    row->addWidget(areaLabel);
    row->addWidget(c.Textzp[Textzp::ProtectedArea]);
    row->addWidget(makeLabel(sub, QStringLiteral("工作压力(Pi)")));
    row->addWidget(c.Textzp[Textzp::WorkingPressure]);
    row->addWidget(makeLabel(sub, QStringLiteral("喷头计算数量(N)")));
    row->addWidget(c.Textzp[Textzp::NozzleCount]);
    row->addStretch();

    // Each sprinkler control stands at the place of its water-spray partner.
    g.put(c.Label2[Label2::VelocityLimit], 0, 0);
    g.put(c.lists.velocityLimit, 0, 1);
    g.put(c.Label2[Label2::HazardOrPurpose], 0, 2);
    g.put(c.lists.hazardClass, 0, 3);
    g.put(c.lists.sprayPurpose, 0, 3);
    g.put(c.Label2[Label2::Density], 1, 0);
    g.put(c.lists.sprinklerDensity, 1, 1);
    g.put(c.lists.sprayDensity, 1, 1);
    g.put(c.Label2[Label2::AreaOrDuration], 1, 2);
    g.put(c.lists.sprinklerArea, 1, 3);
    g.put(c.lists.sprayDuration, 1, 3);
    g.put(c.Label2[Label2::EndPressure], 0, 4);
    g.put(c.Textzp[Textzp::SprinklerEndPressure], 0, 5);
    g.put(c.Textzp[Textzp::SprayEndPressure], 0, 5);
    g.put(c.Label2[Label2::Coefficient], 1, 4);
    g.put(c.Textzp[Textzp::SprinklerCoefficient], 1, 5);
    g.put(c.Textzp[Textzp::SprayCoefficient], 1, 5);
    g.put(sub, 2, 0, 6);
    g.buttons(c.Commandzp[Commandzp::Calculate], c.Commandzp[Commandzp::ClearAll]);
    g.finish();
    setFireLayout(context, false);

    for (QComboBox *list : {c.lists.velocityLimit, c.lists.sprinklerDensity, c.lists.hazardClass, c.lists.sprinklerArea,
                            c.lists.sprayDuration, c.lists.sprayPurpose, c.lists.sprayDensity})
        onListClick(list, [&context, list] {
            if (context.controls().combo3Click) context.controls().combo3Click(list->currentText());
        });
    QObject::connect(c.Commandzp[Commandzp::Calculate], &QPushButton::clicked, p,
                     [&context] { runSprinkler(context); });
    // Each module keeps its own clear-all snapshot, under its key, of its own sheet.
    QObject::connect(c.Commandzp[Commandzp::ClearAll], &QPushButton::clicked, p, [&context] {
        const QString module = fireModule(context);
        clearAllAfterAsking(context, module, fireSheet(module));
    });
}

void hazardClassClick(FireContext &context) {
    auto &c = context.controls();
    const QString text = c.lists.hazardClass->currentText();
    for (const HazardClassPreset &h : kHazardClassPresets) {
        if (text != QString::fromUtf8(h.hazardClass)) continue;
        setListText(c.lists.sprinklerDensity, QString::fromUtf8(h.density));
        setListText(c.lists.sprinklerArea, QString::fromUtf8(h.area));
        c.Textzp[Textzp::SprinklerEndPressure]->setText(QString::fromUtf8(h.endPressure));
        c.Textzp[Textzp::SprinklerCoefficient]->setText(QString::fromUtf8(h.coefficient));
    }
}

void sprayPurposeClick(FireContext &context) {
    auto &c = context.controls();
    const QString text = c.lists.sprayPurpose->currentText();
    for (const SprayPurposePreset &s : kSprayPurposePresets) {
        if (text != QString::fromUtf8(s.purpose)) continue;
        setListText(c.lists.sprayDensity, QString::fromUtf8(s.density));
        setListText(c.lists.sprayDuration, QString::fromUtf8(s.duration));
        c.Textzp[Textzp::SprayEndPressure]->setText(QString::fromUtf8(s.endPressure));
        c.Textzp[Textzp::SprayCoefficient]->setText(QString::fromUtf8(s.coefficient));
    }
}

void showOpenedEstimate(FireContext &context) {
    const auto &c = context.controls();
    c.Textzp[Textzp::NozzleCount]->setText(sprayNozzleEstimate(panelParams(c, true)));
}

void setFireLayout(FireContext &context, bool waterSpray) {
    auto &c = context.controls();
    for (const FaceLabel &f : kFaceLabels)
        c.Label2[f.label]->setText(QString::fromUtf8(waterSpray ? f.waterSpray : f.sprinkler));
    for (QComboBox *list : {c.lists.hazardClass, c.lists.sprinklerDensity, c.lists.sprinklerArea})
        list->setVisible(!waterSpray);
    for (QComboBox *list : {c.lists.sprayPurpose, c.lists.sprayDensity, c.lists.sprayDuration})
        list->setVisible(waterSpray);
    c.Textzp[Textzp::SprinklerEndPressure]->setVisible(!waterSpray);
    c.Textzp[Textzp::SprinklerCoefficient]->setVisible(!waterSpray);
    c.Textzp[Textzp::SprayEndPressure]->setVisible(waterSpray);
    c.Textzp[Textzp::SprayCoefficient]->setVisible(waterSpray);
    c.Frame1[Frame1::WaterSpray]->setVisible(waterSpray);
    c.Frame14->update();
}

}  // namespace quorvel
