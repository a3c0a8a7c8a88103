#pragma once

// The box a tool dialog raises for the inputs a run cannot take (core's InputCheck names
// them all in one). A run the user asks for ("计算", a click in the table) always raises
// it; a run that follows an edit or a choice (leaving a box, choosing an option or a list
// item, building the dialog) raises it only when it says something the last box did not
// or a failing input was typed otherwise since, so that moving on through the boxes or
// changing one that was fine does not raise the same box again. A run that took its
// inputs forgets what was said.

#include "core/sheets/calc_message.h"
#include "core/sheets/number_input.h"

#include <QString>
#include <optional>
#include <span>

class QEvent;
class QWidget;

namespace quorvel {

class InputBox {
public:
    enum class Run { Asked, Followed };

    // Shows `message` when it is due (none: the inputs were taken); `failing` is what the
    // inputs it names hold, as typed, read only with a message (without one a caller need
    // not build it). Returns whether the inputs failed.
    bool show(QWidget *parent, const std::optional<CalcMessage> &message, Run run, const QString &failing);

private:
    std::optional<QString> m_said;  // the message and the inputs it was said for
};

// The texts of `texts` that the input rule does not take for their specs (`specs[i]` for
// `texts[i]`), each with its place, as InputBox::show takes them.
QString failingTexts(std::span<const QString> texts, std::span<const InputSpec> specs);

// Whether a focus-out event is the user leaving a box for another control: the focus
// that a box, a menu or another window takes for a moment is not.
bool leftByUser(const QEvent *event);

}  // namespace quorvel
