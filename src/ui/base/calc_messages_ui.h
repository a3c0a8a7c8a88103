#pragma once

#include "core/sheets/calc_message.h"

#include <QApplication>

class QWidget;

namespace quorvel {

// Shows a calculation's messages in order, each in a box with an OK button.
void showCalcMessages(QWidget *parent, const CalcMessages &messages);

// The hourglass pointer while a calculation, a save or an opening runs.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

}  // namespace quorvel
