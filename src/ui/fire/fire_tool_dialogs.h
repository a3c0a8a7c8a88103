#pragma once

// The main window's owner of the fire-protection tool dialog: the extinguisher sizing
// dialog "mhqjs", opened by the tool "mimhqjs"; nothing is read back.

#include "ui/base/tool_dialogs.h"

class QWidget;

namespace quorvel {

class ExtinguisherDialog;

class FireToolDialogs : public ToolDialogs {
public:
    // The dialog is owned by `owner` (the main window) and centred on it.
    explicit FireToolDialogs(QWidget *owner);

    // The dialog while loaded (nullptr when not).
    ExtinguisherDialog *extinguisherDialog() const;
};

}  // namespace quorvel
