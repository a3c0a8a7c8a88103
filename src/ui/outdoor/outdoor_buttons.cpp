// The ten outdoor buttons Commandys(0..9) under one handler, which runs the pressed
// button's branch and then reports what failed, once. The storm calculations read the
// storm boxes, run in core and point out a head ground level that is far from the
// sheet's without taking the focus from the sheet. The sewage calculation asks its
// question through the modal interface and hands the focus to its head ground box
// when a row's ground lies far from it; the roof calculation asks nothing.

#include "core/hydraulics/velocity_band.h"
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
#include "ui/base/program_info.h"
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
#include <QStringList>
#include <stdexcept>

namespace quorvel {

namespace {

// Set on ys(22) while the status bar carries its note.
constexpr char kHeadGroundNote[] = "headGroundNote";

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

// All failures of one run in one text, for one box.
QString failureText(const CalcMessages &failures) {
    QStringList lines;
    for (const CalcMessage &m : failures) lines << m.text;
    return lines.join(u'\n');
}

StormRunResult runStorm(OutdoorContext &context, int sheet) {
    const StormParams params = stormParams(context.controls());
    if (sheet == kManualStormSheet) return runManualStorm(params, context.sheet(sheet));
    WaitCursor wait;
    return runAutomaticStorm(params, context.sheet(sheet));
}

// Shows the run's input message and ground check; returns the text of its failures.
QString finishStormRun(OutdoorContext &context, const StormRunResult &result) {
    if (result.input) showCalcMessages(context.window(), {*result.input});
    showHeadGroundCheck(context, result.headGround);
    return failureText(result.failures);
}

SewageParams sewageParams(const OutdoorControls &c) {
    SewageParams p;
    p.quota = boxText(c, ys::AverageFlow);
    p.headGround = boxText(c, ys::SewageHeadGround);
    p.headCover = boxText(c, ys::SewageHeadCover);
    p.material = c.Comboys[1]->currentText();
    p.mode = c.Comboys2[1]->currentText();
    return p;
}

RoofParams roofParams(const OutdoorControls &c) {
    RoofParams p;
    p.hazenWilliams = boxText(c, ys::RoofHazenWilliams);
    p.drainFlow = boxText(c, ys::RoofDrainFlow);
    p.material = c.Comboys[3]->currentText();
    p.check = c.yl[0]->isChecked();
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

// Runs the sewage calculation and shows its messages; returns the text of its failures.
QString runSewageClick(OutdoorContext &context) {
    context.commitCellEdits();
    const SewageParams params = sewageParams(context.controls());
    SewageRunResult result;
    {
        WaitCursor wait;
        result = runSewage(params, context.sheet(kSewageSheet),
                           [&context](const CalcMessage &question) { return askDuringRun(context, question); });
    }
    showCalcMessages(context.window(), result.messages);
    if (result.headGroundFar) {
        QLineEdit *box = context.controls().ys[ys::SewageHeadGround];
        box->setFocus();
        box->selectAll();
    }
    return failureText(result.failures);
}

// Runs the roof calculation and shows its messages; returns the text of its failures.
QString runRoofClick(OutdoorContext &context) {
    context.commitCellEdits();
    const RoofParams params = roofParams(context.controls());
    RoofRunResult result;
    {
        WaitCursor wait;
        result = runRoofRainwater(params, context.sheet(kRoofSheet));
    }
    showCalcMessages(context.window(), result.messages);
    return failureText(result.failures);
}

}  // namespace

void manualStormClick(OutdoorContext &context) {
    const QString failures = finishStormRun(context, runStorm(context, kManualStormSheet));
    // The sheets' click handler shows what a click step threw, once, in its "错误" box.
    if (!failures.isEmpty()) throw std::runtime_error(failures.toStdString());
}

void registerManualStormClick(OutdoorContext &context) {
    context.setSheetClickStep(QStringLiteral("child51"), [&context] { manualStormClick(context); });
}

void commandysClick(OutdoorContext &context, int index) {
    QString failures;
    switch (index) {
        case 0:
            // "计算" of the manual module is a click in its sheet, with that handler's report.
            context.sheetClick();
            return;
        case 1:
            clearStormSheet(context.sheet(kManualStormSheet));
            break;
        case 2:
            failures = finishStormRun(context, runStorm(context, kAutomaticStormSheet));
            break;
        case 3:
            clearStormSheet(context.sheet(kAutomaticStormSheet));
            break;
        case 4:
            failures = runSewageClick(context);
            break;
        case 6:
            clearAllAfterAsking(context, QStringLiteral("child61"), kSewageSheet);
            break;
        case 8:
            clearAllAfterAsking(context, QStringLiteral("child81"), kRoofSheet);
            break;
        case 9:
            failures = runRoofClick(context);
            break;
        default:
            // 5 and 7: the looped network's, which change nothing.
            break;
    }
    if (!failures.isEmpty()) modal().message(context.window(), failures, kProgramTitle);
}

void connectOutdoorButtons(OutdoorContext &context) {
    OutdoorControls &c = context.controls();
    for (int i = 0; i < static_cast<int>(c.Commandys.size()); ++i) {
        QPushButton *button = c.Commandys[static_cast<std::size_t>(i)];
        if (button)
            QObject::connect(button, &QPushButton::clicked, button, [&context, i] { commandysClick(context, i); });
    }
    registerManualStormClick(context);
}

}  // namespace quorvel
