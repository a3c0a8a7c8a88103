#include "ui/base/clear_all.h"

#include "core/modules/module_catalog.h"
#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/base/main_context.h"
#include "ui/base/modal.h"

namespace quorvel {

namespace {

// Keeps the rows in the module's snapshot and empties the clear range; the edits are in
// their cells already.
void clearCommitted(MainContext &context, const QString &moduleKey, int sheet) {
    clearKeepingUndo(context, moduleKey, sheet, [&] {
        const ColumnRange range = clearRange(sheetColumns(sheet));
        context.sheet(sheet).clearColumns(range.first, range.last);
    });
}

}  // namespace

void clearKeepingUndo(MainContext &context, const QString &moduleKey, int sheet, const std::function<void()> &clear) {
    CalcSheet &s = context.sheet(sheet);
    context.undoStore().keepBeforeClear(moduleKey, s, sheetColumns(sheet), [&] {
        clear();
        // The results went with the rows: the outputs state the panel as it is, as for a
        // sheet never pressed. Undo brings back what was typed, not a press.
        s.setPressed({});
    });
}

bool confirmClearAll(MainContext &context) {
    // What is being typed and a ticked pipe-state box belong to the rows: into their cells
    // first, so the snapshot keeps them and no box stays over a cleared cell.
    context.commitCellEdits();
    return modal().message(context.window(), QStringLiteral("是否删除所有数据?"), QStringLiteral("提示"),
                           MessageButtons::OkCancel) == MessageAnswer::Ok;
}

bool clearAllAfterAsking(MainContext &context, const QString &moduleKey, int sheet) {
    if (!confirmClearAll(context)) return false;
    clearCommitted(context, moduleKey, sheet);
    return true;
}

void clearAll(MainContext &context, const QString &moduleKey, int sheet) {
    context.commitCellEdits();
    clearCommitted(context, moduleKey, sheet);
}

}  // namespace quorvel
