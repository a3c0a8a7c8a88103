#include "ui/shell/clear_all.h"

#include "core/sheets/calc_sheet.h"
#include "core/sheets/undo_snapshot.h"
#include "ui/shell/main_context.h"
#include "ui/shell/modal.h"

namespace quorvel {

bool clearAllAfterAsking(MainContext &context, const QString &moduleKey, int sheet,
                         const std::vector<int> &snapshotColumns, int firstCol, int lastCol) {
    if (modal().message(context.window(), QStringLiteral("是否删除所有数据?"), QStringLiteral("提示"),
                        MessageButtons::OkCancel) != MessageAnswer::Ok)
        return false;
    CalcSheet &s = context.sheet(sheet);
    context.undoStore().keep(moduleKey, UndoSnapshot::take(s, snapshotColumns));
    s.clearColumns(firstCol, lastCol);
    return true;
}

}  // namespace quorvel
