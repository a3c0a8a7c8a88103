#include "ui/fire/fire_panel.h"

#include "core/fire/fire_presets.h"
#include "core/fire/sprinkler_calculation.h"
#include "core/modules/module_catalog.h"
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

// The panel acts on the sprinkler module for "child41" and on water spray for any other key.
QString fireModule(const FireContext &context) {
    return context.moduleKey() == QLatin1String("child41") ? QStringLiteral("child41") : QStringLiteral("child42");
}

int fireSheet(const QString &module) { return moduleByKey(module)->sheet.index; }

// The labels whose texts change with the face, in the order the switch sets them.
struct FaceLabel {
    std::size_t label;
    const char *sprinkler;
    const char *waterSpray;
};
constexpr FaceLabel kFaceLabels[] = {
    {7, "危险等级", "防护目的"}, {5, "喷水强度", "设计强度"}, {9, "作用面积", "持续时间"}};

void runSprinkler(FireContext &context) {
    const auto &c = context.controls();
    const QString module = fireModule(context);
    SprinklerParams params;
    params.waterSpray = module == QLatin1String("child42");
    params.velocityLimit = c.Combo3[3]->currentText();
    params.endPressure = c.Textzp[params.waterSpray ? 2 : 0]->text();
    params.coefficient = c.Textzp[params.waterSpray ? 3 : 1]->text();
    params.protectedArea = c.Textzp[4]->text();
    params.workingPressure = c.Textzp[5]->text();
    params.designIntensity = c.Combo3[9]->currentText();
    // A tick still floating over a pipe-state cell counts.
    context.commitCellEdits();
    SprinklerRun run;
    {
        WaitCursor wait;
        run = runSprinklerCalculation(params, context.sheet(fireSheet(module)));
    }
    if (run.nozzleCount) c.Textzp[6]->setText(*run.nozzleCount);
    showCalcMessages(context.window(), run.messages);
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
    c.Combo3[3] = makeList(p, QStringLiteral("Combo3_3"), utf8Items(kSprinklerVelocityLimits));
    c.Combo3[4] = makeList(p, QStringLiteral("Combo3_4"), utf8Items(kSprinklerDensities));
    c.Combo3[5] = makeList(p, QStringLiteral("Combo3_5"), hazards);
    c.Combo3[6] = makeList(p, QStringLiteral("Combo3_6"), utf8Items(kSprinklerAreas));
    c.Combo3[7] = makeList(p, QStringLiteral("Combo3_7"), utf8Items(kSprayDurations));
    c.Combo3[8] = makeList(p, QStringLiteral("Combo3_8"), purposes);
    c.Combo3[9] = makeList(p, QStringLiteral("Combo3_9"), utf8Items(kSprayDensities));
    c.Textzp[0] = makeBox(p, QStringLiteral("Textzp_0"), QString(), 1100, 15);
    c.Textzp[1] = makeBox(p, QStringLiteral("Textzp_1"), QStringLiteral("200"), 900, 10);
    c.Textzp[2] = makeBox(p, QStringLiteral("Textzp_2"), QStringLiteral("0.35MPa"), 1100, 15);
    c.Textzp[3] = makeBox(p, QStringLiteral("Textzp_3"), QStringLiteral("80"), 900, 10);
    for (int i : {4, 5, 6, 7, 8, 9})
        c.Label2[static_cast<std::size_t>(i)] = makeLabel(p, QString(), arrayName("Label2", i));
    c.Label2[4]->setText(QStringLiteral("控制流速"));
    c.Label2[6]->setText(QStringLiteral("特性系数"));
    c.Label2[8]->setText(QStringLiteral("末端压力"));
    for (const FaceLabel &f : kFaceLabels)
        PanelGrid::reserveTexts(c.Label2[f.label], {QString::fromUtf8(f.sprinkler), QString::fromUtf8(f.waterSpray)});
    c.Commandzp[0] = makeButton(p, QStringLiteral("Commandzp_0"), QStringLiteral("计算"));
    c.Commandzp[1] = makeButton(p, QStringLiteral("Commandzp_1"), QStringLiteral("清除数据"));

    // The water-spray sub-panel.
    auto *sub = new QFrame(p);
    sub->setObjectName(QStringLiteral("Frame1_2"));
    c.Frame1[2] = sub;
    auto *row = new QHBoxLayout(sub);
    row->setContentsMargins(0, 0, 0, 0);
    c.Textzp[4] = makeBox(sub, QStringLiteral("Textzp_4"), QStringLiteral("200"), 800);
    c.Textzp[5] = makeBox(sub, QStringLiteral("Textzp_5"), QStringLiteral("0.35(MPa)"), 1100);
    c.Textzp[6] = makeBox(sub, QStringLiteral("Textzp_6"), QString(), 1100);
    c.Textzp[6]->setStyleSheet(QStringLiteral("background: rgb(208, 208, 208);"));
    // The line's first label stands in the panel's label column.
    QLabel *areaLabel = makeLabel(sub, QStringLiteral("保护面积(㎡)"));
    areaLabel->setMinimumWidth(PanelGrid::labelColumnWidth(sub));
    row->addWidget(areaLabel);
    row->addWidget(c.Textzp[4]);
    row->addWidget(makeLabel(sub, QStringLiteral("工作压力(Pi)")));
    row->addWidget(c.Textzp[5]);
    row->addWidget(makeLabel(sub, QStringLiteral("喷头计算数量(N)")));
    row->addWidget(c.Textzp[6]);
    row->addStretch();

    // Each sprinkler control stands at the place of its water-spray partner.
    g.put(c.Label2[4], 0, 0);
    g.put(c.Combo3[3], 0, 1);
    g.put(c.Label2[7], 0, 2);
    g.put(c.Combo3[5], 0, 3);
    g.put(c.Combo3[8], 0, 3);
    g.put(c.Label2[5], 1, 0);
    g.put(c.Combo3[4], 1, 1);
    g.put(c.Combo3[9], 1, 1);
    g.put(c.Label2[9], 1, 2);
    g.put(c.Combo3[6], 1, 3);
    g.put(c.Combo3[7], 1, 3);
    g.put(c.Label2[8], 0, 4);
    g.put(c.Textzp[0], 0, 5);
    g.put(c.Textzp[2], 0, 5);
    g.put(c.Label2[6], 1, 4);
    g.put(c.Textzp[1], 1, 5);
    g.put(c.Textzp[3], 1, 5);
    g.put(sub, 2, 0, 6);
    g.buttons(c.Commandzp[0], c.Commandzp[1]);
    g.finish();
    setFireLayout(context, false);

    for (int i = 3; i <= 9; ++i)
        onListClick(c.Combo3[static_cast<std::size_t>(i)], [&context, i] {
            if (context.controls().combo3Click) context.controls().combo3Click(i);
        });
    QObject::connect(c.Commandzp[0], &QPushButton::clicked, p, [&context] { runSprinkler(context); });
    // Each module keeps its own clear-all snapshot, under its key, of its own sheet.
    QObject::connect(c.Commandzp[1], &QPushButton::clicked, p, [&context] {
        const QString module = fireModule(context);
        clearAllAfterAsking(context, module, fireSheet(module));
    });
}

void hazardClassClick(FireContext &context) {
    auto &c = context.controls();
    const QString text = c.Combo3[5]->currentText();
    for (const HazardClassPreset &h : kHazardClassPresets) {
        if (text != QString::fromUtf8(h.hazardClass)) continue;
        setListText(c.Combo3[4], QString::fromUtf8(h.density));
        setListText(c.Combo3[6], QString::fromUtf8(h.area));
        c.Textzp[0]->setText(QString::fromUtf8(h.endPressure));
        c.Textzp[1]->setText(QString::fromUtf8(h.coefficient));
    }
}

void sprayPurposeClick(FireContext &context) {
    auto &c = context.controls();
    const QString text = c.Combo3[8]->currentText();
    for (const SprayPurposePreset &s : kSprayPurposePresets) {
        if (text != QString::fromUtf8(s.purpose)) continue;
        setListText(c.Combo3[9], QString::fromUtf8(s.density));
        setListText(c.Combo3[7], QString::fromUtf8(s.duration));
        c.Textzp[2]->setText(QString::fromUtf8(s.endPressure));
        c.Textzp[3]->setText(QString::fromUtf8(s.coefficient));
    }
}

void setFireLayout(FireContext &context, bool waterSpray) {
    auto &c = context.controls();
    for (const FaceLabel &f : kFaceLabels)
        c.Label2[f.label]->setText(QString::fromUtf8(waterSpray ? f.waterSpray : f.sprinkler));
    for (int i : {5, 4, 6}) c.Combo3[static_cast<std::size_t>(i)]->setVisible(!waterSpray);
    for (int i : {8, 9, 7}) c.Combo3[static_cast<std::size_t>(i)]->setVisible(waterSpray);
    c.Textzp[0]->setVisible(!waterSpray);
    c.Textzp[1]->setVisible(!waterSpray);
    c.Textzp[2]->setVisible(waterSpray);
    c.Textzp[3]->setVisible(waterSpray);
    c.Frame1[2]->setVisible(waterSpray);
    c.Frame14->update();
}

}  // namespace quorvel
