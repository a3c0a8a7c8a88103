#include "ui/hydraulics/input_box.h"

#include "ui/base/modal.h"

#include <QFocusEvent>

namespace quorvel {

bool InputBox::show(QWidget *parent, const std::optional<CalcMessage> &message, Run run, const QString &failing) {
    if (!message) {
        m_said.reset();
        return false;
    }
    const QString said = message->text + QChar(u'\x1f') + failing;
    if (run == Run::Followed && m_said == said) return true;
    // Said before the box is up: the box takes the focus, and what that runs is not told
    // the same again.
    m_said = said;
    modal().message(parent, message->text, message->title);
    return true;
}

QString failingTexts(std::span<const QString> texts, std::span<const InputSpec> specs) {
    QString out;
    for (std::size_t i = 0; i < texts.size() && i < specs.size(); ++i)
        if (!readInput(texts[i], specs[i].range).ok()) out += QString::number(i) + u':' + texts[i] + u'\n';
    return out;
}

bool leftByUser(const QEvent *event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace quorvel
