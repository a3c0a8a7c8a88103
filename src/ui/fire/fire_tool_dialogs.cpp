/*
 * Registers the single extinguisher dialog row with ToolDialogs and returns that dialog, typed,
 * while it is loaded.
 */
#include "ui/fire/fire_tool_dialogs.h"

#include "ui/fire/extinguisher_dialog.h"

namespace quorvel {

namespace {

// Shared by the row and the accessor, so both name the same dialog.
constexpr const char *kExtinguisherForm = "mhqjs";

constexpr ToolDialogRow kRows[] = {{"mimhqjs", kExtinguisherForm, makeToolDialog<ExtinguisherDialog>}};

}  // namespace

FireToolDialogs::FireToolDialogs(QWidget *owner) : ToolDialogs(owner, kRows) {
    setObjectName(QStringLiteral("fireToolDialogs"));
}

ExtinguisherDialog *FireToolDialogs::extinguisherDialog() const {
    return loaded<ExtinguisherDialog>(kExtinguisherForm);
}

}  // namespace quorvel
