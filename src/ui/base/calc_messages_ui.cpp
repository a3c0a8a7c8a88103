#include "ui/base/calc_messages_ui.h"

#include "ui/base/main_context.h"
#include "ui/base/modal.h"
#include "ui/base/module_values.h"

#include <QStringList>

namespace quorvel {

void showCalcMessages(QWidget *parent, const CalcMessages &messages) {
    for (const CalcMessage &m : messages) modal().message(parent, m.text, m.title);
}

RunResult runCalculation(MainContext &context, const std::function<RunResult()> &calculation,
                         const QString &failureTitle) {
    context.commitCellEdits();
    // The sheet keeps what this press reads of the panel with what it writes: the outputs
    // state that, whatever the panel says by then.
    PressRecorder record(context);
    QWidget *parent = context.window();
    RunResult result;
    {
        WaitCursor wait;
        result = calculation();
    }
    record.finish(!result.messages.empty() || !result.failures.empty());
    showCalcMessages(parent, result.messages);
    if (!result.failures.empty()) {
        QStringList lines;
        for (const CalcMessage &m : result.failures.messages()) lines << m.text;
        modal().message(parent, lines.join(u'\n'), failureTitle);
    }
    return result;
}

}  // namespace quorvel
