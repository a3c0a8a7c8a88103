#pragma once

#include "core/sheets/calc_message.h"
#include "core/sheets/run_result.h"
#include "ui/base/program_info.h"

#include <QApplication>
#include <functional>

class QWidget;

namespace quorvel {

class MainContext;

// Shows a calculation's messages in order, each in a box with an OK button.
void showCalcMessages(QWidget *parent, const CalcMessages &messages);

// Every "计算" and every step a sheet click runs: the cell being edited and an in-place box
// still over a pipe-state cell are written into their cells, so the run reads what the
// user sees; the sheet of the module on screen records the panel values the run reads
// (CalcSheet::pressed, PressRecorder); then the calculation (which reads its panel's parameters and works on its
// sheet) under the hourglass pointer, then what it raised: its boxes in order, each with
// an OK button, and its row failures together in one box titled `failureTitle`. The
// result is handed back for the panel's values.
RunResult runCalculation(MainContext &context, const std::function<RunResult()> &calculation,
                         const QString &failureTitle = kProgramTitle);

// The hourglass pointer while a calculation, a save or an opening runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

}  // namespace quorvel
