/*
 * Builds the hot-water probability panel Frame1(1) and the equivalent panel Frame6, stores their
 * widgets in HotWaterControls, and connects their lists, mode options and buttons. Each Calculate
 * button copies its panel's box texts into a params struct and runs the matching method on that
 * panel's own sheet through runCalculation. The mode options choose which sheet columns get a
 * width, and they enable or disable the heat-loss boxes and labels. Those boxes and labels are
 * built disabled to match the hydraulics option, which starts checked. buildHotWaterPanels has to
 * run before the other functions here, since they read the controls it stores.
 */
#include "ui/hotwater/hotwater_panels.h"

#include "core/hotwater/hot_equivalent_method.h"
#include "core/hotwater/hot_equivalent_sheet.h"
#include "core/hotwater/hot_probability_method.h"
#include "core/hotwater/hot_probability_sheet.h"
#include "core/hydraulics/building_alpha_table.h"
#include "core/modules/module_keys.h"
#include "core/sheets/calc_sheet.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/list_control.h"
#include "ui/base/main_context.h"
#include "ui/base/panel_widgets.h"
#include "ui/hotwater/hotwater_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <initializer_list>
#include <span>

namespace quorvel {

namespace {

// A margin-free horizontal row that lets several widgets share one grid cell; addPair and the
// option code depend on it having a layout.
QFrame *subFrame(QWidget *parent, const QString &name) {
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    auto *row = new QHBoxLayout(f);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    return f;
}

// The label goes in before its box, so each pair reads left to right; the frame must already have
// a layout, as subFrame gives it.
void addPair(QFrame *frame, QLabel *label, QWidget *box) {
    frame->layout()->addWidget(label);
    frame->layout()->addWidget(box);
}

// The heat-loss boxes of a panel and its mode option.
struct HeatLossBoxes {
    // The boxes and the option are only read here, so pointers to const suffice.
    const QLineEdit *maxTemp;
    const QLineEdit *minTemp;
    const QLineEdit *ambientTemp;
    const QLineEdit *insulation;
    const QLineEdit *thickness;
    const QRadioButton *heatLossOption;
};

// The texts are copied unparsed; heatLossMode is true when the panel's heat-loss option is
// checked.
HeatLossParams heatLossParams(const HeatLossBoxes &boxes) {
    HeatLossParams p;
    p.maxTemp = boxes.maxTemp->text();
    p.minTemp = boxes.minTemp->text();
    p.ambientTemp = boxes.ambientTemp->text();
    p.insulation = boxes.insulation->text();
    p.thickness = boxes.thickness->text();
    p.heatLossMode = boxes.heatLossOption->isChecked();
    return p;
}

void runHotProbability(HotWaterContext &context) {
    const auto &c = context.controls();
    HotProbabilityParams params;
    params.quota = c.textrs[textrs::Quota]->text();
    params.peakFactor = c.textrs[textrs::PeakFactor]->text();
    params.hours = c.textrs[textrs::Hours]->text();
    params.personsPerHousehold = c.textrs[textrs::PersonsPerHousehold]->text();
    params.material = c.Combors1[Combors1::Material]->currentText();
    // The braces fill HeatLossBoxes in field order: the five heat-loss boxes from MaxTemp to
    // Thickness, then gwrsjs as the heat-loss option.
    params.heat = heatLossParams({c.textrs[textrs::MaxTemp], c.textrs[textrs::MinTemp], c.textrs[textrs::AmbientTemp],
                                  c.textrs[textrs::Insulation], c.textrs[textrs::Thickness], c.gwrsjs});
    runCalculation(context, [&] { return runHotProbabilityMethod(params, context.sheet(kHotProbabilitySheet)); });
}

void runHotEquivalent(HotWaterContext &context) {
    const auto &c = context.controls();
    HotEquivalentParams params;
    params.alpha = c.rsaz[rsaz::Alpha]->text();
    params.material = c.Combors2[Combors2::Material]->currentText();
    // Same order as the probability panel, with the equivalent panel's rsaz boxes and rsrsjs2 as
    // the heat-loss option.
    params.heat = heatLossParams({c.rsaz[rsaz::MaxTemp], c.rsaz[rsaz::MinTemp], c.rsaz[rsaz::AmbientTemp],
                                  c.rsaz[rsaz::Insulation], c.rsaz[rsaz::Thickness], c.rsrsjs2});
    runCalculation(context, [&] { return runHotEquivalentMethod(params, context.sheet(kHotEquivalentSheet)); });
}

// The label of the heat-loss box textrs(i) is Labelrs(i + 3).
QString heatLossLabelName(std::size_t box) { return arrayName("Labelrs", static_cast<int>(box) + 3); }

// The labels of the equivalent panel's heat-loss boxes rsaz(1) to rsaz(5): object name, text.
constexpr const char *kEquivalentHeatLossLabels[][2] = {{"labelzgsw2", "最高水温"},
                                                        {"labelzdsw2", "最低水温"},
                                                        {"labelhjwd2", "环境温度"},
                                                        {"Labelbwxs2", "保温系数"},
                                                        {"Labelbwhd2", "保温厚度"}};

// The widths of a sheet's columns as its table gives them, or 0 to keep them out of sight.
void showColumns(CalcSheet &sheet, std::span<const ColumnSpec> table, std::initializer_list<int> cols, bool shown) {
    // Columns are looked up in the table by their number, so every listed column must be below
    // table.size(); the list, not the table, decides which columns change.
    for (int col : cols) sheet.setColWidth(col, shown ? table[static_cast<std::size_t>(col)].width : 0);
}

// Both ends are included: first = 3 and last = 5 change columns 3, 4 and 5; first > last changes
// nothing.
void showColumnRange(CalcSheet &sheet, std::span<const ColumnSpec> table, int first, int last, bool shown) {
    for (int col = first; col <= last; ++col)
        sheet.setColWidth(col, shown ? table[static_cast<std::size_t>(col)].width : 0);
}

}  // namespace

void buildHotWaterPanels(HotWaterContext &context) {
    auto &c = context.controls();

    // Probability method.
    PanelGrid probability(QStringLiteral("Frame1_1"));
    QFrame *p = probability.panel();
    c.Frame1[Frame1::HotProbability] = p;
    // Default texts in textrs order: the four rate boxes, then the five heat-loss boxes.
    const char *texts[] = {"80", "4.0", "24", "3.5", "60(℃)", "50(℃)", "20(℃)", "0.7", "0.025"};
    const int limits[] = {3, 3, 2, 0, 10, 10, 0, 4, 5};
    // Keeps both tables the length of textrs, so adding a box without a default or a limit fails
    // to compile.
    static_assert(std::size(texts) == textrs::Count && std::size(limits) == textrs::Count);
    // The four rate boxes get 600 and the boxes from MaxTemp on get 700 as makeBox's fourth
    // argument.
    for (std::size_t i = 0; i < textrs::Count; ++i)
        c.textrs[i] = makeBox(p, arrayName("textrs", static_cast<int>(i)), QString::fromUtf8(texts[i]),
                              i < textrs::MaxTemp ? 600 : 700, limits[i]);
    c.Combors1[Combors1::Velocity] = makeList(p, QStringLiteral("Combors1_0"), {kHotWaterVelocityText});
    c.Combors1[Combors1::Material] = makeList(p, QStringLiteral("Combors1_1"), supplyMaterialItems());
    c.Commandrs[Commandrs::Calculate] = makeButton(p, QStringLiteral("Commandrs_0"), QStringLiteral("计算"));
    c.Commandrs[Commandrs::ClearAll] = makeButton(p, QStringLiteral("Commandrs_1"), QStringLiteral("全部删除"));
    QFrame *modes = subFrame(p, QStringLiteral("Frame15_0"));
    c.gwsljs = makeOption(modes, QStringLiteral("gwsljs"), QStringLiteral("管网水力计算"), true);
    c.gwrsjs = makeOption(modes, QStringLiteral("gwrsjs"), QStringLiteral("管网热损计算"), false);
    modes->layout()->addWidget(c.gwsljs);
    modes->layout()->addWidget(c.gwrsjs);
    QFrame *temps = subFrame(p, QStringLiteral("Frame15_1"));
    QFrame *insul = subFrame(p, QStringLiteral("Frame15_2"));
    const char *captions[] = {"最高水温", "最低水温", "环境温度", "保温系数", "保温层厚度"};
    // Indexes 4 to 8: the maximum, minimum and ambient temperatures go to Frame15_1, insulation
    // and thickness to Frame15_2. captions[i - 4] is each caption, and both label and box start
    // disabled to match the checked hydraulics option.
    for (std::size_t i = textrs::MaxTemp; i <= textrs::Thickness; ++i) {
        QLabel *label = makeLabel(p, QString::fromUtf8(captions[i - textrs::MaxTemp]), heatLossLabelName(i));
        addPair(i <= textrs::AmbientTemp ? temps : insul, label, c.textrs[i]);
        label->setEnabled(false);
        c.textrs[i]->setEnabled(false);
    }
    // Grid rows: 0 holds the four rate boxes, 1 the velocity and material lists, and 2 the mode
    // frame and the two heat-loss frames.
    probability.put(makeLabel(p, QStringLiteral("用水定额")), 0, 0);
    probability.put(c.textrs[textrs::Quota], 0, 1);
    auto *units = new QLabel(QStringLiteral("L/人*d"), p);
    // Labelrs_3 to Labelrs_6 name the first row's labels; the heat-loss labels start at Labelrs_7,
    // so the two sets of names never meet.
    units->setObjectName(QStringLiteral("Labelrs_3"));
    probability.put(units, 0, 2);
    probability.put(makeLabel(p, QStringLiteral("变化系数Kh"), QStringLiteral("Labelrs_4")), 0, 3);
    probability.put(c.textrs[textrs::PeakFactor], 0, 4);
    probability.put(makeLabel(p, QStringLiteral("用水小时数T"), QStringLiteral("Labelrs_5")), 0, 5);
    probability.put(c.textrs[textrs::Hours], 0, 6);
    probability.put(makeLabel(p, QStringLiteral("默认每户用水人数"), QStringLiteral("Labelrs_6")), 0, 7);
    probability.put(c.textrs[textrs::PersonsPerHousehold], 0, 8);
    probability.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Labelrs_1")), 1, 0);
    probability.put(c.Combors1[Combors1::Velocity], 1, 1, 4);
    probability.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Labelrs_2")), 1, 5);
    probability.put(c.Combors1[Combors1::Material], 1, 6, 3);
    probability.put(modes, 2, 0, 3);
    probability.put(temps, 2, 3, 5);
    probability.put(insul, 2, 8, 3);
    probability.buttons(c.Commandrs[Commandrs::Calculate], c.Commandrs[Commandrs::ClearAll]);
    probability.finish();

    // Equivalent method.
    PanelGrid equivalent(QStringLiteral("Frame6"));
    // p now points at Frame6, which is also the context object of every connection made at the
    // end.
    p = equivalent.panel();
    c.Frame6 = p;
    QStringList buildings;
    // The list keeps BuildingAlphaTable's order and texts; combors2Click passes the chosen text to
    // buildingAlpha.
    for (const BuildingAlpha &row : BuildingAlphaTable) buildings << QString::fromUtf8(row.building);
    c.Combors2[Combors2::BuildingType] = makeList(p, QStringLiteral("Combors2_0"), buildings);
    // Empty and read-only: only combors2Click writes α in this file.
    c.rsaz[rsaz::Alpha] = makeBox(p, QStringLiteral("rsaz_0"), QString(), 600, 3);
    c.rsaz[rsaz::Alpha]->setReadOnly(true);
    c.Combors2[Combors2::Velocity] = makeList(p, QStringLiteral("Combors2_1"), {kHotWaterVelocityText});
    c.Combors2[Combors2::Material] = makeList(p, QStringLiteral("Combors2_2"), supplyMaterialItems());
    c.Command4 = makeButton(p, QStringLiteral("Command4"), QStringLiteral("计算"));
    QFrame *modes6 = subFrame(p, QStringLiteral("Frame11_0"));
    c.rssljs2 = makeOption(modes6, QStringLiteral("rssljs2"), QStringLiteral("水力计算"), true);
    c.rsrsjs2 = makeOption(modes6, QStringLiteral("rsrsjs2"), QStringLiteral("热损计算"), false);
    modes6->layout()->addWidget(c.rssljs2);
    modes6->layout()->addWidget(c.rsrsjs2);
    QFrame *temps6 = subFrame(p, QStringLiteral("Frame11_1"));
    QFrame *insul6 = subFrame(p, QStringLiteral("Frame11_2"));
    const char *texts6[] = {"60(℃)", "50(℃)", "20(℃)", "0.7", "0.025"};
    const int limits6[] = {5, 5, 5, 3, 5};
    for (std::size_t i = rsaz::MaxTemp; i <= rsaz::Thickness; ++i) {
        // k runs 0 to 4 as i runs over rsaz(1) to rsaz(5), so rsaz(1) gets "60(℃)" and the first
        // label pair.
        const std::size_t k = i - rsaz::MaxTemp;
        c.rsaz[i] = makeBox(p, arrayName("rsaz", static_cast<int>(i)), QString::fromUtf8(texts6[k]), 700, limits6[k]);
        // The labels take their names from kEquivalentHeatLossLabels, not arrayName, so
        // setEquivalentHeatLossMode finds them again by walking the same table.
        QLabel *label = makeLabel(p, QString::fromUtf8(kEquivalentHeatLossLabels[k][1]),
                                  QString::fromLatin1(kEquivalentHeatLossLabels[k][0]));
        addPair(i <= rsaz::AmbientTemp ? temps6 : insul6, label, c.rsaz[i]);
        label->setEnabled(false);
        c.rsaz[i]->setEnabled(false);
    }
    equivalent.put(makeLabel(p, QStringLiteral("建筑名称"), QStringLiteral("Label28")), 0, 0);
    equivalent.put(c.Combors2[Combors2::BuildingType], 0, 1);
    equivalent.put(makeLabel(p, QStringLiteral("α  值"), QStringLiteral("Label29")), 0, 2);
    equivalent.put(c.rsaz[rsaz::Alpha], 0, 3);
    equivalent.put(makeLabel(p, QStringLiteral("控制流速"), QStringLiteral("Label30")), 1, 0);
    equivalent.put(c.Combors2[Combors2::Velocity], 1, 1);
    equivalent.put(makeLabel(p, QStringLiteral("管材类型"), QStringLiteral("Label31")), 1, 2);
    equivalent.put(c.Combors2[Combors2::Material], 1, 3, 2);
    // The heat-loss line: the mode, the temperatures, the insulation.
    equivalent.put(modes6, 2, 0, 2);
    equivalent.put(temps6, 2, 2, 4);
    equivalent.put(insul6, 2, 6);
    equivalent.buttons(c.Command4);
    equivalent.finish();

    // All three lists, not only the building type, call combors2Click; it reads only the building
    // type, so a click on the others writes the same α again.
    for (QComboBox *list : c.Combors2) onListClick(list, [&context] { combors2Click(context); });
    // Only toggled(true) acts: a switch also emits toggled(false) from the option turned off, and
    // acting on both would set the mode twice. Because p is Frame6 here, these connections end
    // when Frame6 is destroyed.
    QObject::connect(c.gwrsjs, &QRadioButton::toggled, p, [&context](bool on) {
        if (on) setProbabilityHeatLossMode(context, true);
    });
    QObject::connect(c.gwsljs, &QRadioButton::toggled, p, [&context](bool on) {
        if (on) setProbabilityHeatLossMode(context, false);
    });
    QObject::connect(c.rsrsjs2, &QRadioButton::toggled, p, [&context](bool on) {
        if (on) setEquivalentHeatLossMode(context, true);
    });
    QObject::connect(c.rssljs2, &QRadioButton::toggled, p, [&context](bool on) {
        if (on) setEquivalentHeatLossMode(context, false);
    });
    QObject::connect(c.Commandrs[Commandrs::Calculate], &QPushButton::clicked, p,
                     [&context] { runHotProbability(context); });
    QObject::connect(c.Command4, &QPushButton::clicked, p, [&context] { runHotEquivalent(context); });
    QObject::connect(c.Commandrs[Commandrs::ClearAll], &QPushButton::clicked, p, [&context] {
        // The hidden auxiliary columns 25 and 26 are cleared with the rest.
        clearAllAfterAsking(context, kHotProbabilityModule, kHotProbabilitySheet);
    });
}

// If the lookup gives nothing for the chosen text, the α box keeps whatever it showed before.
void combors2Click(HotWaterContext &context) {
    auto &c = context.controls();
    // The same building types and α as the water equivalent method.
    if (const auto alpha = buildingAlpha(c.Combors2[Combors2::BuildingType]->currentText()))
        c.rsaz[rsaz::Alpha]->setText(*alpha);
}

// With heat loss on, columns Insulation through CirculationFlow get their table widths and the
// listed hydraulic columns go to 0; off does the reverse. Columns in neither set are left as they
// are.
void setProbabilityHeatLossMode(HotWaterContext &context, bool heatLoss) {
    using Col = HotProbabilityCol;
    auto &c = context.controls();
    CalcSheet &s = context.sheet(kHotProbabilitySheet);
    showColumnRange(s, kHotProbabilityColumns, Col::Insulation, Col::CirculationFlow, heatLoss);
    showColumns(s, kHotProbabilityColumns,
                {Col::Persons, Col::Ng, Col::U0, Col::AlphaC, Col::U, Col::Flow, Col::Velocity, Col::UnitLoss,
                 Col::SegmentLoss, Col::TotalLoss},
                !heatLoss);
    // Boxes textrs(4) to textrs(8) and their labels Labelrs_7 to Labelrs_11 follow the mode.
    for (std::size_t i = textrs::MaxTemp; i <= textrs::Thickness; ++i) {
        c.textrs[i]->setEnabled(heatLoss);
        // A label not found under Frame1(1) by that name is skipped without error.
        if (QWidget *label = c.Frame1[Frame1::HotProbability]->findChild<QWidget *>(heatLossLabelName(i)))
            label->setEnabled(heatLoss);
    }
}

// Works as setProbabilityHeatLossMode does, but the equivalent sheet has no persons, U0, AlphaC or
// U columns to hide.
void setEquivalentHeatLossMode(HotWaterContext &context, bool heatLoss) {
    using Col = HotEquivalentCol;
    auto &c = context.controls();
    CalcSheet &s = context.sheet(kHotEquivalentSheet);
    showColumnRange(s, kHotEquivalentColumns, Col::Insulation, Col::CirculationFlow, heatLoss);
    showColumns(s, kHotEquivalentColumns,
                {Col::Ng, Col::Flow, Col::Velocity, Col::UnitLoss, Col::SegmentLoss, Col::TotalLoss}, !heatLoss);
    for (std::size_t i = rsaz::MaxTemp; i <= rsaz::Thickness; ++i) c.rsaz[i]->setEnabled(heatLoss);
    // The labels are found under Frame6 by the names in kEquivalentHeatLossLabels.
    for (const auto &[name, text] : kEquivalentHeatLossLabels)
        if (QWidget *label = c.Frame6->findChild<QWidget *>(QString::fromLatin1(name))) label->setEnabled(heatLoss);
}

}  // namespace quorvel
