#pragma once

// A box's own check of its value (a value it cannot take, with the box's message and
// the text it then gets). The panel runs it as the user edits or leaves the box;
// registering it here lets opening a document run it too, on the value loaded, once the
// document is in place and messages may be shown.

#include <functional>

class QLineEdit;

namespace quorvel {

// Registers the check of `box`; a later registration replaces it.
void setBoxCheck(QLineEdit *box, std::function<void()> check);
// Runs the check of `box`; nothing when it has none. Returns whether it had one.
bool runBoxCheck(QLineEdit *box);

}  // namespace quorvel
