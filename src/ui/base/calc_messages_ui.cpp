#include "ui/base/calc_messages_ui.h"

#include "ui/base/main_context.h"
#include "ui/base/modal.h"

#include <QStringList>

namespace quorvel {

void showCalcMessages(QWidget *parent, const CalcMessages &messages) {
    for (const CalcMessage &m : messages) modal().message(parent, m.text, m.title);
}

RunResult runCalculation(MainContext &context, const std::function<RunResult()> &calculation,
                         const QString &failureTitle) {
    context.commitCellEdits();
    QWidget *parent = context.window();
    RunResult result;
    {
        WaitCursor wait;
        result = calculation();
    }
    showCalcMessages(parent, result.messages);
    if (!result.failures.empty()) {
        QStringList lines;
        for (const CalcMessage &m : result.failures.messages()) lines << m.text;
        modal().message(parent, lines.join(u'\n'), failureTitle);
    }
    return result;
}

}  // namespace quorvel
