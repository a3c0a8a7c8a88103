#pragma once

#include "core/sheets/calc_message.h"

#include <QApplication>
#include <functional>

class QWidget;

namespace quorvel {

// Shows a calculation's messages in order, each in a box with an OK button.
void showCalcMessages(QWidget *parent, const CalcMessages &messages);

// A module's "计算": runs the calculation (which reads its panel's parameters and works on
// its sheet) under the hourglass pointer, then shows the messages it raised.
void runCalculation(QWidget *parent, const std::function<CalcMessages()> &calculation);

// The hourglass pointer while a calculation, a save or an opening runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

}  // namespace quorvel
