// The ten outdoor buttons Commandys(0..9) under one handler, which runs the pressed
// button's branch. Every calculation runs through runCalculation, which shows its boxes
// and then what failed, once, under the program's title; the manual storm pass is the
// sheets' click step, whose handler shows its failures in its "错误" box. The storm
// calculations point out a head ground level that is far from the sheet's without
// taking the focus from the sheet. The sewage calculation asks its question through the
// modal interface and hands the focus to its head ground box when a row's ground lies
// far from it; the roof calculation asks nothing, and its rows without a size are named
// under "提示".

#include "core/hydraulics/velocity_band.h"
#include "core/modules/module_keys.h"
#include "core/outdoor/outdoor_boxes.h"
#include "core/outdoor/roof_rainwater.h"
#include "core/outdoor/roof_sheet.h"
#include "core/outdoor/sewage_sewer.h"
#include "core/outdoor/sewage_sheet.h"
#include "core/outdoor/storm_messages.h"
#include "core/outdoor/storm_sewer.h"
#include "ui/base/calc_messages_ui.h"
#include "ui/base/clear_all.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/outdoor/outdoor_controls.h"
#include "ui/outdoor/outdoor_panels.h"

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace quorvel {

namespace {

// Set on ys(22) while the status bar carries its note.
constexpr char kHeadGroundNote[] = "headGroundNote";

// True while "计算" of the manual module runs the sheets' click handler: its step then
// names the rows without a ground level, which a click made while typing passes over.
bool manualCalculatePressed = false;

QString boxText(const OutdoorControls &c, int index) { return c.ys[static_cast<std::size_t>(index)]->text(); }

StormParams stormParams(const OutdoorControls &c) {
    StormParams p;
    p.a = boxText(c, ys::A);
    p.c = boxText(c, ys::C);
    p.p = boxText(c, ys::ReturnPeriod);
    p.b = boxText(c, ys::B);
    p.t1 = boxText(c, ys::SurfaceTime);
    p.m = boxText(c, ys::PipeTimeFactor);
    p.roughness = boxText(c, ys::Roughness);
    p.cover = boxText(c, ys::HeadCover);
    p.n = boxText(c, ys::N);
    p.firstSlope = boxText(c, ys::FirstSlope);
    p.runoff = boxText(c, ys::DefaultRunoff);
    p.headGround = boxText(c, ys::HeadGround);
    p.material = c.Comboys[Comboys::Storm]->currentText();
    return p;
}

// The head ground box wears the in-band tint while the last row computed lies more than
// 10 m from it, and the status bar says why; the focus stays where the user works.
void showHeadGroundCheck(OutdoorContext &context, const std::optional<HeadGroundCheck> &check) {
    if (!check) return;  // no row computed: the box keeps its colour
    QLineEdit *box = context.controls().ys[ys::HeadGround];
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base,
                     check->far ? QColor(InBandColor.r, InBandColor.g, InBandColor.b) : QColor(Qt::white));
    box->setPalette(palette);
    if (check->far) {
        context.statusNote(CalcMessage::of(StormMessage::HeadGroundFar, check->row).text);
        box->setProperty(kHeadGroundNote, true);
    } else if (box->property(kHeadGroundNote).toBool()) {
        context.statusNote(QString());
        box->setProperty(kHeadGroundNote, false);
    }
}

SewageParams sewageParams(const OutdoorControls &c) {
    SewageParams p;
    p.quota = boxText(c, ys::AverageFlow);
    p.headGround = boxText(c, ys::SewageHeadGround);
    p.headCover = boxText(c, ys::SewageHeadCover);
    p.material = c.Comboys[Comboys::Sewage]->currentText();
    p.mode = c.Comboys2[Comboys2::SewageMode]->currentText();
    return p;
}

RoofParams roofParams(const OutdoorControls &c) {
    RoofParams p;
    p.formula = roofFormulaTexts(c);
    p.runoff = boxText(c, ys::RoofRunoff);
    p.hazenWilliams = boxText(c, ys::RoofHazenWilliams);
    p.drainFlow = boxText(c, ys::RoofDrainFlow);
    p.material = c.Comboys[Comboys::Roof]->currentText();
    p.check = c.yl[yl::Check]->isChecked();
    return p;
}

// A question of a run, with OK and Cancel; the user answers it with the normal pointer.
bool askDuringRun(OutdoorContext &context, const CalcMessage &question) {
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool ok =
        modal().message(context.window(), question.text, question.title, MessageButtons::OkCancel) == MessageAnswer::Ok;
    QApplication::restoreOverrideCursor();
    return ok;
}

void automaticStormCalculate(OutdoorContext &context) {
    const StormParams params = stormParams(context.controls());
    const RunResult result =
        runCalculation(context, [&] { return runAutomaticStorm(params, context.sheet(kAutomaticStormSheet)); });
    showHeadGroundCheck(context, result.panel.headGround);
}

// A row's ground far from the head's: the head ground box takes the focus, its text
// selected, once the boxes are closed.
void sewageCalculate(OutdoorContext &context) {
    const SewageParams params = sewageParams(context.controls());
    const RunResult result = runCalculation(context, [&] {
        return runSewage(params, context.sheet(kSewageSheet),
                         [&context](const CalcMessage &question) { return askDuringRun(context, question); });
    });
    if (result.panel.headGround && result.panel.headGround->far) {
        QLineEdit *box = context.controls().ys[ys::SewageHeadGround];
        box->setFocus();
        box->selectAll();
    }
}

// What the roof run cannot compute comes of what was typed (a size the bore table does
// not know): its box is a hint, as the run's other boxes.
void roofCalculate(OutdoorContext &context) {
    const RoofParams params = roofParams(context.controls());
    runCalculation(
        context, [&] { return runRoofRainwater(params, context.sheet(kRoofSheet)); }, QStringLiteral("提示"));
}

}  // namespace

RunResult manualStormClick(OutdoorContext &context) {
    RunResult result = runManualStorm(stormParams(context.controls()), context.sheet(kManualStormSheet),
                                      manualCalculatePressed ? StormStart::Calculate : StormStart::Click);
    // The check shows before the click handler's boxes, while the sheet keeps the focus.
    showHeadGroundCheck(context, result.panel.headGround);
    return result;
}

void commandysClick(OutdoorContext &context, int index) {
    switch (index) {
        case Commandys::ManualCalculate: {
            // "计算" of the manual module is a click in its sheet, with that handler's report.
            const QScopedValueRollback<bool> pressed(manualCalculatePressed, true);
            context.sheetClick();
            break;
        }
        case Commandys::ManualClear:
            // "删除" of a storm module empties its sheet at once, without a question; undo
            // brings back what was typed, as after every other module's clear-all.
            clearAll(context, kManualStormModule, kManualStormSheet);
            break;
        case Commandys::AutomaticCalculate:
            automaticStormCalculate(context);
            break;
        case Commandys::AutomaticClear:
            clearAll(context, kAutomaticStormModule, kAutomaticStormSheet);
            break;
        case Commandys::SewageCalculate:
            sewageCalculate(context);
            break;
        case Commandys::SewageClear:
            clearAllAfterAsking(context, kSewageModule, kSewageSheet);
            break;
        case Commandys::RoofClear:
            clearAllAfterAsking(context, kRoofModule, kRoofSheet);
            break;
        case Commandys::RoofCalculate:
            roofCalculate(context);
            break;
        default:
            // The looped network's, which change nothing.
            break;
    }
}

void connectOutdoorButtons(OutdoorContext &context) {
    OutdoorControls &c = context.controls();
    for (int i = 0; i < Commandys::Count; ++i) {
        QPushButton *button = c.Commandys[static_cast<std::size_t>(i)];
        if (button)
            QObject::connect(button, &QPushButton::clicked, button, [&context, i] { commandysClick(context, i); });
    }
    context.setSheetClickStep(kManualStormModule, [&context] { return manualStormClick(context); });
}

}  // namespace quorvel
