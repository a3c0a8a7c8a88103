#include "ui/base/calc_messages_ui.h"

#include "ui/base/modal.h"

namespace quorvel {

void showCalcMessages(QWidget *parent, const CalcMessages &messages) {
    for (const CalcMessage &m : messages) modal().message(parent, m.text, m.title);
}

void runCalculation(QWidget *parent, const std::function<CalcMessages()> &calculation) {
    CalcMessages messages;
    {
        WaitCursor wait;
        messages = calculation();
    }
    showCalcMessages(parent, messages);
}

}  // namespace quorvel
